#pragma once

#include "Channel.h"

#include <QAbstractNativeEventFilter>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QDBusServiceWatcher;
class QLabel;
class QScreen;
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

class Magnifier;

// X11: the pointer and the keyboard are grabbed on the root window, with a
// crosshair over every screen and a magnifier beside the pointer. A left
// click, Return or Space reads the pixel under the hotspot, the program's own
// windows included; the arrow keys move the pointer by a screen pixel (ten
// with Shift); Escape or a right click cancels. Positions and pixels are the
// X server's own, physical ones, read on the X screen the pointer is on.
class PointerGrabPicker : public ScreenPicker, private QAbstractNativeEventFilter {
    Q_OBJECT

  public:
    PointerGrabPicker();
    ~PointerGrabPicker() override;

    void start() override;
    bool picking() const override { return picking_; }
    // While picking, the window beside the pointer.
    Magnifier* magnifier() const { return magnifier_.get(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A point of one X screen, in its pixels.
    struct Spot {
        std::uint32_t root = 0;
        int x = 0;
        int y = 0;
        bool operator==(const Spot&) const = default;
    };

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    bool grab();
    void follow(Spot spot, bool atOnce);
    void nudge(int dx, int dy);
    // Ends the pick with the pixel at a spot, or with none.
    void finish(std::optional<Spot> taken);
    std::optional<Spot> pointer() const;
    QScreen* screenOf(Spot spot) const;
    // Says beside the pointer why no pick started.
    void showNote(const QString& text);
    void hideNote();

    bool picking_ = false;
    // A press ended the pick: its release is swallowed with it.
    bool releasing_ = false;
    std::optional<Spot> pressed_;
    std::optional<Spot> shown_;
    std::unique_ptr<Magnifier> magnifier_;
    std::unique_ptr<QLabel> note_;
    QTimer noteTime_;
    std::uint32_t cursor_ = 0;
    // The keyboard's symbols, unshifted, by key code from minKeycode_.
    std::vector<std::uint32_t> keysyms_;
    int minKeycode_ = 0;
    int keysymsPerKeycode_ = 0;
};

// The desktop portal's Screenshot.PickColor over the session bus: the
// desktop shows its own picker and answers with the colour. Only the first
// answer to the request the user made counts; a portal that never answers,
// or leaves the bus, ends the pick instead of blocking the next.
class PortalPicker : public ScreenPicker {
    Q_OBJECT

  public:
    explicit PortalPicker(QWidget* owner);
    ~PortalPicker() override;

    // Whether the portal is there and offers PickColor (version 2 and up).
    static bool available();
    // How long a request may go unanswered before it is given up.
    static void setPatience(int milliseconds) { patienceMs_ = milliseconds; }

    void start() override;
    bool picking() const override { return !requestPaths_.isEmpty(); }

  private slots:
    // A slot by name: QtDBus connects signals of the bus to nothing else.
    void onResponse(uint response, const QVariantMap& results, const QDBusMessage& message);

  private:
    void answer(uint response, const QVariantMap& results);
    // Forgets the request under way, and asks the portal to close it.
    void abandon();

    QPointer<QWidget> owner_;
    // The paths the request under way may answer on: the one named after
    // our token, and the one the portal's reply names.
    QStringList requestPaths_;
    // Answers that came, while the reply was still on its way, on paths not
    // known to be ours yet; kept until it names the request's path.
    QHash<QString, std::pair<uint, QVariantMap>> early_;
    bool replied_ = false;
    int requests_ = 0;
    QTimer patience_;
    QDBusServiceWatcher* watcher_ = nullptr;
    static inline int patienceMs_ = 5 * 60 * 1000;
};

} // namespace varnel::qt
