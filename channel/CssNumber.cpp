#include "CssNumber.h"

#include <array>
#include <cmath>
#include <string>

namespace varnel {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Exactly representable, so one multiplication or division by one of them
// is correctly rounded.
constexpr std::array<double, 23> kExactPowers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Nineteen significant digits always fit in 64 bits.
constexpr int kKeptDigits = 19;
// Beyond this every exponent gives zero or an infinity alike.
constexpr long kExponentLimit = 100000;

double scaled(std::uint64_t digits, long exponent)
{
    if (digits == 0)
        return 0.0;
    constexpr std::uint64_t exactIntegers = std::uint64_t{1} << 53;
    if (digits <= exactIntegers && exponent >= -22 && exponent <= 22) {
        const auto mantissa = static_cast<double>(digits);
        const double power = kExactPowers[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
        return exponent < 0 ? mantissa / power : mantissa * power;
    }
    if (exponent > 400)
        return HUGE_VAL;
    if (exponent < -400)
        return 0.0;
    // In long double where it is wider than double, so that the result is
    // within a unit in the last place.
    const long double power = std::pow(10.0L, static_cast<long double>(exponent < 0 ? -exponent : exponent));
    const auto wide = static_cast<long double>(digits);
    return static_cast<double>(exponent < 0 ? wide / power : wide * power);
}

// The digits of a number: the first nineteen significant ones, and the
// power of ten they are to be scaled by.
struct Significand {
    std::uint64_t digits = 0;
    int kept = 0;
    long exponent = 0;

    void take(char16_t c, bool fraction)
    {
        const int d = c - u'0';
        if (kept < kKeptDigits) {
            if (digits != 0 || d != 0) {
                digits = digits * 10 + static_cast<std::uint64_t>(d);
                ++kept;
            }
            if (fraction && exponent > -kExponentLimit)
                --exponent;
        } else if (!fraction && exponent < kExponentLimit) {
            ++exponent; // a dropped integer digit still counts for the size
        }
    }
};

// The exponent written at rest[i] ("e", a sign, digits), moving i past it;
// 0, i left alone, where none is written.
long consumeExponent(std::u16string_view rest, std::size_t& i)
{
    std::size_t e = i;
    if (e >= rest.size() || (rest[e] != u'e' && rest[e] != u'E'))
        return 0;
    ++e;
    const bool negative = e < rest.size() && rest[e] == u'-';
    if (e < rest.size() && (rest[e] == u'+' || rest[e] == u'-'))
        ++e;
    if (e >= rest.size() || !isDigit(rest[e]))
        return 0;
    long written = 0;
    for (; e < rest.size() && isDigit(rest[e]); ++e) {
        if (written < kExponentLimit)
            written = written * 10 + (rest[e] - u'0');
    }
    i = e;
    return negative ? -written : written;
}

} // namespace

std::optional<double> ConsumeCssNumber(std::u16string_view& rest)
{
    const std::size_t n = rest.size();
    std::size_t i = 0;
    const bool negative = i < n && rest[i] == u'-';
    if (i < n && (rest[i] == u'+' || rest[i] == u'-'))
        ++i;
    const std::size_t integerBegin = i;
    Significand significand;
    for (; i < n && isDigit(rest[i]); ++i)
        significand.take(rest[i], false);
    bool any = i > integerBegin;
    if (i + 1 < n && rest[i] == u'.' && isDigit(rest[i + 1])) {
        any = true;
        for (++i; i < n && isDigit(rest[i]); ++i)
            significand.take(rest[i], true);
    }
    if (!any)
        return std::nullopt;
    const long exponent = significand.exponent + consumeExponent(rest, i);
    rest.remove_prefix(i);
    const double value = scaled(significand.digits, exponent);
    return negative ? -value : value;
}

double DecimalValue(std::uint64_t digits, int decimals)
{
    return scaled(digits, -static_cast<long>(decimals));
}

std::string FormatDecimal(std::uint64_t digits, int decimals)
{
    std::string text = std::to_string(digits);
    if (decimals <= 0)
        return text;
    const auto places = static_cast<std::size_t>(decimals);
    if (text.size() <= places)
        text.insert(0, places + 1 - text.size(), '0');
    text.insert(text.size() - places, 1, '.');
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace varnel
