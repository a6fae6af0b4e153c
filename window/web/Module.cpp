// The channel logic as the page's WebAssembly module. The page's Form1 is
// the display: the rules call back into it for every display operation, and
// every change of a box's text comes back here as EditChannel, as in the
// desktop programs. Nothing here decides anything the channel logic does not.
#include "Channel.h"
#include "ColourCode.h"
#include "ColourForm.h"
#include "Incoming.h"
#include "KeptColours.h"
#include "LabelFacts.h"
#include "PaletteFile.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnel::web {

namespace {

using emscripten::val;

Channel channelAt(int index)
{
    return AllChannels.at(static_cast<std::size_t>(index));
}

int indexOf(Channel channel)
{
    return static_cast<int>(channel);
}

val colourValue(Colour colour)
{
    val rgb = val::array();
    rgb.call<void>("push", colour.r, colour.g, colour.b);
    return rgb;
}

// The rules' display operations, each a method of the page's Form1 by the
// same name.
class PageDisplay : public Display {
  public:
    explicit PageDisplay(val form) : form_(std::move(form)) {}

    Text boxText(Channel channel) const override { return form_.call<Text>("boxText", indexOf(channel)); }
    void assignBoxText(Channel channel, const Text& text) override
    {
        form_.call<void>("assignBoxText", indexOf(channel), text);
    }
    void setBoxColour(Channel channel, Colour colour) override
    {
        form_.call<void>("setBoxColour", indexOf(channel), colourValue(colour));
    }
    void setWindowColour(Colour colour) override { form_.call<void>("setWindowColour", colourValue(colour)); }
    void setLabelCaption(const std::string& caption) override
    {
        form_.call<void>("setLabelCaption", caption);
    }
    void refreshBox(Channel channel) override { form_.call<void>("refreshBox", indexOf(channel)); }
    void refreshLabel() override { form_.call<void>("refreshLabel"); }
    void refreshWindow() override { form_.call<void>("refreshWindow"); }

  private:
    val form_;
};

// The state of one window and the rules that run on it.
class Rules {
  public:
    explicit Rules(val form) : display_(std::move(form)) { ResetMixState(state_); }

    void filterKey(int channel, int keyCode)
    {
        FilterKey(state_, display_, channelAt(channel), static_cast<std::int16_t>(keyCode));
    }
    void editChannel(int channel) { EditChannel(state_, display_, channelAt(channel)); }
    void setMixColour(int r, int g, int b) { SetMixColour(state_, display_, Colour{r, g, b}); }
    // [r, g, b] of the mix the label shows the code of.
    val colour() const { return colourValue(SwatchColour(state_)); }

  private:
    MixState state_;
    PageDisplay display_;
};

// [r, g, b] of a colour code people paste, or null.
val readColour(const Text& text)
{
    const std::optional<Colour> colour = ReadColour(text);
    return colour ? colourValue(*colour) : val::null();
}

// The colour in a form by its --format name ("code", "hex", "rgb", "hsl",
// "oklch"), as the design's menu names it; null for a name not known.
val formatColour(const std::string& form, int r, int g, int b)
{
    const std::optional<ColourForm> known = ColourFormNamed(form);
    return known ? val(FormatColour(Colour{r, g, b}, *known)) : val::null();
}

// The label's description of the colour: pattern, or namedPattern where the
// colour has a CSS name, both in the user's language, filled in.
Text labelDescription(int r, int g, int b, const Text& pattern, const Text& namedPattern)
{
    return LabelDescription(Colour{r, g, b}, pattern, namedPattern);
}

// The same going on with the contrast with the reference, [r, g, b]:
// referencePattern and the four verdicts, in ContrastVerdict's order, in
// the user's language.
Text referenceDescription(int r, int g, int b, const Text& pattern, const Text& namedPattern,
                          const val& reference, const Text& referencePattern, const val& verdicts)
{
    ReferenceTexts texts{referencePattern, {}};
    for (std::size_t i = 0; i < texts.verdicts.size(); ++i)
        texts.verdicts[i] = verdicts[i].as<Text>();
    const Colour kept{reference[0].as<int>(), reference[1].as<int>(), reference[2].as<int>()};
    return LabelDescription(Colour{r, g, b}, pattern, namedPattern, kept, texts);
}

// Whether the menu offers Paste Colour: holds is whether the clipboard holds
// a colour, null while only asking would tell.
bool pasteColourEnabled(const val& holds)
{
    return PasteColourEnabled(holds.isNull() || holds.isUndefined() ? std::nullopt
                                                                    : std::optional<bool>(holds.as<bool>()));
}

// {start, end, text, asIs}: the part of the box's text to replace, with
// what, and whether that is the incoming text itself over the selection, as
// the browser's own insertion would put it.
val replacementValue(const Replacement& replacement)
{
    val edit = val::object();
    edit.set("start", static_cast<int>(replacement.replaced.start));
    edit.set("end", static_cast<int>(replacement.replaced.end));
    edit.set("text", replacement.text);
    edit.set("asIs", replacement.asIs);
    return edit;
}

// A selection's ends as the page gives them; a negative one is the start.
Selection selectionOf(int start, int end)
{
    const auto at = [](int offset) { return static_cast<std::size_t>(std::max(offset, 0)); };
    return Selection{at(start), at(end)};
}

// What a box does with a text from outside (a paste, a drop, an input
// method's or an assistive tool's text) over its selection from start to
// end: the channel logic's one rule for it.
val incomingEdit(const Text& current, int start, int end, const Text& incoming)
{
    return replacementValue(IncomingEdit(current, selectionOf(start, end), incoming));
}

// The same rule for a text handed over in pieces: the page's text from
// outside may be hundreds of megabytes, more than the module's memory can
// take in one copy. append gives whether the rule still wants more pieces
// (not after the first line break).
class IncomingText {
  public:
    IncomingText(const Text& current, int start, int end) : pieces_(current, selectionOf(start, end)) {}
    bool append(const Text& piece) { return pieces_.append(piece); }
    val finish() { return replacementValue(pieces_.finish()); }

