// What a pick takes: one screen pixel, or the mean of a square of them
// around the hotspot, so that a photo's noise or an anti-aliased edge does
// not decide the colour. The same in every program.
#pragma once

#include "Channel.h"
#include "Rect.h"

#include <array>
#include <functional>
#include <optional>

namespace varnel {

// The square's side in screen pixels; odd, so that the hotspot is its
// middle pixel.
enum class SampleSize { One = 1, Three = 3, Five = 5, Nine = 9, Fifteen = 15 };

inline constexpr std::array kSampleSizes{SampleSize::One, SampleSize::Three, SampleSize::Five,
                                         SampleSize::Nine, SampleSize::Fifteen};
inline constexpr SampleSize kDefaultSampleSize = SampleSize::One;

constexpr int SampleSide(SampleSize size)
{
    return static_cast<int>(size);
}

// The next size up and down, as `]` and `[` and Shift with the wheel step
// through them; the largest and the smallest stay where they are, so that a
// key held down ends at an end instead of starting over.
constexpr SampleSize LargerSample(SampleSize size)
{
    for (std::size_t i = 0; i + 1 < kSampleSizes.size(); ++i)
        if (kSampleSizes[i] == size)
            return kSampleSizes[i + 1];
    return kSampleSizes.back();
}

constexpr SampleSize SmallerSample(SampleSize size)
{
    for (std::size_t i = 1; i < kSampleSizes.size(); ++i)
        if (kSampleSizes[i] == size)
            return kSampleSizes[i - 1];
    return kSampleSizes.front();
}

// The square of screen pixels a sample of this size takes around a hotspot.
constexpr Rect SampleRegion(int hotspotX, int hotspotY, SampleSize size)
{
    const int side = SampleSide(size);
    return Rect{hotspotX - side / 2, hotspotY - side / 2, side, side};
}

// The colour of the screen's pixel at (x, y), in the screen's own pixels,
// or nothing where no monitor shows one.
using ScreenPixel = std::function<std::optional<Colour>(int x, int y)>;

// The mean of the region's pixels that are on the screen, in linear light:
// each channel decoded with the sRGB transfer function, averaged, encoded
// again and rounded to the nearest 8-bit value. Averaged as stored, black
// and white would make 808080, a grey far darker than the two side by side
// look; in light they make BCBCBC. Nothing when no pixel of the region is on
// the screen.
std::optional<Colour> AverageRegion(const Rect& region, const ScreenPixel& pixelAt);

} // namespace varnel
