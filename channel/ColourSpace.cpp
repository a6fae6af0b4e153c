#include "ColourSpace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace varnel {

namespace {

// The matrices are CSS Color 4's own, so a colour converts here exactly as
// in a browser.
using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

// Inlined where speed is asked for: the oklch() writer multiplies some
// sixty times for each copy. Not where size is (the Windows program).
#if defined(__OPTIMIZE_SIZE__)
inline Vector times(const Matrix& m, const Vector& v)
#else
[[gnu::always_inline]] inline Vector times(const Matrix& m, const Vector& v)
#endif
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

constexpr double kPi = 3.14159265358979323846;

constexpr Matrix kLinearSrgbToXyz{{
    {0.41239079926595934, 0.357584339383878, 0.1804807884018343},
    {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
    {0.01933081871559182, 0.11919477979462598, 0.9505321522496607},
}};
constexpr Matrix kXyzToLinearSrgb{{
    {3.2409699419045226, -1.537383177570094, -0.4986107602930034},
    {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
    {0.05563007969699366, -0.20397695888897652, 1.0569715142428786},
}};
constexpr Matrix kLinearP3ToXyz{{
    {0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
    {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
    {0.0, 0.04511338185890264, 1.043944368900976},
}};
constexpr Matrix kLinearProphotoToXyzD50{{
    {0.7977604896723027, 0.13518583717574031, 0.0313493495815248},
    {0.2880711282292934, 0.7118432178101014, 0.00008565396060525902},
    {0.0, 0.0, 0.8251046025104601},
}};
constexpr Matrix kLinearA98ToXyz{{
    {0.5766690429101305, 0.1855582379065463, 0.1882286462349947},
    {0.29734497525053605, 0.6273635662554661, 0.07529145849399788},
    {0.02703136138641234, 0.07068885253582723, 0.9913375368376388},
}};
constexpr Matrix kLinear2020ToXyz{{
    {0.6369580483012914, 0.14461690358620832, 0.1688809751641721},
    {0.2627002120112671, 0.6779980715188708, 0.05930171646986196},
    {0.0, 0.028072693049087428, 1.060985057710791},
}};
constexpr Matrix kD50ToD65{{
    {0.9554734527042182, -0.023098536874261423, 0.0632593086610217},
    {-0.028369706963208136, 1.0099954580058226, 0.021041398966943008},
    {0.012314001688319899, -0.020507696433477912, 1.3303659366080753},
}};
// Oklab's matrices as CSS Color 4 has them since they were recomputed for
// the D65 white of sRGB's own definition, so that white has no chroma.
constexpr Matrix kXyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix kLmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix kLmsToXyz{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Matrix kOklabToLms{{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};

// D50 from its 4-figure chromaticity, as CSS defines it.
constexpr Vector kD50{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// The transfer curves, extended to negative values by symmetry, as CSS does
// for colours outside the space's gamut.
double linearFromSrgb(double v)
{
    const double a = std::fabs(v);
    if (a < 0.04045)
        return v / 12.92;
    return std::copysign(std::pow((a + 0.055) / 1.055, 2.4), v);
}

double srgbFromLinear(double v)
{
    const double a = std::fabs(v);
    if (a > 0.0031308)
        return std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, v);
    return 12.92 * v;
}

double linearFromProphoto(double v)
{
    const double a = std::fabs(v);
    if (a <= 16.0 / 512.0)
        return v / 16.0;
    return std::copysign(std::pow(a, 1.8), v);
}

double linearFromA98(double v)
{
    return std::copysign(std::pow(std::fabs(v), 563.0 / 256.0), v);
}

double linearFrom2020(double v)
{
    constexpr double alpha = 1.09929682680944;
    constexpr double beta = 0.018053968510807;
    const double a = std::fabs(v);
    if (a < beta * 4.5)
        return v / 4.5;
    return std::copysign(std::pow((a + alpha - 1) / alpha, 1 / 0.45), v);
}

Vector eachComponent(double (*curve)(double), const Vector& v)
{
    return {curve(v[0]), curve(v[1]), curve(v[2])};
}

Rgb eachChannel(double (*curve)(double), Rgb v)
{
    return {curve(v.r), curve(v.g), curve(v.b)};
}

Rgb srgbFromXyz(const Vector& xyzD65)
{
    const Vector rgb = eachComponent(srgbFromLinear, times(kXyzToLinearSrgb, xyzD65));
    return {rgb[0], rgb[1], rgb[2]};
}

bool inGamut(Rgb c)
{
    // Written so that a NaN, which the arithmetic of a huge component can
    // give, is outside.
    return c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1;
}

double clip(double v)
{
    return v > 0 ? (v < 1 ? v : 1.0) : 0.0; // NaN becomes 0
}

Rgb clip(Rgb c)
{
    return {clip(c.r), clip(c.g), clip(c.b)};
}

Colour to8Bit(Rgb inside)
{
    return {RoundChannel(inside.r * 255), RoundChannel(inside.g * 255), RoundChannel(inside.b * 255)};
}

double deltaEOK(Lab one, Lab two)
{
    return std::hypot(one.l - two.l, one.a - two.a, one.b - two.b);
}

} // namespace

double NormalisedHue(double degrees)
{
    // What fmod gives for a hue already in range, without its cost.
    if (degrees >= 0 && degrees < 360.0)
        return degrees;
    double hue = std::fmod(degrees, 360.0);
    if (hue < 0)
        hue += 360.0;
    return hue >= 360.0 ? 0.0 : hue;
}

Rgb SrgbFromHsl(double hue, double saturation, double lightness)
{
    hue = NormalisedHue(hue);
    const auto f = [&](double n) {
        // n + hue / 30 lies in [0, 24), where this is exactly fmod(k, 12).
        double k = n + hue / 30.0;
        if (k >= 12.0)
            k -= 12.0;
        const double a = saturation * std::min(lightness, 1.0 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

Rgb SrgbFromHwb(double hue, double whiteness, double blackness)
{
    if (whiteness + blackness >= 1) {
        const double grey = whiteness / (whiteness + blackness);
        return {grey, grey, grey};
    }
    const Rgb pure = SrgbFromHsl(hue, 1.0, 0.5);
    const double keep = 1.0 - whiteness - blackness;
    return {pure.r * keep + whiteness, pure.g * keep + whiteness, pure.b * keep + whiteness};
}

Rgb SrgbFromColorFunction(ColorFunctionSpace space, Rgb c)
{
    const Vector v{c.r, c.g, c.b};
    switch (space) {
    case ColorFunctionSpace::Srgb:
        return c;
    case ColorFunctionSpace::SrgbLinear: {
        const Vector rgb = eachComponent(srgbFromLinear, v);
        return {rgb[0], rgb[1], rgb[2]};
    }
    case ColorFunctionSpace::DisplayP3:
        return srgbFromXyz(times(kLinearP3ToXyz, eachComponent(linearFromSrgb, v)));
    case ColorFunctionSpace::DisplayP3Linear:
        return srgbFromXyz(times(kLinearP3ToXyz, v));
    case ColorFunctionSpace::A98Rgb:
        return srgbFromXyz(times(kLinearA98ToXyz, eachComponent(linearFromA98, v)));
    case ColorFunctionSpace::ProphotoRgb:
        return srgbFromXyz(
            times(kD50ToD65, times(kLinearProphotoToXyzD50, eachComponent(linearFromProphoto, v))));
    case ColorFunctionSpace::Rec2020:
        return srgbFromXyz(times(kLinear2020ToXyz, eachComponent(linearFrom2020, v)));
    case ColorFunctionSpace::XyzD50:
        return srgbFromXyz(times(kD50ToD65, v));
    case ColorFunctionSpace::XyzD65:
        return srgbFromXyz(v);
    }
    return c;
}

Rgb SrgbFromLab(Lab lab)
{
    constexpr double kappa = 24389.0 / 27.0;
    constexpr double epsilon = 216.0 / 24389.0;
    const double f1 = (lab.l + 16) / 116;
    const double f0 = lab.a / 500 + f1;
    const double f2 = f1 - lab.b / 200;
    const double x = f0 * f0 * f0 > epsilon ? f0 * f0 * f0 : (116 * f0 - 16) / kappa;
    const double y = lab.l > kappa * epsilon ? f1 * f1 * f1 : lab.l / kappa;
    const double z = f2 * f2 * f2 > epsilon ? f2 * f2 * f2 : (116 * f2 - 16) / kappa;
    return srgbFromXyz(times(kD50ToD65, {x * kD50[0], y * kD50[1], z * kD50[2]}));
}

Rgb LinearSrgbFromOklab(Lab oklab)
{
    const Vector lms = times(kOklabToLms, {oklab.l, oklab.a, oklab.b});
    const Vector linear = times(
        kXyzToLinearSrgb,
        times(kLmsToXyz, {lms[0] * lms[0] * lms[0], lms[1] * lms[1] * lms[1], lms[2] * lms[2] * lms[2]}));
    return {linear[0], linear[1], linear[2]};
}

Rgb SrgbFromOklab(Lab oklab)
{
    const Rgb linear = LinearSrgbFromOklab(oklab);
    return {srgbFromLinear(linear.r), srgbFromLinear(linear.g), srgbFromLinear(linear.b)};
}

double LinearFromSrgb(double component)
{
    return linearFromSrgb(component);
}

double SrgbFromLinear(double linear)
{
    return srgbFromLinear(linear);
}

namespace {

Lab oklabFromLinearSrgb(const Vector& linear)
{
    const Vector lms = times(kXyzToLms, times(kLinearSrgbToXyz, linear));
    const Vector lab = times(kLmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
    return {lab[0], lab[1], lab[2]};
}

std::array<double, 256> linearOfEveryLevel()
{
    std::array<double, 256> linear{};
    for (std::size_t i = 0; i < linear.size(); ++i)
        linear[i] = linearFromSrgb(static_cast<double>(i) / 255);
    return linear;
}

std::array<double, 255> linearOfEveryHalfStep()
{
    std::array<double, 255> linear{};
    for (std::size_t k = 0; k < linear.size(); ++k)
        linear[k] = linearFromSrgb((static_cast<double>(k) + 0.5) / 255);
    return linear;
}

double linearOfLevel(int level)
{
    return LinearLevels()[static_cast<std::size_t>(std::clamp(level, 0, 255))];
}

// Within this of a half step or of the gamut's edge, linear light alone
// does not tell the level; the powers' own rounding is millions of times
// finer than this.
constexpr double kLinearEdge = 1e-9;

// How many half steps lie at or below linear light x, 0 to 1, as
// std::upper_bound finds it: walked from the count below the 1/8192 of
// linear light before x's own, which a table keeps. A search of all 255
// was a tenth of reading an oklch() copy. Two parts are narrower than the
// closest half steps (1/3295 apart, at the bottom), so the walk takes one
// step at most, and a step taken unasked leaves the loop's branch one that
// a processor foretells.
std::size_t halfStepsAtOrBelow(double x)
{
    constexpr std::size_t parts = 8192;
    const std::array<double, 255>& halfSteps = LinearHalfSteps();
    static const auto* const counts = [&halfSteps] {
        auto* below = new std::array<std::uint8_t, parts>{};
        for (std::size_t part = 1; part < parts; ++part) {
            const double start = static_cast<double>(part - 1) / parts;
            (*below)[part] = static_cast<std::uint8_t>(
                std::upper_bound(halfSteps.begin(), halfSteps.end(), start) - halfSteps.begin());
        }
        return below;
    }();
    std::size_t k = (*counts)[std::min(static_cast<std::size_t>(x * parts), parts - 1)];
    k += k < halfSteps.size() && halfSteps[k] <= x ? 1 : 0;
    while (k < halfSteps.size() && halfSteps[k] <= x)
        ++k;
    return k;
}

// The level to8Bit gives for the sRGB of linear light that lies surely
// inside the gamut and surely inside one level in each channel, found
// among the half steps without the transfer curve's power; nothing where
// it does not.
std::optional<Colour> surelyOneLevel(Rgb linear)
{
    const std::array<double, 255>& halfSteps = LinearHalfSteps();
    std::array<int, 3> levels{};
    const std::array<double, 3> v{linear.r, linear.g, linear.b};
    for (std::size_t i = 0; i < 3; ++i) {
        const double x = v[i];
        if (!(x >= 0 && x <= 1 - kLinearEdge))
            return std::nullopt;
        const auto above = halfSteps.begin() + static_cast<std::ptrdiff_t>(halfStepsAtOrBelow(x));
        if ((above != halfSteps.end() && x > *above - kLinearEdge) ||
            (above != halfSteps.begin() && x < *(above - 1) + kLinearEdge))
            return std::nullopt;
        levels[i] = static_cast<int>(above - halfSteps.begin());
    }
    return Colour{levels[0], levels[1], levels[2]};
}

// inGamut of linear light's sRGB; the power taken only near the top.
bool linearInGamut(Rgb linear)
{
    for (const double x : {linear.r, linear.g, linear.b}) {
        // srgbFromLinear keeps the sign (and -0 is inside, as there), and
        // NaN fails both ways.
        if (x >= 0 && x <= 1 - kLinearEdge)
            continue;
        if (!(x >= 0 && x <= 1 + kLinearEdge) || srgbFromLinear(x) > 1)
            return false;
    }
    return true;
}

// One step's colour clipped into the gamut, in sRGB and in linear light.
// A channel beyond the gamut clips to 0 or 1, whose linear light is 0 or 1
// exactly (the curve gives them back unrounded), so only the channels
// inside take the powers.
struct ClippedStep {
    Rgb srgb;
    Rgb linear;
};

ClippedStep clipStep(Rgb linear)
{
    const auto one = [](double x) -> std::pair<double, double> {
        if (!(x >= 0)) // below the gamut, or NaN: clip gives 0
            return {0.0, 0.0};
        if (x > 1 + kLinearEdge)
            return {1.0, 1.0};
        const double srgb = clip(srgbFromLinear(x));
        return {srgb, linearFromSrgb(srgb)};
    };
    const auto [r, lr] = one(linear.r);
    const auto [g, lg] = one(linear.g);
    const auto [b, lb] = one(linear.b);
    return {{r, g, b}, {lr, lg, lb}};
}

} // namespace

// Made on the heap when first asked for: a static table would be carried,
// zeros and all, in the data of the Windows program's file.
const std::array<double, 256>& LinearLevels()
{
    static const auto* const levels = new std::array<double, 256>(linearOfEveryLevel());
    return *levels;
}

const std::array<double, 255>& LinearHalfSteps()
{
    static const auto* const halfSteps = new std::array<double, 255>(linearOfEveryHalfStep());
    return *halfSteps;
}

Lab OklabFromSrgb(Rgb srgb)
{
    return oklabFromLinearSrgb(eachComponent(linearFromSrgb, {srgb.r, srgb.g, srgb.b}));
}

Lch PolarFromLab(Lab lab)
{
    const double hue = std::atan2(lab.b, lab.a) * 180.0 / kPi;
    return {lab.l, std::hypot(lab.a, lab.b), hue >= 0 ? hue : hue + 360.0};
}

HueTurn HueTurnOf(double degrees)
{
    const double radians = degrees * kPi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

Lab LabFromPolar(double lightness, double chroma, HueTurn turn)
{
    return {lightness, chroma * turn.cos, chroma * turn.sin};
}

const OklabAxes& OklabToLinearAxes()
{
    static const OklabAxes axes = [] {
        OklabAxes made{};
        for (std::size_t i = 0; i < 3; ++i) {
            made.perA[i] = kOklabToLms[i][1];
            made.perB[i] = kOklabToLms[i][2];
            for (std::size_t j = 0; j < 3; ++j)
                for (std::size_t k = 0; k < 3; ++k)
                    made.linearFromCubed[i][j] += kXyzToLinearSrgb[i][k] * kLmsToXyz[k][j];
        }
        return made;
    }();
    return axes;
}

Lab LabFromPolar(Lch lch)
{
    return LabFromPolar(lch.l, lch.c, HueTurnOf(lch.h));
}

SinglePrecisionHueTurn SinglePrecisionHueTurnOf(double hue)
{
    const float radians = static_cast<float>(hue) * (3.14159265358979323846f / 180.0f);
    return {std::cos(radians), std::sin(radians)};
}

Rgb SinglePrecisionSrgbFromOklch(double lightness, double chroma, double hue)
{
    return SinglePrecisionSrgbFromOklch(lightness, chroma, SinglePrecisionHueTurnOf(hue));
}

namespace {

// The single-precision model's sRGB curve's parameters, as the browser
// inverts them in floats.
constexpr float kFloatLinearTop = 0.00313080498f;
constexpr float kFloatSlope = 12.92f;
constexpr float kFloatScale = 1.13728333f;
constexpr float kFloatExponent = 0.416666657f;
constexpr float kFloatOffset = 0.0549697876f;

float floatSrgbFromLinear(float linear)
{
    const float sign = linear < 0 ? -1.0f : 1.0f;
    const float a = linear * sign;
    if (a < kFloatLinearTop)
        return sign * (kFloatSlope * a);
    return sign * (std::pow(kFloatScale * a, kFloatExponent) - kFloatOffset);
}

} // namespace

Rgb SinglePrecisionLinearSrgbFromOklch(double lightness, double chroma, SinglePrecisionHueTurn turn)
{
    // Oklab to LMS as CSS Color 4 had it before the matrices were
    // recomputed, in floats; LMS to XYZ D65 as the float inverse of that
    // older XYZ to LMS; XYZ D65 to linear sRGB through D50 with the ICC's
    // 16.16 fixed-point sRGB primaries and Bradford. Measured against
    // Chromium 156's canvas.
    using FloatMatrix = std::array<std::array<float, 3>, 3>;
    using FloatVector = std::array<float, 3>;
    static constexpr FloatMatrix oklabToLms{{
        {0.99999999845051981432f, 0.39633779217376785678f, 0.21580375806075880339f},
        {1.0000000088817607767f, -0.1055613423236563494f, -0.063854174771705903402f},
        {1.0000000546724109177f, -0.089484182094965759684f, -1.2914855378640917399f},
    }};
    static constexpr FloatMatrix lmsToXyz{{
        {1.22687995f, -0.557815015f, 0.281391054f},
        {-0.0405757651f, 1.11228681f, -0.0717110634f},
        {-0.0763729513f, -0.421493292f, 1.58692396f},
    }};
    static constexpr FloatMatrix xyzToLinearSrgb{{
        {3.24080896f, -1.53757918f, -0.498560905f},
        {-0.969273269f, 1.87611043f, 0.041560486f},
        {0.055670321f, -0.204000831f, 1.05710483f},
    }};
    const auto apply = [](const FloatMatrix& m, const FloatVector& v) -> FloatVector {
        return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
                m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
                m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
    };
    const auto l = static_cast<float>(lightness);
    const auto c = static_cast<float>(chroma);
    FloatVector lms = apply(oklabToLms, {l, c * turn.cos, c * turn.sin});
    for (float& v : lms)
        v = v * v * v;
    const FloatVector linear = apply(xyzToLinearSrgb, apply(lmsToXyz, lms));
    return {linear[0], linear[1], linear[2]};
}

double SinglePrecisionSrgbFromLinear(double linear)
{
    return floatSrgbFromLinear(static_cast<float>(linear));
}

Rgb SinglePrecisionSrgbFromOklch(double lightness, double chroma, SinglePrecisionHueTurn turn)
{
    const Rgb linear = SinglePrecisionLinearSrgbFromOklch(lightness, chroma, turn);
    return {SinglePrecisionSrgbFromLinear(linear.r), SinglePrecisionSrgbFromLinear(linear.g),
            SinglePrecisionSrgbFromLinear(linear.b)};
}

PaintedEdge SinglePrecisionPaintedEdge(double steps)
{
    // The curve's inverse in exact arithmetic on the float parameters. The
    // floats stray from it by well under a ten-thousandth of a step; the
    // edge is widened to a thousandth either side. No edge a caller asks
    // for lies near the curve's joint, where its two parts meet.
    const auto linear = [](double srgb) {
        const double top = double{kFloatSlope} * double{kFloatLinearTop};
        if (srgb < top)
            return srgb / double{kFloatSlope};
        return std::pow(srgb + double{kFloatOffset}, 1 / double{kFloatExponent}) / double{kFloatScale};
    };
    constexpr double margin = 1e-3;
    return {linear((steps - margin) / 255), linear((steps + margin) / 255)};
}

int RoundChannel(double value255)
{
    // Truncation is the floor for what is not negative, and far cheaper.
    const double up = value255 + 0.5 + 1e-9;
    return static_cast<int>(up >= 0 ? up : std::floor(up));
}

Colour ClipTo8Bit(Rgb srgb)
{
    return to8Bit(clip(srgb));
}

bool ClipsToLevel(double component, int level)
{
    // RoundChannel's sum, compared with the level rather than converted:
    // clipped, it is never negative, so the conversion's truncation is
    // the floor.
    const double up = clip(component) * 255 + 0.5 + 1e-9;
    return up >= level && up < level + 1;
}

Colour GamutMapTo8Bit(Rgb srgb)
{
    if (inGamut(srgb))
        return to8Bit(srgb);
    return GamutMapOklabTo8Bit(OklabFromSrgb(srgb));
}

Colour GamutMapOklabTo8Bit(Lab origin)
{
    // CSS Color 4's "CSS gamut map" to sRGB, step by step.
    constexpr double jnd = 0.02;
    constexpr double epsilon = 0.0001;
    if (origin.l >= 1)
        return {255, 255, 255};
    if (origin.l <= 0)
        return {0, 0, 0};
    const Rgb linear = LinearSrgbFromOklab(origin);
    if (const std::optional<Colour> level = surelyOneLevel(linear))
        return *level;
    // The curve keeps a channel's sign, so light below 0 (or NaN) is
    // outside without it: most colours that get here are a hair below 0 in
    // a channel that is 0.
    if (linear.r >= 0 && linear.g >= 0 && linear.b >= 0) {
        const Rgb rgb = eachChannel(srgbFromLinear, linear);
        if (inGamut(rgb))
            return to8Bit(rgb);
    }

    const auto delta = [](const ClippedStep& step, Lab current) {
        return deltaEOK(oklabFromLinearSrgb({step.linear.r, step.linear.g, step.linear.b}), current);
    };
    ClippedStep clipped = clipStep(linear);
    if (delta(clipped, origin) < jnd)
        return to8Bit(clipped.srgb);
    // Only the search needs the hue, the same at every step.
    const Lch polar = PolarFromLab(origin);
    const HueTurn turn = HueTurnOf(polar.h);
    double min = 0;
    double max = polar.c;
    bool minInGamut = true;
    while (max - min > epsilon) {
        const double chroma = (min + max) / 2;
        const Lab current = LabFromPolar(polar.l, chroma, turn);
        const Rgb currentLinear = LinearSrgbFromOklab(current);
        if (minInGamut && linearInGamut(currentLinear)) {
            min = chroma;
            continue;
        }
        clipped = clipStep(currentLinear);
        const double e = delta(clipped, current);
        if (e < jnd) {
            if (jnd - e < epsilon)
                return to8Bit(clipped.srgb);
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return to8Bit(clipped.srgb);
}

Hsl HslFromColour(Colour colour)
{
    const double r = colour.r / 255.0;
    const double g = colour.g / 255.0;
    const double b = colour.b / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double lightness = (max + min) / 2;
    const double d = max - min;
    if (d == 0)
        return {0, 0, lightness};
    double hue = 0;
    if (max == r)
        hue = (g - b) / d + (g < b ? 6 : 0);
    else if (max == g)
        hue = (b - r) / d + 2;
    else
        hue = (r - g) / d + 4;
    const double saturation = d / (1 - std::fabs(2 * lightness - 1));
    return {NormalisedHue(hue * 60), saturation, lightness};
}

Lch OklchFromColour(Colour colour)
{
    return PolarFromLab(
        oklabFromLinearSrgb({linearOfLevel(colour.r), linearOfLevel(colour.g), linearOfLevel(colour.b)}));
}

} // namespace varnel
