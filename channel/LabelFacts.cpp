/*
 * Builds the label's description, its tooltip and the sample announcement by filling computed
 * facts into translated patterns. The shorter LabelDescription gives the contrasts with white and
 * black and any CSS name. withReference puts that text into the reference pattern with the ratio,
 * code and verdict, and serves both the longer LabelDescription and LabelToolTip, which differ
 * only in the line break.
 */
#include "LabelFacts.h"

#include "ColourCode.h"

#include <cstddef>
#include <initializer_list>

namespace varnel {

namespace {

// Widens byte by byte, which is right for ASCII alone: each byte of a longer UTF-8 sequence would
// become a character of its own.
Text ascii(const std::string& text)
{
    return Text(text.begin(), text.end());
}

// The pattern with %1, %2... replaced by the arguments in turn; any other
// % stays as it is.
Text fillIn(const Text& pattern, std::initializer_list<Text> arguments)
{
    Text filled;
    // Runs over the pattern once and does not look at inserted text again, so a "%2" inside an
    // argument would stay. With two arguments "%3" stays too, and "%10" is read as %1 followed by
    // a 0.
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

namespace {

Text withReference(const Text& referencePattern, Colour colour, const Text& pattern, const Text& namedPattern,
                   Colour reference, const ReferenceTexts& texts)
{
    const double ratio = ContrastRatio(colour, reference);
    // The verdict's number is its index in texts.verdicts, so the enumeration and that array must
    // keep the same order. substr(1) drops the hash sign of the CSS code.
    return fillIn(referencePattern,
                  {LabelDescription(colour, pattern, namedPattern), ascii(FormatContrastRatio(ratio)),
                   ascii(FormatCssHex(reference).substr(1)),
                   texts.verdicts[static_cast<std::size_t>(JudgeContrast(ratio))]});
}

// The pattern with a line break after %1, as LabelToolTip says.
Text brokenAfterDescription(Text pattern)
{
    const std::size_t at = pattern.find(u"%1");
    if (at == Text::npos)
        return pattern;
    const auto isSpace = [](char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u3000'; };
    std::size_t end = at + 2;
    if (end == pattern.size()) {
        // "%2 %1" becomes "%2", a line break and "%1"; a pattern of "%1" alone stays whole, as a
        // break would leave an empty first line.
        std::size_t start = at;
        while (start > 0 && isSpace(pattern[start - 1]))
            --start;
        return start == 0 ? pattern : pattern.replace(start, at - start, u"\n");
    }
    // The stop is the full stop of the Latin and Cyrillic scripts or of
    // Chinese and Japanese, or a colon: whatever a translation put there.
    constexpr std::u16string_view kStops = u".:;,\u3002\uFF0E\uFF1A\uFF1B\uFF0C\u3001";
    if (kStops.find(pattern[end]) != std::u16string_view::npos)
        ++end;
    std::size_t next = end;
    while (next < pattern.size() && isSpace(pattern[next]))
        ++next;
    // "%1. Contrast" breaks between the stop and "Contrast". Where no space follows the stop, as
    // in Chinese or Japanese, the replaced span is empty and the break is simply inserted.
    return pattern.replace(end, next - end, u"\n");
}

} // namespace

Text LabelDescription(Colour colour, const Text& pattern, const Text& namedPattern, Colour reference,
                      const ReferenceTexts& texts)
{
    return withReference(texts.pattern, colour, pattern, namedPattern, reference, texts);
}

Text LabelToolTip(Colour colour, const Text& pattern, const Text& namedPattern, Colour reference,
                  const ReferenceTexts& texts)
{
    // The break goes in before the pattern is filled, while %1 still marks where the description
    // ends.
    return withReference(brokenAfterDescription(texts.pattern), colour, pattern, namedPattern, reference,
                         texts);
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
