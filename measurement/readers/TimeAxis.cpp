// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeAxis.h"

#include <cfloat>
#include <cmath>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

using Real = long double;

// A rounded grid is taken only where its rows fix its step to a thousandth (one standard
// error of the line): a frequency from it is then right to far better than the 0.1 % an
// analysis needs, and three rows that happen to round alike make no grid.
constexpr Real kStepCertainty = 1e-3L;
// How many standard errors of the fitted line a row may lie beyond its rounding: the line
// is itself fitted to rounded times.
constexpr Real kLineErrors = 3.0L;

// The half unit of the last digit that a row's time is printed with, in seconds.
class PrintedResolution {
public:
    PrintedResolution(const PrintedDigits& printed, const FieldPlan& unit)
        : relative_(printed.exponent), unit_(unit),
          significant_(std::clamp(printed.significant, 1, 40)) {
        if (!relative_) {
            halfUnit_ = ToSeconds(0.5L * Power(-std::clamp(printed.decimals, -400, 400)));
        }
    }

    // With an exponent the last digit moves with the value's decade ("2.50E-02", "1.00E-05");
    // without, it stays in place ("0.0250", "0.0001").
    Real HalfUnit(double seconds) {
        if (!relative_) {
            return halfUnit_;
        }
        if (seconds == 0.0) {
            return 0.0L; // a zero is printed as exactly that
        }
        // A value a few units of its last bit below a power of ten was printed as that power.
        const Real printed =
            FromSeconds(std::fabs(static_cast<Real>(seconds))) * (1.0L + 8.0L * LDBL_EPSILON);
        if (!(printed >= decadeLow_ && printed < decadeHigh_)) {
            int decade = static_cast<int>(std::floor(std::log10(printed)));
            while (Power(decade) > printed) {
                --decade;
            }
            while (Power(decade + 1) <= printed) {
                ++decade;
            }
            decadeLow_ = Power(decade);
            decadeHigh_ = Power(decade + 1);
            halfUnit_ = ToSeconds(0.5L * Power(decade - significant_ + 1));
        }
        return halfUnit_;
    }

private:
    static Real Power(int exponent) { return std::pow(10.0L, static_cast<Real>(exponent)); }
    Real ToSeconds(Real printed) const {
        const auto scale = static_cast<Real>(unit_.scale);
        return unit_.divides ? printed / scale : printed * scale;
    }
    Real FromSeconds(Real seconds) const {
        const auto scale = static_cast<Real>(unit_.scale);
        return unit_.divides ? seconds * scale : seconds / scale;
    }

    bool relative_;
    FieldPlan unit_;
    int significant_;
    Real halfUnit_ = 0.0L;
    Real decadeLow_ = 1.0L;
    Real decadeHigh_ = 0.0L; // no decade yet
};

// Where the listed time does not rise from one row to the next.
struct Standstills {
    std::size_t rows = 0;     // rows whose time is that of the row before
    std::size_t instants = 0; // times that stand on more than one row
    std::size_t longest = 0;  // the most rows that share one time
    std::size_t firstRow = 0; // the first row whose time is that of the row before
};

Standstills FindStandstills(const std::vector<double>& times) {
    Standstills found;
    std::size_t run = 1;
    for (std::size_t k = 1; k < times.size(); ++k) {
        if (times[k] != times[k - 1]) {
            run = 1;
            continue;
        }
        if (found.rows == 0) {
            found.firstRow = k;
        }
        ++found.rows;
        found.instants += run == 1 ? 1 : 0;
        ++run;
        found.longest = std::max(found.longest, run);
    }
    return found;
}

// A line t = start + k·step fitted to the rows, each weighted by its printed resolution, and
// how far the rows lie from it.
struct GridFit {
    Real start = 0.0L;
    Real step = 0.0L;
    Real stepError = 0.0L; // one standard error of the step
    bool withinTolerance = false;
    std::size_t worstRow = 0; // the row that lies farthest from the line for its tolerance
    Real worstDistance = 0.0L;
    Real worstHalfUnit = 0.0L;
};

