// The keys the channel rules tell apart, by their Windows virtual-key codes:
// the codes every front end reports a key as, whatever its own toolkit calls
// it.
#pragma once

#include <cstdint>

namespace varnel::vk {

using Code = std::int16_t;

inline constexpr Code Back = 8;
inline constexpr Code Tab = 9;
inline constexpr Code Clear = 12; // keypad 5 with Num Lock off
inline constexpr Code Return = 13;
inline constexpr Code Shift = 16;
inline constexpr Code Control = 17;
inline constexpr Code Menu = 18; // Alt
inline constexpr Code Pause = 19;
inline constexpr Code Capital = 20; // Caps Lock
inline constexpr Code Escape = 27;
inline constexpr Code Space = 32;
inline constexpr Code Prior = 33; // Page Up
inline constexpr Code Next = 34;  // Page Down
inline constexpr Code End = 35;
inline constexpr Code Home = 36;
inline constexpr Code Left = 37;
inline constexpr Code Up = 38;
inline constexpr Code Right = 39;
inline constexpr Code Down = 40;
inline constexpr Code Snapshot = 44; // Print Screen
inline constexpr Code Insert = 45;
inline constexpr Code Delete = 46;
inline constexpr Code Help = 47;
inline constexpr Code Digit0 = 48; // the main keyboard's 0 to 9 run on from here
inline constexpr Code Digit9 = 57;
inline constexpr Code LetterA = 65; // A to Z, whatever the shift state
inline constexpr Code LetterZ = 90;
inline constexpr Code LeftWindows = 91;
inline constexpr Code Apps = 93;    // the Menu key
inline constexpr Code Numpad0 = 96; // the keypad's 0 to 9 run on from here
inline constexpr Code Multiply = 106;
inline constexpr Code Add = 107;
inline constexpr Code Subtract = 109;
inline constexpr Code Decimal = 110;
inline constexpr Code Divide = 111;
inline constexpr Code F1 = 112; // F1 to F24 run on from here
inline constexpr Code NumLock = 144;
inline constexpr Code ScrollLock = 145;
// Punctuation, by its key on a US layout.
inline constexpr Code Oem1 = 186;      // ; :
inline constexpr Code OemPlus = 187;   // = +
inline constexpr Code OemComma = 188;  // , <
inline constexpr Code OemMinus = 189;  // - _
inline constexpr Code OemPeriod = 190; // . >
inline constexpr Code Oem2 = 191;      // / ?
inline constexpr Code Oem3 = 192;      // ` ~
inline constexpr Code Oem4 = 219;      // [ {
inline constexpr Code Oem5 = 220;      // \ |
inline constexpr Code Oem6 = 221;      // ] }
inline constexpr Code Oem7 = 222;      // ' "
// No Windows key stands for it (media keys, dead keys, odd symbols); any
// such key must still not look like a digit.
inline constexpr Code Unmapped = 0xFF;

constexpr bool isMainDigit(Code code)
{
    return code >= Digit0 && code <= Digit9;
}

} // namespace varnel::vk
