// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparisons of long double values whose failure messages show every digit that tells the
// value apart: GoogleTest writes a long double with six significant digits, so a value that
// misses by its last bits would be reported as equal to what it missed.
//
//   EXPECT_LD_EQ(a, b)   a == b     EXPECT_LD_LT(a, b)   a < b     EXPECT_LD_GT(a, b)   a > b
//   EXPECT_LD_NE(a, b)   a != b     EXPECT_LD_LE(a, b)   a <= b
//   EXPECT_LD_NEAR(a, b, tolerance)   |a - b| <= tolerance
//
// All compare in long double, exactly as written (== is exact; -0 equals 0).

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace analysis::test_support {

// The shortest decimal text that reads back as exactly `x`.
inline std::string AllDigits(long double x) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

// A relation between two values, usable with EXPECT_PRED_FORMAT2.
struct Relation {
    const char* symbol;
    bool (*holds)(long double, long double);

    ::testing::AssertionResult operator()(const char* leftText, const char* rightText,
                                          long double left, long double right) const {
        if (holds(left, right)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "Expected: (" << leftText << ") " << symbol << " (" << rightText
               << "), actual: " << AllDigits(left) << " vs " << AllDigits(right);
    }
};

inline constexpr Relation kEqual{"==", [](long double a, long double b) { return a == b; }};
inline constexpr Relation kNotEqual{"!=", [](long double a, long double b) { return a != b; }};
inline constexpr Relation kLess{"<", [](long double a, long double b) { return a < b; }};
inline constexpr Relation kLessOrEqual{"<=", [](long double a, long double b) { return a <= b; }};
inline constexpr Relation kGreater{">", [](long double a, long double b) { return a > b; }};

inline ::testing::AssertionResult Near(const char* actualText, const char* expectedText,
                                       const char* toleranceText, long double actual,
                                       long double expected, long double tolerance) {
    const long double difference = std::fabs(actual - expected);
    if (difference <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "The difference between " << actualText << " and " << expectedText << " is "
           << AllDigits(difference) << ", which exceeds " << toleranceText << ", where\n"
           << actualText << " evaluates to " << AllDigits(actual) << ",\n"
           << expectedText << " evaluates to " << AllDigits(expected) << ", and\n"
           << toleranceText << " evaluates to " << AllDigits(tolerance) << ".";
}

} // namespace analysis::test_support

#define EXPECT_LD_EQ(a, b) EXPECT_PRED_FORMAT2(::analysis::test_support::kEqual, a, b)
#define EXPECT_LD_NE(a, b) EXPECT_PRED_FORMAT2(::analysis::test_support::kNotEqual, a, b)
#define EXPECT_LD_LT(a, b) EXPECT_PRED_FORMAT2(::analysis::test_support::kLess, a, b)
#define EXPECT_LD_LE(a, b) EXPECT_PRED_FORMAT2(::analysis::test_support::kLessOrEqual, a, b)
#define EXPECT_LD_GT(a, b) EXPECT_PRED_FORMAT2(::analysis::test_support::kGreater, a, b)
#define EXPECT_LD_NEAR(a, b, tolerance)                                                            \
    EXPECT_PRED_FORMAT3(::analysis::test_support::Near, a, b, tolerance)
