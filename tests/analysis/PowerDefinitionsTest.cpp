// SPDX-License-Identifier: GPL-3.0-or-later
// The power quantities of IEEE Std 1459-2010 and Budeanu's split: the start-up example's
// figures, the identities between them on random signals, the cases in which a ratio
// cannot be formed, exact zeros for sinusoids and the floating-point flags.

#include "analysis/PowerDefinitions.h"
#include "analysis/EntryReader.h"
#include "analysis/NumberFormat.h"
#include "analysis/PowerDecomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "support/ExtremeInputs.h"
#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

using test_support::AllDigits;

// For loops over many cases: stop at the first failure.
#define ASSERT_LD_EQ(a, b) ASSERT_PRED_FORMAT2(::analysis::test_support::kEqual, a, b)

std::string E(long double x) {
    return FormatExponent(x, ".");
}

SignalSpectrum Signal(std::array<long double, 4> amplitudes, std::array<long double, 4> phases) {
    SignalSpectrum s;
    s.A = amplitudes;
    s.Phi = phases;
    return s;
}

TEST(PowerDefinitionsTest, StartUpExample) {
    const PowerDefinitions d = ComputePowerDefinitions(DefaultVoltage(), DefaultCurrent());

    // Expected values worked out by hand at 40 digits from the decimal coefficients.
    struct Figure {
        const char* name;
        long double actual;
        long double expected;
        const char* text;
    };
    const Figure figures[] = {
        {"U", d.U, 79.05694150420948329997L, "7.90569E+001"},
        {"I", d.I, 1.363700058663927754837L, "1.36370E+000"},
        {"U1", d.U1, 35.35533905932737622004L, "3.53553E+001"},
        {"I1", d.I1, 1.118006531734050290830L, "1.11801E+000"},
        {"UH", d.UH, 70.71067811865475244008L, "7.07107E+001"},
        {"IH", d.IH, 0.7808580184643044311959L, "7.80858E-001"},
        {"P", d.P, 18.59701957571027995314L, "1.85970E+001"},
        {"P1", d.P1, 12.49972651572220439241L, "1.24997E+001"},
        {"PH", d.PH, 6.097293059988075560727L, "6.09729E+000"},
        {"Q1", d.Q1, 37.49906789884451567911L, "3.74991E+001"},
        {"S", d.S, 107.8099557670811772975L, "1.07810E+002"},
        {"S1", d.S1, 39.5275L, "3.95275E+001"},
        {"SN", d.SN, 100.3023594251401446064L, "1.00302E+002"},
        {"DI", d.DI, 27.6075L, "2.76075E+001"},
        {"DV", d.DV, 79.055L, "7.90550E+001"},
        {"SH", d.SH, 55.215L, "5.52150E+001"},
        {"N", d.N, 106.1938671741482848942L, "1.06194E+002"},
        {"QB", d.QB, 92.37637871434112607206L, "9.23764E+001"},
        {"DB", d.DB, 52.38074150892933247871L, "5.23807E+001"},
        {"SumSn2", d.SumSn2, 4611.11948125L, "4.61112E+003"},
        {"Qd2", d.Qd2, 7011.86708125L, "7.01187E+003"},
        {"CrossTerm", d.CrossTerm, 4268.125000224727637251L, "4.26813E+003"},
    };
    for (const Figure& f : figures) {
        EXPECT_LD_NEAR(f.actual, f.expected, 1e-17L * f.expected) << f.name;
        EXPECT_EQ(E(f.actual), f.text) << f.name;
    }

    struct Ratio {
        const char* name;
        std::optional<long double> actual;
        long double expected;
        const char* sixDecimals;
    };
    const Ratio ratios[] = {
        {"THD_U", d.THD_U, 2.0L, "2.000000"},
        {"THD_I", d.THD_I, 0.6984377964708114603757L, "0.698438"},
        {"PF", d.PF, 0.1724981653446584241585L, "0.172498"},
        {"PF1", d.PF1, 0.3162286133887092376804L, "0.316229"},
        {"SN/S1", d.SNOverS1, 2.537533601293786467812L, "2.537534"},
    };
    for (const Ratio& r : ratios) {
        ASSERT_TRUE(r.actual.has_value()) << r.name;
        EXPECT_LD_NEAR(*r.actual, r.expected, 1e-17L * r.expected) << r.name;
        EXPECT_EQ(FormatFixed(*r.actual, 6, 0, "."), r.sixDecimals) << r.name;
    }
    EXPECT_EQ(FormatPercent(*d.THD_U, "."), "200.0000");
    EXPECT_EQ(FormatPercent(*d.THD_I, "."), " 69.8438");

    // The power table's own figures, bit for bit.
    const PowerDecomposition table = ComputePowerDecomposition(
        DefaultVoltage(), DefaultCurrent(), ComputeEffectiveValues(DefaultVoltage()),
        ComputeEffectiveValues(DefaultCurrent()));
    EXPECT_LD_EQ(d.P, table.PTotal);
    EXPECT_LD_EQ(d.QB, table.QfTotal);
    EXPECT_LD_EQ(d.Qd2, table.Qd2Total);
}

