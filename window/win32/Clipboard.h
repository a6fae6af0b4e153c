// Text on the Windows clipboard, as the label puts it there and takes it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace varnel::win32 {

// Puts the text on the clipboard as CF_UNICODETEXT; false when the
// clipboard could not be had, waited for `attempts` times 10 ms.
bool putOnClipboard(HWND owner, const std::wstring& text, int attempts = 10);

// `varnel.exe --pick --copy`: the text on the clipboard, owned by a window
// no one sees, until another program takes the clipboard over; returns
// then, true, or at once, false, when the clipboard could not be had
// within a few seconds. held, if given, hears that the text is there.
bool serveOnClipboard(const std::wstring& text, void (*held)() = nullptr);

// The clipboard's CF_UNICODETEXT, or nothing when it holds no text.
std::optional<std::wstring> clipboardText(HWND owner);

} // namespace varnel::win32
