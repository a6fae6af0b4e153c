#include "FitFont.h"
#include "Win32Design.h"

#include <algorithm>
#include <string>

namespace varnel::win32 {

namespace {

struct Width {
    int widest;  // the widest value's text, in pixels
    int average; // the font's average character width
};

Width measure(HFONT font)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    Width width{0, 0};
    for (int value = 0; value <= 255; ++value) {
        // Digits are ASCII; std::to_wstring would bring mingw's wide printf.
        const std::wstring text = toWide(std::to_string(value));
        SIZE size{};
        GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
        width.widest = std::max(width.widest, static_cast<int>(size.cx));
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    width.average = metrics.tmAveCharWidth;
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return width;
}

void setFont(std::span<const HWND> boxes, HFONT font)
{
    for (HWND box : boxes) {
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // Set after the font, which brings the font's own margins back.
        SendMessageW(box, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
    }
}

// A text as wide as the room still shows whole: from the left edge, which
// is where right alignment would put it too, and with the insertion point
// at its end on the right edge, where the box does not scroll yet.
bool fits(HFONT font, int room)
{
    return measure(font).widest <= room;
}

} // namespace

HFONT fitValuesToBoxes(HFONT font, std::span<const HWND> boxes)
{
    setFont(boxes, font);
    if (boxes.empty())
        return font;
    // The EDIT's own formatting rectangle: it knows its insets.
    RECT format{};
    SendMessageW(boxes.front(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int room = format.right - format.left;
    if (fits(font, room))
        return font;
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    // Narrower by a pixel of average width at a time: the least change that
    // fits. A font that will not fit at half its width is kept as it is.
    const int average = measure(font).average;
    for (int width = average; width > average / 2; --width) {
        face.lfWidth = width;
        HFONT narrower = CreateFontIndirectW(&face);
        if (!narrower)
            break;
        if (fits(narrower, room)) {
            setFont(boxes, narrower);
            DeleteObject(font);
            return narrower;
        }
        DeleteObject(narrower);
    }
    return font;
}

} // namespace varnel::win32
