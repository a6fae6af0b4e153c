#include "ColourCode.h"
#include "CssColourTable.h"
#include "CssNumber.h"
#include "FakeDisplay.h"
#include "FullyReadForms.h"
#include "NamedColours.h"
#include "RoundTrip.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace varnel {
namespace {

std::string toString(const std::optional<Colour>& c)
{
    return c ? std::to_string(c->r) + "," + std::to_string(c->g) + "," + std::to_string(c->b) : "-";
}

TEST(CssColourTable, EveryTextReadsAsItsRowSays)
{
    const cases::CssColourTable table = cases::readCssColourTable(VARNEL_CSS_COLOUR_TABLE);
    ASSERT_TRUE(table.errors.empty()) << table.errors.front();
    // The own rows and the web platform's, so a table cut short shows.
    ASSERT_GT(table.rows.size(), 500u);
    for (const cases::CssColourRow& row : table.rows) {
        std::optional<Colour> expected;
        if (row.colour)
            expected = Colour{row.colour->r, row.colour->g, row.colour->b};
        EXPECT_EQ(toString(ReadColour(row.text)), toString(expected))
            << "line " << row.line << ": " << row.written << " (" << row.source << ")";
    }
}

// A line is a comment or a row: a comment in another mark, an empty line
// or a row cut short is an error, never a line left out.
TEST(CssColourTable, ALineThatIsNoRowIsAnError)
{
    const std::string path = ::testing::TempDir() + "css_colours_fixture.tsv";
    std::ofstream(path) << "; a comment\n"
                           "# a comment in another mark\n"
                           "\n"
                           "#123\t17,34,51\ta row that starts with #\n"
                           "#123\t17,34,51\n";
    const cases::CssColourTable table = cases::readCssColourTable(path);
    std::remove(path.c_str());
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].line, 4);
    EXPECT_EQ(table.errors, (std::vector<std::string>{"line 2: not three fields", "line 3: not three fields",
                                                      "line 5: not three fields"}));
}

TEST(NamedColours, AllOfThemInAnyCaseAndOneNameForEachColour)
{
    const auto named = NamedColours();
    ASSERT_EQ(named.size(), 148u);
    std::set<std::string_view> names;
    for (const NamedColour& n : named) {
        names.insert(n.name);
        std::string upper(n.name);
        for (char& c : upper)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        for (const std::string& text : {std::string(n.name), upper}) {
            const std::optional<Colour> read = ReadColour(Text(text.begin(), text.end()));
            EXPECT_EQ(toString(read), toString(n.colour)) << text;
        }
        // An alias gives the name of the pair that sorts first.
        const std::optional<std::string> name = CssColourName(n.colour);
        ASSERT_TRUE(name) << n.name;
        EXPECT_LE(*name, n.name);
        EXPECT_EQ(toString(ReadColour(Text(name->begin(), name->end()))), toString(n.colour));
    }
    EXPECT_EQ(names.size(), 148u);
    // Each is one of the published list's, which the table's rows hold
    // with their values: a name of the program's own would show here.
    const cases::CssColourTable table = cases::readCssColourTable(VARNEL_CSS_COLOUR_TABLE);
    std::set<std::string> published;
    for (const cases::CssColourRow& row : table.rows)
        if (row.source == "CSS Color 4 named colour")
            published.insert(row.written);
    EXPECT_EQ(published.size(), 148u);
    for (const NamedColour& n : named)
        EXPECT_TRUE(published.contains(std::string(n.name))) << n.name << " is not in the published list";
}

TEST(NamedColours, NamesOfExactlyNamedColoursOnly)
{
    const std::pair<Colour, const char*> rows[] = {
        {{255, 0, 0}, "red"},       {{0, 255, 255}, "aqua"},         {{255, 0, 255}, "fuchsia"},
        {{128, 128, 128}, "gray"},  {{47, 79, 79}, "darkslategray"}, {{102, 51, 153}, "rebeccapurple"},
        {{255, 165, 0}, "orange"},  {{255, 128, 0}, nullptr},        {{255, 0, 1}, nullptr},
        {{127, 127, 127}, nullptr},
    };
    for (const auto& [colour, name] : rows) {
        const std::optional<std::string> found = CssColourName(colour);
        EXPECT_EQ(found.value_or("(none)"), name ? name : "(none)") << FormatCssHex(colour);
    }
}

