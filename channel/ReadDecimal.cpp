#include "ReadDecimal.h"

#include <charconv>
#include <cmath>
#include <string>

namespace varnel {

namespace {
bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

std::optional<double> ReadDecimal(const Text& text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == u'0')
        ++i;
    const std::size_t significantBegin = i;
    while (i < n && isAsciiDigit(text[i]))
        ++i;
    const std::size_t integerEnd = i;
    if (integerEnd == 0)
        return std::nullopt; // no digit before the point (or an empty text)

    std::size_t fractionBegin = integerEnd;
    if (i < n && text[i] == u'.') {
        fractionBegin = ++i;
        while (i < n && isAsciiDigit(text[i]))
            ++i;
    }
    if (i != n)
        return std::nullopt;

    if (integerEnd - significantBegin > 3)
        return 1000.0;

    std::string ascii;
    ascii.reserve(4 + (n - fractionBegin));
    ascii.push_back('0');
    for (std::size_t k = significantBegin; k < integerEnd; ++k)
        ascii.push_back(static_cast<char>(text[k]));
    if (fractionBegin < n) {
        ascii.push_back('.');
        for (std::size_t k = fractionBegin; k < n; ++k)
            ascii.push_back(static_cast<char>(text[k]));
    }
    double number = 0.0;
    // from_chars is locale-free, so 100.5 reads the same under every
    // locale, and correctly rounded, so 255.0000000001 is still above 255.
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    if (result.ec != std::errc{} || result.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return number;
}

double RoundHalfEven(double number)
{
    const double below = std::floor(number);
    const double fraction = number - below;
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

} // namespace varnel
