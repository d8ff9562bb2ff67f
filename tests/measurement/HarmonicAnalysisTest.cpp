// SPDX-License-Identifier: GPL-3.0-or-later
// The fundamental and the harmonics found in sampled records whose spectrum is known: each
// accuracy the analysis promises, on the kind of record it is promised for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <random>
#include <string>

#include "SyntheticSignals.h"
#include "measurement/HarmonicAnalysis.h"
#include "support/LongDoubleAssertions.h"

using measurement::AnalyzeHarmonics;
using measurement::HarmonicAnalysis;
using measurement::HarmonicAnalysisOptions;
using measurement::HarmonicSpectrum;
using measurement::TimeBase;
using namespace measurement::test_support;

namespace {

struct Record {
    TimeBase time;
    std::vector<double> voltage;
    std::vector<double> current;
};

Record EvenRecord(const HarmonicSpectrum& u, const HarmonicSpectrum& i, long double f1,
                  double sampleRate, std::size_t count, double start = 0.0) {
    Record r;
    r.time.start = start;
    r.time.step = 1.0 / sampleRate;
    r.voltage = Sample(u, f1, r.time, count);
    r.current = Sample(i, f1, r.time, count);
    return r;
}

HarmonicAnalysis Analyze(const Record& r, const HarmonicAnalysisOptions& options) {
    auto result = AnalyzeHarmonics(r.time, r.voltage, r.current, options);
    if (result.fault) {
        ADD_FAILURE() << measurement::FaultMessage(*result.fault);
        return {};
    }
    return *result.value;
}

long double Largest(const HarmonicSpectrum& s) {
    long double largest = std::fabs(s.A[0]);
    for (std::size_t n = 1; n < s.A.size(); ++n) {
        largest = std::max(largest, s.A[n]);
    }
    return largest;
}

// Every amplitude within amplitudeTolerance·(largest), every phase of a component above
// phaseShare·(largest) within phaseTolerance degrees, with the origin at the voltage's
// fundamental.
void ExpectSpectrum(const measurement::AnalysedSignal& found, const HarmonicSpectrum& truth,
                    long double referencePhase, long double amplitudeTolerance,
                    long double phaseTolerance, long double phaseShare = 0.0L) {
    const long double largest = Largest(truth);
    ASSERT_GE(found.spectrum.A.size(), truth.A.size());
    for (std::size_t n = 0; n < found.spectrum.A.size(); ++n) {
        const long double amplitude = n < truth.A.size() ? truth.A[n] : 0.0L;
        EXPECT_LD_NEAR(found.spectrum.A[n], amplitude, amplitudeTolerance * largest) << "n = " << n;
        if (n > 0 && amplitude > phaseShare * largest) {
            EXPECT_LD_LE(PhaseDistance(found.spectrum.Phi[n],
                                       ExpectedPhase(truth.Phi[n], n, referencePhase)),
                         phaseTolerance)
                << "n = " << n;
        }
    }
}

} // namespace

// Whole periods, a whole number of samples per period, f1 given: 1e-9 of the largest
// amplitude and 1e-6° in every phase.
TEST(HarmonicAnalysis, WholePeriodsWithGivenFundamental) {
    struct Case {
        const char* name;
        long double f1;
        double sampleRate;
        std::size_t periods;
        std::size_t harmonics;
        long double voltagePhase;
    };
    for (const Case& c :
         {Case{"50 Hz, 200 per period", 50.0L, 10000.0, 10, 25, 0.0L},
          Case{"60 Hz, 128 per period, u1 at 37°", 60.0L, 7680.0, 3, 50, 37.0L},
          Case{"400 Hz, 103 per period, one period", 400.0L, 41200.0, 1, 50, -120.5L},
          // 20000 samples a period: the sums come from block moments.
          Case{"50 Hz at 1 MHz", 50.0L, 1e6, 3, 50, 95.0L}}) {
        SCOPED_TRACE(c.name);
        HarmonicSpectrum u = RichSpectrum(c.harmonics, 3.5L, 325.0L, 1);
        u.Phi[1] = c.voltagePhase;
        const HarmonicSpectrum i = RichSpectrum(c.harmonics, -0.25L, 10.0L, 2);
        const auto samplesPerPeriod =
            static_cast<std::size_t>(c.sampleRate / static_cast<double>(c.f1) + 0.5);
        const Record r = EvenRecord(u, i, c.f1, c.sampleRate, c.periods * samplesPerPeriod);
        HarmonicAnalysisOptions options;
        options.fundamentalHz = c.f1;
        options.harmonics = c.harmonics;
        const HarmonicAnalysis a = Analyze(r, options);
        EXPECT_EQ(a.periods, c.periods);
        EXPECT_EQ(a.harmonics, c.harmonics);
        EXPECT_EQ(a.sampleCount, r.voltage.size());
        EXPECT_LD_EQ(a.fundamentalHz, c.f1);
        ExpectSpectrum(a.voltage, u, u.Phi[1], 1e-9L, 1e-6L);
        ExpectSpectrum(a.current, i, u.Phi[1], 1e-9L, 1e-6L);
        EXPECT_LD_EQ(a.voltage.spectrum.Phi[1], 0.0L);
        // The origin: where u1 rises through 0 within the first period, t = 0 for Ø1u = 0.
        const long double risesAt =
            (-c.voltagePhase / 360.0L - std::floor(-c.voltagePhase / 360.0L)) / c.f1;
        EXPECT_LD_NEAR(a.timeOrigin, risesAt, 1e-9L / c.f1);
    }
}