TEST(FormatCss, HslAndOklchWithTheFewestDecimals)
{
    const std::tuple<Colour, const char*, const char*> rows[] = {
        {{255, 128, 0}, "hsl(30 100% 50%)", "oklch(73.2% 0.186 53)"},
        {{0, 0, 0}, "hsl(0 0% 0%)", "oklch(0% 0 0)"},
        {{255, 255, 255}, "hsl(0 0% 100%)", "oklch(100% 0 0)"},
        {{128, 128, 128}, "hsl(0 0% 50%)", "oklch(60% 0 0)"},
        {{127, 127, 127}, "hsl(0 0% 49.8%)", "oklch(59.6% 0 0)"},
        {{30, 144, 255}, "hsl(209.6 100% 55.9%)", "oklch(65.2% 0.19 253.2)"},
        {{255, 102, 0}, "hsl(24 100% 50%)", "oklch(69.6% 0.205 44)"},
        {{1, 2, 3}, "hsl(210 50% 0.8%)", "oklch(8% 0.01 241)"},
    };
    for (const auto& [colour, hsl, oklch] : rows) {
        EXPECT_EQ(FormatCssHsl(colour), hsl);
        EXPECT_EQ(FormatCssOklch(colour), oklch);
    }
}

TEST(FormatCss, NoFewerDecimalsWouldReadBack)
{
    // With one decimal fewer in any number of the written text, rounded
    // down or up, it gives another colour: the text is as short as it can
    // be.
    for (std::uint32_t n = 0; n < (1u << 24); n += 9973) {
        const Colour colour = testing::colourNumber(n);
        for (const std::string& written : {FormatCssHsl(colour), FormatCssOklch(colour)}) {
            for (std::size_t point = written.find('.'); point != std::string::npos;
                 point = written.find('.', point + 1)) {
                std::size_t begin = point;
                while (begin > 0 && written[begin - 1] >= '0' && written[begin - 1] <= '9')
                    --begin;
                std::size_t end = point + 1;
                while (end < written.size() && written[end] >= '0' && written[end] <= '9')
                    ++end;
                const int places = static_cast<int>(end - point - 1);
                std::string digits = written.substr(begin, end - begin);
                digits.erase(point - begin, 1);
                const std::uint64_t fewer = std::stoull(digits) / 10;
                for (const std::uint64_t shorter : {fewer, fewer + 1}) {
                    const std::string other =
                        written.substr(0, begin) + FormatDecimal(shorter, places - 1) + written.substr(end);
                    // An oklch() copy must also read back in double
                    // precision and paint as the colour in a browser, with
                    // the margin its float arithmetic needs.
                    const bool readsBack =
                        ReadColour(Text(other.begin(), other.end())) == colour &&
                        (written.starts_with("hsl") ||
                         !testing::oklchReadingAmiss(other, colour, testing::kPaintedMargin));
                    EXPECT_FALSE(readsBack) << written << " could be " << other;
                }
            }
        }
    }
}

TEST(FormatCss, EveryFormOfAMillionColoursReadsBack)
{
    // colour_round_trip_all runs all 16,777,216; here an odd
    // multiplier spreads a million distinct colours over the whole cube.
    for (std::uint32_t i = 0; i < 1000000; ++i) {
        const std::optional<std::string> fault =
            testing::formNotReadingBack(testing::colourNumber(i * 2654435761u & 0xFFFFFF));
        ASSERT_FALSE(fault) << *fault;
    }
}

TEST(FormatCss, HslAndOklchCopiesAreTheOnesFoundByReadingEveryTryInFull)
{
    // The writer's shortcuts must not change a single copy. Fifty thousand
    // colours spread over the cube, and some that are rarely reached: greys,
    // the cube's corners, and colours whose exact oklch() no browser paints
    // back (a small red beside a large green), for which the writer aims
    // elsewhere in their cell.
    std::vector<Colour> colours{{0, 0, 0},   {255, 255, 255}, {128, 128, 128}, {1, 1, 1},     {255, 0, 0},
                                {0, 255, 0}, {0, 0, 255},     {255, 255, 0},   {0, 255, 255}, {255, 0, 255},
                                {5, 233, 0}, {10, 246, 0},    {3, 253, 0},     {9, 249, 0}};
    for (std::uint32_t i = 0; i < 50000; ++i)
        colours.push_back(testing::colourNumber((i * 2654435761u + 12345u) & 0xFFFFFF));
    for (const Colour colour : colours) {
        ASSERT_EQ(FormatCssOklch(colour), testing::fullyReadOklch(colour)) << toString(colour);
        ASSERT_EQ(FormatCssHsl(colour), testing::fullyReadHsl(colour)) << toString(colour);
    }
}