// `statedStep`: the step is the file's, only the start is fitted, and a row may lie half a
// step (and a millionth of its time) from the grid. Without it both are fitted and a row may
// lie only as far as the rounding to its printed digits explains, and the line's own error.
GridFit FitGrid(const std::vector<double>& times, PrintedResolution& resolution,
                std::optional<double> statedStep) {
    const std::size_t n = times.size();
    // The times come from the file's binary arithmetic and the reading of decimal text: a
    // few units of their last bit are no fault of the grid.
    const Real slack = 16.0L * static_cast<Real>(DBL_EPSILON) *
                       std::max(std::fabs(static_cast<Real>(times.front())),
                                std::fabs(static_cast<Real>(times.back())));
    auto weight = [&](std::size_t k) {
        const Real half = resolution.HalfUnit(times[k]);
        return 3.0L / (half * half + slack * slack); // a rounding error's variance is half²/3
    };
    Real sumWeights = 0.0L;
    Real sumK = 0.0L;
    Real sumT = 0.0L;
    for (std::size_t k = 0; k < n; ++k) {
        const Real w = weight(k);
        sumWeights += w;
        sumK += w * static_cast<Real>(k);
        sumT += w * static_cast<Real>(times[k]);
    }
    const Real meanK = sumK / sumWeights;
    const Real meanT = sumT / sumWeights;
    Real sumKK = 0.0L;
    Real sumKT = 0.0L;
    for (std::size_t k = 0; k < n; ++k) {
        const Real w = weight(k);
        const Real dk = static_cast<Real>(k) - meanK;
        sumKK += w * dk * dk;
        sumKT += w * dk * (static_cast<Real>(times[k]) - meanT);
    }
    GridFit fit;
    fit.step = statedStep ? static_cast<Real>(*statedStep) : sumKT / sumKK;
    fit.start = meanT - fit.step * meanK;
    fit.stepError = statedStep ? 0.0L : std::sqrt(1.0L / sumKK);
    if (!(fit.step > 0.0L) || !(std::fabs(fit.start) <= static_cast<Real>(DBL_MAX)) ||
        !(fit.step <= static_cast<Real>(DBL_MAX))) {
        return fit;
    }
    Real worstRatio = -1.0L;
    for (std::size_t k = 0; k < n; ++k) {
        const auto t = static_cast<Real>(times[k]);
        const Real distance = std::fabs(t - (fit.start + fit.step * static_cast<Real>(k)));
        const Real half = resolution.HalfUnit(times[k]);
        Real tolerance = 0.0L;
        if (statedStep) {
            tolerance = 0.5L * fit.step + 1e-6L * std::fabs(t);
        } else {
            const Real dk = static_cast<Real>(k) - meanK;
            const Real lineError = std::sqrt(1.0L / sumWeights + dk * dk / sumKK);
            tolerance = half * (1.0L + 1e-9L) + slack + kLineErrors * lineError;
        }
        const Real ratio = distance / tolerance;
        if (ratio > worstRatio) {
            worstRatio = ratio;
            fit.worstRow = k;
            fit.worstDistance = distance;
            fit.worstHalfUnit = half;
        }
    }
    fit.withinTolerance = worstRatio <= 1.0L;
    return fit;
}

// Drops every row whose time the next row repeats: the last row of an instant stands.
void KeepLastRowOfEachInstant(std::vector<double>& times, std::vector<SignalColumn>& columns) {
    const std::size_t n = times.size();
    auto compact = [&](std::vector<double>& values) {
        std::size_t kept = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (k + 1 < n && times[k] == times[k + 1]) {
                continue;
            }
            values[kept++] = values[k];
        }
        values.resize(kept);
    };
    for (SignalColumn& column : columns) {
        compact(column.samples);
    }
    compact(times); // last: the others look at its rows as they were
}

ReadError StandsStill(const std::vector<double>& times, const Standstills& still,
                      const RowLines& lineOfRow) {
    const std::size_t line = lineOfRow(still.firstRow);
    return ReadError{"Zeile " + std::to_string(line) + ": Die Zeit steht still (" +
                         NumberText(times[still.firstRow]) + " s wie in der Zeile davor).",
                     line, false};
}

