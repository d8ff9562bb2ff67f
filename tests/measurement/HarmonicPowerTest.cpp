// SPDX-License-Identifier: GPL-3.0-or-later
// The decomposition for H harmonics: with H = 3 it is the window's, bit for bit; beyond,
// it gives the figures worked out by hand; and from a sampled record of the window's
// example it gives the window's figures.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "SyntheticSignals.h"
#include "analysis/PowerDecomposition.h"
#include "analysis/PowerDefinitions.h"
#include "measurement/HarmonicAnalysis.h"
#include "measurement/HarmonicPower.h"
#include "support/ExtremeInputs.h"
#include "support/LongDoubleAssertions.h"

using measurement::HarmonicSpectrum;

namespace {

// Copies the amplitudes and phases of a fixed-size window spectrum, entry by entry in order, into
// the vectors of a HarmonicSpectrum, so n = 0..3 keep their places and the result has H = 3.
HarmonicSpectrum FromWindow(const analysis::SignalSpectrum& s) {
    return {{s.A.begin(), s.A.end()}, {s.Phi.begin(), s.Phi.end()}};
}

// Calls `check(name, window's value, ours)` for every figure the two have in common.
template <typename Check>
void ForEachDefinition(const analysis::PowerDefinitions& window,
                       const analysis::PowerDefinitions& ours, Check check) {
// Stringizing the member gives each failure the figure's own name, and the window and our figure
// are always taken from the same member.
#define FIGURE(member) check(#member, window.member, ours.member)
    FIGURE(U);
    FIGURE(I);
    FIGURE(U1);
    FIGURE(I1);
    FIGURE(UH);
    FIGURE(IH);
    FIGURE(P);
    FIGURE(P1);
    FIGURE(PH);
    FIGURE(Q1);
    FIGURE(S);
    FIGURE(S1);
    FIGURE(SN);
    FIGURE(DI);
    FIGURE(DV);
    FIGURE(SH);
    FIGURE(N);
    FIGURE(QB);
    FIGURE(DB);
    FIGURE(SumSn2);
    FIGURE(Qd2);
    FIGURE(CrossTerm);
#undef FIGURE
}

// The figures held as std::optional get their own walk, since their check has to compare presence
// before values.
template <typename Check>
void ForEachOptional(const analysis::PowerDefinitions& window,
                     const analysis::PowerDefinitions& ours, Check check) {
    check("THD_U", window.THD_U, ours.THD_U);
    check("THD_I", window.THD_I, ours.THD_I);
    check("PF", window.PF, ours.PF);
    check("PF1", window.PF1, ours.PF1);
    check("SNOverS1", window.SNOverS1, ours.SNOverS1);
}

// Three layers are held to exact equality with EXPECT_LD_EQ: each signal's effective values, then
// the decomposition table, then the definitions built on it.
void ExpectSameAsWindow(const analysis::SignalSpectrum& u, const analysis::SignalSpectrum& i) {
    for (const analysis::SignalSpectrum& signal : {u, i}) {
        const analysis::EffectiveValues window = analysis::ComputeEffectiveValues(signal);
        const measurement::HarmonicEffectiveValues ours =
            measurement::ComputeHarmonicEffectiveValues(FromWindow(signal));
        for (std::size_t n = 0; n <= 3; ++n) {
            EXPECT_LD_EQ(ours.Xeff[n], window.Xeff[n]) << n;
        }
        EXPECT_LD_EQ(ours.XeffTotal, window.XeffTotal);
        // ASSERT leaves the whole function on a mismatch, so the optional is dereferenced only
        // when both sides hold a value.
        ASSERT_EQ(ours.DistortionFactor.has_value(), window.DistortionFactor.has_value());
        if (window.DistortionFactor) {
            EXPECT_LD_EQ(*ours.DistortionFactor, *window.DistortionFactor);
        }
    }
    const analysis::PowerDecomposition window = analysis::ComputePowerDecomposition(
        u, i, analysis::ComputeEffectiveValues(u), analysis::ComputeEffectiveValues(i));
    const measurement::HarmonicPowerDecomposition ours =
        measurement::ComputeHarmonicPowerDecomposition(FromWindow(u), FromWindow(i));
    // The spectra from FromWindow have four entries, so H must be 3; stopping here keeps the loops
    // below from indexing past the table.
    ASSERT_EQ(ours.harmonics, 3U);
    for (std::size_t n = 0; n <= 3; ++n) {
        EXPECT_LD_EQ(ours.P[n], window.P[n]) << n;
        EXPECT_LD_EQ(ours.Qf[n], window.Qf[n]) << n;
        for (std::size_t m = 0; m <= 3; ++m) {
            // S2Term is called as (m, n) and compared with the window's S2Term[m][n], the same
            // order of indices.
            EXPECT_LD_EQ(ours.S2Term(m, n), window.S2Term[m][n]) << m << ", " << n;
        }
    }
    EXPECT_LD_EQ(ours.PTotal, window.PTotal);
    EXPECT_LD_EQ(ours.QfTotal, window.QfTotal);
    EXPECT_LD_EQ(ours.Qd2Total, window.Qd2Total);
    EXPECT_LD_EQ(ours.S2Total, window.S2Total);

    const analysis::PowerDefinitions windowDefinitions = analysis::ComputePowerDefinitions(u, i);
    const analysis::PowerDefinitions definitions =
        measurement::ComputeHarmonicPowerDefinitions(FromWindow(u), FromWindow(i));
    // The lambda takes (name, expected, actual) because ForEachDefinition calls it with the
    // window's value before ours.
    ForEachDefinition(windowDefinitions, definitions,
                      [](const char* name, long double expected, long double actual) {
                          EXPECT_LD_EQ(actual, expected) << name;
                      });
    ForEachOptional(windowDefinitions, definitions,
                    [](const char* name, const std::optional<long double>& expected,
                       const std::optional<long double>& actual) {
                        // An ASSERT inside the lambda returns only from the lambda, so one
                        // figure's mismatch still lets the other optional figures be checked.
                        ASSERT_EQ(actual.has_value(), expected.has_value()) << name;
                        if (expected) {
                            EXPECT_LD_EQ(*actual, *expected) << name;
                        }
                    });
}

// Brace-initializes a window spectrum from two four-entry arrays; an empty {} gives all zeros.
analysis::SignalSpectrum Spectrum(std::array<long double, 4> a, std::array<long double, 4> phi) {
    return {a, phi};
}

} // namespace

