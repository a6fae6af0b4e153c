// The colours Varnel keeps for the user: the recent colours and the palette,
// the rules of both lists, how two windows' versions of them come together,
// and the text the store is kept in. Bytes in, values out: reading and
// writing the file, and the lock around it, are the front ends' part.
#pragma once

#include "Channel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

inline constexpr std::size_t kMostRecentColours = 20;
inline constexpr std::size_t kMostPaletteColours = 10000;
// Far above the largest store the lists can make (about 150 kB), so only a
// file that is not a store of ours comes near it.
inline constexpr std::size_t kLargestStore = 1024 * 1024;

// What this window changed since it last read or wrote the store, kept
// short: replaying it on any version of the store gives what replaying every
// single change would.
struct KeptChanges {
    bool RecentCleared = false;
    // Newest first, each once, at most kMostRecentColours.
    std::vector<Colour> RecentAdded;
    // In the order made, each once. Removals are replayed first, so a colour
    // removed and added again ends up last, as it does in this window.
    std::vector<Colour> PaletteAdded;
    std::vector<Colour> PaletteRemoved;

    friend bool operator==(const KeptChanges&, const KeptChanges&) = default;
};

struct KeptColours {
    // Newest first, each once, at most kMostRecentColours.
    std::vector<Colour> Recent;
    // In the order added, each once, at most kMostPaletteColours.
    std::vector<Colour> Palette;
    KeptChanges Unsaved;

    friend bool operator==(const KeptColours&, const KeptColours&) = default;
};

// An entry of the Recent Colours and Palette submenus, as shown and as a
// screen reader hears it: the code, then the CSS name where there is one
// ("FF0000 red"). Names are CSS keywords, the same in every language.
std::string KeptEntryText(Colour colour);

// Puts the colour at the top; one already there moves up, and the oldest
// beyond kMostRecentColours falls off.
void KeepRecent(KeptColours& kept, Colour colour);
void ClearRecent(KeptColours& kept);

enum class PaletteAdding { Added, AlreadyThere, Full };
PaletteAdding AddToPalette(KeptColours& kept, Colour colour);
// False when the colour was not in the palette.
bool RemoveFromPalette(KeptColours& kept, Colour colour);
bool PaletteHas(const KeptColours& kept, Colour colour);

// What two windows writing at once need: mine's unsaved changes replayed, in
// the order they were made, on the version just read from the store, so
// neither window's additions are lost and a removal or a clear stays done.
// The result has nothing unsaved: write it, and once it is written go on
// from it; where writing fails keep mine, so its changes go with the next
// write. LeftOut counts the palette colours of mine that did not fit under
// kMostPaletteColours, for the caller to report.
struct MergedColours {
    KeptColours Kept;
    std::size_t LeftOut = 0;
};
MergedColours MergeKeptColours(const KeptColours& mine, const KeptColours& stored);

// The store as a person can read it and edit it:
//
//   varnel-colours 1
//   recent FF8000
//   palette 336699
//   end
//
// the recent colours newest first, then the palette in order, each line
// ending in a line feed. Unsaved changes are not part of it.
std::string WriteStore(const KeptColours& kept);

enum class StoreProblem {
    None,
    // Ends before its end line: the rest was never written.
    Truncated,
    // A version line with a version above ours; the lines we know are read.
    NewerVersion,
    // Bytes that are no text (a control character, a zero byte), or lines
    // after the end line.
    Corrupt,
    // Text, but not a store: no version line, or a line that is no colour
    // of a list (an unknown word, a code that is not six hex digits, a
    // colour twice, a 21st recent colour).
    Nonsense,
    // Refused, and nothing kept: over kLargestStore bytes, found before a
    // byte is looked at (so a caller need read no more than one byte past
    // it), or over kMostPaletteColours palette colours, where reading stops
    // at the first one too many.
    TooLarge,
    TooManyColours,
};

// What could be read, and the first problem with the line (from 1) it was
// found on; line 0 where the problem is the whole store. Every line that can
// be read is, except where the store is refused: then nothing is. Blank
// lines, a carriage return before each line feed and a byte order mark at the
// start, as editors leave them, are no problem. An empty store is truncated:
// the file a crash leaves when its data never reached the disk.
struct ReadStore {
    KeptColours Kept;
    StoreProblem Problem = StoreProblem::None;
    std::size_t Line = 0;
};
ReadStore ReadStoreText(std::string_view bytes);

// Why a store could not be read, as the desktop programs' messages say it
// after the store's path: "it ends before its end".
const char* StoreProblemText(StoreProblem problem);

} // namespace varnel
