#pragma once

#include "Channel.h"
#include "LongText.h"

#include <cstddef>
#include <string_view>

namespace varnel {

// Where a box's selection lies, in UTF-16 units from the start of its text;
// where start and end meet, it is the insertion point.
struct Selection {
    std::size_t start = 0;
    std::size_t end = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
};

// What a box does with a text that comes in from outside: it puts text in
// place of the part of its own text that `replaced` spans.
struct Replacement {
    Selection replaced;
    Text text;
    // Whether that is the incoming text itself over the selection: the
    // toolkit's own insertion then does the same, and keeps its undo.
    bool asIs = false;
};

// The one rule for every text a box takes from outside (a paste, a drop, an
// input method's commit, an assistive tool's or another program's write),
// in place of the selection: a box holds one line, so only the text before
// the first line break (CR or LF) goes in; and where what the box would then
// hold is longer than kLongestKeptText, the box gets the short form of it
// instead, replacing its whole text, so that no toolkit ever lays out more
// than a value needs. A selection past the end of the text is cut back to
// it; one made backwards is turned round.
Replacement IncomingEdit(const Text& current, Selection selection, const Text& incoming);

// IncomingEdit for an incoming text handed over in pieces, for one too big
// to be copied whole: append the pieces in order, then finish() gives what
// IncomingEdit gives for them all. Nothing past the first line break is
// looked at (append says whether it wants more), and of the line only as
// much as the rules can tell apart is kept.
class IncomingPieces {
  public:
    IncomingPieces(const Text& current, Selection selection);
    bool append(std::u16string_view piece);
    Replacement finish();

  private:
    Text current_;
    Selection selection_;
    Text line_; // the line as it is, while it may still go in as it is
    std::size_t lineLength_ = 0;
    bool lineEnded_ = false;
    ShortFormReader whole_; // the text the insertion would make
};

} // namespace varnel
