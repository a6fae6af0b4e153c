// Launches a program on the X server in DISPLAY and measures it from the
// outside, the way a user meets it: the time from exec to the server's map
// of its top-level window, to its first pixels, its peak resident set once
// it has gone idle, and the time from each of a row of real key events
// (XTEST) to the pixels that answer it. Prints one line of name=value pairs.
//
// usage: varnel_xprobe [options] -- program [args...]
//   --paint X,Y,RRGGBB     first pixels: wait until the window's pixel (X,Y) has this colour
//   --key KEYSYM           once idle, press this key (an X keysym name, e.g. 9); repeatable,
//                          the keys go in turn, each once the one before is answered and idle
//   --click X,Y            a step like --key: a left click at the window's pixel (X,Y); the steps'
//                          times are printed as keyN_ms, N counting clicks too
//   --expect X,Y,RRGGBB    the last key is answered once pixel (X,Y) has this colour (repeatable)
//   --change X,Y,W,H,N     the last key is answered once N pixels of the rectangle differ from before
//   --soak N               after the keys, N edits of every kind (keys, clicks and drags in the
//                          boxes, pastes of what the prober puts on the clipboard), and the
//                          program's resident set and X resources before and after them
// Before Xlib, whose None and Bool macros would rewrite its enumerators.
#include "Design.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);

struct Pixel {
    int x = 0;
    int y = 0;
    unsigned long rgb = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int enough = 1;
};

struct KeyStep {
    std::string key; // empty for a click
    std::optional<Pixel> click;
    std::vector<Pixel> expect;
    std::optional<Rect> change;
};

struct Options {
    std::optional<Pixel> paint;
    std::vector<KeyStep> keys;
    long soak = 0;
    std::vector<char*> command;
};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "varnel_xprobe: %s\n", why.c_str());
    std::exit(1);
}

std::vector<long> numbers(const std::string& text, std::size_t count, int lastBase = 10)
{
    std::vector<long> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        out.push_back(std::strtol(part.c_str(), nullptr, out.size() + 1 == count ? lastBase : 10));
    if (out.size() != count)
        fail("cannot read '" + text + "'");
    return out;
}

Pixel parsePixel(const std::string& text)
{
    const std::vector<long> n = numbers(text, 3, 16);
    return {static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<unsigned long>(n[2])};
}

Options parse(int argc, char* argv[])
{
    Options options;
    int i = 1;
    auto value = [&]() -> std::string {
        if (i + 1 >= argc)
            fail(std::string("missing value after ") + argv[i]);
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--paint") {
            options.paint = parsePixel(value());
        } else if (arg == "--soak") {
            options.soak = std::strtol(value().c_str(), nullptr, 10);
        } else if (arg == "--key") {
            options.keys.push_back({value(), {}, {}, {}});
        } else if (arg == "--click") {
            const std::vector<long> n = numbers(value(), 2);
            options.keys.push_back({{}, Pixel{static_cast<int>(n[0]), static_cast<int>(n[1]), 0}, {}, {}});
        } else if (arg == "--expect" || arg == "--change") {
            if (options.keys.empty())
                fail(arg + " before any --key or --click");
            KeyStep& step = options.keys.back();
            if (arg == "--expect") {
                step.expect.push_back(parsePixel(value()));
                continue;
            }
            const std::vector<long> n = numbers(value(), 5);
            step.change = Rect{static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                               static_cast<int>(n[3]), static_cast<int>(n[4])};
        } else {
            fail("unknown option " + arg);
        }
    }
    for (; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty())
        fail("no program given");
    options.command.push_back(nullptr);
    return options;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Maps the server's pixel layout to 0xRRGGBB whatever its masks are.
unsigned long toRgb(XImage* image, unsigned long pixel)
{
    auto channel = [pixel](unsigned long mask) -> unsigned long {
        if (mask == 0)
            return 0;
        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        const unsigned long top = mask >> shift;
        return ((pixel & mask) >> shift) * 255 / top;
    };
    return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
}

