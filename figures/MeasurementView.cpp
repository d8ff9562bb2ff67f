// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/MeasurementView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace figures {

namespace {

constexpr long double kTwoPi = 2.0L * std::numbers::pi_v<long double>;
// Points of the series in each envelope slice.
constexpr std::size_t kSeriesPointsPerSlice = 4;

// Each slice starts with low = +∞ and high = −∞, so the first Widen sets both to its value, and a
// slice never widened keeps low > high, which Envelope::Holds reads as empty.
Envelope EmptyEnvelope(std::size_t slices) {
    Envelope envelope;
    envelope.low.assign(slices, std::numeric_limits<double>::infinity());
    envelope.high.assign(slices, -std::numeric_limits<double>::infinity());
    return envelope;
}

// The slice is not checked, so callers pass one below Slices(); SliceOf and the clamp in the
// series loop keep it so.
void Widen(Envelope& envelope, std::size_t slice, double value) {
    envelope.low[slice] = std::min(envelope.low[slice], value);
    envelope.high[slice] = std::max(envelope.high[slice], value);
}

// The slice that an instant `offset` seconds after the span's start falls into, for
// `perSecond` = slices / duration. In double: a slice is far wider than its rounding, and
// millions of samples are sliced.
std::size_t SliceOf(double offset, double perSecond, std::size_t slices) {
    // For example, with 8192 slices over 0.1 s, perSecond is 81920, and an offset of 0.05 s gives
    // position 4096, which is slice 4096.
    const double position = offset * perSecond;
    // Written as a negated test so that instants before the span's start, and a NaN, land in slice
    // 0. A perSecond of 0 (a span of no length) puts every sample there too.
    if (!(position > 0.0)) {
        return 0;
    }
    // An instant at or after the span's end, including the end itself, goes into the last slice.
    if (!(position < static_cast<double>(slices))) {
        return slices - 1;
    }
    return static_cast<std::size_t>(position);
}

// x(t) = A0 + Σ An·sin(n·θ + Øn) at the fundamental's phase θ (radians), the sines of the
// multiples taken by rotating with (cos θ, sin θ).
class SeriesEvaluator {
public:
    // Phases arrive in degrees. A·cos Ø and A·sin Ø are worked out once here, so each call of At
    // only multiplies and adds. Phi needs as many entries as A.
    explicit SeriesEvaluator(const measurement::HarmonicSpectrum& spectrum) {
        dc_ = spectrum.A.empty() ? 0.0L : spectrum.A[0];
        for (std::size_t n = 1; n < spectrum.A.size(); ++n) {
            const long double phase = spectrum.Phi[n] * analysis::kDegreesToRadians;
            cosWeights_.push_back(spectrum.A[n] * std::cos(phase));
            sinWeights_.push_back(spectrum.A[n] * std::sin(phase));
        }
    }

    // (c, s) holds (cos nθ, sin nθ) and is turned on by θ with the angle-sum rules, so one cos and
    // one sin serve every harmonic. For n = 1 the sum gains A1·cos Ø1·sin θ + A1·sin Ø1·cos θ =
    // A1·sin(θ + Ø1).
    long double At(long double theta) const {
        const long double c1 = std::cos(theta);
        const long double s1 = std::sin(theta);
        long double c = c1;
        long double s = s1;
        long double sum = dc_;
        for (std::size_t k = 0; k < cosWeights_.size(); ++k) {
            // sin(nθ + Øn) = sin nθ·cos Øn + cos nθ·sin Øn
            sum += cosWeights_[k] * s + sinWeights_[k] * c;
            // The new cosine is kept in a temporary because the sine's update on the next line
            // still needs the old c.
            const long double next = c * c1 - s * s1;
            s = s * c1 + c * s1;
            c = next;
        }
        return sum;
    }

private:
    long double dc_ = 0.0L;
    std::vector<long double> cosWeights_;
    std::vector<long double> sinWeights_;
};

// The caller's least and greatest are updated in place, so the extremes of the samples and of the
// series end up in one range.
void TakeExtremes(const Envelope& envelope, double& least, double& greatest) {
    for (std::size_t k = 0; k < envelope.Slices(); ++k) {
        if (envelope.Holds(k)) {
            least = std::min(least, envelope.low[k]);
            greatest = std::max(greatest, envelope.high[k]);
        }
    }
}

// Values beyond double's range (a series of huge amplitudes) are drawn at its edge.
double ToDrawn(long double value) {
    // Clamping to ±double's largest value keeps the cast from producing an infinity.
    constexpr auto kLargest = static_cast<long double>(std::numeric_limits<double>::max());
    return static_cast<double>(std::clamp(value, -kLargest, kLargest));
}

} // namespace

