// SPDX-License-Identifier: GPL-3.0-or-later
// The example signals: each one's key figure against a calculation by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "analysis/ExampleSignals.h"
#include "analysis/PowerDecomposition.h"
#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

PowerDecomposition DecompositionOf(const ExampleSignal& example) {
    return ComputePowerDecomposition(example.Voltage, example.Current,
                                     ComputeEffectiveValues(example.Voltage),
                                     ComputeEffectiveValues(example.Current));
}

const ExampleSignal& Named(std::string_view name) {
    for (const ExampleSignal& example : ExampleSignals()) {
        if (example.Name == name) {
            return example;
        }
    }
    ADD_FAILURE() << "no example " << name;
    return ExampleSignals().front();
}

constexpr long double kRelative = 1e-15L;

void ExpectClose(long double actual, long double expected) {
    EXPECT_LD_NEAR(actual, expected, std::fabs(expected) * kRelative + 1e-15L);
}

TEST(ExampleSignalsTest, TheFirstIsTheStartUpExample) {
    const ExampleSignal& first = ExampleSignals().front();
    EXPECT_EQ(first.Voltage.A, DefaultVoltage().A);
    EXPECT_EQ(first.Voltage.Phi, DefaultVoltage().Phi);
    EXPECT_EQ(first.Current.A, DefaultCurrent().A);
    EXPECT_EQ(first.Current.Phi, DefaultCurrent().Phi);
}

TEST(ExampleSignalsTest, EachFitsTheEditsAndHasAShortcutNameAndExplanation) {
    ASSERT_GE(ExampleSignals().size(), 6U);
    ASSERT_LE(ExampleSignals().size(), 9U); // Ctrl+1 .. Ctrl+9
    for (const ExampleSignal& example : ExampleSignals()) {
        EXPECT_FALSE(example.Name.empty());
        EXPECT_FALSE(example.Explanation.empty());
        EXPECT_EQ(example.Explanation.find('\n'), std::string_view::npos) << example.Name;
        for (const SignalSpectrum* signal : {&example.Voltage, &example.Current}) {
            EXPECT_EQ(signal->Phi[0], 0.0L) << example.Name;
            for (std::size_t n = 0; n < 4; ++n) {
                EXPECT_LE(std::fabs(signal->A[n]), 1e10L) << example.Name;
                EXPECT_LE(std::fabs(signal->Phi[n]), 1e10L) << example.Name;
                if (n > 0) {
                    EXPECT_GE(signal->A[n], 0.0L) << example.Name;
                }
            }
        }
    }
}

TEST(ExampleSignalsTest, PureSinusoidsWithAPhaseShift) {
    // U1 = 100/√2 V, I1 = 10/√2 A, 30° apart: P = 500·cos 30°, Qf = 500·sin 30° = 250,
    // S² = 500² and the identity holds with Qd² = 0.
    const PowerDecomposition d = DecompositionOf(Named("Reine Sinusgrößen mit Phasenverschiebung"));
    ExpectClose(d.PTotal, 433.01270189221932338L);
    ExpectClose(d.QfTotal, 250.0L);
    EXPECT_LD_EQ(d.Qd2Total, 0.0L);
    ExpectClose(d.S2Total, 250000.0L);
    EXPECT_TRUE(d.BalanceValid);
}

TEST(ExampleSignalsTest, SinusoidalVoltageDistortedCurrent) {
    // Only the fundamental carries power: P = 500·cos 20°, Qf = 500·sin 20°;
    // Qd² = U1²·I3² = 5000 · 4.5 = 22500; S² = 5000 · (50 + 4.5) = 272500.
    const PowerDecomposition d = DecompositionOf(Named("Sinusspannung, verzerrter Strom"));
    ExpectClose(d.PTotal, 469.84631039295419203L);
    ExpectClose(d.QfTotal, 171.01007166283436652L);
    ExpectClose(d.Qd2Total, 22500.0L);
    ExpectClose(d.S2Total, 272500.0L);
    EXPECT_TRUE(d.BalanceValid);
}

TEST(ExampleSignalsTest, RectifierLikeCurrent) {
    // u = 100 sin + 20 sin 3, i = 1 + 3 sin + 1 sin 3, all in phase:
    // P = 100·3/2 + 20·1/2 = 160 W; S² = (5000 + 200)·(1 + 4.5 + 0.5) = 31200;
    // Qd² = S² − S1² − S3² = 31200 − 22500 − 100 = 8600; P² + Qd² = 34200 ≠ S².
    const PowerDecomposition d = DecompositionOf(Named("Gleichrichterähnlicher Strom"));
    ExpectClose(d.PTotal, 160.0L);
    EXPECT_LD_EQ(d.QfTotal, 0.0L);
    ExpectClose(d.S2Total, 31200.0L);
    ExpectClose(d.Qd2Total, 8600.0L);
    EXPECT_FALSE(d.BalanceValid);
}

TEST(ExampleSignalsTest, HarmonicReactivePowersCancel) {
    // θ1 = 30°, θ3 = −30°: Qf1 = 250 = −Qf3, so Qf = 0, while P = 2·500·cos 30° and
    // S² = (5000 + 5000)·(50 + 50) = 1e6 > P² = 750000.
    const PowerDecomposition d = DecompositionOf(Named("Sich aufhebende Blindleistungen"));
    ExpectClose(d.Qf[1], 250.0L);
    ExpectClose(d.Qf[3], -250.0L);
    EXPECT_LD_NEAR(d.QfTotal, 0.0L, 1e-13L);
    ExpectClose(d.PTotal, 866.02540378443864676L);
    ExpectClose(d.S2Total, 1.0e6L);
    EXPECT_GT(d.S2Total, d.PTotal * d.PTotal + 1.0L);
}

TEST(ExampleSignalsTest, DcOnly) {
    // P = U0·I0 = 50 V · 2 A; S² = P².
    const PowerDecomposition d = DecompositionOf(Named("Nur Gleichanteile"));
    EXPECT_LD_EQ(d.PTotal, 100.0L);
    EXPECT_LD_EQ(d.S2Total, 10000.0L);
    EXPECT_LD_EQ(d.Qd2Total, 0.0L);
}

} // namespace
} // namespace analysis
