/*
 * Shows an enlarged piece of the screen around a hotspot, with a frame on the pixels a pick
 * averages and their colour's code in a bar below. showAround() copies the screen into a
 * ScreenSquare, takes the lens's pixels and the sample from that copy, stores them in members and
 * invalidates the window; paint() draws from those members. The window is made when first needed
 * and hide() keeps it. The spoken text is set as the window's text at a limited rate, with a timer
 * delivering what was held back. TakeSample() averages the same way without a lens.
 */
#include "Magnifier.h"

#include "Accessible.h"
#include "ColourForm.h"
#include "LabelFacts.h"
#include "Texts.h"
#include "Win32Design.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace varnel::win32 {

namespace {

constexpr wchar_t kClassName[] = L"VarnelMagnifier";
constexpr UINT_PTR kSpeakTimer = 1;

std::wstring codeOf(Colour colour)
{
    return toWide(FormatColour(colour, ColourForm::Code));
}

Colour colourOf(COLORREF pixel)
{
    return Colour{GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
}

// What a screen reader hears of the colour under the lens: the code alone
// for one pixel.
std::wstring heardOf(SampleSize sample, Colour colour)
{
    // In English until the translations hold the text.
    constexpr UINT id = textIdOrNone(design::kSampleAnnouncement);
    const std::wstring pattern =
        id != 0 ? std::wstring(localText(id)) : toWide(std::string(design::kSampleAnnouncement));
    const Text said = SampleAnnouncement(sample, colour, Text(pattern.begin(), pattern.end()));
    return std::wstring(said.begin(), said.end());
}

// The LPARAM carries the vector's address from EnumDisplayMonitors; returning TRUE keeps the
// enumeration going.
BOOL CALLBACK addMonitor(HMONITOR, HDC, LPRECT area, LPARAM monitors)
{
    reinterpret_cast<std::vector<RECT>*>(monitors)->push_back(*area);
    return TRUE;
}

void fill(HDC dc, int x, int y, int width, int height, COLORREF colour)
{
    // FillRect leaves out the right and bottom edges, so x + width paints exactly width pixels.
    const RECT r{x, y, x + width, y + height};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// The frame lies on the pixels around what it frames, and inside the lens
// where that is its edge; dark on light colours, light on dark ones.
void frameAround(HDC dc, const Rect& framed, int line, int lens, Colour colour)
{
    // The weights add up to 1000, which keeps the result within 0 to 255. Pure green gives 149 and
    // a black frame, pure blue 29 and a white one.
    const int luminance = (colour.r * 299 + colour.g * 587 + colour.b * 114) / 1000;
    const COLORREF ink = luminance > 127 ? RGB(0, 0, 0) : RGB(255, 255, 255);
    const int left = std::max(0, framed.x - line), top = std::max(0, framed.y - line);
    const int right = std::min(lens, framed.x + framed.width + line);
    const int bottom = std::min(lens, framed.y + framed.height + line);
    fill(dc, left, top, right - left, line, ink);
    fill(dc, left, bottom - line, right - left, line, ink);
    fill(dc, left, top, line, bottom - top, ink);
    fill(dc, right - line, top, line, bottom - top, ink);
}

} // namespace

LensZoom FittingZoom(LensZoom wanted, SampleSize sample, int dpi)
{
    // The sample reaches half blocks to each side of the hotspot's block: a side of 5 gives 2.
    const int half = SampleSide(sample) / 2;
    const int lens = MagnifierSize(dpi).width;
    for (auto zoom = wanted;; zoom = ZoomOut(zoom)) {
        const LensLayout layout = LensLayoutFor(zoom, dpi);
        // layout.at is where the hotspot's block begins, hence half blocks before it and half + 1
        // from it on. With at 56, a block of 16 and half 5 the start is -24, so the next zoom out
        // is tried. The first entry of kLensZooms is returned even where the sample does not fit,
        // which ends the loop.
        if ((layout.at - half * layout.block >= 0 && layout.at + (half + 1) * layout.block <= lens) ||
            zoom == kLensZooms.front())
            return zoom;
    }
}

ScreenSquare::ScreenSquare(const Rect& square)
    : square_(square), pixels_(std::size_t(square.width * square.height))
{
    std::vector<RECT> monitors;
    // The desktop rectangle spans all monitors, and with monitors of unequal size it has corners
    // that belong to none. The list lets those pixels be told apart from real black ones.
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
    // Only the part on the desktop is copied: Wine copies nothing of a
    // square that reaches past its edge.
    const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const RECT wanted{square.x, square.y, square.x + square.width, square.y + square.height};
    RECT part;
    // A square wholly off the desktop keeps its pixels without a colour, as they were made.
    if (!IntersectRect(&part, &desktop, &wanted))
        return;
    const int width = part.right - part.left, height = part.bottom - part.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, so that row y starts at y * width * 4; rows of
    // 32-bit pixels need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // CAPTUREBLT brings layered windows into the copy as well.
        if (BitBlt(memory, 0, 0, width, height, screen, part.left, part.top, SRCCOPY | CAPTUREBLT)) {
            // GDI may batch its calls; the copy has to be finished before the bits are read
            // directly.
            GdiFlush();
            const auto* bgrx = static_cast<const std::uint8_t*>(bits);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // From the bitmap to screen coordinates, and below from there into the square.
                    // If the square starts at x = -3 and the desktop at 0, the bitmap's column 0
                    // lands in column 3.
                    const POINT at{part.left + x, part.top + y};
                    const bool shown = std::any_of(monitors.begin(), monitors.end(),
                                                   [at](const RECT& m) { return PtInRect(&m, at) != FALSE; });
                    // The bytes lie as blue, green, red and one unused, so red is p[2].
                    const std::uint8_t* p = bgrx + (y * width + x) * 4;
                    if (shown)
                        pixels_[std::size_t((at.y - square.y) * square.width + (at.x - square.x))] =
                            Colour{p[2], p[1], p[0]};
                }
        }
        // The bitmap is taken out of the context first, since GDI does not delete one that is
        // still selected.
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

std::optional<Colour> ScreenSquare::at(int x, int y) const
{
    // Takes screen coordinates. Nothing comes back outside the square, and likewise inside it
    // where no monitor shows the pixel or the copy failed.
    if (x < square_.x || y < square_.y || x >= square_.x + square_.width || y >= square_.y + square_.height)
        return std::nullopt;
    return pixels_[std::size_t((y - square_.y) * square_.width + (x - square_.x))];
}

std::optional<Colour> TakeSample(POINT hotspot, SampleSize sample)
{
    const Rect region = SampleRegion(hotspot.x, hotspot.y, sample);
    const ScreenSquare screen(region);
    return AverageRegion(region, [&screen](int x, int y) { return screen.at(x, y); });
}

Magnifier::~Magnifier()
{
    // WM_NCDESTROY arrives during this call and clears window_ through the stored pointer, while
    // the object is still whole.
    if (window_)
        DestroyWindow(window_);
}

void Magnifier::create(HWND owner)
{
    // Registered once for the process. A failure is remembered too: later calls return here and no
    // lens appears.
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_CROSS);
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass);
    }();
    if (!registered)
        return;
    // Owned by the program's window, above everything, never activated, and
    // clicks go through it.
    window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT,
                              kClassName, L"", WS_POPUP, 0, 0, 1, 1, GetAncestor(owner, GA_ROOT), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Messages sent during creation come before this pointer is set, which is why windowProc()
    // tests self.
    if (window_)
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

