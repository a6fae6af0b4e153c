// CSS Color 4's colour syntax, as far as it gives an opaque colour that the
// mix can show: read with the style-sheet tokenizer's rules, so whatever
// spacing, comments, case and number forms a browser takes are taken.
#pragma once

#include "Channel.h"
#include "ColourSpace.h"

#include <optional>
#include <string_view>

namespace varnel {

// One colour and nothing else, blanks and comments around it allowed:
// #RGB, #RGBA, #RRGGBB, #RRGGBBAA; rgb(), rgba(), hsl() and hsla() in the
// comma and the space syntax; hwb(), lab(), lch(), oklab(), oklch(), and
// color() in srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb,
// prophoto-rgb, rec2020, xyz, xyz-d50 and xyz-d65; the named colours. Nothing when the colour is
// not opaque (transparent, an alpha below 1, #RGBA with A below F) or is
// no fixed colour (currentColor, system colours), and nothing for calc()
// and the other math functions, relative colours (rgb(from ...)),
// color-mix(), and a function the text leaves open at its end, which a
// style sheet's parser would close but a cut-short copy more likely left.
//
// Numbers are kept at the precision a browser keeps them: single for most
// forms, so that hsl(0 0% 49.999999%) is 128 grey where 49.99999% is 127,
// double for color() and hwb(), so that color(srgb 1 0.7 0) is 255, 179, 0;
// an infinite number is kept as the largest float, and an infinite hue is 0.
// Channels are rounded to nearest with halves up. rgb(), hsl() and hwb()
// clip each channel into range as CSS does for them (rgb(257 30 40) is 255,
// 30, 40), hsl()'s saturation and lightness and hwb()'s whiteness and
// blackness clamped first as Chromium clamps them (hsl(120 200% 25%) is 0,
// 128, 0); every other form is gamut-mapped as CSS Color 4 maps a colour to
// sRGB.
std::optional<Colour> ReadCssColour(std::u16string_view text);

// RRGGBB without its #, read as the same digits with it: blanks and
// comments around it allowed on either side, as around any colour.
std::optional<Colour> ReadBareCssHex(std::u16string_view text);

// What ReadCssColour makes of hsl(HUE SATURATION% LIGHTNESS%) and of
// oklch(LIGHTNESS CHROMA HUE) whose numbers it has read as these (hue in
// degrees, the oklch lightness 0 to 1), so a writer can find its shortest
// text without reading each try.
Colour ResolveHsl(double hue, double saturationPercent, double lightnessPercent);
Colour ResolveOklch(double lightness, double chroma, double hue);

// The sRGB that ResolveHsl clips to 8 bits, for a writer that judges its
// tries a channel at a time (see ClipsToLevel).
Rgb ResolvedHslComponents(double hue, double saturationPercent, double lightnessPercent);

// A number as the reader keeps it: in single precision, clamped to its range.
double SinglePrecision(double value);

} // namespace varnel
