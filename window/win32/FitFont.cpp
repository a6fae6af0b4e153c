#include "FitFont.h"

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
        const std::wstring text = std::to_wstring(value);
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

} // namespace

HFONT narrowToFitValues(HFONT font, int room)
{
    Width width = measure(font);
    if (width.widest < room)
        return font;
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    // Narrower by a pixel of average width at a time: the least change that
    // fits. A font that will not fit at half its width is kept as it is.
    for (int average = width.average; average > width.average / 2; --average) {
        face.lfWidth = average;
        HFONT narrower = CreateFontIndirectW(&face);
        if (!narrower)
            break;
        if (measure(narrower).widest < room) {
            DeleteObject(font);
            return narrower;
        }
        DeleteObject(narrower);
    }
    return font;
}

} // namespace varnel::win32
