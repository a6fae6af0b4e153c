// The channel logic as the page's WebAssembly module. The page's Form1 is
// the display: the rules call back into it for every display operation, and
// every change of a box's text comes back here as EditChannel, as in the
// desktop programs. Nothing here decides anything the channel logic does not.
#include "Channel.h"
#include "ColourCode.h"
#include "ColourForm.h"
#include "Incoming.h"
#include "LabelFacts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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
    emscripten::function("readColour", &readColour);
    emscripten::function("formatColour", &formatColour);
    emscripten::function("labelDescription", &labelDescription);
    emscripten::function("pasteColourEnabled", &pasteColourEnabled);
    emscripten::function("incomingEdit", &incomingEdit);
    emscripten::constant("longestColourText", static_cast<int>(kLongestColourText));
}

} // namespace varnel::web
