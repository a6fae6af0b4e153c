/*
 * Works out what a box puts in place of its selection when text comes in from outside. The
 * constructor gives whole_ the text before the selection, append adds the line to it piece by
 * piece, and finish returns either the line as it came or the short form of the whole. The pieces
 * must come in order, and finish last and once, as it may move line_ out.
 */
#include "Incoming.h"

#include "LongText.h"

#include <algorithm>
#include <utility>

namespace varnel {

IncomingPieces::IncomingPieces(const Text& current, Selection selection) : current_(current)
{
    if (selection.start > selection.end)
        std::swap(selection.start, selection.end);
    // Cutting end first and start to it after keeps start <= end <= size, so the subtraction in
    // finish cannot wrap.
    selection.end = std::min(selection.end, current.size());
    selection.start = std::min(selection.start, selection.end);
    selection_ = selection;
    whole_.append(std::u16string_view(current_).substr(0, selection_.start));
}

bool IncomingPieces::append(std::u16string_view piece)
{
    if (lineEnded_)
        return false;
    const std::size_t lineBreak = piece.find_first_of(u"\r\n");
    if (lineBreak != std::u16string_view::npos) {
        piece = piece.substr(0, lineBreak);
        lineEnded_ = true;
    }
    // The length counts the whole line though line_ stops one unit past kLongestKeptText: a line
    // that long takes finish to the short form, so a cut line_ is never returned.
    lineLength_ += piece.size();
    if (line_.size() <= kLongestKeptText)
        line_.append(piece.substr(0, kLongestKeptText + 1 - line_.size()));
    whole_.append(piece);
    return !lineEnded_;
}

Replacement IncomingPieces::finish()
{
    const std::size_t kept = current_.size() - (selection_.end - selection_.start);
    if (kept + lineLength_ <= kLongestKeptText)
        return {selection_, std::move(line_), !lineEnded_};
    // The whole text the insertion would make is read here and never put
    // in a box; the box gets what the rules would leave of it.
    whole_.append(std::u16string_view(current_).substr(selection_.end));
    return {{0, current_.size()}, whole_.shortForm(), false};
}

Replacement IncomingEdit(const Text& current, Selection selection, const Text& incoming)
{
    IncomingPieces pieces(current, selection);
    pieces.append(incoming);
    return pieces.finish();
}

} // namespace varnel
