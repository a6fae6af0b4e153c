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

} // namespace
} // namespace varnel
