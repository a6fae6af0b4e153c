#include "ColourCode.h"

#include "ColourSpace.h"
#include "CssColour.h"
#include "CssNumber.h"
#include "NamedColours.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace varnel {

namespace {

// The fewest decimals for each of three numbers with which the text reads
// back as the colour. Every number starts at the most it may need; then, as
// long as that shortens the text, each in turn takes the fewest places that
// still give the colour, the exact value rounded to the nearest or else the
// other way (one number's fewer places may leave another more room).
//
// A number whose value as read lies outside its reach cannot give the
// colour whatever the others are: a try with it is not judged.
using Reach = std::array<std::pair<double, double>, 3>;
constexpr std::pair<double, double> kAnywhere{-HUGE_VAL, HUGE_VAL};

struct Written {
    std::array<double, 3> exact;
    std::array<int, 3> most;
    Reach reach{kAnywhere, kAnywhere, kAnywhere};
};

// What std::round gives, without the library call where the value allows:
// for 0 to 2^52 the whole part is exact in a 64-bit integer, and so is the
// fraction left over.
double rounded(double x)
{
    if (!(x >= 0 && x < 0x1p52))
        return std::round(x);
    const auto whole = static_cast<double>(static_cast<std::int64_t>(x));
    return x - whole >= 0.5 ? whole + 1 : whole;
}

// The numbers found: each one's digits and how many of them are places.
struct Decimals {
    std::array<std::uint64_t, 3> digits;
    std::array<int, 3> places;
};

// readsBack(read, written) tells whether numbers that the reader keeps as
// `read`, written as `written`, give the colour; readsBackAtAll, when
// given, whether even the text with the most places does.
template <typename ReadsBack>
Decimals shortestNumbers(const Written& numbers, ReadsBack readsBack, bool* readsBackAtAll = nullptr)
{
    constexpr std::array<double, 9> powers{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    // What DecimalValue and SinglePrecision give, worked out here for the
    // digits a writer tries: each is exact in a double and the quotient
    // correctly rounded, as there, and a float holds the value's range.
    // Two calls a try were a tenth of the writer's time.
    const auto writtenValue = [&powers](int places, std::uint64_t digits) {
        constexpr std::uint64_t exactIntegers = std::uint64_t{1} << 53;
        return digits <= exactIntegers && places >= 0 && places <= 8
                   ? static_cast<double>(digits) / powers[static_cast<std::size_t>(places)]
                   : DecimalValue(digits, places);
    };
    const auto readValue = [](double written) {
        return written <= double{FLT_MAX} ? static_cast<double>(static_cast<float>(written))
                                          : SinglePrecision(written);
    };
    // Each number's places and digits, and its value as written and as
    // read, kept side by side so that a try moves one number's in place.
    std::array<int, 3> places = numbers.most;
    std::array<std::uint64_t, 3> digits{};
    std::array<double, 3> written{};
    std::array<double, 3> read{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto most = static_cast<std::size_t>(numbers.most[i]);
        digits[i] = static_cast<std::uint64_t>(std::llround(numbers.exact[i] * powers.at(most)));
        written[i] = writtenValue(places[i], digits[i]);
        read[i] = readValue(written[i]);
    }
    // Whether any try was taken: the numbers then are the last try's, and
    // that read back.
    bool moved = false;
    // The reach as digits are compared with it: a millionth wider, far
    // more than a float's rounding of the value read or the scaling's.
    std::array<std::pair<double, double>, 3> wide{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto [low, high] = numbers.reach[i];
        wide[i] = {low - 1e-6 * (1 + std::fabs(low)), high + 1e-6 * (1 + std::fabs(high))};
    }
    // Number i with the fewest places it can take below its present ones.
    const auto fewerPlaces = [&](std::size_t i) {
        const double keptWritten = written[i];
        const double keptRead = read[i];
        for (int fewer = 0; fewer < places[i]; ++fewer) {
            const double power = powers[static_cast<std::size_t>(fewer)];
            const double scaled = numbers.exact[i] * power;
            const double nearest = rounded(scaled);
            const double other = nearest > scaled ? nearest - 1 : nearest + 1;
            // Digits outside the reach are turned away before their value
            // is divided out: the division was most of a turned-away try.
            // Written so that a reach that could not be worked out turns
            // nothing away.
            const double lowest = wide[i].first * power;
            const double highest = wide[i].second * power;
            for (const double tried : {nearest, other}) {
                if (tried < 0 || tried < lowest || tried > highest)
                    continue;
                const auto n = static_cast<std::uint64_t>(tried);
                written[i] = writtenValue(fewer, n);
                read[i] = readValue(written[i]);
                if (readsBack(read, written)) {
                    places[i] = fewer;
                    digits[i] = n;
                    moved = true;
                    return true;
                }
            }
        }
        written[i] = keptWritten;
        read[i] = keptRead;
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
        *readsBackAtAll = moved || readsBack(read, written);
    return {digits, places};
}

// A copy written into one buffer, its numbers as FormatDecimal writes them
// (no trailing zeros, no point without a fraction) for the at most eight
// places the search gives: a string made for each part and joined was as
// much work as a fifth of the hsl() writer's tries.
class CopyText {
  public:
    CopyText& operator<<(std::string_view part)
    {
        at_ = std::copy(part.begin(), part.end(), at_);
        return *this;
    }

    void decimal(std::uint64_t digits, int places)
    {
        constexpr std::array<std::uint64_t, 9> powers{1,      10,      100,      1000,     10000,
                                                      100000, 1000000, 10000000, 100000000};
        if (places < 0 || places > 8) {
            *this << FormatDecimal(digits, places);
            return;
        }
        // The zeros at the end go first, and with them the point where
        // nothing is left after it.
        auto fraction = static_cast<std::size_t>(places);
        while (fraction > 0 && digits % 10 == 0) {
            digits /= 10;
            --fraction;
        }
        const std::uint64_t scale = powers[fraction];
        at_ = std::to_chars(at_, buffer_.data() + buffer_.size(), digits / scale).ptr;
        if (fraction == 0)
            return;
        *at_++ = '.';
        std::uint64_t after = digits % scale;
        for (std::size_t k = fraction; k > 0; --k) {
            at_[k - 1] = static_cast<char>('0' + after % 10);
            after /= 10;
        }
        at_ += fraction;
    }

    void decimals(const Decimals& n, std::size_t i) { decimal(n.digits[i], n.places[i]); }

    std::string text() const
    {
        return std::string(buffer_.data(), static_cast<std::size_t>(at_ - buffer_.data()));
    }

  private:
    // The longest copy, nine characters of function and separators and
    // three numbers of at most twenty digits and a point, fits.
    std::array<char, 96> buffer_{};
    char* at_ = buffer_.data();
};

// A function's text of three numbers: `parts` go before the first, between
// them and after the last.
std::string writtenFunction(const Decimals& n, const std::array<std::string_view, 4>& parts)
{
    CopyText copy;
    for (std::size_t i = 0; i < 3; ++i) {
        copy << parts[i];
        copy.decimals(n, i);
    }
    copy << parts[3];
    return copy.text();
}

// Chromium's float arithmetic strays from the single-precision model by up
// to 0.024 of a step; a painted channel counts only this far inside its
// step.
constexpr double kPaintedMargin = 0.05;

// Where the model paints each level's channel, in its linear light.
struct PaintedEdges {
    PaintedEdge low;
    PaintedEdge high;
};

std::array<PaintedEdges, 256> paintedEdgesOfEveryLevel()
{
    std::array<PaintedEdges, 256> edges{};
    for (int c = 0; c < 256; ++c) {
        edges[static_cast<std::size_t>(c)] = {SinglePrecisionPaintedEdge(c - 0.5 + kPaintedMargin),
                                              SinglePrecisionPaintedEdge(c + 0.5 - kPaintedMargin)};
    }
    return edges;
}

// Whether oklch() numbers give the colour wherever the text is pasted: in
// Varnel, in a reader that keeps the numbers in double precision (as CSS's
// own sample code does), where a chroma past the gamut's edge is merely
// clipped, and where a browser paints it in single precision, as Chromium
// does. The numbers come lightness in percent, chroma, hue.
//
// Every try is judged in linear light first, without the transfer curve's
// powers: most miss the colour by far, and most of the rest lie so deep
// inside each channel's step that linear light settles them as well. Only
// a channel within a billionth of its step's edge is worked out in full.
class OklchJudge {
  public:
    // `exact` is the colour's own Oklch, around which the tries lie.
    OklchJudge(Colour colour, Lch exact) : colour_(colour), channels_{colour.r, colour.g, colour.b}
    {
        constexpr double edge = 1e-9;
        // The linear light of each half step, where one level meets the
        // next: the same for every colour.
        const std::array<double, 255>& halfSteps = LinearHalfSteps();
        for (std::size_t i = 0; i < 3; ++i) {
            const int c = channels_[i];
            const double low = c == 0 ? -1.0 : halfSteps[static_cast<std::size_t>(c - 1)];
            const double high = c == 255 ? 2.0 : halfSteps[static_cast<std::size_t>(c)];
            outside_[i] = {low - edge, high + edge};
            inside_[i] = {low + edge, high - edge};
            // Reading also needs the colour inside the gamut, or it is
            // gamut-mapped rather than rounded.
            inGamut_[i] = {c == 0 ? 0.0 : low + edge, c == 255 ? 1.0 - edge : high - edge};
        }
        // The tries' hues lie around the colour's own.
        fullTurn_ = {exact.h, HueTurnOf(exact.h)};
        reach_ = reachOfCell(exact);
    }

    const Reach& reach() const { return reach_; }

    bool readsBack(const std::array<double, 3>& read, const std::array<double, 3>& written)
    {
        // Varnel's reading, clipped per channel as a plain reader would.
        const double l = std::clamp(read[0] / 100, 0.0, 1.0);
        const Rgb linear = nearLinear(readAxis_, l, read[1], read[2]);
        bool clipDecided = true;
        const std::array<double, 3> light{linear.r, linear.g, linear.b};
        for (std::size_t i = 0; i < 3; ++i) {
            const double clipped = std::clamp(light[i], 0.0, 1.0);
            if (!(clipped >= outside_[i].first && clipped <= outside_[i].second))
                return false;
            clipDecided = clipDecided && clipped >= inside_[i].first && clipped <= inside_[i].second;
        }
        if (!clipDecided &&
            ClipTo8Bit(SrgbFromOklab(LabFromPolar(l, read[1], HueTurnOf(read[2])))) != colour_)
            return false;
        // And as Varnel reads it, gamut-mapped where outside.
        if (!surelyInGamut(l, linear) && ResolveOklch(read[0] / 100, read[1], read[2]) != colour_)
            return false;
        // The numbers as written, in double precision. They lie within a
        // float's rounding of those read, which moves linear light by a few
        // millionths at most: well inside the gamut, the reading settles
        // them as well.
        if (surelyInGamut(l, linear, kWrittenAside))
            return painted(written);
        const double writtenL = std::clamp(written[0] / 100, 0.0, 1.0);
        const Rgb writtenLinear = nearLinear(writtenAxis_, writtenL, std::max(0.0, written[1]), written[2]);
        if (!surelyInGamut(writtenL, writtenLinear) &&
            ResolveOklch(written[0] / 100, written[1], written[2]) != colour_)
            return false;
        return painted(written);
    }

  private:
    using Bounds = std::array<std::pair<double, double>, 3>;

    template <typename Turn> struct CachedTurn {
        double hue = 0;
        Turn turn;
    };

    // The LMS that a unit of chroma moves at one hue.
    struct ChromaAxis {
        double hue = 0;
        std::array<double, 3> lms{};
    };

    // A hue's cosine and sine turned on from the last hue worked out in
    // full, for hues a few degrees apart, as a search's tries are: the
    // library's sine and cosine were a tenth of the writer's time. The
    // series, to the ninth power of under a tenth of a radian, leaves out
    // less than a unit in the last place.
    HueTurn nearTurn(double hue)
    {
        constexpr double pi = 3.14159265358979323846;
        constexpr double near = 5;
        if (!(std::fabs(hue - fullTurn_.hue) <= near)) {
            fullTurn_ = {hue, HueTurnOf(hue)};
            return fullTurn_.turn;
        }
        const double d = (hue - fullTurn_.hue) * (pi / 180);
        const double d2 = d * d;
        const double cosD = 1 - d2 / 2 * (1 - d2 / 12 * (1 - d2 / 30 * (1 - d2 / 56)));
        const double sinD = d * (1 - d2 / 6 * (1 - d2 / 20 * (1 - d2 / 42 * (1 - d2 / 72))));
        const HueTurn& from = fullTurn_.turn;
        return {from.cos * cosD - from.sin * sinD, from.sin * cosD + from.cos * sinD};
    }

    // How far each number (lightness in percent, chroma, hue in degrees)
    // may lie from the colour's own and its reading still fall in the
    // colour's step in every channel, whatever the other two numbers: the
    // linear light's derivatives at the colour, inverted, give each
    // number's span over the step, and that is widened by half its width
    // either side, far more than the curvature over one step moves it.
    // Most tries at few places lie outside. Where the step is no small
    // patch in Oklch (a channel at 0 or 255 clips, a dark channel's step
    // is wide for its light, a hue is loose at low chroma), every number
    // may lie anywhere.
    Reach reachOfCell(Lch exact) const
    {
        constexpr double anywhere = HUGE_VAL;
        Reach reach{};
        reach.fill(kAnywhere);
        if (std::min({colour_.r, colour_.g, colour_.b}) < 16 ||
            std::max({colour_.r, colour_.g, colour_.b}) > 254 || !(exact.c >= 0.02))
            return reach;
        constexpr double pi = 3.14159265358979323846;
        const HueTurn turn = fullTurn_.turn;
        const auto& m = axes_.linearFromCubed;
        // Columns: per unit of lightness, of chroma, and per degree of hue.
        std::array<std::array<double, 3>, 3> jacobian{};
        std::array<double, 3> light{};
        for (std::size_t j = 0; j < 3; ++j) {
            const double along = axes_.perA[j] * turn.cos + axes_.perB[j] * turn.sin;
            const double across = axes_.perB[j] * turn.cos - axes_.perA[j] * turn.sin;
            const double lms = exact.l + exact.c * along;
            const double slope = 3 * lms * lms;
            for (std::size_t k = 0; k < 3; ++k) {
                jacobian[k][0] += m[k][j] * slope;
                jacobian[k][1] += m[k][j] * slope * along;
                jacobian[k][2] += m[k][j] * slope * exact.c * across * (pi / 180);
                light[k] += m[k][j] * lms * lms * lms;
            }
        }
        const auto& a = jacobian;
        const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        if (!(std::fabs(det) > 0))
            return reach;
        const std::array<std::array<double, 3>, 3> inverse{{
            {(a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det, (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det,
             (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det},
            {(a[1][2] * a[2][0] - a[1][0] * a[2][2]) / det, (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det,
             (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det},
            {(a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det, (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det,
             (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det},
        }};
        const std::array<double, 3> centre{exact.l * 100, exact.c, exact.h};
        const std::array<double, 3> unit{100, 1, 1};
        for (std::size_t i = 0; i < 3; ++i) {
            double low = 0;
            double high = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                const double one = inverse[i][k] * (outside_[k].first - light[k]);
                const double other = inverse[i][k] * (outside_[k].second - light[k]);
                low += std::min(one, other);
                high += std::max(one, other);
            }
            const double width = high - low;
            if (!(width >= 0 && width < anywhere))
                continue;
            reach[i] = {centre[i] + unit[i] * (low - width / 2), centre[i] + unit[i] * (high + width / 2)};
        }
        return reach;
    }

    // Linear light as LinearSrgbFromOklab gives it, to the last few places:
    // every judgement made on it leaves a billionth either side, or is
    // worked out again in full.
    Rgb nearLinear(ChromaAxis& axis, double l, double c, double hue)
    {
        if (axis.hue != hue) {
            const HueTurn turn = nearTurn(hue);
            axis.hue = hue;
            for (std::size_t j = 0; j < 3; ++j)
                axis.lms[j] = axes_.perA[j] * turn.cos + axes_.perB[j] * turn.sin;
        }
        std::array<double, 3> cubed{};
        for (std::size_t j = 0; j < 3; ++j) {
            const double lms = l + c * axis.lms[j];
            cubed[j] = lms * lms * lms;
        }
        const auto& m = axes_.linearFromCubed;
        return {m[0][0] * cubed[0] + m[0][1] * cubed[1] + m[0][2] * cubed[2],
                m[1][0] * cubed[0] + m[1][1] * cubed[1] + m[1][2] * cubed[2],
                m[2][0] * cubed[0] + m[2][1] * cubed[1] + m[2][2] * cubed[2]};
    }

    // Whether reading these numbers surely rounds to the colour, gamut
    // mapping not needed; where not sure, the caller reads them in full.
    bool surelyInGamut(double l, Rgb linear, double aside = 0) const
    {
        if (!(l > aside && l < 1 - aside))
            return false;
        const std::array<double, 3> light{linear.r, linear.g, linear.b};
        for (std::size_t i = 0; i < 3; ++i)
            if (!(light[i] >= inGamut_[i].first + aside && light[i] <= inGamut_[i].second - aside))
                return false;
        return true;
    }

    // How far inside the gamut and the colour's step the reading must lie
    // for the written numbers to be surely in them too: thirty times what a
    // float's rounding of the largest lightness, chroma and hue moves linear
    // light by.
    static constexpr double kWrittenAside = 1e-4;

    // The model's curve is worked out only for a channel that the edges'
    // linear light does not settle.
    bool painted(const std::array<double, 3>& v)
    {
        // Made on the heap when first needed: a static table would be
        // carried, zeros and all, in the data of the Windows program's file.
        static const auto* const levels = new std::array<PaintedEdges, 256>(paintedEdgesOfEveryLevel());
        if (paintedTurn_.hue != v[2])
            paintedTurn_ = {v[2], SinglePrecisionHueTurnOf(v[2])};
        const Rgb rgb = SinglePrecisionLinearSrgbFromOklch(v[0] / 100, v[1], paintedTurn_.turn);
        const std::array<double, 3> linear{rgb.r, rgb.g, rgb.b};
        for (std::size_t i = 0; i < 3; ++i) {
            const int c = channels_[i];
            const PaintedEdges& edges = (*levels)[static_cast<std::size_t>(c)];
            const double x = linear[i];
            if ((c > 0 && x < edges.low.below) || (c < 255 && x > edges.high.above))
                return false;
            if ((c == 0 || x >= edges.low.above) && (c == 255 || x <= edges.high.below))
                continue;
            const double steps = SinglePrecisionSrgbFromLinear(x) * 255;
            const double low = c == 0 ? -1e9 : c - 0.5 + kPaintedMargin;
            const double high = c == 255 ? 1e9 : c + 0.5 - kPaintedMargin;
            if (!(steps >= low && steps <= high))
                return false;
        }
        return true;
    }

    Colour colour_;
    std::array<int, 3> channels_;
    Bounds outside_{};
    Bounds inside_{};
    Bounds inGamut_{};
    Reach reach_{};
    const OklabAxes& axes_ = OklabToLinearAxes();
    // Hue 0's turn, exactly as worked out, where nothing else is known.
    CachedTurn<HueTurn> fullTurn_{};
    // Hue 0's axis, which is a's.
    ChromaAxis readAxis_{0, axes_.perA};
    ChromaAxis writtenAxis_{0, axes_.perA};
    CachedTurn<SinglePrecisionHueTurn> paintedTurn_{};
};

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
    // The digits FormatCode gives each channel, written into one buffer:
    // a string made and appended for each was most of writing and reading
    // back a hex code.
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::array<char, 7> text{'#'};
    std::size_t at = 1;
    for (const int channel : {colour.r, colour.g, colour.b}) {
        text[at++] = digits[static_cast<std::size_t>(channel / 16 % 16)];
        text[at++] = digits[static_cast<std::size_t>(channel % 16)];
    }
    return std::string(text.data(), text.size());
}

std::string FormatCssRgb(Colour colour)
{
    // Written into one buffer: the six concatenations made a string each,
    // a quarter of the time of writing and reading back every colour.
    std::array<char, 64> text{};
    char* at = std::copy_n("rgb(", 4, text.data());
    char* const end = text.data() + text.size();
    for (const int channel : {colour.r, colour.g, colour.b}) {
        if (at != text.data() + 4)
            at = std::copy_n(", ", 2, at);
        at = std::to_chars(at, end, channel).ptr;
    }
    *at++ = ')';
    return std::string(text.data(), at);
}

namespace {

// Where hsl()'s saturation and lightness (in percent, as read) can lie and
// still give the colour. Whatever the hue, the largest channel is
// lightness + a and the smallest lightness - a, a being saturation times
// the nearer of lightness and 1 - lightness, and each rounds to its level
// only within half a step of it: that bounds lightness and a, and a and
// lightness bound saturation. A millionth of a percent is added either
// side, far more than the arithmetic's rounding.
Reach hslReach(Colour colour)
{
    constexpr double margin = 1e-6;
    const int most = std::max({colour.r, colour.g, colour.b});
    const int least = std::min({colour.r, colour.g, colour.b});
    const double lightLow = (most + least - 1) / 510.0;
    const double lightHigh = (most + least + 1) / 510.0;
    const auto nearer = [](double l) { return std::min(l, 1 - l); };
    const double nearerLow = std::min(nearer(lightLow), nearer(lightHigh));
    const double nearerHigh =
        lightLow <= 0.5 && lightHigh >= 0.5 ? 0.5 : std::max(nearer(lightLow), nearer(lightHigh));
    const double aLow = (most - least - 1) / 510.0;
    const double aHigh = (most - least + 1) / 510.0;
    Reach reach{kAnywhere, kAnywhere, kAnywhere};
    reach[2] = {lightLow * 100 - margin, lightHigh * 100 + margin};
    // A saturation over 100% is read as 100%, and near black or white the
    // nearer side's lightness leaves saturation free.
    const double saturationLow = aLow > 0 ? aLow / nearerHigh : 0.0;
    const double saturationHigh = nearerLow > 0 ? aHigh / nearerLow : HUGE_VAL;
    reach[1] = {saturationLow * 100 - margin, saturationHigh >= 1 ? HUGE_VAL : saturationHigh * 100 + margin};
    return reach;
}

} // namespace

std::string FormatCssHsl(Colour colour)
{
    const Hsl hsl = HslFromColour(colour);
    const Decimals n =
        shortestNumbers({{hsl.h, hsl.s * 100, hsl.l * 100}, {6, 6, 6}, hslReach(colour)},
                        [colour](const std::array<double, 3>& v, const std::array<double, 3>&) {
                            // ResolveHsl's verdict, a channel at a time,
                            // stopping at the first that misses.
                            const Rgb rgb = ResolvedHslComponents(v[0], v[1], v[2]);
                            return ClipsToLevel(rgb.r, colour.r) && ClipsToLevel(rgb.g, colour.g) &&
                                   ClipsToLevel(rgb.b, colour.b);
                        });
    return writtenFunction(n, {"hsl(", " ", "% ", "%)"});
}

std::string FormatCssOklch(Colour colour)
{
    Lch lch = OklchFromColour(colour);
    if (colour.r == colour.g && colour.g == colour.b)
        lch.c = lch.h = 0; // a grey has no hue, whatever the arithmetic's noise says
    OklchJudge judge(colour, lch);
    const auto resolve = [&judge](const std::array<double, 3>& read, const std::array<double, 3>& written) {
        return judge.readsBack(read, written);
    };
    const std::array<int, 3> channels{colour.r, colour.g, colour.b};
    bool readsBack = false;
    auto n = shortestNumbers({{lch.l * 100, lch.c, lch.h}, {6, 8, 6}, judge.reach()}, resolve, &readsBack);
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
        auto tried = shortestNumbers({{next.l * 100, next.c, next.h}, {6, 8, 6}, judge.reach()}, resolve,
                                     &nextReadsBack);
        if (nextReadsBack) {
            n = tried;
            readsBack = true;
        }
    }
    return writtenFunction(n, {"oklch(", "% ", " ", ")"});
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
