#include "Magnifier.h"

#include "ColourForm.h"
#include "MagnifierPlace.h"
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
    const QPointF offset = QPointF(physical - origin) / ratio;
    return origin + QPoint(int(std::ceil(offset.x())), int(std::ceil(offset.y())));
}

// The dpi a scale stands for, as the core's rules of the magnifier take it.
int dpiOf(qreal ratio)
{
    return int(std::floor(design::kDpi * ratio));
}

} // namespace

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
        if (!pending_.isEmpty())
            speak(std::exchange(pending_, QString()));
    });
}

QRect Magnifier::sampleRect(QPoint hotspot)
{
    const Rect shown = MagnifierShows(hotspot.x(), hotspot.y());
    return toQRect(shown);
}

QRect Magnifier::placement(QPoint hotspot, const QRect& monitor, QSize size)
{
    return toQRect(MagnifierPlace(hotspot.x(), hotspot.y(),
                                  {monitor.x(), monitor.y(), monitor.width(), monitor.height()},
                                  {size.width(), size.height()}));
}

QRect Magnifier::nativeGeometry(const QScreen* screen)
{
    // Not the logical size times the scale: Qt rounds the native size
    // divided by it, so multiplied back it can be a pixel long (1024 at 1.5
    // is 683, which gives 1025) and take the next monitor's first column.
    return screen->handle()->geometry();
}

QScreen* Magnifier::screenAt(const QList<QScreen*>& screens, QPoint physical)
{
    for (QScreen* screen : screens)
        if (nativeGeometry(screen).contains(physical))
            return screen;
    return nullptr;
}

int Magnifier::zoom(qreal ratio) const
{
    return MagnifierZoom(dpiOf(ratio));
}

QSize Magnifier::physicalSize(qreal ratio) const
{
    const Size size = MagnifierSize(dpiOf(ratio));
    return QSize(size.width, size.height);
}

QRect Magnifier::placedFor(QPoint hotspot, QScreen* screen) const
{
    return placement(hotspot, nativeGeometry(screen), physicalSize(screen->devicePixelRatio()));
}

void Magnifier::showAround(const QImage& pixels, QPoint hotspot, Colour colour, QScreen* screen, bool atOnce)
{
    const qreal ratio = screen->devicePixelRatio();
    const int z = zoom(ratio);
    const int cells = design::kMagnifierCells;
    const QSize size = physicalSize(ratio);

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(toQColor(design::kMagnifierCodeBackground));
    {
        QPainter painter(&picture);
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                painter.fillRect(x * z, y * z, z, z, pixels.pixelColor(x, y));
        // The frame lies on the neighbours, so that the hotspot's block is
        // its colour alone; dark on light colours, light on dark ones.
        const int line = std::max(1, z / 8);
        const QColor frame = qGray(colour.r, colour.g, colour.b) > 127 ? Qt::black : Qt::white;
        const int c = cells / 2;
        const QRect around(c * z - line, c * z - line, z + 2 * line, z + 2 * line);
        painter.fillRect(around.left(), around.top(), around.width(), line, frame);
        painter.fillRect(around.left(), around.bottom() - line + 1, around.width(), line, frame);
        painter.fillRect(around.left(), around.top(), line, around.height(), frame);
        painter.fillRect(around.right() - line + 1, around.top(), line, around.height(), frame);
        QFont font;
        font.setPixelSize(qRound(design::kMagnifierCodePixels * ratio));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(toQColor(design::kMagnifierCodeText));
        painter.drawText(QRect(0, cells * z, size.width(), size.height() - cells * z), Qt::AlignCenter,
                         codeOf(colour));
    }
    picture.setDevicePixelRatio(ratio);

    const QRect place = placement(hotspot, nativeGeometry(screen), size);
    // Onto a screen of another scale hidden: Qt sizes a shown window for
    // its new screen only after the server has moved it there.
    if (windowHandle() && windowHandle()->screen() != screen) {
        hide();
        windowHandle()->setScreen(screen);
    }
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
        speak(codeOf(colour));
    } else if (codeOf(colour) != heard_ || !pending_.isEmpty()) {
        const qint64 waited = sinceHeard_.isValid() ? sinceHeard_.elapsed() : design::kMagnifierAnnounceMs;
        if (waited >= design::kMagnifierAnnounceMs && !pause_.isActive()) {
            speak(codeOf(colour));
        } else {
            pending_ = codeOf(colour);
            if (!pause_.isActive())
                pause_.start(int(std::max<qint64>(0, design::kMagnifierAnnounceMs - waited)));
        }
    }
}

void Magnifier::speak(const QString& code)
{
    sinceHeard_.restart();
    if (code == heard_)
        return;
    heard_ = code;
    setAccessibleName(code);
}

void Magnifier::announce(const QString& text)
{
    pause_.stop();
    pending_.clear();
    speak(text);
}

void Magnifier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(design::kMagnifierCodeBackground));
    painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace varnel::qt
