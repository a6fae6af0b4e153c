#include "MagnifierPlace.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

// The blocks are whole pixels, never fewer than 8; the code's bar is 18
// pixels at 96 dpi, scaled and rounded to the nearest.
TEST(MagnifierSize, AtEveryScale)
{
    const struct {
        const char* name;
        int dpi;
        int zoom;
        Size size;
    } rows[] = {
        {"0.75", 72, 8, {88, 102}},    {"1", 96, 8, {88, 106}},      {"just under 1.25", 119, 9, {99, 121}},
        {"1.25", 120, 10, {110, 133}}, {"1.5", 144, 12, {132, 159}}, {"2", 192, 16, {176, 212}},
        {"2.5", 240, 20, {220, 265}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MagnifierZoom(row.dpi), row.zoom) << row.name;
        EXPECT_EQ(MagnifierSize(row.dpi), row.size) << row.name;
    }
}

TEST(MagnifierShows, TheElevenPixelSquareAroundTheHotspot)
{
    EXPECT_EQ(MagnifierShows(100, 100), (Rect{95, 95, 11, 11}));
    EXPECT_EQ(MagnifierShows(0, 0), (Rect{-5, -5, 11, 11}));
}

// Worked out by hand: the shown square starts 5 pixels before the hotspot
// and is 11 wide, the gap is 16, so the magnifier starts 27 past the
// hotspot's square start, or, flipped, gap and size before it.
TEST(MagnifierPlace, BesideTheSquareItShowsAndWholeOnItsMonitor)
{
    constexpr Rect kFullHd{0, 0, 1920, 1080};
    constexpr Rect kLeftAt125{0, 0, 1920, 1080};
    constexpr Rect kRightAt125{1920, 0, 1920, 1080};
    constexpr Rect kLeftAt15{0, 0, 1024, 768};
    constexpr Rect kRightAt15{1024, 0, 1024, 768};
    constexpr Rect kLeftAt25{0, 0, 2560, 1600};
    constexpr Rect kRightAt25{2560, 0, 2560, 1600};
    constexpr Rect kLeftOfPrimary{-1280, 0, 1280, 1024};
    const struct {
        const char* name;
        int x;
        int y;
        Rect monitor;
        int dpi;
        int placedX;
        int placedY;
    } rows[] = {
        {"below and right", 100, 100, kFullHd, 96, 122, 122},
        {"top-left corner", 0, 0, kFullHd, 96, 22, 22},
        {"right edge flips left", 1900, 500, kFullHd, 96, 1791, 522},
        {"bottom-right corner flips both", 1919, 1079, kFullHd, 96, 1810, 952},
        {"last hotspot that fits on the right", 1810, 100, kFullHd, 96, 1832, 122},
        {"first that flips, the gap kept", 1811, 100, kFullHd, 96, 1702, 122},
        {"last hotspot that fits below", 100, 952, kFullHd, 96, 122, 974},
        {"first that flips up", 100, 953, kFullHd, 96, 122, 826},
        {"a monitor too narrow: its left edge", 50, 10, Rect{0, 0, 100, 200}, 96, 0, 32},
        {"at 2, bottom-right corner", 3839, 2159, Rect{0, 0, 3840, 2160}, 192, 3642, 1926},
        {"1.25, left monitor's last column", 1919, 10, kLeftAt125, 120, 1788, 32},
        {"1.25, right monitor's first column", 1920, 10, kRightAt125, 120, 1942, 32},
        {"1.25, right monitor's last pixel", 3839, 1079, kRightAt125, 120, 3708, 925},
        {"1.5, left monitor's last column", 1023, 100, kLeftAt15, 144, 870, 122},
        {"1.5, right monitor's first column", 1024, 100, kRightAt15, 144, 1046, 122},
        {"2.5, left monitor's last pixel", 2559, 1599, kLeftAt25, 240, 2318, 1313},
        {"2.5, right monitor's first pixel", 2560, 0, kRightAt25, 240, 2582, 22},
        {"a monitor left of the primary, at its right edge", -1, 500, kLeftOfPrimary, 96, -110, 522},
        {"a monitor left of the primary, at its corner", -1280, 0, kLeftOfPrimary, 96, -1258, 22},
    };
    for (const auto& row : rows) {
        const Size size = MagnifierSize(row.dpi);
        const Rect placed = MagnifierPlace(row.x, row.y, row.monitor, size);
        EXPECT_EQ(placed, (Rect{row.placedX, row.placedY, size.width, size.height})) << row.name;
    }
}