std::vector<unsigned long> grab(Display* dpy, Window window, int x, int y, int w, int h)
{
    XImage* image =
        XGetImage(dpy, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (image == nullptr)
        fail("XGetImage failed");
    std::vector<unsigned long> out;
    out.reserve(static_cast<std::size_t>(w * h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.push_back(toRgb(image, XGetPixel(image, i, j)));
    XDestroyImage(image);
    return out;
}

bool shows(Display* dpy, Window window, const Pixel& p)
{
    return grab(dpy, window, p.x, p.y, 1, 1)[0] == p.rgb;
}

// Polls the server for pixels; a short pause between reads keeps the prober
// from crowding the program out of the single-threaded server.
template <typename Done> double waitForPixels(Clock::time_point start, Done done)
{
    while (!done()) {
        if (Clock::now() - start > kTimeout)
            fail("the expected pixels never showed");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return msSince(start);
}

std::optional<long> windowPid(Display* dpy, Window window)
{
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        data == nullptr)
        return std::nullopt;
    std::optional<long> pid;
    if (count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    XFree(data);
    return pid;
}

// The top-level window the child maps, taken from the server's MapNotify:
// the wait ends with the event itself, not with a polling step.
Window waitForMap(Display* dpy, pid_t child, Clock::time_point start)
{
    const int fd = ConnectionNumber(dpy);
    for (;;) {
        while (XPending(dpy) > 0) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const std::optional<long> pid = windowPid(dpy, event.xmap.window);
            if (!pid || *pid == child)
                return event.xmap.window;
        }
        if (Clock::now() - start > kTimeout)
            fail("the program mapped no window");
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            fail("the program ended before it mapped a window");
        pollfd pfd{fd, POLLIN, 0};
        poll(&pfd, 1, 50);
    }
}

std::string procField(pid_t pid, const std::string& file, const std::string& key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size());
    return {};
}

long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::stringstream fields(stat.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; fields >> field; ++i)
        if (i == 14 || i == 15)
            ticks += std::stol(field);
    return ticks;
}

// Idle: no CPU time spent over a few consecutive samples, as after start-up
// and its first paint have settled. Says whether it was, within the bound.
bool waitForIdle(pid_t pid, Clock::duration bound = std::chrono::seconds(3))
{
    const auto start = Clock::now();
    long last = cpuTicks(pid);
    int quiet = 0;
    while (quiet < 4 && Clock::now() - start < bound) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        const long now = cpuTicks(pid);
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
    return quiet >= 4;
}

KeyCode keyCode(Display* dpy, const std::string& name)
{
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
    if (code == 0)
        fail("no key for " + name);
    return code;
}

// ---- The soak: many edits of every kind, and what they leave behind ----

// The X resources the program's connection holds: windows, pixmaps, GCs,
// fonts, pictures... summed, and the bytes of its pixmaps.
struct XResources {
    long total = -1;
    long pixmapBytes = -1;
};

XResources xResources(Display* dpy, Window window)
{
    XResources out;
    int eventBase = 0;
    int errorBase = 0;
    if (!XResQueryExtension(dpy, &eventBase, &errorBase))
        return out;
    int count = 0;
    XResClient* clients = nullptr;
    if (!XResQueryClients(dpy, &count, &clients))
        return out;
    for (int i = 0; i < count; ++i) {
        if ((window & ~clients[i].resource_mask) != clients[i].resource_base)
            continue;
        int types = 0;
        XResType* resources = nullptr;
        if (XResQueryClientResources(dpy, clients[i].resource_base, &types, &resources)) {
            out.total = 0;
            for (int t = 0; t < types; ++t)
                out.total += static_cast<long>(resources[t].count);
            XFree(resources);
        }
        unsigned long bytes = 0;
        if (XResQueryClientPixmapBytes(dpy, clients[i].resource_base, &bytes))
            out.pixmapBytes = static_cast<long>(bytes);
    }
    XFree(clients);
    return out;
}

long residentKib(pid_t pid)
{
    return std::strtol(procField(pid, "status", "VmRSS:").c_str(), nullptr, 10);
}

// The prober owns the clipboard and answers the program's paste requests
// with this text, so Ctrl+V pastes something real. It answers from a thread
// of its own, on a connection of its own, at once: a paste blocks the
// program until the owner answers (for up to Qt's five-second timeout), and
// an owner that answered only between batches left every key sent after a
// paste queued inside the program, unhandled, where it counted as the
// program's own memory.
class Clipboard {
  public:
    explicit Clipboard(const char* text) : text_(text)
    {
        dpy_ = XOpenDisplay(nullptr);
        if (dpy_ == nullptr)
            fail("cannot open a second connection for the clipboard");
        if (pipe(stop_) != 0)
            fail("pipe failed");
        owner_ = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 1, 1, 0, 0, 0);
        targets_ = XInternAtom(dpy_, "TARGETS", False);
        utf8_ = XInternAtom(dpy_, "UTF8_STRING", False);
        plain_ = XInternAtom(dpy_, "text/plain;charset=utf-8", False);
        XSetSelectionOwner(dpy_, XInternAtom(dpy_, "CLIPBOARD", False), owner_, CurrentTime);
        XSync(dpy_, False);
        server_ = std::thread([this] { serve(); });
    }
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;
    ~Clipboard()
    {
        const char byte = 0;
        if (write(stop_[1], &byte, 1) != 1)
            std::perror("clipboard stop");
        server_.join();
        close(stop_[0]);
        close(stop_[1]);
        XCloseDisplay(dpy_);
    }

    // Requests answered so far: each paste the program makes asks at least
    // once, so fewer answers than pastes means some never took effect.
    long answered() const { return answered_.load(); }

  private:
    void serve()
    {
        pollfd fds[2] = {{ConnectionNumber(dpy_), POLLIN, 0}, {stop_[0], POLLIN, 0}};
        for (;;) {
            while (XPending(dpy_) > 0) {
                XEvent event;
                XNextEvent(dpy_, &event);
                if (event.type == SelectionRequest)
                    answer(event.xselectionrequest);
            }
            if (poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents != 0)
                return;
        }
    }

    void answer(const XSelectionRequestEvent& request)
    {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = dpy_;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = request.property == None ? request.target : request.property;
        if (request.target == targets_) {
            const Atom offered[] = {targets_, utf8_, plain_, XA_STRING};
            XChangeProperty(dpy_, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 4);
        } else if (request.target == utf8_ || request.target == plain_ || request.target == XA_STRING) {
            XChangeProperty(dpy_, request.requestor, reply.property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text_),
                            static_cast<int>(std::strlen(text_)));
        } else {
            reply.property = None;
        }
        XSendEvent(dpy_, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
        XFlush(dpy_);
        ++answered_;
    }

    Display* dpy_ = nullptr;
    const char* text_;
    int stop_[2] = {-1, -1};
    Window owner_ = 0;
    Atom targets_ = 0;
    Atom utf8_ = 0;
    Atom plain_ = 0;
    std::atomic<long> answered_{0};
    std::thread server_;
};

