#include "Magnifier.h"

#include "Accessible.h"
#include "ColourForm.h"
#include "MagnifierPlace.h"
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

std::wstring codeOf(COLORREF pixel)
{
    return toWide(
        FormatColour(Colour{GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}, ColourForm::Code));
}

void fill(HDC dc, int x, int y, int width, int height, COLORREF colour)
{
    const RECT r{x, y, x + width, y + height};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

} // namespace

Magnifier::~Magnifier()
{
    if (window_)
        DestroyWindow(window_);
}

void Magnifier::create(HWND owner)
{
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
    if (window_)
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

bool Magnifier::covers(POINT at) const
{
    return visible() && PtInRect(&placed_, at);
}

void Magnifier::showAround(HWND owner, POINT hotspot, UINT dpi, bool atOnce)
{
    if (!window_)
        create(owner);
    if (!window_)
        return;
    const Rect shown = MagnifierShows(hotspot.x, hotspot.y);
    const RECT read{shown.x, shown.y, shown.x + shown.width, shown.y + shown.height};
    RECT overlap;
    // Never read itself: where the pointer jumped under it, it goes first.
    if (visible() && IntersectRect(&overlap, &placed_, &read))
        ShowWindow(window_, SW_HIDE);

    // The square in one copy from the screen, with the layered windows of
    // others in it, as the screen shows them.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shown.width;
    info.bmiHeader.biHeight = -shown.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::array<COLORREF, design::kMagnifierCells * design::kMagnifierCells> pixels{};
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, shown.width, shown.height, screen, shown.x, shown.y, SRCCOPY | CAPTUREBLT);
        GdiFlush();
        const auto* bgrx = static_cast<const std::uint8_t*>(bits);
        // Pixels off every monitor are black.
        const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                           GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                           GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                const std::uint8_t* p = bgrx + (y * shown.width + x) * 4;
                const POINT at{shown.x + x, shown.y + y};
                pixels[std::size_t(y * shown.width + x)] = PtInRect(&desktop, at) ? RGB(p[2], p[1], p[0]) : 0;
            }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // The hotspot's colour as the pick reads it.
    HDC again = GetDC(nullptr);
    const COLORREF hotspotColour = GetPixel(again, hotspot.x, hotspot.y);
    ReleaseDC(nullptr, again);
    const int middle = design::kMagnifierCells / 2;
    if (hotspotColour != CLR_INVALID)
        pixels[std::size_t(middle * design::kMagnifierCells + middle)] = hotspotColour;

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(hotspot, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& m = monitor.rcMonitor;
    const Rect place = MagnifierPlace(
        hotspot.x, hotspot.y, {m.left, m.top, m.right - m.left, m.bottom - m.top}, MagnifierSize(int(dpi)));
    const RECT placed{place.x, place.y, place.x + place.width, place.y + place.height};

    const bool changed = pixels != pixels_ || dpi != dpi_;
    pixels_ = pixels;
    hotspot_ = pixels[std::size_t(middle * design::kMagnifierCells + middle)];
    dpi_ = dpi;
    if (!EqualRect(&placed, &placed_) || !visible()) {
        placed_ = placed;
        SetWindowPos(window_, HWND_TOPMOST, place.x, place.y, place.width, place.height,
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    if (changed)
        InvalidateRect(window_, nullptr, FALSE);

    const std::wstring code = codeOf(hotspot_);
    const ULONGLONG now = GetTickCount64();
    if (atOnce || now - heardAt_ >= ULONGLONG(design::kMagnifierAnnounceMs)) {
        KillTimer(window_, kSpeakTimer);
        pending_.clear();
        speak(code);
    } else if (code != heard_) {
        if (pending_.empty())
            SetTimer(window_, kSpeakTimer, UINT(design::kMagnifierAnnounceMs - (now - heardAt_)), nullptr);
        pending_ = code;
    }
}

void Magnifier::hide()
{
    if (!window_)
        return;
    KillTimer(window_, kSpeakTimer);
    pending_.clear();
    ShowWindow(window_, SW_HIDE);
}

void Magnifier::speak(const std::wstring& text)
{
    heardAt_ = GetTickCount64();
    if (text == heard_)
        return;
    heard_ = text;
    SetWindowTextW(window_, text.c_str());
    announceNameChange(window_);
}

void Magnifier::announce(std::wstring_view text)
{
    if (!window_)
        return;
    KillTimer(window_, kSpeakTimer);
    pending_.clear();
    speak(std::wstring(text));
}

void Magnifier::paint(HDC dc) const
{
    const int z = MagnifierZoom(int(dpi_));
    const int cells = design::kMagnifierCells;
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            fill(dc, x * z, y * z, z, z, pixels_[std::size_t(y * cells + x)]);
    // The frame lies on the neighbours: the hotspot's block is its colour
    // alone; dark on light colours, light on dark ones.
    const int line = std::max(1, z / 8);
    const int c = cells / 2;
    const int luminance =
        (GetRValue(hotspot_) * 299 + GetGValue(hotspot_) * 587 + GetBValue(hotspot_) * 114) / 1000;
    const COLORREF frame = luminance > 127 ? RGB(0, 0, 0) : RGB(255, 255, 255);
    const int left = c * z - line, top = c * z - line, extent = z + 2 * line;
    fill(dc, left, top, extent, line, frame);
    fill(dc, left, top + extent - line, extent, line, frame);
    fill(dc, left, top, line, extent, frame);
    fill(dc, left + extent - line, top, line, extent, frame);

    const int side = cells * z;
    const int bar = MulDiv(design::kMagnifierCodeHeight, int(dpi_), design::kDpi);
    fill(dc, 0, side, side, bar, toColorRef(design::kMagnifierCodeBackground));
    HFONT font = CreateFontW(-MulDiv(design::kMagnifierCodePixels, int(dpi_), design::kDpi), 0, 0, 0, FW_BOLD,
                             FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, toColorRef(design::kMagnifierCodeText));
    RECT text{0, side, side, side + bar};
    const std::wstring code = codeOf(hotspot_);
    DrawTextW(dc, code.c_str(), int(code.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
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
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_TIMER:
        if (self && wParam == kSpeakTimer) {
            KillTimer(hwnd, kSpeakTimer);
            if (!self->pending_.empty())
                self->speak(std::exchange(self->pending_, std::wstring()));
            return 0;
        }
        break;
    case WM_GETOBJECT: {
        static const AccessibleTexts texts{
            {}, localText(textId(design::kMagnifierAccessibleDescription)), ROLE_SYSTEM_TOOLTIP, false};
        if (const LRESULT object = answerGetObject(hwnd, wParam, lParam, texts))
            return object;
        break;
    }
    case WM_NCDESTROY:
        if (self)
            self->window_ = nullptr;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace varnel::win32
