// A recording stand-in for the window. It behaves like the real boxes where
// the rules depend on it: the user's edits run EditChannel, and an
// assignment replaces the text silently with the insertion point at the
// start. Every display operation is recorded in order.
#pragma once

#include "Channel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace varnel::testing {

// Box texts in test messages: ASCII as it is, anything else as "?", long
// texts cut short so a failing log stays readable.
inline std::string printable(const Text& text)
{
    std::string out;
    for (char16_t ch : text.substr(0, 16))
        out.push_back(ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?');
    if (text.size() > 16)
        out += "...(" + std::to_string(text.size()) + ")";
    return out;
}

struct FakeBox {
    Text text = u"0";
    std::size_t cursor = 0;
    Colour colour{};
};

// What a key does to the box once FilterKey has returned.
enum class KeyEffect { Insert, Backspace, Delete, Left, Right, Home, End, Nothing };

struct Key {
    std::int16_t code;
    KeyEffect effect = KeyEffect::Nothing;
    char16_t character = 0;

    static Key digit(char16_t d) { return {static_cast<std::int16_t>(d), KeyEffect::Insert, d}; }
    static Key keypad(int d)
    {
        return {static_cast<std::int16_t>(96 + d), KeyEffect::Insert, static_cast<char16_t>(u'0' + d)};
    }
    // Windows reports a letter key by its capital, whatever it inserts.
    static Key letter(char16_t lower)
    {
        return {static_cast<std::int16_t>(lower - u'a' + u'A'), KeyEffect::Insert, lower};
    }
    static Key backspace() { return {8, KeyEffect::Backspace}; }
    static Key enter() { return {13}; }
    static Key shift() { return {16}; }
    static Key ctrl() { return {17}; }
    static Key end() { return {35, KeyEffect::End}; }
    static Key home() { return {36, KeyEffect::Home}; }
    static Key left() { return {37, KeyEffect::Left}; }
    static Key right() { return {39, KeyEffect::Right}; }
    static Key del() { return {46, KeyEffect::Delete}; }
};

class FakeDisplay : public Display {
  public:
    explicit FakeDisplay(MixState& state) : state_(state) {}

    MixState& state() { return state_; }
    FakeBox& box(Channel c) { return boxes_[static_cast<std::size_t>(c)]; }
    const FakeBox& box(Channel c) const { return boxes_[static_cast<std::size_t>(c)]; }

    std::string caption = "000000";
    Colour window{};
    std::vector<std::string> log;
    int editDepth = 0;   // EditChannel runs the user started, active now
    int filterDepth = 0; // FilterKey runs active now
    int maxFilterDepth = 0;
    bool recording = true; // off where only the end state matters and speed does

    // The box's change event, as the window raises it.
    void change(Channel c)
    {
        ++editDepth;
        EditChannel(state_, *this, c);
        --editDepth;
    }

    // A key going down in a box: FilterKey first, then what the key does.
    void press(Channel c, const Key& key)
    {
        ++filterDepth;
        maxFilterDepth = std::max(maxFilterDepth, filterDepth);
        FilterKey(state_, *this, c, key.code);
        --filterDepth;

        FakeBox& b = box(c);
        const Text before = b.text;
        switch (key.effect) {
        case KeyEffect::Insert:
            b.text.insert(b.cursor, 1, key.character);
            ++b.cursor;
            break;
        case KeyEffect::Backspace:
            if (b.cursor > 0)
                b.text.erase(--b.cursor, 1);
            break;
        case KeyEffect::Delete:
            if (b.cursor < b.text.size())
                b.text.erase(b.cursor, 1);
            break;
        case KeyEffect::Left:
        case KeyEffect::Home:
            b.cursor = key.effect == KeyEffect::Home || b.cursor == 0 ? 0 : b.cursor - 1;
            break;
        case KeyEffect::Right:
        case KeyEffect::End:
            b.cursor = key.effect == KeyEffect::End ? b.text.size() : std::min(b.text.size(), b.cursor + 1);
            break;
        case KeyEffect::Nothing:
            break;
        }
        if (b.text != before)
            change(c);
    }

    void type(Channel c, const std::vector<Key>& keys)
    {
        for (const Key& k : keys)
            press(c, k);
    }

    // The user replacing the whole text without a key (a paste over a
    // selection, drag and drop, an accessibility tool).
    void userReplace(Channel c, const Text& text)
    {
        FakeBox& b = box(c);
        const bool changed = b.text != text;
        b.text = text;
        b.cursor = text.size();
        if (changed)
            change(c);
    }

    // The user editing part of the text without a key: count characters from
    // pos are replaced by text (a paste over a selection, a drop, a cut), and
    // the insertion point ends after what was put in. Positions past the end
    // are cut back to it, as a real box would never offer them.
    void userEdit(Channel c, std::size_t pos, std::size_t count, const Text& text)
    {
        FakeBox& b = box(c);
        const Text before = b.text;
        pos = std::min(pos, b.text.size());
        b.text.replace(pos, count, text);
        b.cursor = pos + text.size();
        if (b.text != before)
            change(c);
    }

    // Puts a text in a box as if it had always been there, state included,
    // without recording anything.
    void preset(Channel c, const Text& text)
    {
        userReplace(c, text);
        log.clear();
    }

    Text boxText(Channel c) const override { return box(c).text; }

    void assignBoxText(Channel c, const Text& text) override
    {
        record("text " + name(c) + " " + printable(text));
        box(c).text = text;
        box(c).cursor = 0;
    }
    void setBoxColour(Channel c, Colour colour) override
    {
        record("tint " + name(c) + " " + rgb(colour));
        box(c).colour = colour;
    }
    void setWindowColour(Colour colour) override
    {
        record("window " + rgb(colour));
        window = colour;
    }
    void setLabelCaption(const std::string& text) override
    {
        record("label " + text);
        caption = text;
    }
    void refreshBox(Channel c) override { record("refresh " + name(c)); }
    void refreshLabel() override { record("refresh label"); }
    void refreshWindow() override { record("refresh window"); }

    static std::string name(Channel c)
    {
        static const char* const names[] = {"Red", "Green", "Blue"};
        return names[static_cast<int>(c)];
    }

  private:
    void record(const std::string& what)
    {
        if (recording)
            log.push_back(what);
    }
    static std::string rgb(Colour c)
    {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    MixState& state_;
    std::array<FakeBox, 3> boxes_;
};

} // namespace varnel::testing
