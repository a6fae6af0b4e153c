// What the label says of the colour it shows, beyond its code, and when its
// menu offers Paste Colour: the same in every program.
#pragma once

#include "Channel.h"

#include <optional>
#include <string>

namespace varnel {

struct ColourFacts {
    // WCAG 2 contrast ratios as FormatContrastRatio writes them, "2.51:1".
    std::string withWhite;
    std::string withBlack;
    // Where the colour is exactly a CSS named colour, that name.
    std::optional<std::string> cssName;
};

ColourFacts LabelFacts(Colour colour);

// The label's tooltip and accessible description: pattern, or namedPattern
// where the colour has a CSS name, in the user's language, with %1 the
// contrast with white, %2 with black and %3 the name.
Text LabelDescription(Colour colour, const Text& pattern, const Text& namedPattern);

// Paste Colour is offered unless the clipboard is known to hold no colour:
// holdsColour is nothing while that is not known yet (the clipboard's owner
// has not answered, or only asking the user would tell), and choosing the
// entry then finds out.
constexpr bool PasteColourEnabled(std::optional<bool> holdsColour)
{
    return holdsColour.value_or(true);
}

} // namespace varnel
