// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power quantities of IEEE Std 1459-2010 for one pair of signals, with the DC part
// counted as non-fundamental content, and Budeanu's split beside them: one implementation
// for any number of harmonics, which the window's three harmonics, a measured record's H
// and the effective quantities of three phases all use.

#include <cmath>
#include <optional>
#include <span>

#include "SignalCoefficients.h"

namespace analysis {

// Every figure is long double. Units: V, A, W, var, VA; the last three are in V²A².
// A ratio that cannot be formed (its denominator is 0, or the quotient would leave the
// long double range) is empty; the other figures are always finite.
struct PowerDefinitions {
    // Effective values: total, fundamental and non-fundamental (DC, 2nd and 3rd harmonic).
    long double U = 0.0L;
    long double I = 0.0L;
    long double U1 = 0.0L;
    long double I1 = 0.0L;
    long double UH = 0.0L;
    long double IH = 0.0L;
    std::optional<long double> THD_U; // UH/U1, a fraction
    std::optional<long double> THD_I; // IH/I1, a fraction

    long double P = 0.0L;  // active power, DC included; equal to the power table's total
    long double P1 = 0.0L; // fundamental active power
    long double PH = 0.0L; // non-fundamental active power: DC, 2nd and 3rd harmonic
    long double Q1 = 0.0L; // fundamental reactive power

    long double S = 0.0L;  // U·I
    long double S1 = 0.0L; // U1·I1
    long double SN = 0.0L; // non-fundamental apparent power, √(S² − S1²)
    long double DI = 0.0L; // current distortion power U1·IH
    long double DV = 0.0L; // voltage distortion power UH·I1
    long double SH = 0.0L; // harmonic apparent power UH·IH
    long double N = 0.0L;  // non-active power √(S² − P²), Fryze's reactive power

    std::optional<long double> PF;       // P/S
    std::optional<long double> PF1;      // cos θ1, only when both fundamentals are present
    std::optional<long double> SNOverS1; // SN/S1

    long double QB = 0.0L; // Budeanu's reactive power, the power table's Qf total
    long double DB = 0.0L; // Budeanu's distortion power √(S² − P² − QB²)

    // The power table's split S² = ΣSn² + Qd², and the cross term P² + QB² − ΣSn², which
    // is 2·Σ(n<m) Sn·Sm·cos(θn − θm): S² = P² + QB² + Qd² holds exactly when it is 0.
    long double SumSn2 = 0.0L;
    long double Qd2 = 0.0L;
    long double CrossTerm = 0.0L;
};

// No ratio is formed beyond this magnitude: the quotient and its per-cent form stay finite.
// Only a fundamental below about 1e-4890 (a subnormal entry) can reach it.
inline constexpr long double kLargestRatio = 1e4900L;

// numerator/denominator, empty where the denominator is 0 or the quotient would pass
// kLargestRatio.
inline std::optional<long double> RatioIfFormable(long double numerator, long double denominator) {
    if (denominator == 0.0L) {
        return std::nullopt;
    }
    if (std::fabs(numerator) / kLargestRatio > std::fabs(denominator)) {
        return std::nullopt;
    }
    return numerator / denominator;
}

// The apparent power and its split for effective values U = √(U1² + UH²) and I = √(I1² +
// IH²), times `phases` (1 for one pair of signals, 3 for the effective quantities of a
// three-phase system): S = phases·U·I, S1 = phases·U1·I1, DI = phases·U1·IH, DV =
// phases·UH·I1, SH = phases·UH·IH and SN = √(S² − S1²), formed as √(DI² + DV² + SH²), which is
// never negative and exactly 0 where neither signal has anything but its fundamental.
struct ApparentPowerSplit {
    long double S = 0.0L;
    long double S1 = 0.0L;
    long double SN = 0.0L;
    long double DI = 0.0L;
    long double DV = 0.0L;
    long double SH = 0.0L;
};

ApparentPowerSplit SplitApparentPower(long double U, long double I, long double U1, long double I1,
                                      long double UH, long double IH, long double phases = 1.0L);

// One pair of signals with a DC part and H harmonics, n = 0..H, as the power table has them:
// every span has H + 1 entries (H ≥ 1).
struct PowerTerms {
    std::span<const long double> voltageEff; // [0] the signed DC part, [n] An/√2
    std::span<const long double> currentEff;
    std::span<const long double> voltagePhi; // degrees; [0] is not read
    std::span<const long double> currentPhi;
    long double voltageTotal = 0.0L; // √(Σ Xeff²), summed from n = 0 up
    long double currentTotal = 0.0L;
    std::span<const long double> P;  // the table's Pn
    std::span<const long double> Qf; // the table's Qfn, [0] = 0
    long double PTotal = 0.0L;       // the table's totals
    long double QfTotal = 0.0L;
    long double Qd2Total = 0.0L;
};

// The figures for any H; UH and IH take the DC part and the harmonics 2..H. Every sum
// takes its terms one at a time from n = 0 up (new term + running total), so a given H
// always gives the same bits.
PowerDefinitions ComputePowerDefinitions(const PowerTerms& terms);

// θn is the voltage phase minus the current phase of harmonic n, 0 for the DC part.
// The radicands are evaluated as sums of squares, never as differences: none can be
// negative, and two sinusoids of one frequency give DB = 0 exactly (and SN = 0 exactly
// at the fundamental) instead of the square root of a rounding residue.
PowerDefinitions ComputePowerDefinitions(const SignalSpectrum& voltage,
                                         const SignalSpectrum& current);

// The figures of a measured record, whose samples hold more than their harmonics up to H
// (content above H or between the harmonics): U and I are the samples' effective values,
// UH = √(U² − U1²) and IH likewise, and the THDs, the apparent powers, N, DB and the ratios
// follow from them; the fundamental's figures, P, QB and the table's split stay those of
// the harmonics. With U and I equal to the harmonics' own, nothing changes.
PowerDefinitions WithSampleEffectiveValues(const PowerDefinitions& harmonics, long double U,
                                           long double I);

} // namespace analysis
