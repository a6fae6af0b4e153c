#pragma once

#include "Channel.h"

#include <cstddef>
#include <string_view>

namespace varnel {

// The longest text a box keeps as it is. A value needs three digits, and
// nobody types a thousand characters to mean one; a box holding megabytes
// of zeros would only cost the window a layout of them for every paint and
// every edit. A longer text the rules would keep is rewritten to its value's
// own digits.
inline constexpr std::size_t kLongestKeptText = 1000;

// The text before the first line break (CR or LF): a box holds one line, and
// a line break pasted into it ends what it takes.
Text FirstLine(const Text& text);

// What the rules make of a text in a box of their own, where no window sees
// them: the text the box ends with, and whether an assignment of theirs
// changed it on the way.
struct EditOutcome {
    Text text;
    bool rewritten = false;
};
EditOutcome EditAlone(const Text& text);

// What a box ends up holding once the rules have edited `text`, for a text
// longer than kLongestKeptText; a shorter text as it is. One pass over the
// text, so a front end can put the short form in a box in place of a huge
// text without ever laying the huge one out.
Text ShortForm(const Text& text);

// ShortForm of a text handed over in pieces, for a text too big to be
// copied whole (a page's module cannot take hundreds of megabytes): append
// the pieces in order, then ask for the short form of them all. It keeps a
// stand-in of a few thousand characters that the rules cannot tell from
// the whole text read so far, so any length costs one pass and no memory.
class ShortFormReader {
  public:
    void append(std::u16string_view piece);
    Text shortForm() const;

  private:
    enum class Part { LeadingZeros, Whole, Fraction, NoNumber };
    void take(char16_t c);

    std::size_t length_ = 0;
    Text verbatim_; // the text itself, as long as it may be kept as it is
    // The stand-in: the first characters as they are, then only what can
    // still change the number it reads as.
    Text standIn_;
    Part part_ = Part::LeadingZeros;
    std::size_t digits_ = 0; // of the part being read
    bool nonzeroBeyond_ = false;
};

} // namespace varnel
