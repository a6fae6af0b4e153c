// The forms a colour goes out in: the label's menu copies it in each, and
// --pick prints it in the one --format names.
#pragma once

#include "Channel.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// code FF8000, hex #FF8000, and CSS's rgb(), hsl() and oklch().
enum class ColourForm { Code, Hex, Rgb, Hsl, Oklch };

std::string FormatColour(Colour colour, ColourForm form);

// The form by the name --format gives it ("code", "hex", "rgb", "hsl",
// "oklch"); nothing for any other.
std::optional<ColourForm> ColourFormNamed(std::string_view name);
std::string_view NameOf(ColourForm form);

} // namespace varnel
