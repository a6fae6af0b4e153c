#include "ColourCode.h"

#include "ColourSpace.h"
#include "CssColour.h"
#include "CssNumber.h"
#include "NamedColours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace varnel {

namespace {

// The fewest decimals for each of three numbers with which the text reads
// back as the colour. Every number starts at the most it may need; then, as
// long as that shortens the text, each in turn takes the fewest places that
// still give the colour, the exact value rounded to the nearest or else the
// other way (one number's fewer places may leave another more room).
struct Written {
    std::array<double, 3> exact;
    std::array<int, 3> most;
};

// readsBackAtAll, when given, tells whether even the text with the most
// places gives the colour.
template <typename Resolve>
std::array<std::string, 3> shortestNumbers(const Written& numbers, Colour colour, Resolve resolve,
                                           bool* readsBackAtAll = nullptr)
{
    struct Choice {
        int places;
        std::uint64_t digits;
    };
    constexpr std::array<double, 9> powers{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    std::array<Choice, 3> chosen{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto most = static_cast<std::size_t>(numbers.most[i]);
        chosen[i] = {numbers.most[i],
                     static_cast<std::uint64_t>(std::llround(numbers.exact[i] * powers.at(most)))};
    }
    // A resolve that takes the numbers as written too can judge readers
    // that keep them in double precision.
    const auto readsBack = [&](const std::array<Choice, 3>& trial) {
        std::array<double, 3> written{};
        std::array<double, 3> read{};
        for (std::size_t i = 0; i < 3; ++i) {
            written[i] = DecimalValue(trial[i].digits, trial[i].places);
            read[i] = SinglePrecision(written[i]);
        }
        if constexpr (std::is_invocable_v<Resolve, const std::array<double, 3>&,
                                          const std::array<double, 3>&>)
            return resolve(read, written) == colour;
        else
            return resolve(read) == colour;
    };
    // Number i with the fewest places it can take below its present ones.
    const auto fewerPlaces = [&](std::size_t i) {
        for (int places = 0; places < chosen[i].places; ++places) {
            const double scaled = numbers.exact[i] * powers[static_cast<std::size_t>(places)];
            const double nearest = std::round(scaled);
            const double other = nearest > scaled ? nearest - 1 : nearest + 1;
            std::array<Choice, 3> trial = chosen;
            for (const double digits : {nearest, other}) {
                trial[i] = {places, static_cast<std::uint64_t>(std::max(0.0, digits))};
                if (digits >= 0 && readsBack(trial)) {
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
        *readsBackAtAll = readsBack(chosen);
    std::array<std::string, 3> text;
    for (std::size_t i = 0; i < 3; ++i)
        text[i] = FormatDecimal(chosen[i].digits, chosen[i].places);
    return text;
}

double linearLight(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

} // namespace

std::optional<Colour> ReadColour(const Text& text)
{
    if (text.size() > kLongestColourText)
        return std::nullopt;
    // RRGGBB as the label shows it, which CSS does not read without its #.
    if (const std::optional<Colour> bare = ReadBareCssHex(text))
        return bare;
    return ReadCssColour(text);
}

std::string FormatCssHex(Colour colour)
{
    // Appended in place: GCC 12 at -O3 warns falsely of overlapping copies
    // in "#" + std::string.
    std::string css = "#";
    for (int channel : {colour.r, colour.g, colour.b})
        css += FormatCode(channel);
    return css;
}

std::string FormatCssRgb(Colour colour)
{
    return "rgb(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
           std::to_string(colour.b) + ")";
}

std::string FormatCssHsl(Colour colour)
{
    const Hsl hsl = HslFromColour(colour);
    const auto n =
        shortestNumbers({{hsl.h, hsl.s * 100, hsl.l * 100}, {6, 6, 6}}, colour,
                        [](const std::array<double, 3>& v) { return ResolveHsl(v[0], v[1], v[2]); });
    return "hsl(" + n[0] + " " + n[1] + "% " + n[2] + "%)";
}

std::string FormatCssOklch(Colour colour)
{
    Lch lch = OklchFromColour(colour);
    if (colour.r == colour.g && colour.g == colour.b)
        lch.c = lch.h = 0; // a grey has no hue, whatever the arithmetic's noise says
    // The text must give the colour wherever it is pasted: in Varnel, in a
    // reader that keeps the numbers in double precision (as CSS's own sample
    // code does), where a chroma past the gamut's edge is merely clipped,
    // and where a browser paints it in single precision, as Chromium does.
    // Most tries miss the colour by far, which linear light shows without
    // the transfer curve's powers.
    std::array<std::pair<double, double>, 3> linearBounds{};
    const std::array<int, 3> channels{colour.r, colour.g, colour.b};
    for (std::size_t i = 0; i < 3; ++i) {
        linearBounds[i] = {channels[i] == 0 ? -1.0 : LinearFromSrgb((channels[i] - 0.5) / 255) - 1e-9,
                           channels[i] == 255 ? 2.0 : LinearFromSrgb((channels[i] + 0.5) / 255) + 1e-9};
    }
    // Chromium's float arithmetic strays from the model by up to 0.024 of
    // a step; a painted channel counts only this far inside its step.
    constexpr double kPaintedMargin = 0.05;
    const auto painted = [&](const std::array<double, 3>& v) {
        const Rgb rgb = SinglePrecisionSrgbFromOklch(v[0] / 100, v[1], v[2]);
        const std::array<double, 3> steps{rgb.r * 255, rgb.g * 255, rgb.b * 255};
        for (std::size_t i = 0; i < 3; ++i) {
            const double low = channels[i] == 0 ? -1e9 : channels[i] - 0.5 + kPaintedMargin;
            const double high = channels[i] == 255 ? 1e9 : channels[i] + 0.5 - kPaintedMargin;
            if (!(steps[i] >= low && steps[i] <= high))
                return false;
        }
        return true;
    };
    const auto resolve = [&](const std::array<double, 3>& v, const std::array<double, 3>& written) {
        const Lab lab = LabFromPolar({std::clamp(v[0] / 100, 0.0, 1.0), v[1], v[2]});
        const Rgb linear = LinearSrgbFromOklab(lab);
        const std::array<double, 3> light{linear.r, linear.g, linear.b};
        for (std::size_t i = 0; i < 3; ++i) {
            const double clipped = std::clamp(light[i], 0.0, 1.0);
            if (!(clipped >= linearBounds[i].first && clipped <= linearBounds[i].second))
                return Colour{-1, -1, -1};
        }
        const Colour clipped = ClipTo8Bit(SrgbFromOklab(lab));
        if (clipped != colour)
            return clipped;
        if (!painted(written))
            return Colour{-1, -1, -1};
        const Colour doubleReading = ResolveOklch(written[0] / 100, written[1], written[2]);
        if (doubleReading != colour)
            return doubleReading;
        return ResolveOklch(v[0] / 100, v[1], v[2]);
    };
    bool readsBack = false;
    auto n = shortestNumbers({{lch.l * 100, lch.c, lch.h}, {6, 8, 6}}, colour, resolve, &readsBack);
    // Where a browser's floats stray by most of a step (a small channel
    // beside two large ones), no text near the exact colour paints it: aim
    // at another point of the colour's cell, the way the browser's error
    // needs, and write that.
    std::array<double, 3> aim{static_cast<double>(colour.r), static_cast<double>(colour.g),
                              static_cast<double>(colour.b)};
    for (int attempt = 0; attempt < 8 && !readsBack; ++attempt) {
        const Lch aimed = PolarFromLab(OklabFromSrgb({aim[0] / 255, aim[1] / 255, aim[2] / 255}));
        const Rgb paintedRgb = SinglePrecisionSrgbFromOklch(aimed.l, aimed.c, aimed.h);
        const std::array<double, 3> paintedSteps{paintedRgb.r * 255, paintedRgb.g * 255, paintedRgb.b * 255};
        for (std::size_t i = 0; i < 3; ++i)
            aim[i] =
                std::clamp(aim[i] + channels[i] - paintedSteps[i], channels[i] - 0.45, channels[i] + 0.45);
        const Lch next = PolarFromLab(OklabFromSrgb({aim[0] / 255, aim[1] / 255, aim[2] / 255}));
        bool nextReadsBack = false;
        auto tried =
            shortestNumbers({{next.l * 100, next.c, next.h}, {6, 8, 6}}, colour, resolve, &nextReadsBack);
        if (nextReadsBack) {
            n = tried;
            readsBack = true;
        }
    }
    return "oklch(" + n[0] + "% " + n[1] + " " + n[2] + ")";
}

double RelativeLuminance(Colour colour)
{
    return 0.2126 * linearLight(colour.r) + 0.7152 * linearLight(colour.g) + 0.0722 * linearLight(colour.b);
}

double ContrastRatio(Colour one, Colour other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string FormatContrastRatio(double ratio)
{
    // Down, so that 4.499 never shows as the 4.50 it does not reach; a
    // billionth allowed for arithmetic that lands just under an exact 21.
    const auto hundredths = static_cast<long long>(std::floor(ratio * 100 + 1e-9));
    return std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
           std::to_string(hundredths % 10) + ":1";
}

std::optional<std::string> CssColourName(Colour colour)
{
    for (const NamedColour& named : NamedColours())
        if (named.colour == colour)
            return std::string(named.name);
    return std::nullopt;
}

} // namespace varnel
