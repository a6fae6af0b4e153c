// What the label says of the colour it shows, beyond its code, and when its
// menu offers Paste Colour: the same in every program.
#pragma once

#include "Channel.h"
#include "RegionAverage.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// WCAG 2's verdict on a pair of colours for text: AA asks 4.5:1 of normal
// text and 3:1 of large, AAA 7:1 and 4.5:1. Judged on the ratio as it is,
// never rounded: 4.4999:1 is not AA.
enum class ContrastVerdict { Aaa, AaAndAaaLarge, AaLargeOnly, Fails };
ContrastVerdict JudgeContrast(double ratio);

// The verdicts in English, in ContrastVerdict's order: what --contrast
// prints; window/Design.h gives the same to the translators.
inline constexpr std::array<std::string_view, 4> kContrastVerdicts{"AAA", "AA, and AAA for large text",
                                                                   "AA for large text only", "fails AA"};

// What a reference colour (Set as Reference) adds to the description, in
// the user's language: pattern has %1 for the description without it, %2
// the contrast of the mix with the reference, %3 the reference's code and
// %4 the verdict, one of verdicts in ContrastVerdict's order.
struct ReferenceTexts {
    Text pattern;
    std::array<Text, 4> verdicts;
};

Text LabelDescription(Colour colour, const Text& pattern, const Text& namedPattern, Colour reference,
                      const ReferenceTexts& texts);

// The same words as the tooltip shows them, the reference's part on a line
// of its own: on one line they run past the edge of a small screen. The
// line breaks after %1 and the stop that ends it, in place of the space
// after that; where %1 ends the pattern, before it.
Text LabelToolTip(Colour colour, const Text& pattern, const Text& namedPattern, Colour reference,
                  const ReferenceTexts& texts);

// What a screen reader hears of the colour under the picker's lens: its
// code alone for one pixel, or pattern with %1 the sample's side and %2 the
// code of the mean ("5 by 5 average, 7A5C3E").
Text SampleAnnouncement(SampleSize size, Colour colour, const Text& pattern);

// Paste Colour is offered unless the clipboard is known to hold no colour:
// holdsColour is nothing while that is not known yet (the clipboard's owner
// has not answered, or only asking the user would tell), and choosing the
// entry then finds out.
constexpr bool PasteColourEnabled(std::optional<bool> holdsColour)
{
    return holdsColour.value_or(true);
}

} // namespace varnel
