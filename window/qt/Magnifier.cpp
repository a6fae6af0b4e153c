/*
 * Composes the lens as an image in physical pixels and shows it in a frameless window placed near
 * the hotspot. The static helpers turn a screen's scale into a dpi and a hotspot into the
 * rectangle to read; a caller grabs that rectangle and hands it to showAround, which works it out
 * again to index the pixels. From there the picture is painted, the window moved, and a repaint
 * asked for if the picture differs. Names for screen readers take a separate path, where pending_,
 * heard_ and one timer limit how often following the pointer changes the accessible name.
 */
#include "Magnifier.h"

#include "ColourForm.h"
#include "LabelFacts.h"
#include "QtDesign.h"

#include <QFont>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

namespace varnel::qt {

namespace {

QString codeOf(Colour colour)
{
    return QString::fromStdString(FormatColour(colour, ColourForm::Code));
}

// Qt keeps a screen's top-left corner where the screen is and scales only
// from there, whatever the factor.
QPoint toLogical(QPoint physical, const QScreen* screen)
{
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    // Rounded up, so the window never starts left of or above the physical point: at scale 1.5 an
    // offset of 100 gives 66.67, hence 67, which is 100.5 physical.
    const QPointF offset = QPointF(physical - origin) / ratio;
    return origin + QPoint(int(std::ceil(offset.x())), int(std::ceil(offset.y())));
}

QRect united(const Rect& a, const Rect& b)
{
    return toQRect(a) | toQRect(b);
}

} // namespace

// Unmanaged on X11, so no window manager shifts it from where move() puts it, and it takes no
// focus.
Magnifier::Magnifier()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("Magnifier"));
    // Never shown as a title: a name for tools that list the windows.
    setWindowTitle(QStringLiteral("Varnel Magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleDescription(translated(design::kMagnifierAccessibleDescription));
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, [this] {
        // Emptied before speaking, so a name held back is spoken once.
        if (!pending_.isEmpty())
            speak(std::exchange(pending_, QString()));
    });
}

int Magnifier::dpiOf(const QScreen* screen)
{
    return int(std::floor(design::kDpi * screen->devicePixelRatio()));
}

QRect Magnifier::readRect(QPoint hotspot, LensZoom zoom, SampleSize sample, int dpi)
{
    return united(LensShows(hotspot.x(), hotspot.y(), ZoomFraming(zoom, sample, dpi), dpi),
                  SampleRegion(hotspot.x(), hotspot.y(), sample));
}

QRect Magnifier::nativeGeometry(const QScreen* screen)
{
    // Not the logical size times the scale: Qt rounds the native size
    // divided by it, so multiplied back it can be a pixel long (1024 at 1.5
    // is 683, which gives 1025) and take the next monitor's first column.
    return screen->handle()->geometry();
}

// The first match wins; null when the point lies on none of the screens, which the caller has to
// handle.
QScreen* Magnifier::screenAt(const QList<QScreen*>& screens, QPoint physical)
{
    for (QScreen* screen : screens)
        if (nativeGeometry(screen).contains(physical))
            return screen;
    return nullptr;
}

QRect Magnifier::placedFor(QPoint hotspot, QScreen* screen, LensZoom zoom, SampleSize sample) const
{
    const QRect monitor = nativeGeometry(screen);
    const int dpi = dpiOf(screen);
    return toQRect(LensPlace(hotspot.x(), hotspot.y(),
                             {monitor.x(), monitor.y(), monitor.width(), monitor.height()},
                             ZoomFraming(zoom, sample, dpi), sample, dpi));
}

