// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/EntryReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

// One text ReadEntry must accept and the value it must give. PrintTo makes gtest name a failing
// case by its quoted text.
struct AcceptedCase {
    std::string text;
    long double value;
    friend void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class AcceptedEntryTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedEntryTest, ReadsTheValue) {
    const auto& c = GetParam();
    const EntryResult result = ReadEntry(c.text);
    ASSERT_EQ(result.outcome, EntryOutcome::Accepted) << result.message;
    EXPECT_LD_EQ(result.value, c.value);
    EXPECT_TRUE(result.message.empty());
}

// Comma and point both serve as decimal separator, and leading spaces are allowed. A mantissa
// without digits, as in ".", "E5" and ".e3", reads as zero. Exponents far below the range give
// zero rather than a refusal, and 1e10, in either spelling, is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedEntryTest,
    ::testing::Values(AcceptedCase{"12,5", 12.5L}, AcceptedCase{"12.5", 12.5L},
                      AcceptedCase{"-50", -50.0L}, AcceptedCase{"+50", 50.0L},
                      AcceptedCase{"  7", 7.0L}, AcceptedCase{"1e10", 1e10L},
                      AcceptedCase{"-1e10", -1e10L}, AcceptedCase{"10000000000", 1e10L},
                      AcceptedCase{"1E+2", 100.0L}, AcceptedCase{"250e-1", 25.0L},
                      AcceptedCase{"0.1", 0.1L}, AcceptedCase{",5", 0.5L}, AcceptedCase{"5.", 5.0L},
                      AcceptedCase{".", 0.0L}, AcceptedCase{"E5", 0.0L}, AcceptedCase{".e3", 0.0L},
                      AcceptedCase{"-71.565", -71.565L}, AcceptedCase{"1.5811", 1.5811L},
                      AcceptedCase{"1e-5120", 0.0L}, AcceptedCase{"123e-6000", 0.0L},
                      AcceptedCase{"0.000000000000000000000000001", 1e-27L}));

// Bit for bit the correctly rounded reading, which the C library gives in the "C" locale (the
// tests never call setlocale). 21 significant digits tell every extended value apart, so a
// value written with them must come back unchanged; the first three were misread by
// accumulating the digits and scaling by powers of ten.
TEST(EntryReaderTest, ReadsEveryDecimalCorrectlyRounded) {
    // Besides long mantissas and exponents that offset them, the list has texts near the smallest
    // subnormal, where rounding decides between that value and zero.
    for (const char* text :
         {"6.20649858463770390303e7", "2.69902182747518771889e3", "6.81920340885016272489e-4",
          "1e-30", "-7.5e-300", "123456789e-4000", "0.0001e14", "12345678.9e2",
          "3.14159265358979e-100", "1e-4931", "9999999999.99999", "3.6451995318824746025e-4951",
          "1.8225997659412373012e-4951", "99999999999999999999999999e-16",
          "0.00000000000000000000000000000000000000000001e40"}) {
        const EntryResult result = ReadEntry(text);
        ASSERT_EQ(result.outcome, EntryOutcome::Accepted) << text;
        const long double reference = std::strtold(text, nullptr);
        EXPECT_LD_EQ(result.value, reference) << text;
    }
}

TEST(EntryReaderTest, SyntaxIsCheckedBeforeTheValue) {
    // A text that is not a number gets the syntax message even when its digits would
    // overflow or leave the range.
    EXPECT_EQ(ReadEntry("1e4933x").outcome, EntryOutcome::NotANumber);
    EXPECT_EQ(ReadEntry("1e4933 ").outcome, EntryOutcome::NotANumber);
    // 1e11 alone would be out of range, but the trailing space makes it a syntax error first. Only
    // spaces before the number are allowed.
    EXPECT_EQ(ReadEntry("1e11 ").outcome, EntryOutcome::NotANumber);
}

// The sign survives even without digits. Only signbit can show the -0.0, since it compares equal
// to 0.0.
TEST(EntryReaderTest, MinusPointIsNegativeZero) {
    const EntryResult result = ReadEntry("-.");
    ASSERT_EQ(result.outcome, EntryOutcome::Accepted);
    EXPECT_LD_EQ(result.value, 0.0L);
    EXPECT_TRUE(std::signbit(result.value));
}

// 1e-4950 lies below the smallest normal long double but above the smallest subnormal, so it must
// stay positive instead of becoming zero.
TEST(EntryReaderTest, TinyValuesReachTheSubnormalRange) {
    const EntryResult result = ReadEntry("1e-4950");
    ASSERT_EQ(result.outcome, EntryOutcome::Accepted);
    EXPECT_LD_GT(result.value, 0.0L);
    EXPECT_LD_LT(result.value, 1e-4940L);
}

