#include "ScreenPicker.h"

#include "ColourCode.h"
#include "Design.h"
#include "Texts.h"
#include "Win32Design.h"

#include <windowsx.h>

#include <optional>
#include <utility>

namespace varnel::win32 {

namespace {

// The screen's pixel at a point in physical pixels: the window is per-monitor
// aware, so its coordinates are the screen's own.
std::optional<Colour> screenPixel(POINT at)
{
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    if (pixel == CLR_INVALID)
        return std::nullopt;
    return Colour{GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
}

} // namespace

ScreenPicker* ScreenPicker::picking_ = nullptr;

void ScreenPicker::start(HWND owner, std::function<void(Colour)> picked, std::function<void()> cancelled)
{
    stop();
    owner_ = owner;
    picked_ = std::move(picked);
    cancelled_ = std::move(cancelled);
    pick_ = Pick::Picking;
    picking_ = this;
    // The foreground window's capture takes the mouse over the whole screen
    // and keeps the crosshair there. Wine gives another program's window its
    // own clicks in spite of it; the low-level hook sees every click first,
    // wherever it lands, and keeps it from that window.
    mouseHook_ = SetWindowsHookExW(WH_MOUSE_LL, mouseHook, GetModuleHandleW(nullptr), 0);
    SetCapture(owner_);
    SetCursor(LoadCursorW(nullptr, IDC_CROSS));
    movePosted_ = false;
    follow(true);
}

void ScreenPicker::stop()
{
    // Cleared first: giving the capture back reports its loss.
    pick_ = Pick::None;
    if (picking_ == this)
        picking_ = nullptr;
    if (mouseHook_) {
        UnhookWindowsHookEx(mouseHook_);
        mouseHook_ = nullptr;
    }
    magnifier_.hide();
    if (owner_ && GetCapture() == owner_)
        ReleaseCapture();
}

void ScreenPicker::follow(bool atOnce)
{
    POINT at;
    if (!GetCursorPos(&at))
        return;
    magnifier_.showAround(owner_, at, GetDpiForWindow(owner_), atOnce);
}

void ScreenPicker::nudge(int dx, int dy)
{
    POINT at;
    if (!GetCursorPos(&at))
        return;
    // The system keeps the pointer on the desktop.
    SetCursorPos(at.x + dx, at.y + dy);
    follow(true);
}

std::optional<Colour> ScreenPicker::take(POINT at)
{
    if (magnifier_.covers(at))
        magnifier_.hide();
    return screenPixel(at);
}

void ScreenPicker::sayEnd(std::optional<Colour> taken)
{
    if (taken) {
        std::wstring words(localText(textId(design::kPickTaken)));
        const std::wstring code = toWide(FormatCssHex(*taken).substr(1));
        if (const std::size_t mark = words.find(L"%1"); mark != std::wstring::npos)
            words.replace(mark, 2, code);
        magnifier_.announce(words);
    } else {
        magnifier_.announce(localText(textId(design::kPickCancelled)));
        if (cancelled_)
            cancelled_();
    }
    magnifier_.hide();
}

LRESULT CALLBACK ScreenPicker::mouseHook(int code, WPARAM message, LPARAM info)
{
    if (code == HC_ACTION && picking_ && message == WM_MOUSEMOVE) {
        // The magnifier follows from the owner's queue, one move at a time.
        if (!picking_->movePosted_) {
            picking_->movePosted_ = true;
            PostMessageW(picking_->owner_, kPickMouseMessage, message, 0);
        }
    } else if (code == HC_ACTION && picking_) {
        // Handled from the owner's queue: a hook must answer at once.
        const POINT at = reinterpret_cast<const MSLLHOOKSTRUCT*>(info)->pt;
        PostMessageW(picking_->owner_, kPickMouseMessage, message, MAKELPARAM(at.x, at.y));
        return 1;
    }
    return CallNextHookEx(nullptr, code, message, info);
}

void ScreenPicker::pickMouse(UINT message, POINT screen)
{
    switch (message) {
    case WM_MOUSEMOVE:
        movePosted_ = false;
        if (pick_ == Pick::Picking)
            follow(false);
        break;
    case WM_LBUTTONDOWN:
        if (pick_ == Pick::Picking) {
            pick_ = Pick::Releasing;
            const std::optional<Colour> colour = take(screen);
            sayEnd(colour);
            if (colour)
                picked_(*colour);
        }
        break;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // Gives up; the release must not open the menu.
        if (pick_ == Pick::Picking)
            sayEnd(std::nullopt);
        pick_ = Pick::Releasing;
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (pick_ == Pick::Releasing)
            stop();
        break;
    }
}

bool ScreenPicker::onOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    if (message == kPickMouseMessage) {
        if (picking())
            pickMouse(static_cast<UINT>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return true;
    }
    if (!picking())
        return false;
    switch (message) {
    // Where the hook could not be had, the capture brings the clicks.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(owner_, &at);
        pickMouse(message, at);
        return true;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_CONTEXTMENU:
        return true;
    case WM_MOUSEMOVE:
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_CROSS));
        result = TRUE;
        return true;
    case WM_KEYDOWN: {
        if (pick_ != Pick::Picking)
            return true;
        const int step = GetKeyState(VK_SHIFT) < 0 ? design::kPickShiftStep : design::kPickStep;
        switch (wParam) {
        case VK_LEFT:
            nudge(-step, 0);
            break;
        case VK_RIGHT:
            nudge(step, 0);
            break;
        case VK_UP:
            nudge(0, -step);
            break;
        case VK_DOWN:
            nudge(0, step);
            break;
        case VK_RETURN:
        case VK_SPACE: {
            POINT at;
            const std::optional<Colour> colour = GetCursorPos(&at) ? take(at) : std::nullopt;
            sayEnd(colour);
            stop();
            if (colour)
                picked_(*colour);
            break;
        }
        case VK_ESCAPE:
            sayEnd(std::nullopt);
            stop();
            break;
        }
        return true;
    }
    // Keys while picking move the pointer or end the pick, and type nothing.
    case WM_CHAR:
    case WM_KEYUP:
        return true;
    // The dialog loop would take Escape for a Cancel button.
    case WM_GETDLGCODE:
        result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_STATIC | DLGC_WANTMESSAGE;
        return true;
    // Another window took the mouse, or the focus went elsewhere: the pick
    // is over, and the owner hears of it as ever.
    case WM_CAPTURECHANGED:
    case WM_KILLFOCUS:
        if (pick_ == Pick::Picking)
            sayEnd(std::nullopt);
        stop();
        break;
    }
    return false;
}

} // namespace varnel::win32
