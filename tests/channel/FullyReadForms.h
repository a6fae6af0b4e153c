// hsl() and oklch() copies found the slow way: every try at fewer decimals
// read in full by each reader, the transfer curve, gamut mapping and the
// browser's single-precision painting worked out every time. The writer
// takes shortcuts through linear light and keeps a hue's trigonometry; it
// must write, text for text, what this writes.
#pragma once

#include "ColourCode.h"
#include "ColourSpace.h"
#include "CssColour.h"
#include "CssNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace varnel::testing {

// The fewest decimals for three numbers, as the writer searches for them:
// from the most places, each number in turn takes the fewest that still
// read back (the exact value rounded to the nearest, else the other way)
// for as long as that shortens the text. readsBack(read, written) judges a
// try; the numbers as the reader keeps them, and as written.
template <typename ReadsBack>
std::array<std::string, 3> fullyReadNumbers(std::array<double, 3> exact, std::array<int, 3> most,
                                            ReadsBack readsBack, bool* readsBackAtAll = nullptr)
{
    struct Choice {
        int places;
        std::uint64_t digits;
    };
    constexpr std::array<double, 9> powers{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const auto scale = [&](int places) { return powers.at(static_cast<std::size_t>(places)); };
    std::array<Choice, 3> chosen{};
    for (std::size_t i = 0; i < 3; ++i)
        chosen[i] = {most[i], static_cast<std::uint64_t>(std::llround(exact[i] * scale(most[i])))};
    const auto tryChoices = [&](const std::array<Choice, 3>& trial) {
        std::array<double, 3> written{};
        std::array<double, 3> read{};
        for (std::size_t i = 0; i < 3; ++i) {
            written[i] = DecimalValue(trial[i].digits, trial[i].places);
            read[i] = SinglePrecision(written[i]);
        }
        return readsBack(read, written);
    };
    const auto fewerPlaces = [&](std::size_t i) {
        for (int places = 0; places < chosen[i].places; ++places) {
            const double scaled = exact[i] * scale(places);
            const double nearest = std::round(scaled);
            for (const double digits : {nearest, nearest > scaled ? nearest - 1 : nearest + 1}) {
                std::array<Choice, 3> trial = chosen;
                trial[i] = {places, static_cast<std::uint64_t>(digits)};
                if (digits >= 0 && tryChoices(trial)) {
                    chosen = trial;
                    return true;
                }
            }
        }
        return false;
    };
    // The number settled last need not be tried again until another moves.
    std::size_t settled = 3;
    for (bool shortened = true; shortened;) {
        shortened = false;
        for (std::size_t i = 0; i < 3; ++i) {
            if (i != settled && fewerPlaces(i)) {
                shortened = true;
                settled = i;
            }
        }
    }
    if (readsBackAtAll)
        *readsBackAtAll = tryChoices(chosen);
    std::array<std::string, 3> text;
    for (std::size_t i = 0; i < 3; ++i)
        text[i] = FormatDecimal(chosen[i].digits, chosen[i].places);
    return text;
}

inline std::string fullyReadHsl(Colour colour)
{
    const Hsl hsl = HslFromColour(colour);
    const auto n = fullyReadNumbers({hsl.h, hsl.s * 100, hsl.l * 100}, {6, 6, 6},
                                    [&](const std::array<double, 3>& v, const std::array<double, 3>&) {
                                        return ResolveHsl(v[0], v[1], v[2]) == colour;
                                    });
    return "hsl(" + n[0] + " " + n[1] + "% " + n[2] + "%)";
}

inline std::string fullyReadOklch(Colour colour)
{
    const std::array<int, 3> channels{colour.r, colour.g, colour.b};
    // A copy reads back where each of these gives the colour: Varnel's
    // reading, a plain reader's that clips each channel, the numbers as
    // written in double precision, and a browser painting in single
    // precision with a channel at least 0.05 of a step inside its own.
    const auto readsBack = [&](const std::array<double, 3>& read, const std::array<double, 3>& written) {
        const Lab lab = LabFromPolar({std::clamp(read[0] / 100, 0.0, 1.0), read[1], read[2]});
        if (ClipTo8Bit(SrgbFromOklab(lab)) != colour ||
            ResolveOklch(read[0] / 100, read[1], read[2]) != colour ||
            ResolveOklch(written[0] / 100, written[1], written[2]) != colour)
            return false;
        const Rgb painted = SinglePrecisionSrgbFromOklch(written[0] / 100, written[1], written[2]);
        const std::array<double, 3> steps{painted.r * 255, painted.g * 255, painted.b * 255};
        for (std::size_t i = 0; i < 3; ++i) {
            const double low = channels[i] == 0 ? -1e9 : channels[i] - 0.5 + 0.05;
            const double high = channels[i] == 255 ? 1e9 : channels[i] + 0.5 - 0.05;
            if (!(steps[i] >= low && steps[i] <= high))
                return false;
        }
        return true;
    };
    Lch lch = OklchFromColour(colour);
    if (colour.r == colour.g && colour.g == colour.b)
        lch.c = lch.h = 0;
    bool found = false;
    auto n = fullyReadNumbers({lch.l * 100, lch.c, lch.h}, {6, 8, 6}, readsBack, &found);
    // Where no text near the exact colour paints it, the writer aims at
    // other points of its cell, moved against the browser's error.
    std::array<double, 3> aim{static_cast<double>(colour.r), static_cast<double>(colour.g),
                              static_cast<double>(colour.b)};
    for (int attempt = 0; attempt < 8 && !found; ++attempt) {
        const Lch aimed = PolarFromLab(OklabFromSrgb({aim[0] / 255, aim[1] / 255, aim[2] / 255}));
        const Rgb painted = SinglePrecisionSrgbFromOklch(aimed.l, aimed.c, aimed.h);
        const std::array<double, 3> steps{painted.r * 255, painted.g * 255, painted.b * 255};
        for (std::size_t i = 0; i < 3; ++i)
            aim[i] = std::clamp(aim[i] + channels[i] - steps[i], channels[i] - 0.45, channels[i] + 0.45);
        const Lch next = PolarFromLab(OklabFromSrgb({aim[0] / 255, aim[1] / 255, aim[2] / 255}));
        const auto tried = fullyReadNumbers({next.l * 100, next.c, next.h}, {6, 8, 6}, readsBack, &found);
        if (found)
            n = tried;
    }
    return "oklch(" + n[0] + "% " + n[1] + " " + n[2] + ")";
}

} // namespace varnel::testing
