// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting S² into active power, field reactive power and distortion reactive power.

#include <array>

#include "SignalCoefficients.h"

namespace analysis {

struct PowerDecomposition {
    std::array<long double, 4> P{};                     // W, index n = 0..3
    std::array<long double, 4> Qf{};                    // var, index n = 1..3 (Qf[0] stays 0)
    std::array<std::array<long double, 4>, 4> S2Term{}; // [m][n] = (Ueff[n]·Ieff[m])²
    long double PTotal = 0.0L;
    long double QfTotal = 0.0L;
    long double Qd2Total = 0.0L;
    long double S2Total = 0.0L;
    bool VoltagePure = false;
    bool CurrentPure = false;
    bool BalanceValid = false; // S² = P² + Qf² + Qd² may be used
};

// True when the DC part is exactly 0 and at most one harmonic amplitude is non-zero.
bool IsPureSinusoid(const SignalSpectrum& signal);

PowerDecomposition ComputePowerDecomposition(const SignalSpectrum& voltage,
                                             const SignalSpectrum& current,
                                             const EffectiveValues& voltageEff,
                                             const EffectiveValues& currentEff);

} // namespace analysis
