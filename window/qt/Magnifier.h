#pragma once

#include "Channel.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

class QScreen;

namespace varnel::qt {

// The window beside the pointer while picking from the screen: the screen's
// pixels around the hotspot, enlarged without smoothing, the hotspot's own
// framed, and its code under them. Everything it is given and shows is in
// the screen's own, physical pixels, whatever Qt's scale. For screen
// readers it is an object named by that code.
class Magnifier : public QWidget {
    Q_OBJECT

  public:
    Magnifier();

    // The square of physical pixels a magnifier shows around a hotspot.
    static QRect sampleRect(QPoint hotspot);
    // Where a magnifier of a physical size goes beside a hotspot: below and
    // right of it, flipped to the other side of it near an edge of the
    // monitor so that it is always whole on it, and never over the square
    // it shows.
    static QRect placement(QPoint hotspot, const QRect& monitor, QSize size);
    // A screen's place on the desktop in physical pixels.
    static QRect nativeGeometry(const QScreen* screen);
    // The one of these screens whose physical pixels hold a point, if any.
    static QScreen* screenAt(const QList<QScreen*>& screens, QPoint physical);

    // Shows the pixels of sampleRect(hotspot) (black where they are off the
    // screen) with the hotspot's colour, on the monitor a screen of Qt's
    // stands for. atOnce: the user moved the pointer by a key, and a screen
    // reader should hear the code now, not at its next turn.
    void showAround(const QImage& pixels, QPoint hotspot, Colour colour, QScreen* screen, bool atOnce);
    // The physical rectangle it takes, or would take for a hotspot there.
    QRect placed() const { return placed_; }
    QRect placedFor(QPoint hotspot, QScreen* screen) const;
    // A last word for screen readers, as the pick ends.
    void announce(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize physicalSize(qreal ratio) const;
    int zoom(qreal ratio) const;
    void speak(const QString& code);

    QImage picture_; // physical pixels, with the ratio of its screen
    QRect placed_;
    QString heard_;   // the name screen readers last heard
    QString pending_; // the code they hear once the pause is over
    QElapsedTimer sinceHeard_;
    QTimer pause_;
};

} // namespace varnel::qt
