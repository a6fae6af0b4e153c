// A real window that adds colours to its palette as a user would: each one
// made the mix, then Add to Palette chosen from the label's menu. Prints
// each colour's code once the entry has returned, so what is printed is what
// the window said it kept. Usage: kept_window FIRST COUNT
#include "CodeLabel.h"
#include "Form1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kept_window FIRST COUNT\n");
        return 2;
    }
    const long first = std::strtol(argv[1], nullptr, 10);
    const long count = std::strtol(argv[2], nullptr, 10);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    varnel::qt::Form1 window;
    window.show();
    auto* label = static_cast<varnel::qt::CodeLabel*>(window.label());
    for (long index = first; index < first + count; ++index) {
        // Index i is the colour with code i in hex.
        window.takeColour({int((index >> 16) & 255), int((index >> 8) & 255), int(index & 255)});
        QMenu* menu = label->openMenu(label->mapToGlobal(QPoint(0, 0)));
        QAction* add = menu->findChild<QAction*>(QStringLiteral("add-to-palette"));
        if (!add) {
            std::fprintf(stderr, "kept_window: the menu has no Add to Palette\n");
            return 1;
        }
        add->trigger();
        menu->close();
        QApplication::processEvents();
        char line[16];
        const int length = std::snprintf(line, sizeof line, "%06lX\n", index & 0xFFFFFF);
        if (::write(STDOUT_FILENO, line, std::size_t(length)) != length)
            return 1;
    }
    return 0;
}
