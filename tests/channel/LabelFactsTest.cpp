#include "LabelFacts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace varnel {
namespace {

// Contrast ratios worked out by hand from WCAG 2's relative luminance
// (linearised sRGB weighted 0.2126, 0.7152, 0.0722, plus 0.05 each side),
// written with two decimals rounded down; the names from CSS's published
// list of named colours.
TEST(LabelFacts, ContrastWithWhiteAndBlackAndTheCssName)
{
    const struct {
        const char* name;
        Colour colour;
        const char* withWhite;
        const char* withBlack;
        std::optional<std::string> cssName;
    } rows[] = {
        {"white", {255, 255, 255}, "1.00:1", "21.00:1", "white"},
        {"black", {0, 0, 0}, "21.00:1", "1.00:1", "black"},
        {"red, 3.998 shown as 3.99", {255, 0, 0}, "3.99:1", "5.25:1", "red"},
        {"gray, not grey", {128, 128, 128}, "3.94:1", "5.31:1", "gray"},
        {"just under 4.5 with white", {119, 119, 119}, "4.47:1", "4.68:1", std::nullopt},
        {"just over 4.5 with white", {118, 118, 118}, "4.54:1", "4.62:1", std::nullopt},
        {"orange without a name", {255, 128, 0}, "2.51:1", "8.33:1", std::nullopt},
        {"rebeccapurple", {102, 51, 153}, "8.40:1", "2.49:1", "rebeccapurple"},
        {"peru", {205, 133, 63}, "2.99:1", "7.02:1", "peru"},
        {"a blue off peru's by one", {205, 133, 64}, "2.98:1", "7.02:1", std::nullopt},
    };
    for (const auto& row : rows) {
        const ColourFacts facts = LabelFacts(row.colour);
        EXPECT_EQ(facts.withWhite, row.withWhite) << row.name;
        EXPECT_EQ(facts.withBlack, row.withBlack) << row.name;
        EXPECT_EQ(facts.cssName, row.cssName) << row.name;
    }
}

// The one text every program's label describes its colour with; the
// patterns are the translated ones, in any order of their arguments.
TEST(LabelDescription, FillsTheFactsIntoThePatternForTheColour)
{
    const Text plain = u"Colour code. Contrast %1 with white, %2 with black";
    const Text named = u"Colour code, named %3 in CSS. Contrast %1 with white, %2 with black";
    EXPECT_EQ(LabelDescription({255, 128, 0}, plain, named),
              u"Colour code. Contrast 2.51:1 with white, 8.33:1 with black");
    EXPECT_EQ(LabelDescription({102, 51, 153}, plain, named),
              u"Colour code, named rebeccapurple in CSS. Contrast 8.40:1 with white, 2.49:1 with black");
    // A language that says the name last and black first; a lone % stays.
    EXPECT_EQ(LabelDescription({255, 0, 0}, u"%2 / %1 (100%)", u"%2 / %1: %3 %"), u"5.25:1 / 3.99:1: red %");
    EXPECT_EQ(LabelDescription({255, 128, 0}, u"%2 / %1 (100%)", u"%3"), u"8.33:1 / 2.51:1 (100%)");
}

// At and either side of each threshold; the ratios worked out apart from
// this code from WCAG 2's formula.
TEST(JudgeContrast, WcagTwosThresholdsNeverRounded)
{
    using enum ContrastVerdict;
    const std::pair<double, ContrastVerdict> rows[] = {
        {21, Aaa},
        {7, Aaa},
        {6.9999, AaAndAaaLarge},
        {4.5, AaAndAaaLarge},
        {4.4999, AaLargeOnly},
        {3, AaLargeOnly},
        {2.9999, Fails},
        {1, Fails},
    };
    for (const auto& [ratio, verdict] : rows)
        EXPECT_EQ(JudgeContrast(ratio), verdict) << ratio;
}

// The ratios worked out by hand from WCAG 2's relative luminance, found
// just either side of each threshold with white; the verdict is the
// ratio's, not the two decimals': 008580 is 4.49995:1.
TEST(LabelDescription, GoesOnWithTheContrastWithTheReference)
{
    const Text plain = u"Colour code. Contrast %1 with white, %2 with black";
    const Text named = u"Colour code, named %3 in CSS. Contrast %1 with white, %2 with black";
    const ReferenceTexts english{
        u"%1. Contrast %2 with the reference %3: %4",
        {u"AAA", u"AA, and AAA for large text", u"AA for large text only", u"fails AA"}};
    constexpr Colour kWhite{255, 255, 255};
    const struct {
        const char* name;
        Colour colour;
        Colour reference;
        const char16_t* added;
    } rows[] = {
        {"777777 on white",
         {119, 119, 119},
         kWhite,
         u"Contrast 4.47:1 with the reference FFFFFF: AA for large text only"},
        {"4.49995",
         {0, 133, 128},
         kWhite,
         u"Contrast 4.49:1 with the reference FFFFFF: AA for large text only"},
        {"4.50013",
         {11, 137, 64},
         kWhite,
         u"Contrast 4.50:1 with the reference FFFFFF: AA, and AAA for large text"},
        {"6.99960",
         {33, 101, 64},
         kWhite,
         u"Contrast 6.99:1 with the reference FFFFFF: AA, and AAA for large text"},
        {"7.00037", {27, 53, 255}, kWhite, u"Contrast 7.00:1 with the reference FFFFFF: AAA"},
        {"3.00009",
         {10, 169, 128},
         kWhite,
         u"Contrast 3.00:1 with the reference FFFFFF: AA for large text only"},
        {"2.99979", {0, 153, 255}, kWhite, u"Contrast 2.99:1 with the reference FFFFFF: fails AA"},
        {"a reference not white, the mix lighter",
         {255, 128, 0},
         {0, 0, 255},
         u"Contrast 3.41:1 with the reference 0000FF: AA for large text only"},
        {"the mix itself",
         {255, 128, 0},
         {255, 128, 0},
         u"Contrast 1.00:1 with the reference FF8000: fails AA"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LabelDescription(row.colour, plain, named, row.reference, english),
                  LabelDescription(row.colour, plain, named) + u". " + row.added)
            << row.name;
    EXPECT_EQ(LabelDescription({102, 51, 153}, plain, named, {0, 0, 0}, english),
              u"Colour code, named rebeccapurple in CSS. Contrast 8.40:1 with white, 2.49:1 with black. "
              u"Contrast 2.49:1 with the reference 000000: fails AA");
    // A language that puts the verdict first and the description last.
    const ReferenceTexts reordered{u"[%4] %3 %2 / %1", {u"3", u"2", u"1", u"0"}};
    EXPECT_EQ(LabelDescription({119, 119, 119}, u"%1", u"%1", kWhite, reordered),
              u"[1] FFFFFF 4.47:1 / 4.47:1");
}

// The tooltip breaks the line where the reference's part begins, however a
// language words and orders it: 777777 is 4.47:1 with white.
TEST(LabelToolTip, PutsTheReferenceOnALineOfItsOwn)
{
    const std::array<Text, 4> verdicts{u"3", u"2", u"1", u"0"};
    const struct {
        const char* name;
        const char16_t* pattern;
        const char16_t* shown;
    } rows[] = {
        {"a full stop and a space", u"%1. Contrast %2 with the reference %3: %4",
         u"4.47:1.\nContrast 4.47:1 with the reference FFFFFF: 1"},
        {"an ideographic full stop", u"%1\u3002\u57FA\u6E96\u8272 %3 (%4)",
         u"4.47:1\u3002\n\u57FA\u6E96\u8272 FFFFFF (1)"},
        {"no stop", u"%1 \u2014 %2", u"4.47:1\n\u2014 4.47:1"},
        {"the description last", u"[%4] %3 %2 / %1", u"[1] FFFFFF 4.47:1 /\n4.47:1"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LabelToolTip({119, 119, 119}, u"%1", u"%1", {255, 255, 255},
                               ReferenceTexts{row.pattern, verdicts}),
                  row.shown)
            << row.name;
}

// The code as the label shows it; the side given where more than a pixel is
// taken, in any order a language puts them.
TEST(SampleAnnouncement, TheSizeWithTheCode)
{
    const Text english = u"%1 by %1 average, %2";
    const Colour colour{122, 92, 62};
    EXPECT_EQ(SampleAnnouncement(SampleSize::One, colour, english), u"7A5C3E");
    EXPECT_EQ(SampleAnnouncement(SampleSize::Three, colour, english), u"3 by 3 average, 7A5C3E");
    EXPECT_EQ(SampleAnnouncement(SampleSize::Five, colour, english), u"5 by 5 average, 7A5C3E");
    EXPECT_EQ(SampleAnnouncement(SampleSize::Fifteen, {0, 0, 0}, english), u"15 by 15 average, 000000");
    EXPECT_EQ(SampleAnnouncement(SampleSize::Nine, colour, u"%2 (%1×%1)"), u"7A5C3E (9×9)");
}

TEST(PasteColourEnabled, OfferedUnlessTheClipboardIsKnownToHoldNoColour)
{
    EXPECT_TRUE(PasteColourEnabled(std::nullopt));
    EXPECT_TRUE(PasteColourEnabled(true));
    EXPECT_FALSE(PasteColourEnabled(false));
}

} // namespace
} // namespace varnel
