// Fitting the boxes' font to the boxes.
#pragma once

#include <windows.h>

namespace varnel::win32 {

// The widest value, 0 to 255, must be narrower than `room` pixels, or a
// right-aligned single-line EDIT draws it from the left and cuts it. Where a
// font is too wide (a bold that the system makes up from a regular face
// widens every glyph by a pixel: IPAPGothic under Wine gives a 33 px "100"),
// this gives a narrower cut of the same face, size and weight and deletes
// the one it was given; otherwise it gives the font back.
HFONT narrowToFitValues(HFONT font, int room);

} // namespace varnel::win32
