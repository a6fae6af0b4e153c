/*
 * Keeps a copy of each tracked text up to date from the accessible events alone, for WindowChecks
 * to compare with the boxes. WindowChecks enters the opening texts, the handler edits them in
 * place, and the first event that does not fit its copy leaves a message.
 */
#include "Listener.h"

#include "DriverEvents.h"

#include <QAccessible>

#include <cstdio>

namespace varnel::driver {

Listener listener;

void followAccessibleEvent(QAccessibleEvent* event)
{
    // Objects that were never entered are ignored.
    auto it = listener.texts.find(event->object());
    if (it == listener.texts.end())
        return;
    int position = 0;
    QString removed;
    QString inserted;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        position = e->changePosition();
        inserted = e->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        position = e->changePosition();
        removed = e->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        position = e->changePosition();
        removed = e->textRemoved();
        inserted = e->textInserted();
        break;
    }
    default:
        return;
    }
    QString& text = *it;
    if (listener.trace)
        std::fprintf(stderr,
                     "    accessible event on %s: at %d remove \"%s\" insert \"%s\" (listener had \"%s\")\n",
                     qPrintable(event->object()->objectName()), position, qPrintable(escapeText(removed)),
                     qPrintable(escapeText(inserted)), qPrintable(escapeText(text)));
    // The removed text must stand in the copy at that position: in "1234", removing "3" fits at 2
    // but not at 1. An insertion may also come right at the end.
    if (position < 0 || position > text.size() || text.mid(position, removed.size()) != removed) {
        if (listener.error.isEmpty())
            listener.error = QStringLiteral("an event removes \"%1\" at %2 from \"%3\"")
                                 .arg(escapeText(removed))
                                 .arg(position)
                                 .arg(escapeText(text));
        // The copy stays as it was.
        return;
    }
    text.replace(position, removed.size(), inserted);
}

} // namespace varnel::driver
