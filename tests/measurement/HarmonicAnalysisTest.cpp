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
    if (result.error) {
        ADD_FAILURE() << result.error->message;
        return {};
    }
    return *result.analysis;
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
          Case{"400 Hz, 103 per period, one period", 400.0L, 41200.0, 1, 50, -120.5L}}) {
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
    }
}