// The gap between two sides of an identity, relative to `scale`.
long double Gap(long double left, long double right, long double scale) {
    return scale == 0.0L ? std::fabs(left - right) : std::fabs(left - right) / scale;
}

struct Identity {
    const char* name;
    long double (*gap)(const PowerDefinitions&);
};

long double Sq(long double x) {
    return x * x;
}

const Identity kIdentities[] = {
    {"S² = S1² + SN²",
     [](const PowerDefinitions& d) { return Gap(Sq(d.S), Sq(d.S1) + Sq(d.SN), Sq(d.S)); }},
    {"SN² = DI² + DV² + SH²",
     [](const PowerDefinitions& d) {
         return Gap(Sq(d.SN), Sq(d.DI) + Sq(d.DV) + Sq(d.SH), Sq(d.SN));
     }},
    {"S² = P² + N²",
     [](const PowerDefinitions& d) { return Gap(Sq(d.S), Sq(d.P) + Sq(d.N), Sq(d.S)); }},
    {"S² = P² + QB² + DB²",
     [](const PowerDefinitions& d) {
         return Gap(Sq(d.S), Sq(d.P) + Sq(d.QB) + Sq(d.DB), Sq(d.S));
     }},
    {"S² = ΣSn² + Qd²",
     [](const PowerDefinitions& d) { return Gap(Sq(d.S), d.SumSn2 + d.Qd2, Sq(d.S)); }},
    {"P² + QB² = ΣSn² + cross term",
     [](const PowerDefinitions& d) {
         return Gap(Sq(d.P) + Sq(d.QB), d.SumSn2 + d.CrossTerm, Sq(d.S));
     }},
    {"DB² = Qd² − cross term",
     [](const PowerDefinitions& d) { return Gap(Sq(d.DB), d.Qd2 - d.CrossTerm, Sq(d.S)); }},
    {"P = P1 + PH",
     // Relative to S, which bounds Σ|Pn|: the terms may cancel.
     [](const PowerDefinitions& d) { return Gap(d.P, d.P1 + d.PH, d.S); }},
};

// Draws coefficient sets of two kinds: amplitudes up to 200 with many exact zeros, and
// magnitudes spread over twenty decades with phases up to 1e10 degrees.
class RandomSignals {
public:
    explicit RandomSignals(unsigned seed) : random_(seed) {}

    SignalSpectrum Next(bool wide) {
        SignalSpectrum s;
        for (std::size_t n = 0; n <= 3; ++n) {
            const long double magnitude = wide ? std::pow(10.0L, Uniform(-10.0L, 10.0L))
                                               : (Chance(0.3L) ? 0.0L : Uniform(0.0L, 200.0L));
            s.A[n] = n == 0 && Chance(0.5L) ? -magnitude : magnitude;
            if (n > 0) {
                s.Phi[n] =
                    wide ? (Chance(0.5L) ? -1.0L : 1.0L) * std::pow(10.0L, Uniform(-3.0L, 10.0L))
                         : Uniform(-720.0L, 720.0L);
            }
        }
        return s;
    }

private:
    long double Uniform(long double low, long double high) {
        return std::uniform_real_distribution<long double>(low, high)(random_);
    }
    bool Chance(long double p) { return Uniform(0.0L, 1.0L) < p; }

    std::mt19937_64 random_;
};

