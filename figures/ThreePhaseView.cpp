// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/ThreePhaseView.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace figures {

namespace {

// The samples and times a conductor's trace is drawn from.
struct TraceSpan {
    const measurement::SampledRecord& record;
    const measurement::HarmonicAnalysis& timing;
    std::size_t partCount = 0; // analysed samples before the part's end; 0 without a part
    long double partEnd = 0.0L;
};

// A conductor's samples (over the whole record) and its series.
ConductorTrace MakeConductorTrace(const TraceSpan& span, const measurement::AnalysedSignal& signal,
                                  const std::vector<double>& samples) {
    const measurement::HarmonicAnalysis& h = span.timing;
    ConductorTrace trace;
    trace.whole =
        MakeSignalTrace(span.record.time, samples, h.firstSample, h.sampleCount, h.windowStart,
                        h.windowEnd, signal.spectrum, h.fundamentalHz, h.timeOrigin);
    if (span.partCount > 0) {
        trace.part =
            MakeSignalTrace(span.record.time, samples, h.firstSample, span.partCount, h.windowStart,
                            span.partEnd, signal.spectrum, h.fundamentalHz, h.timeOrigin);
    }
    return trace;
}

} // namespace

ThreePhaseView MakeThreePhaseView(const measurement::SampledRecord& record,
                                  const measurement::ThreePhaseAnalysis& analysis,
                                  std::string fileName) {
    const measurement::HarmonicAnalysis& h = analysis.timing;
    const measurement::ThreePhaseColumns& columns = analysis.columns;

    ThreePhaseView view;
    view.facts = MakeMeasurementFacts(record, h, std::move(fileName));
    const MeasurementFacts& facts = view.facts;

    view.source = columns.source;
    view.fourWire = columns.fourWire;
    view.voltageSequences = analysis.voltageSequences;
    view.currentSequences = analysis.currentSequences;
    view.ieee1459 = analysis.ieee1459;
    view.din40110 = analysis.din40110;

    TraceSpan span{record, h};
    if (const std::optional<FirstPeriods> part = FirstPeriodsOf(record.time, h)) {
        span.partEnd = part->end;
        span.partCount = part->samples;
        view.partPeriods = kShownPeriods;
    }

    // Every conductor drawn from its samples, those that follow from several columns too,
    // formed one at a time and dropped once its trace is made.
    const auto samplesOf = [&](measurement::ConductorQuantity quantity) {
        return measurement::ConductorSamples(record, analysis, quantity);
    };
    using measurement::ConductorQuantity;
    constexpr std::array kVoltages = {ConductorQuantity::U1, ConductorQuantity::U2,
                                      ConductorQuantity::U3};
    constexpr std::array kCurrents = {ConductorQuantity::I1, ConductorQuantity::I2,
                                      ConductorQuantity::I3};
    // Only the measured phase voltages of a four-wire line and the measured currents are
    // columns of their own, whose units the file may give.
    const bool voltagesMeasured =
        columns.source == measurement::ThreePhaseSource::PhaseVoltages && columns.fourWire;
    for (std::size_t k = 0; k < 3; ++k) {
        const measurement::PhaseAnalysis& phase = analysis.phases[k];
        const auto unitOf = [&](const std::vector<std::size_t>& list, bool measured) {
            return measured && k < list.size() && list[k] < record.columns.size()
                       ? record.columns[list[k]].unit
                       : std::string();
        };
        view.voltageTraces[k] = MakeConductorTrace(span, phase.voltage, samplesOf(kVoltages[k]));
        view.currentTraces[k] = MakeConductorTrace(span, phase.current, samplesOf(kCurrents[k]));

        MeasurementView one;
        one.facts = facts;
        one.facts.voltageColumn = phase.voltageSource;
        one.facts.currentColumn = phase.currentSource;
        one.facts.voltageUnit = unitOf(columns.voltages, voltagesMeasured);
        one.facts.currentUnit = unitOf(columns.currents, true);
        SetSignals(one, phase.voltage, phase.current, phase.power, phase.definitions);
        one.voltageTrace = view.voltageTraces[k].whole;
        one.currentTrace = view.currentTraces[k].whole;
        one.voltagePart = view.voltageTraces[k].part;
        one.currentPart = view.currentTraces[k].part;
        one.partPeriods = view.partPeriods;
        view.phases[k] = std::make_shared<const MeasurementView>(std::move(one));
    }
    if (analysis.neutral) {
        NeutralView neutral;
        neutral.current = *analysis.neutral;
        neutral.eff = measurement::ComputeHarmonicEffectiveValues(neutral.current.spectrum);
        // A fundamental no larger than the samples' rounding (balanced phases) leaves no THD.
        if (neutral.current.hasFundamental) {
            neutral.thd = measurement::ComputeHarmonicPowerDefinitions(neutral.current.spectrum,
                                                                       neutral.current.spectrum)
                              .THD_I;
        }
        neutral.measured = analysis.neutralMeasured && columns.neutralCurrent.has_value();
        neutral.trace = MakeConductorTrace(span, neutral.current, samplesOf(ConductorQuantity::N));
        view.neutral = std::move(neutral);
    }
    return view;
}

std::optional<Sequence> DominantSequence(const measurement::SequenceComponents& sequences,
                                         std::size_t n) {
    if (n == 0 || n >= sequences.positive.size() || n >= sequences.negative.size() ||
        n >= sequences.zero.size()) {
        return std::nullopt;
    }
    const long double zero = sequences.zero[n];
    const long double positive = sequences.positive[n];
    const long double negative = sequences.negative[n];
    // A harmonic no larger than the rounding of the samples belongs to no system: against
    // the largest component of any harmonic, a billionth is what the samples' eight or nine
    // digits leave.
    long double largest = 0.0L;
    for (const std::vector<long double>* system :
         {&sequences.zero, &sequences.positive, &sequences.negative}) {
        for (const long double magnitude : *system) {
            largest = std::max(largest, magnitude);
        }
    }
    if (!(std::max({zero, positive, negative}) > 1e-9L * largest)) {
        return std::nullopt;
    }
    if (positive >= negative && positive >= zero) {
        return Sequence::Positive;
    }
    return negative >= zero ? Sequence::Negative : Sequence::Zero;
}

} // namespace figures
