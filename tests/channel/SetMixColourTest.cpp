/*
 * Puts starting texts in the three channel boxes, calls SetMixColour once and checks that boxes,
 * state, caption and window all show the requested colour. The fake display is built on the same
 * MixState that the call receives, so the state read afterwards is the one behind the boxes. The
 * end result is compared first, then the display's log, which shows the order it came about in.
 */
#include "Channel.h"
#include "FakeDisplay.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

using testing::FakeDisplay;
using testing::printable;

struct MixCase {
    const char* name;
    // Both arrays are indexed by Channel: red, green, blue.
    std::array<Text, 3> before; // what the boxes hold first
    Colour colour;
    std::array<Text, 3> after;
    const char* label;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in MixCase's namespace;
// failures then print the row's name.
void PrintTo(const MixCase& row, std::ostream* os)
{
    *os << row.name;
}

class SetMixColourTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(SetMixColourTest, EveryBoxTakesItsNumberAndTheWindowFollows)
{
    const MixCase& row = GetParam();
    MixState state;
    FakeDisplay display{state};
    for (Channel c : AllChannels)
        display.preset(c, row.before[static_cast<std::size_t>(c)]);

    SetMixColour(state, display, row.colour);

    const std::array<int, 3> values{row.colour.r, row.colour.g, row.colour.b};
    for (Channel c : AllChannels) {
        const auto i = static_cast<std::size_t>(c);
        EXPECT_EQ(printable(display.box(c).text), printable(row.after[i])) << FakeDisplay::name(c);
        EXPECT_EQ(state[c].Value, values[i]) << FakeDisplay::name(c);
        EXPECT_EQ(state[c].Code, FormatCode(values[i])) << FakeDisplay::name(c);
        EXPECT_EQ(display.box(c).colour, TintColour(c, values[i])) << FakeDisplay::name(c);
        EXPECT_EQ(display.box(c).cursor, 0u) << FakeDisplay::name(c);
    }
    EXPECT_EQ(display.caption, row.label);
    EXPECT_EQ(display.window, row.colour);
    EXPECT_FALSE(state.KeyResetFlag);

    // Each box was assigned once, in channel order, by the rules' own
    // assignment, and its edit ran before the next box's: the tint of a box
    // comes only from its edit.
    std::vector<std::string> steps;
    // rfind from position 0 is a prefix test; other kinds of log entry are left out of the
    // comparison.
    for (const std::string& entry : display.log)
        if (entry.rfind("text ", 0) == 0 || entry.rfind("tint ", 0) == 0)
            steps.push_back(entry);
    std::vector<std::string> expected;
    for (Channel c : AllChannels) {
        const auto i = static_cast<std::size_t>(c);
        const Colour tint = TintColour(c, values[i]);
        expected.push_back("text " + FakeDisplay::name(c) + " " + printable(row.after[i]));
        expected.push_back("tint " + FakeDisplay::name(c) + " " + std::to_string(tint.r) + "," +
                           std::to_string(tint.g) + "," + std::to_string(tint.b));
    }
    // Comparing whole vectors makes a missing, repeated or misplaced step fail: six entries, text
    // then tint for each box.
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(display.editDepth, 0);
}

// Boxes drop leading zeros while the label pads each channel to two hex digits: 7, 128, 0 gives
// "7", "128", "0" and 078000. A box already holding 64 must still log its text and tint.
const MixCase kMixCases[] = {
    {"from_the_start", {u"0", u"0", u"0"}, {30, 144, 255}, {u"30", u"144", u"255"}, "1E90FF"},
    {"to_black", {u"255", u"128", u"7"}, {0, 0, 0}, {u"0", u"0", u"0"}, "000000"},
    {"leading_zeros_give_way", {u"007", u"0128", u"00"}, {7, 128, 0}, {u"7", u"128", u"0"}, "078000"},
    {"box_already_holding_the_number",
     {u"64", u"0", u"192"},
     {64, 128, 192},
     {u"64", u"128", u"192"},
     "4080C0"},
    {"after_a_fraction", {u"100.5", u"1", u"2"}, {255, 255, 255}, {u"255", u"255", u"255"}, "FFFFFF"},
};

// Row names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Colours, SetMixColourTest, ::testing::ValuesIn(kMixCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnel
