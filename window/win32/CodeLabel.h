// The colour-code label, where colours go out and come in. The code is what
// people come for, so a click gives the label the focus (Tab never lands on
// it), the copy key then copies the code and the paste key takes a colour
// from the clipboard; a right-click opens a menu with Copy, the CSS forms,
// Paste Colour, Pick from Screen, Select All, Set as Reference and Clear
// Reference. It stays a STATIC, which draws the design's pixels and has no
// caret or editing to keep out; a STATIC selects nothing, so Copy always
// takes the whole code.
#pragma once

#include "Channel.h"
#include "ColourForm.h"
#include "KeptStore.h"
#include "ScreenPicker.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

namespace varnel::win32 {

class CodeLabel {
  public:
    CodeLabel() = default;
    CodeLabel(const CodeLabel&) = delete;
    CodeLabel& operator=(const CodeLabel&) = delete;

    // Takes over a STATIC child window for its whole life; a colour that
    // comes in (pasted or picked) goes to chosen, and current gives the
    // colour the label shows the code of. Every colour that goes out or
    // comes in is kept among kept's recent colours, which outlive the label.
    void attach(HWND label, std::function<void(Colour)> chosen, std::function<Colour()> current,
                KeptStore& kept);
    HWND hwnd() const { return label_; }

    // The whole code to the clipboard as text, as shown; the current colour
    // as CSS wants it.
    void copy() const;
    void copyAs(ColourForm form) const;
    // The clipboard's text, when it reads as a colour; else nothing happens.
    void pasteColour();
    // The pointer becomes a crosshair over the whole screen until the next
    // click: a left click takes the pixel under it, Escape or a right click
    // gives up.
    void pickFromScreen();
    // Marks the whole code as selected, until the label loses the focus or
    // the code changes.
    void selectAll();
    // A colour of the Recent Colours or Palette submenu: taken as a paste is.
    void chooseKept(Colour colour);
    void addToPalette();
    // Where kept, the current colour becomes the reference the description
    // measures against; else none is kept. It is not stored.
    void setReference(bool kept);
    // Where the label is selected, sets the DC's colours to the system's
    // selection colours and gives their brush; nullptr otherwise, and the
    // label keeps its own colours.
    HBRUSH selectionColours(HDC dc) const;
    // The tooltip's text, which is also the accessible description, of the
    // label this window is; empty once it is gone.
    static std::wstring descriptionOf(HWND label);

  private:
    static LRESULT CALLBACK labelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void showMenu(POINT screen);
    void setSelected(bool selected);
    // The tooltip and the accessible description follow the colour.
    void describe();
    TTTOOLINFOW toolInfo();

    HWND label_ = nullptr;
    std::function<void(Colour)> chosen_;
    std::function<Colour()> current_;
    KeptStore* kept_ = nullptr;
    bool selected_ = false;
    HWND tooltip_ = nullptr;
    std::wstring description_;
    // The description as the tooltip shows it, on more lines.
    std::wstring tip_;
    std::optional<Colour> reference_;
    ScreenPicker picker_;
};

} // namespace varnel::win32
