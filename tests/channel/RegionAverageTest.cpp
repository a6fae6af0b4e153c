/*
 * Checks the steps between sample sizes, the square placed round a pixel, and the mean colour of
 * such a square. The averaging tests build an imaginary screen from a pattern function and hand it
 * to AverageRegion as a callback, which answers with a colour or with nothing for a point off the
 * screen. Expected colours are fixed numbers, so the averaging is not checked against a copy of
 * itself.
 */
#include "RegionAverage.h"

#include <gtest/gtest.h>

#include <optional>

namespace varnel {
namespace {

TEST(SampleSize, StepsThroughTheSizesAndStopsAtEitherEnd)
{
    // At either end the step returns the same size: One has no smaller and Fifteen no larger, so a
    // caller can keep stepping without a range check.
    const struct {
        SampleSize size;
        int side;
        SampleSize larger;
        SampleSize smaller;
    } rows[] = {
        {SampleSize::One, 1, SampleSize::Three, SampleSize::One},
        {SampleSize::Three, 3, SampleSize::Five, SampleSize::One},
        {SampleSize::Five, 5, SampleSize::Nine, SampleSize::Three},
        {SampleSize::Nine, 9, SampleSize::Fifteen, SampleSize::Five},
        {SampleSize::Fifteen, 15, SampleSize::Fifteen, SampleSize::Nine},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SampleSide(row.size), row.side) << row.side;
        EXPECT_EQ(LargerSample(row.size), row.larger) << row.side;
        EXPECT_EQ(SmallerSample(row.size), row.smaller) << row.side;
        // Each side is odd, so the halved integer leaves the same number of pixels on both sides
        // of the centre: 15 / 2 is 7, and x runs from 93 to 107 around 100.
        const int half = row.side / 2;
        EXPECT_EQ(SampleRegion(100, 200, row.size), (Rect{100 - half, 200 - half, row.side, row.side}))
            << row.side;
    }
    EXPECT_EQ(kDefaultSampleSize, SampleSize::One);
    // The square is not clipped or shifted at the screen's corner; its origin goes negative, and
    // leaving out the missing pixels is left to the averaging.
    EXPECT_EQ(SampleRegion(0, 0, SampleSize::Fifteen), (Rect{-7, -7, 15, 15}));
}

// A screen of 100 x 80 pixels; off it, nothing.
ScreenPixel screen(std::function<Colour(int x, int y)> pattern)
{
    // The pattern is captured by copy because the returned callback outlives this function's
    // parameter.
    return [pattern](int x, int y) -> std::optional<Colour> {
        // The bounds are tested first, so a pattern is never asked about a point off the screen.
        if (x < 0 || y < 0 || x >= 100 || y >= 80)
            return std::nullopt;
        return pattern(x, y);
    };
}

Colour grey(int value)
{
    return {value, value, value};
}

// The expected means were worked out apart from this code, in double
// precision, from the sRGB standard's (IEC 61966-2-1) decoding and encoding
// curves, and rounded to the nearest.
TEST(AverageRegion, TheMeanInLinearLightOfWhatIsOnTheScreen)
{
    // An even x + y is white, so a 9 x 9 square centred on (50, 50) has white corners and 41 white
    // pixels against 40 black.
    const auto blackAndWhite = [](int x, int y) { return grey((x + y) % 2 == 0 ? 255 : 0); };
    const auto oneWhite = [](int x, int y) { return grey(x == 50 && y == 40 ? 255 : 0); };
    const auto oneBlack = [](int x, int y) { return grey(x == 50 && y == 40 ? 0 : 255); };
    // The channels follow different formulas, so a mix-up between them or between x and y would
    // change the mean.
    const auto gradient = [](int x, int y) { return Colour{x * 3 % 256, y * 5 % 256, (x + y) % 256}; };
    // An empty mean stands for a region with no pixel on the screen. For one white pixel in nine,
    // the linear mean is 1/9, which encodes to about 93.7 and so 94; averaging the stored values
    // would give 28. At the top-left corner only four pixels count, so the mean is 1/4 and the
    // result 137.
    const struct {
        const char* name;
        ScreenPixel pixels;
        Rect region;
        std::optional<Colour> mean;
    } rows[] = {
        {"black beside white is BC, not 80", screen(blackAndWhite), {10, 10, 2, 1}, grey(188)},
        {"red beside blue",
         screen([](int x, int) {
             return x == 0 ? Colour{255, 0, 0} : Colour{0, 0, 255};
         }),
         {0, 0, 2, 1},
         Colour{188, 0, 188}},
        {"two greys, each channel",
         screen([](int x, int) {
             return x == 0 ? Colour{128, 64, 0} : Colour{64, 128, 0};
         }),
         {0, 0, 2, 1},
         Colour{102, 102, 0}},
        {"one white in 3 x 3 black", screen(oneWhite), SampleRegion(50, 40, SampleSize::Three), grey(94)},
        {"one white in 15 x 15 black", screen(oneWhite), SampleRegion(50, 40, SampleSize::Fifteen), grey(14)},
        {"one black in 9 x 9 white", screen(oneBlack), SampleRegion(50, 40, SampleSize::Nine), grey(254)},
        {"a 9 x 9 checkerboard, 41 white", screen(blackAndWhite), SampleRegion(50, 50, SampleSize::Nine),
         grey(189)},
        {"a 9 x 9 gradient", screen(gradient), SampleRegion(40, 60, SampleSize::Nine), Colour{120, 46, 100}},
        // Past the screen's edge only what is on it counts: off-screen
        // pixels taken as black would darken these.
        {"3 x 3 at the top-left corner: four pixels",
         screen([](int x, int y) { return grey(x + y == 0 ? 255 : 0); }),
         SampleRegion(0, 0, SampleSize::Three), grey(137)},
        {"15 x 15 at the bottom-right corner: 8 x 8", screen(gradient),
         SampleRegion(99, 79, SampleSize::Fifteen), Colour{31, 122, 171}},
        {"white at the right edge", screen([](int, int) { return grey(255); }),
         SampleRegion(99, 40, SampleSize::Five), grey(255)},
        {"wholly off the screen", screen(gradient), {-20, -20, 15, 15}, std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<Colour> mean = AverageRegion(row.region, row.pixels);
        // This has to stop the test on a mismatch: the check below looks only at mean, yet
        // row.mean is read as well.
        ASSERT_EQ(mean.has_value(), row.mean.has_value()) << row.name;
        if (mean) {
            EXPECT_EQ(mean->r, row.mean->r) << row.name;
            EXPECT_EQ(mean->g, row.mean->g) << row.name;
            EXPECT_EQ(mean->b, row.mean->b) << row.name;
        }
    }
}

// Decoding and encoding again must give back every 8-bit value: one pixel,
// and a region of one colour, are that colour.
TEST(AverageRegion, ARegionOfOneColourIsThatColour)
{
    for (int v = 0; v < 256; ++v) {
        // The three channels move differently, as in 10, 245, 5 for v = 10, so every value from 0
        // to 255 passes through both red and green.
        const Colour colour{v, 255 - v, v / 2};
        const ScreenPixel pixels = screen([colour](int, int) { return colour; });
        EXPECT_EQ(AverageRegion(SampleRegion(50, 40, SampleSize::One), pixels), colour) << v;
        // Here 225 equal pixels are averaged, so any error gathered in the sum must stay too small
        // to move the rounded result.
        EXPECT_EQ(AverageRegion(SampleRegion(50, 40, SampleSize::Fifteen), pixels), colour) << v;
    }
}

} // namespace
} // namespace varnel