// 32 units in the last place of long double: a single step in double would show.
constexpr long double kIdentityTolerance = 32.0L * LDBL_EPSILON;

// The start-up example's figures to the last bit, as the three-harmonic figures have always
// come out: every term formed and summed in the same order. The implementation for any
// number of harmonics must give exactly these for three.
TEST(PowerDefinitionsTest, StartUpExampleToTheLastBit) {
    const PowerDefinitions d = ComputePowerDefinitions(DefaultVoltage(), DefaultCurrent());
    ASSERT_TRUE(d.THD_U && d.THD_I && d.PF && d.PF1 && d.SNOverS1);
    struct Figure {
        const char* name;
        long double actual;
        long double expected;
    };
    const Figure figures[] = {
        {"U", d.U, 0x9.e1d276fd4bac411p+3L},
        {"I", d.I, 0xa.e8db938c1e6a494p-3L},
        {"U1", d.U1, 0x8.d6bde009b35be88p+2L},
        {"I1", d.I1, 0x8.f1ad689418d8c02p-3L},
        {"UH", d.UH, 0x8.d6bde009b35be88p+3L},
        {"IH", d.IH, 0xc.7e64fa41fa11526p-4L},
        {"THD_U", *d.THD_U, 0x8p-2L},
        {"THD_I", *d.THD_I, 0xb.2ccd1c621e78d1cp-4L},
        {"P", d.P, 0x9.4c6b23305fac633p+1L},
        {"P1", d.P1, 0xc.7fee13b1f88cc03p+0L},
        {"PH", d.PH, 0xc.31d0655d8d980c6p-1L},
        {"Q1", d.Q1, 0x9.5ff0ba7c015204ep+2L},
        {"S", d.S, 0xd.79eb285b5a3f7ccp+3L},
        {"S1", d.S1, 0x9.e1c28f5c28f5c2ap+2L},
        {"SN", d.SN, 0xc.89acedac53a8316p+3L},
        {"DI", d.DI, 0xd.cdc28f5c28f5c2bp+1L},
        {"DV", d.DV, 0x9.e1c28f5c28f5c2ap+3L},
        {"SH", d.SH, 0xd.cdc28f5c28f5c2bp+2L},
        {"N", d.N, 0xd.463428ee9783a5fp+3L},
        {"PF", *d.PF, 0xb.0a35beb19ea78abp-6L},
        {"PF1", *d.PF1, 0xa.1e8b78120bbf215p-5L},
        {"SNOverS1", *d.SNOverS1, 0xa.266f35583b4e603p-2L},
        {"QB", d.QB, 0xb.8c0b4b5fa02e63ap+3L},
        {"DB", d.DB, 0xd.185e11a24531f89p+2L},
        {"SumSn2", d.SumSn2, 0x9.018f4b295e9e1b3p+9L},
        {"Qd2", d.Qd2, 0xd.b1eefc84b5dcc67p+9L},
        {"CrossTerm", d.CrossTerm, 0x8.56100001e299536p+9L},
    };
    for (const Figure& f : figures) {
        EXPECT_LD_EQ(f.actual, f.expected) << f.name;
    }
}

TEST(PowerDefinitionsTest, IdentitiesHoldOnRandomSignals) {
    RandomSignals random(1459);
    std::array<long double, std::size(kIdentities)> worst{};
    for (int round = 0; round < 40000; ++round) {
        const SignalSpectrum u = random.Next(round % 2 == 1);
        const SignalSpectrum i = random.Next(round % 2 == 1);
        const PowerDefinitions d = ComputePowerDefinitions(u, i);
        for (std::size_t k = 0; k < std::size(kIdentities); ++k) {
            const long double gap = kIdentities[k].gap(d);
            worst[k] = std::max(worst[k], gap);
            ASSERT_LE(gap, kIdentityTolerance)
                << kIdentities[k].name << " in round " << round << ": " << AllDigits(gap);
        }

        const PowerDecomposition table =
            ComputePowerDecomposition(u, i, ComputeEffectiveValues(u), ComputeEffectiveValues(i));
        ASSERT_LD_EQ(d.P, table.PTotal);
        ASSERT_LD_EQ(d.QB, table.QfTotal);
        ASSERT_LD_EQ(d.Qd2, table.Qd2Total);
        // The power table's identity holds exactly when one signal is a pure sinusoid.
        if (table.BalanceValid) {
            ASSERT_LD_EQ(d.CrossTerm, 0.0L) << "round " << round;
        }
        // PF is empty where S is 0 (both signals zero): there is no ratio to bound.
        if (d.PF) {
            ASSERT_LE(std::fabs(*d.PF), 1.0L + kIdentityTolerance) << "round " << round;
        }
    }
    for (std::size_t k = 0; k < std::size(kIdentities); ++k) {
        RecordProperty(kIdentities[k].name, AllDigits(worst[k]));
    }
}