SignalTrace MakeSignalTrace(const measurement::TimeBase& time, const std::vector<double>& samples,
                            std::size_t first, std::size_t count, long double windowStart,
                            long double windowEnd, const measurement::HarmonicSpectrum& spectrum,
                            long double fundamentalHz, long double timeOrigin) {
    SignalTrace trace;
    trace.duration = std::max(0.0L, windowEnd - windowStart);
    // Count is cut to the samples that exist after `first`. If `first` lies past the end, count is
    // 0 and only the series gets drawn.
    count = std::min(count, samples.size() > first ? samples.size() - first : std::size_t{0});
    // These start at ±∞ so that any value replaces them; the reset near the end handles the case
    // where nothing did.
    double least = std::numeric_limits<double>::infinity();
    double greatest = -std::numeric_limits<double>::infinity();

    // Up to kKeptSamples samples are each kept, with times measured from windowStart. Above that,
    // only the per-slice extremes are kept.
    if (count <= kKeptSamples) {
        trace.times.reserve(count);
        trace.values.reserve(count);
        for (std::size_t k = first; k < first + count; ++k) {
            trace.times.push_back(static_cast<double>(Instant(time, k) - windowStart));
            trace.values.push_back(samples[k]);
            least = std::min(least, samples[k]);
            greatest = std::max(greatest, samples[k]);
        }
    } else {
        trace.samples = EmptyEnvelope(kEnvelopeSlices);
        // A span of no length gives perSecond 0, and SliceOf then sends every sample to slice 0.
        const double perSecond =
            trace.duration > 0.0L
                ? static_cast<double>(static_cast<long double>(kEnvelopeSlices) / trace.duration)
                : 0.0;
        const auto start = static_cast<double>(windowStart);
        for (std::size_t k = first; k < first + count; ++k) {
            // Done in double for speed across millions of samples. On an even grid, start −
            // windowStart is taken first, so the offset stays a small number before k·step is
            // added.
            const double offset = time.IsEven()
                                      ? (time.start - start) + static_cast<double>(k) * time.step
                                      : time.points[k] - start;
            Widen(trace.samples, SliceOf(offset, perSecond, kEnvelopeSlices), samples[k]);
        }
        TakeExtremes(trace.samples, least, greatest);
    }

    trace.series = EmptyEnvelope(kEnvelopeSlices);
    const SeriesEvaluator series(spectrum);
    // The series is evaluated at points + 1 = 32769 evenly spaced instants, from windowStart to
    // windowEnd inclusive, four to a slice.
    const std::size_t points = kEnvelopeSlices * kSeriesPointsPerSlice;
    for (std::size_t p = 0; p <= points; ++p) {
        const long double offset =
            trace.duration * static_cast<long double>(p) / static_cast<long double>(points);
        // The fundamental's phase in whole turns first, so θ stays small however long the
        // record runs.
        const long double turns = fundamentalHz * (windowStart + offset - timeOrigin);
        // Only the fractional turn becomes θ. For example, at 50 Hz and 1000.013 s after the
        // origin, turns is 50000.65 and θ is 2π·0.65.
        const long double theta = kTwoPi * (turns - std::floor(turns));
        // The last point, p = points, would give slice kEnvelopeSlices, so it is clamped into the
        // final slice.
        const std::size_t slice = std::min(p / kSeriesPointsPerSlice, kEnvelopeSlices - 1);
        Widen(trace.series, slice, ToDrawn(series.At(theta)));
    }
    TakeExtremes(trace.series, least, greatest);

    // When no value replaced the starting ±∞, the range becomes 0…0 so that it stays finite.
    if (least > greatest) {
        least = greatest = 0.0;
    }
    trace.least = least;
    trace.greatest = greatest;
    return trace;
}