struct Soaker {
    Display* dpy;
    Window window;
    pid_t child;
    int originX = 0;
    int originY = 0;
    long keys = 0;
    long pastes = 0;

    void key(const char* name, bool down)
    {
        XTestFakeKeyEvent(dpy, keyCode(dpy, name), down ? True : False, CurrentTime);
    }
    void tap(const char* name)
    {
        key(name, true);
        key(name, false);
        ++keys;
    }
    void chord(const char* modifier, const char* name)
    {
        key(modifier, true);
        tap(name);
        key(modifier, false);
        ++keys;
    }
    void pointer(int x, int y)
    {
        XTestFakeMotionEvent(dpy, DefaultScreen(dpy), originX + x, originY + y, CurrentTime);
    }
    void button(bool down) { XTestFakeButtonEvent(dpy, 1, down ? True : False, CurrentTime); }
    void clickBox(int box, int dx)
    {
        const varnel::design::Rect& r = varnel::design::kBoxRects[static_cast<std::size_t>(box)];
        pointer(r.x + 3 + dx % (r.width - 6), r.y + r.height / 2);
        button(true);
        button(false);
    }

    // Waits until the red box shows this tint.
    void waitFor(unsigned long rgb)
    {
        const varnel::design::Rect& red = varnel::design::kBoxRects[0];
        const Pixel spot{red.x + 4, red.y + red.height - 4, rgb};
        XFlush(dpy);
        waitForPixels(Clock::now(), [&] { return shows(dpy, window, spot); });
    }

