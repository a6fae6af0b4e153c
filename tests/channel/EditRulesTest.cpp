/*
 * Drives edits through a FakeDisplay bound to a MixState and checks the box, the stored values,
 * the caption and the window colour that result. Two tables feed the parameterised tests, one with
 * whole texts put into a box and one with keys pressed in it, and both tests end in expectInStep,
 * which works out again from the state what should be shown. Several of the other tests compare
 * display.log, entry by entry, with lists put together from acceptGreen, so an extra, missing or
 * moved operation fails them.
 */
#include "Channel.h"
#include "FakeDisplay.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

using testing::FakeDisplay;
using testing::Key;
using testing::printable;
using Log = std::vector<std::string>;

class EditRules : public ::testing::Test {
  protected:
    MixState state;
    FakeDisplay display{state};

    // What must hold whenever no event is being handled.
    void expectInStep()
    {
        EXPECT_FALSE(state.KeyResetFlag);
        for (Channel c : AllChannels) {
            const ChannelState& s = state[c];
            EXPECT_GE(s.Value, 0);
            EXPECT_LE(s.Value, 255);
            EXPECT_EQ(s.Code, FormatCode(s.Value));
            EXPECT_EQ(display.box(c).colour, TintColour(c, s.Value)) << FakeDisplay::name(c);
        }
        EXPECT_EQ(display.caption, ComposeCode(state));
        EXPECT_EQ(display.window, SwatchColour(state));
    }
};

// The ordinary edit of a text the green box ends up holding.
Log acceptGreen(int value, const std::string& label)
{
    // The order of the entries is part of what is tested. Red and Blue have to be 0, since only
    // the green part of the window colour varies, and label has to be the whole code that goes
    // with value: 128 is passed with "008000".
    const std::string v = std::to_string(value);
    return {"label " + label,       "tint Green 0," + v + ",0",
            "window 0," + v + ",0", "refresh label",
            "refresh Green",        "refresh window"};
}

Log operator+(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Texts that reach a box without a key: paste, drop, accessibility ----

struct TextCase {
    // Becomes part of the test's name, so it may hold just letters, digits and underscores and
    // must differ from row to row.
    const char* name;
    Text typed;
    Text shown;
    int value;
};

// GoogleTest calls this to describe a row; otherwise it would fall back on dumping the struct's
// bytes.
void PrintTo(const TextCase& row, std::ostream* os)
{
    *os << row.name;
}

class TextRules : public EditRules, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextRules, EndsInTheStateTheRulesGive)
{
    const TextCase& row = GetParam();
    // Red starts at its top so that a stray write to it shows, both in its box and in the leading
    // FF of the caption.
    display.preset(Channel::Red, u"255");
    display.userReplace(Channel::Green, row.typed);
    EXPECT_EQ(printable(display.box(Channel::Green).text), printable(row.shown));
    EXPECT_EQ(display.box(Channel::Green).text, row.shown);
    EXPECT_EQ(state[Channel::Green].Value, row.value);
    EXPECT_EQ(display.caption, "FF" + FormatCode(row.value) + "00");
    EXPECT_EQ(display.box(Channel::Red).text, u"255");
    EXPECT_EQ(state[Channel::Red].Value, 255);
    expectInStep();
}

