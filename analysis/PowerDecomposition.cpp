// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerDecomposition.h"

#include <cmath>

namespace analysis {

// The comparisons are exact: a DC part of 1e-30 already makes a signal non-pure.
bool IsPureSinusoid(const SignalSpectrum& signal) {
    if (signal.A[0] != 0.0L) {
        return false;
    }
    int nonZeroHarmonics = 0;
    for (std::size_t n = 1; n <= 3; ++n) {
        if (signal.A[n] != 0.0L) {
            ++nonZeroHarmonics;
        }
    }
    // An all-zero signal has no harmonic and counts as pure.
    return nonZeroHarmonics <= 1;
}

PowerDecomposition ComputePowerDecomposition(const SignalSpectrum& voltage,
                                             const SignalSpectrum& current,
                                             const EffectiveValues& voltageEff,
                                             const EffectiveValues& currentEff) {
    const auto& ueff = voltageEff.Xeff;
    const auto& ieff = currentEff.Xeff;
    PowerDecomposition result;

    // The DC parts carry no phase: their angle is 0 and cos(0) is exactly 1.
    for (std::size_t n = 0; n <= 3; ++n) {
        // The angle is voltage minus current: phases 0° and −30° give 30°. So P[1] = cos 30° and
        // Qf[1] = sin 30° = 0.5 times Ueff·Ieff, positive for a lagging current.
        const long double degrees = n == 0 ? 0.0L : voltage.Phi[n] - current.Phi[n];
        const long double x = degrees * kDegreesToRadians;
        const long double product = ueff[n] * ieff[n];
        result.P[n] = std::cos(x) * product;
        if (n > 0) {
            result.Qf[n] = std::sin(x) * product;
        }
    }

    for (std::size_t m = 0; m <= 3; ++m) {
        for (std::size_t n = 0; n <= 3; ++n) {
            // Row m is the current's index and column n the voltage's.
            const long double p = ueff[n] * ieff[m];
            result.S2Term[m][n] = p * p;
        }
    }

    // Each total takes its terms one at a time in table order: new term + running total.
    for (std::size_t n = 0; n <= 3; ++n) {
        result.PTotal = result.P[n] + result.PTotal;
    }
    for (std::size_t n = 1; n <= 3; ++n) {
        result.QfTotal = result.Qf[n] + result.QfTotal;
    }
    for (std::size_t m = 0; m <= 3; ++m) {
        for (std::size_t n = 0; n <= 3; ++n) {
            // The diagonal m = n enters only S²; every off-diagonal square enters Qd² too, so Qd²
            // holds S² less the diagonal terms.
            if (m != n) {
                result.Qd2Total = result.S2Term[m][n] + result.Qd2Total;
            }
            result.S2Total = result.S2Term[m][n] + result.S2Total;
        }
    }

    result.VoltagePure = IsPureSinusoid(voltage);
    result.CurrentPure = IsPureSinusoid(current);
    // Either signal being pure is enough; only when both are distorted is BalanceValid false.
    result.BalanceValid = result.VoltagePure || result.CurrentPure;
    return result;
}

} // namespace analysis