    // Puts the red box in a known state, "90" (a red tint of 0x5A) and back
    // to "0", and returns once the program has caught up with everything.
    // The tints alone prove nothing: the same two can pass by while the
    // program is still working through the batch before them. So the
    // program must also have gone idle, which it does only once its queue
    // is empty (it never waits on the clipboard, which answers at once).
    // The Windows program under Wine takes 3 to 5 s over a batch, so the
    // start-up's bound of 3 s would send the next batch before it caught up
    // and read its memory while it still worked.
    void settle()
    {
        clickBox(0, 0);
        tap("Home");
        tap("9");
        waitFor(0x5A0000);
        tap("BackSpace");
        waitFor(0x000000);
        if (!waitForIdle(child, kTimeout))
            fail("the program was still busy 20 s after a batch of edits");
    }

    // One edit of some kind, picked by n so that runs repeat exactly.
    void edit(unsigned long n)
    {
        static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        static const char* const others[] = {"a",     "x",    "KP_5", "KP_1", "BackSpace", "Delete", "Left",
                                             "Right", "Home", "End",  "Up",   "Return",    "period", "space"};
        const unsigned long kind = (n * 2654435761u) % 100;
        if (kind < 55) {
            tap(digits[(n / 7) % 10]);
        } else if (kind < 75) {
            tap(others[(n / 3) % (sizeof others / sizeof *others)]);
        } else if (kind < 80) {
            tap("Tab");
        } else if (kind < 83) {
            chord("Shift_L", "Tab");
        } else if (kind < 88) {
            chord("Control_L", "v");
            ++pastes;
        } else if (kind < 90) {
            chord("Control_L", "a");
        } else if (kind < 92) {
            chord("Control_L", "z");
        } else if (kind < 93) {
            chord("Control_L", "x");
        } else if (kind < 94) {
            tap("Shift_L");
        } else if (kind < 98) {
            clickBox(static_cast<int>(n % 3), static_cast<int>(n / 3));
        } else {
            // A drag across a box's text, selecting it.
            const varnel::design::Rect& r = varnel::design::kBoxRects[n % 3];
            pointer(r.x + r.width - 3, r.y + r.height / 2);
            button(true);
            pointer(r.x + 3, r.y + r.height / 2);
            button(false);
        }
    }
};

