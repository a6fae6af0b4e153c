#pragma once

#include "Channel.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QWidget;

namespace varnel::qt {

// Reads the colour of one pixel of the screen that the user points at, in
// whatever way the desktop allows a program to.
class ScreenPicker : public QObject {
    Q_OBJECT

  public:
    // The way that works on this desktop, or none. On X11 the program may
    // grab the pointer and read the screen itself; elsewhere (Wayland, or X11
    // programs under Wayland, which see only their own windows and black)
    // only the desktop may, through its portal.
    static std::unique_ptr<ScreenPicker> forThisDesktop(QWidget* owner);

    // Lets the user point; picked() follows once they have, nothing when
    // they cancel.
    virtual void start() = 0;

  signals:
    void picked(varnel::Colour colour);

  protected:
    using QObject::QObject;
};

// The pointer and the keyboard are grabbed by the owner, with a crosshair
// over the whole screen: the next left click reads the pixel under it, the
// program's own window included; Escape or a right click cancels.
class PointerGrabPicker : public ScreenPicker {
    Q_OBJECT

  public:
    explicit PointerGrabPicker(QWidget* owner);
    ~PointerGrabPicker() override;

    void start() override;
    bool picking() const { return picking_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void stop();

    QPointer<QWidget> owner_;
    bool picking_ = false;
};

// The desktop portal's Screenshot.PickColor over the session bus: the
// desktop shows its own picker and answers with the colour.
class PortalPicker : public ScreenPicker {
    Q_OBJECT

  public:
    explicit PortalPicker(QWidget* owner);

    // Whether the portal is there and offers PickColor (version 2 and up).
    static bool available();

    void start() override;

  private slots:
    // A slot by name: QtDBus connects signals of the bus to nothing else.
    void onResponse(uint response, const QVariantMap& results);

  private:
    void listen(const QString& requestPath);
    void finish();

    QPointer<QWidget> owner_;
    QString requestPath_;
    QString listenedPath_;
    bool waiting_ = false;
    int requests_ = 0;
};

} // namespace varnel::qt
