// The platform-free heart of Varnel: three colour channels, the rules that
// turn what is typed into values and codes, and the display operations those
// rules act through. Standard library only, so every front end shares it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varnel {

enum class Channel { Red, Green, Blue };

inline constexpr std::array<Channel, 3> AllChannels{Channel::Red, Channel::Green, Channel::Blue};

// Box texts are UTF-16, as both toolkits keep them, so reading a long pasted
// text costs a copy and never a conversion.
using Text = std::u16string;

struct ChannelState {
    std::int16_t Value = 0;
    std::string Code = "00";
};

struct MixState {
    std::array<ChannelState, 3> Channels;
    bool KeyResetFlag = false;

    ChannelState& operator[](Channel c) { return Channels[static_cast<std::size_t>(c)]; }
    const ChannelState& operator[](Channel c) const { return Channels[static_cast<std::size_t>(c)]; }
};

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

std::string FormatCode(int value);
std::string ComposeCode(const MixState& state);
Colour SwatchColour(const MixState& state);
Colour TintColour(Channel channel, int value);
void ResetMixState(MixState& state);

// What the rules may do to the window, and nothing else. assignBoxText is a
// plain set: it replaces the whole text, raises no change of its own, and
// leaves the insertion point at the start of the box with nothing selected.
// The rules run the box's edit themselves after each of their assignments,
// so every front end gets the nesting the rules are built on without having
// to imitate it. Every other change of a box's text, the user's, must run
// EditChannel.
class Display {
  public:
    virtual ~Display() = default;
    virtual Text boxText(Channel channel) const = 0;
    virtual void assignBoxText(Channel channel, const Text& text) = 0;
    virtual void setBoxColour(Channel channel, Colour colour) = 0;
    virtual void setWindowColour(Colour colour) = 0;
    virtual void setLabelCaption(const std::string& caption) = 0;
    virtual void refreshBox(Channel channel) = 0;
    virtual void refreshLabel() = 0;
    virtual void refreshWindow() = 0;
};

// Runs for every key that goes down in a box, before the key acts on it.
// keyCode is a Windows virtual-key code.
void FilterKey(MixState& state, Display& display, Channel channel, std::int16_t keyCode);

// Runs for every change of a box's text, the program's own included.
void EditChannel(MixState& state, Display& display, Channel channel);

// Sets the mix to a colour of 0..255 channels as if its three numbers had been
// typed: each box is assigned its channel's number in decimal through the
// same assignment the rules use, so each box's edit runs and the label, the
// tints and the window follow from the rules alone.
void SetMixColour(MixState& state, Display& display, Colour colour);

} // namespace varnel
