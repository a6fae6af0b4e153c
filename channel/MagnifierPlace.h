// Where the picker's magnifier goes beside the pointer, in every program:
// in the screen's own pixels, on the monitor that holds the pointer.
#pragma once

#include "Rect.h"
#include "RegionAverage.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

namespace detail {

// Beside the square `avoided`, each axis flipped to the other side near the
// monitor's edge; on a monitor too small, at its top or left edge.
constexpr Rect placeBeside(const Rect& avoided, const Rect& monitor, Size size)
{
    const auto along = [](int first, int length, int low, int extent, int own) {
        int at = first + length + kMagnifierGap;
        if (at + own > low + extent)
            at = first - kMagnifierGap - own;
        return std::clamp(at, low, std::max(low, low + extent - own));
    };
    return Rect{along(avoided.x, avoided.width, monitor.x, monitor.width, size.width),
                along(avoided.y, avoided.height, monitor.y, monitor.height, size.height), size.width,
                size.height};
}

} // namespace detail

// Below and right of the square it shows, each axis flipped to the other
// side near the monitor's edge, so that the magnifier is whole on the
// monitor and never over the pixels it reads; on a monitor too small for
// it, at the monitor's top or left edge.
constexpr Rect MagnifierPlace(int hotspotX, int hotspotY, const Rect& monitor, Size size)
{
    return detail::placeBeside(MagnifierShows(hotspotX, hotspotY), monitor, size);
}

// The lens's zoom: a screen pixel drawn as a block of this many pixels at
// kMagnifierDpi, more on denser screens as MagnifierZoom. The lens keeps
// its size (MagnifierSize) at every zoom, so it shows more pixels or fewer;
// at eight it is the magnifier above.
enum class LensZoom { Four = 4, Eight = 8, Sixteen = 16, ThirtyTwo = 32 };

inline constexpr std::array kLensZooms{LensZoom::Four, LensZoom::Eight, LensZoom::Sixteen,
                                       LensZoom::ThirtyTwo};
inline constexpr LensZoom kDefaultLensZoom = LensZoom::Eight;
static_assert(static_cast<int>(kDefaultLensZoom) == kMagnifierZoom);

// A step closer (+, the wheel away from the user) and a step back (-, the
// wheel towards the user); the closest and the farthest stay.
constexpr LensZoom ZoomIn(LensZoom zoom)
{
    for (std::size_t i = 0; i + 1 < kLensZooms.size(); ++i)
        if (kLensZooms[i] == zoom)
            return kLensZooms[i + 1];
    return kLensZooms.back();
}

constexpr LensZoom ZoomOut(LensZoom zoom)
{
    for (std::size_t i = 1; i < kLensZooms.size(); ++i)
        if (kLensZooms[i] == zoom)
            return kLensZooms[i - 1];
    return kLensZooms.front();
}

// How the lens lays its blocks out: each block pixels square, the
// hotspot's at pixels from the left and top of the blocks' square, and
// reach screen pixels on each side of it, the outermost cut by the lens's
// edge where they do not fit whole.
struct LensLayout {
    int block;
    int at;
    int reach;

    friend constexpr bool operator==(const LensLayout&, const LensLayout&) = default;
};

constexpr LensLayout LensLayoutFor(LensZoom zoom, int dpi)
{
    const int zoomed = static_cast<int>(zoom);
    const int block = std::max(zoomed, zoomed * dpi / kMagnifierDpi);
    const int side = MagnifierSize(dpi).width;
    // Where the blocks' square and the block do not leave an even margin,
    // the hotspot's block goes a pixel up and left, and the wider margin
    // decides how far the lens reaches.
    const int at = (side - block) / 2;
    const int wider = side - at - block;
    return LensLayout{block, at, (wider + block - 1) / block};
}

// The square of screen pixels the lens shows around a hotspot, whole or cut.
constexpr Rect LensShows(int hotspotX, int hotspotY, LensZoom zoom, int dpi)
{
    const int reach = LensLayoutFor(zoom, dpi).reach;
    return Rect{hotspotX - reach, hotspotY - reach, 2 * reach + 1, 2 * reach + 1};
}

// Where the lens frames a square of side screen pixels around the hotspot
// (1: the hotspot's own block; a sample's region), relative to the blocks'
// top-left corner. A region wider than the lens shows is framed by the
// lens's own edge: all it shows is taken.
constexpr Rect LensFrame(LensZoom zoom, int dpi, int side)
{
    const LensLayout layout = LensLayoutFor(zoom, dpi);
    const int lens = MagnifierSize(dpi).width;
    const int first = std::max(0, layout.at - side / 2 * layout.block);
    const int last = std::min(lens, layout.at + (side / 2 + 1) * layout.block);
    return Rect{first, first, last - first, last - first};
}

// Whether the lens at this zoom shows the whole of a sample's region
// inside its edge, so that its frame tells what is taken.
constexpr bool LensFramesWhole(LensZoom zoom, int dpi, SampleSize sample)
{
    const int side = SampleSide(sample);
    return LensFrame(zoom, dpi, side).width == side * LensLayoutFor(zoom, dpi).block;
}

// The zoom the lens takes for a sample: the one asked for, or where the
// region would not fit whole, the closest step back at which it does, so
// that what is taken is always all in view. The farthest step frames every
// sample.
constexpr LensZoom ZoomFraming(LensZoom zoom, SampleSize sample, int dpi)
{
    while (zoom != kLensZooms.front() && !LensFramesWhole(zoom, dpi, sample))
        zoom = ZoomOut(zoom);
    return zoom;
}

// As MagnifierPlace, beside both the pixels the lens shows at its zoom and
// the region the pick takes, whichever is larger, so that it never covers
// either.
constexpr Rect LensPlace(int hotspotX, int hotspotY, const Rect& monitor, LensZoom zoom, SampleSize sample,
                         int dpi)
{
    const Rect shown = LensShows(hotspotX, hotspotY, zoom, dpi);
    const Rect taken = SampleRegion(hotspotX, hotspotY, sample);
    return detail::placeBeside(shown.width >= taken.width ? shown : taken, monitor, MagnifierSize(dpi));
}

} // namespace varnel