TEST(HarmonicPower, ThreeHarmonicsAreTheWindowsFiguresBitForBit) {
    ExpectSameAsWindow(analysis::DefaultVoltage(), analysis::DefaultCurrent());
    // Only index 0 is set here, so both signals are pure DC: 10 against 2.
    ExpectSameAsWindow(Spectrum({10, 0, 0, 0}, {}), Spectrum({2, 0, 0, 0}, {}));
    ExpectSameAsWindow(Spectrum({10, 0, 0, 0}, {}), Spectrum({0, 2, 0, 0}, {0, 33, 0, 0}));
    // A negative DC amplitude and phases as large as ±1e10 degrees must still come out bit for
    // bit.
    ExpectSameAsWindow(Spectrum({-10, 1, 2, 3}, {0, 90, -180, 1e10L}),
                       Spectrum({2, 3, 0, 5}, {0, -90, 7, -1e10L}));
    ExpectSameAsWindow(Spectrum({}, {}), Spectrum({}, {}));
    // Each value of kExtremes is tried, with the current's first argument negated.
    for (const long double a : analysis::test_support::kExtremes) {
        ExpectSameAsWindow(analysis::test_support::Filled(a, a),
                           analysis::test_support::Filled(-a, 1.0L));
    }
}

// u: U1 = 10 V, U5 = 2 V; i: I1 = 3 A lagging by 60°, I5 = 1 A in phase (effective values).
TEST(HarmonicPower, FiveHarmonicsWorkedOutByHand) {
    // Peak amplitudes are √2 times the effective values and phases are in degrees: u1 at 20° and
    // i1 at −40° give the 60° lag, u5 and i5 both at −40° are in phase. Then P1 = 10·3·cos 60° =
    // 15, P5 = 2·1 = 2, PTotal = 17, QfTotal = 30·sin 60° = 15√3, S² = (10²+2²)(3²+1²) = 1040.
    const long double root2 = std::sqrt(2.0L);
    const HarmonicSpectrum u{{0, 10 * root2, 0, 0, 0, 2 * root2}, {0, 20, 0, 0, 0, -40}};
    const HarmonicSpectrum i{{0, 3 * root2, 0, 0, 0, 1 * root2}, {0, -40, 0, 0, 0, -40}};
    const auto table = measurement::ComputeHarmonicPowerDecomposition(u, i);
    EXPECT_EQ(table.harmonics, 5U);
    EXPECT_LD_NEAR(table.PTotal, 17.0L, 1e-15L);
    EXPECT_LD_NEAR(table.QfTotal, 15.0L * std::sqrt(3.0L), 1e-15L);
    EXPECT_LD_NEAR(table.S2Total, 1040.0L, 1e-14L);
    // 904 = (10·3)² + (2·1)², and 136 = 1040 − 904, the squared products of different orders: 100
    // + 36.
    EXPECT_LD_NEAR(table.SumSn2, 904.0L, 1e-14L);
    EXPECT_LD_NEAR(table.Qd2Total, 136.0L, 1e-14L);
    // In S2Term(m, n) the first index is the current's order and the second the voltage's,
    // squared: 10²·1² = 100 here, 2²·3² = 36 below.
    EXPECT_LD_NEAR(table.S2Term(5, 1), 100.0L, 1e-15L); // U1·I5
    EXPECT_LD_NEAR(table.S2Term(1, 5), 36.0L, 1e-15L);  // U5·I1
    EXPECT_LD_NEAR(table.CrossTerm, 60.0L, 1e-14L);     // 2·P1·P5
    // P² + Qf² + Qd² = 289 + 675 + 136 = 1100 overshoots S² by the cross term 60, about 5.8 % of
    // 1040, and IdentityVerdict shows that 0.5 % is already too much.
    EXPECT_FALSE(table.BalanceValid);

    const auto d = measurement::ComputeHarmonicPowerDefinitions(u, i);
    EXPECT_LD_NEAR(d.UH, 2.0L, 1e-16L);
    EXPECT_LD_NEAR(d.IH, 1.0L, 1e-16L);
    EXPECT_LD_NEAR(*d.THD_U, 0.2L, 1e-17L);
    EXPECT_LD_NEAR(d.PH, 2.0L, 1e-16L);
    // DI = 10·1 and DV = 2·3; with SH = 2·1 these give SN² = 100 + 36 + 4 = 140.
    EXPECT_LD_NEAR(d.DI, 10.0L, 1e-16L);
    EXPECT_LD_NEAR(d.DV, 6.0L, 1e-16L);
    EXPECT_LD_NEAR(d.SN, std::sqrt(140.0L), 1e-15L);
    // 76 = 1040 − 17² − 675 and 751 = 1040 − 17²; PF1 = 15 / (10·3).
    EXPECT_LD_NEAR(d.DB, std::sqrt(76.0L), 1e-15L);
    EXPECT_LD_NEAR(d.N, std::sqrt(751.0L), 1e-15L);
    EXPECT_LD_NEAR(*d.PF, 17.0L / std::sqrt(1040.0L), 1e-17L);
    EXPECT_LD_NEAR(*d.PF1, 0.5L, 1e-17L);
}

