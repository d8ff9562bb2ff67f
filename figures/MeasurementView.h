// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a measurement window shows, made once from the read record and its analysis
// (off the window's thread) so the record itself can go: the facts of the file, the
// spectra and power figures, and both signals reduced for drawing. No Qt.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/PowerDefinitions.h"
#include "analysis/SignalCoefficients.h"
#include "measurement/HarmonicPower.h"
#include "measurement/RecordAnalysis.h"
#include "measurement/readers/SampledRecord.h"

namespace figures {

// Least and greatest value in each of a fixed number of equal slices of the analysed
// span; a slice that holds no value has low > high.
struct Envelope {
    std::vector<double> low;
    std::vector<double> high;

    std::size_t Slices() const { return low.size(); }
    bool Holds(std::size_t slice) const { return low[slice] <= high[slice]; }
};

// One signal over the analysed periods, as drawn: the samples and the Fourier series of
// the analysed harmonics. A record with few samples keeps them all (times from the span's
// start, in seconds), so they are drawn joined by lines; a long one keeps only their
// envelope, which draws as the band they fill.
struct SignalTrace {
    long double duration = 0.0L; // s
    std::vector<double> times;
    std::vector<double> values;
    Envelope samples; // empty when the samples are kept
    Envelope series;
    double least = 0.0;
    double greatest = 0.0;

    bool KeepsSamples() const { return samples.Slices() == 0; }
};

// Slices of an envelope: more than the widest plot has pixel columns.
inline constexpr std::size_t kEnvelopeSlices = 8192;
// Records up to this many analysed samples keep them all.
inline constexpr std::size_t kKeptSamples = 8192;
// u(t) and i(t) show this many periods from the analysed span's start unless the whole
// record is asked for: a record of a hundred periods drawn whole is a solid band.
inline constexpr std::size_t kShownPeriods = 5;

struct MeasurementFacts {
    std::string fileName; // without its folder
    std::string format;
    std::string voltageColumn; // the header's text
    std::string voltageUnit;   // "" when the file does not say
    std::string currentColumn;
    std::string currentUnit;
    std::size_t samples = 0;         // in the record
    std::size_t analysedSamples = 0; // in the whole periods analysed
    bool evenSteps = false;
    long double sampleRate = 0.0L; // Hz; the mean over the analysed span for uneven steps
    long double fundamentalHz = 0.0L;
    bool fundamentalGiven = false;
    std::size_t periods = 0;
    std::size_t harmonics = 0;
    std::size_t harmonicsRequested = 0;
    long double windowStart = 0.0L; // s, as the file counts time
    long double windowEnd = 0.0L;
    std::vector<std::string> notes; // the reader's, then the analysis's, in German
};

struct MeasurementView {
    MeasurementFacts facts;
    measurement::HarmonicSpectrum voltage;
    measurement::HarmonicSpectrum current;
    measurement::HarmonicEffectiveValues voltageEff;
    measurement::HarmonicEffectiveValues currentEff;
    long double voltageSampleRms = 0.0L; // of the samples, all they hold
    long double currentSampleRms = 0.0L;
    measurement::HarmonicPowerDecomposition power;
    analysis::PowerDefinitions definitions;
    SignalTrace voltageTrace; // over all analysed periods
    SignalTrace currentTrace;
    // Over the first kShownPeriods periods; empty where the record has no more than those.
    std::optional<SignalTrace> voltagePart;
    std::optional<SignalTrace> currentPart;
    std::size_t partPeriods = 0; // the periods of the part; 0 without one
};

// The instant of sample `k`, in seconds as the file counts time.
long double Instant(const measurement::TimeBase& time, std::size_t k);

// What the record and its analysis say about the samples, their rate and the analysed
// span, for one-phase and three-phase records alike; the signals' columns left empty.
MeasurementFacts MakeMeasurementFacts(const measurement::SampledRecord& record,
                                      const measurement::HarmonicAnalysis& h, std::string fileName);

// The first kShownPeriods periods of an analysis: where they end (s) and how many analysed
// samples lie before that. Empty where the analysis has no more periods than those.
struct FirstPeriods {
    long double end = 0.0L;
    std::size_t samples = 0;
};
std::optional<FirstPeriods> FirstPeriodsOf(const measurement::TimeBase& time,
                                           const measurement::HarmonicAnalysis& h);

// The spectra of u and i with their effective values, and the powers they carry.
void SetSignals(MeasurementView& view, const measurement::AnalysedSignal& u,
                const measurement::AnalysedSignal& i,
                const measurement::HarmonicPowerDecomposition& power,
                const analysis::PowerDefinitions& definitions);

MeasurementView MakeMeasurementView(const measurement::SampledRecord& record,
                                    const measurement::RecordAnalysis& analysis,
                                    std::string fileName);

// The trace of `samples` at the instants of `time`, over the analysed samples, with the
// series of `spectrum` (time origin `timeOrigin`, fundamental `fundamentalHz`) over them.
SignalTrace MakeSignalTrace(const measurement::TimeBase& time, const std::vector<double>& samples,
                            std::size_t first, std::size_t count, long double windowStart,
                            long double windowEnd, const measurement::HarmonicSpectrum& spectrum,
                            long double fundamentalHz, long double timeOrigin);

// The share of S² carried by the terms Un²·Im² in which n or m exceeds 3: what taking only
// the DC part and the harmonics 1 to 3 leaves out. Empty when S² is 0.
std::optional<long double> ShareAboveThird(const measurement::HarmonicPowerDecomposition& power);

// The DC part and the harmonics 1 to 3 of a spectrum as the 14 edits hold them (zeros for
// harmonics beyond the analysed ones).
analysis::SignalSpectrum FirstThreeHarmonics(const measurement::HarmonicSpectrum& spectrum);

} // namespace figures
