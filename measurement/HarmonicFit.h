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

// Chebyshev moments Σ x·T_m(s) of the samples over fixed blocks of an even grid, s running
// from −1 to 1 across a block. By the Jacobi–Anger expansion e^(−j·a·s) = Σ ε_m·(−j)^m·J_m(a)·
// T_m(s), every harmonic's sum over a block follows from its moments, exactly to rounding
// while a = n·ω1·step·(half a block) stays below kMomentReachLimit. One pass forms them; every
// fit of the record after it costs blocks × H instead of samples × H.
struct MomentTable {
    std::size_t blockSize = 0; // 0: no table (the direct sums are cheaper)
    std::size_t blockCount = 0;
    std::vector<std::vector<double>> moments; // [signal][block·kMomentRows + m]
    std::vector<std::vector<double>> squares; // [signal][block]: Σ x²
};

inline constexpr std::size_t kMomentOrder = 22; // T_0 … T_22
inline constexpr std::size_t kMomentRows = 24;  // padded to whole groups of four
inline constexpr long double kMomentReachLimit = 3.3L;

// The block size for H harmonics of a fundamental of `cyclesPerSample` (f1·step): odd, its
// half width such that a stays at 3 at the H-th harmonic; 0 where blocks would hold fewer
// than 256 samples and the direct sums are cheaper.
std::size_t MomentBlockSize(long double cyclesPerSample, std::size_t harmonics);

MomentTable ComputeMoments(std::span<const std::span<const double>> signals, std::size_t blockSize,
                           unsigned threads = 0);

struct FitOptions {
    // Also fit the union of the stretches, which must follow one another without a gap
    // (with uneven steps each begins at the sample where the one before ends). It costs no
    // second pass: the stretches' sums are moved to the union's centre and added.
    bool fitUnion = false;
    unsigned threads = 0; // 0: the machine's cores
    // Even steps: the moments of the same signals, used where they reach (the direct sums
    // take the rest, and everything when they do not reach).
    const MomentTable* moments = nullptr;
};

// Fits one or two signals over every stretch. The signals have the record's length; the
// stretches lie inside it and hold at least 2·H + 1 samples each.
HarmonicFitResult FitHarmonics(const TimeBase& time,
                               std::span<const std::span<const double>> signals,
                               std::span<const SampleStretch> stretches, long double fundamentalHz,
                               std::size_t harmonics, const FitOptions& options = {});

} // namespace measurement