// Neither whole periods nor a whole number of samples per period, f1 to be found: f1 to
// 1e-7, amplitudes to 1e-6 of the largest, phases of the components above 1 % to 1e-4°.
TEST(HarmonicAnalysis, FindsTheFundamentalOfAnUnevenlyCutRecord) {
    const long double f1 = 49.97L;
    const HarmonicSpectrum u = RichSpectrum(25, 1.0L, 325.0L, 3);
    const HarmonicSpectrum i = RichSpectrum(25, 0.1L, 8.0L, 4);
    // 7.3 periods at 20 kHz, starting at 12.3 ms.
    const Record r = EvenRecord(u, i, f1, 20000.0, 2922, 0.0123);
    const HarmonicAnalysis a = Analyze(r, {});
    EXPECT_FALSE(a.fundamentalGiven);
    EXPECT_LD_LE(std::fabs(a.fundamentalHz / f1 - 1.0L), 1e-7L);
    EXPECT_EQ(a.periods, 7U);
    EXPECT_EQ(a.harmonics, measurement::kDefaultHarmonics);
    EXPECT_TRUE(a.notes.empty());
    ExpectSpectrum(a.voltage, u, u.Phi[1], 1e-6L, 1e-4L, 0.01L);
    ExpectSpectrum(a.current, i, u.Phi[1], 1e-6L, 1e-4L, 0.01L);
    // The origin is where u's fundamental rises through 0, within the first period.
    EXPECT_GE(a.timeOrigin, a.windowStart);
    EXPECT_LT(a.timeOrigin, a.windowStart + 1.0L / f1);
    EXPECT_LD_NEAR(std::sin(kTwoPi * f1 * a.timeOrigin + u.Phi[1] / 360.0L * kTwoPi), 0.0L, 1e-9L);

    // The same at 500 kHz, where the fit's sums come from block moments.
    const Record fine = EvenRecord(u, i, f1, 500000.0, 73045, 0.0123);
    const HarmonicAnalysis b = Analyze(fine, {});
    EXPECT_LD_LE(std::fabs(b.fundamentalHz / f1 - 1.0L), 1e-7L);
    EXPECT_EQ(b.periods, 7U);
    ExpectSpectrum(b.voltage, u, u.Phi[1], 1e-6L, 1e-4L, 0.01L);
    ExpectSpectrum(b.current, i, u.Phi[1], 1e-6L, 1e-4L, 0.01L);
}

// f1 found in a record does not move with the H asked for: a record rich in harmonics (a
// rectifier's current, harmonics up to the 40th), f1 between the sampling's multiples.
TEST(HarmonicAnalysis, FoundFundamentalDoesNotDependOnTheHarmonicsAsked) {
    const long double f1 = 59.989L;
    const HarmonicSpectrum u = RichSpectrum(7, 0.0L, 170.0L, 11);
    const HarmonicSpectrum i = RichSpectrum(40, 0.05L, 2.0L, 12);
    const Record r = EvenRecord(u, i, f1, 25000.0, 5000, 0.0017);
    std::vector<long double> found;
    for (const std::size_t harmonics : {3U, 10U, 50U}) {
        HarmonicAnalysisOptions options;
        options.harmonics = harmonics;
        const HarmonicAnalysis a = Analyze(r, options);
        EXPECT_EQ(a.harmonics, harmonics);
        EXPECT_LD_LE(std::fabs(a.fundamentalHz / f1 - 1.0L), 1e-9L) << harmonics;
        found.push_back(a.fundamentalHz);
    }
    EXPECT_EQ(found[0], found[1]);
    EXPECT_EQ(found[0], found[2]);
}

