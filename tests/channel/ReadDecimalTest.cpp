/*
 * Checks ReadDecimal on what it accepts, what it refuses and very long input, and RoundHalfEven on
 * values at and beside a half. The accepting and refusing cases run from tables, and each failure
 * prints its text or number.
 */
#include "ReadDecimal.h"
#include "FakeDisplay.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(ReadDecimal, ReadsDigitsWithAnOptionalFraction)
{
    // Leading zeros and a bare trailing point are allowed, and 256 still reads as a number: the
    // reader sets no upper limit of 255.
    const std::pair<const char16_t*, double> rows[] = {
        {u"0", 0},         {u"007", 7},       {u"255", 255},      {u"0128", 128},
        {u"100.5", 100.5}, {u"255.", 255},    {u"12.250", 12.25}, {u"000000000000000000255.5", 255.5},
        {u"256", 256},     {u"999.9", 999.9},
    };
    for (const auto& [text, number] : rows)
        EXPECT_EQ(ReadDecimal(text), number) << testing::printable(text);
}

TEST(ReadDecimal, RefusesAnythingElse)
{
    // Text rather than pointers, because one row holds a NUL: a pointer would end there and leave
    // the valid "12". That literal is split so the 3 cannot join the octal escape.
    const Text rows[] = {
        u"",
        u".5",
        u"123x",
        u"1234x",
        u"100.5.5",
        u"100 5",
        u"100e5",
        u"100,5",
        u"-5",
        u"+5",
        u" 12",
        u"12 ",
        u"0x1F",
        u"１２",
        u"inf",
        u"nan",
        Text(u"12\0"
             u"3",
             4),
    };
    for (const Text& text : rows)
        EXPECT_FALSE(ReadDecimal(text).has_value()) << testing::printable(text);
}

TEST(ReadDecimal, LongRunsOfDigitsAreSimplyLarge)
{
    // Four hundred nines exceed the largest double, about 1.8e308, so only being above 255 is
    // asked.
    EXPECT_GT(*ReadDecimal(Text(400, u'9')), 255);
    EXPECT_GT(*ReadDecimal(Text(1 << 20, u'1')), 255);
    EXPECT_EQ(ReadDecimal(Text(1 << 20, u'0') + u"7"), 7);
    EXPECT_EQ(ReadDecimal(u"12." + Text(1 << 20, u'0')), 12);
    // A bad last character must still refuse the text, however large the digits before it.
    EXPECT_FALSE(ReadDecimal(Text(1 << 20, u'1') + u"x").has_value());
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // Halves are exact in binary, so these are true ties: 100.5 goes down to 100 but 101.5 up to
    // 102.
    const std::pair<double, double> rows[] = {
        {100.5, 100}, {101.5, 102}, {254.5, 254}, {0.5, 0}, {1.5, 2}, {100.49, 100}, {100.51, 101}, {7, 7},
    };
    for (const auto& [number, rounded] : rows)
        EXPECT_EQ(RoundHalfEven(number), rounded) << number;
}

} // namespace
} // namespace varnel
