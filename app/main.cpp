/*
 * Sets the icon application-wide before Form1 exists, then runs Qt's event loop.
 */
#include "Form1.h"
#include "Icon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(varnel::qt::programIcon());
    Form1 window;
    window.show();
    return QApplication::exec();
}
