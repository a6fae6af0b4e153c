// Times the picker's magnifier on a running program's screen at 96 dpi:
// from a pointer motion (XTEST) to the magnifier showing the new hotspot's
// colour in its middle block, and the program's CPU time while the pointer
// rests. Paints the root with a pattern in which every pixel has a colour
// of its own, so that the block's colour tells the motion it answers.
//
//   varnel_magnifier_bench PID LEFT TOP MOVES [SIDE ZOOM]
//
// PID is the program's, LEFT and TOP its client area's top-left on the
// screen. SIDE and ZOOM (default 1 and 8, the picker's own start) are the
// sample's side and the zoom the lens is to show them at: the bench sets
// them with the picker's keys, as a user would, and checks on every move
// that the lens shows them. Prints "motion_ms=..." per move, then
// "rest_cpu_ms_per_s=..."; what went wrong, if anything, on the error
// output.

// Before Xlib, whose None macro would stand for the core's enumerators.
#include "Design.h"
#include "MagnifierPlace.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

unsigned long patternAt(int x, int y)
{
    const unsigned long blue = static_cast<unsigned long>(((x >> 8) << 4 | (y >> 8)) & 0x7f);
    return static_cast<unsigned long>(x % 256) << 16 | static_cast<unsigned long>(y % 256) << 8 | blue;
}

void paintRoot(Display* display)
{
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    Pixmap pixmap = XCreatePixmap(display, root, unsigned(width), unsigned(height),
                                  unsigned(DefaultDepth(display, screen)));
    XImage* image =
        XCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                     ZPixmap, 0, nullptr, unsigned(width), unsigned(height), 32, 0);
    image->data = static_cast<char*>(std::malloc(size_t(image->bytes_per_line) * size_t(height)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            XPutPixel(image, x, y, patternAt(x, y));
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, unsigned(width), unsigned(height));
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    XFreeGC(display, gc);
    XDestroyImage(image);
    XFreePixmap(display, pixmap);
    XSync(display, False);
}

unsigned long pixelAt(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xffffff : 0;
    if (image)
        XDestroyImage(image);
    return pixel;
}