// A record that ends less than one sample step before its 3rd period ends holds 3 periods.
TEST(HarmonicAnalysis, ARecordWithinOneStepOfWholePeriodsIsAnalysedWhole) {
    const HarmonicSpectrum u = RichSpectrum(5, 0.0L, 325.0L, 5);
    const HarmonicSpectrum i = RichSpectrum(5, 0.5L, 4.0L, 6);
    // 3 periods of 50 Hz at 10 kHz are 600 samples; a record of 599.54 samples' time holds
    // 600 samples that end 0.46 steps early when the clock runs 0.46/600 fast.
    const long double f1 = 50.0L * (1.0L - 0.46L / 600.0L);
    const Record r = EvenRecord(u, i, f1, 10000.0, 600);
    HarmonicAnalysisOptions options;
    options.fundamentalHz = f1;
    options.harmonics = 5;
    const HarmonicAnalysis a = Analyze(r, options);
    EXPECT_EQ(a.periods, 3U);
    EXPECT_EQ(a.sampleCount, 600U);
    ExpectSpectrum(a.voltage, u, u.Phi[1], 1e-9L, 1e-6L, 0.01L);
}

// Uneven steps between T/2000 and T/500, as a simulator writes them, harmonics up to the
// 15th: amplitudes within 1e-4 of the largest, f1 given or found.
TEST(HarmonicAnalysis, UnevenTimeSteps) {
    const long double f1 = 50.0L;
    const double period = 0.02;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> step(period / 2000.0, period / 500.0);
    Record r;
    for (double t = 0.001; t < 0.001 + 10.3 * period; t += step(random)) {
        r.time.points.push_back(t);
    }
    const HarmonicSpectrum u = RichSpectrum(15, 0.5L, 230.0L, 6);
    const HarmonicSpectrum i = RichSpectrum(15, 0.0L, 3.0L, 7);
    r.voltage = Sample(u, f1, r.time, r.time.points.size());
    r.current = Sample(i, f1, r.time, r.time.points.size());
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "f1 given" : "f1 found");
        HarmonicAnalysisOptions options;
        if (given) {
            options.fundamentalHz = f1;
        }
        const HarmonicAnalysis a = Analyze(r, options);
        EXPECT_FALSE(a.evenSteps);
        EXPECT_EQ(a.periods, 10U);
        // The largest step, T/500, carries 250 harmonics: the default 50 stay.
        EXPECT_EQ(a.harmonics, 50U);
        EXPECT_LD_LE(std::fabs(a.fundamentalHz / f1 - 1.0L), 1e-7L);
        ExpectSpectrum(a.voltage, u, u.Phi[1], 1e-4L, 1e-2L, 0.01L);
        ExpectSpectrum(a.current, i, u.Phi[1], 1e-4L, 1e-2L, 0.01L);
    }
}

// 1 % white noise (of each signal's fundamental amplitude) over 50 periods: f1 to 1e-5,
// the fundamental's amplitude to 1e-3.
TEST(HarmonicAnalysis, WhiteNoise) {
    const long double f1 = 50.0L;
    const HarmonicSpectrum u = RichSpectrum(10, 0.0L, 100.0L, 8);
    const HarmonicSpectrum i = RichSpectrum(10, 0.5L, 5.0L, 9);
    Record r = EvenRecord(u, i, f1, 10000.0, 10000);
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.01);
    for (double& v : r.voltage) {
        v += 100.0 * noise(random);
    }
    for (double& v : r.current) {
        v += 5.0 * noise(random);
    }
    const HarmonicAnalysis a = Analyze(r, {});
    EXPECT_LD_LE(std::fabs(a.fundamentalHz / f1 - 1.0L), 1e-5L);
    EXPECT_LD_LE(std::fabs(a.voltage.spectrum.A[1] / u.A[1] - 1.0L), 1e-3L);
    EXPECT_LD_LE(std::fabs(a.current.spectrum.A[1] / i.A[1] - 1.0L), 1e-3L);
    // The noise is in the record's RMS but in none of the components up to H.
    const long double noiseShare = 0.01L * 0.01L * 100.0L * 100.0L;
    EXPECT_LD_NEAR(a.voltage.rms * a.voltage.rms,
                   a.voltage.harmonicRms * a.voltage.harmonicRms + noiseShare, 0.1L * noiseShare);
}