bool Magnifier::covers(const Rect& square) const
{
    const RECT r{square.x, square.y, square.x + square.width, square.y + square.height};
    RECT overlap;
    // Squares that only touch do not overlap. A hidden lens covers nothing, whatever placed_ still
    // holds.
    return visible() && IntersectRect(&overlap, &placed_, &r);
}

void Magnifier::showAround(HWND owner, POINT hotspot, UINT dpi, LensZoom zoom, SampleSize sample, bool atOnce)
{
    if (!window_)
        create(owner);
    if (!window_)
        return;
    const Rect shown = LensShows(hotspot.x, hotspot.y, zoom, int(dpi));
    const Rect region = SampleRegion(hotspot.x, hotspot.y, sample);
    // Both are squares around the hotspot: the larger holds the other.
    const Rect read = shown.width >= region.width ? shown : region;
    // Never read itself: where the pointer jumped under it, it goes first.
    if (covers(read))
        ShowWindow(window_, SW_HIDE);

    // Lens and sample come from one copy, so the code shown cannot disagree with the pixels above
    // it while the screen changes.
    const ScreenSquare screen(read);
    std::vector<COLORREF> pixels(std::size_t(shown.width * shown.height));
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            // Pixels off every monitor are black.
            const Colour c = screen.at(shown.x + x, shown.y + y).value_or(Colour{0, 0, 0});
            pixels[std::size_t(y * shown.width + x)] = RGB(c.r, c.g, c.b);
        }
    const std::optional<Colour> taken =
        AverageRegion(region, [&screen](int x, int y) { return screen.at(x, y); });

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(hotspot, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& m = monitor.rcMonitor;
    const Rect place = LensPlace(hotspot.x, hotspot.y, {m.left, m.top, m.right - m.left, m.bottom - m.top},
                                 zoom, sample, int(dpi));
    const RECT placed{place.x, place.y, place.x + place.width, place.y + place.height};

    // Compared before the members are overwritten below; afterwards there would be no difference
    // to find.
    const bool changed =
        pixels != pixels_ || taken != taken_ || dpi != dpi_ || zoom != zoom_ || sample != sample_;
    pixels_ = std::move(pixels);
    // The lens shows an odd number of pixels each way, so the middle element is the hotspot: of 15
    // by 15, index 112 is row 7, column 7.
    hotspot_ = pixels_[pixels_.size() / 2];
    taken_ = taken;
    dpi_ = dpi;
    zoom_ = zoom;
    sample_ = sample;
    // An unmoved lens is left alone, unless it was hidden above for the reading and has to come
    // back in the same place.
    if (!EqualRect(&placed, &placed_) || !visible()) {
        placed_ = placed;
        SetWindowPos(window_, HWND_TOPMOST, place.x, place.y, place.width, place.height,
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    if (changed)
        InvalidateRect(window_, nullptr, FALSE);

    const std::wstring said = heardOf(sample_, taken_.value_or(colourOf(hotspot_)));
    const ULONGLONG now = GetTickCount64();
    // With an interval of 300 ms and 100 ms gone since the last speech, a new text waits 200 ms on
    // the timer.
    if (atOnce || now - heardAt_ >= ULONGLONG(design::kMagnifierAnnounceMs)) {
        KillTimer(window_, kSpeakTimer);
        pending_.clear();
        speak(said);
    } else if (said != heard_) {
        // The timer starts with the first text held back; later ones replace it without a restart,
        // so steady movement cannot put the speech off for ever.
        if (pending_.empty())
            SetTimer(window_, kSpeakTimer, UINT(design::kMagnifierAnnounceMs - (now - heardAt_)), nullptr);
        pending_ = said;
    }
}

void Magnifier::hide()
{
    if (!window_)
        return;
    // A text still waiting would otherwise be spoken for a lens no longer on the screen.
    KillTimer(window_, kSpeakTimer);
    pending_.clear();
    ShowWindow(window_, SW_HIDE);
}

void Magnifier::speak(const std::wstring& text)
{
    // The interval starts anew even where the text is the same and nothing is said.
    heardAt_ = GetTickCount64();
    if (text == heard_)
        return;
    heard_ = text;
    // Set before the announcement, so that whoever reads the window's text in answer gets the new
    // one.
    SetWindowTextW(window_, text.c_str());
    announceNameChange(window_);
}

void Magnifier::announce(std::wstring_view text)
{
    if (!window_)
        return;
    // Speaks without regard to the interval and drops a waiting colour, which would otherwise
    // replace this text moments later.
    KillTimer(window_, kSpeakTimer);
    pending_.clear();
    speak(std::wstring(text));
}

void Magnifier::paint(HDC dc) const
{
    const int dpi = int(dpi_);
    const LensLayout layout = LensLayoutFor(zoom_, dpi);
    const int side = MagnifierSize(dpi).width;
    const int across = 2 * layout.reach + 1;
    // The loop below indexes across * across pixels; before the first showAround() there are none.
    if (pixels_.size() != std::size_t(across * across))
        return;
    // The outermost blocks are cut by the lens's edge, not drawn over the
    // code's bar.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, 0, 0, side, side);
    // x equal to layout.reach is the hotspot's column and lands on layout.at; the columns before
    // it may start left of 0.
    for (int y = 0; y < across; ++y)
        for (int x = 0; x < across; ++x)
            fill(dc, layout.at + (x - layout.reach) * layout.block,
                 layout.at + (y - layout.reach) * layout.block, layout.block, layout.block,
                 pixels_[std::size_t(y * across + x)]);
    RestoreDC(dc, saved);

    // The hotspot's block is its colour alone; the region's frame goes
    // around the whole of what the pick averages.
    const int line = std::max(1, layout.block / 8);
    const Colour taken = taken_.value_or(colourOf(hotspot_));
    // Each frame takes its ink from what it surrounds: this one from the hotspot's own colour, the
    // region's from the average.
    frameAround(dc, {layout.at, layout.at, layout.block, layout.block}, line, side, colourOf(hotspot_));
    if (sample_ != SampleSize::One)
        frameAround(dc, LensFrame(zoom_, dpi, SampleSide(sample_)), std::max(1, line / 2), side, taken);

    const int bar = MulDiv(design::kMagnifierCodeHeight, dpi, design::kDpi);
    fill(dc, 0, side, side, bar, toColorRef(design::kMagnifierCodeBackground));
    // A negative height asks for the height of the characters rather than of the whole cell.
    HFONT font = CreateFontW(-MulDiv(design::kMagnifierCodePixels, dpi, design::kDpi), 0, 0, 0, FW_BOLD,
                             FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, toColorRef(design::kMagnifierCodeText));
    RECT text{0, side, side, side + bar};
    const std::wstring code = codeOf(taken);
    DrawTextW(dc, code.c_str(), int(code.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The old font goes back first, so that ours is free to be deleted.
    SelectObject(dc, old);
    DeleteObject(font);
}

LRESULT CALLBACK Magnifier::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Magnifier*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (self)
            self->paint(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Claims the background as erased, which avoids a flash before paint() covers it.
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_TIMER:
        if (self && wParam == kSpeakTimer) {
            // Windows timers repeat until killed, and this one is to fire once.
            KillTimer(hwnd, kSpeakTimer);
            if (!self->pending_.empty())
                self->speak(std::exchange(self->pending_, std::wstring()));
            return 0;
        }
        break;
    case WM_GETOBJECT: {
        static const AccessibleTexts texts{
            {}, localText(textId(design::kMagnifierAccessibleDescription)), ROLE_SYSTEM_TOOLTIP, false};
        // Zero means the request was not for these texts, and it goes on to the default handling.
        if (const LRESULT object = answerGetObject(hwnd, wParam, lParam, texts))
            return object;
        break;
    }
    // An owned window is also destroyed along with its owner. Clearing window_ keeps the
    // destructor from destroying it again and lets showAround() make a new one.
    case WM_NCDESTROY:
        if (self)
            self->window_ = nullptr;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace varnel::win32