TEST(LensZoom, StepsInAndOutAndStopsAtEitherEnd)
{
    using enum LensZoom;
    EXPECT_EQ(kDefaultLensZoom, Eight);
    const struct {
        LensZoom zoom;
        LensZoom in;
        LensZoom out;
    } rows[] = {{Four, Eight, Four},
                {Eight, Sixteen, Four},
                {Sixteen, ThirtyTwo, Eight},
                {ThirtyTwo, ThirtyTwo, Sixteen}};
    for (const auto& row : rows) {
        EXPECT_EQ(ZoomIn(row.zoom), row.in) << static_cast<int>(row.zoom);
        EXPECT_EQ(ZoomOut(row.zoom), row.out) << static_cast<int>(row.zoom);
    }
}

// Worked out by hand. The blocks' square is the magnifier's (88 pixels at
// 1, 110, 132, 176); a block is the zoom times the scale, rounded down; the
// hotspot's block is centred, a pixel up and left where the margins cannot
// be even; the lens reaches as many pixels each side as it takes to fill
// the wider margin. The region framed is a 9 x 9 sample's, cut to the lens.
TEST(LensLayout, EveryZoomAtEveryScale)
{
    using enum LensZoom;
    const struct {
        const char* name;
        LensZoom zoom;
        int dpi;
        LensLayout layout;
        int across;
        Rect nineByNine;
    } rows[] = {
        {"1, 4", Four, 96, {4, 42, 11}, 23, {26, 26, 36, 36}},
        {"1, 8: the magnifier as it was", Eight, 96, {8, 40, 5}, 11, {8, 8, 72, 72}},
        {"1, 16", Sixteen, 96, {16, 36, 3}, 7, {0, 0, 88, 88}},
        {"1, 32", ThirtyTwo, 96, {32, 28, 1}, 3, {0, 0, 88, 88}},
        {"1.25, 4: an odd block in an even square", Four, 120, {5, 52, 11}, 23, {32, 32, 45, 45}},
        {"1.25, 8", Eight, 120, {10, 50, 5}, 11, {10, 10, 90, 90}},
        {"1.25, 16", Sixteen, 120, {20, 45, 3}, 7, {0, 0, 110, 110}},
        {"1.25, 32", ThirtyTwo, 120, {40, 35, 1}, 3, {0, 0, 110, 110}},
        {"1.5, 4", Four, 144, {6, 63, 11}, 23, {39, 39, 54, 54}},
        {"1.5, 8", Eight, 144, {12, 60, 5}, 11, {12, 12, 108, 108}},
        {"1.5, 16", Sixteen, 144, {24, 54, 3}, 7, {0, 0, 132, 132}},
        {"1.5, 32", ThirtyTwo, 144, {48, 42, 1}, 3, {0, 0, 132, 132}},
        {"2, 4", Four, 192, {8, 84, 11}, 23, {52, 52, 72, 72}},
        {"2, 8", Eight, 192, {16, 80, 5}, 11, {16, 16, 144, 144}},
        {"2, 16", Sixteen, 192, {32, 72, 3}, 7, {0, 0, 176, 176}},
        {"2, 32", ThirtyTwo, 192, {64, 56, 1}, 3, {0, 0, 176, 176}},
    };
    for (const auto& row : rows) {
        const LensLayout layout = LensLayoutFor(row.zoom, row.dpi);
        EXPECT_EQ(layout.block, row.layout.block) << row.name;
        EXPECT_EQ(layout.at, row.layout.at) << row.name;
        EXPECT_EQ(layout.reach, row.layout.reach) << row.name;
        EXPECT_EQ(LensShows(100, 50, row.zoom, row.dpi),
                  (Rect{100 - row.across / 2, 50 - row.across / 2, row.across, row.across}))
            << row.name;
        EXPECT_EQ(LensFrame(row.zoom, row.dpi, 1),
                  (Rect{row.layout.at, row.layout.at, row.layout.block, row.layout.block}))
            << row.name;
        EXPECT_EQ(LensFrame(row.zoom, row.dpi, 9), row.nineByNine) << row.name;
    }
    // Cut on both sides, and whole with a margin left: 3 x 3 at 32, 5 x 5
    // at 16.
    EXPECT_EQ(LensFrame(ThirtyTwo, 96, 3), (Rect{0, 0, 88, 88}));
    EXPECT_EQ(LensFrame(Sixteen, 96, 5), (Rect{4, 4, 80, 80}));
}

