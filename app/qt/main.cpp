#include "Form1.h"
#include "Launch.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    varnel::qt::takeClosedStandardDescriptors();
    if (const auto status = varnel::qt::exitBeforeStart(argc, argv))
        return *status;
    // Qt sees only the program's name and the theme: its own options
    // (-style, -reverse, -platform...) would change the window the design
    // fixes.
    varnel::qt::QtArguments qtArguments(argc, argv);
    varnel::qt::ApplicationWatch watch;
    QApplication app(qtArguments.argc(), qtArguments.argv());
    watch.opened();
    varnel::qt::prepareApplication(app);
    const varnel::CommandLine command = varnel::qt::readCommandLine(argc, argv);
    if (command.request == varnel::CommandLine::Pick)
        return varnel::qt::pickToStandardOutput(command.format);
    varnel::qt::Form1 window;
    window.show();
    if (command.colour)
        window.openWith(*command.colour);
    return QApplication::exec();
}