// PrintTo cuts the text to 24 characters, so the 5000-digit case does not flood the test name.
struct RefusedCase {
    std::string text;
    EntryOutcome outcome;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) {
        *os << '"' << c.text.substr(0, 24) << (c.text.size() > 24 ? "..." : "") << '"';
    }
};

class RefusedEntryTest : public ::testing::TestWithParam<RefusedCase> {};

// Every refusal, whatever its kind, must come with a message for the user.
TEST_P(RefusedEntryTest, RefusesForTheRightReasonWithAMessage) {
    const auto& c = GetParam();
    const EntryResult result = ReadEntry(c.text);
    EXPECT_EQ(result.outcome, c.outcome) << '"' << c.text << '"';
    EXPECT_FALSE(result.message.empty());
}

// NotANumber covers malformed text: a bare sign, a lone exponent mark, thousands separators, hex,
// a tab, a trailing space or stray letters. Finite values past ±1e10 give OutOfRange, as do 1e5120
// and zero mantissas with huge exponents. 1e4933, -2e4932 and five thousand nines give Overflow.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedEntryTest,
    ::testing::Values(
        RefusedCase{"", EntryOutcome::NotANumber}, RefusedCase{"   ", EntryOutcome::NotANumber},
        RefusedCase{"-", EntryOutcome::NotANumber}, RefusedCase{"+", EntryOutcome::NotANumber},
        RefusedCase{"1e", EntryOutcome::NotANumber}, RefusedCase{"1e+", EntryOutcome::NotANumber},
        RefusedCase{"1.2.3", EntryOutcome::NotANumber},
        RefusedCase{"abc", EntryOutcome::NotANumber}, RefusedCase{"1 ", EntryOutcome::NotANumber},
        RefusedCase{"\t7", EntryOutcome::NotANumber}, RefusedCase{"E", EntryOutcome::NotANumber},
        RefusedCase{"1,000.5", EntryOutcome::NotANumber},
        RefusedCase{"- 1", EntryOutcome::NotANumber}, RefusedCase{"0x10", EntryOutcome::NotANumber},
        RefusedCase{"1e5x", EntryOutcome::NotANumber},
        RefusedCase{"10000000001", EntryOutcome::OutOfRange},
        RefusedCase{"-10000000001", EntryOutcome::OutOfRange},
        RefusedCase{"1.0000000001e10", EntryOutcome::OutOfRange},
        RefusedCase{"1e5120", EntryOutcome::OutOfRange},
        RefusedCase{"0e5120", EntryOutcome::OutOfRange},
        RefusedCase{"-0e99999999999999999999", EntryOutcome::OutOfRange},
        RefusedCase{"1e4933", EntryOutcome::Overflow},
        RefusedCase{"-2e4932", EntryOutcome::Overflow},
        RefusedCase{std::string(5000, '9'), EntryOutcome::Overflow}));

// The German messages put \r between their lines. They quote the entered text with commas turned
// into points, the same form normalizedText returns.
TEST(EntryReaderTest, MessagesQuoteTheTextWithCommasReplaced) {
    EXPECT_EQ(ReadEntry("1e4933").message, "Ihre Eingabe   1e4933\rist keine zulässige Zahl!");
    EXPECT_EQ(ReadEntry("1,2,3").message, "Ihre Eingabe   1.2.3\renthält unzulässige Zeichen!");
    EXPECT_EQ(ReadEntry("10000000001").message,
              "Ihre Eingabe   10000000001   liegt ausserhalb des zulässigen Wertebereiches!\r"
              "                       -1.000E+10 <= Zahl <= 1.000\u20AC+10");
    EXPECT_EQ(ReadEntry("1,2,3").normalizedText, "1.2.3");
}

// ValueToStore takes the magnitude for A1 to A3 only. The DC term and the phases keep their signs.
TEST(EntryReaderTest, OnlyHarmonicAmplitudesAreStoredAsMagnitudes) {
    EXPECT_LD_EQ(ValueToStore(CoefficientField::A1, -50.0L), 50.0L);
    EXPECT_LD_EQ(ValueToStore(CoefficientField::A2, -50.0L), 50.0L);
    EXPECT_LD_EQ(ValueToStore(CoefficientField::A3, -50.0L), 50.0L);
    EXPECT_LD_EQ(ValueToStore(CoefficientField::A0, -50.0L), -50.0L);
    EXPECT_LD_EQ(ValueToStore(CoefficientField::Phi1, -50.0L), -50.0L);
    EXPECT_LD_EQ(ValueToStore(CoefficientField::Phi3, -1e10L), -1e10L);
}

} // namespace
} // namespace analysis
