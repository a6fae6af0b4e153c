// Colour codes as people paste them and as web pages want them. Pure text
// work on the shared types: no window and no state.
#pragma once

#include "Channel.h"

#include <cstddef>
#include <optional>
#include <string>

namespace varnel {

// Reads every opaque colour CSS Color 4 writes in, or converts to, sRGB (see
// ReadCssColour for the forms and what a browser's rounding and gamut
// mapping make of them), and RRGGBB without the # as the label shows it.
// Blanks and comments around the whole are allowed. Anything else reads as
// nothing, among it three hex digits without the # (123 is a number), any alpha
// below 1, transparent, currentColor, system colours, calc(), full-width
// characters, and any text of more than kLongestColourText characters:
// longer than any colour anyone copies, short enough that a pasted page is
// turned down before it is read.
inline constexpr std::size_t kLongestColourText = 256;
std::optional<Colour> ReadColour(const Text& text);

// #FF8000 for (255, 128, 0).
std::string FormatCssHex(Colour colour);

// rgb(255, 128, 0) for (255, 128, 0).
std::string FormatCssRgb(Colour colour);

// hsl(30 100% 50%) for (255, 128, 0): the space syntax, the hue in degrees
// without a unit, each number with the fewest decimals (none where a whole
// number will do) with which ReadColour gives back exactly this colour.
std::string FormatCssHsl(Colour colour);

// oklch(73.2% 0.186 53) for (255, 128, 0): lightness as a percentage,
// chroma, hue in degrees, each with the fewest decimals with which
// ReadColour gives back exactly this colour, and so do a reader that keeps
// the numbers in double precision and a browser that paints oklch() in
// single precision and clips it; greys have chroma and hue 0.
std::string FormatCssOklch(Colour colour);

// WCAG 2's relative luminance (0 black to 1 white) and the contrast ratio
// of two colours, 1 to 21 whichever comes first.
double RelativeLuminance(Colour colour);
double ContrastRatio(Colour one, Colour other);

// "2.51:1": two decimals, rounded down, so a ratio never shows as reaching
// a threshold (4.5:1, 7:1) it falls short of.
std::string FormatContrastRatio(double ratio);

// The CSS name of exactly this colour, lower case; of two names for one
// colour the one CSS had first and sorts first (aqua, fuchsia, gray and the
// -gray spellings, not cyan, magenta, grey). Nothing when it has no name.
std::optional<std::string> CssColourName(Colour colour);

} // namespace varnel
