// Times the picker's magnifier on a running program's screen at 96 dpi:
// from a pointer motion (XTEST) to the magnifier showing the new hotspot's
// colour in its middle block, and the program's CPU time while the pointer
// rests. Paints the root with a pattern in which every pixel has a colour
// of its own, so that the block's colour tells the motion it answers.
//
//   varnel_magnifier_bench PID LEFT TOP MOVES
//
// PID is the program's, LEFT and TOP its client area's top-left on the
// screen. Prints "motion_ms=..." per move, then "rest_cpu_ms_per_s=...".
#include "MagnifierPlace.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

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
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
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
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PID LEFT TOP MOVES\n", argv[0]);
        return 2;
    }
    const int pid = std::atoi(argv[1]), left = std::atoi(argv[2]), top = std::atoi(argv[3]);
    const int moves = std::atoi(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    paintRoot(display);
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);

    // Pick from Screen, second to last in the label's menu.
    XTestFakeMotionEvent(display, screen, left + 52, top + 15, 0);
    XTestFakeButtonEvent(display, 3, True, 0);
    XTestFakeButtonEvent(display, 3, False, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    key(display, XK_Up);
    key(display, XK_Up);
    key(display, XK_Return);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Targets clear of the window, where the magnifier sits below and right.
    std::mt19937 random(1);
    const int zoom = varnel::MagnifierZoom(varnel::kMagnifierDpi);
    const int middle = varnel::kMagnifierCells / 2 * zoom + zoom / 2;
    int done = 0;
    for (int i = 0; i < moves * 4 && done < moves; ++i) {
        const int x = int(random() % unsigned(width / 2)), y = int(random() % unsigned(height / 2));
        if (x > left - 300 && x < left + 150 && y > top - 300 && y < top + 100)
            continue;
        const varnel::Rect place =
            varnel::MagnifierPlace(x, y, {0, 0, width, height}, {11 * zoom, 11 * zoom});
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
        std::printf("motion_ms=%.3f\n",
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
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
    return done == moves ? 0 : 1;
}