// The time origin follows the voltage's fundamental, or the current's where the voltage has
// none; a fundamental that neither signal has is still found as the common divisor.
TEST(HarmonicAnalysis, FundamentalsThatAreMissing) {
    const auto spectrum = [](std::vector<long double> a, std::vector<long double> phi) {
        return HarmonicSpectrum{std::move(a), std::move(phi)};
    };
    struct Case {
        const char* name;
        HarmonicSpectrum u;
        HarmonicSpectrum i;
        bool voltageHasFundamental;
        bool currentHasFundamental;
        long double referencePhase;
    };
    const std::vector<Case> cases = {
        {"a current of the 3rd harmonic only", spectrum({0, 10, 0, 0}, {0, 30, 0, 0}),
         spectrum({0, 0, 0, 2}, {0, 0, 0, 45}), true, false, 30},
        {"a constant voltage", spectrum({12, 0, 0, 0}, {0, 0, 0, 0}),
         spectrum({1, 3, 0, 1}, {0, -60, 0, 10}), false, true, -60},
        {"2nd and 3rd harmonic only", spectrum({0, 0, 4, 3}, {0, 0, 20, -70}),
         spectrum({0, 0, 1, 0}, {0, 0, 5, 0}), false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Record r = EvenRecord(c.u, c.i, 50.0L, 6400.0, 128 * 12 + 17);
        const HarmonicAnalysis a = Analyze(r, {});
        EXPECT_LD_LE(std::fabs(a.fundamentalHz / 50.0L - 1.0L), 1e-10L);
        EXPECT_EQ(a.voltage.hasFundamental, c.voltageHasFundamental);
        EXPECT_EQ(a.current.hasFundamental, c.currentHasFundamental);
        if (c.voltageHasFundamental || c.currentHasFundamental) {
            ExpectSpectrum(a.voltage, c.u, c.referencePhase, 1e-9L, 1e-6L, 1e-6L);
            ExpectSpectrum(a.current, c.i, c.referencePhase, 1e-9L, 1e-6L, 1e-6L);
        } else {
            // Phases refer to the window's start, which is t = 0 here.
            ExpectSpectrum(a.voltage, c.u, 0.0L, 1e-9L, 1e-6L, 1e-6L);
            EXPECT_LD_EQ(a.timeOrigin, 0.0L);
        }
    }
}

// A constant record has no fundamental to find; with f1 given it is analysed, its
// harmonics all rounding.
TEST(HarmonicAnalysis, PureDc) {
    const HarmonicSpectrum u{{230.0L, 0.0L}, {0.0L, 0.0L}};
    const HarmonicSpectrum i{{-4.0L, 0.0L}, {0.0L, 0.0L}};
    const Record r = EvenRecord(u, i, 50.0L, 1000.0, 1000);
    const auto found = AnalyzeHarmonics(r.time, r.voltage, r.current, {});
    ASSERT_TRUE(found.fault);
    EXPECT_EQ(measurement::FaultMessage(*found.fault),
              "Spannung und Strom sind konstant: es gibt keine "
              "Grundschwingung zu finden. Bitte die Grundfrequenz vorgeben.");
    HarmonicAnalysisOptions options;
    options.fundamentalHz = 50.0L;
    const HarmonicAnalysis a = Analyze(r, options);
    EXPECT_EQ(a.periods, 50U);
    EXPECT_EQ(a.harmonics, 9U); // 500 Hz is half the sampling rate
    EXPECT_LD_NEAR(a.voltage.spectrum.A[0], 230.0L, 1e-12L);
    EXPECT_LD_NEAR(a.current.spectrum.A[0], -4.0L, 1e-12L);
    EXPECT_LD_NEAR(a.voltage.rms, 230.0L, 1e-9L);
    EXPECT_FALSE(a.voltage.hasFundamental);
    EXPECT_FALSE(a.current.hasFundamental);
    ASSERT_EQ(a.notes.size(), 1U);
    EXPECT_EQ(a.notes[0], "Harmonische nur bis zur 9. statt bis zur 50.: die 10. (500 Hz) läge "
                          "nicht unter der halben Abtastrate (500 Hz).");
}

TEST(HarmonicAnalysis, RecordsThatCannotBeAnalysed) {
    const HarmonicSpectrum sine{{0.0L, 1.0L}, {0.0L, 0.0L}};
    struct Case {
        const char* name;
        Record record;
        std::optional<long double> fundamental;
        std::string message;
    };
    Record backwards = EvenRecord(sine, sine, 50.0L, 1000.0, 100);
    backwards.time.points.resize(100);
    for (std::size_t k = 0; k < 100; ++k) {
        backwards.time.points[k] = 0.001 * static_cast<double>(k);
    }
    backwards.time.points[40] = backwards.time.points[39];
    Record notANumber = EvenRecord(sine, sine, 50.0L, 1000.0, 100);
    notANumber.current[7] = std::nan("");
    Record tooLarge = EvenRecord(sine, sine, 50.0L, 1000.0, 100);
    tooLarge.voltage[0] = -1e151;
    const std::vector<Case> cases = {
        {"fewer than one period", EvenRecord(sine, sine, 50.0L, 1000.0, 15), 50.0L,
         "Der Datensatz umfasst weniger als eine Periode der Grundschwingung: 0.015 s bei "
         "50 Hz (Periode 0.02 s)."},
        {"fewer than two periods to find f1",
         EvenRecord(sine, sine, 50.0L, 1000.0, 30),
         {},
         "Im Datensatz ist keine Grundschwingung zu finden: er umfasst weniger als zwei "
         "Perioden oder ist nicht periodisch. Bitte die Grundfrequenz vorgeben."},
        {"a fundamental above half the sampling rate", EvenRecord(sine, sine, 50.0L, 1000.0, 100),
         600.0L,
         "Die Abtastung ist zu grob für die Grundschwingung: 600 Hz liegen nicht unter der "
         "halben Abtastrate (500 Hz)."},
        {"time standing still", backwards, 50.0L, "Die Zeit steigt bei Abtastwert 41 nicht an."},
        {"not a number", notANumber, 50.0L, "Strom: Abtastwert 8 ist keine endliche Zahl."},
        {"out of range", tooLarge, 50.0L, "Spannung: Abtastwert 1 liegt außerhalb von ±1e150."},
        {"no samples", Record{}, 50.0L, "Der Datensatz enthält keine Abtastwerte."},
        {"a fundamental of 0 Hz", EvenRecord(sine, sine, 50.0L, 1000.0, 100), 0.0L,
         "Die Grundfrequenz muss eine positive Zahl sein."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarmonicAnalysisOptions options;
        options.fundamentalHz = c.fundamental;
        const auto result =
            AnalyzeHarmonics(c.record.time, c.record.voltage, c.record.current, options);
        ASSERT_TRUE(result.fault);
        EXPECT_FALSE(result.value);
        EXPECT_EQ(measurement::FaultMessage(*result.fault), c.message);
    }
}

// A time column written with rounded digits is an even grid; one that is really uneven
// is not taken for one.
TEST(HarmonicAnalysis, RoundedTimeColumnIsEven) {
    const HarmonicSpectrum u = RichSpectrum(20, 0.0L, 1.0L, 12);
    Record r;
    for (std::size_t k = 0; k < 5000; ++k) {
        // 4 significant digits of a 10 µs step: up to 0.5 % of a step off.
        const double t = 1.0 + 1e-5 * static_cast<double>(k);
        r.time.points.push_back(std::round(t * 1e7) / 1e7);
    }
    r.voltage = Sample(u, 50.0L, r.time, 5000);
    r.current = r.voltage;
    const HarmonicAnalysis a = Analyze(r, {});
    EXPECT_TRUE(a.evenSteps);
    EXPECT_EQ(a.periods, 2U);
    EXPECT_LD_LE(std::fabs(a.fundamentalHz / 50.0L - 1.0L), 1e-6L);
    ExpectSpectrum(a.voltage, u, u.Phi[1], 1e-5L, 1e-2L, 0.01L);
}

// No sample value, however extreme, raises a floating-point exception in the analysis.
TEST(HarmonicAnalysis, RaisesNoFloatingPointException) {
    for (const double value : {0.0, 1e150, -1e-300, 5e-324}) {
        for (const bool given : {false, true}) {
            Record r;
            r.time.step = 1e-4;
            r.voltage.assign(1000, value);
            r.current.resize(1000);
            for (std::size_t k = 0; k < r.current.size(); ++k) {
                r.current[k] = value * std::sin(0.1 * static_cast<double>(k));
            }
            HarmonicAnalysisOptions options;
            if (given) {
                options.fundamentalHz = 50.0L;
            }
            std::feclearexcept(FE_ALL_EXCEPT);
            const auto result = AnalyzeHarmonics(r.time, r.voltage, r.current, options);
            EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
                << value << (given ? " with f1 given" : "");
        }
    }
}
