// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The least-squares fit of a DC part and H harmonics of a known fundamental to sampled
// signals over stretches of a record. A signal made of those components is fitted exactly,
// whatever the stretch: whole periods or not, even steps or not.
//
// Even steps: every sample weighs the same, and the normal equations have closed forms
// (geometric sums), so one pass over the samples forms only the right-hand sides. Uneven
// steps: every sample weighs its trapezoid share of the time axis, and the same pass forms
// the normal equations from the weighted sums of the phasors up to 2·H.

#include <cstddef>
#include <span>
#include <vector>

#include "measurement/readers/SampledRecord.h"

namespace measurement {

// Samples first .. first + count − 1 of the record.
struct SampleStretch {
    std::size_t first = 0;
    std::size_t count = 0;
};

// x(t) = c[0] + Σ (c[n]·cos(n·ω1·(t − centre)) + s[n]·sin(n·ω1·(t − centre))), n = 1..H.
struct FittedSignal {
    std::vector<long double> cosine;       // c[0..H], c[0] the DC part
    std::vector<long double> sine;         // s[0..H], s[0] = 0
    long double meanSquare = 0.0L;         // of the samples, weighted as the fit weighs them
    long double residualMeanSquare = 0.0L; // what the fit leaves: content above H, noise
};

struct StretchFit {
    long double centre = 0.0L; // s, the time the phases refer to: the middle of the stretch
    std::vector<FittedSignal> signals;
};

struct HarmonicFitResult {
    // One per stretch asked for, in that order, then the union when asked for.
    std::vector<StretchFit> stretches;
    bool solvable = true; // false: the sampling cannot tell the harmonics apart
};

struct FitOptions {
    // Also fit the union of the stretches, which must follow one another without a gap
    // (with uneven steps each begins at the sample where the one before ends). It costs no
    // second pass: the stretches' sums are moved to the union's centre and added.
    bool fitUnion = false;
    unsigned threads = 0; // 0: the machine's cores
};

// Fits one or two signals over every stretch. The signals have the record's length; the
// stretches lie inside it and hold at least 2·H + 1 samples each.
HarmonicFitResult FitHarmonics(const TimeBase& time,
                               std::span<const std::span<const double>> signals,
                               std::span<const SampleStretch> stretches, long double fundamentalHz,
                               std::size_t harmonics, const FitOptions& options = {});

} // namespace measurement
