// The user's side of the recording display: a keyboard that speaks X keysym
// names, the focus that Tab moves, Num Lock, the clipboard, the box's menu
// paste and an assistive tool's write. It turns each into what a Windows
// edit box would see (a virtual-key code for FilterKey, then the key's own
// effect) and drives the FakeDisplay through its public operations only.
#pragma once

#include "FakeDisplay.h"
#include "Incoming.h"
#include "VirtualKey.h"

#include <optional>
#include <string>

namespace varnel::testing {

class FakeKeyboard {
  public:
    explicit FakeKeyboard(FakeDisplay& display) : display_(display) {}

    Channel focus() const { return focus_; }
    bool numLock() const { return numLock_; }
    Text clipboard;

    // Num Lock is a key like any other, pressed in the focused box when it
    // is not already as wanted.
    void setNumLock(bool on)
    {
        if (numLock_ != on)
            pressInFocus(Key{vk::NumLock});
        numLock_ = on;
    }

    // A key as xdotool spells it ("5", "KP_5", "shift+Tab", "ctrl+v"). Gives
    // the reason when the key is not modelled here, and does nothing then.
    std::optional<std::string> key(const std::string& spelled)
    {
        std::string name = spelled;
        bool shift = false;
        bool ctrl = false;
        for (std::size_t plus; (plus = name.find('+')) != std::string::npos && plus + 1 < name.size();) {
            const std::string modifier = name.substr(0, plus);
            if (modifier == "shift")
                shift = true;
            else if (modifier == "ctrl")
                ctrl = true;
            else
                return "the modifier " + modifier + " is not modelled";
            name = name.substr(plus + 1);
        }
        if (ctrl && shift)
            return std::string("ctrl with shift is not modelled");
        if (name == "Tab") {
            if (ctrl)
                return std::string("ctrl+Tab is not modelled");
            // Shift goes down in the box being left, before Tab moves on.
            if (shift)
                pressInFocus(Key::shift());
            moveFocus(shift ? 2 : 1);
            return std::nullopt;
        }
        if (ctrl) {
            if (name != "v")
                return "ctrl+" + name + " is not modelled";
            pressInFocus(Key::ctrl());
            pressInFocus(Key{static_cast<vk::Code>(vk::LetterA + ('v' - 'a'))});
            paste(clipboard);
            return std::nullopt;
        }
        const std::optional<Key> k = plainKey(name);
        if (!k)
            return "the key " + name + " is not modelled";
        if (shift) {
            if (name.size() != 1 || name[0] < 'a' || name[0] > 'z')
                return "shift+" + name + " is not modelled";
            pressInFocus(Key::shift());
            pressInFocus(Key::letter(static_cast<char16_t>(name[0] - 'a' + 'A')));
            return std::nullopt;
        }
        pressInFocus(*k);
        return std::nullopt;
    }

    // The box's own menu: the text lands where the insertion point is, or
    // over the selection; no key goes down. What goes in is what both front
    // ends put in for any text from outside.
    void paste(const Text& pasted)
    {
        const FakeBox& b = display_.box(focus_);
        takeIncoming(selectedAll_ ? Selection{0, b.text.size()} : Selection{b.cursor, b.cursor}, pasted);
    }

    // An assistive tool's write replaces the whole text.
    void write(const Text& text) { takeIncoming({0, display_.box(focus_).text.size()}, text); }

  private:
    void takeIncoming(Selection selection, const Text& incoming)
    {
        const Replacement r = IncomingEdit(display_.box(focus_).text, selection, incoming);
        display_.userEdit(focus_, r.replaced.start, r.replaced.end - r.replaced.start, r.text);
        selectedAll_ = false;
    }

    // What a key the box receives does: the virtual-key code Windows
    // reports, then its effect on the text.
    std::optional<Key> plainKey(const std::string& name) const
    {
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
            return Key::digit(static_cast<char16_t>(name[0]));
        if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
            return Key::letter(static_cast<char16_t>(name[0]));
        if (name.size() == 4 && name.rfind("KP_", 0) == 0 && name[3] >= '0' && name[3] <= '9') {
            const int digit = name[3] - '0';
            if (numLock_)
                return Key::keypad(digit);
            // Without Num Lock the keypad is the cursor block; its 5 is Clear.
            static const Key unlocked[] = {
                {vk::Insert}, Key::end(),  {vk::Down, KeyEffect::Right},
                {vk::Next},   Key::left(), {vk::Clear},
                Key::right(), Key::home(), {vk::Up, KeyEffect::Left},
                {vk::Prior},
            };
            return unlocked[digit];
        }
        if (name == "BackSpace")
            return Key::backspace();
        if (name == "Return")
            return Key::enter();
        if (name == "Shift_L" || name == "Shift_R")
            return Key::shift();
        if (name == "Control_L" || name == "Control_R")
            return Key::ctrl();
        if (name == "End")
            return Key::end();
        if (name == "Home")
            return Key::home();
        if (name == "Left")
            return Key::left();
        if (name == "Right")
            return Key::right();
        // A single-line edit box moves along its one line for Up and Down.
        if (name == "Up")
            return Key{vk::Up, KeyEffect::Left};
        if (name == "Down")
            return Key{vk::Down, KeyEffect::Right};
        if (name == "Delete")
            return Key::del();
        if (name == "Menu")
            return Key{vk::Apps};
        if (name == "Help")
            return Key{vk::Help};
        // No Windows key stands for a dead key or the compose key.
        if (name == "Multi_key" || name.rfind("dead_", 0) == 0)
            return Key{vk::Unmapped};
        return std::nullopt;
    }

    void pressInFocus(const Key& k)
    {
        if (selectedAll_ && k.effect == KeyEffect::Insert && vk::isMainDigit(k.code)) {
            // A digit leaves the text alone in FilterKey and then replaces
            // the selection.
            display_.press(focus_, Key{k.code});
            display_.userEdit(focus_, 0, display_.box(focus_).text.size(), Text(1, k.character));
        } else {
            // Any other key resets the box in FilterKey, which drops the
            // selection before the key acts.
            display_.press(focus_, k);
        }
        selectedAll_ = false;
    }

    // Focus by Tab selects the whole text of the box it reaches, as both
    // toolkits' edit boxes do.
    void moveFocus(int steps)
    {
        focus_ = static_cast<Channel>((static_cast<int>(focus_) + steps) % 3);
        selectedAll_ = true;
    }

    FakeDisplay& display_;
    Channel focus_ = Channel::Red;
    bool selectedAll_ = false;
    bool numLock_ = false;
};

} // namespace varnel::testing
