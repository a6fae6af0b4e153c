// What an assistive tool believes each box holds, from the accessible text
// events alone.
#pragma once

#include <QHash>
#include <QString>

class QAccessibleEvent;
class QObject;

namespace varnel::driver {

struct Listener {
    QHash<const QObject*, QString> texts;
    QString error;
    bool trace = false; // --trace: print each text event as it comes
};
extern Listener listener;

// The update handler: follows one event into the texts it tracks.
void followAccessibleEvent(QAccessibleEvent* event);

} // namespace varnel::driver
