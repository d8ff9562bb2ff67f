// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/NumberFormat.h"
#include "analysis/SignalCoefficients.h"

#include <gtest/gtest.h>

#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

// Checks ComputeEffectiveValues against hand-figured numbers and against the text the number
// formats make of them. Percent writes the distortion factor through FormatPercent when it is
// present, and "none" when it is empty, so each case compares one string. The cases cover the
// start-up example in both separators, signals with no AC part or only DC, a negative DC term, an
// all-zero signal, and the order in which panel fields reach the coefficient slots.
std::string Percent(const EffectiveValues& eff, std::string_view sep) {
    return eff.DistortionFactor ? FormatPercent(*eff.DistortionFactor, sep) : "none";
}

// The figures agree with each other: 35.3553² + 70.7107² = 6250, whose root is the 79.0569 total.
// Also 70.7107 / 79.0569 = 0.894427, the 89.4427 shown. For the current, 0.780858 / 1.36370 gives
// the 57.2602.
TEST(EffectiveValuesTest, DefaultExampleAsThePanelsShowIt) {
    const EffectiveValues u = ComputeEffectiveValues(DefaultVoltage());
    EXPECT_EQ(FormatExponent(u.XeffTotal, "."), "7.90569E+001");
    EXPECT_EQ(Percent(u, "."), " 89.4427");
    EXPECT_EQ(FormatNumber(u.Xeff[0], "."), "0.00000");
    EXPECT_EQ(FormatNumber(u.Xeff[1], "."), "3.53553E+001");
    EXPECT_EQ(FormatNumber(u.Xeff[2], "."), "0.00000");
    EXPECT_EQ(FormatNumber(u.Xeff[3], "."), "7.07107E+001");

    const EffectiveValues i = ComputeEffectiveValues(DefaultCurrent());
    EXPECT_EQ(FormatExponent(i.XeffTotal, "."), "1.36370E+000");
    EXPECT_EQ(Percent(i, "."), " 57.2602");
    EXPECT_EQ(FormatNumber(i.Xeff[1], "."), "1.11801E+000");
    EXPECT_EQ(FormatNumber(i.Xeff[3], "."), "7.80858E-001");

    EXPECT_EQ(FormatExponent(u.XeffTotal, ","), "7,90569E+001");
    EXPECT_EQ(Percent(i, ","), " 57,2602");
}

// With no AC part the factor stays empty, and DC beside a lone first harmonic gives 0%. With A1
// zero, any higher harmonic gives 100%; the case with 1 beside 1e10 rounds to the same.
TEST(EffectiveValuesTest, DistortionFactorCases) {
    struct Case {
        const char* name;
        SignalSpectrum signal;
        const char* percent;
    };
    const Case cases[] = {
        {"all zero", {}, "none"},
        {"DC only", {{10.0L, 0.0L, 0.0L, 0.0L}, {}}, "none"},
        {"pure first harmonic", {{0.0L, 3.0L, 0.0L, 0.0L}, {}}, "  0.0000"},
        {"first harmonic with DC", {{-7.0L, 3.0L, 0.0L, 0.0L}, {}}, "  0.0000"},
        {"third harmonic only", {{0.0L, 0.0L, 0.0L, 4.0L}, {}}, "100.0000"},
        {"second and third", {{0.0L, 0.0L, 1.0L, 1e10L}, {}}, "100.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Percent(ComputeEffectiveValues(c.signal), "."), c.percent) << c.name;
    }
}

TEST(EffectiveValuesTest, NegativeDcIsKeptSignedAndEntersTheTotalSquared) {
    const EffectiveValues eff = ComputeEffectiveValues({{-10.0L, 0.0L, 0.0L, 0.0L}, {}});
    EXPECT_EQ(FormatNumber(eff.Xeff[0], "."), "-1.00000E+001");
    EXPECT_LD_EQ(eff.XeffTotal, 10.0L);
}

// The parts are written in fixed form, while the total always uses exponent form, even for zero.
TEST(EffectiveValuesTest, AllZeroGivesZeroTotalInExponentForm) {
    const EffectiveValues eff = ComputeEffectiveValues({});
    for (const long double x : eff.Xeff) {
        EXPECT_EQ(FormatNumber(x, "."), "0.00000");
    }
    EXPECT_EQ(FormatExponent(eff.XeffTotal, "."), "0.00000E+000");
}

// FieldOf yields a writable slot for each field, so writing 1 to 7 along kPanelFields shows where
// each field lands. Phi[0] is no panel field and keeps its default zero.
TEST(SignalSpectrumTest, FieldsMapToTheirCoefficients) {
    SignalSpectrum s;
    long double value = 1.0L;
    for (const CoefficientField field : kPanelFields) {
        FieldOf(s, field) = value;
        value += 1.0L;
    }
    // Panel order: A0, A1, Phi1, A2, Phi2, A3, Phi3.
    EXPECT_LD_EQ(s.A[0], 1.0L);
    EXPECT_LD_EQ(s.A[1], 2.0L);
    EXPECT_LD_EQ(s.Phi[1], 3.0L);
    EXPECT_LD_EQ(s.A[2], 4.0L);
    EXPECT_LD_EQ(s.Phi[2], 5.0L);
    EXPECT_LD_EQ(s.A[3], 6.0L);
    EXPECT_LD_EQ(s.Phi[3], 7.0L);
    EXPECT_LD_EQ(s.Phi[0], 0.0L);
}

} // namespace
} // namespace analysis