  private:
    IncomingPieces pieces_;
};

val coloursValue(const std::vector<Colour>& colours)
{
    val list = val::array();
    for (const Colour colour : colours)
        list.call<void>("push", colourValue(colour));
    return list;
}

// Bytes for the page: a copy the page keeps, not a view of the module's
// memory, which moves as it grows.
val bytesValue(std::string_view bytes)
{
    return val::global("Uint8Array")
        .new_(
            emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())))
        .call<val>("slice");
}

const char* problemName(StoreProblem problem)
{
    switch (problem) {
    case StoreProblem::None:
        return "";
    case StoreProblem::Truncated:
        return "truncated";
    case StoreProblem::NewerVersion:
        return "newer-version";
    case StoreProblem::Corrupt:
        return "corrupt";
    case StoreProblem::Nonsense:
        return "nonsense";
    case StoreProblem::TooLarge:
        return "too-large";
    case StoreProblem::TooManyColours:
        return "too-many-colours";
    }
    return "corrupt";
}

// The colours this page keeps, under the core's rules for both lists, and
// their store's text. The page holds the text in the browser's storage and
// hands each version it reads back here; which text to write is decided
// here, from the core's merge.
class Kept {
  public:
    val recent() const { return coloursValue(kept_.Recent); }
    val palette() const { return coloursValue(kept_.Palette); }
    void keepRecent(int r, int g, int b) { KeepRecent(kept_, Colour{r, g, b}); }
    void clearRecent() { ClearRecent(kept_); }
    // "added", "already-there" or "full".
    std::string addToPalette(int r, int g, int b)
    {
        switch (AddToPalette(kept_, Colour{r, g, b})) {
        case PaletteAdding::Added:
            return "added";
        case PaletteAdding::AlreadyThere:
            return "already-there";
        case PaletteAdding::Full:
            break;
        }
        return "full";
    }
    bool removeFromPalette(int r, int g, int b) { return RemoveFromPalette(kept_, Colour{r, g, b}); }
    bool paletteHas(int r, int g, int b) const { return PaletteHas(kept_, Colour{r, g, b}); }

    // Replays this page's unsaved changes on a version of the store (null:
    // there is none) and gives {text, problem, line, changed}: the text to
    // write, what was wrong with the version read ("" for nothing), and
    // whether the text differs from it. Nothing changes here until the
    // page says the text was written (written()) or it takes the version
    // without writing (taken()). now is the page's clock in milliseconds.
    val merge(const val& stored, double now)
    {
        ReadStore read;
        const bool none = stored.isNull() || stored.isUndefined();
        if (!none)
            read = ReadStoreText(stored.as<std::string>());
        // What this page wrote in the last moments goes again: a tab that
        // had not yet seen it may have written over it. Only the palette's
        // changes, which replay on a store that has them as they were; the
        // recent colours' would reorder another tab's newer ones. Older
        // writes were seen by then, and a colour another tab took out of
        // the palette since stays out.
        std::erase_if(sent_, [now](const Sent& sent) { return now - sent.at > kUnseenMs; });
        KeptColours mine = kept_;
        mine.Unsaved.PaletteAdded.clear();
        mine.Unsaved.PaletteRemoved.clear();
        for (const Sent& sent : sent_)
            accumulate(mine.Unsaved, sent.changes);
        accumulate(mine.Unsaved, kept_.Unsaved);
        merged_ = MergeKeptColours(mine, read.Kept).Kept;
        const std::string text = WriteStore(merged_);
        val result = val::object();
        result.set("text", text);
        result.set("problem", std::string(problemName(read.Problem)));
        result.set("line", static_cast<int>(read.Line));
        result.set("changed", none || stored.as<std::string>() != text);
        return result;
    }
    // The merged text is in the store.
    void written(double now)
    {
        sent_.push_back(Sent{now, kept_.Unsaved});
        kept_ = merged_;
    }
    // Another tab's version held all this page wrote: nothing to go again.
    void answered() { sent_.clear(); }
    // The version read, taken as it is: nothing of this page's was unsaved.
    void taken() { kept_ = merged_; }
    // The whole of what this page keeps, for a store that was removed.
    std::string storeText() const { return WriteStore(kept_); }

