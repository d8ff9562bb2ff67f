// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalCoefficients.h"

#include <cmath>

namespace analysis {

// Each harmonic's peak amplitude is divided by √2 to give its effective value, while Xeff[0] keeps
// the signed DC part. The total is the root of all four squares, added in a fixed order. For
// DefaultVoltage, 50/√2 ≈ 35.36 and 100/√2 ≈ 70.71, whose squares 1250 and 5000 give a total of
// √6250 ≈ 79.06.
EffectiveValues ComputeEffectiveValues(const SignalSpectrum& signal) {
    EffectiveValues eff;
    const long double sqrt2 = std::sqrt(2.0L);
    eff.Xeff[0] = signal.A[0];
    for (std::size_t n = 1; n <= 3; ++n) {
        eff.Xeff[n] = signal.A[n] / sqrt2;
    }

    std::array<long double, 4> squares{};
    for (std::size_t n = 0; n <= 3; ++n) {
        squares[n] = eff.Xeff[n] * eff.Xeff[n];
    }
    eff.XeffTotal = std::sqrt(((squares[0] + squares[1]) + squares[2]) + squares[3]);

    // The DC part enters neither sum.
    const long double numerator = (0.0L + squares[2]) + squares[3];
    // This is 0 only when A1, A2 and A3 are all 0, and the factor then stays empty. For
    // DefaultVoltage it is √(5000/6250) ≈ 0.894.
    const long double denominator = ((0.0L + squares[1]) + squares[2]) + squares[3];
    if (denominator != 0.0L) {
        eff.DistortionFactor = std::sqrt(numerator / denominator);
    }
    return eff;
}

namespace {

// Where a field lives in a SignalSpectrum: in A or in Phi, at harmonic n.
struct FieldSlot {
    bool phase;
    std::size_t n;
};

FieldSlot SlotOf(CoefficientField field) {
    switch (field) {
    case CoefficientField::A0:
        return {false, 0};
    case CoefficientField::A1:
        return {false, 1};
    case CoefficientField::Phi1:
        return {true, 1};
    case CoefficientField::A2:
        return {false, 2};
    case CoefficientField::Phi2:
        return {true, 2};
    case CoefficientField::A3:
        return {false, 3};
    case CoefficientField::Phi3:
        return {true, 3};
    }
    return {false, 0}; // unreachable: every enumerator is handled above
}

} // namespace

long double& FieldOf(SignalSpectrum& signal, CoefficientField field) {
    const FieldSlot slot = SlotOf(field);
    return slot.phase ? signal.Phi[slot.n] : signal.A[slot.n];
}

long double FieldOf(const SignalSpectrum& signal, CoefficientField field) {
    const FieldSlot slot = SlotOf(field);
    return slot.phase ? signal.Phi[slot.n] : signal.A[slot.n];
}

bool IsHarmonicAmplitude(CoefficientField field) {
    return field == CoefficientField::A1 || field == CoefficientField::A2 ||
           field == CoefficientField::A3;
}

SignalSpectrum DefaultVoltage() {
    SignalSpectrum u;
    u.A[1] = 50.0L;
    u.A[3] = 100.0L;
    return u;
}

// Each harmonic carries U/|Z| and −arctan(X/R). At n = 1 that is 50/√(10² + 30²) ≈ 1.5811 and
// −arctan 3 ≈ −71.565°. At n = 3 the reactance is 90 ohm, so 100/√8200 ≈ 1.1043 and −arctan 9 ≈
// −83.66°.
SignalSpectrum DefaultCurrent() {
    SignalSpectrum i;
    i.A[1] = 1.5811L;
    i.Phi[1] = -71.565L;
    i.A[3] = 1.1043L;
    i.Phi[3] = -83.66L;
    return i;
}

} // namespace analysis
