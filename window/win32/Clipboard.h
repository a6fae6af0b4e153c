// Text on the Windows clipboard, as the label puts it there and takes it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace varnel::win32 {

// Puts the text on the clipboard as CF_UNICODETEXT; false when the
// clipboard could not be had.
bool putOnClipboard(HWND owner, const std::wstring& text);

// The clipboard's CF_UNICODETEXT, or nothing when it holds no text.
std::optional<std::wstring> clipboardText(HWND owner);

} // namespace varnel::win32
