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

// The short form is what the box would end up holding: putting it in the box
// in place of the long text changes nothing the rules show.
TEST(ShortForm, IsWhatTheRulesLeave)
{
    const std::pair<Text, Text> rows[] = {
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
    };
    for (const auto& [text, shortForm] : rows) {
        const Text got = ShortForm(text);
        EXPECT_EQ(printable(got), printable(shortForm)) << text.size() << " characters";
        EXPECT_EQ(ShortForm(got), got); // and the rules keep it
    }
}

} // namespace
} // namespace varnel
