// The colour-code label. The code is what people come for, so a click gives
// the label the focus (Tab never lands on it), the copy key then copies the
// code, and a right-click opens a menu with Copy and Select All. It stays a
// STATIC, which draws the design's pixels and has no caret or editing to
// keep out; a STATIC selects nothing, so Copy always takes the whole code.
#pragma once

#include <windows.h>

namespace varnel::win32 {

class CodeLabel {
  public:
    CodeLabel() = default;
    CodeLabel(const CodeLabel&) = delete;
    CodeLabel& operator=(const CodeLabel&) = delete;

    // Takes over a STATIC child window for its whole life.
    void attach(HWND label);
    HWND hwnd() const { return label_; }

    // The whole code to the clipboard as text.
    void copy() const;
    // Marks the whole code as selected, until the label loses the focus or
    // the code changes.
    void selectAll();
    // Where the label is selected, sets the DC's colours to the system's
    // selection colours and gives their brush; nullptr otherwise, and the
    // label keeps its own colours.
    HBRUSH selectionColours(HDC dc) const;

  private:
    static LRESULT CALLBACK labelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void showMenu(POINT screen);
    void run(UINT command);
    void setSelected(bool selected);

    HWND label_ = nullptr;
    bool selected_ = false;
};

} // namespace varnel::win32
