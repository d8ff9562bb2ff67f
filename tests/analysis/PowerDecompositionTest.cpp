// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PowerDecomposition.h"
#include "analysis/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

// Both effective values are computed first, because ComputePowerDecomposition takes them next to
// the spectra.
PowerDecomposition Decompose(const SignalSpectrum& u, const SignalSpectrum& i) {
    return ComputePowerDecomposition(u, i, ComputeEffectiveValues(u), ComputeEffectiveValues(i));
}

std::string N(long double x) {
    return FormatNumber(x, ".");
}

TEST(PowerDecompositionTest, DefaultExample) {
    const PowerDecomposition d = Decompose(DefaultVoltage(), DefaultCurrent());

    EXPECT_LD_EQ(d.P[0], 0.0L);
    EXPECT_LD_NEAR(d.P[1], 12.49972L, 1e-5L);
    EXPECT_LD_EQ(d.P[2], 0.0L);
    EXPECT_LD_NEAR(d.P[3], 6.097293L, 1e-6L);
    EXPECT_LD_NEAR(d.Qf[1], 37.49906L, 1e-5L);
    EXPECT_LD_EQ(d.Qf[2], 0.0L);
    EXPECT_LD_NEAR(d.Qf[3], 54.87731L, 1e-5L);
    EXPECT_LD_NEAR(d.S2Term[1][1], 1562.423L, 1e-3L);
    EXPECT_LD_NEAR(d.S2Term[1][3], 6249.693L, 1e-3L);
    EXPECT_LD_NEAR(d.S2Term[3][1], 762.1740L, 1e-4L);
    EXPECT_LD_NEAR(d.S2Term[3][3], 3048.696L, 1e-3L);

    // As the power table writes them.
    EXPECT_EQ(N(d.P[1]), "1.24997E+001");
    EXPECT_EQ(N(d.P[3]), "6.09729E+000");
    EXPECT_EQ(N(d.Qf[1]), "3.74991E+001");
    EXPECT_EQ(N(d.Qf[2]), "0.00000");
    EXPECT_EQ(N(d.Qf[3]), "5.48773E+001");
    EXPECT_EQ(N(d.S2Term[1][1]), "1.56242E+003");
    EXPECT_EQ(N(d.S2Term[1][3]), "6.24969E+003");
    EXPECT_EQ(N(d.S2Term[3][1]), "7.62174E+002");
    EXPECT_EQ(N(d.S2Term[3][3]), "3.04870E+003");
    // The totals are sums of the parts: 12.49972 + 6.097293 gives 18.5970, and 37.49906 + 54.87731
    // gives 92.3764. The four S² terms add up to 11623.0, and taking away the diagonal terms
    // 1562.423 and 3048.696 leaves the 7011.87 of Qd².
    EXPECT_EQ(N(d.PTotal), "1.85970E+001");
    EXPECT_EQ(N(d.QfTotal), "9.23764E+001");
    EXPECT_EQ(N(d.Qd2Total), "7.01187E+003");
    EXPECT_EQ(N(d.S2Total), "1.16230E+004");

    // Only the products of harmonics 1 and 3 may be nonzero. The loop prints every cell with all
    // digits, so a stray rounding residue shows.
    for (std::size_t m = 0; m <= 3; ++m) {
        for (std::size_t n = 0; n <= 3; ++n) {
            const bool nonZero = (m == 1 || m == 3) && (n == 1 || n == 3);
            EXPECT_EQ(d.S2Term[m][n] != 0.0L, nonZero)
                << "m " << m << " n " << n << ": " << test_support::AllDigits(d.S2Term[m][n]);
        }
    }
    EXPECT_FALSE(d.VoltagePure);
    EXPECT_FALSE(d.CurrentPure);
    EXPECT_FALSE(d.BalanceValid);
}

TEST(PowerDecompositionTest, DcOnlyInBothSignals) {
    const PowerDecomposition d = Decompose({{10.0L, 0, 0, 0}, {}}, {{2.0L, 0, 0, 0}, {}});
    EXPECT_LD_EQ(d.P[0], 20.0L);
    EXPECT_LD_EQ(d.PTotal, 20.0L);
    EXPECT_LD_EQ(d.S2Term[0][0], 400.0L);
    EXPECT_LD_EQ(d.S2Total, 400.0L);
    EXPECT_LD_EQ(d.Qd2Total, 0.0L);
    // DC alone is no pure sinusoid, so neither signal qualifies and BalanceValid stays false,
    // although P² equals S² here.
    EXPECT_FALSE(d.BalanceValid);
}