void Magnifier::showAround(const QImage& pixels, QPoint hotspot, Colour colour, QScreen* screen,
                           LensZoom zoom, SampleSize sample, bool atOnce)
{
    const qreal ratio = screen->devicePixelRatio();
    const int dpi = dpiOf(screen);
    zoom = ZoomFraming(zoom, sample, dpi);
    const LensLayout layout = LensLayoutFor(zoom, dpi);
    // The given pixels must cover exactly this rectangle, since its corner is what maps a desktop
    // point into the image.
    const QRect read = readRect(hotspot, zoom, sample, dpi);
    const Size lensSize = MagnifierSize(dpi);
    const QSize size(lensSize.width, lensSize.height);
    const int side = lensSize.width; // the blocks' square, the code's bar under it
    const QString code = codeOf(colour);
    const QString name = toQString(
        SampleAnnouncement(sample, colour, translated(design::kSampleAnnouncement).toStdU16String()));

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(toQColor(design::kMagnifierCodeBackground));
    {
        QPainter painter(&picture);
        // A block reaching past the square is cut there instead of running into the code's bar.
        painter.setClipRect(0, 0, side, side);
        const int reach = layout.reach;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                // With the hotspot at 500, 300 and the rectangle starting at 490, 290, dx -3 and
                // dy 2 read image pixel 7, 12.
                const QPoint at = hotspot + QPoint(dx, dy) - read.topLeft();
                painter.fillRect(layout.at + dx * layout.block, layout.at + dy * layout.block, layout.block,
                                 layout.block, pixels.pixelColor(at));
            }
        // The frame lies on the pixels around the region, so that all of it
        // shows as it is; dark on light colours, light on dark ones.
        const int line = std::max(1, layout.block / 8);
        // qGray weighs green most, but pure green still gives 16 * 255 / 32 = 127 and gets a white
        // frame; yellow gives 215 and a black one.
        const QColor frame = qGray(colour.r, colour.g, colour.b) > 127 ? Qt::black : Qt::white;
        const QRect around =
            toQRect(LensFrame(zoom, dpi, SampleSide(sample))).adjusted(-line, -line, line, line);
        painter.fillRect(around.left(), around.top(), around.width(), line, frame);
        // QRect's bottom() is the last row inside, hence the + 1: for a line of 2 and a bottom of
        // 99, rows 98 and 99 are filled.
        painter.fillRect(around.left(), around.bottom() - line + 1, around.width(), line, frame);
        painter.fillRect(around.left(), around.top(), line, around.height(), frame);
        painter.fillRect(around.right() - line + 1, around.top(), line, around.height(), frame);
        painter.setClipping(false);
        QFont font;
        // The picture still has a ratio of 1 here, so the font is scaled by hand.
        font.setPixelSize(qRound(design::kMagnifierCodePixels * ratio));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(toQColor(design::kMagnifierCodeText));
        painter.drawText(QRect(0, side, size.width(), size.height() - side), Qt::AlignCenter, code);
    }
    // Set only once painting is over: set earlier, it would make the painter scale all the
    // physical coordinates above.
    picture.setDevicePixelRatio(ratio);

    const QRect place = placedFor(hotspot, screen, zoom, sample);
    // Onto a screen of another scale hidden: Qt sizes a shown window for
    // its new screen only after the server has moved it there.
    if (windowHandle() && windowHandle()->screen() != screen) {
        hide();
        windowHandle()->setScreen(screen);
    }
    // A hidden window is placed again even at the same spot, as it may just have changed screens.
    if (place != placed_ || isHidden()) {
        placed_ = place;
        setFixedSize(int(std::ceil(size.width() / ratio)), int(std::ceil(size.height() / ratio)));
        move(toLogical(place.topLeft(), screen));
    }
    if (picture != picture_) {
        picture_ = picture;
        update();
    }
    if (isHidden())
        show();
    if (atOnce) {
        pause_.stop();
        pending_.clear();
        // A name already heard still goes in while another is pending, to replace that outdated
        // one.
        speak(name);
    } else if (name != heard_ || !pending_.isEmpty()) {
        // Before anything was spoken the clock is invalid, which counts as having waited long
        // enough.
        const qint64 waited = sinceHeard_.isValid() ? sinceHeard_.elapsed() : design::kMagnifierAnnounceMs;
        if (waited >= design::kMagnifierAnnounceMs && !pause_.isActive()) {
            speak(name);
        } else {
            pending_ = name;
            // A running pause is not restarted, so steady movement cannot put speech off for ever;
            // the latest name is spoken when it ends.
            if (!pause_.isActive())
                pause_.start(int(std::max<qint64>(0, design::kMagnifierAnnounceMs - waited)));
        }
    }
}

void Magnifier::speak(const QString& name)
{
    // Restarted for an unchanged name too, so the next pause counts from this call.
    sinceHeard_.restart();
    if (name == heard_)
        return;
    heard_ = name;
    setAccessibleName(name);
}

void Magnifier::announce(const QString& text)
{
    // Without this a name still waiting would replace the last word when the timer fires.
    pause_.stop();
    pending_.clear();
    speak(text);
}

void Magnifier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The window is declared opaque with no system background, so every pixel must be painted
    // here, including a strip the rounded-up size can leave beyond the picture.
    painter.fillRect(rect(), toQColor(design::kMagnifierCodeBackground));
    painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace varnel::qt
