/*
 * Checks what a box holds after an incoming text has been worked into it. One table gives the
 * box's text, the selection and the incoming text; IncomingEdit gets that text whole, while
 * IncomingPieces gets it in slices and answers at finish(). Either returns a Replacement, which
 * the tests apply to a copy of the box's text and compare with the row.
 */
#include "Incoming.h"
#include "BehaviourTable.h"
#include "FakeDisplay.h"
#include "LongText.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

using testing::printable;

struct IncomingCase {
    const char* name;
    Text current;
    // May run backwards or past the end of current; the rule puts it in order and cuts it back.
    Selection selection;
    Text incoming;
    Text holds; // what the box holds after
    bool asIs;  // whether the toolkit's own insertion of the text may do it
};

void PrintTo(const IncomingCase& row, std::ostream* os)
{
    *os << row.name;
}

class IncomingEditTest : public ::testing::TestWithParam<IncomingCase> {};

TEST_P(IncomingEditTest, HoldsWhatTheRuleGives)
{
    const IncomingCase& row = GetParam();
    const Replacement r = IncomingEdit(row.current, row.selection, row.incoming);
    // The subtraction and the replace below need an ordered range inside the text, so a bad one
    // stops the test here.
    ASSERT_LE(r.replaced.start, r.replaced.end);
    ASSERT_LE(r.replaced.end, row.current.size());
    Text holds = row.current;
    holds.replace(r.replaced.start, r.replaced.end - r.replaced.start, r.text);
    EXPECT_EQ(holds, row.holds) << printable(holds) << ", expected " << printable(row.holds);
    EXPECT_LE(holds.size(), kLongestKeptText);
    EXPECT_EQ(r.asIs, row.asIs);
    // A toolkit doing its own insertion puts the incoming text itself in.
    if (r.asIs) {
        EXPECT_EQ(r.text, row.incoming);
    }
}

// Handed over in pieces, as the page hands over a huge paste, the text
// makes the same replacement as whole.
TEST_P(IncomingEditTest, InPiecesAsWhole)
{
    const IncomingCase& row = GetParam();
    // Slices of 1 and 3 part the CR of "12\r\n34" from its LF; slices of 4096 part a row's 5,000
    // zeros from the digit after them.
    for (const std::size_t size : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
        IncomingPieces pieces(row.current, row.selection);
        // An empty text appends nothing at all, so finish() must also work straight after
        // construction.
        for (std::size_t at = 0; at < row.incoming.size(); at += size)
            pieces.append(std::u16string_view(row.incoming).substr(at, size));
        const Replacement r = pieces.finish();
        Text holds = row.current;
        holds.replace(r.replaced.start, r.replaced.end - r.replaced.start, r.text);
        EXPECT_EQ(holds, row.holds) << printable(holds) << " in pieces of " << size;
        EXPECT_EQ(r.asIs, row.asIs) << "in pieces of " << size;
    }
}

const Text kMegabyte(1 << 20, u'x');

// The box's remaining text and the insertion count together against the bound of 1,000. "12" with
// 998 zeros goes in as it is; with 999 it would be 1,001 characters, so it is read as a number,
// lies above the top and is held as "255". A text past the bound that is no number leaves "0".
// Over {1, 3} in "1234" a "9" replaces "23" and gives "194".
const IncomingCase kIncoming[] = {
    {"a short paste at the insertion point", u"0", {0, 0}, u"12", u"120", true},
    {"digits over the selected text", u"55", {0, 2}, u"7", u"7", true},
    {"CR LF in the middle", u"0", {0, 1}, u"12\r\n34", u"12", false},
    {"lf in the middle at the insertion point", u"0", {0, 0}, u"5\n9", u"50", false},
    {"a lone cr ends the line too", u"0", {1, 1}, u"3\r4", u"03", false},
    {"lf first inserts nothing", u"7", {0, 0}, u"\n12", u"7", false},
    {"lf first over a selection deletes it", u"128", {0, 3}, u"\n12", u"", false},
    {"a selection replaced by the first line", u"1234", {1, 3}, u"9\n8", u"194", false},
    {"a selection made backwards", u"1234", {3, 1}, u"9", u"194", true},
    {"a selection past the end is cut back", u"12", {5, 9}, u"3", u"123", true},
    {"empty incoming deletes the selection", u"128", {1, 3}, u"", u"1", true},
    {"empty incoming at the insertion point", u"12", {1, 1}, u"", u"12", true},
    // Up to the bound the text goes in as it is, number or not: the rules
    // then edit it as any other.
    {"exactly at the bound", u"12", {2, 2}, Text(998, u'0'), u"12" + Text(998, u'0'), true},
    {"a 1000 character text that is no number", u"0", {0, 1}, Text(1000, u'x'), Text(1000, u'x'), true},
    {"1001 characters that are no number", u"0", {0, 1}, Text(1001, u'x'), u"0", false},
    {"bound exceeded by the insertion", u"12", {2, 2}, Text(999, u'0'), u"255", false},
    {"bound exceeded by the box's own text", Text(999, u'0'), {999, 999}, u"12", u"12", false},
    {"thousands of zeros in front of the box's digit", u"7", {0, 0}, Text(5000, u'0'), u"7", false},
    {"zeros, 3, then a line", u"0", {0, 1}, Text(5000, u'0') + u"3\n" + kMegabyte, u"3", false},
    {"a short line, then a megabyte", u"0", {0, 0}, u"5\n" + kMegabyte, u"50", false},
    {"a megabyte of digits before the box's text", u"12", {0, 0}, Text(1 << 20, u'9'), u"255", false},
    {"a letter after a megabyte of digits", u"12", {2, 2}, Text(1 << 20, u'9') + u"x", u"0", false},
    {"zeros and a fraction half to even",
     u"0",
     {0, 1},
     Text(5000, u'0') + u"12.5" + Text(3000, u'0'),
     u"12",
     false},
    {"a line break after the box's bound", u"0", {0, 1}, Text(1200, u'0') + u"7\n8", u"7", false},
};

// Row names hold spaces, which GoogleTest does not allow in a test's name, so they pass through
// testName first.
INSTANTIATE_TEST_SUITE_P(Cases, IncomingEditTest, ::testing::ValuesIn(kIncoming),
                         [](const auto& info) { return cases::testName(info.param.name); });

} // namespace
} // namespace varnel
