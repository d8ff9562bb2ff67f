// SPDX-License-Identifier: GPL-3.0-or-later
#include "HarmonicAnalysis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "FundamentalSearch.h"
#include "HarmonicFit.h"
#include "VectorLanes.h"

namespace measurement {
namespace {

constexpr long double kRadiansToDegrees = 57.295779513082320876798154814105170332L;
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
// A count of periods this close below a whole number is that number: a record of exactly
// ten periods must not lose one to the rounding of f1·duration.
constexpr long double kWholePeriodSlack = 1e-9L;
// A component this small against the largest of its signal is rounding, not content: a
// file holds 8 to 9 significant digits.
constexpr long double kAbsentShare = 1e-9L;
// A time column whose instants lie this close (in steps) to an even grid is an even grid
// written with rounded digits.
constexpr long double kEvenStepSlack = 0.01L;
constexpr int kMostRefinements = 8;
// f1 is taken as found once a pass would move it by less than this share: the fit's
// amplitudes then differ from those at the exact f1 far below the rounding of the samples.
constexpr long double kConverged = 1e-11L;
// The harmonics of the first, cheap passes of the search for f1.
constexpr std::size_t kFirstHarmonics = 8;
// The harmonics that the search for f1 fits, whatever H is asked for (fewer where the
// sampling does not carry them).
constexpr std::size_t kSearchHarmonics = 50;
// Harmonics this far below the strongest add nothing to the phase drift but noise.
constexpr long double kDriftShare = 1e-4L;

// Larger samples are refused: their squares summed over a block must stay finite in double,
// and the powers (products of two such values, squared) in long double.
constexpr double kLargestSample = 1e150;

// A number in a sentence, `digits` significant digits.
TextArgument Decimal(long double value, int digits) {
    return Number(static_cast<double>(value), digits);
}

// A share of a signal's mean square beyond its harmonics up to H that is worth a note.
constexpr long double kUnexplainedNoted = 0.01L;

Fault NotAnalysable(std::string detail) {
    return Fault::Of(FaultKind::NotAnalysable, std::move(detail));
}

// The time base as the analysis takes it: the record's, or an even grid where the record
// lists instants that only rounding keeps from being even.
struct Grid {
    TimeBase evenTime;
    const TimeBase* time = nullptr;
    long double span = 0.0L;        // s: samples × step, or last − first instant
    long double largestStep = 0.0L; // s
    std::size_t count = 0;
};

// Whether every sample lies within ±kLargestSample (NaN does not), four at a time.
__attribute__((target_clones("avx2", "default"))) bool AllInRange(std::span<const double> samples) {
    using lanes::Lanes;
    using lanes::Mask;
    const double limit = kLargestSample;
    Mask inside = Mask{} - 1;
    std::size_t k = 0;
    for (; k + lanes::kLanes <= samples.size(); k += lanes::kLanes) {
        const Lanes x = lanes::Load(samples.data() + k);
        inside &= (x <= limit) & (x >= -limit);
    }
    bool tail = true;
    for (; k < samples.size(); ++k) {
        tail &= std::fabs(samples[k]) <= limit;
    }
    return tail && lanes::AllSet(inside);
}

// Whether the instants rise, and whether they lie within `slack` of first + k·step.
__attribute__((target_clones("avx2", "default"))) void ScanInstants(const std::vector<double>& t,
                                                                    double first, double step,
                                                                    double slack, bool& rising,
                                                                    bool& even) {
    using lanes::Lanes;
    using lanes::Mask;
    Mask up = Mask{} - 1;
    Mask near = Mask{} - 1;
    Lanes index = {1.0, 2.0, 3.0, 4.0};
    std::size_t k = 1;
    for (; k + lanes::kLanes <= t.size(); k += lanes::kLanes) {
        const Lanes now = lanes::Load(t.data() + k);
        const Lanes before = lanes::Load(t.data() + k - 1);
        up &= now > before;
        const Lanes off = now - (first + step * index);
        near &= (off <= slack) & (off >= -slack);
        index += 4.0;
    }
    rising = lanes::AllSet(up);
    even = lanes::AllSet(near);
    for (; k < t.size(); ++k) {
        rising &= t[k] > t[k - 1];
        even &= std::fabs(t[k] - (first + step * static_cast<double>(k))) <= slack;
    }
}

std::optional<Fault> CheckSamples(std::span<const double> samples, SignalRole role) {
    const bool voltage = role == SignalRole::Voltage;
    if (AllInRange(samples)) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (!std::isfinite(samples[k])) {
            return NotAnalysable(Sentence(
                voltage ? ShownText("Messung", "Spannung: Abtastwert %1 ist keine endliche Zahl.")
                        : ShownText("Messung", "Strom: Abtastwert %1 ist keine endliche Zahl."),
                {k + 1}));
        }
        if (std::fabs(samples[k]) > kLargestSample) {
            return NotAnalysable(Sentence(
                voltage
                    ? ShownText("Messung", "Spannung: Abtastwert %1 liegt außerhalb von ±1e150.")
                    : ShownText("Messung", "Strom: Abtastwert %1 liegt außerhalb von ±1e150."),
                {k + 1}));
        }
    }
    return std::nullopt;
}

std::optional<Fault> MakeGrid(const TimeBase& time, std::size_t count, Grid& grid) {
    grid.count = count;
    if (time.IsEven()) {
        if (!std::isfinite(time.start) || !std::isfinite(time.step) || !(time.step > 0.0)) {
            return NotAnalysable(
                ShownText("Messung", "Der Zeitschritt ist keine positive endliche Zahl."));
        }
        grid.time = &time;
        grid.largestStep = static_cast<long double>(time.step);
        grid.span = static_cast<long double>(time.step) * static_cast<long double>(count);
        return std::nullopt;
    }
    const std::vector<double>& t = time.points;
    if (t.size() != count) {
        return NotAnalysable(
            ShownText("Messung", "Die Zeitspalte und die Signalspalten sind verschieden lang."));
    }
    // One pass in double: rising, finite, and how far from the even grid through the first
    // and the last instant (double's rounding is far below the slack).
    const double first = t.front();
    const double step = (t.back() - first) / static_cast<double>(count - 1);
    const double slack = static_cast<double>(kEvenStepSlack) * step;
    bool rising = false;
    bool even = false;
    ScanInstants(t, first, step, slack, rising, even);
    if (!rising || !std::isfinite(first) || !std::isfinite(t.back())) {
        for (std::size_t k = 0; k < count; ++k) {
            if (!std::isfinite(t[k])) {
                return NotAnalysable(Sentence(
                    ShownText("Messung", "Zeitwert %1 ist keine endliche Zahl."), {k + 1}));
            }
            if (k > 0 && !(t[k] > t[k - 1])) {
                return NotAnalysable(Sentence(
                    ShownText("Messung", "Die Zeit steigt bei Abtastwert %1 nicht an."), {k + 1}));
            }
        }
    }
    if (even) {
        grid.evenTime.start = first;
        grid.evenTime.step = step;
        grid.time = &grid.evenTime;
        grid.largestStep = static_cast<long double>(step);
        grid.span = static_cast<long double>(step) * static_cast<long double>(count);
        return std::nullopt;
    }
    double largest = 0.0;
    for (std::size_t k = 1; k < count; ++k) {
        largest = std::max(largest, t[k] - t[k - 1]);
    }
    grid.time = &time;
    grid.largestStep = static_cast<long double>(largest);
    grid.span = static_cast<long double>(t.back()) - static_cast<long double>(first);
    return std::nullopt;
}

// The highest harmonic below half the sampling rate (of the largest step where they vary).
std::size_t HighestHarmonic(const Grid& grid, long double fundamentalHz) {
    const long double ratio = 1.0L / (2.0L * grid.largestStep * fundamentalHz);
    if (!(ratio < static_cast<long double>(kMostHarmonics) + 1.0L)) {
        return kMostHarmonics;
    }
    const long double highest = std::ceil(ratio) - 1.0L;
    return highest < 1.0L ? 0 : static_cast<std::size_t>(highest);
}

// A record within one sample step of K whole periods holds K of them: a capture that ends
// half a sample early is not cut to K − 1.
std::size_t WholePeriods(const Grid& grid, long double fundamentalHz) {
    const long double step = grid.time->IsEven() || grid.count < 2
                                 ? static_cast<long double>(grid.time->step)
                                 : grid.span / static_cast<long double>(grid.count - 1);
    const long double periods = (grid.span + step) * fundamentalHz * (1.0L + kWholePeriodSlack);
    if (!(periods < 1e15L)) {
        return 0;
    }
    return static_cast<std::size_t>(std::floor(periods));
}

// The samples that cover `periods` periods from the record's start.
SampleStretch Window(const Grid& grid, long double fundamentalHz, std::size_t periods) {
    const long double duration = static_cast<long double>(periods) / fundamentalHz;
    if (grid.time->IsEven()) {
        const long double samples =
            std::nearbyint(duration / static_cast<long double>(grid.time->step));
        const auto count = static_cast<std::size_t>(
            std::clamp(samples, 1.0L, static_cast<long double>(grid.count)));
        return {0, count};
    }
    const std::vector<double>& t = grid.time->points;
    const long double end = static_cast<long double>(t.front()) + duration;
    auto last = static_cast<std::size_t>(
        std::lower_bound(t.begin(), t.end(), static_cast<double>(end)) - t.begin());
    if (last >= t.size()) {
        last = t.size() - 1;
    } else if (last > 0 && end - static_cast<long double>(t[last - 1]) <
                               static_cast<long double>(t[last]) - end) {
        --last;
    }
    return {0, last + 1};
}

// Two halves of a window: even steps split the samples; uneven steps share the sample
// nearest the middle, so the trapezoids of the halves add up to those of the whole.
std::array<SampleStretch, 2> Halves(const Grid& grid, SampleStretch window) {
    if (grid.time->IsEven()) {
        const std::size_t first = window.count / 2;
        return {{{window.first, first}, {window.first + first, window.count - first}}};
    }
    const std::vector<double>& t = grid.time->points;
    const std::size_t last = window.first + window.count - 1;
    const long double middle =
        0.5L * (static_cast<long double>(t[window.first]) + static_cast<long double>(t[last]));
    auto mid = static_cast<std::size_t>(
        std::lower_bound(t.begin() + static_cast<std::ptrdiff_t>(window.first),
                         t.begin() + static_cast<std::ptrdiff_t>(last),
                         static_cast<double>(middle)) -
        t.begin());
    mid = std::clamp(mid, window.first + 1, last - 1);
    return {{{window.first, mid - window.first + 1}, {mid, last - mid + 1}}};
}

// In (−0.5, 0.5].
long double WrapCycles(long double cycles) {
    const long double wrapped = cycles - std::nearbyint(cycles);
    return wrapped <= -0.5L ? wrapped + 1.0L : wrapped;
}

// In (−180, 180].
long double WrapDegrees(long double degrees) {
    return 360.0L * WrapCycles(degrees / 360.0L);
}

// How far f1 is off, from how far the phases of the harmonics moved from the first half
// of the window to the second: harmonic n moves by n·Δf·(distance of the halves' centres).
// Harmonics are taken from the lowest up, each unwrapped against the estimate so far, and
// weighed by (n·An)², the inverse of their variance.
long double FrequencyDrift(const StretchFit& first, const StretchFit& second, std::size_t signal,
                           long double fundamentalHz) {
    const FittedSignal& a = first.signals[signal];
    const FittedSignal& b = second.signals[signal];
    const std::size_t harmonics = a.cosine.size() - 1;
    std::vector<long double> amplitude(harmonics + 1, 0.0L);
    long double largest = 0.0L;
    for (std::size_t n = 1; n <= harmonics; ++n) {
        amplitude[n] =
            std::min(std::hypot(a.cosine[n], a.sine[n]), std::hypot(b.cosine[n], b.sine[n]));
        largest = std::max(largest, amplitude[n]);
    }
    if (!(largest > 0.0L)) {
        return 0.0L;
    }
    const long double distance = second.centre - first.centre;
    long double weightSum = 0.0L;
    long double weightedDrift = 0.0L;
    for (std::size_t n = 1; n <= harmonics; ++n) {
        if (amplitude[n] < kDriftShare * largest) {
            continue;
        }
        const auto order = static_cast<long double>(n);
        const long double phaseA = std::atan2(a.cosine[n], a.sine[n]) / kTwoPi;
        const long double phaseB = std::atan2(b.cosine[n], b.sine[n]) / kTwoPi;
        // The turn that f1 itself gives over the distance is no drift.
        long double moved =
            WrapCycles(phaseB - phaseA - WrapCycles(order * fundamentalHz * distance));
        if (weightSum > 0.0L) {
            const long double predicted = order * (weightedDrift / weightSum) * distance;
            moved = predicted + WrapCycles(moved - predicted);
        }
        const long double weight = (order * amplitude[n]) * (order * amplitude[n]);
        weightSum += weight;
        weightedDrift += weight * moved / (order * distance);
    }
    return weightSum > 0.0L ? weightedDrift / weightSum : 0.0L;
}

AnalysedSignal Describe(const FittedSignal& fit) {
    AnalysedSignal signal;
    const std::size_t harmonics = fit.cosine.size() - 1;
    signal.spectrum.A.assign(harmonics + 1, 0.0L);
    signal.spectrum.Phi.assign(harmonics + 1, 0.0L);
    signal.spectrum.A[0] = fit.cosine[0];
    long double meanSquare = fit.cosine[0] * fit.cosine[0];
    long double largest = std::fabs(fit.cosine[0]);
    for (std::size_t n = 1; n <= harmonics; ++n) {
        // c·cos + s·sin = A·sin(· + Ø) with A·sin Ø = c and A·cos Ø = s.
        const long double amplitude = std::hypot(fit.cosine[n], fit.sine[n]);
        signal.spectrum.A[n] = amplitude;
        signal.spectrum.Phi[n] =
            amplitude == 0.0L ? 0.0L : std::atan2(fit.cosine[n], fit.sine[n]) * kRadiansToDegrees;
        meanSquare += 0.5L * amplitude * amplitude;
        largest = std::max(largest, amplitude);
    }
    signal.harmonicRms = std::sqrt(meanSquare);
    signal.rms = std::sqrt(meanSquare + fit.residualMeanSquare);
    signal.hasFundamental = harmonics >= 1 && signal.spectrum.A[1] > kAbsentShare * largest;
    return signal;
}

struct Estimate {
    long double fundamentalHz = 0.0L;
    std::size_t periods = 0;
    std::size_t harmonics = 0;
    SampleStretch window;
    StretchFit fit;
};

std::optional<Fault> SamplingError(const Grid& grid, long double fundamentalHz) {
    return NotAnalysable(Sentence(
        grid.time->IsEven()
            ? ShownText("Messung", "Die Abtastung ist zu grob für die Grundschwingung: %1 Hz "
                                   "liegen nicht unter der halben Abtastrate (%2 Hz).")
            : ShownText("Messung", "Die Abtastung ist zu grob für die Grundschwingung: %1 Hz "
                                   "liegen nicht unter der halben Abtastrate (%2 Hz beim "
                                   "größten Zeitschritt)."),
        {Decimal(fundamentalHz, 6), Decimal(0.5L / grid.largestStep, 6)}));
}

std::optional<Fault> ShortError(const Grid& grid, long double fundamentalHz, std::size_t needed) {
    const long double periods = grid.span * fundamentalHz;
    if (needed == 1) {
        return NotAnalysable(Sentence(
            ShownText("Messung", "Der Datensatz umfasst weniger als eine Periode der "
                                 "Grundschwingung: %1 s bei %2 Hz (Periode %3 s)."),
            {Decimal(grid.span, 6), Decimal(fundamentalHz, 6), Decimal(1.0L / fundamentalHz, 6)}));
    }
    return NotAnalysable(Sentence(
        ShownText("Messung", "Der Datensatz umfasst nur %1 Perioden; um die Grundfrequenz zu "
                             "bestimmen, braucht es mindestens zwei. Bitte die Grundfrequenz "
                             "vorgeben."),
        {Decimal(periods, 3)}));
}

std::optional<Fault> UnsolvableError(std::size_t harmonics) {
    return NotAnalysable(Sentence(ShownText("Messung", "Die Abtastwerte reichen nicht aus, um "
                                                       "%1 Harmonische voneinander zu trennen."),
                                  {harmonics}));
}

// The analysis of u and i; `roles` name the signals in messages.
HarmonicAnalysisResult AnalyzeSignals(const TimeBase& time, std::span<const double> voltage,
                                      std::span<const double> current,
                                      const std::array<SignalRole, 2>& roles,
                                      const HarmonicAnalysisOptions& options) {
    HarmonicAnalysisResult result;
    const auto failed = [&](std::optional<Fault> error) {
        result.fault = std::move(error);
        return result;
    };
    const std::size_t count = voltage.size();
    if (current.size() != count) {
        return failed(NotAnalysable(
            ShownText("Messung", "Spannung und Strom haben verschieden viele Abtastwerte.")));
    }
    if (count < 2) {
        return failed(NotAnalysable(
            count == 0 ? ShownText("Messung", "Der Datensatz enthält keine Abtastwerte.")
                       : ShownText("Messung", "Der Datensatz enthält nur einen Abtastwert.")));
    }
    if (options.harmonics < 1 || options.harmonics > kMostHarmonics) {
        return failed(Fault::Of(
            FaultKind::WrongOptions,
            Sentence(
                ShownText("Messung", "Die Zahl der Harmonischen muss zwischen 1 und %1 liegen."),
                {kMostHarmonics})));
    }
    if (auto error = CheckSamples(voltage, roles[0])) {
        return failed(std::move(error));
    }
    if (auto error = CheckSamples(current, roles[1])) {
        return failed(std::move(error));
    }
    Grid grid;
    if (auto error = MakeGrid(time, count, grid)) {
        return failed(std::move(error));
    }

    const std::array<std::span<const double>, 2> signals = {voltage, current};
    // Where the record samples the harmonics many times over, one pass forms block moments
    // and every fit after it costs a small fraction of a pass. A single fit of a few
    // harmonics is cheaper without them.
    MomentTable moments;
    const auto prepareMoments = [&](long double fundamentalHz, bool severalFits, std::size_t most) {
        if (!grid.time->IsEven()) {
            return;
        }
        const std::size_t harmonics = std::min(most, HighestHarmonic(grid, fundamentalHz));
        if (!severalFits && 2 * harmonics < kMomentRows) {
            return;
        }
        const long double cyclesPerSample =
            fundamentalHz * static_cast<long double>(grid.time->step);
        moments =
            ComputeMoments(signals, MomentBlockSize(cyclesPerSample, harmonics), options.threads);
    };
    Estimate estimate;
    const auto fitWindow = [&](long double fundamentalHz, bool halves, std::size_t harmonics,
                               Estimate& into) -> std::optional<Fault> {
        into.fundamentalHz = fundamentalHz;
        into.harmonics = std::min(harmonics, HighestHarmonic(grid, fundamentalHz));
        if (into.harmonics == 0) {
            return SamplingError(grid, fundamentalHz);
        }
        into.periods = WholePeriods(grid, fundamentalHz);
        const std::size_t needed = halves ? 2 : 1;
        if (into.periods < needed) {
            return ShortError(grid, fundamentalHz, needed);
        }
        into.window = Window(grid, fundamentalHz, into.periods);
        return std::nullopt;
    };

    if (options.fundamentalHz) {
        const long double given = *options.fundamentalHz;
        if (!std::isfinite(given) || !(given > 0.0L)) {
            return failed(
                Fault::Of(FaultKind::WrongOptions,
                          ShownText("Messung", "Die Grundfrequenz muss eine positive Zahl sein.")));
        }
        if (auto error = fitWindow(given, false, options.harmonics, estimate)) {
            return failed(std::move(error));
        }
        const std::array<SampleStretch, 1> stretches = {estimate.window};
        prepareMoments(given, false, options.harmonics);
        HarmonicFitResult fit =
            FitHarmonics(*grid.time, signals, stretches, given, estimate.harmonics,
                         {false, options.threads, &moments});
        if (!fit.solvable) {
            return failed(UnsolvableError(estimate.harmonics));
        }
        estimate.fit = std::move(fit.stretches.front());
    } else {
        // The voltage sets the fundamental; the current where the voltage is constant.
        std::size_t leader = 0;
        CoarseSpectrum spectrum = FindSpectralPeaks(*grid.time, voltage);
        if (!spectrum.alternating) {
            leader = 1;
            spectrum = FindSpectralPeaks(*grid.time, current);
        }
        if (!spectrum.alternating) {
            return failed(NotAnalysable(
                voltage.data() == current.data()
                    ? ShownText("Messung", "Das Signal ist konstant: es gibt keine "
                                           "Grundschwingung zu finden. Bitte die Grundfrequenz "
                                           "vorgeben.")
                    : ShownText("Messung", "Spannung und Strom sind konstant: es gibt keine "
                                           "Grundschwingung zu finden. Bitte die Grundfrequenz "
                                           "vorgeben.")));
        }
        const std::optional<long double> coarse = CommonFundamental(spectrum.peaks);
        if (!coarse) {
            return failed(NotAnalysable(
                ShownText("Messung", "Im Datensatz ist keine Grundschwingung zu finden: er umfasst "
                                     "weniger als zwei Perioden oder ist nicht periodisch. Bitte "
                                     "die Grundfrequenz vorgeben.")));
        }
        // First with a few harmonics, which cost little per pass; then with the harmonics
        // that the search always uses, until the halves' phases no longer drift. A whole
        // number of periods keeps the harmonics left out of the first passes from pulling f1
        // aside. The search does not depend on the H asked for: the same record gives the
        // same f1 for H = 3 and H = 50; the harmonics asked for are fitted at that f1.
        long double fundamentalHz = *coarse;
        const std::size_t searchHarmonics = kSearchHarmonics;
        prepareMoments(fundamentalHz, true, std::max(options.harmonics, searchHarmonics));
        const HarmonicAnalysisOptions firstOptions{{}, kFirstHarmonics, options.threads};
        const HarmonicAnalysisOptions searchOptions{{}, searchHarmonics, options.threads};
        bool settled = false;
        for (const HarmonicAnalysisOptions* pass : {&firstOptions, &searchOptions}) {
            const bool last = pass == &searchOptions;
            for (int round = 0; round < kMostRefinements && !settled; ++round) {
                if (auto error = fitWindow(fundamentalHz, true, pass->harmonics, estimate)) {
                    return failed(std::move(error));
                }
                // Each half must hold 2·H + 1 samples for its fit; a short record is
                // searched with fewer harmonics.
                const std::size_t perHalf = estimate.window.count / 2;
                estimate.harmonics =
                    std::max<std::size_t>(1, std::min(estimate.harmonics, (perHalf - 1) / 2));
                const std::array<SampleStretch, 2> halves = Halves(grid, estimate.window);
                HarmonicFitResult fit =
                    FitHarmonics(*grid.time, signals, halves, fundamentalHz, estimate.harmonics,
                                 {false, options.threads, &moments});
                if (!fit.solvable) {
                    return failed(UnsolvableError(estimate.harmonics));
                }
                const long double drift =
                    FrequencyDrift(fit.stretches[0], fit.stretches[1], leader, fundamentalHz);
                const bool converged = std::fabs(drift) <= kConverged * fundamentalHz;
                if (last && (converged || round + 1 == kMostRefinements)) {
                    settled = true;
                } else {
                    fundamentalHz += drift;
                    if (converged) {
                        break;
                    }
                }
            }
        }
        if (auto error = fitWindow(fundamentalHz, true, options.harmonics, estimate)) {
            return failed(std::move(error));
        }
        const std::array<SampleStretch, 1> whole = {estimate.window};
        HarmonicFitResult fit =
            FitHarmonics(*grid.time, signals, whole, fundamentalHz, estimate.harmonics,
                         {false, options.threads, &moments});
        if (!fit.solvable) {
            return failed(UnsolvableError(estimate.harmonics));
        }
        estimate.fit = std::move(fit.stretches.front());
    }

    HarmonicAnalysis analysis;
    analysis.fundamentalHz = estimate.fundamentalHz;
    analysis.fundamentalGiven = options.fundamentalHz.has_value();
    analysis.periods = estimate.periods;
    analysis.harmonics = estimate.harmonics;
    analysis.harmonicsRequested = options.harmonics;
    analysis.firstSample = estimate.window.first;
    analysis.sampleCount = estimate.window.count;
    analysis.evenSteps = grid.time->IsEven();
    if (grid.time->IsEven()) {
        analysis.windowStart = static_cast<long double>(grid.time->start) +
                               static_cast<long double>(grid.time->step) *
                                   static_cast<long double>(estimate.window.first);
        analysis.windowEnd =
            analysis.windowStart + static_cast<long double>(grid.time->step) *
                                       static_cast<long double>(estimate.window.count);
    } else {
        analysis.windowStart = static_cast<long double>(grid.time->points[estimate.window.first]);
        analysis.windowEnd = static_cast<long double>(
            grid.time->points[estimate.window.first + estimate.window.count - 1]);
    }
    analysis.voltage = Describe(estimate.fit.signals[0]);
    analysis.current = Describe(estimate.fit.signals[1]);

    // The origin: where the leading fundamental has phase 0, else the window's start.
    const long double fundamentalHz = estimate.fundamentalHz;
    const long double centre = estimate.fit.centre;
    long double shiftDegrees = 0.0L;
    if (analysis.voltage.hasFundamental || analysis.current.hasFundamental) {
        const AnalysedSignal& reference =
            analysis.voltage.hasFundamental ? analysis.voltage : analysis.current;
        shiftDegrees = reference.spectrum.Phi[1];
        // centre − Ø1/(360°·f1), then whole periods back into the first analysed period; an
        // origin that rounding puts a hair before the window's start is its start.
        long double origin = centre - shiftDegrees / (360.0L * fundamentalHz);
        const long double periodsIn = (origin - analysis.windowStart) * fundamentalHz;
        origin -= std::floor(periodsIn + kWholePeriodSlack) / fundamentalHz;
        analysis.timeOrigin = std::max(origin, analysis.windowStart);
    } else {
        shiftDegrees = 360.0L * fundamentalHz * (centre - analysis.windowStart);
        analysis.timeOrigin = analysis.windowStart;
    }
    MoveOrigin(analysis.voltage, shiftDegrees);
    MoveOrigin(analysis.current, shiftDegrees);
    if (analysis.voltage.hasFundamental) {
        analysis.voltage.spectrum.Phi[1] = 0.0L;
    } else if (analysis.current.hasFundamental) {
        analysis.current.spectrum.Phi[1] = 0.0L;
    }

    if (analysis.harmonics < options.harmonics) {
        analysis.notes.push_back(Sentence(
            grid.time->IsEven()
                ? ShownText("Messung", "Harmonische nur bis zur %1. statt bis zur %2.: die %3. "
                                       "(%4 Hz) läge nicht unter der halben Abtastrate (%5 Hz).")
                : ShownText("Messung", "Harmonische nur bis zur %1. statt bis zur %2.: die %3. "
                                       "(%4 Hz) läge nicht unter der halben Abtastrate (%5 Hz "
                                       "beim größten Zeitschritt)."),
            {analysis.harmonics, options.harmonics, analysis.harmonics + 1,
             Decimal(static_cast<long double>(analysis.harmonics + 1) * fundamentalHz, 6),
             Decimal(0.5L / grid.largestStep, 6)}));
    }
    // What the harmonics up to H leave of a signal's mean square: a wrong fundamental (or
    // content above H, or between the harmonics) passes no longer without a word.
    const auto unexplained = [&](const AnalysedSignal& signal, const std::string& sentence) {
        const long double share = UnexplainedShare(signal);
        if (share > kUnexplainedNoted) {
            analysis.notes.push_back(
                Sentence(sentence, {analysis.harmonics, Decimal(100.0L * share, 3),
                                    Decimal(fundamentalHz, 7)}));
        }
    };
    if (voltage.data() == current.data()) {
        unexplained(analysis.voltage,
                    ShownText("Messung", "Die Harmonischen bis zur %1. erfassen %2 % des "
                                         "Effektivwertquadrats des Signals nicht (Anteile oberhalb "
                                         "davon oder zwischen den Harmonischen). Ist die "
                                         "Grundfrequenz von %3 Hz richtig? Sonst die "
                                         "Grundfrequenz vorgeben (--fundamental) oder mehr "
                                         "Harmonische wählen (--harmonics)."));
    } else {
        unexplained(analysis.voltage,
                    ShownText("Messung", "Die Harmonischen bis zur %1. erfassen %2 % des "
                                         "Effektivwertquadrats der Spannung nicht (Anteile "
                                         "oberhalb davon oder zwischen den Harmonischen). Ist die "
                                         "Grundfrequenz von %3 Hz richtig? Sonst die "
                                         "Grundfrequenz vorgeben (--fundamental) oder mehr "
                                         "Harmonische wählen (--harmonics)."));
        unexplained(analysis.current,
                    ShownText("Messung", "Die Harmonischen bis zur %1. erfassen %2 % des "
                                         "Effektivwertquadrats des Stroms nicht (Anteile oberhalb "
                                         "davon oder zwischen den Harmonischen). Ist die "
                                         "Grundfrequenz von %3 Hz richtig? Sonst die "
                                         "Grundfrequenz vorgeben (--fundamental) oder mehr "
                                         "Harmonische wählen (--harmonics)."));
    }
    result.value = std::move(analysis);
    return result;
}

} // namespace

void MoveOrigin(AnalysedSignal& signal, long double shiftDegrees) {
    for (std::size_t n = 1; n < signal.spectrum.A.size(); ++n) {
        if (signal.spectrum.A[n] != 0.0L) {
            signal.spectrum.Phi[n] =
                WrapDegrees(signal.spectrum.Phi[n] - static_cast<long double>(n) * shiftDegrees);
        }
    }
}

HarmonicAnalysisResult AnalyzeHarmonics(const TimeBase& time, std::span<const double> voltage,
                                        std::span<const double> current,
                                        const HarmonicAnalysisOptions& options) {
    return AnalyzeSignals(time, voltage, current, {SignalRole::Voltage, SignalRole::Current},
                          options);
}

HarmonicAnalysisResult AnalyzeSignal(const TimeBase& time, std::span<const double> samples,
                                     SignalRole role, const HarmonicAnalysisOptions& options) {
    HarmonicAnalysisResult result = AnalyzeSignals(time, samples, samples, {role, role}, options);
    if (result.value) {
        (role == SignalRole::Voltage ? result.value->current : result.value->voltage) = {};
    }
    return result;
}

} // namespace measurement
