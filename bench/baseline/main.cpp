/*
 * Fills a plain QWidget through baseline::build and runs until it closes.
 */
#include "BaselineLook.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    baseline::build(&window);
    window.show();
    return app.exec();
}
