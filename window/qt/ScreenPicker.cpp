#include "ScreenPicker.h"

#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QXmlStreamReader>

#include <cmath>

namespace varnel::qt {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// The first look at the portal may start it; a menu waits no longer than this.
constexpr int kPortalTimeoutMs = 2000;

bool underWayland()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

std::optional<Colour> pixelAt(const QPoint& global)
{
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        return std::nullopt;
    const QPoint at = global - screen->geometry().topLeft();
    const QImage image = screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
    if (image.isNull())
        return std::nullopt;
    const QColor c = image.pixelColor(0, 0);
    return Colour{c.red(), c.green(), c.blue()};
}

bool introspectionOffersPickColor(const QString& xml)
{
    QXmlStreamReader reader(xml);
    bool inScreenshot = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("interface"))
            inScreenshot = reader.attributes().value(QLatin1String("name")) == kScreenshot;
        else if (reader.isEndElement() && reader.name() == QLatin1String("interface"))
            inScreenshot = false;
        else if (inScreenshot && reader.isStartElement() && reader.name() == QLatin1String("method") &&
                 reader.attributes().value(QLatin1String("name")) == QLatin1String("PickColor"))
            return true;
    }
    return false;
}

// 0..1 as the portal gives it; anything else is no colour.
std::optional<int> channelOf(double fraction)
{
    if (!(fraction >= 0.0 && fraction <= 1.0))
        return std::nullopt;
    return static_cast<int>(std::lround(fraction * 255.0));
}

} // namespace

std::unique_ptr<ScreenPicker> ScreenPicker::forThisDesktop(QWidget* owner)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !underWayland())
        return std::make_unique<PointerGrabPicker>(owner);
    if (PortalPicker::available())
        return std::make_unique<PortalPicker>(owner);
    return nullptr;
}

// ---- Grabbing the pointer ----

PointerGrabPicker::PointerGrabPicker(QWidget* owner) : owner_(owner) {}

PointerGrabPicker::~PointerGrabPicker()
{
    stop();
}

void PointerGrabPicker::start()
{
    if (picking_ || !owner_)
        return;
    picking_ = true;
    owner_->installEventFilter(this);
    // A grab sends every pointer event to the owner, wherever the pointer
    // is, and shows the owner's cursor all over the screen.
    owner_->grabMouse(Qt::CrossCursor);
    owner_->grabKeyboard();
}

void PointerGrabPicker::stop()
{
    if (!picking_)
        return;
    picking_ = false;
    if (owner_) {
        owner_->releaseMouse();
        owner_->releaseKeyboard();
        owner_->removeEventFilter(this);
    }
}

bool PointerGrabPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (!picking_ || watched != owner_)
        return ScreenPicker::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->globalPosition().toPoint();
        const bool pick = press->button() == Qt::LeftButton;
        // Released before reading, so the crosshair is gone if the reading
        // takes a moment, and before telling, so whoever hears it may grab.
        stop();
        if (pick) {
            if (const std::optional<Colour> colour = pixelAt(at))
                emit picked(*colour);
        }
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            stop();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        // While pointing, the label neither selects nor opens its menu.
        return true;
    default:
        return ScreenPicker::eventFilter(watched, event);
    }
}

// ---- The desktop portal ----

PortalPicker::PortalPicker(QWidget* owner) : owner_(owner) {}

bool PortalPicker::available()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage introspect = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"));
    const QDBusMessage xml = bus.call(introspect, QDBus::Block, kPortalTimeoutMs);
    if (xml.type() != QDBusMessage::ReplyMessage || xml.arguments().isEmpty() ||
        !introspectionOffersPickColor(xml.arguments().constFirst().toString()))
        return false;
    // PickColor came with version 2 of the interface.
    QDBusMessage get = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    const QDBusMessage version = bus.call(get, QDBus::Block, kPortalTimeoutMs);
    if (version.type() != QDBusMessage::ReplyMessage || version.arguments().isEmpty())
        return false;
    return version.arguments().constFirst().value<QDBusVariant>().variant().toUInt() >= 2;
}

void PortalPicker::start()
{
    if (waiting_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The portal names the request after our token, so the answer can be
    // listened for before asking: a quick portal may answer before the
    // call's reply arrives.
    const QString token = QStringLiteral("varnel%1").arg(++requests_);
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    waiting_ = true;
    listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QString parent;
    if (owner_ && QGuiApplication::platformName() == QLatin1String("xcb"))
        parent = QStringLiteral("x11:%1").arg(owner_->window()->winId(), 0, 16);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshot, QStringLiteral("PickColor"));
    call << parent << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            finish();
            return;
        }
        // Portals older than the token scheme name the request themselves.
        if (reply.value().path() != listenedPath_)
            listen(reply.value().path());
    });
}

void PortalPicker::listen(const QString& requestPath)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!listenedPath_.isEmpty())
        bus.disconnect(kPortalService, listenedPath_, kRequest, QStringLiteral("Response"), this,
                       SLOT(onResponse(uint, QVariantMap)));
    listenedPath_ = requestPath;
    bus.connect(kPortalService, listenedPath_, kRequest, QStringLiteral("Response"), this,
                SLOT(onResponse(uint, QVariantMap)));
}

void PortalPicker::finish()
{
    if (!listenedPath_.isEmpty())
        QDBusConnection::sessionBus().disconnect(kPortalService, listenedPath_, kRequest,
                                                 QStringLiteral("Response"), this,
                                                 SLOT(onResponse(uint, QVariantMap)));
    listenedPath_.clear();
    waiting_ = false;
}

void PortalPicker::onResponse(uint response, const QVariantMap& results)
{
    finish();
    // 0 is success; 1 the user cancelled, 2 anything else.
    if (response != 0)
        return;
    const QDBusArgument argument = results.value(QStringLiteral("color")).value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return;
    double r = 0, g = 0, b = 0;
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    const std::optional<int> red = channelOf(r), green = channelOf(g), blue = channelOf(b);
    if (red && green && blue)
        emit picked(Colour{*red, *green, *blue});
}

} // namespace varnel::qt
