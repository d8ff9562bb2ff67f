// SPDX-License-Identifier: GPL-3.0-or-later
#include "FundamentalSearch.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace measurement {
namespace {

// This caps the transform at 65536 cells, whatever the length of the record.
constexpr std::size_t kMostCells = 1U << 16;
// Zero padding: four spectrum lines per resolution step, so a peak's top is well sampled.
constexpr std::size_t kPadding = 4;
// Peaks below a tenth of the strongest line are not marked.
constexpr long double kPeakShare = 0.1L;
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;

// FFTW's planner keeps global state; the plans themselves may run anywhere.
std::mutex& PlannerMutex() {
    // A function-local static is created once, and its initialisation is thread-safe.
    static std::mutex mutex;
    return mutex;
}

// Buffers from fftw_alloc_* must be released with fftw_free, so the unique_ptrs use this deleter.
struct FftwFree {
    void operator()(void* memory) const { fftw_free(memory); }
};

// Averages of the signal over `cells` equal stretches of the record's time, with the
// samples joined by straight lines where the steps are uneven.
std::vector<double> CellAverages(const TimeBase& time, std::span<const double> samples,
                                 double& cellSeconds) {
    const std::size_t count = samples.size();
    std::vector<double> cells;
    if (time.IsEven()) {
        // Group = ceil(count / 65536). For 200003 samples that is group 4 and 50000 cells; the
        // last 3 samples fall into no cell.
        const std::size_t group = (count + kMostCells - 1) / kMostCells;
        const std::size_t cellCount = count / group;
        cells.resize(cellCount);
        // Four running sums in double: a coarse spectrum needs no more, and they keep the
        // processor's adders busy.
        for (std::size_t c = 0; c < cellCount; ++c) {
            const double* x = samples.data() + c * group;
            double sums[4] = {0.0, 0.0, 0.0, 0.0};
            std::size_t k = 0;
            for (; k + 4 <= group; k += 4) {
                sums[0] += x[k];
                sums[1] += x[k + 1];
                sums[2] += x[k + 2];
                sums[3] += x[k + 3];
            }
            for (; k < group; ++k) {
                sums[0] += x[k];
            }
            cells[c] = ((sums[0] + sums[1]) + (sums[2] + sums[3])) / static_cast<double>(group);
        }
        // Each cell is as long as its group of samples.
        cellSeconds = time.step * static_cast<double>(group);
        return cells;
    }
    const std::vector<double>& t = time.points;
    // There are never more cells than intervals between samples. The caller guarantees at least 4
    // samples, so there are at least 3 cells.
    const std::size_t cellCount = std::min(kMostCells, count - 1);
    const long double start = static_cast<long double>(t.front());
    const long double width =
        (static_cast<long double>(t.back()) - start) / static_cast<long double>(cellCount);
    std::vector<long double> integrals(cellCount, 0.0L);
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const long double a = static_cast<long double>(t[k]);
        const long double b = static_cast<long double>(t[k + 1]);
        const long double slope = static_cast<long double>(samples[k + 1] - samples[k]) / (b - a);
        // Start at the cell that holds the segment's left end, then walk right through every cell
        // the segment crosses.
        auto cell = static_cast<std::size_t>((a - start) / width);
        while (cell < cellCount) {
            const long double cellEnd = start + width * static_cast<long double>(cell + 1);
            const long double from = std::max(a, start + width * static_cast<long double>(cell));
            // The last cell runs to the segment's end, so rounding in `width` cannot drop the
            // record's final stretch.
            const long double to = cell + 1 == cellCount ? b : std::min(b, cellEnd);
            if (to > from) {
                const long double middle = 0.5L * (from + to);
                // The integral of a straight line over [from, to] is its length times the line's
                // value at the midpoint.
                integrals[cell] +=
                    (to - from) * (static_cast<long double>(samples[k]) + slope * (middle - a));
            }
            // Once the segment ends inside this cell, the next segment starts; otherwise its rest
            // goes into the following cell.
            if (b <= cellEnd) {
                break;
            }
            ++cell;
        }
    }
    cells.resize(cellCount);
    for (std::size_t c = 0; c < cellCount; ++c) {
        // Dividing each cell's integral by the width turns it into the cell's average.
        cells[c] = static_cast<double>(integrals[c] / width);
    }
    cellSeconds = static_cast<double>(width);
    return cells;
}

} // namespace

