/*
 * Converts XPM data to a QIcon on each call.
 */
#include "Icon.h"

#include <QPixmap>

#include "varnel.xpm"

namespace varnel::qt {

QIcon programIcon()
{
    // QPixmap needs the QGuiApplication constructed first.
    return QIcon(QPixmap(varnel_xpm));
}

} // namespace varnel::qt
