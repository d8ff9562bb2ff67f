// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways of forming the fit's sums on an even grid, directly from the samples and from
// block moments, give the same fit; and a signal of the model is fitted exactly either way.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "SyntheticSignals.h"
#include "measurement/HarmonicFit.h"
#include "support/LongDoubleAssertions.h"

using measurement::FitHarmonics;
using measurement::FitOptions;
using measurement::HarmonicFitResult;
using measurement::SampleStretch;
using measurement::TimeBase;

namespace {

long double Largest(const measurement::FittedSignal& fit) {
    long double largest = 0.0L;
    for (std::size_t n = 0; n < fit.cosine.size(); ++n) {
        largest = std::max({largest, std::fabs(fit.cosine[n]), std::fabs(fit.sine[n])});
    }
    return largest;
}

} // namespace

// Noise and harmonics above H, so the fit leaves a residual; stretches that begin and end
// inside blocks; one signal and two.
TEST(HarmonicFit, MomentsGiveTheDirectSums) {
    using namespace measurement::test_support;
    TimeBase time;
    time.start = 0.25;
    time.step = 1e-6;
    const long double f1 = 49.97L;
    const std::size_t count = 120'003;
    std::vector<double> u = Sample(RichSpectrum(70, 2.0L, 325.0L, 21), f1, time, count);
    std::vector<double> i = Sample(RichSpectrum(70, -0.5L, 12.0L, 22), f1, time, count);
    std::mt19937 random(23);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (std::size_t k = 0; k < count; ++k) {
        u[k] += noise(random);
        i[k] += 0.05 * noise(random);
    }
    const std::size_t harmonics = 50;
    const std::size_t block =
        measurement::MomentBlockSize(f1 * static_cast<long double>(time.step), harmonics);
    ASSERT_GT(block, 256U);
    const std::vector<SampleStretch> stretches = {{1234, 55'000}, {56'234, 60'001}};

    for (const std::size_t signalCount : {1U, 2U}) {
        SCOPED_TRACE(signalCount);
        std::vector<std::span<const double>> signals = {u, i};
        signals.resize(signalCount);
        const measurement::MomentTable moments = measurement::ComputeMoments(signals, block);
        ASSERT_EQ(moments.blockSize, block);
        const HarmonicFitResult direct =
            FitHarmonics(time, signals, stretches, f1, harmonics, FitOptions{true, 1, nullptr});
        const HarmonicFitResult fromMoments =
            FitHarmonics(time, signals, stretches, f1, harmonics, FitOptions{true, 2, &moments});
        ASSERT_TRUE(direct.solvable && fromMoments.solvable);
        ASSERT_EQ(fromMoments.stretches.size(), 3U);
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_LD_EQ(fromMoments.stretches[s].centre, direct.stretches[s].centre);
            for (std::size_t k = 0; k < signalCount; ++k) {
                const auto& a = direct.stretches[s].signals[k];
                const auto& b = fromMoments.stretches[s].signals[k];
                const long double tolerance = 1e-12L * Largest(a);
                for (std::size_t n = 0; n <= harmonics; ++n) {
                    EXPECT_LD_NEAR(b.cosine[n], a.cosine[n], tolerance)
                        << s << ' ' << k << ' ' << n;
                    EXPECT_LD_NEAR(b.sine[n], a.sine[n], tolerance) << s << ' ' << k << ' ' << n;
                }
                EXPECT_LD_NEAR(b.meanSquare, a.meanSquare, 1e-12L * a.meanSquare);
                EXPECT_LD_NEAR(b.residualMeanSquare, a.residualMeanSquare,
                               1e-9L * a.residualMeanSquare);
            }
        }
    }
}

// A table made for fewer harmonics than a fit asks for does not reach: the fit takes the
// direct sums and is still exact.
TEST(HarmonicFit, MomentsThatDoNotReachAreLeftAside) {
    using namespace measurement::test_support;
    TimeBase time;
    time.step = 1e-5;
    const measurement::HarmonicSpectrum truth = RichSpectrum(40, 1.0L, 10.0L, 24);
    const std::vector<double> x = Sample(truth, 50.0L, time, 20'000);
    const std::vector<std::span<const double>> signals = {x};
    const measurement::MomentTable moments =
        measurement::ComputeMoments(signals, measurement::MomentBlockSize(50.0L * 1e-5L, 5));
    ASSERT_GT(moments.blockSize, 0U);
    const std::vector<SampleStretch> whole = {{0, 20'000}};
    const HarmonicFitResult fit =
        FitHarmonics(time, signals, whole, 50.0L, 40, FitOptions{false, 0, &moments});
    ASSERT_TRUE(fit.solvable);
    const auto& c = fit.stretches[0].signals[0];
    for (std::size_t n = 1; n <= 40; ++n) {
        EXPECT_LD_NEAR(std::hypot(c.cosine[n], c.sine[n]), truth.A[n], 1e-10L) << n;
    }
}
