// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records made from a known spectrum, so a test knows every amplitude and phase it should
// get back: x(t) = A0 + Σ An·sin(2π·n·f1·t + Øn), evaluated in long double at each instant
// and stored as the double a file would give.

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "measurement/HarmonicPower.h"
#include "measurement/readers/SampledRecord.h"

namespace measurement::test_support {

inline constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;

inline long double ValueAt(const HarmonicSpectrum& spectrum, long double fundamentalHz,
                           long double t) {
    long double value = spectrum.A[0];
    for (std::size_t n = 1; n < spectrum.A.size(); ++n) {
        const long double cycles = static_cast<long double>(n) * fundamentalHz * t;
        const long double turn = cycles - std::floor(cycles) + spectrum.Phi[n] / 360.0L;
        value += spectrum.A[n] * std::sin(kTwoPi * turn);
    }
    return value;
}

inline std::vector<double> Sample(const HarmonicSpectrum& spectrum, long double fundamentalHz,
                                  const TimeBase& time, std::size_t count) {
    std::vector<double> samples(count);
    for (std::size_t k = 0; k < count; ++k) {
        const long double t =
            time.IsEven() ? static_cast<long double>(time.start) +
                                static_cast<long double>(time.step) * static_cast<long double>(k)
                          : static_cast<long double>(time.points[k]);
        samples[k] = static_cast<double>(ValueAt(spectrum, fundamentalHz, t));
    }
    return samples;
}

// A spectrum with every harmonic up to `harmonics` present, amplitudes falling as 1/n from
// `fundamental`, phases spread over the circle; the same seed gives the same spectrum.
inline HarmonicSpectrum RichSpectrum(std::size_t harmonics, long double dc, long double fundamental,
                                     unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> phase(-179.0, 179.0);
    std::uniform_real_distribution<double> spread(0.3, 1.0);
    HarmonicSpectrum s;
    s.A.assign(harmonics + 1, 0.0L);
    s.Phi.assign(harmonics + 1, 0.0L);
    s.A[0] = dc;
    for (std::size_t n = 1; n <= harmonics; ++n) {
        s.A[n] = n == 1 ? fundamental
                        : fundamental * static_cast<long double>(spread(random)) /
                              static_cast<long double>(n);
        s.Phi[n] = static_cast<long double>(phase(random));
    }
    return s;
}

// The phases a test expects back: those of `spectrum` with the time origin moved to where
// `reference`'s fundamental has phase 0, in (−180, 180].
inline long double ExpectedPhase(long double phase, std::size_t n, long double referencePhase) {
    long double shifted = phase - static_cast<long double>(n) * referencePhase;
    shifted -= 360.0L * std::nearbyint(shifted / 360.0L);
    return shifted <= -180.0L ? shifted + 360.0L : shifted;
}

// The difference of two phases in degrees, in (−180, 180].
inline long double PhaseDistance(long double a, long double b) {
    return std::fabs(ExpectedPhase(a - b, 0, 0.0L));
}

} // namespace measurement::test_support