// A text becomes "0" when it does not read as a number or one of its first three characters is no
// digit, so "255." is kept and "12." is not. Halves go to the even neighbour: "100.5" gives 100,
// "101.5" gives 102. Rows with a zero character state their length, as the constructor would
// otherwise stop there, and split the literal so that the digit after \0 is not read into the
// escape.
const TextCase kTexts[] = {
    {"empty", u"", u"0", 0},
    {"one_digit", u"7", u"7", 7},
    {"leading_zeros_kept", u"007", u"007", 7},
    {"top", u"255", u"255", 255},
    {"just_above_top", u"256", u"255", 255},
    {"four_digits", u"1234", u"255", 255},
    {"eleven_digits", u"99999999999", u"255", 255},
    {"four_chars_with_zero", u"0128", u"0128", 128},
    {"many_zeros_then_digit", Text(300, u'0') + u"9", Text(300, u'0') + u"9", 9},
    // A kept text may be as long as kLongestKeptText; past it, the value's
    // own digits stand for it.
    {"zeros_up_to_the_bound_kept", Text(997, u'0') + u"200", Text(997, u'0') + u"200", 200},
    {"zeros_past_the_bound", Text(998, u'0') + u"200", u"200", 200},
    {"megabyte_of_zeros", Text(1 << 20, u'0'), u"0", 0},
    {"long_fraction_rounds", u"101.5" + Text(1000, u'0'), u"102", 102},
    {"letter_second", u"1a", u"0", 0},
    {"minus", u"-5", u"0", 0},
    {"plus", u"+5", u"0", 0},
    {"point_second", u"1.5", u"0", 0},
    {"leading_space", u" 12", u"0", 0},
    {"trailing_space_third", u"12 ", u"0", 0},
    {"only_spaces", u"   ", u"0", 0},
    {"full_width_digits", u"１２", u"0", 0},
    {"full_width_third", u"12５", u"0", 0},
    {"nul_second",
     Text(u"1\0"
          u"2",
          3),
     u"0", 0},
    {"lone_surrogate", Text(1, char16_t(0xD800)) + u"12", u"0", 0},
    {"half_down_to_even", u"100.5", u"100.5", 100},
    {"half_up_to_even", u"101.5", u"101.5", 102},
    {"half_below_top", u"254.5", u"254.5", 254},
    {"fraction_above_half", u"100.51", u"100.51", 101},
    {"top_with_zero_fraction", u"255.000", u"255.000", 255},
    {"top_and_a_half", u"255.5", u"255", 255},
    {"top_and_a_little", u"255.0001", u"255", 255},
    {"trailing_point", u"255.", u"255.", 255},
    {"point_third", u"12.", u"0", 0},
    // Past the first three characters the scan looks no further; the whole
    // text must still read as a number or the box is reset.
    {"letter_fourth", u"123x", u"0", 0},
    {"letter_fifth", u"1234x", u"0", 0},
    {"two_points", u"100.5.5", u"0", 0},
    {"space_inside", u"100 5", u"0", 0},
    {"exponent", u"100e5", u"0", 0},
    {"comma", u"100,5", u"0", 0},
    {"nul_fourth",
     Text(u"100\0"
          u"5",
          5),
     u"0", 0},
    {"four_hundred_digits", Text(400, u'9'), u"255", 255},
    {"megabyte_of_digits", Text(1 << 20, u'7'), u"255", 255},
    {"megabyte_then_letter", Text(1 << 20, u'7') + u"x", u"0", 0},
};

INSTANTIATE_TEST_SUITE_P(Paste, TextRules, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Keys ----

struct KeyCase {
    const char* name;
    Text start;
    std::vector<Key> keys;
    Text shown;
    int value;
};

void PrintTo(const KeyCase& row, std::ostream* os)
{
    *os << row.name;
}

class KeyRules : public EditRules, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRules, EndsInTheStateTheRulesGive)
{
    const KeyCase& row = GetParam();
    display.preset(Channel::Blue, row.start);
    display.type(Channel::Blue, row.keys);
    EXPECT_EQ(printable(display.box(Channel::Blue).text), printable(row.shown));
    EXPECT_EQ(state[Channel::Blue].Value, row.value);
    EXPECT_EQ(display.caption, "0000" + FormatCode(row.value));
    expectInStep();
}

// After a reset the next digit goes in front of the "0" and the following one behind that digit.
// In digits_after_a_reset Shift turns "12" into "0", 1 makes "10" and 2 makes "120". A key that
// types nothing resets too, so End after "70" brings back "0".
const KeyCase kKeys[] = {
    {"digit_appended", u"12", {Key::digit(u'5')}, u"125", 125},
    {"keypad_digit_in_zero", u"0", {Key::keypad(5)}, u"50", 50},
    {"end_after_12", u"12", {Key::end()}, u"0", 0},
    {"digits_after_a_reset", u"12", {Key::shift(), Key::digit(u'1'), Key::digit(u'2')}, u"120", 120},
    {"digits_then_end_resets", u"0", {Key::end(), Key::digit(u'7'), Key::end()}, u"0", 0},
};

INSTANTIATE_TEST_SUITE_P(Typing, KeyRules, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditRules, TypingAfterAResetShowsEachStep)
{
    display.preset(Channel::Red, u"12");
    display.press(Channel::Red, Key::home());
    // Each text is followed by a blank, hence the one at the end of the expected string. The 8
    // would make "1280", which is above the top, so the box shows 255.
    Text seen;
    for (char16_t d : Text(u"128")) {
        display.press(Channel::Red, Key::digit(d));
        seen += display.box(Channel::Red).text + u" ";
    }
    EXPECT_EQ(printable(seen), "10 120 255 ");
    expectInStep();
}

