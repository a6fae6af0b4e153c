// Colour codes as people paste them and as web pages want them. Pure text
// work on the shared types: no window and no state.
#pragma once

#include "Channel.h"

#include <optional>
#include <string>

namespace varnel {

// Reads #RRGGBB, RRGGBB, #RGB or rgb(r, g, b) with whole numbers 0 to 255,
// hex digits in either case, blanks around the whole and around the numbers.
// Anything else reads as nothing, among it three hex digits without the #
// (123 is a number), other lengths, numbers above 255, fractions, signs,
// percentages and full-width characters.
std::optional<Colour> ReadColour(const Text& text);

// #FF8000 for (255, 128, 0).
std::string FormatCssHex(Colour colour);

// rgb(255, 128, 0) for (255, 128, 0).
std::string FormatCssRgb(Colour colour);

} // namespace varnel
