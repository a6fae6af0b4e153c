#pragma once

#include "Channel.h"

#include <optional>

namespace varnel {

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
