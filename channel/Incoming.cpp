#include "Incoming.h"

#include "LongText.h"

#include <algorithm>
#include <utility>

namespace varnel {

Replacement IncomingEdit(const Text& current, Selection selection, const Text& incoming)
{
    if (selection.start > selection.end)
        std::swap(selection.start, selection.end);
    selection.end = std::min(selection.end, current.size());
    selection.start = std::min(selection.start, selection.end);
    Text line = FirstLine(incoming);
    if (current.size() - (selection.end - selection.start) + line.size() <= kLongestKeptText) {
        const bool asIs = line.size() == incoming.size();
        return {selection, std::move(line), asIs};
    }
    // The whole text the insertion would make, built here and never in a
    // box; the box gets what the rules would leave of it.
    Text whole = current;
    whole.replace(selection.start, selection.end - selection.start, line);
    return {{0, current.size()}, ShortForm(whole), false};
}

} // namespace varnel
