#pragma once

#include "Channel.h"

#include <QObject>

#include <memory>

class QWidget;

namespace varnel::qt {

// Reads the colour of one pixel of the screen that the user points at, in
// whatever way the desktop allows a program to. It needs no window of the
// program's: a picker alone can pick.
class ScreenPicker : public QObject {
    Q_OBJECT

  public:
    // The way that works on this desktop, or none. On X11 the program may
    // grab the pointer and read the screen itself; elsewhere (Wayland, or X11
    // programs under Wayland, which see only their own windows and black)
    // only the desktop may, through its portal. The owner, if any, is the
    // window the desktop's picker belongs to.
    static std::unique_ptr<ScreenPicker> forThisDesktop(QWidget* owner = nullptr);

    // Lets the user point; picked() or cancelled() follows, once. Starting
    // again while a pick is under way gives that one up.
    virtual void start() = 0;
    virtual bool picking() const = 0;

  signals:
    void picked(varnel::Colour colour);
    void cancelled();

  protected:
    using QObject::QObject;
};

} // namespace varnel::qt