void soak(Display* dpy, Window window, pid_t child, long edits)
{
    Clipboard clipboard("12");
    Soaker soaker{dpy, window, child};
    Window unused = 0;
    XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &soaker.originX, &soaker.originY,
                          &unused);

    constexpr long kBatch = 500;
    // The first thousands of edits fill the caches a long session keeps
    // anyway (glyphs, pixmaps, the allocator's pools): the measure starts
    // after them.
    for (long n = 0; n < 4 * kBatch; ++n) {
        soaker.edit(static_cast<unsigned long>(n));
        if ((n + 1) % kBatch == 0)
            soaker.settle();
    }
    soaker.settle();
    const long rssBefore = residentKib(child);
    const XResources before = xResources(dpy, window);
    const long keysBefore = soaker.keys;
    const long pastesBefore = soaker.pastes;
    const long answersBefore = clipboard.answered();

    const auto start = Clock::now();
    for (long n = 0; n < edits; ++n) {
        soaker.edit(static_cast<unsigned long>(n + 4 * kBatch));
        if ((n + 1) % kBatch == 0)
            soaker.settle();
    }
    soaker.settle();
    const double seconds = msSince(start) / 1000.0;
    const long rssAfter = residentKib(child);
    const XResources after = xResources(dpy, window);
    std::printf(
        " soak_edits=%ld soak_keys=%ld soak_s=%.1f rss_before_kib=%ld rss_after_kib=%ld xres_before=%ld "
        "xres_after=%ld pixmap_bytes_before=%ld pixmap_bytes_after=%ld soak_pastes=%ld clipboard_answers=%ld",
        edits, soaker.keys - keysBefore, seconds, rssBefore, rssAfter, before.total, after.total,
        before.pixmapBytes, after.pixmapBytes, soaker.pastes - pastesBefore,
        clipboard.answered() - answersBefore);
}

} // namespace

int main(int argc, char* argv[])
{
    const Options options = parse(argc, argv);

    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr)
        fail("cannot open the display");
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if ((!options.keys.empty() || options.soak > 0) &&
        !XTestQueryExtension(dpy, &eventBase, &errorBase, &major, &minor))
        fail("the server has no XTEST");
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(ConnectionNumber(dpy));
        execvp(options.command[0], options.command.data());
        std::perror("exec");
        _exit(127);
    }

    const Window window = waitForMap(dpy, child, start);
    const double mapMs = msSince(start);
    std::printf("map_ms=%.3f", mapMs);

    // With no window manager the prober hands out the keyboard focus.
    XSetInputFocus(dpy, window, RevertToPointerRoot, CurrentTime);
    XSync(dpy, False);

    if (options.paint)
        std::printf(" paint_ms=%.3f",
                    waitForPixels(start, [&] { return shows(dpy, window, *options.paint); }));

    waitForIdle(child);
    const std::string hwm = procField(child, "status", "VmHWM:");
    std::printf(" hwm_kib=%ld", std::strtol(hwm.c_str(), nullptr, 10));

    for (std::size_t n = 0; n < options.keys.size(); ++n) {
        const KeyStep& step = options.keys[n];
        const KeyCode code = step.click ? 0 : keyCode(dpy, step.key);
        std::vector<unsigned long> before;
        if (step.change)
            before = grab(dpy, window, step.change->x, step.change->y, step.change->w, step.change->h);

        const auto pressed = Clock::now();
        if (step.click) {
            Window unused = 0;
            int x = 0;
            int y = 0;
            XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), step.click->x, step.click->y, &x, &y,
                                  &unused);
            XTestFakeMotionEvent(dpy, DefaultScreen(dpy), x, y, CurrentTime);
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        } else {
            XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        }
        XFlush(dpy);
        const double keyMs = waitForPixels(pressed, [&] {
            for (const Pixel& p : step.expect)
                if (!shows(dpy, window, p))
                    return false;
            if (step.change) {
                const Rect& r = *step.change;
                const std::vector<unsigned long> now = grab(dpy, window, r.x, r.y, r.w, r.h);
                int differ = 0;
                for (std::size_t i = 0; i < now.size(); ++i)
                    differ += now[i] != before[i] ? 1 : 0;
                // The caret's blink alone changes one thin column; a new glyph changes more.
                if (differ < r.enough)
                    return false;
            }
            return true;
        });
        if (step.click)
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        else
            XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XSync(dpy, False);
        std::printf(" key%zu_ms=%.3f", n + 1, keyMs);
        waitForIdle(child);
    }
    if (options.soak > 0)
        soak(dpy, window, child, options.soak);
    std::printf("\n");
    std::fflush(stdout);

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(dpy);
    return 0;
}
