// SPDX-License-Identifier: GPL-3.0-or-later
#include "HarmonicPower.h"

#include <algorithm>
#include <cmath>

#include "analysis/SignalCoefficients.h"

namespace measurement {
namespace {

// The spectrum padded with zeros to H harmonics.
HarmonicSpectrum Padded(const HarmonicSpectrum& signal, std::size_t harmonics) {
    // Resizing to H + 1 appends zero amplitudes and phases; the callers pass an H no smaller than
    // the spectrum's own, so nothing is cut off. Phi[0] is forced to 0 whatever the input held,
    // and Phi is sized on its own, so a Phi shorter than A is padded too.
    HarmonicSpectrum padded = signal;
    padded.A.resize(harmonics + 1, 0.0L);
    padded.Phi.resize(harmonics + 1, 0.0L);
    padded.Phi[0] = 0.0L;
    return padded;
}

} // namespace

HarmonicEffectiveValues ComputeHarmonicEffectiveValues(const HarmonicSpectrum& signal) {
    HarmonicEffectiveValues eff;
    // An empty spectrum yields a single zero effective value, a zero total and no distortion
    // factor.
    if (signal.A.empty()) {
        eff.Xeff.assign(1, 0.0L);
        return eff;
    }
    const long double sqrt2 = std::sqrt(2.0L);
    eff.Xeff.resize(signal.A.size());
    // The DC part keeps its sign and is not divided by √2, while a harmonic of peak 10 gives 10/√2
    // ≈ 7.071.
    eff.Xeff[0] = signal.A[0];
    for (std::size_t n = 1; n < signal.A.size(); ++n) {
        eff.Xeff[n] = signal.A[n] / sqrt2;
    }
    // Squaring removes the DC sign: Xeff = {1, 2} gives √(1 + 4) = √5 ≈ 2.236.
    long double sum = eff.Xeff[0] * eff.Xeff[0];
    for (std::size_t n = 1; n < eff.Xeff.size(); ++n) {
        sum = sum + eff.Xeff[n] * eff.Xeff[n];
    }
    eff.XeffTotal = std::sqrt(sum);
    // Both sums start at 0 and take the harmonics in ascending order.
    long double numerator = 0.0L;
    long double denominator = 0.0L;
    for (std::size_t n = 1; n < eff.Xeff.size(); ++n) {
        const long double square = eff.Xeff[n] * eff.Xeff[n];
        if (n >= 2) {
            numerator = numerator + square;
        }
        denominator = denominator + square;
    }
    // The denominator is 0 when every harmonic from 1 up is 0, as for pure DC, and the factor then
    // stays empty. With Xeff[1] = 3 and Xeff[2] = 4 it is √(16/25) = 0.8.
    if (denominator != 0.0L) {
        eff.DistortionFactor = std::sqrt(numerator / denominator);
    }
    return eff;
}

HarmonicPowerDecomposition ComputeHarmonicPowerDecomposition(const HarmonicSpectrum& voltage,
                                                             const HarmonicSpectrum& current) {
    // Both spectra are padded to the longer length, so every index n below is valid for both.
    const std::size_t h = std::max(voltage.Harmonics(), current.Harmonics());
    const HarmonicSpectrum u = Padded(voltage, h);
    const HarmonicSpectrum i = Padded(current, h);
    const std::vector<long double> ueff = ComputeHarmonicEffectiveValues(u).Xeff;
    const std::vector<long double> ieff = ComputeHarmonicEffectiveValues(i).Xeff;
    const std::size_t size = h + 1;

    HarmonicPowerDecomposition result;
    result.harmonics = h;
    result.P.assign(size, 0.0L);
    result.Qf.assign(size, 0.0L);
    result.S2.assign(size * size, 0.0L);

    // The DC parts carry no phase: their angle is 0 and cos(0) is exactly 1.
    for (std::size_t n = 0; n < size; ++n) {
        // The angle is Phi_u − Phi_i, so Qf[n] is positive where the voltage harmonic leads the
        // current harmonic; P[0] = U0·I0 can be negative since both DC values keep their signs.
        const long double degrees = n == 0 ? 0.0L : u.Phi[n] - i.Phi[n];
        const long double x = degrees * analysis::kDegreesToRadians;
        const long double product = ueff[n] * ieff[n];
        result.P[n] = std::cos(x) * product;
        if (n > 0) {
            result.Qf[n] = std::sin(x) * product;
        }
    }
    for (std::size_t m = 0; m < size; ++m) {
        for (std::size_t n = 0; n < size; ++n) {
            // Entry (m, n) is (Un·Im)²; on the diagonal it equals Pn² + Qfn², and the sum of all
            // entries is (ΣUn²)·(ΣIm²), the product of the squared totals.
            const long double p = ueff[n] * ieff[m];
            result.S2[m * size + n] = p * p;
        }
    }

    // Each total takes its terms one at a time in table order: new term + running total.
    for (std::size_t n = 0; n < size; ++n) {
        result.PTotal = result.P[n] + result.PTotal;
    }
    for (std::size_t n = 1; n < size; ++n) {
        result.QfTotal = result.Qf[n] + result.QfTotal;
    }
    for (std::size_t m = 0; m < size; ++m) {
        for (std::size_t n = 0; n < size; ++n) {
            if (m != n) {
                result.Qd2Total = result.S2[m * size + n] + result.Qd2Total;
            }
            result.S2Total = result.S2[m * size + n] + result.S2Total;
        }
    }
    for (std::size_t n = 0; n < size; ++n) {
        result.SumSn2 = result.S2[n * size + n] + result.SumSn2;
    }
    long double pairProducts = 0.0L;
    for (std::size_t n = 0; n < size; ++n) {
        // Only pairs with n < m are taken, so each pair counts once and the factor 2 restores the
        // symmetric sum; P1 = P3 = 1 with every Qf at 0 gives a cross term of 2.
        for (std::size_t m = n + 1; m < size; ++m) {
            pairProducts = (result.P[n] * result.P[m] + result.Qf[n] * result.Qf[m]) + pairProducts;
        }
    }
    result.CrossTerm = 2.0L * pairProducts;
    // With every component 0, S2Total and the cross term are both 0 and the check passes.
    result.BalanceValid = std::fabs(result.CrossTerm) <= kIdentityTolerance * result.S2Total;
    return result;
}

analysis::PowerDefinitions ComputeHarmonicPowerDefinitions(const HarmonicSpectrum& voltage,
                                                           const HarmonicSpectrum& current) {
    // At least the fundamental, so U1 and I1 exist.
    const std::size_t h = std::max({voltage.Harmonics(), current.Harmonics(), std::size_t{1}});
    const HarmonicSpectrum u = Padded(voltage, h);
    const HarmonicSpectrum i = Padded(current, h);
    const HarmonicEffectiveValues voltageEff = ComputeHarmonicEffectiveValues(u);
    const HarmonicEffectiveValues currentEff = ComputeHarmonicEffectiveValues(i);
    const HarmonicPowerDecomposition table = ComputeHarmonicPowerDecomposition(u, i);
    analysis::PowerTerms terms;
    terms.voltageEff = voltageEff.Xeff;
    terms.currentEff = currentEff.Xeff;
    terms.voltagePhi = u.Phi;
    terms.currentPhi = i.Phi;
    terms.voltageTotal = voltageEff.XeffTotal;
    terms.currentTotal = currentEff.XeffTotal;
    terms.P = table.P;
    terms.Qf = table.Qf;
    terms.PTotal = table.PTotal;
    terms.QfTotal = table.QfTotal;
    terms.Qd2Total = table.Qd2Total;
    return analysis::ComputePowerDefinitions(terms);
}

} // namespace measurement
