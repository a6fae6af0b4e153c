#include "LongText.h"
#include "FakeDisplay.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

using testing::printable;

TEST(FirstLine, EndsAtTheFirstLineBreak)
{
    const std::pair<Text, Text> rows[] = {
        {u"12\n34", u"12"}, {u"12\r\n34", u"12"}, {u"12\r34", u"12"},     {u"\n12", u""},
        {u"128", u"128"},   {u"", u""},           {u"1 2\t3", u"1 2\t3"},
    };
    for (const auto& [text, line] : rows)
        EXPECT_EQ(printable(FirstLine(text)), printable(line)) << printable(text);
}

const Text kHalfwayAbove254_5 = u"254.5000000000000142108547152020037174224853515625";

const std::pair<Text, Text> kShortForms[] = {
    {u"007", u"007"},
    {u"300", u"300"}, // short texts are the rules' to edit, as they are
    {Text(1000, u'0'), Text(1000, u'0')},
    // At the bound a text that is no number is still the box's own to
    // edit: the short form is the text, not the "0" the rules make of it.
    {Text(1000, u'x'), Text(1000, u'x')},
    {u"12x" + Text(997, u'0'), u"12x" + Text(997, u'0')},
    {Text(1001, u'0'), u"0"},
    {Text(5000, u'0') + u"128", u"128"},
    {Text(5000, u'0') + u"300", u"255"},
    {Text(1 << 20, u'7'), u"255"},
    {Text(1 << 20, u'7') + u"x", u"0"},
    {u"12x" + Text(5000, u'0'), u"0"},
    {u"254.5" + Text(5000, u'0'), u"254"},
    {u"255.5" + Text(5000, u'0'), u"255"},
    // What only a reader of the whole text can tell: a digit thousands of
    // places into the fraction, a point or a letter at the very end, a
    // point among the first three characters.
    // 254.5 and the next double, 2^-45 above it, and the point halfway
    // between them: a tie, to the even 254.5 and so to 254, unless a digit
    // far beyond makes it more than halfway.
    {kHalfwayAbove254_5 + Text(5000, u'0'), u"254"},
    {kHalfwayAbove254_5 + Text(5000, u'0') + u"1", u"255"},
    {u"254.5" + Text(5000, u'0') + u"1", u"254"},
    {u"255." + Text(5000, u'0') + u"1", u"255"},
    {u"254.4" + Text(5000, u'9'), u"254"},
    {u"128" + Text(5000, u'0') + u".", u"255"},
    {Text(5000, u'0') + u"12.5" + Text(5000, u'0'), u"12"},
    {Text(5000, u'0') + u"12.5" + Text(5000, u'0') + u".", u"0"},
    {Text(5000, u'0') + u"1234" + Text(5000, u'0') + u"x", u"0"},
    {u"1.5" + Text(5000, u'0'), u"0"},
    {u"." + Text(5000, u'5'), u"0"},
    {Text(2, u'0') + u"." + Text(5000, u'5'), u"0"},
    {Text(3, u'0') + u"." + Text(5000, u'5'), u"1"},
};

// The short form is what the box would end up holding: putting it in the box
// in place of the long text changes nothing the rules show.
TEST(ShortForm, IsWhatTheRulesLeave)
{
    for (const auto& [text, shortForm] : kShortForms) {
        const Text got = ShortForm(text);
        EXPECT_EQ(printable(got), printable(shortForm)) << text.size() << " characters";
        EXPECT_EQ(ShortForm(got), got); // and the rules keep it
    }
}

// Read in pieces of any size, a text has the short form it has whole.
TEST(ShortFormReader, GivesTheShortFormOfTheWhole)
{
    for (const auto& [text, shortForm] : kShortForms) {
        for (const std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, text.size()}) {
            ShortFormReader reader;
            for (std::size_t at = 0; at < text.size(); at += size)
                reader.append(std::u16string_view(text).substr(at, size));
            EXPECT_EQ(printable(reader.shortForm()), printable(shortForm))
                << text.size() << " characters in pieces of " << size;
        }
    }
}

} // namespace
} // namespace varnel
