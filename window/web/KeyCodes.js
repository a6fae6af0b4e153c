// The Windows virtual-key code of a key, as the desktop programs report it:
// the rules tell the main keyboard's digits from every other key, and the
// keypad's digits (Num Lock on) from the cursor keys they carry (Num Lock
// off). Read from the key's place on the keyboard (KeyboardEvent.code), as
// Windows reads a key, so a layout that puts symbols on the digit row still
// gives the digits' codes there.
"use strict";

const keyCodes = (() => {
    const byPlace = {
        Backspace: 8, Tab: 9, Enter: 13, NumpadEnter: 13, ShiftLeft: 16, ShiftRight: 16, ControlLeft: 17,
        ControlRight: 17, AltLeft: 18, AltRight: 18, Pause: 19, CapsLock: 20, Escape: 27, Space: 32,
        PageUp: 33, PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40,
        PrintScreen: 44, Insert: 45, Delete: 46, Help: 47, MetaLeft: 91, MetaRight: 91, ContextMenu: 93,
        NumpadMultiply: 106, NumpadAdd: 107, NumpadSubtract: 109, NumpadDivide: 111, NumLock: 144,
        ScrollLock: 145,
        // Punctuation by its key on a US layout, as Windows names it.
        Semicolon: 186, Equal: 187, Comma: 188, Minus: 189, Period: 190, Slash: 191, Backquote: 192,
        BracketLeft: 219, Backslash: 220, BracketRight: 221, Quote: 222,
    };
    // A keypad key with Num Lock off is the cursor key printed on it; the
    // key's value says which. Keypad 5 is Clear.
    const cursorKeys = {
        Insert: 45, End: 35, ArrowDown: 40, PageDown: 34, ArrowLeft: 37, Clear: 12, ArrowRight: 39, Home: 36,
        ArrowUp: 38, PageUp: 33, Delete: 46,
    };
    // No Windows key stands for it (media keys, unidentified keys); it must
    // still not look like a digit.
    const unmapped = 0xff;

    function virtualKeyCode(event) {
        const code = event.code;
        let place = /^Digit([0-9])$/.exec(code);
        if (place)
            return 48 + Number(place[1]);
        place = /^Key([A-Z])$/.exec(code);
        if (place)
            return place[1].charCodeAt(0); // A to Z, whatever the shift state
        place = /^F([1-9]|1[0-9]|2[0-4])$/.exec(code);
        if (place)
            return 111 + Number(place[1]);
        place = /^Numpad([0-9])$/.exec(code);
        if (place)
            return /^[0-9]$/.test(event.key) ? 96 + Number(place[1]) : cursorKeys[event.key] ?? 12;
        if (code === "NumpadDecimal" || code === "NumpadComma")
            return event.key === "Delete" ? 46 : 110;
        return byPlace[code] ?? unmapped;
    }

    return { virtualKeyCode };
})();
