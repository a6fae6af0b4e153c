#pragma once

#include "ScreenPicker.h"

#include <QAbstractNativeEventFilter>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QScreen;

namespace varnel::qt {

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

} // namespace varnel::qt