// A ratio is formed only from a non-zero denominator and only while it stays in range.
TEST(PowerDefinitionsTest, RatiosThatCannotBeFormed) {
    struct Case {
        const char* name;
        SignalSpectrum u;
        SignalSpectrum i;
        bool thdU, thdI, pf, pf1, snOverS1;
    };
    const Case cases[] = {
        {"both zero", {}, {}, false, false, false, false, false},
        {"DC only", Signal({10, 0, 0, 0}, {}), Signal({2, 0, 0, 0}, {}), false, false, true, false,
         false},
        {"no current", Signal({0, 10, 0, 5}, {0, 20, 0, 0}), {}, true, false, false, false, false},
        {"third harmonic voltage", Signal({0, 0, 0, 100}, {}), DefaultCurrent(), false, true, true,
         false, false},
        {"fundamental current only", DefaultVoltage(), Signal({0, 2, 0, 0}, {0, 10, 0, 0}), true,
         true, true, true, true},
        // U1², U² and U1·I1 underflow to 0 although both fundamentals are present.
        {"fundamentals of 1e-3000", Signal({0, 1e-3000L, 0, 0}, {}),
         Signal({0, 1e-3000L, 0, 1}, {}), true, true, false, true, false},
        // UH/U1 and SN/S1 would be near 1e4960: beyond the long double range.
        {"subnormal fundamental", Signal({0, 1e-4950L, 0, 1e10L}, {}), Signal({0, 1e10L, 0, 0}, {}),
         false, true, true, true, false},
    };
    for (const Case& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const PowerDefinitions d = ComputePowerDefinitions(c.u, c.i);
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << c.name;
        EXPECT_EQ(d.THD_U.has_value(), c.thdU) << c.name;
        EXPECT_EQ(d.THD_I.has_value(), c.thdI) << c.name;
        EXPECT_EQ(d.PF.has_value(), c.pf) << c.name;
        EXPECT_EQ(d.PF1.has_value(), c.pf1) << c.name;
        EXPECT_EQ(d.SNOverS1.has_value(), c.snOverS1) << c.name;
    }

    const PowerDefinitions dc =
        ComputePowerDefinitions(Signal({-10, 0, 0, 0}, {}), Signal({2, 0, 0, 0}, {}));
    EXPECT_LD_EQ(*dc.PF, -1.0L);
    EXPECT_LD_EQ(dc.PH, -20.0L);
    EXPECT_LD_EQ(dc.SN, 20.0L);
    EXPECT_LD_EQ(dc.SH, 20.0L);
    EXPECT_LD_EQ(dc.N, 0.0L);
    EXPECT_LD_EQ(dc.DB, 0.0L);

    // A tiny fundamental still gives its ratio while it is in range.
    const PowerDefinitions tiny =
        ComputePowerDefinitions(Signal({0, 1e-100L, 0, 1e10L}, {}), DefaultCurrent());
    ASSERT_TRUE(tiny.THD_U.has_value());
    EXPECT_LD_NEAR(*tiny.THD_U, 1e110L, 1e93L);
}

