// The design's figures in the Win32 API's types. Header-only, as its Qt
// namesake is.
#pragma once

#include "Design.h"

#include <windows.h>

#include <cwchar>
#include <string>
#include <string_view>

namespace varnel::win32 {

inline COLORREF toColorRef(Colour c)
{
    return RGB(c.r, c.g, c.b);
}

// wchar_t is UTF-16 on Windows, as the design's texts are.
inline const wchar_t* wide(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t*>(text.data());
}

inline std::wstring toWide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

inline bool fontInstalled(const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The first of the design's faces that is installed; failing all, the first
// name, which lets GDI pick by the character set.
inline HFONT toFont(const design::Font& font, UINT dpi)
{
    const wchar_t* face = wide(font.faces.front());
    for (std::u16string_view candidate : font.faces) {
        if (fontInstalled(wide(candidate))) {
            face = wide(candidate);
            break;
        }
    }
    return CreateFontW(-MulDiv(font.points, static_cast<int>(dpi), 72), 0, 0, 0,
                       font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face);
}

// A design rectangle laid out for a monitor of the given dpi.
inline RECT toRect(const design::Rect& r, UINT dpi)
{
    const auto scale = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), design::kDpi); };
    return {scale(r.x), scale(r.y), scale(r.x) + scale(r.width), scale(r.y) + scale(r.height)};
}

} // namespace varnel::win32