ReadError StandsStillOffTheGrid(const std::vector<double>& times, const Standstills& still,
                                const GridFit& fit, const RowLines& lineOfRow) {
    const std::size_t line = lineOfRow(still.firstRow);
    return ReadError{
        "Zeile " + std::to_string(line) + ": Die Zeit steht still (" +
            NumberText(times[still.firstRow]) +
            " s wie in der Zeile davor), und ein gleichmäßiges Raster, auf die geschriebenen "
            "Stellen gerundet, erklärt die Zeiten nicht: Zeile " +
            std::to_string(lineOfRow(fit.worstRow)) + " liegt " +
            NumberText(static_cast<double>(fit.worstDistance)) +
            " s neben der Ausgleichsgeraden, das Runden erklärt höchstens " +
            NumberText(static_cast<double>(fit.worstHalfUnit)) + " s.",
        line, false};
}

} // namespace

std::optional<ReadError> MakeTimeAxis(std::vector<double>& times,
                                      std::vector<SignalColumn>& columns,
                                      const TimeColumnFacts& facts, const RowLines& lineOfRow,
                                      TimeBase& time, std::vector<std::string>& notes) {
    PrintedResolution resolution(facts.printed, facts.unit);
    if (facts.statedStep) {
        const GridFit stated = FitGrid(times, resolution, facts.statedStep);
        if (stated.withinTolerance) {
            time.start = static_cast<double>(stated.start);
            time.step = *facts.statedStep;
            notes.push_back("Zeitachse aus dem Abtastintervall der Datei: Δt = " +
                            NumberText(time.step) + " s.");
            return std::nullopt;
        }
    }
    const Standstills still = FindStandstills(times);
    if (still.rows == 0) {
        if (facts.statedStep) {
            notes.push_back("Die Zeiten der Datei liegen nicht im angegebenen Abtastintervall "
                            "(Δt = " +
                            NumberText(*facts.statedStep) + " s); die Zeiten der Datei gelten.");
        }
        time.points = std::move(times);
        return std::nullopt;
    }
    if (!(times.back() > times.front())) {
        return StandsStill(times, still, lineOfRow); // one instant is no time axis
    }

    const GridFit rounded = FitGrid(times, resolution, std::nullopt);
    const bool certain = rounded.stepError <= kStepCertainty * rounded.step;
    if (rounded.withinTolerance && certain) {
        time.start = static_cast<double>(rounded.start);
        time.step = static_cast<double>(rounded.step);
        notes.push_back(
            "Die Zeiten der Datei sind mit zu wenigen Stellen geschrieben (bis zu " +
            std::to_string(still.longest) +
            " Zeilen nacheinander mit derselben Zeit); sie liegen auf einem gleichmäßigen "
            "Raster, gerundet auf die geschriebenen Stellen. Zeitachse aus der "
            "Ausgleichsgeraden über alle " +
            std::to_string(times.size()) + " Zeilen: Beginn " + NumberText(time.start) +
            " s, Δt = " + NumberText(time.step) + " s.");
        if (facts.statedStep) {
            notes.push_back(
                "Das angegebene Abtastintervall (Δt = " + NumberText(*facts.statedStep) +
                " s) passt nicht zu den Zeiten der Datei.");
        }
        return std::nullopt;
    }
    if (facts.repeats == RepeatedInstants::LastRowStands) {
        KeepLastRowOfEachInstant(times, columns);
        notes.push_back("An " + std::to_string(still.instants) +
                        " Zeitpunkten steht dieselbe Zeit in mehreren Zeilen, wie ein "
                        "Simulator sie an Knickstellen schreibt; je Zeitpunkt gilt die letzte "
                        "Zeile, " +
                        std::to_string(still.rows) + " Zeilen sind ausgelassen.");
        time.points = std::move(times);
        return std::nullopt;
    }
    if (!certain || rounded.withinTolerance) {
        return StandsStill(times, still, lineOfRow);
    }
    return StandsStillOffTheGrid(times, still, rounded, lineOfRow);
}

} // namespace measurement::detail
