/*
 * Checks the steps from channel values to hex digits and colours, with no display involved. Each
 * test that needs a MixState makes its own, so none depends on another. Value and Code are set
 * separately: ComposeCode is tested with codes alone and SwatchColour with values alone, so
 * neither may rely on the other field having been filled.
 */
#include "Channel.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(FormatCode, TwoUpperCaseHexDigitsForEveryValue)
{
    const std::pair<int, const char*> rows[] = {
        {0, "00"}, {9, "09"}, {10, "0A"}, {15, "0F"}, {16, "10"}, {125, "7D"}, {128, "80"}, {255, "FF"},
    };
    for (const auto& [value, code] : rows)
        EXPECT_EQ(FormatCode(value), code) << value;
    // Reading back proves the number but not its spelling, as stoi would also take "a" for 10; the
    // rows above pin the capitals and the leading zero.
    for (int value = 0; value <= 255; ++value)
        EXPECT_EQ(std::stoi(FormatCode(value), nullptr, 16), value);
}

TEST(ComposeCode, JoinsRedGreenBlueInThatOrder)
{
    MixState state;
    EXPECT_EQ(ComposeCode(state), "000000");
    state[Channel::Red].Code = "01";
    state[Channel::Green].Code = "02";
    state[Channel::Blue].Code = "03";
    EXPECT_EQ(ComposeCode(state), "010203");
}

TEST(Colours, TintKeepsOneChannelAndTheSwatchMixesAll)
{
    EXPECT_EQ(TintColour(Channel::Red, 7), (Colour{7, 0, 0}));
    EXPECT_EQ(TintColour(Channel::Green, 128), (Colour{0, 128, 0}));
    EXPECT_EQ(TintColour(Channel::Blue, 255), (Colour{0, 0, 255}));

    MixState state;
    state[Channel::Red].Value = 255;
    state[Channel::Green].Value = 128;
    EXPECT_EQ(SwatchColour(state), (Colour{255, 128, 0}));
}

TEST(ResetMixState, ZeroesValuesAndCodesButLeavesTheFlag)
{
    MixState state;
    state[Channel::Blue] = {200, "C8"};
    state.KeyResetFlag = true;
    ResetMixState(state);
    for (Channel c : AllChannels) {
        EXPECT_EQ(state[c].Value, 0);
        EXPECT_EQ(state[c].Code, "00");
    }
    EXPECT_TRUE(state.KeyResetFlag);
}

} // namespace
} // namespace varnel
