// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extremes of accepted input, for the tests that no floating-point exception is raised
// anywhere in the pure code.

#include <array>
#include <cfenv>
#include <cmath>

#include "analysis/SignalCoefficients.h"

namespace analysis::test_support {

// ±1e10, signed zeros, tiny magnitudes down to the subnormal range, 1, and a value
// just inside the range.
inline constexpr std::array<long double, 9> kExtremes = {
    1e10L, -1e10L, 0.0L, -0.0L, 1e-4950L, -1e-4950L, 1e-2470L, 1.0L, 9999999999.99999L};

inline constexpr int kWatchedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// A signal with `a` as its DC part, |a| as every harmonic amplitude and `phi` as every phase.
inline SignalSpectrum Filled(long double a, long double phi) {
    SignalSpectrum s;
    s.A = {a, std::fabs(a), std::fabs(a), std::fabs(a)};
    s.Phi = {0.0L, phi, phi, phi};
    return s;
}

} // namespace analysis::test_support
