// The window beside the pointer while picking from the screen: the screen's
// pixels around the hotspot, each a block of whole pixels, the hotspot's own
// framed, and its code under them. Its text, and so its accessible name, is
// that code; screen readers hear it as it changes, at most every few
// hundred milliseconds, and at once after a key moved the pointer.
#pragma once

#include "Design.h"

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

namespace varnel::win32 {

class Magnifier {
  public:
    Magnifier() = default;
    Magnifier(const Magnifier&) = delete;
    Magnifier& operator=(const Magnifier&) = delete;
    ~Magnifier();

    // Reads the pixels around a hotspot (physical pixels: the program is
    // per-monitor aware) and shows them beside it, sized for a dpi.
    void showAround(HWND owner, POINT hotspot, UINT dpi, bool atOnce);
    void hide();
    bool visible() const { return window_ && IsWindowVisible(window_); }
    // Whether the window lies over a point of the screen.
    bool covers(POINT at) const;
    // A last word for screen readers, as the pick ends.
    void announce(std::wstring_view text);
    HWND hwnd() const { return window_; }

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void create(HWND owner);
    void paint(HDC dc) const;
    void speak(const std::wstring& text);

    HWND window_ = nullptr;
    std::array<COLORREF, design::kMagnifierCells * design::kMagnifierCells> pixels_{};
    COLORREF hotspot_ = 0;
    UINT dpi_ = 96;
    RECT placed_{};
    std::wstring heard_;
    std::wstring pending_;
    ULONGLONG heardAt_ = 0;
};

} // namespace varnel::win32
