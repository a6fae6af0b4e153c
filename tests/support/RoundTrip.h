// Every form Varnel writes a colour in must read back as that colour: shared
// by the sampled round trip of the unit tests and the exhaustive one of the
// fuzz build.
#pragma once

#include "ColourCode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace varnel::testing {

inline std::array<std::string, 5> writtenForms(Colour colour)
{
    const std::string hex = FormatCssHex(colour);
    return {hex, hex.substr(1), FormatCssRgb(colour), FormatCssHsl(colour), FormatCssOklch(colour)};
}

// The first form of the colour that reads as anything else, with what it
// read as.
inline std::optional<std::string> formNotReadingBack(Colour colour)
{
    for (const std::string& written : writtenForms(colour)) {
        const std::optional<Colour> read = ReadColour(Text(written.begin(), written.end()));
        if (read != colour) {
            return FormatCssHex(colour) + " written as " + written + " reads as " +
                   (read ? FormatCssHex(*read) : std::string("nothing"));
        }
    }
    return std::nullopt;
}

inline Colour colourNumber(std::uint32_t n)
{
    return {static_cast<int>(n & 0xFF), static_cast<int>(n >> 8 & 0xFF), static_cast<int>(n >> 16 & 0xFF)};
}

} // namespace varnel::testing
