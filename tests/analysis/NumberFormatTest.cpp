// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

// The same figure written with both decimal separators.
struct SeparatorCase {
    long double value;
    std::string withPoint;
    std::string withComma;
    // PrintTo names each case by its point form.
    friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.withPoint; }
};

class FormatNumberTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(FormatNumberTest, WritesBothSeparators) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, "."), c.withPoint);
    EXPECT_EQ(FormatNumber(c.value, ","), c.withComma);
}

// Zero and negative zero come out as fixed 0.00000 without a sign. The other values, small or
// large, get six significant digits in exponent form.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FormatNumberTest,
                         ::testing::Values(SeparatorCase{0.0L, "0.00000", "0,00000"},
                                           SeparatorCase{-0.0L, "0.00000", "0,00000"},
                                           SeparatorCase{50.0L, "5.00000E+001", "5,00000E+001"},
                                           SeparatorCase{-71.565L, "-7.15650E+001",
                                                         "-7,15650E+001"},
                                           SeparatorCase{1.1043L, "1.10430E+000", "1,10430E+000"},
                                           SeparatorCase{1e-10L, "1.00000E-010", "1,00000E-010"}));

// Zero gets exponent +000, and negative zero loses its minus.
TEST(FormatExponentTest, ZeroHasExponentZeroAndNoSign) {
    EXPECT_EQ(FormatExponent(0.0L, "."), "0.00000E+000");
    EXPECT_EQ(FormatExponent(-0.0L, "."), "0.00000E+000");
    EXPECT_EQ(FormatExponent(0.0L, ","), "0,00000E+000");
}

TEST(FormatExponentTest, RoundsTheEighteenDigitStringHalfUp) {
    // The binary value of 1.234565 lies just below the decimal one; a rounding of the
    // binary value would give 1.23456E+000.
    EXPECT_EQ(FormatExponent(1.234565L, "."), "1.23457E+000");
    EXPECT_EQ(FormatExponent(-1.234565L, "."), "-1.23457E+000");
    EXPECT_EQ(FormatExponent(1.2345649999L, "."), "1.23456E+000");
    EXPECT_EQ(FormatExponent(2.5000049L, "."), "2.50000E+000");
}

// A round-up that carries past the first digit resets the mantissa and raises the exponent:
// 9.999995 becomes 10.0000, written 1.00000E+001. 9.999994 stays below.
TEST(FormatExponentTest, CarryThroughEveryDigitRaisesTheExponent) {
    EXPECT_EQ(FormatExponent(9.999996L, "."), "1.00000E+001");
    EXPECT_EQ(FormatExponent(9.999995L, "."), "1.00000E+001");
    EXPECT_EQ(FormatExponent(9.999994L, "."), "9.99999E+000");
    EXPECT_EQ(FormatExponent(-999999.6L, "."), "-1.00000E+006");
    EXPECT_EQ(FormatExponent(0.09999996L, "."), "1.00000E-001");
}

// Three digits is a minimum, not a width. Four-digit exponents are written in full, from the long
// double maximum down to the smallest subnormal.
TEST(FormatExponentTest, ExponentHasAtLeastThreeDigits) {
    EXPECT_EQ(FormatExponent(1.5e-7L, "."), "1.50000E-007");
    EXPECT_EQ(FormatExponent(1e100L, "."), "1.00000E+100");
    EXPECT_EQ(FormatExponent(-3e1000L, "."), "-3.00000E+1000");
    EXPECT_EQ(FormatExponent(1e-4000L, "."), "1.00000E-4000");
    EXPECT_EQ(FormatExponent(std::numeric_limits<long double>::max(), "."), "1.18973E+4932");
    EXPECT_EQ(FormatExponent(std::numeric_limits<long double>::denorm_min(), "."), "3.64520E-4951");
}

// Rounds to five decimals and drops the minus when the result is zero, as -0.000004 shows. Large
// values keep all integer digits, but only 18 significant ones, followed by zeros.
TEST(FormatFixedTest, FiveDecimals) {
    struct Case {
        long double value;
        const char* expected;
    };
    const Case cases[] = {
        {0.0L, "0.00000"},
        {-0.0L, "0.00000"},
        {-0.000004L, "0.00000"}, // rounds to zero: no minus sign
        {-0.000005L, "-0.00001"},
        {0.000005L, "0.00001"},
        {1e-30L, "0.00000"},
        {123.456789L, "123.45679"},
        {0.9999996L, "1.00000"},
        {9.999995L, "10.00000"},
        {-2.5L, "-2.50000"},
        {1e10L, "10000000000.00000"},
        {12345678901234567890.0L, "12345678901234567900.00000"}, // 18 significant digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed5(c.value, "."), c.expected) << test_support::AllDigits(c.value);
    }
    EXPECT_EQ(FormatFixed5(-2.5L, ","), "-2,50000");
}

// The fraction times 100 is written with four decimals and padded on the left to eight characters.
// A wider result such as 12345.6789 is kept whole.
TEST(FormatPercentTest, WritesTheFractionInPerCentPaddedToEightButNeverCut) {
    struct Case {
        long double fraction;
        const char* expected;
    };
    const Case cases[] = {
        {0.894427191L, " 89.4427"}, {0.0L, "  0.0000"},        {1.0L, "100.0000"},
        {-0.05L, " -5.0000"},       {-0.0000001L, "  0.0000"}, {123.456789L, "12345.6789"},
        {0.9999996L, "100.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPercent(c.fraction, "."), c.expected)
            << test_support::AllDigits(c.fraction);
    }
    EXPECT_EQ(FormatPercent(0.894427191L, ","), " 89,4427");
}

TEST(FormatFixedTest, PadsByCharactersWhenTheSeparatorIsMultiByte) {
    // The Arabic decimal separator U+066B takes two bytes in UTF-8.
    EXPECT_EQ(FormatPercent(0.015L, "\u066B"), "  1\u066B5000");
}

// Non-finite values bypass the digit forms.
TEST(FormatNumberTest, NonFiniteValuesAreWrittenAsInfAndNan) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::infinity(), "."), "INF");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<long double>::infinity(), "."), "-INF");
    EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::quiet_NaN(), "."), "NAN");
}

} // namespace
} // namespace analysis
