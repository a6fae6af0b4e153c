// The table of behaviour run through the channel logic and the recording
// display: every row from a fresh window, every column the logic can show.
#include "BehaviourTable.h"
#include "Channel.h"
#include "FakeDisplay.h"
#include "FakeKeyboard.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

using cases::Action;
using cases::Row;
using testing::FakeDisplay;
using testing::FakeKeyboard;

// The rows are needed by the suite's parameters before a test runs, and again by Reads. A
// function-local static fills on the first call, so both see the same table and the file is read
// once.
const cases::Table& table()
{
    static const cases::Table t = cases::readBehaviourTable(VARNEL_BEHAVIOUR_TABLE);
    return t;
}

// Brings the program's Colour into the table's own type, so both sides of a comparison pass
// through the same toString and a failure prints two texts that can be compared.
cases::Rgb rgb(Colour c)
{
    return {c.r, c.g, c.b};
}

TEST(BehaviourTable, Reads)
{
    // Each bad line is a failure of its own that doesn't stop the test, so one run lists them all.
    for (const std::string& error : table().errors)
        ADD_FAILURE() << error;
    EXPECT_FALSE(table().rows.empty());
}

} // namespace
} // namespace varnel

namespace varnel::cases {
// GoogleTest finds this by argument-dependent lookup, so it must stand in Row's own namespace,
// outside the anonymous one. Failures then show a row by its name.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}
} // namespace varnel::cases

namespace varnel {
namespace {

class Behaviour : public ::testing::TestWithParam<Row> {};

TEST_P(Behaviour, EndsAsTheTableSays)
{
    const Row& row = GetParam();
    if (const auto why = row.leftOutBy("logic"))
        GTEST_SKIP() << "left out: " << row.name << " (logic: " << *why << ")";

    MixState state;
    FakeDisplay display(state);
    FakeKeyboard keyboard(display);
    for (const Action& action : row.actions) {
        switch (action.kind) {
        case Action::Kind::Key:
            // FAIL leaves the test at once: after a key that could not be pressed, the columns
            // would be compared with a state the row never described.
            if (const auto problem = keyboard.key(action.key))
                FAIL() << row.name << ": " << *problem;
            break;
        case Action::Kind::NumLock:
            keyboard.setNumLock(action.on);
            break;
        // Clip only fills the clipboard, for a later key to use; Paste fills it and pastes in one
        // step.
        case Action::Kind::Clip:
            keyboard.clipboard = action.text;
            break;
        case Action::Kind::Paste:
            keyboard.clipboard = action.text;
            keyboard.paste(action.text);
            break;
        case Action::Kind::Write:
            keyboard.write(action.text);
            break;
        }
    }

    for (Channel c : AllChannels) {
        // The channel's number indexes the row's arrays from 0, while the columns count from 1:
        // index 0 is reported as Text1.
        const int i = static_cast<int>(c);
        EXPECT_TRUE(display.box(c).text == row.texts[i])
            << row.name << ": column Text" << i + 1 << ": " << cases::printable(display.box(c).text)
            << ", expected " << cases::printable(row.texts[i]);
        EXPECT_EQ(cases::toString(rgb(display.box(c).colour)), cases::toString(row.tints[i]))
            << row.name << ": column tints, Text" << i + 1;
    }
    EXPECT_EQ(display.caption, row.code) << row.name << ": column code";
    EXPECT_EQ(cases::toString(rgb(display.window)), cases::toString(row.window))
        << row.name << ": column window";
    // No column holds this flag, yet it must be down again after every row's last action.
    EXPECT_FALSE(state.KeyResetFlag) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Table, Behaviour, ::testing::ValuesIn(table().rows),
                         [](const auto& info) { return cases::testName(info.param.name); });

} // namespace
} // namespace varnel
