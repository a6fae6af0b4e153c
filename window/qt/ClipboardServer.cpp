#include "ClipboardServer.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace varnel::qt {

namespace {

// A colour's text is some thirty bytes: more is no colour.
constexpr std::size_t kMostText = 256;

// What the serving part answers once it holds the clipboard; anything else
// it answers is why it does not.
constexpr char kHeld = '\x06';

// The answer goes up the socket; MSG_NOSIGNAL: a pick gone meanwhile must
// not end this part with SIGPIPE before it has ended by itself.
void answer(int socket, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return;
        text.remove_prefix(std::size_t(sent));
    }
}

// Nothing of the terminal's, nor any descriptor the pick had, is kept: a
// pipeline `varnel --pick --copy | cat` ends when the pick does.
void leaveTheTerminal(int socket)
{
    setsid();
    if (chdir("/") != 0) {
        // Only a mount kept busy is at stake.
    }
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (null >= 0 && null != descriptor)
            dup2(null, descriptor);
    if (null > 2)
        close(null);
    if (socket > 3)
        close_range(3, unsigned(socket) - 1, 0);
    close_range(unsigned(socket) + 1, ~0U, 0);
}

struct Atoms {
    xcb_atom_t clipboard, targets, timestamp, utf8, text, plainUtf8, plain;
};

std::optional<Atoms> internAtoms(xcb_connection_t* connection)
{
    constexpr std::array<std::string_view, 7> names = {
        "CLIPBOARD", "TARGETS", "TIMESTAMP", "UTF8_STRING", "TEXT", "text/plain;charset=utf-8", "text/plain"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(names[i].size()), names[i].data());
    std::array<xcb_atom_t, names.size()> atoms{};
    bool all = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        all = all && reply != nullptr;
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    if (!all)
        return std::nullopt;
    return Atoms{atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6]};
}

// One request for the clipboard answered, as ICCCM asks: the text as UTF-8
// or as Latin-1 STRING (a colour's text is ASCII, the same bytes), the
// targets offered, the time it was taken; a request older than that, or
// for anything else, refused.
void answerRequest(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                   const Atoms& atoms, xcb_timestamp_t taken, const std::string& text)
{
    // An old client names no property: the target is the property.
    const xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    bool given =
        request.selection == atoms.clipboard && (request.time == XCB_CURRENT_TIME || request.time >= taken);
    const auto put = [&](xcb_atom_t type, std::uint8_t format, std::uint32_t length, const void* data) {
        if (given)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, type, format,
                                length, data);
    };
    const auto length = std::uint32_t(text.size());
    if (request.target == atoms.targets) {
        const std::array<xcb_atom_t, 7> offered = {atoms.targets,   atoms.timestamp, atoms.utf8,
                                                   atoms.plainUtf8, atoms.text,      XCB_ATOM_STRING,
                                                   atoms.plain};
        put(XCB_ATOM_ATOM, 32, std::uint32_t(offered.size()), offered.data());
    } else if (request.target == atoms.timestamp) {
        put(XCB_ATOM_INTEGER, 32, 1, &taken);
    } else if (request.target == atoms.utf8 || request.target == atoms.plainUtf8 ||
               request.target == atoms.text) {
        put(atoms.utf8, 8, length, text.data());
    } else if (request.target == XCB_ATOM_STRING || request.target == atoms.plain) {
        put(XCB_ATOM_STRING, 8, length, text.data());
    } else {
        given = false;
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = given ? property : xcb_atom_t(XCB_ATOM_NONE);
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(connection);
}

// Reads what has come, into `into`; false at the end or on an error.
bool receiveSome(int socket, std::string& into)
{
    std::array<char, kMostText> buffer{};
    ssize_t got = 0;
    do
        got = recv(socket, buffer.data(), buffer.size(), 0);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return false;
    into.append(buffer.data(), std::size_t(got));
    return true;
}