// Worked out by hand from the layout above: a region of side n fits whole
// where the hotspot's block, at pixels from the lens's edge, has n / 2
// blocks before it and n / 2 + 1 from it to the far edge. At 1 (88 pixels,
// hotspot's block at 36 at 16), 5 x 5 fits (4 to 84), 9 x 9 does not (-28);
// at 8 (at 40), 9 x 9 fits (8 to 80), 15 x 15 does not (-16); at 32 (at
// 28), 3 x 3 does not (-4). The same holds at 1.25, 1.5 and 2 (e.g. 2, 16:
// block 32 at 72, 5 x 5 from 8 to 168 of 176).
TEST(ZoomFraming, TheClosestStepThatShowsTheWholeRegion)
{
    using enum LensZoom;
    const struct {
        SampleSize sample;
        LensZoom closest;
    } rows[] = {
        {SampleSize::One, ThirtyTwo}, {SampleSize::Three, Sixteen}, {SampleSize::Five, Sixteen},
        {SampleSize::Nine, Eight},    {SampleSize::Fifteen, Four},
    };
    for (const int dpi : {96, 120, 144, 192})
        for (const auto& row : rows) {
            const auto where = ::testing::Message() << SampleSide(row.sample) << " at " << dpi;
            EXPECT_EQ(ZoomFraming(ThirtyTwo, row.sample, dpi), row.closest) << where;
            for (const LensZoom zoom : kLensZooms) {
                const bool fits = static_cast<int>(zoom) <= static_cast<int>(row.closest);
                EXPECT_EQ(LensFramesWhole(zoom, dpi, row.sample), fits)
                    << where << ", zoom " << static_cast<int>(zoom);
                // Never closer than asked.
                EXPECT_EQ(ZoomFraming(zoom, row.sample, dpi), fits ? zoom : row.closest)
                    << where << ", zoom " << static_cast<int>(zoom);
            }
        }
}

// Worked out by hand as above: beside the larger of the square shown and
// the region taken, the gap of 16 kept.
TEST(LensPlace, BesideWhatItShowsAndWhatIsTakenAtEveryZoom)
{
    using enum LensZoom;
    constexpr Rect kFullHd{0, 0, 1920, 1080};
    const struct {
        const char* name;
        int x;
        int y;
        Rect monitor;
        LensZoom zoom;
        SampleSize sample;
        int dpi;
        int placedX;
        int placedY;
    } rows[] = {
        {"the magnifier as it was", 100, 100, kFullHd, Eight, SampleSize::One, 96, 122, 122},
        {"farther at 4, which shows 23 pixels", 100, 100, kFullHd, Four, SampleSize::One, 96, 128, 128},
        {"nearer at 32, which shows 3", 100, 100, kFullHd, ThirtyTwo, SampleSize::One, 96, 118, 118},
        {"at 32 the 15 x 15 region decides", 100, 100, kFullHd, ThirtyTwo, SampleSize::Fifteen, 96, 124, 124},
        {"at 4 the square shown decides", 100, 100, kFullHd, Four, SampleSize::Fifteen, 96, 128, 128},
        {"at 4, the right edge flips it", 1900, 500, kFullHd, Four, SampleSize::One, 96, 1785, 528},
        {"at 2 and 16, the bottom-right corner, the 9 x 9 region decides", 3839, 2159, Rect{0, 0, 3840, 2160},
         Sixteen, SampleSize::Nine, 192, 3643, 1927},
        {"15 x 15 at the top-left corner", 0, 0, kFullHd, ThirtyTwo, SampleSize::Fifteen, 96, 24, 24},
    };
    for (const auto& row : rows) {
        const Size size = MagnifierSize(row.dpi);
        EXPECT_EQ(LensPlace(row.x, row.y, row.monitor, row.zoom, row.sample, row.dpi),
                  (Rect{row.placedX, row.placedY, size.width, size.height}))
            << row.name;
    }
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The rules that hold at every zoom and sample size, across two monitors
// side by side (the strides reach into every corner's band where the lens
// must flip): whole on the monitor, the same size, over neither what it
// shows nor what is taken.
TEST(LensPlace, WholeAndClearOfItsPixelsEverywhere)
{
    const Rect monitors[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    for (const int dpi : {96, 120, 144, 192})
        for (const LensZoom zoom : kLensZooms)
            for (const SampleSize sample : kSampleSizes)
                for (const Rect& monitor : monitors)
                    for (int x = monitor.x; x < monitor.x + monitor.width; x += 61)
                        for (int y = monitor.y; y < monitor.y + monitor.height; y += 59) {
                            const Rect placed = LensPlace(x, y, monitor, zoom, sample, dpi);
                            const Size size = MagnifierSize(dpi);
                            const auto where = ::testing::Message()
                                               << x << "," << y << " at " << dpi << ", zoom "
                                               << static_cast<int>(zoom) << ", sample " << SampleSide(sample);
                            ASSERT_EQ(placed.width, size.width) << where;
                            ASSERT_EQ(placed.height, size.height) << where;
                            ASSERT_TRUE(placed.x >= monitor.x && placed.y >= monitor.y &&
                                        placed.x + placed.width <= monitor.x + monitor.width &&
                                        placed.y + placed.height <= monitor.y + monitor.height)
                                << where;
                            ASSERT_FALSE(overlap(placed, LensShows(x, y, zoom, dpi))) << where;
                            ASSERT_FALSE(overlap(placed, SampleRegion(x, y, sample))) << where;
                        }
}

} // namespace
} // namespace varnel
