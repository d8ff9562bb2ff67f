// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerDefinitions.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "PowerDecomposition.h"

namespace analysis {
namespace {

// √(x0² + x2² + x3²): the DC part and the harmonics above the fundamental.
long double NonFundamental(const EffectiveValues& eff) {
    const auto& x = eff.Xeff;
    return std::sqrt((x[0] * x[0] + x[2] * x[2]) + x[3] * x[3]);
}

} // namespace

PowerDefinitions ComputePowerDefinitions(const SignalSpectrum& voltage,
                                         const SignalSpectrum& current) {
    const EffectiveValues voltageEff = ComputeEffectiveValues(voltage);
    const EffectiveValues currentEff = ComputeEffectiveValues(current);
    // P, QB and Qd² are the table's own figures, bit for bit.
    const PowerDecomposition table =
        ComputePowerDecomposition(voltage, current, voltageEff, currentEff);
    const auto& ueff = voltageEff.Xeff;
    const auto& ieff = currentEff.Xeff;

    PowerDefinitions d;
    d.U = voltageEff.XeffTotal;
    d.I = currentEff.XeffTotal;
    d.U1 = ueff[1];
    d.I1 = ieff[1];
    d.UH = NonFundamental(voltageEff);
    d.IH = NonFundamental(currentEff);
    d.THD_U = RatioIfFormable(d.UH, d.U1);
    d.THD_I = RatioIfFormable(d.IH, d.I1);

    d.P = table.PTotal;
    d.P1 = table.P[1];
    // Summed from its own terms, not as P − P1, which would cancel.
    for (const std::size_t n : {0U, 2U, 3U}) {
        d.PH = table.P[n] + d.PH;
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
    // ‖a‖²‖b‖² − |Σ an·conj(bn)|² = Σ(n<m) |an·bm − am·bn|².
    // A pair term is exactly 0 when both signals lack one of its two components.
    std::array<long double, 4> cosine{1.0L, 0.0L, 0.0L, 0.0L};
    std::array<long double, 4> sine{};
    for (std::size_t n = 1; n <= 3; ++n) {
        const long double x = (voltage.Phi[n] - current.Phi[n]) * kDegreesToRadians;
        cosine[n] = std::cos(x);
        sine[n] = std::sin(x);
    }
    long double db2 = 0.0L;
    long double pairProducts = 0.0L;
    for (std::size_t n = 0; n <= 3; ++n) {
        for (std::size_t m = n + 1; m <= 3; ++m) {
            const long double nm = ueff[n] * ieff[m];
            const long double mn = ueff[m] * ieff[n];
            const long double real = nm * cosine[m] - mn * cosine[n];
            const long double imaginary = nm * sine[m] - mn * sine[n];
            db2 = (real * real + imaginary * imaginary) + db2;
            pairProducts = (table.P[n] * table.P[m] + table.Qf[n] * table.Qf[m]) + pairProducts;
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

    for (std::size_t n = 0; n <= 3; ++n) {
        d.SumSn2 = table.S2Term[n][n] + d.SumSn2;
    }
    d.Qd2 = table.Qd2Total;
    // P² = ΣPn² + 2·Σ(n<m) Pn·Pm, likewise QB², and Pn² + Qn² = Sn².
    d.CrossTerm = 2.0L * pairProducts;
    return d;
}

} // namespace analysis
