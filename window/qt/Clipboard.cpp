#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace varnel::qt {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

} // namespace

// One conversion of CLIPBOARD to text, as ICCCM has it, on a connection and
// a window of its own: an answer that comes after the reader gave up goes
// to a window that is gone with its connection.
class ClipboardText::X11Request : public QObject {
  public:
    explicit X11Request(ClipboardText* reader) : QObject(reader), reader_(reader) {}
    ~X11Request() override
    {
        delete notifier_;
        if (connection_)
            xcb_disconnect(connection_);
    }

    // False when this program could not ask the X server at all.
    bool start(std::chrono::milliseconds bound)
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            return false;
        clipboard_ = atom(connection_, "CLIPBOARD");
        targets_[0] = atom(connection_, "UTF8_STRING");
        incr_ = atom(connection_, "INCR");
        property_ = atom(connection_, "VARNEL_CLIPBOARD");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        if (!screen || clipboard_ == XCB_ATOM_NONE || property_ == XCB_ATOM_NONE)
            return false;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        ask();
        notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
        connect(notifier_, &QSocketNotifier::activated, this, &X11Request::takeEvents);
        QTimer::singleShot(bound, this, [this] { end(std::nullopt); });
        return true;
    }

    // Nothing more is taken or told; an answer still on its way goes to a
    // window that is gone with this object.
    void abandon()
    {
        ended_ = true;
        if (notifier_)
            notifier_->setEnabled(false);
    }

  private:
    void ask()
    {
        xcb_convert_selection(connection_, window_, clipboard_, targets_[target_], property_,
                              XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    void takeEvents()
    {
        if (ended_)
            return;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            take(event);
            std::free(event);
            if (ended_)
                return;
        }
        if (xcb_connection_has_error(connection_))
            end(std::nullopt);
    }

    void take(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor != window_ || incremental_)
                return;
            if (notify->property == XCB_ATOM_NONE) {
                // Refused: an owner of old may know only Latin-1's STRING.
                if (++target_ < std::size(targets_))
                    ask();
                else
                    end(std::nullopt);
                return;
            }
            takeProperty(true);
            return;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (incremental_ && notify->window == window_ && notify->atom == property_ &&
                notify->state == XCB_PROPERTY_NEW_VALUE)
                takeProperty(false);
            return;
        }
        default:
            return;
        }
    }

    // Deleting the property as it is read is also what asks an incremental
    // owner for its next part; an empty part ends the text.
    void takeProperty(bool first)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff),
            nullptr);
        if (!reply) {
            end(std::nullopt);
            return;
        }
        const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
        const int length = xcb_get_property_value_length(reply);
        const bool startsIncrement = first && reply->type == incr_;
        if (!startsIncrement)
            data_.append(bytes, length);
        std::free(reply);
        if (startsIncrement)
            incremental_ = true;
        else if (!incremental_ || length == 0)
            end(target_ == 0 ? QString::fromUtf8(data_) : QString::fromLatin1(data_));
    }

    void end(const std::optional<QString>& text)
    {
        if (ended_)
            return;
        ended_ = true;
        if (notifier_)
            notifier_->setEnabled(false);
        reader_->finish(text);
    }

    ClipboardText* reader_;
    xcb_connection_t* connection_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
    xcb_atom_t targets_[2] = {XCB_ATOM_NONE, XCB_ATOM_STRING};
    std::size_t target_ = 0;
    xcb_atom_t incr_ = XCB_ATOM_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    bool incremental_ = false;
    bool ended_ = false;
    QByteArray data_;
};

ClipboardText::ClipboardText(QObject* parent) : QObject(parent) {}

ClipboardText::~ClipboardText() = default;

void ClipboardText::read(Done done)
{
    waiting_.push_back(std::move(done));
    if (request_)
        return;
    // Qt hears of every new owner from the X server (XFixes), also of one
    // that quits, and tells of it here. Heard only from the first read on:
    // the window's start does not wait for Qt's clipboard, and a new owner
    // matters only to a read under way.
    if (!listening_) {
        listening_ = true;
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard)
                ownerChanged();
        });
    }
    since_.start();
    ask(kBound);
}

void ClipboardText::ownerChanged()
{
    if (!request_)
        return;
    // The owner asked may never answer, and whatever it holds is no longer
    // what the clipboard holds: the reads waiting go to the new owner. Each
    // owner gets the whole bound, and a burst of owners no more than twice
    // it in all.
    X11Request* old = std::exchange(request_, nullptr);
    old->abandon();
    old->deleteLater();
    const auto left = 2 * kBound - std::chrono::milliseconds(since_.elapsed());
    if (left <= std::chrono::milliseconds::zero())
        finish(std::nullopt);
    else
        ask(std::min(kBound, left));
}

void ClipboardText::ask(std::chrono::milliseconds bound)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // This program's own text, and any platform's but X11's, Qt has at hand.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || clipboard->ownsClipboard()) {
        const QMimeData* data = clipboard->mimeData();
        finish(data && data->hasText() ? std::optional<QString>(data->text()) : std::nullopt);
        return;
    }
    request_ = new X11Request(this);
    if (!request_->start(bound))
        finish(std::nullopt);
}

void ClipboardText::finish(const std::optional<QString>& text)
{
    // Called from inside the request's own event handling: it goes once
    // that has returned.
    if (request_) {
        request_->deleteLater();
        request_ = nullptr;
    }
    // A `done` may ask again.
    std::vector<Done> waiting;
    waiting.swap(waiting_);
    for (const Done& done : waiting)
        done(text);
}

} // namespace varnel::qt
