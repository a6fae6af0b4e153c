#pragma once

#include "Channel.h"
#include "MagnifierPlace.h"
#include "RegionAverage.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

class QScreen;

namespace varnel::qt {

// The window beside the pointer while picking from the screen: the screen's
// pixels around the hotspot, enlarged without smoothing at the lens's zoom,
// the region a pick takes framed, and the code of what it takes under them.
// Everything it is given and shows is in the screen's own, physical pixels,
// whatever Qt's scale. For screen readers it is an object named by that
// code, with the sample's size when it is more than a pixel.
class Magnifier : public QWidget {
    Q_OBJECT

  public:
    Magnifier();

    // The dpi a screen's scale stands for, as the core's rules of the lens
    // take it.
    static int dpiOf(const QScreen* screen);
    // The rectangle of physical pixels the lens needs around a hotspot: what
    // it shows at its zoom, and the region the sample takes.
    static QRect readRect(QPoint hotspot, LensZoom zoom, SampleSize sample, int dpi);
    // A screen's place on the desktop in physical pixels.
    static QRect nativeGeometry(const QScreen* screen);
    // The one of these screens whose physical pixels hold a point, if any.
    static QScreen* screenAt(const QList<QScreen*>& screens, QPoint physical);

    // Shows the pixels of readRect (black where they are off the screen)
    // at a zoom that frames the sample whole (ZoomFraming), with the colour
    // the sample takes, on the monitor a screen of Qt's stands for. atOnce:
    // the user moved the pointer or changed the lens by a key, and a screen
    // reader should hear it now, not at its next turn.
    void showAround(const QImage& pixels, QPoint hotspot, Colour colour, QScreen* screen, LensZoom zoom,
                    SampleSize sample, bool atOnce);
    // The physical rectangle it takes, or would take for a hotspot there.
    QRect placed() const { return placed_; }
    QRect placedFor(QPoint hotspot, QScreen* screen, LensZoom zoom = kDefaultLensZoom,
                    SampleSize sample = kDefaultSampleSize) const;
    // A last word for screen readers, as the pick ends.
    void announce(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void speak(const QString& name);

    QImage picture_; // physical pixels, with the ratio of its screen
    QRect placed_;
    QString heard_;   // the name screen readers last heard
    QString pending_; // the name they hear once the pause is over
    QElapsedTimer sinceHeard_;
    QTimer pause_;
};

} // namespace varnel::qt
