// Where the picker's magnifier goes beside the pointer, in both programs:
// platform-free, in the screen's pixels.
#pragma once

#include "Design.h"

#include <algorithm>

namespace varnel::design {

// The square of screen pixels a magnifier shows around a hotspot.
constexpr Rect magnifierShows(int hotspotX, int hotspotY)
{
    const int half = kMagnifierCells / 2;
    return Rect{hotspotX - half, hotspotY - half, kMagnifierCells, kMagnifierCells};
}

// Below and right of the square it shows, each axis flipped to the other
// side near the monitor's edge, so that the magnifier is whole on the
// monitor and never over the pixels it reads.
constexpr Rect magnifierPlace(int hotspotX, int hotspotY, const Rect& monitor, Size size)
{
    const Rect shown = magnifierShows(hotspotX, hotspotY);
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

// A block of a screen pixel: a whole number of pixels at any dpi, so that
// it stays sharp.
constexpr int magnifierZoom(int dpi)
{
    return std::max(kMagnifierZoom, kMagnifierZoom * dpi / kDpi);
}

} // namespace varnel::design