// On an even grid the instant is start + k·step, worked out in long double. Otherwise it is read
// from the listed points, so k must be below their count.
long double Instant(const measurement::TimeBase& time, std::size_t k) {
    if (time.IsEven()) {
        return static_cast<long double>(time.start) +
               static_cast<long double>(k) * static_cast<long double>(time.step);
    }
    return static_cast<long double>(time.points[k]);
}

MeasurementFacts MakeMeasurementFacts(const measurement::SampledRecord& record,
                                      const measurement::HarmonicAnalysis& h,
                                      std::string fileName) {
    MeasurementFacts facts;
    facts.fileName = std::move(fileName);
    facts.format = record.format;
    facts.samples = record.SampleCount();
    facts.analysedSamples = h.sampleCount;
    // A time column printed with few digits lists its instants, yet the analysis takes it as
    // the even grid it rounds; the facts say what the analysis took.
    facts.evenSteps = h.evenSteps;
    if (record.time.IsEven()) {
        // A step of 0 or less gives a rate of 0 rather than a division by it.
        facts.sampleRate =
            record.time.step > 0.0 ? 1.0L / static_cast<long double>(record.time.step) : 0.0L;
    } else if (h.sampleCount > 1) {
        // Uneven steps give the mean rate over the analysed samples. For example, 1001 samples
        // spanning 0.02 s give 1000 / 0.02 = 50000 Hz.
        const long double span = Instant(record.time, h.firstSample + h.sampleCount - 1) -
                                 Instant(record.time, h.firstSample);
        facts.sampleRate = span > 0.0L ? static_cast<long double>(h.sampleCount - 1) / span : 0.0L;
    }
    facts.fundamentalHz = h.fundamentalHz;
    facts.fundamentalGiven = h.fundamentalGiven;
    facts.periods = h.periods;
    facts.harmonics = h.harmonics;
    facts.harmonicsRequested = h.harmonicsRequested;
    facts.windowStart = h.windowStart;
    facts.windowEnd = h.windowEnd;
    facts.notes = record.notes;
    // The analysis's notes are appended after the reader's, keeping both orders.
    facts.notes.insert(facts.notes.end(), h.notes.begin(), h.notes.end());
    return facts;
}

std::optional<FirstPeriods> FirstPeriodsOf(const measurement::TimeBase& time,
                                           const measurement::HarmonicAnalysis& h) {
    // Exactly kShownPeriods analysed periods give no part, because the whole trace already shows
    // them. A fundamental of 0 or less also gives none.
    if (!(h.periods > kShownPeriods && h.fundamentalHz > 0.0L)) {
        return std::nullopt;
    }
    // For example, at 50 Hz the part ends 5 / 50 = 0.1 s after windowStart.
    const long double end =
        h.windowStart + static_cast<long double>(kShownPeriods) / h.fundamentalHz;
    // The analysed samples before the part's end: instants rise with k.
    std::size_t lo = h.firstSample;
    std::size_t hi = h.firstSample + h.sampleCount;
    // A lower-bound search: lo ends at the first analysed sample whose instant is not before
    // `end`, so lo − firstSample samples lie inside the part.
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (Instant(time, mid) < end) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return FirstPeriods{end, lo - h.firstSample};
}