// Two sinusoids of one frequency: no distortion power at all, not the square root of a
// rounding residue: S² − P² − QB² as a difference leaves up to about 1e-16·S² at most of
// these angles, and its square root would show as about 1e-8·S.
TEST(PowerDefinitionsTest, SinusoidsOfOneFrequencyGiveExactZeros) {
    for (const std::size_t h : {1U, 2U, 3U}) {
        for (int degrees = -180; degrees <= 180; ++degrees) {
            SignalSpectrum u;
            SignalSpectrum i;
            u.A[h] = 100.0L;
            u.Phi[h] = 17.0L;
            i.A[h] = 1.0L;
            i.Phi[h] = 17.0L - static_cast<long double>(degrees);
            const PowerDefinitions d = ComputePowerDefinitions(u, i);
            const std::string where =
                "harmonic " + std::to_string(h) + " at " + std::to_string(degrees) + " degrees";
            ASSERT_LD_EQ(d.DB, 0.0L) << where;
            ASSERT_LD_EQ(d.CrossTerm, 0.0L) << where;
            ASSERT_LD_EQ(d.Qd2, 0.0L) << where;
            ASSERT_LD_EQ(d.N, std::fabs(d.QB)) << where;
            if (h == 1) {
                ASSERT_LD_EQ(d.SN, 0.0L) << where;
                ASSERT_LD_EQ(*d.THD_U, 0.0L) << where;
                ASSERT_LD_EQ(*d.PF1,
                             std::cos(static_cast<long double>(degrees) * kDegreesToRadians))
                    << where;
            } else {
                ASSERT_LD_EQ(d.SN, d.S) << where;
                ASSERT_LD_EQ(d.SH, d.S) << where;
                ASSERT_FALSE(d.PF1.has_value()) << where;
            }
        }
    }
}

// A resistor: every harmonic of the current in phase with the voltage's.
TEST(PowerDefinitionsTest, ResistiveLoadHasNoNonActivePower) {
    const SignalSpectrum u = Signal({-20, 50, 30, 100}, {0, 10, -40, 250});
    SignalSpectrum i = u;
    for (long double& a : i.A) {
        a = a / 7.0L;
    }
    const PowerDefinitions d = ComputePowerDefinitions(u, i);
    EXPECT_LD_NEAR(*d.PF, 1.0L, 4.0L * LDBL_EPSILON);
    EXPECT_LD_EQ(*d.PF1, 1.0L);
    EXPECT_LD_EQ(d.QB, 0.0L);
    EXPECT_LD_LT(d.N, 1e-16L * d.S);
    EXPECT_LD_LT(d.DB, 1e-16L * d.S);
    // Yet the harmonics give distortion powers in IEEE's sense.
    // UH² = 20² + 30²/2 + 100²/2 = 5850 and U1² = 50²/2 = 1250.
    EXPECT_LD_NEAR(*d.THD_U, std::sqrt(5850.0L / 1250.0L), 1e-17L);
}

// With a pure sinusoidal voltage the current's harmonics carry no power: DB = DI = U1·IH.
TEST(PowerDefinitionsTest, PureVoltageAndDistortedCurrent) {
    const PowerDefinitions d =
        ComputePowerDefinitions(Signal({0, 100, 0, 0}, {0, 30, 0, 0}), DefaultCurrent());
    EXPECT_LD_EQ(d.PH, 0.0L);
    EXPECT_LD_EQ(d.DV, 0.0L);
    EXPECT_LD_EQ(d.SH, 0.0L);
    EXPECT_LD_EQ(d.CrossTerm, 0.0L);
    EXPECT_LD_NEAR(d.DB, d.DI, 4.0L * LDBL_EPSILON * d.DI);
    EXPECT_LD_NEAR(d.SN, d.DI, 4.0L * LDBL_EPSILON * d.DI);
}

using test_support::Filled;
using test_support::kExtremes;
using test_support::kWatchedFlags;

// Computes everything and writes it as the program may show it.
void ComputeAndWrite(const SignalSpectrum& u, const SignalSpectrum& i) {
    const PowerDefinitions d = ComputePowerDefinitions(u, i);
    for (const long double x :
         {d.U,  d.I,  d.U1, d.I1, d.UH, d.IH, d.P,  d.P1, d.PH,     d.Q1,  d.S,
          d.S1, d.SN, d.DI, d.DV, d.SH, d.N,  d.QB, d.DB, d.SumSn2, d.Qd2, d.CrossTerm}) {
        FormatNumber(x, ".");
    }
    for (const std::optional<long double>& r : {d.THD_U, d.THD_I, d.PF, d.PF1, d.SNOverS1}) {
        if (r) {
            FormatPercent(*r, ",");
            FormatExponent(*r, ".");
        }
    }
}

