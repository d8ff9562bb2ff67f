// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fundamental and the harmonics of a sampled voltage and current: f1 found in the record
// (or given), the largest whole number of periods, and for each signal the DC part, the
// peak amplitude and the phase of every harmonic up to H.
//
// Phases follow x(t) = A0 + Σ An·sin(n·ω1·t + Øn), in degrees within (−180, 180], with the
// time origin where the voltage's fundamental has phase 0 (the current's where the voltage
// has none).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "measurement/Fault.h"
#include "measurement/HarmonicPower.h"
#include "measurement/readers/SampledRecord.h"

namespace measurement {

inline constexpr std::size_t kDefaultHarmonics = 50;
inline constexpr std::size_t kMostHarmonics = 1000;

struct HarmonicAnalysisOptions {
    std::optional<long double> fundamentalHz;  // given by the user; empty: found in the record
    std::size_t harmonics = kDefaultHarmonics; // H asked for, 1..kMostHarmonics
    unsigned threads = 0;                      // 0: the machine's cores
};

struct AnalysedSignal {
    HarmonicSpectrum spectrum;      // A[0..H] and Phi[0..H]
    long double rms = 0.0L;         // of the samples over the analysed periods, all they hold
    long double harmonicRms = 0.0L; // √(A0² + Σ An²/2), the components up to H only
    bool hasFundamental = false;    // A1 stands out from the rounding of the samples
};

// The share of a signal's mean square that its harmonics up to H leave out (content above H
// or between the harmonics, as a wrong fundamental leaves), from 0 to 1; 0 for a signal of
// zeros.
inline long double UnexplainedShare(const AnalysedSignal& signal) {
    if (!(signal.rms > 0.0L)) {
        return 0.0L;
    }
    const long double share =
        1.0L - (signal.harmonicRms * signal.harmonicRms) / (signal.rms * signal.rms);
    return share < 0.0L ? 0.0L : share;
}

// The phases moved by `shiftDegrees` of the fundamental: Øn − n·shift, wrapped into
// (−180°, 180°]; a component of amplitude 0 keeps its phase.
void MoveOrigin(AnalysedSignal& signal, long double shiftDegrees);

struct HarmonicAnalysis {
    long double fundamentalHz = 0.0L;
    bool fundamentalGiven = false;
    std::size_t periods = 0;            // whole periods analysed
    std::size_t harmonics = 0;          // H used
    std::size_t harmonicsRequested = 0; // H asked for
    std::size_t firstSample = 0;        // the analysed samples
    std::size_t sampleCount = 0;
    long double windowStart = 0.0L; // s
    long double windowEnd = 0.0L;   // s
    long double timeOrigin = 0.0L;  // s, within the first analysed period
    bool evenSteps = false;         // taken as even (also a time column that rounds them)
    AnalysedSignal voltage;         // empty where the record holds only a current
    AnalysedSignal current;         // empty where the record holds only a voltage
    std::vector<std::string> notes; // for the user, in the user's language
};

using HarmonicAnalysisResult = Result<HarmonicAnalysis>;

// Both signals have one sample per instant of `time`. They may be the same span.
HarmonicAnalysisResult AnalyzeHarmonics(const TimeBase& time, std::span<const double> voltage,
                                        std::span<const double> current,
                                        const HarmonicAnalysisOptions& options = {});

enum class SignalRole { Voltage, Current };

// One signal alone (a file of one channel): its analysis stands in `voltage` or `current`
// as `role` says, with the time origin where its fundamental has phase 0; the other stays
// empty.
HarmonicAnalysisResult AnalyzeSignal(const TimeBase& time, std::span<const double> samples,
                                     SignalRole role, const HarmonicAnalysisOptions& options = {});

} // namespace measurement
