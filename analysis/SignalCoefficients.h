// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coefficient store of one signal and the effective values derived from it.

#include <array>
#include <optional>

namespace analysis {

// π/180 as the nearest extended value; degrees become radians by this one multiplication.
inline constexpr long double kDegreesToRadians = 0.017453292519943295769L;

// Coefficients of u(t) = A[0] + sum A[n]·sin(n·w1·t + Phi[n]) for n = 1..3.
// A[1..3] are peak amplitudes and never negative; A[0] is the signed DC part.
// Phi is in degrees; Phi[0] is always 0. Every value lies in [-1e10, 1e10].
struct SignalSpectrum {
    std::array<long double, 4> A{};
    std::array<long double, 4> Phi{};
    friend bool operator==(const SignalSpectrum&, const SignalSpectrum&) = default;
};

struct EffectiveValues {
    // Xeff[0] is the signed DC value, Xeff[n] = A[n]/sqrt(2).
    std::array<long double, 4> Xeff{};
    long double XeffTotal = 0.0L;
    // A fraction in [0, 1]; empty when the signal has no harmonic at all.
    std::optional<long double> DistortionFactor;
};

EffectiveValues ComputeEffectiveValues(const SignalSpectrum& signal);

// The fields that the seven edits of one input panel show, in the panel's tab order.
enum class CoefficientField { A0, A1, Phi1, A2, Phi2, A3, Phi3 };

inline constexpr std::array<CoefficientField, 7> kPanelFields = {
    CoefficientField::A0,   CoefficientField::A1, CoefficientField::Phi1, CoefficientField::A2,
    CoefficientField::Phi2, CoefficientField::A3, CoefficientField::Phi3};

long double& FieldOf(SignalSpectrum& signal, CoefficientField field);
long double FieldOf(const SignalSpectrum& signal, CoefficientField field);
bool IsHarmonicAmplitude(CoefficientField field);

// The start-up example: u = 50·sin(w1·t) + 100·sin(3·w1·t) and the current it drives
// through 10 ohm in series with 30 ohm inductive reactance at the fundamental.
SignalSpectrum DefaultVoltage();
SignalSpectrum DefaultCurrent();

} // namespace analysis
