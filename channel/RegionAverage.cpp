#include "RegionAverage.h"

#include "ColourSpace.h"

#include <algorithm>
#include <cmath>

namespace varnel {

namespace {

int encoded(double light)
{
    return static_cast<int>(std::lround(std::clamp(SrgbFromLinear(light), 0.0, 1.0) * 255));
}

} // namespace

std::optional<Colour> AverageRegion(const Rect& region, const ScreenPixel& pixelAt)
{
    // Decoded once: a 15 x 15 sample at every pointer motion would
    // otherwise cost 675 powers.
    const std::array<double, 256>& light = LinearLevels();
    double r = 0, g = 0, b = 0;
    long long count = 0;
    for (int y = region.y; y < region.y + region.height; ++y)
        for (int x = region.x; x < region.x + region.width; ++x) {
            const std::optional<Colour> pixel = pixelAt(x, y);
            if (!pixel)
                continue;
            // A caller's stray value is read as the nearest the screen has.
            const auto at = [](int channel) { return static_cast<std::size_t>(std::clamp(channel, 0, 255)); };
            r += light[at(pixel->r)];
            g += light[at(pixel->g)];
            b += light[at(pixel->b)];
            ++count;
        }
    if (count == 0)
        return std::nullopt;
    const auto n = static_cast<double>(count);
    return Colour{encoded(r / n), encoded(g / n), encoded(b / n)};
}

} // namespace varnel
