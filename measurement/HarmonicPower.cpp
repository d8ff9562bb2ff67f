// SPDX-License-Identifier: GPL-3.0-or-later
#include "HarmonicPower.h"

#include <algorithm>
#include <cmath>

#include "analysis/SignalCoefficients.h"

namespace measurement {
namespace {

// The spectrum padded with zeros to H harmonics.
HarmonicSpectrum Padded(const HarmonicSpectrum& signal, std::size_t harmonics) {
    HarmonicSpectrum padded = signal;
    padded.A.resize(harmonics + 1, 0.0L);
    padded.Phi.resize(harmonics + 1, 0.0L);
    padded.Phi[0] = 0.0L;
    return padded;
}

// √(x0² + x2² + … + xH²): the DC part and the harmonics above the fundamental.
long double NonFundamental(const std::vector<long double>& x) {
    long double sum = x[0] * x[0];
    for (std::size_t n = 2; n < x.size(); ++n) {
        sum = sum + x[n] * x[n];
    }
    return std::sqrt(sum);
}

} // namespace

HarmonicEffectiveValues ComputeHarmonicEffectiveValues(const HarmonicSpectrum& signal) {
    HarmonicEffectiveValues eff;
    if (signal.A.empty()) {
        eff.Xeff.assign(1, 0.0L);
        return eff;
    }
    const long double sqrt2 = std::sqrt(2.0L);
    eff.Xeff.resize(signal.A.size());
    eff.Xeff[0] = signal.A[0];
    for (std::size_t n = 1; n < signal.A.size(); ++n) {
        eff.Xeff[n] = signal.A[n] / sqrt2;
    }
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
    if (denominator != 0.0L) {
        eff.DistortionFactor = std::sqrt(numerator / denominator);
    }
    return eff;
}

HarmonicPowerDecomposition ComputeHarmonicPowerDecomposition(const HarmonicSpectrum& voltage,
                                                             const HarmonicSpectrum& current) {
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
        for (std::size_t m = n + 1; m < size; ++m) {
            pairProducts = (result.P[n] * result.P[m] + result.Qf[n] * result.Qf[m]) + pairProducts;
        }
    }
    result.CrossTerm = 2.0L * pairProducts;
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
    const std::vector<long double>& ueff = voltageEff.Xeff;
    const std::vector<long double>& ieff = currentEff.Xeff;
    const std::size_t size = h + 1;

    analysis::PowerDefinitions d;
    d.U = voltageEff.XeffTotal;
    d.I = currentEff.XeffTotal;
    d.U1 = ueff[1];
    d.I1 = ieff[1];
    d.UH = NonFundamental(ueff);
    d.IH = NonFundamental(ieff);
    d.THD_U = analysis::RatioIfFormable(d.UH, d.U1);
    d.THD_I = analysis::RatioIfFormable(d.IH, d.I1);

    d.P = table.PTotal;
    d.P1 = table.P[1];
    // Summed from its own terms, not as P − P1, which would cancel.
    for (std::size_t n = 0; n < size; ++n) {
        if (n != 1) {
            d.PH = table.P[n] + d.PH;
        }
    }
    d.Q1 = table.Qf[1];
    d.QB = table.QfTotal;

    d.S = d.U * d.I;
    d.S1 = d.U1 * d.I1;
    d.DI = d.U1 * d.IH;
    d.DV = d.UH * d.I1;
    d.SH = d.UH * d.IH;
    // S² − S1² = DI² + DV² + SH², since U² = U1² + UH² and I² = I1² + IH².
    d.SN = std::sqrt((d.DI * d.DI + d.DV * d.DV) + d.SH * d.SH);

    // S² − P² − QB² by Lagrange's identity, with an = Un and bn = In·e^(−jθn):
    // ‖a‖²‖b‖² − |Σ an·conj(bn)|² = Σ(n<m) |an·bm − am·bn|², never negative.
    std::vector<long double> cosine(size, 0.0L);
    std::vector<long double> sine(size, 0.0L);
    cosine[0] = 1.0L;
    for (std::size_t n = 1; n < size; ++n) {
        const long double x = (u.Phi[n] - i.Phi[n]) * analysis::kDegreesToRadians;
        cosine[n] = std::cos(x);
        sine[n] = std::sin(x);
    }
    long double db2 = 0.0L;
    for (std::size_t n = 0; n < size; ++n) {
        for (std::size_t m = n + 1; m < size; ++m) {
            const long double nm = ueff[n] * ieff[m];
            const long double mn = ueff[m] * ieff[n];
            const long double real = nm * cosine[m] - mn * cosine[n];
            const long double imaginary = nm * sine[m] - mn * sine[n];
            db2 = (real * real + imaginary * imaginary) + db2;
        }
    }
    d.DB = std::sqrt(db2);
    // S² − P² = QB² + DB².
    d.N = std::sqrt(d.QB * d.QB + db2);

    d.PF = analysis::RatioIfFormable(d.P, d.S);
    if (d.U1 != 0.0L && d.I1 != 0.0L) {
        d.PF1 = cosine[1];
    }
    d.SNOverS1 = analysis::RatioIfFormable(d.SN, d.S1);
    d.SumSn2 = table.SumSn2;
    d.Qd2 = table.Qd2Total;
    d.CrossTerm = table.CrossTerm;
    return d;
}

} // namespace measurement
