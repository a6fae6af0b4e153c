#include "ScreenPicker.h"

#include "ColourCode.h"
#include "Design.h"
#include "Texts.h"
#include "Win32Design.h"

#include <windowsx.h>

#include <optional>
#include <utility>

namespace varnel::win32 {

ScreenPicker* ScreenPicker::picking_ = nullptr;

void ScreenPicker::start(HWND owner, std::function<void(Colour)> picked, std::function<void()> cancelled,
                         bool takeKeys)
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
    if (takeKeys)
        keyboardHook_ = SetWindowsHookExW(WH_KEYBOARD_LL, keyboardHook, GetModuleHandleW(nullptr), 0);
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
    if (keyboardHook_) {
        UnhookWindowsHookEx(keyboardHook_);
        keyboardHook_ = nullptr;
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
    const UINT dpi = GetDpiForWindow(owner_);
    zoom_ = FittingZoom(zoom_, sample_, int(dpi));
    magnifier_.showAround(owner_, at, dpi, zoom_, sample_, atOnce);
}

void ScreenPicker::keyDown(WPARAM key, bool shift)
{
    const int step = shift ? design::kPickShiftStep : design::kPickStep;
    switch (key) {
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
}

bool ScreenPicker::lensKey(wchar_t typed)
{
    switch (typed) {
    case L']':
        sample_ = LargerSample(sample_);
        break;
    case L'[':
        sample_ = SmallerSample(sample_);
        break;
    // = is + without Shift on many keyboards.
    case L'+':
    case L'=':
        // Closer only while the lens still frames the whole sample.
        if (const LensZoom closer = ZoomIn(zoom_);
            FittingZoom(closer, sample_, int(GetDpiForWindow(owner_))) == closer)
            zoom_ = closer;
        break;
    case L'-':
        zoom_ = ZoomOut(zoom_);
        break;
    default:
        return false;
    }
    follow(true);
    return true;
}

void ScreenPicker::turnWheel(int delta, bool shift)
{
    // Away from the user: larger, closer; a notch a step, and finer wheels
    // add up to one.
    wheel_ += delta;
    while (wheel_ >= WHEEL_DELTA) {
        wheel_ -= WHEEL_DELTA;
        lensKey(shift ? L']' : L'+');
    }
    while (wheel_ <= -WHEEL_DELTA) {
        wheel_ += WHEEL_DELTA;
        lensKey(shift ? L'[' : L'-');
    }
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
    if (magnifier_.covers(SampleRegion(at.x, at.y, sample_)))
        magnifier_.hide();
    return TakeSample(at, sample_);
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
    } else if (code == HC_ACTION && picking_ && message == WM_MOUSEWHEEL) {
        const auto turn =
            static_cast<short>(HIWORD(reinterpret_cast<const MSLLHOOKSTRUCT*>(info)->mouseData));
        PostMessageW(picking_->owner_, kPickWheelMessage, WPARAM(LONG_PTR(turn)),
                     GetAsyncKeyState(VK_SHIFT) < 0);
        return 1;
    } else if (code == HC_ACTION && picking_) {
        // Handled from the owner's queue: a hook must answer at once.
        const POINT at = reinterpret_cast<const MSLLHOOKSTRUCT*>(info)->pt;
        PostMessageW(picking_->owner_, kPickMouseMessage, message, MAKELPARAM(at.x, at.y));
        return 1;
    }
    return CallNextHookEx(nullptr, code, message, info);
}

LRESULT CALLBACK ScreenPicker::keyboardHook(int code, WPARAM message, LPARAM info)
{
    if (code == HC_ACTION && picking_) {
        // Every key is the pick's while it lasts, wherever the focus is.
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
            PostMessageW(picking_->owner_, kPickKeyMessage,
                         reinterpret_cast<const KBDLLHOOKSTRUCT*>(info)->vkCode,
                         GetAsyncKeyState(VK_SHIFT) < 0);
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
    if (message == kPickKeyMessage) {
        if (pick_ == Pick::Picking) {
            // The key's own character, unshifted: = for +, as the keys'
            // characters are read above.
            const auto typed = wchar_t(MapVirtualKeyW(UINT(wParam), MAPVK_VK_TO_CHAR) & 0xFFFF);
            if (wParam == VK_ADD || wParam == VK_SUBTRACT)
                lensKey(wParam == VK_ADD ? L'+' : L'-');
            else if (!lensKey(typed))
                keyDown(wParam, lParam != 0);
        }
        return true;
    }
    if (message == kPickWheelMessage) {
        if (pick_ == Pick::Picking)
            turnWheel(int(LONG_PTR(wParam)), lParam != 0);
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
    case WM_MOUSEWHEEL:
        if (pick_ == Pick::Picking)
            turnWheel(GET_WHEEL_DELTA_WPARAM(wParam), (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0);
        return true;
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
    case WM_KEYDOWN:
        if (pick_ == Pick::Picking)
            keyDown(wParam, GetKeyState(VK_SHIFT) < 0);
        return true;
    // Keys while picking move the pointer, change the lens or end the pick,
    // and type nothing.
    case WM_CHAR:
        if (pick_ == Pick::Picking)
            lensKey(static_cast<wchar_t>(wParam));
        return true;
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

namespace {

LRESULT CALLBACK lonePickerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* picker = reinterpret_cast<ScreenPicker*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (LRESULT result = 0; picker && picker->onOwnerMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

LonePick PickWithoutWindow()
{
    // The magnifier's accessible object is reached through COM.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    LonePick pick;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = lonePickerProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_CROSS);
    windowClass.lpszClassName = L"VarnelPicker";
    // The keys go to the focus, so the picker has a window that can hold
    // it: one pixel, above everything, beyond the right edge of every
    // monitor, where it covers nothing that is read. Wine gives such a
    // window no keys where the X server's focus is elsewhere: the keyboard
    // hook takes them wherever they go.
    const int beyond = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) + 8;
    HWND window = RegisterClassW(&windowClass)
                      ? CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.lpszClassName,
                                        L"Varnel", WS_POPUP, beyond, GetSystemMetrics(SM_YVIRTUALSCREEN), 1,
                                        1, nullptr, nullptr, windowClass.hInstance, nullptr)
                      : nullptr;
    if (window) {
        ScreenPicker picker;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&picker));
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        SetFocus(window);
        pick.outcome = LonePick::Outcome::Cancelled;
        picker.start(
            window,
            [&pick](Colour colour) {
                pick.outcome = LonePick::Outcome::Taken;
                pick.colour = colour;
            },
            {}, true);
        // Until the pick is over, its release of a button too.
        MSG message;
        while (picker.picking() && GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        picker.stop();
        DestroyWindow(window);
    }
    if (com)
        CoUninitialize();
    return pick;
}

} // namespace varnel::win32