// ---- The order of display operations ----

TEST_F(EditRules, DigitKeyFollowsTheRoadOfOneKeystroke)
{
    display.preset(Channel::Green, u"12");
    display.press(Channel::Green, Key::digit(u'8'));
    // The log holds one accepted edit and nothing else: turning "12" into "128" writes no text
    // back to the box.
    EXPECT_EQ(display.log, acceptGreen(128, "008000"));
}

TEST_F(EditRules, NonDigitKeyResetsBeforeTheKeyActsAndAgainAfter)
{
    display.preset(Channel::Green, u"12");
    display.press(Channel::Green, Key::letter(u'a'));
    // The key's reset, the reset flag's second "0" and the edit that one
    // runs; then the letter lands in front of the "0" and the scan resets.
    const Log keyReset = Log{"text Green 0", "text Green 0"} + acceptGreen(0, "000000");
    // Here "0" is assigned once, its edit runs to the end inside that assignment, and the scan's
    // own three refreshes come after it.
    const Log scanReset = Log{"text Green 0"} + acceptGreen(0, "000000") +
                          Log{"refresh Green", "refresh label", "refresh window"};
    EXPECT_EQ(display.log, keyReset + scanReset);
    EXPECT_EQ(display.maxFilterDepth, 1);
}

TEST_F(EditRules, KeyResetOfABoxHoldingZeroStillShowsAndClearsTheFlag)
{
    // Were an unchanged assignment silent, the flag would stay set here and
    // the next edit of any box would be thrown away.
    display.preset(Channel::Green, u"0");
    // Shift puts no character in the box, so the log stops after the key's reset, with none from
    // the scan.
    display.press(Channel::Green, Key::shift());
    EXPECT_EQ(display.log, (Log{"text Green 0", "text Green 0"} + acceptGreen(0, "000000")));
    EXPECT_FALSE(state.KeyResetFlag);
    display.userReplace(Channel::Red, u"9");
    EXPECT_EQ(display.box(Channel::Red).text, u"9");
    EXPECT_EQ(state[Channel::Red].Value, 9);
}

TEST_F(EditRules, AboveTopIsRewrittenThenAccepted)
{
    display.userReplace(Channel::Green, u"256");
    // Writing "255" runs an edit of its own, which gives the first acceptGreen; the outer edit
    // then refreshes and accepts 255 itself, which gives the second.
    const Log expected = Log{"text Green 255"} + acceptGreen(255, "00FF00") +
                         Log{"refresh label", "refresh Green"} + acceptGreen(255, "00FF00");
    EXPECT_EQ(display.log, expected);
}

TEST_F(EditRules, EmptyBoxIsFilledThenAccepted)
{
    display.preset(Channel::Green, u"40");
    display.userReplace(Channel::Green, u"");
    // As with a value above the top, the nested edit and the outer one both accept, but no
    // refreshes come between them.
    EXPECT_EQ(display.log, (Log{"text Green 0"} + acceptGreen(0, "000000") + acceptGreen(0, "000000")));
}

TEST_F(EditRules, EditingOneBoxLeavesTheOthersAlone)
{
    display.preset(Channel::Red, u"0128");
    display.preset(Channel::Blue, u"3");
    display.userReplace(Channel::Green, u"1a");
    display.userReplace(Channel::Green, u"64");
    // The leading zero would be lost if Red's text were written again from its value, 128.
    EXPECT_EQ(display.box(Channel::Red).text, u"0128");
    EXPECT_EQ(display.box(Channel::Blue).text, u"3");
    EXPECT_EQ(state[Channel::Red].Value, 128);
    EXPECT_EQ(state[Channel::Blue].Value, 3);
    EXPECT_EQ(display.caption, "804003");
    EXPECT_EQ(display.window, (Colour{128, 64, 3}));
    EXPECT_EQ(display.box(Channel::Red).colour, (Colour{128, 0, 0}));
    // A write to Red that left the same text behind would pass the checks above, but not this one.
    for (const std::string& op : display.log)
        EXPECT_EQ(op.find("Red"), std::string::npos) << op;
    expectInStep();
}

} // namespace
} // namespace varnel
