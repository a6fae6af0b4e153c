#pragma once

#include "MagnifierPlace.h"
#include "RegionAverage.h"
#include "ScreenPicker.h"

#include <QAbstractNativeEventFilter>
#include <QList>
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
// click, Return or Space takes the sample around the hotspot, the program's
// own windows included; the arrow keys move the pointer by a screen pixel
// (ten with Shift); `]` and `[`, or Shift with the wheel, make the sample
// larger and smaller; `+` and `-`, or the wheel, zoom the lens; Escape or a
// right click cancels. The sample's size and the zoom stay for the picker's
// next pick. Positions and pixels are the X server's own, physical ones,
// read on the X screen the pointer is on.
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
    // A larger or smaller sample, a closer or farther lens, shown at once.
    void resample(SampleSize sample);
    void rezoom(LensZoom zoom);
    // The colour a sample around a spot takes, from pixels read of rect.
    std::optional<Colour> sampleAt(Spot spot, const QImage& pixels, const QRect& rect) const;
    // Ends the pick with the pixel at a spot, or with none.
    void finish(std::optional<Spot> taken);
    std::optional<Spot> pointer() const;
    QScreen* screenOf(Spot spot) const;
    // Qt's screens on the X screen a spot is on.
    QList<QScreen*> monitorsOf(Spot spot) const;
    // Says beside the pointer why no pick started.
    void showNote(const QString& text);
    void hideNote();

    bool picking_ = false;
    // A press ended the pick: its release is swallowed with it.
    bool releasing_ = false;
    std::optional<Spot> pressed_;
    std::optional<Spot> shown_;
    SampleSize sample_ = kDefaultSampleSize;
    LensZoom zoom_ = kDefaultLensZoom;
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
