// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the window of a three-phase record shows, made once from the read record and
// its analysis (off the window's thread): the facts of the file, a view of each phase as a
// one-phase window would show it (its spectra, its grid of S², its power figures), the
// neutral current, the symmetrical components of every harmonic and the effective and
// collective quantities of the whole system. No Qt.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "figures/MeasurementView.h"
#include "measurement/ThreePhase.h"
#include "measurement/readers/SampledRecord.h"

namespace figures {

// L1, L2, L3 and N, in this order wherever conductors are counted.
inline constexpr std::size_t kNeutral = 3;

// A conductor's signal over the analysed periods as drawn: its samples, as the analysis
// formed them from the columns (the neutral current from the three, a voltage against the
// virtual star point from the line voltages), and its Fourier series.
struct ConductorTrace {
    SignalTrace whole;
    std::optional<SignalTrace> part; // the first kShownPeriods periods, where there are more
};

struct NeutralView {
    measurement::AnalysedSignal current;
    measurement::HarmonicEffectiveValues eff;
    std::optional<long double> thd; // IH/I1 as the power definitions take it
    bool measured = false;          // a column of its own; else i1 + i2 + i3 with the sign reversed
    ConductorTrace trace;
};

struct ThreePhaseView {
    // The file's facts; the columns of u and i stay empty (each phase names its own).
    MeasurementFacts facts;
    measurement::ThreePhaseSource source = measurement::ThreePhaseSource::PhaseVoltages;
    bool fourWire = true;
    // Each phase as one u and one i: facts.voltageColumn and facts.currentColumn say where
    // its signals come from (a column's name, or how they follow from the columns).
    std::array<std::shared_ptr<const MeasurementView>, 3> phases;
    std::array<ConductorTrace, 3> voltageTraces;
    std::array<ConductorTrace, 3> currentTraces;
    std::optional<NeutralView> neutral; // four-wire only
    measurement::SequenceComponents voltageSequences;
    measurement::SequenceComponents currentSequences;
    measurement::EffectiveQuantities ieee1459;
    measurement::CollectiveValues din40110;
    std::size_t partPeriods = 0; // the periods of the traces' part; 0 without one
};

ThreePhaseView MakeThreePhaseView(const measurement::SampledRecord& record,
                                  const measurement::ThreePhaseAnalysis& analysis,
                                  std::string fileName);

// Which of the symmetrical components carries harmonic n, the largest of the three; empty
// for the DC part and where all three are 0.
enum class Sequence { Zero, Positive, Negative };
std::optional<Sequence> DominantSequence(const measurement::SequenceComponents& sequences,
                                         std::size_t n);

} // namespace figures
