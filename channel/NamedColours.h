// The 148 named colours of CSS Color 4 (transparent and currentColor are
// keywords of their own there, and no colour of the mix).
#pragma once

#include "Channel.h"

#include <span>
#include <string_view>

namespace varnel {

struct NamedColour {
    std::string_view name; // lower case, as CSS lists them
    Colour colour;
};

// In alphabetical order, so an alias's first name (aqua before cyan,
// fuchsia before magenta, gray before grey) comes first.
std::span<const NamedColour> NamedColours();

// The colour of a name already in lower case.
const NamedColour* FindNamedColour(std::u16string_view lowerCaseName);

} // namespace varnel
