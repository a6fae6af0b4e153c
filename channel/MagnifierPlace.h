// Where the picker's magnifier goes beside the pointer, in every program:
// in the screen's own pixels, on the monitor that holds the pointer.
#pragma once

#include "Rect.h"

#include <algorithm>

namespace varnel {

// The magnifier shows kMagnifierCells x kMagnifierCells screen pixels
// around the hotspot (an odd number, so that the hotspot is the middle
// one), each as a block of kMagnifierZoom pixels at kMagnifierDpi and more
// on denser screens, with the hotspot's code in a bar kMagnifierCodeHeight
// high (at kMagnifierDpi) under them. It keeps kMagnifierGap pixels from the
// square it shows, so that it never covers what it reads.
inline constexpr int kMagnifierDpi = 96;
inline constexpr int kMagnifierCells = 11;
inline constexpr int kMagnifierZoom = 8;
inline constexpr int kMagnifierGap = 16;
inline constexpr int kMagnifierCodeHeight = 18;

// The square of screen pixels a magnifier shows around a hotspot.
constexpr Rect MagnifierShows(int hotspotX, int hotspotY)
{
    const int half = kMagnifierCells / 2;
    return Rect{hotspotX - half, hotspotY - half, kMagnifierCells, kMagnifierCells};
}

// A block of a screen pixel: a whole number of pixels at any dpi, so that
// it stays sharp.
constexpr int MagnifierZoom(int dpi)
{
    return std::max(kMagnifierZoom, kMagnifierZoom * dpi / kMagnifierDpi);
}

// The magnifier's size on a monitor of this dpi: the blocks, and the code's
// bar scaled as the rest of the design, to the nearest pixel.
constexpr Size MagnifierSize(int dpi)
{
    const int side = kMagnifierCells * MagnifierZoom(dpi);
    return Size{side, side + (kMagnifierCodeHeight * dpi + kMagnifierDpi / 2) / kMagnifierDpi};
}

// Below and right of the square it shows, each axis flipped to the other
// side near the monitor's edge, so that the magnifier is whole on the
// monitor and never over the pixels it reads; on a monitor too small for
// it, at the monitor's top or left edge.
constexpr Rect MagnifierPlace(int hotspotX, int hotspotY, const Rect& monitor, Size size)
{
    const Rect shown = MagnifierShows(hotspotX, hotspotY);
    const auto along = [](int first, int length, int low, int extent, int own) {
        int at = first + length + kMagnifierGap;
        if (at + own > low + extent)
            at = first - kMagnifierGap - own;
        return std::clamp(at, low, std::max(low, low + extent - own));
    };
    return Rect{along(shown.x, shown.width, monitor.x, monitor.width, size.width),
                along(shown.y, shown.height, monitor.y, monitor.height, size.height), size.width,
                size.height};
}

} // namespace varnel
