/*
 * Asks the desktop portal over the session bus to let the user pick a colour, and turns its answer
 * into one `picked` or `cancelled` signal. `start()` subscribes to responses, sends the call and
 * arms a timer. From there an answer reaches `answer()` through `onResponse()` or the early store,
 * while errors, the timeout and the portal's exit go through `abandon()`. A pick is under way
 * exactly while `requestPaths_` holds a path, so both endings empty it before a signal goes out,
 * and a slot may call `start()` again at once.
 */
#include "PortalPicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace varnel::qt {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// The first look at the portal may start it; a menu waits no longer than this.
constexpr int kPortalTimeoutMs = 2000;

// The flag ties the method to its interface: a PickColor listed under another interface doesn't
// count. Malformed XML also puts the reader at its end, so a broken reply gives false unless the
// method was found before the error.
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
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(fraction >= 0.0 && fraction <= 1.0))
        return std::nullopt;
    // Rounds to the nearest step, halves upwards: 0.5 gives 127.5 and so 128, 1.0 gives 255.
    return static_cast<int>(std::lround(fraction * 255.0));
}

} // namespace

PortalPicker::PortalPicker(QWidget* owner) : owner_(owner)
{
    // A request the portal never answers, or the portal leaving the bus,
    // ends the pick; the user may pick again at once.
    patience_.setSingleShot(true);
    connect(&patience_, &QTimer::timeout, this, [this] {
        abandon();
        emit cancelled();
    });
    watcher_ = new QDBusServiceWatcher(kPortalService, QDBusConnection::sessionBus(),
                                       QDBusServiceWatcher::WatchForUnregistration, this);
    // The watcher lives as long as the picker, so the portal may also leave between picks; nobody
    // is then waiting for a signal.
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (!picking())
            return;
        abandon();
        emit cancelled();
    });
}

PortalPicker::~PortalPicker()
{
    // Closes a pick still under way without emitting either signal.
    abandon();
}

// Blocks the calling thread for two round trips, each with its own time limit. An error, a timeout
// or an empty reply counts as no portal.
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
    // Properties.Get wraps the value in a variant of its own, hence the two steps. A value that is
    // no number converts to 0 and fails the test.
    return version.arguments().constFirst().value<QDBusVariant>().variant().toUInt() >= 2;
}

void PortalPicker::start()
{
    // A second start replaces the pick under way: the old one is reported as cancelled before the
    // new one is set up.
    if (picking()) {
        abandon();
        emit cancelled();
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        emit cancelled();
        return;
    }
    // The portal names the request after our token, so the answer can be
    // listened for before asking: a quick portal may answer before the
    // call's reply arrives. Any request path is listened on until the reply
    // names ours, for portals that name it otherwise.
    const int request = ++requests_;
    const QString token = QStringLiteral("varnel%1").arg(request);
    // The bus name loses its colon and its dots become underscores: ":1.42" with the third request
    // gives ".../request/1_42/varnel3".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    requestPaths_ = {QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token)};
    replied_ = false;
    early_.clear();
    bus.connect(kPortalService, QString(), kRequest, QStringLiteral("Response"), this,
                SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
    // The limit is read here, so a change through `setPatience()` applies from the next start on.
    patience_.start(patienceMs_);

    QString parent;
    // The portal takes an X11 parent as "x11:" and the window id in hexadecimal: 0x3a00007 becomes
    // "x11:3a00007". The owner may have been destroyed since, which leaves its QPointer null.
    if (owner_ && QGuiApplication::platformName() == QLatin1String("xcb"))
        parent = QStringLiteral("x11:%1").arg(owner_->window()->winId(), 0, 16);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshot, QStringLiteral("PickColor"));
    call << parent << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The request number is captured by value, so a late reply can be told from that of a newer
    // pick.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        // The reply of a request given up since, or answered already.
        if (request != requests_ || !picking())
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            abandon();
            emit cancelled();
            return;
        }
        replied_ = true;
        const QString path = reply.value().path();
        // The guessed path is kept beside the named one, so a response on either counts and
        // `abandon()` closes both.
        if (!requestPaths_.contains(path))
            requestPaths_ << path;
        const auto early = early_.constFind(path);
        if (early != early_.constEnd()) {
            // Copied out, not referenced: `answer()` clears `early_` while it still needs the
            // results.
            const auto [response, results] = *early;
            answer(response, results);
            return;
        }
        // From here the path is known and `replied_` stops further storing, so what was kept
        // belongs to other requests.
        early_.clear();
    });
}

void PortalPicker::abandon()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // `answer()` has already dropped the subscription and the paths when it ends a pick, so a
    // later call only repeats the harmless resets below.
    if (picking()) {
        bus.disconnect(kPortalService, QString(), kRequest, QStringLiteral("Response"), this,
                       SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
        // The portal may still show its picker: it closes it. No answer
        // is waited for.
        if (!bus.interface() || bus.interface()->isServiceRegistered(kPortalService))
            for (const QString& path : std::as_const(requestPaths_))
                bus.asyncCall(
                    QDBusMessage::createMethodCall(kPortalService, path, kRequest, QStringLiteral("Close")));
    }
    requestPaths_.clear();
    early_.clear();
    patience_.stop();
}

void PortalPicker::onResponse(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    if (!picking())
        return;
    // A known path is answered at once. Others are kept only until the call's reply arrives, at
    // most 16 of them, since the subscription also hears responses on unrelated paths.
    if (requestPaths_.contains(message.path())) {
        answer(response, results);
    } else if (!replied_ && early_.size() < 16) {
        early_.insert(message.path(), {response, results});
    }
}

void PortalPicker::answer(uint response, const QVariantMap& results)
{
    // The first answer is the only one: nothing of the request is listened
    // to any longer.
    QDBusConnection::sessionBus().disconnect(kPortalService, QString(), kRequest, QStringLiteral("Response"),
                                             this, SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
    requestPaths_.clear();
    early_.clear();
    patience_.stop();
    const std::optional<Colour> colour = [&]() -> std::optional<Colour> {
        // 0 is success; 1 the user cancelled, 2 anything else.
        if (response != 0)
            return std::nullopt;
        // A missing entry or one of another type yields a different signature, so the three
        // doubles are read only once their layout is certain.
        const QDBusArgument argument = results.value(QStringLiteral("color")).value<QDBusArgument>();
        if (argument.currentSignature() != QLatin1String("(ddd)"))
            return std::nullopt;
        double r = 0, g = 0, b = 0;
        argument.beginStructure();
        argument >> r >> g >> b;
        argument.endStructure();
        const std::optional<int> red = channelOf(r), green = channelOf(g), blue = channelOf(b);
        // One channel out of range discards the whole colour, and the pick ends as cancelled.
        if (!red || !green || !blue)
            return std::nullopt;
        return Colour{*red, *green, *blue};
    }();
    if (colour)
        emit picked(*colour);
    else
        emit cancelled();
}

} // namespace varnel::qt
