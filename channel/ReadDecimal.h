#pragma once

#include "Channel.h"

#include <cstddef>
#include <optional>

namespace varnel {

// Every point halfway between two doubles under 1000 is a multiple of
// 2^-1075, and so of 10^-1075: past that many fraction digits only whether
// any digit is nonzero can still move a number across one.
inline constexpr std::size_t kFractionDigitsThatCount = 1075;

// Reads a box's whole text as a number: ASCII digits, optionally one "." and
// more digits, nothing else. No sign, exponent, spaces or locale separators,
// whatever the user's locale. Gives nothing when the text is not such a number.
//
// Numbers of 1000 and above all read as 1000: the rules only ask whether a
// number lies above 255, and a megabyte of digits must not cost more than one
// linear pass.
std::optional<double> ReadDecimal(const Text& text);

// Rounds to the nearest integer, a half to the even neighbour (100.5 -> 100).
double RoundHalfEven(double number);

} // namespace varnel