void SetSignals(MeasurementView& view, const measurement::AnalysedSignal& u,
                const measurement::AnalysedSignal& i,
                const measurement::HarmonicPowerDecomposition& power,
                const analysis::PowerDefinitions& definitions) {
    view.voltage = u.spectrum;
    view.current = i.spectrum;
    // The effective values are computed from the view's copies of the spectra.
    view.voltageEff = measurement::ComputeHarmonicEffectiveValues(view.voltage);
    view.currentEff = measurement::ComputeHarmonicEffectiveValues(view.current);
    view.voltageSampleRms = u.rms;
    view.currentSampleRms = i.rms;
    view.power = power;
    view.definitions = definitions;
}

MeasurementView MakeMeasurementView(const measurement::SampledRecord& record,
                                    const measurement::RecordAnalysis& analysis,
                                    std::string fileName) {
    const measurement::HarmonicAnalysis& h = analysis.harmonics;
    // The window shows records of both signals (the loading asks for the other one).
    const measurement::SignalColumn& u = record.columns[analysis.voltageColumn.value()];
    const measurement::SignalColumn& i = record.columns[analysis.currentColumn.value()];

    MeasurementView view;
    MeasurementFacts& facts = view.facts;
    facts = MakeMeasurementFacts(record, h, std::move(fileName));
    facts.voltageColumn = u.name;
    facts.voltageUnit = u.unit;
    facts.currentColumn = i.name;
    facts.currentUnit = i.unit;

    // This must come first: the traces below read the series from view.voltage and view.current,
    // which it sets.
    SetSignals(view, h.voltage, h.current, analysis.power.value(), analysis.definitions.value());
    view.voltageTrace =
        MakeSignalTrace(record.time, u.samples, h.firstSample, h.sampleCount, h.windowStart,
                        h.windowEnd, view.voltage, h.fundamentalHz, h.timeOrigin);
    view.currentTrace =
        MakeSignalTrace(record.time, i.samples, h.firstSample, h.sampleCount, h.windowStart,
                        h.windowEnd, view.current, h.fundamentalHz, h.timeOrigin);
    // The part traces start at the same sample and windowStart as the whole ones, and differ only
    // in their count and end.
    if (const std::optional<FirstPeriods> part = FirstPeriodsOf(record.time, h)) {
        const long double partEnd = part->end;
        const std::size_t count = part->samples;
        // This is set only here, so a view without a part keeps 0.
        view.partPeriods = kShownPeriods;
        view.voltagePart =
            MakeSignalTrace(record.time, u.samples, h.firstSample, count, h.windowStart, partEnd,
                            view.voltage, h.fundamentalHz, h.timeOrigin);
        view.currentPart =
            MakeSignalTrace(record.time, i.samples, h.firstSample, count, h.windowStart, partEnd,
                            view.current, h.fundamentalHz, h.timeOrigin);
    }
    return view;
}

std::optional<long double> ShareAboveThird(const measurement::HarmonicPowerDecomposition& power) {
    // The negated test also returns empty for an S² below 0 or a NaN one.
    if (!(power.S2Total > 0.0L)) {
        return std::nullopt;
    }
    // Summed directly, not as S² less the rest: a share near 0 keeps its digits.
    long double above = 0.0L;
    // This walks all (H + 1)² terms and keeps those with m or n above 3. With H ≤ 3 nothing is
    // added, and the share is 0.
    for (std::size_t m = 0; m <= power.harmonics; ++m) {
        for (std::size_t n = 0; n <= power.harmonics; ++n) {
            if (m > 3 || n > 3) {
                above += power.S2Term(m, n);
            }
        }
    }
    return above / power.S2Total;
}

analysis::SignalSpectrum FirstThreeHarmonics(const measurement::HarmonicSpectrum& spectrum) {
    analysis::SignalSpectrum signal;
    // This stops at harmonic 3 or at the last analysed one, whichever comes first. The DC part's
    // phase is set to 0 instead of being copied.
    for (std::size_t n = 0; n <= 3 && n < spectrum.A.size(); ++n) {
        signal.A[n] = spectrum.A[n];
        signal.Phi[n] = n == 0 ? 0.0L : spectrum.Phi[n];
    }
    return signal;
}

} // namespace figures
