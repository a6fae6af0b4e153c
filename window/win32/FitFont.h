// The boxes' font, fitted to the boxes.
#pragma once

#include <windows.h>

#include <span>

namespace varnel::win32 {

// Gives the boxes the font with no margins and makes sure that the widest
// value, 0 to 255, fits the room an EDIT leaves for text: a right-aligned
// single-line EDIT draws a wider text from the left and cuts it, or scrolls
// it to the insertion point. Where the font is too wide (a bold that the
// system makes up from a regular face widens every glyph by a pixel:
// IPAPGothic under Wine draws "100" 33 px wide in the 29 px that Wine's EDIT
// leaves inside its sunken edge), the boxes get a narrower cut of the same
// face, size and weight, and the font they were given is deleted. Returns
// the font the boxes now use.
HFONT fitValuesToBoxes(HFONT font, std::span<const HWND> boxes);

} // namespace varnel::win32
