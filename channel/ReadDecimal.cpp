#include "ReadDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace varnel {

namespace {

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The deepest binary place a double reaches (its least subnormal, 2^-1074)
// and the rounding place below it.
constexpr int kDeepestPlace = 1074;

constexpr std::size_t kDigitsThatCount = kFractionDigitsThatCount;

// The fraction's digits, read out bit by bit: each doubling carries the
// next binary place out of the front.
class BinaryFraction {
  public:
    explicit BinaryFraction(std::vector<std::uint8_t> digits) : digits_(std::move(digits)) { trim(); }

    int nextBit()
    {
        int carry = 0;
        for (std::size_t k = digits_.size(); k-- > 0;) {
            const int doubled = digits_[k] * 2 + carry;
            digits_[k] = static_cast<std::uint8_t>(doubled % 10);
            carry = doubled / 10;
        }
        trim();
        return carry;
    }

    bool isZero() const { return digits_.empty(); }

  private:
    // Trailing zeros add nothing, and dropping them keeps each doubling
    // to the digits that still count.
    void trim()
    {
        while (!digits_.empty() && digits_.back() == 0)
            digits_.pop_back();
    }

    std::vector<std::uint8_t> digits_;
};

// The double nearest to whole + the fraction (ties to the even one), whole
// below 1000; `beyond` says whether digits dropped after the fraction's were
// nonzero. Bit by bit, as a correctly rounding reader works, so that every
// platform reads every text as the same double.
double nearestDouble(int whole, BinaryFraction fraction, bool beyond)
{
    std::uint64_t mantissa = static_cast<std::uint64_t>(whole);
    int place = 0; // binary places taken after the point
    int last = 0;  // the place of the mantissa's lowest bit
    if (whole > 0) {
        int top = 0;
        while ((whole >> (top + 1)) != 0)
            ++top;
        last = 52 - top;
    } else {
        // Leading zero places first, down to the first one; a number below
        // the least subnormal keeps a mantissa of zero until it rounds.
        while (place < kDeepestPlace && !fraction.isZero()) {
            ++place;
            if (fraction.nextBit() == 1) {
                mantissa = 1;
                break;
            }
        }
        if (mantissa == 0 && fraction.isZero() && !beyond)
            return 0.0;
        last = mantissa != 0 && place + 52 < kDeepestPlace ? place + 52 : kDeepestPlace;
    }
    while (place < last) {
        mantissa = mantissa * 2 + static_cast<std::uint64_t>(fraction.nextBit());
        ++place;
    }
    const bool half = fraction.nextBit() == 1;
    const bool rest = beyond || !fraction.isZero();
    if (half && (rest || (mantissa & 1) != 0))
        ++mantissa; // may reach 2^53: still exact, one binade up
    return std::ldexp(static_cast<double>(mantissa), -last);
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

    int whole = 0;
    for (std::size_t k = significantBegin; k < integerEnd; ++k)
        whole = whole * 10 + (text[k] - u'0');

    // Locale-free and correctly rounded, as std::from_chars is, but on
    // every platform alike: 100.5 reads the same under every locale, and
    // 255.0000000001 is still above 255.
    const std::size_t kept = std::min(n - fractionBegin, kDigitsThatCount);
    std::vector<std::uint8_t> digits(kept);
    for (std::size_t k = 0; k < kept; ++k)
        digits[k] = static_cast<std::uint8_t>(text[fractionBegin + k] - u'0');
    bool beyond = false;
    for (std::size_t k = fractionBegin + kept; k < n && !beyond; ++k)
        beyond = text[k] != u'0';
    return nearestDouble(whole, BinaryFraction(std::move(digits)), beyond);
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