// Takes CLIPBOARD for a window never shown, made for it, and gives the
// time it is held from; nothing, with why, when it could not. The time is
// the server's, read off a change to the window: ICCCM forbids CurrentTime
// here.
std::optional<xcb_timestamp_t> takeClipboard(xcb_connection_t* connection, const Atoms& atoms,
                                             xcb_window_t root, std::string& why)
{
    why = "the X display closed";
    const xcb_window_t owner = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    constexpr std::string_view name = "varnel --copy";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, owner, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(name.size()), name.data());
    xcb_flush(connection);
    xcb_timestamp_t taken = XCB_CURRENT_TIME;
    while (taken == XCB_CURRENT_TIME) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection),
                                                                               &std::free);
        if (!event)
            return std::nullopt;
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            taken = reinterpret_cast<xcb_property_notify_event_t*>(event.get())->time;
    }
    xcb_set_selection_owner(connection, owner, atoms.clipboard, taken);
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> held(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atoms.clipboard),
                                      nullptr),
        &std::free);
    if (!held)
        return std::nullopt;
    if (held->owner != owner) {
        why = "another program took it at the same time";
        return std::nullopt;
    }
    return taken;
}

// The serving part, from the fork to its end.
[[noreturn]] void serveClipboard(int socket)
{
    leaveTheTerminal(socket);
    std::string text;
    while (receiveSome(socket, text))
        if (text.size() > kMostText)
            _exit(1);
    // No text: the pick was cancelled, or never began.
    if (text.empty())
        _exit(0);

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        const char* display = std::getenv("DISPLAY");
        answer(socket, std::string("the X display \"") + (display ? display : "") + "\" cannot be opened");
        _exit(1);
    }
    const std::optional<Atoms> atoms = internAtoms(connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    std::string why = "the X display closed";
    const std::optional<xcb_timestamp_t> taken =
        atoms && screens.rem > 0 ? takeClipboard(connection, *atoms, screens.data->root, why) : std::nullopt;
    if (!taken) {
        answer(socket, why);
        _exit(1);
    }
    answer(socket, std::string_view(&kHeld, 1));
    close(socket);

    // Until the clipboard is another's, or the display is gone.
    while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
        xcb_wait_for_event(connection), &std::free}) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST)
            answerRequest(connection, *reinterpret_cast<xcb_selection_request_event_t*>(event.get()), *atoms,
                          *taken, text);
        else if (type == XCB_SELECTION_CLEAR &&
                 reinterpret_cast<xcb_selection_clear_event_t*>(event.get())->selection == atoms->clipboard)
            break;
    }
    // An X server that sees a client hang up may close it before reading
    // what it last wrote: a paste asked for just before another program
    // copied would then wait for its answer for ever. One round trip has
    // every answer read before this part ends.
    if (xcb_connection_has_error(connection) == 0)
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    _exit(0);
}

} // namespace

ClipboardServer::ClipboardServer()
{
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        return;
    const pid_t forked = fork();
    if (forked == 0) {
        close(ends[0]);
        serveClipboard(ends[1]);
    }
    close(ends[1]);
    if (forked < 0) {
        close(ends[0]);
        return;
    }
    server_ = forked;
    socket_ = ends[0];
}

ClipboardServer::~ClipboardServer()
{
    if (socket_ >= 0)
        close(socket_);
    // Not serving: it has nothing to do, and is ended and reaped here
    // rather than left to find that out.
    if (server_ > 0) {
        kill(server_, SIGKILL);
        waitpid(server_, nullptr, 0);
    }
}

std::optional<std::string> ClipboardServer::serve(const std::string& text, std::chrono::milliseconds bound)
{
    if (server_ <= 0 || socket_ < 0)
        return "its serving part could not be started";
    answer(socket_, text);
    shutdown(socket_, SHUT_WR);
    std::string answered;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{socket_, POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&wait, 1, int(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return "its serving part did not answer in " +
                   std::to_string(std::chrono::duration_cast<std::chrono::seconds>(bound).count()) + " s";
        if (!receiveSome(socket_, answered))
            break;
    }
    if (answered == std::string_view(&kHeld, 1)) {
        server_ = -1; // serving now, on its own
        return std::nullopt;
    }
    return answered.empty() ? "its serving part ended" : answered;
}

} // namespace varnel::qt
