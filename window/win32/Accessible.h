// What screen readers learn about Form1's controls. The system's own
// accessible objects for an EDIT or a STATIC know neither the channel a box
// stands for nor what the label is; each control answers WM_GETOBJECT with
// an object of ours that says so and leaves everything else to the system's
// object, where the system has one.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace varnel::win32 {

// Texts that live as long as the program (the resources' own, localText):
// a client may hold the object after the window is gone.
struct AccessibleTexts {
    std::wstring_view name; // empty: the control's text is its name
    std::wstring_view description;
    long role;        // ROLE_SYSTEM_...
    bool textIsValue; // the control's text is its value, and writable
    // Where set, the control gives its description at the time it is asked
    // for, in place of the fixed one above.
    std::wstring (*describe)(HWND control) = nullptr;
};

// The answer to WM_GETOBJECT for a control, or 0 for a request that the
// control's own procedure should answer.
LRESULT answerGetObject(HWND control, WPARAM flags, LPARAM objectId, const AccessibleTexts& texts);

// WinEvents for clients that follow the controls: the box's value (its
// text), the label's name (its code) and its description changed.
void announceValueChange(HWND control);
void announceNameChange(HWND control);
void announceDescriptionChange(HWND control);

} // namespace varnel::win32
