#include "KeyCodes.h"

#include "VirtualKey.h"

#include <QKeyEvent>

namespace varnel::qt {

namespace {

std::int16_t keypadCode(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<vk::Code>(vk::Numpad0 + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Asterisk:
        return vk::Multiply;
    case Qt::Key_Plus:
        return vk::Add;
    case Qt::Key_Minus:
        return vk::Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vk::Decimal;
    case Qt::Key_Slash:
        return vk::Divide;
    case Qt::Key_Clear: // keypad 5 with Num Lock off
        return vk::Clear;
    default:
        return -1; // the same key as on the main keyboard (Enter, arrows, Home...)
    }
}

// X and Wayland report the key's symbol as its native virtual key: the
// keypad's symbols are XK_KP_Space to XK_KP_Equal.
bool fromKeypad(const QKeyEvent& event)
{
    if (event.modifiers().testFlag(Qt::KeypadModifier))
        return true;
    const quint32 symbol = event.nativeVirtualKey();
    return symbol >= 0xff80 && symbol <= 0xffbd;
}

} // namespace

std::int16_t virtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt reports a keypad digit as the digit with a modifier; Windows gives
    // the keypad its own codes, and the rules tell them apart. Qt's Wayland
    // plugin leaves the modifier out; the symbol still says it.
    if (fromKeypad(event)) {
        const std::int16_t code = keypadCode(key);
        if (code >= 0)
            return code;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<vk::Code>(vk::Digit0 + (key - Qt::Key_0));
    // Qt gives Key_A for both a and A, as Windows gives 65.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<vk::Code>(vk::LetterA + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<vk::Code>(vk::F1 + (key - Qt::Key_F1));

    switch (key) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Clear:
        return vk::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Control:
        return vk::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return vk::Menu;
    case Qt::Key_Pause:
        return vk::Pause;
    case Qt::Key_CapsLock:
        return vk::Capital;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_PageUp:
        return vk::Prior;
    case Qt::Key_PageDown:
        return vk::Next;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Print:
        return vk::Snapshot;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Meta:
        return vk::LeftWindows;
    case Qt::Key_Menu:
        return vk::Apps;
    case Qt::Key_Help:
        return vk::Help;
    case Qt::Key_NumLock:
        return vk::NumLock;
    case Qt::Key_ScrollLock:
        return vk::ScrollLock;
    // Punctuation by its US-layout key, as Windows names it.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return vk::Oem1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return vk::OemPlus;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return vk::OemComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return vk::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return vk::OemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return vk::Oem2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return vk::Oem3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return vk::Oem4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return vk::Oem5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return vk::Oem6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return vk::Oem7;
    default:
        return vk::Unmapped;
    }
}

} // namespace varnel::qt
