// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A first estimate of the fundamental frequency from the spectrum of a signal: good to a
// small fraction of the spectrum's resolution, which the fit then refines.

#include <optional>
#include <span>
#include <vector>

#include "measurement/readers/SampledRecord.h"

namespace measurement {

struct SpectralPeak {
    long double frequencyHz = 0.0L;
    long double magnitude = 0.0L; // relative: the strongest peak is 1
};

struct CoarseSpectrum {
    bool alternating = false;        // false: the signal is constant within rounding
    std::vector<SpectralPeak> peaks; // the marked peaks, lowest frequency first
};

// The peaks of the signal's spectrum that reach a tenth of the strongest. At most 2^16
// averages over equal stretches of time are transformed, so the cost does not grow with the
// record beyond one pass over it.
CoarseSpectrum FindSpectralPeaks(const TimeBase& time, std::span<const double> samples);

// The largest frequency of which every marked peak is a whole multiple (the lowest peak or
// a fraction of it): a signal of the 2nd and 3rd harmonic alone still has its fundamental.
std::optional<long double> CommonFundamental(const std::vector<SpectralPeak>& peaks);

} // namespace measurement