    // A palette file's colours added in order, each once: {added} or
    // {error}, and nothing added where the file cannot be read or its new
    // colours do not fit ({full: true}).
    val importPalette(const std::string& fileName, const std::string& bytes)
    {
        val result = val::object();
        const std::optional<PaletteFormat> format = PaletteFormatFor(fileName);
        if (!format) {
            result.set("unknownKind", true);
            return result;
        }
        const PaletteRead read = ReadPalette(*format, bytes);
        if (!read.error.empty()) {
            result.set("error", read.error);
            return result;
        }
        KeptColours trial = kept_;
        int added = 0;
        for (const Colour colour : read.colours) {
            const PaletteAdding adding = AddToPalette(trial, colour);
            if (adding == PaletteAdding::Full) {
                result.set("full", true);
                return result;
            }
            added += adding == PaletteAdding::Added;
        }
        kept_ = std::move(trial);
        result.set("added", added);
        return result;
    }
    // The palette as the bytes of a file with this name ("Varnel.gpl"),
    // which carries name inside; null for a name of no palette kind.
    val exportPalette(const std::string& fileName, const std::string& name) const
    {
        const std::optional<PaletteFormat> format = PaletteFormatFor(fileName);
        return format ? bytesValue(WritePalette(*format, kept_.Palette, name)) : val::null();
    }

  private:
    // The palette's changes of more, made after those of into, as one
    // record: removals replay first, so a colour's last change is the one
    // kept.
    static void accumulate(KeptChanges& into, const KeptChanges& more)
    {
        const auto once = [](std::vector<Colour>& list, Colour colour) {
            if (std::find(list.begin(), list.end(), colour) == list.end())
                list.push_back(colour);
        };
        for (const Colour colour : more.PaletteRemoved) {
            std::erase(into.PaletteAdded, colour);
            once(into.PaletteRemoved, colour);
        }
        for (const Colour colour : more.PaletteAdded) {
            std::erase(into.PaletteRemoved, colour);
            once(into.PaletteAdded, colour);
        }
    }

    // Longer than a write takes to reach the other tabs of a browser on a
    // busy machine (one second lost a colour of a hundred there), shorter
    // than a person takes to go to another tab and change the palette.
    static constexpr double kUnseenMs = 5000;
    struct Sent {
        double at;
        KeptChanges changes;
    };

    KeptColours kept_;
    KeptColours merged_;
    std::vector<Sent> sent_;
};

// The entry text of a kept colour, as a screen reader hears it too.
std::string keptEntryText(int r, int g, int b)
{
    return KeptEntryText(Colour{r, g, b});
}

} // namespace

EMSCRIPTEN_BINDINGS(varnel)
{
    emscripten::class_<Rules>("Rules")
        .constructor<val>()
        .function("filterKey", &Rules::filterKey)
        .function("editChannel", &Rules::editChannel)
        .function("setMixColour", &Rules::setMixColour)
        .function("colour", &Rules::colour);
    emscripten::class_<IncomingText>("IncomingText")
        .constructor<Text, int, int>()
        .function("append", &IncomingText::append)
        .function("finish", &IncomingText::finish);
    emscripten::class_<Kept>("Kept")
        .constructor<>()
        .function("recent", &Kept::recent)
        .function("palette", &Kept::palette)
        .function("keepRecent", &Kept::keepRecent)
        .function("clearRecent", &Kept::clearRecent)
        .function("addToPalette", &Kept::addToPalette)
        .function("removeFromPalette", &Kept::removeFromPalette)
        .function("paletteHas", &Kept::paletteHas)
        .function("merge", &Kept::merge)
        .function("written", &Kept::written)
        .function("answered", &Kept::answered)
        .function("taken", &Kept::taken)
        .function("storeText", &Kept::storeText)
        .function("importPalette", &Kept::importPalette)
        .function("exportPalette", &Kept::exportPalette);
    emscripten::function("keptEntryText", &keptEntryText);
    emscripten::function("readColour", &readColour);
    emscripten::function("formatColour", &formatColour);
    emscripten::function("labelDescription", &labelDescription);
    emscripten::function("referenceDescription", &referenceDescription);
    emscripten::function("pasteColourEnabled", &pasteColourEnabled);
    emscripten::function("incomingEdit", &incomingEdit);
    emscripten::constant("longestColourText", static_cast<int>(kLongestColourText));
    emscripten::constant("largestStore", static_cast<int>(kLargestStore));
    emscripten::constant("largestPaletteFile", static_cast<int>(kLargestPaletteFile));
}

} // namespace varnel::web
