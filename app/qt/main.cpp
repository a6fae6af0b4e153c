#include "ClipboardServer.h"
#include "Form1.h"
#include "Launch.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    varnel::qt::takeClosedStandardDescriptors();
    if (const auto status = varnel::qt::exitBeforeStart(argc, argv))
        return *status;
    const varnel::CommandLine command = varnel::qt::readCommandLine(argc, argv);
    // Forked while this process has no thread of Qt's nor the watch's.
    std::optional<varnel::qt::ClipboardServer> clipboard;
    if (command.request == varnel::CommandLine::Pick && command.copy)
        clipboard.emplace();
    // Qt sees only the program's name and the theme: its own options
    // (-style, -reverse, -platform...) would change the window the design
    // fixes.
    varnel::qt::QtArguments qtArguments(argc, argv);
    varnel::qt::ApplicationWatch watch;
    QApplication app(qtArguments.argc(), qtArguments.argv());
    watch.opened();
    varnel::qt::prepareApplication(app);
    if (command.request == varnel::CommandLine::Pick)
        return varnel::qt::pickToStandardOutput(command.format, clipboard ? &*clipboard : nullptr);
    varnel::qt::Form1 window;
    window.show();
    if (command.colour)
        window.openWith(*command.colour);
    return QApplication::exec();
}
