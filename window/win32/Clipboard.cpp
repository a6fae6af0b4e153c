#include "Clipboard.h"

#include <cstring>

namespace varnel::win32 {

namespace {

// Another program (Wine's own clipboard bridge among them) may hold the
// clipboard open for a moment.
bool openClipboard(HWND owner, int attempts = 10)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10);
    }
    return false;
}

// Another program emptied the clipboard to put its own there: what was
// served is no longer asked for.
LRESULT CALLBACK servingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROYCLIPBOARD) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

bool putOnClipboard(HWND owner, const std::wstring& text, int attempts)
{
    if (!openClipboard(owner, attempts))
        return false;
    EmptyClipboard();
    bool put = false;
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!put)
            GlobalFree(memory);
    }
    CloseClipboard();
    return put;
}

bool serveOnClipboard(const std::wstring& text, void (*held)())
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = servingProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VarnelClipboard";
    // Message-only: it owns the clipboard and is never shown, nor listed
    // among the windows of the desktop.
    HWND window = RegisterClassW(&windowClass)
                      ? CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                        nullptr, windowClass.hInstance, nullptr)
                      : nullptr;
    // Up to two seconds: a program busy with the clipboard lets it go in
    // moments, one that keeps it open must not keep this one for ever.
    const bool put = window && putOnClipboard(window, text, 200);
    if (put) {
        if (held)
            held();
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
    }
    if (window)
        DestroyWindow(window);
    return put;
}

std::optional<std::wstring> clipboardText(HWND owner)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !openClipboard(owner))
        return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Bounded by the block: a text without its terminating nul must
            // not be read past its end.
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            text.emplace(chars, wcsnlen(chars, room));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace varnel::win32