TEST(PowerDefinitionsTest, ExtremesRaiseNoWatchedFlag) {
    for (const long double a : kExtremes) {
        for (const long double phi : kExtremes) {
            for (const long double b : kExtremes) {
                std::feclearexcept(FE_ALL_EXCEPT);
                ComputeAndWrite(Filled(a, phi), Filled(b, -phi));
                ASSERT_EQ(std::fetestexcept(kWatchedFlags), 0)
                    << "a " << AllDigits(a) << " phi " << AllDigits(phi) << " b " << AllDigits(b);
            }
        }
    }
    for (const CoefficientField f : kPanelFields) {
        for (const long double x : kExtremes) {
            for (const bool inVoltage : {true, false}) {
                SignalSpectrum u = DefaultVoltage();
                SignalSpectrum i = DefaultCurrent();
                FieldOf(inVoltage ? u : i, f) = ValueToStore(f, x);
                std::feclearexcept(FE_ALL_EXCEPT);
                ComputeAndWrite(u, i);
                ASSERT_EQ(std::fetestexcept(kWatchedFlags), 0)
                    << "field " << static_cast<int>(f) << " of " << (inVoltage ? "u" : "i")
                    << " set to " << AllDigits(x);
            }
        }
    }
    std::mt19937 random(20100319);
    std::uniform_int_distribution<std::size_t> pick(0, kExtremes.size() - 1);
    for (int round = 0; round < 4000; ++round) {
        SignalSpectrum s[2];
        for (auto& signal : s) {
            for (const CoefficientField f : kPanelFields) {
                FieldOf(signal, f) = ValueToStore(f, kExtremes[pick(random)]);
            }
        }
        std::feclearexcept(FE_ALL_EXCEPT);
        ComputeAndWrite(s[0], s[1]);
        ASSERT_EQ(std::fetestexcept(kWatchedFlags), 0) << "round " << round;
    }
}

} // namespace
} // namespace analysis

// A record's samples hold more than its harmonics: the samples' effective values replace the
// harmonics' own, and the figures that follow from them follow; the harmonics' own values
// change nothing.
TEST(PowerDefinitions, SampleEffectiveValuesReplaceTheHarmonicsOwn) {
    analysis::SignalSpectrum u{};
    analysis::SignalSpectrum i{};
    u.A = {0.0L, 100.0L, 0.0L, 10.0L};
    u.Phi = {0.0L, 0.0L, 0.0L, 30.0L};
    i.A = {1.0L, 5.0L, 0.0L, 2.0L};
    i.Phi = {0.0L, -30.0L, 0.0L, 0.0L};
    const analysis::PowerDefinitions d = analysis::ComputePowerDefinitions(u, i);
    const analysis::PowerDefinitions same = analysis::WithSampleEffectiveValues(d, d.U, d.I);
    EXPECT_EQ(same.S, d.S);
    EXPECT_EQ(same.N, d.N);

    const long double U = d.U * 1.01L;
    const long double I = d.I * 1.2L;
    const analysis::PowerDefinitions s = analysis::WithSampleEffectiveValues(d, U, I);
    EXPECT_EQ(s.U, U);
    EXPECT_EQ(s.I, I);
    EXPECT_EQ(s.U1, d.U1);
    EXPECT_EQ(s.P, d.P);
    EXPECT_EQ(s.QB, d.QB);
    EXPECT_NEAR(static_cast<double>(s.UH), static_cast<double>(std::sqrt(U * U - d.U1 * d.U1)),
                1e-12);
    EXPECT_NEAR(static_cast<double>(s.S), static_cast<double>(U * I), 1e-9);
    EXPECT_NEAR(static_cast<double>(s.N * s.N), static_cast<double>(U * I * U * I - d.P * d.P),
                1e-6);
    EXPECT_NEAR(static_cast<double>(s.DB * s.DB),
                static_cast<double>(U * I * U * I - d.P * d.P - d.QB * d.QB), 1e-6);
    ASSERT_TRUE(s.PF);
    EXPECT_NEAR(static_cast<double>(*s.PF), static_cast<double>(d.P / (U * I)), 1e-15);
    // S² = S1² + DI² + DV² + SH² holds with the new values too.
    EXPECT_NEAR(static_cast<double>(s.S * s.S),
                static_cast<double>(s.S1 * s.S1 + s.DI * s.DI + s.DV * s.DV + s.SH * s.SH), 1e-6);
}
