/*
 * Chooses a picker at run time: pointer grabbing on plain X11, otherwise the desktop's portal if
 * it is available, otherwise null.
 */
#include "ScreenPicker.h"

#include "PointerGrabPicker.h"
#include "PortalPicker.h"

#include <QGuiApplication>

namespace varnel::qt {

namespace {

bool underWayland()
{
    // Either variable is enough, since Qt can report xcb under XWayland too.
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace

std::unique_ptr<ScreenPicker> ScreenPicker::forThisDesktop(QWidget* owner)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !underWayland())
        return std::make_unique<PointerGrabPicker>();
    if (PortalPicker::available())
        return std::make_unique<PortalPicker>(owner);
    return nullptr;
}

} // namespace varnel::qt
