// SPDX-License-Identifier: GPL-3.0-or-later
// The instantaneous power p = u·i at the plots' samples: its mean over one period is the
// active power, and its extremes are found where u·i has them.

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "DrawingTestSupport.h"
#include "analysis/PowerDefinitions.h"
#include "diagrams/PowerWaveform.h"
#include "support/LongDoubleAssertions.h"

namespace diagrams {
namespace {

using analysis::test_support::AllDigits;
using testing::ExampleCurrent;
using testing::ExampleVoltage;
using testing::Signal;

// u(t) written out on its own, t in periods of the fundamental.
long double Evaluate(const analysis::SignalSpectrum& s, long double t) {
    const long double twoPi = 2.0L * 3.141592653589793238462643383279503L;
    long double value = s.A[0];
    for (std::size_t n = 1; n <= 3; ++n) {
        value += s.A[n] * std::sin(static_cast<long double>(n) * twoPi * t +
                                   s.Phi[n] * 0.017453292519943295769L);
    }
    return value;
}

long double Power(const analysis::SignalSpectrum& u, const analysis::SignalSpectrum& i,
                  long double t) {
    return Evaluate(u, t) * Evaluate(i, t);
}

// The largest and smallest of u·i evaluated 64 times per sample step over [from, to] samples.
struct DenseExtremes {
    long double Max = -LDBL_MAX;
    long double Min = LDBL_MAX;
};

DenseExtremes Dense(const analysis::SignalSpectrum& u, const analysis::SignalSpectrum& i, int from,
                    int to) {
    DenseExtremes e;
    for (int j = from * 64; j <= to * 64; ++j) {
        const long double p = Power(u, i, static_cast<long double>(j) / (240.0L * 64.0L));
        e.Max = std::max(e.Max, p);
        e.Min = std::min(e.Min, p);
    }
    return e;
}

TEST(PowerWaveformTest, StartUpExample) {
    const PowerWaveform p = SamplePowerWaveform(ExampleVoltage(), ExampleCurrent());
    const Waveform u = SampleWaveform(ExampleVoltage());
    const Waveform i = SampleWaveform(ExampleCurrent());
    for (int k = Waveform::kFirstSample; k <= Waveform::kLastSample; ++k) {
        EXPECT_LD_EQ(p.Sample(k), u.Sample(k) * i.Sample(k)) << "k " << k;
    }

    const long double P = 18.59701957571027995314L;
    EXPECT_LD_NEAR(p.Mean, P, 1e-15L * P);
    const analysis::PowerDefinitions d =
        analysis::ComputePowerDefinitions(ExampleVoltage(), ExampleCurrent());
    EXPECT_LD_NEAR(p.Mean, d.P, 1e-15L * d.P);

    // Odd harmonics only: p repeats every half period, so each extreme is sampled three
    // times and rounding decides which of them comes out largest.
    EXPECT_LD_NEAR(p.Max, 235.2892029715939197248L, 1e-15L * 236.0L);
    EXPECT_LD_NEAR(p.Min, -175.2180167422931271833L, 1e-15L * 176.0L);
    EXPECT_TRUE(p.MaxSample == -15 || p.MaxSample == 105 || p.MaxSample == 225) << p.MaxSample;
    EXPECT_TRUE(p.MinSample == 12 || p.MinSample == 132 || p.MinSample == 252) << p.MinSample;
}

// Each found extreme is the sample nearest to where the dense evaluation has it: no sample
// beats it, and within one sample step either side u·i reaches its overall extreme.
TEST(PowerWaveformTest, ExtremesAreWhereTheProductHasThem) {
    struct Case {
        const char* name;
        analysis::SignalSpectrum u;
        analysis::SignalSpectrum i;
    };
    const Case cases[] = {
        {"start-up example", ExampleVoltage(), ExampleCurrent()},
        {"DC and second harmonic", Signal({12.0L, 40.0L, 25.0L, 0.0L}, {0.0L, 10.0L, -50.0L, 0.0L}),
         Signal({-3.0L, 2.0L, 0.0L, 1.5L}, {0.0L, -35.0L, 0.0L, 120.0L})},
        {"all harmonics", Signal({5.0L, 100.0L, 60.0L, 30.0L}, {0.0L, 0.0L, 77.0L, -140.0L}),
         Signal({0.5L, 3.0L, 2.0L, 1.0L}, {0.0L, -60.0L, 10.0L, 200.0L})},
    };
    for (const Case& c : cases) {
        const PowerWaveform p = SamplePowerWaveform(c.u, c.i);
        const DenseExtremes all = Dense(c.u, c.i, Waveform::kFirstSample, Waveform::kLastSample);
        const long double scale = std::max(all.Max, -all.Min);
        for (int k = Waveform::kFirstSample; k <= Waveform::kLastSample; ++k) {
            const long double independent = Power(c.u, c.i, static_cast<long double>(k) / 240.0L);
            EXPECT_LD_LE(independent, p.Max + 1e-15L * scale) << c.name << " k " << k;
            EXPECT_LD_LE(p.Min - 1e-15L * scale, independent) << c.name << " k " << k;
        }
        EXPECT_LD_EQ(p.Sample(p.MaxSample), p.Max) << c.name;
        EXPECT_LD_EQ(p.Sample(p.MinSample), p.Min) << c.name;
        EXPECT_LD_NEAR(Dense(c.u, c.i, p.MaxSample - 1, p.MaxSample + 1).Max, all.Max,
                       1e-15L * scale)
            << c.name;
        EXPECT_LD_NEAR(Dense(c.u, c.i, p.MinSample - 1, p.MinSample + 1).Min, all.Min,
                       1e-15L * scale)
            << c.name;
    }
}

TEST(PowerWaveformTest, MeanIsTheActivePower) {
    std::mt19937_64 random(240);
    std::uniform_real_distribution<long double> amplitude(0.0L, 200.0L);
    std::uniform_real_distribution<long double> phase(-720.0L, 720.0L);
    for (int round = 0; round < 500; ++round) {
        analysis::SignalSpectrum s[2];
        for (auto& signal : s) {
            signal.A[0] = amplitude(random) - 100.0L;
            for (std::size_t n = 1; n <= 3; ++n) {
                signal.A[n] = amplitude(random);
                signal.Phi[n] = phase(random);
            }
        }
        const analysis::PowerDefinitions d = analysis::ComputePowerDefinitions(s[0], s[1]);
        const PowerWaveform p = SamplePowerWaveform(s[0], s[1]);
        // P can be near 0 while the product swings widely: compare on the scale of S.
        ASSERT_LE(std::fabs(p.Mean - d.P), 1e-15L * d.S)
            << "round " << round << ": " << AllDigits(p.Mean) << " vs " << AllDigits(d.P);
    }
}

// Equal samples: the first one counts, for the maximum and for the minimum.
TEST(PowerWaveformTest, ConstantPower) {
    const PowerWaveform p =
        SamplePowerWaveform(Signal({-10.0L, 0.0L, 0.0L, 0.0L}), Signal({2.0L, 0.0L, 0.0L, 0.0L}));
    EXPECT_LD_EQ(p.Max, -20.0L);
    EXPECT_LD_EQ(p.Min, -20.0L);
    EXPECT_LD_EQ(p.Mean, -20.0L);
    EXPECT_EQ(p.MaxSample, Waveform::kFirstSample);
    EXPECT_EQ(p.MinSample, Waveform::kFirstSample);
}

TEST(PowerWaveformTest, ExtremesRaiseNoWatchedFlag) {
    const std::array<long double, 7> extremes = {
        1e10L, -1e10L, 0.0L, 1e-4950L, 1e-2470L, 9999999999.99999L, -1.0L};
    constexpr int kWatchedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    // Every field at one extreme, the phases at another.
    for (const long double a : extremes) {
        for (const long double phi : extremes) {
            for (const long double b : extremes) {
                const analysis::SignalSpectrum u =
                    Signal({a, std::fabs(a), std::fabs(a), std::fabs(a)}, {0.0L, phi, phi, phi});
                const analysis::SignalSpectrum i =
                    Signal({b, std::fabs(b), std::fabs(b), std::fabs(b)}, {0.0L, -phi, phi, -phi});
                std::feclearexcept(FE_ALL_EXCEPT);
                SamplePowerWaveform(u, i);
                ASSERT_EQ(std::fetestexcept(kWatchedFlags), 0)
                    << "a " << AllDigits(a) << " phi " << AllDigits(phi) << " b " << AllDigits(b);
            }
        }
    }
    std::mt19937 random(361);
    std::uniform_int_distribution<std::size_t> pick(0, extremes.size() - 1);
    for (int round = 0; round < 1000; ++round) {
        analysis::SignalSpectrum s[2];
        for (auto& signal : s) {
            signal.A[0] = extremes[pick(random)];
            for (std::size_t n = 1; n <= 3; ++n) {
                signal.A[n] = std::fabs(extremes[pick(random)]);
                signal.Phi[n] = extremes[pick(random)];
            }
        }
        std::feclearexcept(FE_ALL_EXCEPT);
        SamplePowerWaveform(s[0], s[1]);
        ASSERT_EQ(std::fetestexcept(kWatchedFlags), 0) << "round " << round;
    }
}

} // namespace
} // namespace diagrams