// A DC voltage against a first-harmonic current gives no active or field power. The whole cross
// term, 10² · (2/√2)² = 200, is distortion power.
TEST(PowerDecompositionTest, DcVoltageWithASingleHarmonicCurrent) {
    SignalSpectrum i;
    i.A[1] = 2.0L;
    i.Phi[1] = 33.0L;
    const PowerDecomposition d = Decompose({{10.0L, 0, 0, 0}, {}}, i);
    for (const long double p : d.P) {
        EXPECT_LD_EQ(p, 0.0L);
    }
    for (const long double q : d.Qf) {
        EXPECT_LD_EQ(q, 0.0L);
    }
    EXPECT_EQ(N(d.S2Term[1][0]), "2.00000E+002");
    EXPECT_LD_NEAR(d.S2Term[1][0], 200.0L, 1e-12L);
    EXPECT_LD_EQ(d.Qd2Total, d.S2Term[1][0]);
    EXPECT_LD_EQ(d.S2Total, d.S2Term[1][0]);
    EXPECT_TRUE(d.CurrentPure);
    EXPECT_FALSE(d.VoltagePure);
    EXPECT_TRUE(d.BalanceValid);
}

// Zero signals count as pure, so the balance holds.
TEST(PowerDecompositionTest, BothSignalsZero) {
    const PowerDecomposition d = Decompose({}, {});
    EXPECT_LD_EQ(d.PTotal, 0.0L);
    EXPECT_LD_EQ(d.QfTotal, 0.0L);
    EXPECT_LD_EQ(d.Qd2Total, 0.0L);
    EXPECT_LD_EQ(d.S2Total, 0.0L);
    EXPECT_TRUE(d.BalanceValid);
}

// The quarter and half turns do not give an exact zero, so P[1] and Qf[2] come out tiny but
// nonzero, and FormatNumber writes P[1] in exponent form. Equal phases give an exact zero
// difference.
TEST(PowerDecompositionTest, QuarterAndHalfTurnsGiveTinyNonZeroFigures) {
    SignalSpectrum u;
    SignalSpectrum i;
    u.A = {0, 10.0L, 10.0L, 10.0L};
    i.A = {0, 10.0L, 10.0L, 10.0L};
    u.Phi = {0, 90.0L, 180.0L, 45.0L};
    i.Phi = {0, 0.0L, 0.0L, 45.0L};
    const PowerDecomposition d = Decompose(u, i);

    EXPECT_LD_NE(d.P[1], 0.0L);
    EXPECT_LD_LT(std::fabs(d.P[1]), 50.0L * 1e-18L);
    EXPECT_NE(N(d.P[1]).find('E'), std::string::npos);
    EXPECT_LD_NEAR(d.Qf[1], 50.0L, 1e-12L);

    EXPECT_LD_NE(d.Qf[2], 0.0L);
    EXPECT_LD_LT(std::fabs(d.Qf[2]), 50.0L * 1e-18L);
    EXPECT_LD_NEAR(d.P[2], -50.0L, 1e-12L);

    EXPECT_LD_EQ(d.Qf[3], 0.0L); // equal phases
    EXPECT_LD_NEAR(d.P[3], 50.0L, 1e-12L);
}

// The DC power enters the total with its sign, while its S² term is squared.
TEST(PowerDecompositionTest, NegativeDcPowerEntersTheTotal) {
    const PowerDecomposition d = Decompose({{-10.0L, 0, 0, 0}, {}}, {{2.0L, 0, 0, 0}, {}});
    EXPECT_LD_EQ(d.P[0], -20.0L);
    EXPECT_LD_EQ(d.PTotal, -20.0L);
    EXPECT_LD_EQ(d.S2Term[0][0], 400.0L);
    EXPECT_EQ(N(d.P[0]), "-2.00000E+001");
}

// U2·I2 = (2/√2)² = 2, and sin 30° = 0.5, so Qf[2] = 1. The plus sign goes with a leading voltage
// phase.
TEST(PowerDecompositionTest, PositiveFieldPowerWhenTheVoltageLeads) {
    SignalSpectrum u;
    SignalSpectrum i;
    u.A[2] = 2.0L;
    i.A[2] = 2.0L;
    u.Phi[2] = 750.0L; // 30° beyond two full turns: not reduced, same sine
    const PowerDecomposition d = Decompose(u, i);
    EXPECT_LD_NEAR(d.Qf[2], 1.0L, 1e-15L);
}

// Pure means no DC, where negative zero counts as zero, and at most one nonzero harmonic. Any DC,
// or a second harmonic even as small as 1e-300, makes the signal impure.
TEST(IsPureSinusoidTest, Cases) {
    struct Case {
        const char* name;
        SignalSpectrum signal;
        bool pure;
    };
    const Case cases[] = {
        {"all zero", {}, true},
        {"one harmonic", {{0, 0, 5.0L, 0}, {0, 0, 123.0L, 0}}, true},
        {"negative-zero DC and one harmonic", {{-0.0L, 1.0L, 0, 0}, {}}, true},
        {"DC only", {{1.0L, 0, 0, 0}, {}}, false},
        {"DC and one harmonic", {{1.0L, 1.0L, 0, 0}, {}}, false},
        {"two harmonics", {{0, 1.0L, 0, 1e-300L}, {}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPureSinusoid(c.signal), c.pure) << c.name;
    }
    // The special case needs only one of the two signals to be pure.
    const PowerDecomposition d = Decompose({{0, 0, 0, 100.0L}, {}}, DefaultCurrent());
    EXPECT_TRUE(d.VoltagePure);
    EXPECT_TRUE(d.BalanceValid);
}

} // namespace
} // namespace analysis
