// The window beside the pointer while picking from the screen: the screen's
// pixels around the hotspot, each a block of whole pixels at the lens's
// zoom, the hotspot's own framed, the region a sample takes framed too, and
// the code of what the pick would take under them. Its text, and so its
// accessible name, is that code (with the sample's size for a region);
// screen readers hear it as it changes, at most every few hundred
// milliseconds, and at once after a key moved the pointer or changed the
// sample.
#pragma once

#include "Channel.h"
#include "Design.h"
#include "MagnifierPlace.h"
#include "RegionAverage.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel::win32 {

// The closest zoom, no closer than `wanted`, at which the lens frames a
// sample of this size whole: a large region is never cut by the lens's edge.
LensZoom FittingZoom(LensZoom wanted, SampleSize sample, int dpi);

// The pixels of a square of the screen, read in one copy with the layered
// windows of others in it, as the screen shows them; nothing where no
// monitor shows a pixel.
class ScreenSquare {
  public:
    explicit ScreenSquare(const Rect& square);
    std::optional<Colour> at(int x, int y) const;
    const Rect& square() const { return square_; }

  private:
    Rect square_;
    std::vector<std::optional<Colour>> pixels_;
};

// What a pick of this size takes around the hotspot, read from the screen.
std::optional<Colour> TakeSample(POINT hotspot, SampleSize sample);

class Magnifier {
  public:
    Magnifier() = default;
    Magnifier(const Magnifier&) = delete;
    Magnifier& operator=(const Magnifier&) = delete;
    ~Magnifier();

    // Reads the pixels around a hotspot (physical pixels: the program is
    // per-monitor aware) and shows them beside it, sized for a dpi, at a
    // zoom (FittingZoom's, so that the sample is framed whole).
    void showAround(HWND owner, POINT hotspot, UINT dpi, LensZoom zoom, SampleSize sample, bool atOnce);
    void hide();
    bool visible() const { return window_ && IsWindowVisible(window_); }
    // Whether the window lies over any point of a square of the screen.
    bool covers(const Rect& square) const;
    // A last word for screen readers, as the pick ends.
    void announce(std::wstring_view text);
    HWND hwnd() const { return window_; }

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void create(HWND owner);
    void paint(HDC dc) const;
    void speak(const std::wstring& text);

    HWND window_ = nullptr;
    // The screen pixels the lens shows, row by row around the hotspot
    // (black where no monitor shows one), and what the pick would take.
    std::vector<COLORREF> pixels_;
    COLORREF hotspot_ = 0;
    std::optional<Colour> taken_;
    UINT dpi_ = 96;
    LensZoom zoom_ = kDefaultLensZoom;
    SampleSize sample_ = kDefaultSampleSize;
    RECT placed_{};
    std::wstring heard_;
    std::wstring pending_;
    ULONGLONG heardAt_ = 0;
};

} // namespace varnel::win32
