#include "Channel.h"

#include "LongText.h"
#include "ReadDecimal.h"
#include "VirtualKey.h"

#include <string>
#include <string_view>

namespace varnel {

namespace {

const Text kZero = u"0";
const Text kTop = u"255";

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// An assignment by the rules is an edit like any other: the box's edit runs
// at once, to its end, before the rule that assigned goes on, also when the
// box already held the text. That keeps the reset flag from outliving the
// key that set it, and shows a key reset at once.
void assign(MixState& state, Display& display, Channel channel, const Text& text)
{
    display.assignBoxText(channel, text);
    EditChannel(state, display, channel);
}

// The reset path: a text the rules cannot read becomes "0". The edit run by
// the assignment brings code, label and colours to zero.
void resetToZero(MixState& state, Display& display, Channel channel)
{
    assign(state, display, channel, kZero);
    state[channel].Value = 0;
    display.refreshBox(channel);
    display.refreshLabel();
    display.refreshWindow();
}

} // namespace

std::string FormatCode(int value)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string code;
    if (value >= 16)
        code.push_back(digits[(value / 16) % 16]);
    code.push_back(digits[value % 16]);
    if (code.size() == 1)
        code.insert(code.begin(), '0');
    return code;
}

std::string ComposeCode(const MixState& state)
{
    return state[Channel::Red].Code + state[Channel::Green].Code + state[Channel::Blue].Code;
}

Colour SwatchColour(const MixState& state)
{
    return {state[Channel::Red].Value, state[Channel::Green].Value, state[Channel::Blue].Value};
}

Colour TintColour(Channel channel, int value)
{
    switch (channel) {
    case Channel::Red:
        return {value, 0, 0};
    case Channel::Green:
        return {0, value, 0};
    case Channel::Blue:
        return {0, 0, value};
    }
    return {};
}

void ResetMixState(MixState& state)
{
    for (ChannelState& channel : state.Channels) {
        channel.Value = 0;
        channel.Code = "00";
    }
}

void FilterKey(MixState& state, Display& display, Channel channel, std::int16_t keyCode)
{
    if (vk::isMainDigit(keyCode))
        return;
    state.KeyResetFlag = true;
    assign(state, display, channel, kZero);
    state[channel].Value = 0;
}

void EditChannel(MixState& state, Display& display, Channel channel)
{
    if (state.KeyResetFlag) {
        state.KeyResetFlag = false;
        assign(state, display, channel, kZero);
        return;
    }

    // Only an assignment of ours can change the box while this runs, so one
    // read serves until the next assignment: a pasted megabyte is copied
    // once, not once per step.
    Text text = display.boxText(channel);
    for (std::size_t i = 0; i < 3 && i < text.size(); ++i) {
        if (!isAsciiDigit(text[i])) {
            resetToZero(state, display, channel);
            return;
        }
    }

    // Any space among the first three characters took the reset path
    // above, so only an empty text is blank here.
    if (text.empty()) {
        assign(state, display, channel, kZero);
        text = display.boxText(channel);
    }

    // Text past the first three characters that does not read as a number
    // (123x, 100.5.5) takes the reset path too: it is no more a number than
    // a letter up front.
    const std::optional<double> number = ReadDecimal(text);
    if (!number) {
        resetToZero(state, display, channel);
        return;
    }
    double accepted = *number;
    if (*number > 255.0) {
        assign(state, display, channel, kTop);
        display.refreshLabel();
        display.refreshBox(channel);
        accepted = 255.0; // the box now holds "255", which its own edit accepted
    } else if (text.size() > kLongestKeptText) {
        // Thousands of leading zeros, or of fraction digits, say no more
        // than the value's own digits do.
        const auto value = static_cast<int>(RoundHalfEven(accepted));
        const std::string digits = std::to_string(value);
        assign(state, display, channel, Text(digits.begin(), digits.end()));
        display.refreshLabel();
        display.refreshBox(channel);
    }

    ChannelState& edited = state[channel];
    edited.Value = static_cast<std::int16_t>(RoundHalfEven(accepted));
    edited.Code = FormatCode(edited.Value);
    display.setLabelCaption(ComposeCode(state));
    display.setBoxColour(channel, TintColour(channel, edited.Value));
    display.setWindowColour(SwatchColour(state));
    display.refreshLabel();
    display.refreshBox(channel);
    display.refreshWindow();
}

void SetMixColour(MixState& state, Display& display, Colour colour)
{
    const std::array<int, 3> values{colour.r, colour.g, colour.b};
    for (Channel c : AllChannels) {
        const std::string digits = std::to_string(values[static_cast<std::size_t>(c)]);
        assign(state, display, c, Text(digits.begin(), digits.end()));
    }
}

} // namespace varnel
