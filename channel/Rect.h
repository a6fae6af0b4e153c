// Sizes and rectangles in whole pixels, for the design and the rules that
// place things on a screen.
#pragma once

namespace varnel {

struct Size {
    int width;
    int height;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int x;
    int y;
    int width;
    int height;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace varnel