CoarseSpectrum FindSpectralPeaks(const TimeBase& time, std::span<const double> samples) {
    CoarseSpectrum result;
    // With fewer than 4 samples the result says "not alternating" and has no peaks.
    if (samples.size() < 4) {
        return result;
    }
    double cellSeconds = 0.0;
    const std::vector<double> cells = CellAverages(time, samples, cellSeconds);
    const std::size_t cellCount = cells.size();

    long double mean = 0.0L;
    for (const double value : cells) {
        mean += static_cast<long double>(value);
    }
    mean /= static_cast<long double>(cellCount);
    long double spread = 0.0L;
    long double magnitude = 0.0L;
    for (const double value : cells) {
        spread +=
            (static_cast<long double>(value) - mean) * (static_cast<long double>(value) - mean);
        magnitude = std::max(magnitude, std::fabs(static_cast<long double>(value)));
    }
    spread = std::sqrt(spread / static_cast<long double>(cellCount));
    // Rounding of the file's 8 to 9 digits leaves about this much of a constant signal.
    if (!(spread > 1e-12L * magnitude)) {
        return result;
    }
    result.alternating = true;

    // The size is the smallest power of two at least 4·cellCount: 50000 cells give 262144, and so
    // 131073 lines.
    std::size_t size = 1;
    while (size < kPadding * cellCount) {
        size *= 2;
    }
    const std::size_t lines = size / 2 + 1;
    std::unique_ptr<double, FftwFree> input(fftw_alloc_real(size));
    std::unique_ptr<fftw_complex, FftwFree> output(fftw_alloc_complex(lines));
    fftw_plan plan = nullptr;
    {
        // Only creating and destroying plans is serialised; fftw_execute below runs without the
        // lock.
        const std::lock_guard lock(PlannerMutex());
        plan =
            fftw_plan_dft_r2c_1d(static_cast<int>(size), input.get(), output.get(), FFTW_ESTIMATE);
    }
    // The mean is taken off so DC does not lead, and samples past cellCount are zero padding.
    for (std::size_t c = 0; c < size; ++c) {
        if (c < cellCount) {
            // Hann's window: its side lobes stay below 3 % of the main lobe.
            const long double window =
                0.5L - 0.5L * std::cos(kTwoPi * (static_cast<long double>(c) + 0.5L) /
                                       static_cast<long double>(cellCount));
            input.get()[c] =
                static_cast<double>(window * (static_cast<long double>(cells[c]) - mean));
        } else {
            input.get()[c] = 0.0;
        }
    }
    fftw_execute(plan);
    {
        const std::lock_guard lock(PlannerMutex());
        fftw_destroy_plan(plan);
    }
    std::vector<long double> spectrum(lines);
    for (std::size_t k = 0; k < lines; ++k) {
        spectrum[k] = std::hypot(static_cast<long double>(output.get()[k][0]),
                                 static_cast<long double>(output.get()[k][1]));
    }

    // The window's main lobe around DC spans two resolution steps on each side.
    const std::size_t lowest = 2 * size / cellCount;
    // A spectrum this short returns "alternating" with no peaks, and CommonFundamental then gives
    // no fundamental.
    if (lowest + 2 >= lines) {
        return result;
    }
    long double strongest = 0.0L;
    // The search stops one line before the end, because each peak test needs a right neighbour.
    for (std::size_t k = lowest; k + 1 < lines; ++k) {
        strongest = std::max(strongest, spectrum[k]);
    }
    if (!(strongest > 0.0L)) {
        return result;
    }
    // For example, 50000 cells of 20 µs and size 262144 give 1/(262144·2e-5) ≈ 0.19 Hz per line.
    const long double hertzPerLine =
        1.0L / (static_cast<long double>(size) * static_cast<long double>(cellSeconds));
    for (std::size_t k = lowest; k + 1 < lines; ++k) {
        // A line equal to its left neighbour may still count as a peak, but it must be strictly
        // above its right one. On a flat top, the rightmost line is marked. Peaks are found in
        // rising k, so the lowest comes first.
        if (spectrum[k] < kPeakShare * strongest || spectrum[k] < spectrum[k - 1] ||
            spectrum[k] <= spectrum[k + 1]) {
            continue;
        }
        // The top of a parabola through the logarithms of the three lines.
        const long double tiny = 1e-300L;
        // The tiny offset keeps log() away from zero.
        const long double left = std::log(spectrum[k - 1] + tiny);
        const long double centre = std::log(spectrum[k] + tiny);
        const long double right = std::log(spectrum[k + 1] + tiny);
        const long double curvature = left - 2.0L * centre + right;
        // This is the vertex of the parabola through the three logarithms. For l=0, c=1, r=0.5,
        // the curvature is −1.5 and the shift is 0.5·(−0.5)/(−1.5) ≈ +0.17 line. The shift is
        // clamped to half a line.
        const long double shift = curvature < 0.0L ? 0.5L * (left - right) / curvature : 0.0L;
        result.peaks.push_back(
            {(static_cast<long double>(k) + std::clamp(shift, -0.5L, 0.5L)) * hertzPerLine,
             spectrum[k] / strongest});
    }
    return result;
}

std::optional<long double> CommonFundamental(const std::vector<SpectralPeak>& peaks) {
    if (peaks.empty()) {
        return std::nullopt;
    }
    // FindSpectralPeaks lists peaks in rising frequency, so the front one is the lowest.
    const long double lowest = peaks.front().frequencyHz;
    // The coarse peaks are good to a few hundredths of a resolution step, well inside this.
    constexpr long double kTolerance = 0.1L;
    constexpr int kLargestDivisor = 10;
    // For peaks at 100 and 150 Hz, divisor 1 gives a ratio of 1.5 and fails. Divisor 2 gives 50 Hz
    // with ratios 2 and 3, so 50 Hz is returned.
    for (int divisor = 1; divisor <= kLargestDivisor; ++divisor) {
        const long double candidate = lowest / static_cast<long double>(divisor);
        const bool fits = std::all_of(peaks.begin(), peaks.end(), [&](const SpectralPeak& peak) {
            const long double ratio = peak.frequencyHz / candidate;
            return std::fabs(ratio - std::nearbyint(ratio)) <= kTolerance;
        });
        if (fits) {
            return candidate;
        }
    }
    // If no divisor up to 10 fits every peak, the lowest peak itself is taken as the fundamental.
    return lowest;
}

} // namespace measurement