TEST(Contrast, WcagRatiosRoundedDown)
{
    const Colour white{255, 255, 255};
    const Colour black{0, 0, 0};
    const std::tuple<Colour, const char*, const char*> rows[] = {
        {{255, 128, 0}, "2.51:1", "8.33:1"},
        {{119, 119, 119}, "4.47:1", "4.68:1"}, // 777777 fails AA on white
        {{118, 118, 118}, "4.54:1", "4.62:1"}, // 767676 is the lightest grey that passes
        {{255, 255, 255}, "1.00:1", "21.00:1"},
        {{0, 0, 0}, "21.00:1", "1.00:1"},
        {{255, 0, 0}, "3.99:1", "5.25:1"},
    };
    for (const auto& [colour, withWhite, withBlack] : rows) {
        EXPECT_EQ(FormatContrastRatio(ContrastRatio(colour, white)), withWhite) << FormatCssHex(colour);
        EXPECT_EQ(FormatContrastRatio(ContrastRatio(colour, black)), withBlack) << FormatCssHex(colour);
        EXPECT_DOUBLE_EQ(ContrastRatio(colour, white), ContrastRatio(white, colour));
    }
}

TEST(Contrast, ARatioJustShortOfAThresholdNeverShowsAsReachingIt)
{
    EXPECT_EQ(FormatContrastRatio(4.4999999), "4.49:1");
    EXPECT_EQ(FormatContrastRatio(6.9951), "6.99:1");
    EXPECT_EQ(FormatContrastRatio(4.5), "4.50:1");
    EXPECT_EQ(FormatContrastRatio(1.05 / 0.05), "21.00:1"); // 20.999999999999996 in doubles
}

TEST(CssNumber, ReadsAsTheCssTokenizerDoes)
{
    const std::tuple<const char16_t*, double, const char16_t*> rows[] = {
        {u"0", 0, u""},      {u"12", 12, u""},         {u"+1.5", 1.5, u""},    {u"-.5", -0.5, u""},
        {u"1e3", 1000, u""}, {u"1E-3", 0.001, u""},    {u"2e+2", 200, u""},    {u"5.", 5, u"."},
        {u"1e", 1, u"e"},    {u"1e+", 1, u"e+"},       {u"1.5.5", 1.5, u".5"}, {u"007", 7, u""},
        {u"10%", 10, u"%"},  {u"3deg", 3, u"deg"},     {u"1-2", 1, u"-2"},     {u"1e999", HUGE_VAL, u""},
        {u"1e-999", 0, u""}, {u"0.000001", 1e-6, u""},
    };
    for (const auto& [text, value, rest] : rows) {
        std::u16string_view view = text;
        const std::optional<double> read = ConsumeCssNumber(view);
        ASSERT_TRUE(read) << testing::printable(text);
        EXPECT_EQ(*read, value) << testing::printable(text);
        EXPECT_EQ(Text(view), Text(rest)) << testing::printable(text);
    }
    for (const char16_t* text : {u"", u".", u"+", u"-", u"+.", u"e3", u"x1", u"\uFF11"}) {
        std::u16string_view view = text;
        EXPECT_FALSE(ConsumeCssNumber(view)) << testing::printable(text);
        EXPECT_EQ(view.size(), Text(text).size());
    }
}

TEST(CssNumber, WithinAUnitInTheLastPlaceOfTheCorrectlyRoundedDouble)
{
    // from_chars is correctly rounded on this machine's library; the reader
    // must not need it.
    std::mt19937_64 random(18);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t digits = random() >> (random() % 64);
        const int exponent = static_cast<int>(random() % 80) - 40;
        const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        std::u16string_view view;
        const Text wide(text.begin(), text.end());
        view = wide;
        const double read = *ConsumeCssNumber(view);
        EXPECT_LE(std::fabs(read - expected), std::fabs(std::nextafter(expected, HUGE_VAL) - expected))
            << text;
    }
    // Long runs of digits, in the integer and in the fraction.
    const std::string manyDigits = "1234567890123456789012345678901234567890.123456789012345678901234567890";
    std::u16string_view view;
    const Text wide(manyDigits.begin(), manyDigits.end());
    view = wide;
    EXPECT_DOUBLE_EQ(*ConsumeCssNumber(view), 1234567890123456789012345678901234567890.0);
    EXPECT_TRUE(view.empty());
}

} // namespace
} // namespace varnel
