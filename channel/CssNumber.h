// The numbers of CSS text, read without the C library: strtod and stream
// parsing follow the locale (a decimal comma would break "0.5"), and not
// every standard library Varnel is built with has a floating-point
// from_chars.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// Consumes the CSS number at the start of rest: an optional sign, digits
// with an optional fraction (".5" and "5.5", not "5."), and an optional
// exponent ("1e3", "1E-3"; an "e" not followed by digits is left in rest).
// Gives nothing and leaves rest alone when no number starts there.
//
// The value is the nearest double or one of its neighbours: far finer than
// the single precision a browser keeps a number in. Too large an exponent
// gives an infinity, too small a zero.
std::optional<double> ConsumeCssNumber(std::u16string_view& rest);

// What ConsumeCssNumber gives for the text of digits / 10^decimals, so a
// writer can know what its text will read as without reading it.
double DecimalValue(std::uint64_t digits, int decimals);

// digits / 10^decimals as text, with no trailing zeros after the point and
// no point when there is no fraction: 7320 with 2 decimals is "73.2".
std::string FormatDecimal(std::uint64_t digits, int decimals);

} // namespace varnel
