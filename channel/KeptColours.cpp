/*
 * Edits the recent colours and the palette, merges two versions of them, and turns them into the
 * store's text and back. An edit changes the list itself and, beside it, the short record in
 * Unsaved. MergeKeptColours replays that record on the lists read from the store, and WriteStore
 * puts the merged lists into text without it. The merge and the reader find repeated colours
 * through hash sets of keyOf values, so a palette of thousands is not searched again for each
 * colour.
 */
#include "KeptColours.h"

#include "Channel.h"
#include "ColourCode.h"
#include "ColourForm.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>

namespace varnel {

namespace {

constexpr std::string_view kVersionWord = "varnel-colours";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kRecentWord = "recent";
constexpr std::string_view kPaletteWord = "palette";
constexpr std::string_view kEndLine = "end";

// Packs a colour into one number for the hash sets: FF8000 is 255 << 16 | 128 << 8 | 0, or
// 16744448. Two colours differ in their keys only as long as each channel is within 0 to 255, as a
// larger one would run into its neighbour's bits.
std::uint32_t keyOf(Colour colour)
{
    return static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 |
           static_cast<std::uint32_t>(colour.b);
}

// Erasing first keeps the colour in the list once. The list then grows by at most one, and the
// resize cuts from the back, where the oldest is.
void moveToTop(std::vector<Colour>& list, Colour colour)
{
    std::erase(list, colour);
    list.insert(list.begin(), colour);
    if (list.size() > kMostRecentColours)
        list.resize(kMostRecentColours);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The word before the first blank, and what follows the blanks after it.
std::pair<std::string_view, std::string_view> splitWord(std::string_view line)
{
    // The line comes in trimmed and not empty, so the word is never empty. "recent FF8000 x" gives
    // the rest "FF8000 x", which readCode turns down for its length.
    const std::size_t blank = line.find_first_of(" \t");
    if (blank == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, blank), trimmed(line.substr(blank))};
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Exactly six hex digits, as the label shows a colour; a person may type
// them in lower case.
std::optional<Colour> readCode(std::string_view code)
{
    if (code.size() != 6)
        return std::nullopt;
    int channels[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hexDigit(code[2 * i]);
        const int low = hexDigit(code[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Two digits give 0 to 255, the range keyOf needs: "7A" is 7 * 16 + 10 = 122.
        channels[i] = high * 16 + low;
    }
    return Colour{channels[0], channels[1], channels[2]};
}

bool holdsNoText(std::string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII text are negative and would count as
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

std::string codeOf(Colour colour)
{
    return FormatCode(colour.r) + FormatCode(colour.g) + FormatCode(colour.b);
}

} // namespace

std::string KeptEntryText(Colour colour)
{
    std::string text = FormatColour(colour, ColourForm::Code);
    if (const std::optional<std::string> name = CssColourName(colour))
        text += " " + *name;
    return text;
}

// The record can be cut to the same length as the list: an addition that twenty newer ones pushed
// off would not outlast the replay either.
void KeepRecent(KeptColours& kept, Colour colour)
{
    moveToTop(kept.Recent, colour);
    moveToTop(kept.Unsaved.RecentAdded, colour);
}

// The additions so far go, as the clear would wipe them out. Later ones gather in RecentAdded
// again, so the replay has to clear first and add after.
void ClearRecent(KeptColours& kept)
{
    kept.Recent.clear();
    kept.Unsaved.RecentAdded.clear();
    kept.Unsaved.RecentCleared = true;
}

bool PaletteHas(const KeptColours& kept, Colour colour)
{
    return std::find(kept.Palette.begin(), kept.Palette.end(), colour) != kept.Palette.end();
}

PaletteAdding AddToPalette(KeptColours& kept, Colour colour)
{
    // Asked before the limit, so that a colour already in a full palette gives AlreadyThere and
    // not Full.
    if (PaletteHas(kept, colour))
        return PaletteAdding::AlreadyThere;
    if (kept.Palette.size() >= kMostPaletteColours)
        return PaletteAdding::Full;
    kept.Palette.push_back(colour);
    kept.Unsaved.PaletteAdded.push_back(colour);
    return PaletteAdding::Added;
}

// A stored colour that is removed, added again and removed again stays in PaletteRemoved once: the
// first removal put it there, and the last only takes back the addition. The replay therefore
// still removes it from the store.
bool RemoveFromPalette(KeptColours& kept, Colour colour)
{
    if (std::erase(kept.Palette, colour) == 0)
        return false;
    // Taking back an addition the store never saw leaves the store as it is:
    // another window may have added the same colour meanwhile, and that one
    // stays.
    if (std::erase(kept.Unsaved.PaletteAdded, colour) == 0)
        kept.Unsaved.PaletteRemoved.push_back(colour);
    return true;
}

MergedColours MergeKeptColours(const KeptColours& mine, const KeptColours& stored)
{
    MergedColours merged;
    KeptColours& kept = merged.Kept;
    const KeptChanges& changes = mine.Unsaved;

    if (!changes.RecentCleared)
        kept.Recent = stored.Recent;
    // RecentAdded has the newest first and moveToTop puts each colour on top, so the replay runs
    // from the back. With A, B stored and C, B added, B goes up first and then C, which gives C,
    // B, A.
    for (auto colour = changes.RecentAdded.rbegin(); colour != changes.RecentAdded.rend(); ++colour)
        moveToTop(kept.Recent, *colour);

    std::unordered_set<std::uint32_t> removed;
    for (const Colour colour : changes.PaletteRemoved)
        removed.insert(keyOf(colour));
    std::unordered_set<std::uint32_t> present;
    // A colour that the stored palette holds twice is also dropped here, as only its first
    // insertion into present succeeds.
    for (const Colour colour : stored.Palette) {
        if (!removed.contains(keyOf(colour)) && present.insert(keyOf(colour)).second)
            kept.Palette.push_back(colour);
    }
    for (const Colour colour : changes.PaletteAdded) {
        // Skipped before the limit is looked at: a colour the other window has already stored is
        // not left out and must not be counted so. With 9,999 colours in the merged palette and
        // three new ones to add, the first fits and LeftOut becomes 2.
        if (present.contains(keyOf(colour)))
            continue;
        if (kept.Palette.size() >= kMostPaletteColours) {
            ++merged.LeftOut;
            continue;
        }
        present.insert(keyOf(colour));
        kept.Palette.push_back(colour);
    }
    return merged;
}

std::string WriteStore(const KeptColours& kept)
{
    std::string text;
    // The longest entry, "palette 336699" with its line feed, takes 15 bytes, and the version and
    // end lines take 21 together, so the text need not grow while it is built.
    text.reserve(32 + 15 * (kept.Recent.size() + kept.Palette.size()));
    text.append(kVersionWord).append(" ").append(kVersion).append("\n");
    for (const Colour colour : kept.Recent)
        text.append(kRecentWord).append(" ").append(codeOf(colour)).append("\n");
    for (const Colour colour : kept.Palette)
        text.append(kPaletteWord).append(" ").append(codeOf(colour)).append("\n");
    text.append(kEndLine).append("\n");
    return text;
}

ReadStore ReadStoreText(std::string_view bytes)
{
    ReadStore read;
    // Keeps only the first problem. Later ones do not replace it, and reading goes on after most
    // of them.
    const auto report = [&read](StoreProblem problem, std::size_t line) {
        if (read.Problem == StoreProblem::None) {
            read.Problem = problem;
            read.Line = line;
        }
    };
    if (bytes.size() > kLargestStore) {
        read.Problem = StoreProblem::TooLarge;
        return read;
    }
    if (bytes.empty()) {
        read.Problem = StoreProblem::Truncated;
        return read;
    }
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());

    bool versionRead = false;
    bool newer = false;
    bool ended = false;
    std::unordered_set<std::uint32_t> recent;
    std::unordered_set<std::uint32_t> palette;
    std::size_t number = 0;
    while (!bytes.empty()) {
        ++number;
        const std::size_t feed = bytes.find('\n');
        std::string_view line = bytes.substr(0, feed);
        // Without a line feed, feed is npos and feed + 1 would wrap to 0: nothing would be removed
        // and the loop would not end.
        bytes.remove_prefix(feed == std::string_view::npos ? bytes.size() : feed + 1);
        // Taken off before holdsNoText looks at the line, as a carriage return is itself a control
        // character and would make the line Corrupt.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (holdsNoText(line)) {
            report(StoreProblem::Corrupt, number);
            continue;
        }
        // Only the end line may lack its line feed: any other was cut short
        // and may be missing digits.
        if (feed == std::string_view::npos && trimmed(line) != kEndLine) {
            if (!trimmed(line).empty())
                report(StoreProblem::Truncated, number);
            break;
        }
        line = trimmed(line);
        if (line.empty())
            continue;
        if (ended) {
            report(StoreProblem::Corrupt, number);
            continue;
        }
        const auto [word, rest] = splitWord(line);
        if (!versionRead) {
            versionRead = true;
            if (word == kVersionWord) {
                const bool digits = !rest.empty() && std::all_of(rest.begin(), rest.end(),
                                                                 [](char c) { return c >= '0' && c <= '9'; });
                if (rest == kVersion)
                    continue;
                // "varnel-colours 2" is a newer version, while "0", "01" or "1b" in place of the 2
                // is Nonsense.
                if (digits && rest.front() != '0') {
                    newer = true;
                    report(StoreProblem::NewerVersion, number);
                    continue;
                }
                report(StoreProblem::Nonsense, number);
                continue;
            }
            // Without its version line the rest is still read as ours: a
            // person who deleted the line keeps the colours below it.
            report(StoreProblem::Nonsense, number);
        }
        if (line == kEndLine) {
            ended = true;
            continue;
        }
        const std::optional<Colour> colour = readCode(rest);
        const bool isRecent = word == kRecentWord;
        if (!colour || (!isRecent && word != kPaletteWord)) {
            // A newer version's own lines are expected; ours are still read.
            if (!newer)
                report(StoreProblem::Nonsense, number);
            continue;
        }
        if (isRecent) {
            if (read.Kept.Recent.size() >= kMostRecentColours || !recent.insert(keyOf(*colour)).second) {
                report(StoreProblem::Nonsense, number);
                continue;
            }
            read.Kept.Recent.push_back(*colour);
            continue;
        }
        // Checked before the limit, so a repeated colour after a full palette is Nonsense and does
        // not get the whole store refused.
        if (!palette.insert(keyOf(*colour)).second) {
            report(StoreProblem::Nonsense, number);
            continue;
        }
        if (read.Kept.Palette.size() >= kMostPaletteColours) {
            // Refused whole, and found before the rest is looked at.
            return ReadStore{{}, StoreProblem::TooManyColours, number};
        }
        read.Kept.Palette.push_back(*colour);
    }
    if (!versionRead)
        report(StoreProblem::Truncated, 0);
    else if (!ended)
        report(StoreProblem::Truncated, number + 1);
    return read;
}

// The limits in these texts are written out, so they must change together with kLargestStore and
// kMostPaletteColours. None shares the last text with values outside the enumeration.
const char* StoreProblemText(StoreProblem problem)
{
    switch (problem) {
    case StoreProblem::None:
        break;
    case StoreProblem::Truncated:
        return "it ends before its end";
    case StoreProblem::NewerVersion:
        return "it is from a newer Varnel";
    case StoreProblem::Corrupt:
        return "it holds bytes that are no text";
    case StoreProblem::Nonsense:
        return "it holds lines that are no kept colours";
    case StoreProblem::TooLarge:
        return "it is over 1 MB";
    case StoreProblem::TooManyColours:
        return "it holds over 10,000 colours";
    }
    return "it cannot be read";
}

} // namespace varnel
