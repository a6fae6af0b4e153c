#include "ColourCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace varnel {
namespace {

// How texts read as colours is css_colours.tsv's, read by CssColourTest.

TEST(FormatCss, HexAndRgbOfTheSameColour)
{
    const std::tuple<Colour, const char*, const char*> rows[] = {
        {{255, 128, 0}, "#FF8000", "rgb(255, 128, 0)"},
        {{0, 0, 0}, "#000000", "rgb(0, 0, 0)"},
        {{1, 2, 3}, "#010203", "rgb(1, 2, 3)"},
        {{30, 144, 255}, "#1E90FF", "rgb(30, 144, 255)"},
    };
    for (const auto& [colour, hex, rgb] : rows) {
        EXPECT_EQ(FormatCssHex(colour), hex);
        EXPECT_EQ(FormatCssRgb(colour), rgb);
    }
}

TEST(FormatCss, EveryFormattedColourReadsBack)
{
    // Each channel walks all 256 values, the other two a fixed mix.
    for (int v = 0; v <= 255; ++v) {
        for (const Colour c : {Colour{v, 17, 240}, Colour{3, v, 128}, Colour{255, 0, v}}) {
            for (const std::string& written : {FormatCssHex(c), FormatCssRgb(c), FormatCssHex(c).substr(1)}) {
                const std::optional<Colour> read = ReadColour(Text(written.begin(), written.end()));
                ASSERT_TRUE(read) << written;
                EXPECT_EQ(*read, c) << written;
            }
        }
    }
}

} // namespace
} // namespace varnel
