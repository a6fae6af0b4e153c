#include "LabelFacts.h"

#include "ColourCode.h"

#include <cstddef>
#include <initializer_list>

namespace varnel {

namespace {

Text ascii(const std::string& text)
{
    return Text(text.begin(), text.end());
}

// The pattern with %1, %2... replaced by the arguments in turn; any other
// % stays as it is.
Text fillIn(const Text& pattern, std::initializer_list<Text> arguments)
{
    Text filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t digit = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
        const auto n = static_cast<std::size_t>(digit - u'1');
        if (pattern[i] == u'%' && digit >= u'1' && digit <= u'9' && n < arguments.size()) {
            filled += arguments.begin()[n];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace

ColourFacts LabelFacts(Colour colour)
{
    return ColourFacts{FormatContrastRatio(ContrastRatio(colour, {255, 255, 255})),
                       FormatContrastRatio(ContrastRatio(colour, {0, 0, 0})), CssColourName(colour)};
}

ContrastVerdict JudgeContrast(double ratio)
{
    if (ratio >= 7)
        return ContrastVerdict::Aaa;
    if (ratio >= 4.5)
        return ContrastVerdict::AaAndAaaLarge;
    if (ratio >= 3)
        return ContrastVerdict::AaLargeOnly;
    return ContrastVerdict::Fails;
}

Text LabelDescription(Colour colour, const Text& pattern, const Text& namedPattern, Colour reference,
                      const ReferenceTexts& texts)
{
    const double ratio = ContrastRatio(colour, reference);
    return fillIn(texts.pattern, {LabelDescription(colour, pattern, namedPattern),
                                  ascii(FormatContrastRatio(ratio)), ascii(FormatCssHex(reference).substr(1)),
                                  texts.verdicts[static_cast<std::size_t>(JudgeContrast(ratio))]});
}

Text SampleAnnouncement(SampleSize size, Colour colour, const Text& pattern)
{
    const Text code = ascii(FormatCssHex(colour).substr(1));
    if (size == SampleSize::One)
        return code;
    return fillIn(pattern, {ascii(std::to_string(SampleSide(size))), code});
}

Text LabelDescription(Colour colour, const Text& pattern, const Text& namedPattern)
{
    const ColourFacts facts = LabelFacts(colour);
    // The names and ratios are ASCII.
    if (facts.cssName)
        return fillIn(namedPattern, {ascii(facts.withWhite), ascii(facts.withBlack), ascii(*facts.cssName)});
    return fillIn(pattern, {ascii(facts.withWhite), ascii(facts.withBlack)});
}

} // namespace varnel