// The identity S² = P² + Qf² + Qd² is judged by the size of its cross term.
TEST(HarmonicPower, IdentityVerdict) {
    struct Case {
        const char* name;
        HarmonicSpectrum u;
        HarmonicSpectrum i;
        bool valid;
    };
    // Spectra may differ in length, as in the first case (H = 1 against H = 3). In the two
    // cross-term cases P1 = 0.5 and P3 = 0.0005/2 or 0.005/2, so 2·P1·P3 is 0.00025 or 0.0025
    // against S² ≈ 0.5, the stated 0.05 % and 0.5 %.
    const std::vector<Case> cases = {
        {"a pure sinusoid against a distorted current",
         {{0, 1}, {0, 0}},
         {{0.5, 2, 1, 1}, {0, 10, 20, 30}},
         true},
        {"the window's example", FromWindow(analysis::DefaultVoltage()),
         FromWindow(analysis::DefaultCurrent()), false},
        // Two DC parts: the window says no, since neither is a sinusoid; the figures hold.
        {"DC only", {{10}, {0}}, {{2}, {0}}, true},
        {"cross term 0.05 % of S²",
         {{0, 1, 0, 0.0005}, {0, 0, 0, 0}},
         {{0, 1, 0, 1}, {0, 0, 0, 0}},
         true},
        {"cross term 0.5 % of S²",
         {{0, 1, 0, 0.005}, {0, 0, 0, 0}},
         {{0, 1, 0, 1}, {0, 0, 0, 0}},
         false},
        {"nothing at all", {{0}, {0}}, {{0}, {0}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(measurement::ComputeHarmonicPowerDecomposition(c.u, c.i).BalanceValid, c.valid)
            << c.name;
    }
}

// A record of the window's example, sampled and analysed with H = 3: the window's figures
// to 1e-9.
TEST(HarmonicPower, SampledWindowExampleGivesTheWindowsFigures) {
    using namespace measurement::test_support;
    const analysis::SignalSpectrum u = analysis::DefaultVoltage();
    const analysis::SignalSpectrum i = analysis::DefaultCurrent();
    measurement::TimeBase time;
    // A step of 1/9000 s gives 180 samples per 50 Hz period, so the 1170 samples below make 6.5
    // periods.
    time.step = 1.0 / 9000.0;
    const long double f1 = 50.0L;
    // 6.5 periods: not whole, so the fit must take the whole periods itself.
    const std::vector<double> voltage = Sample(FromWindow(u), f1, time, 1170);
    const std::vector<double> current = Sample(FromWindow(i), f1, time, 1170);
    // Without fundamentalHz the analysis has to find f1 itself; both paths must reach the same
    // figures.
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "f1 given" : "f1 found");
        measurement::HarmonicAnalysisOptions options;
        options.harmonics = 3;
        if (given) {
            options.fundamentalHz = f1;
        }
        const auto result = measurement::AnalyzeHarmonics(time, voltage, current, options);
        // gtest evaluates the streamed message only on failure, so the fault is dereferenced only
        // when there is no value.
        ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
        const auto& a = *result.value;
        ASSERT_EQ(a.harmonics, 3U);

        const analysis::PowerDecomposition window = analysis::ComputePowerDecomposition(
            u, i, analysis::ComputeEffectiveValues(u), analysis::ComputeEffectiveValues(i));
        const auto table =
            measurement::ComputeHarmonicPowerDecomposition(a.voltage.spectrum, a.current.spectrum);
        // The tolerance is relative, 1e-9, for figures of size 1 or more and absolute below, so
        // zero-valued figures such as empty harmonics can still be compared.
        const auto near = [](long double actual, long double expected, const char* name) {
            EXPECT_LD_NEAR(actual, expected, 1e-9L * std::max(1.0L, std::fabs(expected))) << name;
        };
        for (std::size_t n = 0; n <= 3; ++n) {
            near(table.P[n], window.P[n], "P");
            near(table.Qf[n], window.Qf[n], "Qf");
            for (std::size_t m = 0; m <= 3; ++m) {
                near(table.S2Term(m, n), window.S2Term[m][n], "S2");
            }
        }
        near(table.PTotal, window.PTotal, "PTotal");
        near(table.QfTotal, window.QfTotal, "QfTotal");
        near(table.Qd2Total, window.Qd2Total, "Qd2Total");
        near(table.S2Total, window.S2Total, "S2Total");
        // The verdict is a bool and must match exactly, even though the figures behind it carry
        // the fit's small errors.
        EXPECT_EQ(table.BalanceValid, window.BalanceValid);

        const auto windowDefinitions = analysis::ComputePowerDefinitions(u, i);
        const auto definitions =
            measurement::ComputeHarmonicPowerDefinitions(a.voltage.spectrum, a.current.spectrum);
        ForEachDefinition(windowDefinitions, definitions,
                          [&](const char* name, long double expected, long double actual) {
                              near(actual, expected, name);
                          });
        ForEachOptional(windowDefinitions, definitions,
                        [&](const char* name, const std::optional<long double>& expected,
                            const std::optional<long double>& actual) {
                            ASSERT_EQ(actual.has_value(), expected.has_value()) << name;
                            if (expected) {
                                near(*actual, *expected, name);
                            }
                        });
    }
}

// Every pair of extreme values is tried as amplitude and phase, on 51 entries, so H = 50.
TEST(HarmonicPower, RaisesNoFloatingPointException) {
    for (const long double a : analysis::test_support::kExtremes) {
        for (const long double phi : analysis::test_support::kExtremes) {
            HarmonicSpectrum u{std::vector<long double>(51, std::fabs(a)),
                               std::vector<long double>(51, phi)};
            // The DC entry keeps the sign of a and gets phase 0; the current negates it, while the
            // harmonics use |a|.
            u.A[0] = a;
            u.Phi[0] = 0.0L;
            HarmonicSpectrum i = u;
            i.A[0] = -a;
            // The flags are cleared first, so only what this call raises is tested against
            // kWatchedFlags.
            std::feclearexcept(FE_ALL_EXCEPT);
            (void)measurement::ComputeHarmonicPowerDefinitions(u, i);
            EXPECT_FALSE(std::fetestexcept(analysis::test_support::kWatchedFlags))
                << a << " " << phi;
        }
    }
}