void key(Display* display, KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    // `+` is Shift with `=` on the server's keyboard: typed as a user types it.
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol &&
                         XkbKeycodeToKeysym(display, code, 0, 1) == symbol;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(display, shift, True, 0);
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    if (shifted)
        XTestFakeKeyEvent(display, shift, False, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
}

KeySym pickLetter()
{
    for (const varnel::design::MenuEntry& entry : varnel::design::kLabelMenu)
        if (entry.action == varnel::design::MenuAction::PickFromScreen) {
            const std::size_t mark = entry.text.find('&');
            if (mark != std::string_view::npos && mark + 1 < entry.text.size())
                return XStringToKeysym(std::string(1, char(std::tolower(entry.text[mark + 1]))).c_str());
        }
    return NoSymbol;
}

double cpuMilliseconds(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // After the command's closing parenthesis: utime and stime are the
    // 12th and 13th fields from there.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i)
        if (i == 12 || i == 13)
            ticks += std::stod(field);
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 7) {
        std::fprintf(stderr, "usage: %s PID LEFT TOP MOVES [SIDE ZOOM]\n", argv[0]);
        return 2;
    }
    const int pid = std::atoi(argv[1]), left = std::atoi(argv[2]), top = std::atoi(argv[3]);
    const int moves = std::atoi(argv[4]);
    const int side = argc == 7 ? std::atoi(argv[5]) : varnel::SampleSide(varnel::kDefaultSampleSize);
    const int zoomAsked = argc == 7 ? std::atoi(argv[6]) : static_cast<int>(varnel::kDefaultLensZoom);
    int larger = 0; // presses of `]` from one pixel to the side asked for
    while (larger < int(varnel::kSampleSizes.size()) &&
           varnel::SampleSide(varnel::kSampleSizes[std::size_t(larger)]) != side)
        ++larger;
    int closer = 0; // presses of `+` from the first zoom to the one asked for
    for (auto zoom = varnel::kDefaultLensZoom; static_cast<int>(zoom) < zoomAsked;
         zoom = varnel::ZoomIn(zoom))
        ++closer;
    if (larger == int(varnel::kSampleSizes.size()) ||
        std::find_if(varnel::kLensZooms.begin(), varnel::kLensZooms.end(), [&](varnel::LensZoom zoom) {
            return static_cast<int>(zoom) == zoomAsked;
        }) == varnel::kLensZooms.end()) {
        std::fprintf(stderr, "no sample of side %d or no zoom %d in the picker\n", side, zoomAsked);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    paintRoot(display);
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);

    // Pick from Screen by its letter in the label's menu, wherever the
    // entry stands in it.
    XTestFakeMotionEvent(display, screen, left + 52, top + 15, 0);
    XTestFakeButtonEvent(display, 3, True, 0);
    XTestFakeButtonEvent(display, 3, False, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    key(display, pickLetter());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < larger; ++i)
        key(display, XK_bracketright);
    for (int i = 0; i < closer; ++i)
        key(display, XK_plus);

    // Targets clear of the window, where the magnifier sits below and right.
    std::mt19937 random(1);
    const int dpi = varnel::kMagnifierDpi;
    const auto zoom = static_cast<varnel::LensZoom>(zoomAsked);
    const auto sample = varnel::kSampleSizes[std::size_t(larger)];
    const varnel::LensLayout layout = varnel::LensLayoutFor(zoom, dpi);
    const int middle = layout.at + layout.block / 2;
    // The frame around the region lies just outside it, black or white; no
    // pixel of the pattern is white, and only its first is black.
    const int frameX = varnel::LensFrame(zoom, dpi, side).x - 1;
    int done = 0, unlike = 0;
    for (int i = 0; i < moves * 4 && done < moves; ++i) {
        const int x = int(random() % unsigned(width / 2)), y = int(random() % unsigned(height / 2));
        if (x > left - 300 && x < left + 150 && y > top - 300 && y < top + 100)
            continue;
        const varnel::Rect place = varnel::LensPlace(x, y, {0, 0, width, height}, zoom, sample, dpi);
        const int watchX = place.x + middle, watchY = place.y + middle;
        const unsigned long want = patternAt(x, y);
        const auto start = Clock::now();
        XTestFakeMotionEvent(display, screen, x, y, 0);
        XFlush(display);
        bool seen = false;
        while (Clock::now() - start < std::chrono::seconds(2))
            if (pixelAt(display, watchX, watchY) == want) {
                seen = true;
                break;
            }
        if (!seen)
            continue;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Read after the time is taken: the next block right is the next
        // screen pixel at this zoom, and the frame is where this region's is.
        const unsigned long frame = pixelAt(display, place.x + frameX, watchY);
        if (pixelAt(display, watchX + layout.block, watchY) != patternAt(x + 1, y) ||
            (frame != 0x000000 && frame != 0xffffff)) {
            ++unlike;
            continue;
        }
        std::printf("motion_ms=%.3f\n", ms);
        ++done;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // At rest: the pointer still, the magnifier shown.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double before = cpuMilliseconds(pid);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::printf("rest_cpu_ms_per_s=%.3f\n", (cpuMilliseconds(pid) - before) / 3.0);
    key(display, XK_Escape);
    XCloseDisplay(display);
    if (unlike > 0)
        std::fprintf(stderr, "the lens showed another sample or zoom than %d x %d at %d on %d moves\n", side,
                     side, zoomAsked, unlike);
    else if (done < moves)
        std::fprintf(stderr,
                     "the lens showed the pointer's pixel where a %d x %d sample at zoom %d has it on %d of "
                     "%d moves within 2 s\n",
                     side, side, zoomAsked, done, moves);
    return done == moves && unlike == 0 ? 0 : 1;
}
