#include "ColourCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace varnel {
namespace {

struct Reading {
    const char* name;
    Text text;
    std::optional<Colour> colour;
};

void PrintTo(const Reading& row, std::ostream* os)
{
    *os << row.name;
}

class ReadColourTest : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadColourTest, GivesTheColourOrNothing)
{
    const Reading& row = GetParam();
    const std::optional<Colour> read = ReadColour(row.text);
    ASSERT_EQ(read.has_value(), row.colour.has_value());
    if (read) {
        EXPECT_EQ(*read, *row.colour) << FormatCssRgb(*read);
    }
}

constexpr Colour kDodgerBlue{30, 144, 255};

const Reading kReadings[] = {
    // What the reader takes.
    {"hash_six_upper", u"#1E90FF", kDodgerBlue},
    {"hash_six_lower", u"#1e90ff", kDodgerBlue},
    {"hash_six_mixed_case", u"#1e90Ff", kDodgerBlue},
    {"six_without_hash", u"1E90FF", kDodgerBlue},
    {"six_digits_only_is_hex", u"102030", Colour{16, 32, 48}},
    {"hash_three_doubles_each_digit", u"#F80", Colour{255, 136, 0}},
    {"hash_three_lower", u"#abc", Colour{170, 187, 204}},
    {"black_and_white", u"#000000", Colour{0, 0, 0}},
    {"white_short", u"#FFF", Colour{255, 255, 255}},
    {"spaces_around", u"   #1E90FF  ", kDodgerBlue},
    {"tab_and_line_end_around", u"\t1E90FF\r\n", kDodgerBlue},
    {"css_rgb", u"rgb(30, 144, 255)", kDodgerBlue},
    {"css_rgb_no_spaces", u"rgb(30,144,255)", kDodgerBlue},
    {"css_rgb_any_spaces", u"  rgb(  30 ,144,\t255 )  ", kDodgerBlue},
    {"css_rgb_bounds", u"rgb(0, 0, 255)", Colour{0, 0, 255}},
    {"css_rgb_leading_zeros", u"rgb(007, 0255, 00)", Colour{7, 255, 0}},
    {"css_rgb_name_any_case", u"RGB(1, 2, 3)", Colour{1, 2, 3}},
    // Refused until every CSS form was read (rgb(256, 0, 0) is red in a
    // browser); css_colours.tsv has the whole table.
    {"rgb_above_255_clamps", u"rgb(256, 0, 0)", Colour{255, 0, 0}},
    {"rgb_far_above_255_clamps", u"rgb(0, 0, 99999999999999999999)", Colour{0, 0, 255}},
    {"rgb_negative_clamps", u"rgb(-1, 0, 0)", Colour{0, 0, 0}},
    {"rgb_plus_sign", u"rgb(+1, 0, 0)", Colour{1, 0, 0}},
    {"rgb_fraction_half_up", u"rgb(1.5, 0, 0)", Colour{2, 0, 0}},
    {"rgb_percent", u"rgb(100%, 0%, 0%)", Colour{255, 0, 0}},
    {"rgb_alpha_above_one_clamps", u"rgb(1, 2, 3, 4)", Colour{1, 2, 3}},
    {"rgb_space_separated", u"rgb(1 2 3)", Colour{1, 2, 3}},
    {"rgba_opaque", u"rgba(1, 2, 3, 1)", Colour{1, 2, 3}},
    {"hash_four_opaque", u"#123F", Colour{17, 34, 51}},
    {"named", u"rebeccapurple", Colour{102, 51, 153}},
    {"hsl", u"hsl(120 30% 50%)", Colour{89, 166, 89}},
    {"hwb_half_rounds_up", u"hwb(320deg 30% 40%)", Colour{153, 77, 128}},
    {"hsl_not_opaque", u"hsl(120 30% 50% / 0.5)", std::nullopt},
    {"transparent", u"transparent", std::nullopt},

    // What it refuses.
    {"empty", u"", std::nullopt},
    {"only_spaces", u"   ", std::nullopt},
    {"hash_alone", u"#", std::nullopt},
    {"hash_five", u"#12345", std::nullopt},
    {"hash_four_with_alpha_4", u"#1234", std::nullopt},
    {"hash_seven", u"#1234567", std::nullopt},
    {"hash_eight_with_half_alpha", u"#1E90FF80", std::nullopt},
    {"not_hex_digit", u"12345G", std::nullopt},
    {"three_without_hash_could_be_a_number", u"123", std::nullopt},
    {"short_letters_without_hash", u"FFF", std::nullopt},
    {"five_without_hash", u"12345", std::nullopt},
    {"seven_without_hash", u"1234567", std::nullopt},
    {"space_inside_hex", u"#1E 90FF", std::nullopt},
    {"space_after_hash", u"# 1E90FF", std::nullopt},
    {"two_hashes", u"##1E90FF", std::nullopt},
    {"hex_prefix", u"0x1E90FF", std::nullopt},
    {"word", u"hello", std::nullopt},
    {"rgb_two_numbers", u"rgb(1, 2)", std::nullopt},
    {"rgb_empty_number", u"rgb(1, , 3)", std::nullopt},
    {"rgb_no_closing", u"rgb(1, 2, 3", std::nullopt},
    {"rgb_text_after", u"rgb(1, 2, 3);", std::nullopt},
    {"rgb_space_before_parenthesis", u"rgb (1, 2, 3)", std::nullopt},
    {"rgb_hex_number", u"rgb(FF, 0, 0)", std::nullopt},
    {"full_width_digits", u"\uFF11\uFF25\uFF19\uFF10\uFF26\uFF26", std::nullopt},
    {"full_width_hash", u"\uFF03\u0031E90FF", std::nullopt},
    {"full_width_space_around", u"\u3000#1E90FF", std::nullopt},
    {"full_width_digit_in_rgb", u"rgb(\uFF11, 2, 3)", std::nullopt},
    {"nul_inside", Text(u"#1E90\0FF", 8), std::nullopt},
    {"second_line", u"#1E90FF\n#000000", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Forms, ReadColourTest, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.name); });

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
