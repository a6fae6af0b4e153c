// The label's menu as it shows and as the design lists it: the entries in
// order, in English without their "&", a separator as "-"; a submenu is
// its entry.
#pragma once

#include "Design.h"
#include "QtDesign.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

inline QStringList shownEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text().remove(QLatin1Char('&')));
    return entries;
}

// Pick from Screen is there only where something can read the screen.
inline QStringList designedEntries(bool pickOffered)
{
    QStringList entries;
    for (const varnel::design::MenuEntry& entry : varnel::design::kLabelMenu) {
        if (entry.action == varnel::design::MenuAction::Separator)
            entries << QStringLiteral("-");
        else if (entry.action != varnel::design::MenuAction::PickFromScreen || pickOffered)
            entries << varnel::qt::toQString(entry.text).remove(QLatin1Char('&'));
    }
    // The kept colours' part, after a separator.
    entries << QStringLiteral("-");
    for (const varnel::design::KeptEntry& entry : varnel::design::kKeptColoursMenu)
        entries
            << QString::fromUtf8(entry.text.data(), qsizetype(entry.text.size())).remove(QLatin1Char('&'));
    return entries;
}
