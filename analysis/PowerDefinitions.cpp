// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "PowerDecomposition.h"

namespace analysis {
namespace {

// √(x0² + x2² + … + xH²): the DC part and the harmonics above the fundamental.
long double NonFundamental(std::span<const long double> x) {
    long double sum = x[0] * x[0];
    for (std::size_t n = 2; n < x.size(); ++n) {
        sum = sum + x[n] * x[n];
    }
    return std::sqrt(sum);
}

} // namespace

ApparentPowerSplit SplitApparentPower(long double U, long double I, long double U1, long double I1,
                                      long double UH, long double IH, long double phases) {
    ApparentPowerSplit s;
    s.S = phases * (U * I);
    s.S1 = phases * (U1 * I1);
    s.DI = phases * (U1 * IH);
    s.DV = phases * (UH * I1);
    s.SH = phases * (UH * IH);
    // S² − S1² = DI² + DV² + SH², since U² = U1² + UH² and I² = I1² + IH².
    s.SN = std::sqrt((s.DI * s.DI + s.DV * s.DV) + s.SH * s.SH);
    return s;
}

namespace {

// S and its split from the effective values that `d` holds.
void SetApparentPowers(PowerDefinitions& d) {
    const ApparentPowerSplit split = SplitApparentPower(d.U, d.I, d.U1, d.I1, d.UH, d.IH);
    d.S = split.S;
    d.S1 = split.S1;
    d.DI = split.DI;
    d.DV = split.DV;
    d.SH = split.SH;
    d.SN = split.SN;
}

} // namespace

PowerDefinitions ComputePowerDefinitions(const PowerTerms& terms) {
    const std::span<const long double> ueff = terms.voltageEff;
    const std::span<const long double> ieff = terms.currentEff;
    const std::size_t size = ueff.size();

    PowerDefinitions d;
    d.U = terms.voltageTotal;
    d.I = terms.currentTotal;
    d.U1 = ueff[1];
    d.I1 = ieff[1];
    d.UH = NonFundamental(ueff);
    d.IH = NonFundamental(ieff);
    d.THD_U = RatioIfFormable(d.UH, d.U1);
    d.THD_I = RatioIfFormable(d.IH, d.I1);

    d.P = terms.PTotal;
    d.P1 = terms.P[1];
    // Summed from its own terms, not as P − P1, which would cancel.
    for (std::size_t n = 0; n < size; ++n) {
        if (n != 1) {
            d.PH = terms.P[n] + d.PH;
        }
    }
    d.Q1 = terms.Qf[1];
    d.QB = terms.QfTotal;

    SetApparentPowers(d);

    // S² − P² − QB² by Lagrange's identity, with an = Un and bn = In·e^(−jθn):
    // ‖a‖²‖b‖² − |Σ an·conj(bn)|² = Σ(n<m) |an·bm − am·bn|², never negative.
    // A pair term is exactly 0 when both signals lack one of its two components.
    std::vector<long double> cosine(size, 0.0L);
    std::vector<long double> sine(size, 0.0L);
    cosine[0] = 1.0L;
    for (std::size_t n = 1; n < size; ++n) {
        const long double x = (terms.voltagePhi[n] - terms.currentPhi[n]) * kDegreesToRadians;
        cosine[n] = std::cos(x);
        sine[n] = std::sin(x);
    }
    long double db2 = 0.0L;
    long double pairProducts = 0.0L;
    for (std::size_t n = 0; n < size; ++n) {
        for (std::size_t m = n + 1; m < size; ++m) {
            const long double nm = ueff[n] * ieff[m];
            const long double mn = ueff[m] * ieff[n];
            const long double real = nm * cosine[m] - mn * cosine[n];
            const long double imaginary = nm * sine[m] - mn * sine[n];
            db2 = (real * real + imaginary * imaginary) + db2;
            pairProducts = (terms.P[n] * terms.P[m] + terms.Qf[n] * terms.Qf[m]) + pairProducts;
        }
    }
    d.DB = std::sqrt(db2);
    // S² − P² = QB² + DB².
    d.N = std::sqrt(d.QB * d.QB + db2);

    d.PF = RatioIfFormable(d.P, d.S);
    if (d.U1 != 0.0L && d.I1 != 0.0L) {
        d.PF1 = cosine[1];
    }
    d.SNOverS1 = RatioIfFormable(d.SN, d.S1);

    // The table's diagonal, Σ (Un·In)².
    for (std::size_t n = 0; n < size; ++n) {
        const long double product = ueff[n] * ieff[n];
        d.SumSn2 = product * product + d.SumSn2;
    }
    d.Qd2 = terms.Qd2Total;
    // P² = ΣPn² + 2·Σ(n<m) Pn·Pm, likewise QB², and Pn² + Qn² = Sn².
    d.CrossTerm = 2.0L * pairProducts;
    return d;
}

PowerDefinitions ComputePowerDefinitions(const SignalSpectrum& voltage,
                                         const SignalSpectrum& current) {
    const EffectiveValues voltageEff = ComputeEffectiveValues(voltage);
    const EffectiveValues currentEff = ComputeEffectiveValues(current);
    // P, QB and Qd² are the table's own figures, bit for bit.
    const PowerDecomposition table =
        ComputePowerDecomposition(voltage, current, voltageEff, currentEff);
    PowerTerms terms;
    terms.voltageEff = voltageEff.Xeff;
    terms.currentEff = currentEff.Xeff;
    terms.voltagePhi = voltage.Phi;
    terms.currentPhi = current.Phi;
    terms.voltageTotal = voltageEff.XeffTotal;
    terms.currentTotal = currentEff.XeffTotal;
    terms.P = table.P;
    terms.Qf = table.Qf;
    terms.PTotal = table.PTotal;
    terms.QfTotal = table.QfTotal;
    terms.Qd2Total = table.Qd2Total;
    return ComputePowerDefinitions(terms);
}

PowerDefinitions WithSampleEffectiveValues(const PowerDefinitions& harmonics, long double U,
                                           long double I) {
    PowerDefinitions d = harmonics;
    if (U == harmonics.U && I == harmonics.I) {
        return d;
    }
    // What the samples hold beyond the harmonics up to H adds to the non-fundamental parts;
    // a sample RMS that rounding puts a hair below the fundamental's leaves no such part.
    const auto beyondFundamental = [](long double total, long double fundamental) {
        const long double square = (total - fundamental) * (total + fundamental);
        return square > 0.0L ? std::sqrt(square) : 0.0L;
    };
    d.U = U;
    d.I = I;
    d.UH = beyondFundamental(U, d.U1);
    d.IH = beyondFundamental(I, d.I1);
    d.THD_U = RatioIfFormable(d.UH, d.U1);
    d.THD_I = RatioIfFormable(d.IH, d.I1);
    SetApparentPowers(d);
    // S² − P² − QB² grows by what S² gains over the harmonics' own S².
    const long double gained = d.S * d.S - harmonics.S * harmonics.S;
    const long double db2 = std::max(0.0L, harmonics.DB * harmonics.DB + gained);
    d.DB = std::sqrt(db2);
    d.N = std::sqrt(d.QB * d.QB + db2);
    d.PF = RatioIfFormable(d.P, d.S);
    d.SNOverS1 = RatioIfFormable(d.SN, d.S1);
    return d;
}

} // namespace analysis
