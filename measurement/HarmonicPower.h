// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power table and the power definitions for a DC part and H harmonics: the window's
// split of S² into P, Qf and Qd², and the IEEE Std 1459 / Fryze / Budeanu figures, for any H.
// With H = 3 every figure is the window's own, bit for bit: the terms are formed and summed
// in the same order.

#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/PowerDefinitions.h"

namespace measurement {

// x(t) = A[0] + Σ A[n]·sin(n·ω1·t + Phi[n]) for n = 1..H: A[0] is the signed DC part,
// A[n] peak values, Phi in degrees with Phi[0] = 0. A and Phi have the same length H + 1.
struct HarmonicSpectrum {
    std::vector<long double> A;
    std::vector<long double> Phi;

    std::size_t Harmonics() const { return A.empty() ? 0 : A.size() - 1; }
};

// Effective values: Xeff[0] = A[0] (signed), Xeff[n] = A[n]/√2, and √(Σ Xeff²); the
// distortion factor √(Σ(n≥2) Xeff²/Σ(n≥1) Xeff²) as the window's (the DC part in neither
// sum), a fraction, empty when the signal has no harmonic at all.
struct HarmonicEffectiveValues {
    std::vector<long double> Xeff;
    long double XeffTotal = 0.0L;
    std::optional<long double> DistortionFactor;
};

HarmonicEffectiveValues ComputeHarmonicEffectiveValues(const HarmonicSpectrum& signal);

struct HarmonicPowerDecomposition {
    std::size_t harmonics = 0;   // H: the figures run over n, m = 0..H
    std::vector<long double> P;  // W, n = 0..H; P[0] = U0·I0
    std::vector<long double> Qf; // var, n = 0..H; Qf[0] stays 0
    std::vector<long double> S2; // V²A², (H + 1)², row m holds current component m
    long double PTotal = 0.0L;
    long double QfTotal = 0.0L;
    long double Qd2Total = 0.0L; // the entries with m ≠ n
    long double S2Total = 0.0L;  // all entries
    long double SumSn2 = 0.0L;   // the diagonal, Σ Sn²
    // P² + Qf² + Qd² − S² = P² + Qf² − ΣSn² = 2·Σ(n<m) (Pn·Pm + Qfn·Qfm), formed from
    // the pair products so that it is exactly 0 where no two components pair up.
    long double CrossTerm = 0.0L;
    // S² = P² + Qf² + Qd² holds to within kIdentityTolerance of S².
    bool BalanceValid = false;

    long double S2Term(std::size_t m, std::size_t n) const { return S2[m * (harmonics + 1) + n]; }
};

// Measured components are never exactly 0, so the identity is judged by its size: the
// cross term may be at most this fraction of S².
inline constexpr long double kIdentityTolerance = 1e-3L;

// Spectra of different lengths are taken with zeros for the missing components.
HarmonicPowerDecomposition ComputeHarmonicPowerDecomposition(const HarmonicSpectrum& voltage,
                                                             const HarmonicSpectrum& current);

// The figures of the comparison of power definitions for H harmonics; the non-fundamental
// values UH and IH take the DC part and the harmonics 2..H.
analysis::PowerDefinitions ComputeHarmonicPowerDefinitions(const HarmonicSpectrum& voltage,
                                                           const HarmonicSpectrum& current);

} // namespace measurement
