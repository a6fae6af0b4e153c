/*
 * Tries out the recent colours and the palette that a window keeps, and the text store that
 * windows share. KeepRecent, AddToPalette and their counterparts change the lists of a
 * KeptColours, and WriteStore and ReadStoreText turn those lists into text and back. To save, a
 * window reads the store, merges its own changes into what it read with MergeKeptColours, writes
 * the result and goes on from that; a KeptColours just read or merged has nothing in Unsaved.
 */
#include "KeptColours.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace varnel {
namespace {

// Colours as the label writes them, so the tables read as the menus will.
Colour c(const char* code)
{
    // The code must be six hexadecimal digits with nothing in front, two for each part: "FF8000"
    // gives 255, 128, 0.
    const std::string text = code;
    return {std::stoi(text.substr(0, 2), nullptr, 16), std::stoi(text.substr(2, 2), nullptr, 16),
            std::stoi(text.substr(4, 2), nullptr, 16)};
}

std::vector<Colour> colours(const std::vector<const char*>& codes)
{
    std::vector<Colour> list;
    for (const char* code : codes)
        list.push_back(c(code));
    return list;
}

// A run of distinct colours, (0, 0, first) upwards, for the bounds.
std::vector<Colour> run(int first, int count)
{
    // The number is split in base 256, so 1000 becomes (0, 3, 232). The colours stay distinct and
    // within range up to 65535.
    std::vector<Colour> list;
    for (int i = first; i < first + count; ++i)
        list.push_back({0, i / 256, i % 256});
    return list;
}

TEST(RecentColours, NewestFirstARepeatMovesUpAtMostTwenty)
{
    // Each row starts with nothing kept and takes its steps from left to right; the expected list
    // has the colour kept last at the front.
    const struct {
        const char* name;
        std::vector<const char*> kept; // "clear" clears
        std::vector<const char*> recent;
    } rows[] = {
        {"none", {}, {}},
        {"newest first", {"FF0000", "00FF00", "0000FF"}, {"0000FF", "00FF00", "FF0000"}},
        {"a repeat moves to the top",
         {"FF0000", "00FF00", "0000FF", "FF0000"},
         {"FF0000", "0000FF", "00FF00"}},
        {"the top again changes nothing", {"FF0000", "00FF00", "00FF00"}, {"00FF00", "FF0000"}},
        {"clear", {"FF0000", "00FF00", "clear"}, {}},
        {"kept after a clear", {"FF0000", "clear", "00FF00", "FF0000"}, {"FF0000", "00FF00"}},
    };
    for (const auto& row : rows) {
        KeptColours kept;
        for (const char* code : row.kept) {
            // Made a std::string because == on two const char* would compare addresses.
            if (std::string(code) == "clear")
                ClearRecent(kept);
            else
                KeepRecent(kept, c(code));
        }
        EXPECT_EQ(kept.Recent, colours(row.recent)) << row.name;
    }
}

TEST(RecentColours, TheTwentyFirstPushesOutTheOldest)
{
    const std::vector<Colour> twenty = run(1, 20);
    KeptColours kept;
    for (const Colour colour : twenty)
        KeepRecent(kept, colour);
    EXPECT_EQ(kept.Recent, std::vector<Colour>(twenty.rbegin(), twenty.rend()));

    // The oldest again comes up from the bottom: nothing falls off.
    KeepRecent(kept, twenty.front());
    ASSERT_EQ(kept.Recent.size(), 20u);
    EXPECT_EQ(kept.Recent.front(), twenty.front());
    EXPECT_EQ(kept.Recent.back(), twenty[1]);

    // A new one: the oldest, now (0, 0, 2), goes.
    KeepRecent(kept, c("FFFFFF"));
    ASSERT_EQ(kept.Recent.size(), 20u);
    EXPECT_EQ(kept.Recent[0], c("FFFFFF"));
    EXPECT_EQ(kept.Recent[1], twenty.front());
    // (0, 0, 2) has dropped off, which leaves (0, 0, 3) at the bottom.
    EXPECT_EQ(kept.Recent.back(), twenty[2]);
}

TEST(Palette, KeepsEachColourOnceInTheOrderAdded)
{
    KeptColours kept;
    const struct {
        const char* code;
        PaletteAdding result;
    } adds[] = {
        {"336699", PaletteAdding::Added},        {"FF8000", PaletteAdding::Added},
        {"336699", PaletteAdding::AlreadyThere}, {"000000", PaletteAdding::Added},
        {"FF8000", PaletteAdding::AlreadyThere},
    };
    // The order of the rows matters: a repeat is recognised against what earlier rows added, and
    // it leaves the colour at its first place.
    for (const auto& add : adds)
        EXPECT_EQ(AddToPalette(kept, c(add.code)), add.result) << add.code;
    EXPECT_EQ(kept.Palette, colours({"336699", "FF8000", "000000"}));
    EXPECT_TRUE(PaletteHas(kept, c("FF8000")));
    EXPECT_FALSE(PaletteHas(kept, c("FF8001")));

    EXPECT_TRUE(RemoveFromPalette(kept, c("FF8000")));
    EXPECT_FALSE(RemoveFromPalette(kept, c("FF8000")));
    EXPECT_FALSE(PaletteHas(kept, c("FF8000")));
    EXPECT_EQ(kept.Palette, colours({"336699", "000000"}));
    // Removed and added again: at the end, as any new colour.
    EXPECT_EQ(AddToPalette(kept, c("FF8000")), PaletteAdding::Added);
    EXPECT_EQ(kept.Palette, colours({"336699", "000000", "FF8000"}));
}

TEST(Palette, TakesNoColourBeyondTenThousand)
{
    KeptColours kept;
    // These end at (0, 39, 14), so FFFFFF is new and takes the last of the 10,000 places.
    for (const Colour colour : run(0, 9999))
        ASSERT_EQ(AddToPalette(kept, colour), PaletteAdding::Added);
    EXPECT_EQ(AddToPalette(kept, c("FFFFFF")), PaletteAdding::Added);
    EXPECT_EQ(AddToPalette(kept, c("FFFFFE")), PaletteAdding::Full);
    // A colour that is there is reported as such even when the palette is full, so being full must
    // not hide a repeat.
    EXPECT_EQ(AddToPalette(kept, c("FFFFFF")), PaletteAdding::AlreadyThere);
    EXPECT_EQ(kept.Palette.size(), 10000u);
    EXPECT_FALSE(PaletteHas(kept, c("FFFFFE")));
}

// Two windows' versions of the store: "stored" is what the other window
// wrote, "mine" starts from what this window last read and then changes.
TEST(MergeKeptColours, KeepsBothWindowsChanges)
{
    struct Step {
        enum { Recent, Clear, Add, Remove } what;
        const char* code;
    };
    // A plain union of the two lists would not do, for it would bring a removed colour back. Where
    // mine removes 111111 and the store has 111111, 222222 and 333333, the last two remain. An
    // addition taken back before it was saved counts as no change, so the other window's own
    // 222222 stays. A clear also drops BBBBBB, which this window had not read, and leaves just
    // what was kept after it.
    const struct {
        const char* name;
        std::vector<const char*> read; // the palette when this window read it
        std::vector<const char*> recentRead;
        std::vector<Step> mine;
        std::vector<const char*> stored; // the palette written since
        std::vector<const char*> recentStored;
        std::vector<const char*> palette;
        std::vector<const char*> recent;
    } rows[] = {
        {"each window's additions, the stored ones first",
         {"111111"},
         {},
         {{Step::Add, "333333"}},
         {"111111", "222222"},
         {},
         {"111111", "222222", "333333"},
         {}},
        {"the same colour added in both is there once",
         {},
         {},
         {{Step::Add, "222222"}, {Step::Add, "333333"}},
         {"333333", "444444"},
         {},
         {"333333", "444444", "222222"},
         {}},
        {"a removal stays done",
         {"111111", "222222"},
         {},
         {{Step::Remove, "111111"}},
         {"111111", "222222", "333333"},
         {},
         {"222222", "333333"},
         {}},
        {"taking back an unsaved addition leaves the other window's",
         {},
         {},
         {{Step::Add, "222222"}, {Step::Remove, "222222"}},
         {"222222"},
         {},
         {"222222"},
         {}},
        {"removed then added again comes back at the end",
         {"111111", "222222"},
         {},
         {{Step::Remove, "111111"}, {Step::Add, "111111"}},
         {"111111", "222222"},
         {},
         {"222222", "111111"},
         {}},
        {"no changes take the stored version whole",
         {"111111"},
         {"AAAAAA"},
         {},
         {},
         {"BBBBBB", "AAAAAA"},
         {},
         {"BBBBBB", "AAAAAA"}},
        {"my recent colours above the other window's",
         {},
         {"AAAAAA"},
         {{Step::Recent, "CCCCCC"}, {Step::Recent, "DDDDDD"}},
         {},
         {"BBBBBB", "AAAAAA"},
         {},
         {"DDDDDD", "CCCCCC", "BBBBBB", "AAAAAA"}},
        {"a repeat moves the stored one up",
         {},
         {"AAAAAA"},
         {{Step::Recent, "AAAAAA"}},
         {},
         {"BBBBBB", "AAAAAA"},
         {},
         {"AAAAAA", "BBBBBB"}},
        {"a clear clears what the other window had kept",
         {},
         {"AAAAAA"},
         {{Step::Recent, "CCCCCC"}, {Step::Clear, ""}, {Step::Recent, "DDDDDD"}},
         {},
         {"BBBBBB", "AAAAAA"},
         {},
         {"DDDDDD"}},
    };
    for (const auto& row : rows) {
        KeptColours stored;
        stored.Palette = colours(row.read);
        stored.Recent = colours(row.recentRead);
        // Going through the store's text gives this window the lists with no changes of its own,
        // as after a real read. The steps below are then its only changes.
        KeptColours mine = ReadStoreText(WriteStore(stored)).Kept;
        for (const Step& step : row.mine) {
            switch (step.what) {
            case Step::Recent:
                KeepRecent(mine, c(step.code));
                break;
            case Step::Clear:
                ClearRecent(mine);
                break;
            case Step::Add:
                AddToPalette(mine, c(step.code));
                break;
            case Step::Remove:
                RemoveFromPalette(mine, c(step.code));
                break;
            }
        }
        stored.Palette = colours(row.stored);
        stored.Recent = colours(row.recentStored);
        const MergedColours merged = MergeKeptColours(mine, stored);
        EXPECT_EQ(merged.Kept.Palette, colours(row.palette)) << row.name;
        EXPECT_EQ(merged.Kept.Recent, colours(row.recent)) << row.name;
        // A merge leaves nothing to save, so the same changes are not merged in a second time.
        EXPECT_EQ(merged.Kept.Unsaved, KeptChanges{}) << row.name;
        EXPECT_EQ(merged.LeftOut, 0u) << row.name;
    }
}

// Two windows each add 500 colours, and each time read the store, merge,
// write it and go on from what they wrote, taking turns unevenly: the store
// holds all 1,000, each window's in the order it added them.
TEST(MergeKeptColours, FiveHundredInEachWindowGiveAThousand)
{
    // An empty store is still a complete one, with its version line and its end, so the first sync
    // can read it.
    std::string store = WriteStore({});
    // A failed ASSERT leaves just this lambda, not the test, and needs it to return nothing.
    // Taking over merged.Kept at the end matters: it brings in the other window's colours and
    // drops the changes already written.
    const auto sync = [&store](KeptColours& window) {
        const ReadStore read = ReadStoreText(store);
        ASSERT_EQ(read.Problem, StoreProblem::None);
        const MergedColours merged = MergeKeptColours(window, read.Kept);
        ASSERT_EQ(merged.LeftOut, 0u);
        store = WriteStore(merged.Kept);
        window = merged.Kept;
    };
    KeptColours one;
    KeptColours other;
    // The two ranges, 0 to 499 and 1000 to 1499, have no colour in common, so it can be told later
    // which window added a colour.
    const std::vector<Colour> ones = run(0, 500);
    const std::vector<Colour> others = run(1000, 500);
    for (std::size_t i = 0; i < 500; ++i) {
        AddToPalette(one, ones[i]);
        AddToPalette(other, others[i]);
        // One writes after every colour; the other only now and then, so
        // its additions meet many of the first one's writes.
        sync(one);
        // True at 3, 10, 17 and so on up to 493, so the other window still has six unsaved colours
        // when the loop ends.
        if (i % 7 == 3)
            sync(other);
    }
    // The other goes first, so that one, syncing last, takes in those six too and ends with the
    // same palette as the store.
    sync(other);
    sync(one);
    const KeptColours last = ReadStoreText(store).Kept;
    ASSERT_EQ(last.Palette.size(), 1000u);
    EXPECT_EQ(one.Palette, last.Palette);
    std::vector<Colour> fromOne;
    std::vector<Colour> fromOther;
    // Undoes the split made by run: (0, 3, 232) gives 1000 again and goes to the other window's
    // list. The palette is gone through from front to back, so each list also shows the order of
    // adding.
    for (const Colour colour : last.Palette)
        (colour.g * 256 + colour.b < 1000 ? fromOne : fromOther).push_back(colour);
    EXPECT_EQ(fromOne, ones);
    EXPECT_EQ(fromOther, others);
}

TEST(MergeKeptColours, CountsWhatDoesNotFitUnderTheBound)
{
    KeptColours stored;
    // One place is left. FFFFFF takes it, FFFFFE is counted as left out, and (0, 0, 5), already
    // stored, needs no place and is not counted.
    stored.Palette = run(0, 9999);
    KeptColours mine;
    AddToPalette(mine, c("FFFFFF"));
    AddToPalette(mine, c("FFFFFE"));
    AddToPalette(mine, {0, 0, 5}); // there already
    const MergedColours merged = MergeKeptColours(mine, stored);
    EXPECT_EQ(merged.Kept.Palette.size(), 10000u);
    EXPECT_EQ(merged.Kept.Palette.back(), c("FFFFFF"));
    EXPECT_EQ(merged.LeftOut, 1u);
}

TEST(Store, WritesTheListsAsAPersonReadsThemAndReadsThemBack)
{
    KeptColours kept;
    kept.Recent = colours({"FF8000", "0A0B0C"});
    kept.Palette = colours({"336699", "FFFFFF", "000000"});
    // Both lists are written from front to back, recent colours before the palette, and the end
    // line tells a whole store from one cut short.
    const std::string text = "varnel-colours 1\n"
                             "recent FF8000\n"
                             "recent 0A0B0C\n"
                             "palette 336699\n"
                             "palette FFFFFF\n"
                             "palette 000000\n"
                             "end\n";
    EXPECT_EQ(WriteStore(kept), text);
    // What this window has not written yet is no part of the store.
    KeepRecent(kept, c("123456"));
    // Puts the list back as it was before KeepRecent, so that Unsaved is the one thing left that
    // could make the text differ.
    kept.Recent = colours({"FF8000", "0A0B0C"});
    EXPECT_EQ(WriteStore(kept), text);

    const ReadStore read = ReadStoreText(text);
    EXPECT_EQ(read.Problem, StoreProblem::None);
    EXPECT_EQ(read.Kept.Recent, kept.Recent);
    EXPECT_EQ(read.Kept.Palette, kept.Palette);
    EXPECT_EQ(read.Kept.Unsaved, KeptChanges{});

    EXPECT_EQ(WriteStore({}), "varnel-colours 1\nend\n");
    EXPECT_EQ(ReadStoreText("varnel-colours 1\nend\n").Problem, StoreProblem::None);
}

TEST(Store, RoundTripsFullListsExactly)
{
    KeptColours kept;
    kept.Recent = run(0, 20);
    kept.Palette = run(0, 10000);
    kept.Palette.back() = c("FFFFFF");
    const std::string text = WriteStore(kept);
    const ReadStore read = ReadStoreText(text);
    ASSERT_EQ(read.Problem, StoreProblem::None);
    EXPECT_EQ(read.Kept.Recent, kept.Recent);
    EXPECT_EQ(read.Kept.Palette, kept.Palette);
    EXPECT_EQ(WriteStore(read.Kept), text);
    EXPECT_LT(text.size(), kLargestStore);
}

TEST(Store, ReadsWhatItCanAndSaysWhereTheStoreWentWrong)
{
    using enum StoreProblem;
    using namespace std::string_literals;
    const struct {
        const char* name;
        // Literals with zero bytes need the s suffix, or the text would end at the first one. They
        // are split after \0 and \x01 where the digits that follow would be read into the escape.
        std::string bytes;
        StoreProblem problem;
        // Counted from 1, and 0 where no line is to blame, as for an empty text. A store that
        // stops after three whole lines gives 4, the line where more was due.
        std::size_t line;
        // What is still read despite the problem. Good lines after a bad one count, but a last
        // colour line without its line break does not, even with all six digits there, and nothing
        // after the end line is taken.
        std::vector<const char*> recent;
        std::vector<const char*> palette;
    } rows[] = {
        {"as an editor leaves it",
         "\xEF\xBB\xBFvarnel-colours 1\r\n\r\n  recent  ff8000 \r\npalette\t336699\r\nend",
         None,
         0,
         {"FF8000"},
         {"336699"}},
        {"empty", "", Truncated, 0, {}, {}},
        {"only blank lines", "\n\n  \n", Truncated, 0, {}, {}},
        {"cut after a line",
         "varnel-colours 1\nrecent FF8000\npalette 336699\n",
         Truncated,
         4,
         {"FF8000"},
         {"336699"}},
        {"cut inside a code", "varnel-colours 1\nrecent FF8000\npalette 3366", Truncated, 3, {"FF8000"}, {}},
        {"cut inside a whole code", "varnel-colours 1\npalette 336699", Truncated, 2, {}, {}},
        {"cut in the version line", "varnel-col", Truncated, 1, {}, {}},
        {"newer",
         "varnel-colours 2\nrecent FF8000\nswatch 336699 Sky\npalette 336699\nend\n",
         NewerVersion,
         1,
         {"FF8000"},
         {"336699"}},
        {"far newer", "varnel-colours 12345678901234567890\nend\n", NewerVersion, 1, {}, {}},
        {"version 0", "varnel-colours 0\nrecent FF8000\nend\n", Nonsense, 1, {"FF8000"}, {}},
        {"no version", "varnel-colours\nrecent FF8000\nend\n", Nonsense, 1, {"FF8000"}, {}},
        {"version line deleted", "recent FF8000\npalette 336699\nend\n", Nonsense, 1, {"FF8000"}, {"336699"}},
        {"another file", "GIMP Palette\nName: Sky\n51 102 153 Sky\n", Nonsense, 1, {}, {}},
        {"an unknown word",
         "varnel-colours 1\nrecent FF8000\nfavourite 336699\npalette 000000\nend\n",
         Nonsense,
         3,
         {"FF8000"},
         {"000000"}},
        {"a code with a #",
         "varnel-colours 1\npalette #336699\npalette 000000\nend\n",
         Nonsense,
         2,
         {},
         {"000000"}},
        {"a code of three digits", "varnel-colours 1\npalette 369\nend\n", Nonsense, 2, {}, {}},
        {"a code and more", "varnel-colours 1\npalette 336699 Sky\nend\n", Nonsense, 2, {}, {}},
        {"a name for a code", "varnel-colours 1\npalette orange\nend\n", Nonsense, 2, {}, {}},
        {"a word alone", "varnel-colours 1\nrecent\nend\n", Nonsense, 2, {}, {}},
        {"a palette colour twice",
         "varnel-colours 1\npalette 336699\npalette 000000\npalette 336699\nend\n",
         Nonsense,
         4,
         {},
         {"336699", "000000"}},
        {"a recent colour twice",
         "varnel-colours 1\nrecent FF8000\nrecent ff8000\nend\n",
         Nonsense,
         3,
         {"FF8000"},
         {}},
        {"the first problem is the one said",
         "varnel-colours 1\npalette 12\npalette #12\nend",
         Nonsense,
         2,
         {},
         {}},
        {"a zero byte",
         "varnel-colours 1\npalette 33\0"
         "699\npalette 000000\nend\n"s,
         Corrupt,
         2,
         {},
         {"000000"}},
        {"zeros where the data was", std::string(64, '\0'), Corrupt, 1, {}, {}},
        {"zero lines", "varnel-colours 1\n\0\0\0\n\0\0\n"s, Corrupt, 2, {}, {}},
        {"a control character",
         "varnel-colours 1\nrecent FF\x01"
         "8000\nend\n",
         Corrupt,
         2,
         {},
         {}},
        {"lines after the end",
         "varnel-colours 1\nrecent FF8000\nend\npalette 336699\nend\n",
         Corrupt,
         4,
         {"FF8000"},
         {}},
        {"six bytes that are no digits",
         "varnel-colours 1\npalette \xC3\xBF\xC3\xBF\xC3\xBF\nend\n",
         Nonsense,
         2,
         {},
         {}},
    };
    for (const auto& row : rows) {
        const ReadStore read = ReadStoreText(row.bytes);
        EXPECT_EQ(read.Problem, row.problem) << row.name;
        EXPECT_EQ(read.Line, row.line) << row.name;
        EXPECT_EQ(read.Kept.Recent, colours(row.recent)) << row.name;
        EXPECT_EQ(read.Kept.Palette, colours(row.palette)) << row.name;
    }
}

std::string storeOf(const char* word, int count)
{
    std::string text = "varnel-colours 1\n";
    // Counting from 1 gives the colours of run(1, count), with colour i on line i + 1, below the
    // version line.
    for (int i = 1; i <= count; ++i) {
        // The longest line made here, "palette 002711", takes 16 bytes with its line break and
        // closing zero.
        char line[32];
        std::snprintf(line, sizeof line, "%s %06X\n", word, static_cast<unsigned>(i));
        text += line;
    }
    return text + "end\n";
}

TEST(Store, HoldsTwentyRecentColours)
{
    const ReadStore twenty = ReadStoreText(storeOf("recent", 20));
    EXPECT_EQ(twenty.Problem, StoreProblem::None);
    EXPECT_EQ(twenty.Kept.Recent, run(1, 20));

    // Line 22 holds the 21st.
    const ReadStore more = ReadStoreText(storeOf("recent", 21));
    EXPECT_EQ(more.Problem, StoreProblem::Nonsense);
    EXPECT_EQ(more.Line, 22u);
    // Unlike KeepRecent, reading keeps the 20 it has and refuses the next. The store goes from
    // newest to oldest, so the surplus line is the oldest colour.
    EXPECT_EQ(more.Kept.Recent, run(1, 20));
}

TEST(Store, RefusesMoreThanTenThousandColoursOrAMegabyte)
{
    const ReadStore most = ReadStoreText(storeOf("palette", 10000));
    EXPECT_EQ(most.Problem, StoreProblem::None);
    EXPECT_EQ(most.Kept.Palette, run(1, 10000));

    // Line 10,002 holds the 10,001st: refused whole.
    const ReadStore more = ReadStoreText(storeOf("palette", 10001));
    EXPECT_EQ(more.Problem, StoreProblem::TooManyColours);
    EXPECT_EQ(more.Line, 10002u);
    // Here nothing is kept, not even the first 10,000, whereas a surplus recent colour costs just
    // its own line.
    EXPECT_EQ(more.Kept, KeptColours{});

    // 1 MB, 1,048,576 bytes, of a store that a person padded with blanks.
    std::string padded = "varnel-colours 1\npalette 336699\n";
    const std::string end = "\nend\n";
    // The blanks follow 336699 on its line and fill what the start and the end leave, so the size
    // comes out exactly at the bound.
    padded.append(1048576 - padded.size() - end.size(), ' ').append(end);
    ASSERT_EQ(padded.size(), 1048576u);
    const ReadStore megabyte = ReadStoreText(padded);
    EXPECT_EQ(megabyte.Problem, StoreProblem::None);
    EXPECT_EQ(megabyte.Kept.Palette, colours({"336699"}));

    const ReadStore over = ReadStoreText(padded + "\n");
    EXPECT_EQ(over.Problem, StoreProblem::TooLarge);
    // The size concerns no single line, so none is named.
    EXPECT_EQ(over.Line, 0u);
    EXPECT_EQ(over.Kept, KeptColours{});
}

} // namespace
} // namespace varnel

namespace varnel {
namespace {

TEST(KeptEntryText, TheCodeThenTheNameWhereThereIsOne)
{
    EXPECT_EQ(KeptEntryText({255, 0, 0}), "FF0000 red");
    // Without a name the code stands alone, with no blank after it.
    EXPECT_EQ(KeptEntryText({255, 128, 0}), "FF8000");
    EXPECT_EQ(KeptEntryText({102, 51, 153}), "663399 rebeccapurple");
}

} // namespace
} // namespace varnel
