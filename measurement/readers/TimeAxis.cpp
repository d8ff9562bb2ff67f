// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeAxis.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

using Real = long double;

// A rounded grid is taken only where every grid that the printed times allow has a step
// within a thousandth of it: a frequency from it is then right to 0.1 %, and three rows that
// happen to round alike make no grid.
constexpr Real kStepCertainty = 1e-3L;

// The half unit of the last digit that a row's time is printed with, in seconds.
class PrintedResolution {
public:
    PrintedResolution(const PrintedDigits& printed, const FieldPlan& unit)
        : relative_(printed.SignificantDigitsAlike()), unit_(unit),
          significant_(std::clamp(printed.significant, 1, 40)) {
        if (!relative_) {
            halfUnit_ = ToSeconds(0.5L * Power(-std::clamp(printed.decimals, -350, 350)));
        }
    }

    // With as many significant digits on every row the last digit moves with the value's
    // decade ("2.50E-02", "1.00E-05"); with as many places, it stays in place ("0.0250").
    // Rows come mostly in order, so the last decade is kept.
    Real HalfUnit(double seconds) const {
        if (!relative_) {
            return halfUnit_;
        }
        if (seconds == 0.0) {
            return 0.0L; // a zero is printed as exactly that
        }
        // A value a few units of its last bit below a power of ten was printed as that power.
        const Real magnitude =
            std::fabs(static_cast<Real>(seconds)) * (1.0L + 8.0L * static_cast<Real>(DBL_EPSILON));
        if (magnitude >= decadeLow_ && magnitude < decadeHigh_) {
            return halfUnit_;
        }
        const Real printed = FromSeconds(magnitude);
        // 2^(e - 1) <= printed < 2^e: the decade is that of 2^(e - 1) or the one above.
        int binary = 0;
        std::frexp(printed, &binary);
        int decade = static_cast<int>(
            std::floor(static_cast<Real>(binary - 1) * 0.30102999566398119521L)); // log10(2)
        if (decade < kMaxDecade && Power(decade + 1) <= printed) {
            ++decade;
        }
        decadeLow_ = ToSeconds(Power(decade));
        decadeHigh_ = ToSeconds(Power(decade + 1));
        halfUnit_ = ToSeconds(0.5L * Power(decade - significant_ + 1));
        return halfUnit_;
    }

private:
    // A printed value lies between 10^-340 (the least double in the smallest unit) and
    // 10^320; its last digit at most 40 places below.
    static constexpr int kMinDecade = -400;
    static constexpr int kMaxDecade = 350;

    static Real Power(int exponent) {
        static const std::vector<Real> powers = [] {
            std::vector<Real> table;
            for (int e = kMinDecade; e <= kMaxDecade + 1; ++e) {
                table.push_back(std::pow(10.0L, static_cast<Real>(e)));
            }
            return table;
        }();
        return powers[static_cast<std::size_t>(std::clamp(exponent, kMinDecade, kMaxDecade + 1) -
                                               kMinDecade)];
    }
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
    mutable Real halfUnit_ = 0.0L;
    mutable Real decadeLow_ = 1.0L;
    mutable Real decadeHigh_ = 0.0L; // no decade yet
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
    const auto first = std::adjacent_find(times.begin(), times.end());
    std::size_t run = 1;
    for (auto k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(first - times.begin(), 1));
         k < times.size(); ++k) {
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

// The listed times with the tolerance that each row's printing gives it; without a printed
// resolution all rows weigh alike.
class ListedRows {
public:
    ListedRows(const std::vector<double>& times, const PrintedResolution* resolution)
        : times_(times), resolution_(resolution),
          // The times come from the file's binary arithmetic and the reading of decimal
          // text: a few units of their last bit are no fault of the grid. (Never zero, so
          // that times that are all zero still have weights.)
          slack_(std::max(16.0L * static_cast<Real>(DBL_EPSILON) *
                              std::max(std::fabs(static_cast<Real>(times.front())),
                                       std::fabs(static_cast<Real>(times.back()))),
                          static_cast<Real>(DBL_MIN))) {}

    std::size_t Size() const { return times_.size(); }
    Real Time(std::size_t k) const { return static_cast<Real>(times_[k]); }
    Real HalfUnit(std::size_t k) const {
        return resolution_ != nullptr ? resolution_->HalfUnit(times_[k]) : 0.0L;
    }
    // How far row k may lie from a grid that the printing rounded.
    Real Tolerance(std::size_t k) const { return HalfUnit(k) * (1.0L + 1e-9L) + slack_; }
    // The same for a line that a search found, whose own arithmetic has rounded (it holds
    // the bounds as doubles: half a unit of their last bit, an eighth of the slack).
    Real SearchedTolerance(std::size_t k) const {
        return Tolerance(k) * (1.0L + 1e-6L) + 0.125L * slack_;
    }
    // A rounding error is spread evenly over ±half a unit: its variance is half²/3.
    Real Weight(std::size_t k) const {
        const Real half = HalfUnit(k);
        return 3.0L / (half * half + slack_ * slack_);
    }

private:
    const std::vector<double>& times_;
    const PrintedResolution* resolution_;
    Real slack_;
};

// The least-squares line t = start + k·step through all rows, each weighted by its printed
// resolution; kept as sums about the weighted centre, so that a given step has its start.
struct LeastSquares {
    Real sumWeights = 0.0L;
    Real meanK = 0.0L;
    Real meanT = 0.0L;
    Real sumKK = 0.0L;
    Real sumKT = 0.0L;

    Real Step() const { return sumKT / sumKK; }
    Real StartFor(Real step) const { return meanT - step * meanK; }
};

LeastSquares FitLeastSquares(const ListedRows& rows) {
    LeastSquares fit;
    Real sumK = 0.0L;
    Real sumT = 0.0L;
    for (std::size_t k = 0; k < rows.Size(); ++k) {
        const Real w = rows.Weight(k);
        fit.sumWeights += w;
        sumK += w * static_cast<Real>(k);
        sumT += w * rows.Time(k);
    }
    fit.meanK = sumK / fit.sumWeights;
    fit.meanT = sumT / fit.sumWeights;
    for (std::size_t k = 0; k < rows.Size(); ++k) {
        const Real w = rows.Weight(k);
        const Real dk = static_cast<Real>(k) - fit.meanK;
        fit.sumKK += w * dk * dk;
        fit.sumKT += w * dk * (rows.Time(k) - fit.meanT);
    }
    return fit;
}

struct Line {
    Real start = 0.0L;
    Real step = 0.0L;
};

// The row that lies farthest from `line` for what it may.
struct WorstRow {
    std::size_t row = 0;
    Real distance = 0.0L;
    Real halfUnit = 0.0L;
    bool within = false;
};

template <typename Tolerance>
WorstRow FindWorstRow(const ListedRows& rows, const Line& line, Tolerance tolerance) {
    WorstRow worst;
    Real worstRatio = -1.0L;
    for (std::size_t k = 0; k < rows.Size(); ++k) {
        const Real distance =
            std::fabs(rows.Time(k) - (line.start + line.step * static_cast<Real>(k)));
        const Real ratio = distance / tolerance(k);
        if (ratio > worstRatio) {
            worstRatio = ratio;
            worst.row = k;
            worst.distance = distance;
            worst.halfUnit = rows.HalfUnit(k);
        }
    }
    worst.within = worstRatio <= 1.0L;
    return worst;
}

bool IsFinite(const Line& line) {
    const auto largest = static_cast<Real>(DBL_MAX);
    return line.step > 0.0L && line.step <= largest && std::fabs(line.start) <= largest;
}

// Every line that passes each row within its tolerance, t_k − tol_k ≤ start + k·step ≤
// t_k + tol_k. For a step, the starts lie between the highest lower bound and the lowest
// upper bound, less step·k; only the corners of the bounds' hulls can be highest or lowest,
// and the corner is found by its edges' slopes. The gap between the two is convex in the
// step, so the steps without a gap form one interval.
class LinesWithinRounding {
public:
    explicit LinesWithinRounding(const ListedRows& rows) : rows_(rows) {
        for (std::size_t k = 0; k < rows.Size(); ++k) {
            AddToHull(lowerBounds_, k, kBelow);
            AddToHull(upperBounds_, k, kAbove);
        }
        FindSteps();
    }

    bool Any() const { return any_; }
    Real LeastStep() const { return leastStep_; }
    Real GreatestStep() const { return greatestStep_; }

    // The line that passes every row nearest to `wanted`: its step as close as possible,
    // then its start as close as possible to the fit's start for that step.
    Line Nearest(const Line& wanted, const LeastSquares& fit) const {
        const Real step = std::clamp(wanted.step, leastStep_, greatestStep_);
        const Real highest = HighestStart(step);
        const Real lowest = LowestStart(step);
        return Line{std::clamp(fit.StartFor(step), highest, std::max(highest, lowest)), step};
    }

private:
    static constexpr int kBelow = -1;
    static constexpr int kAbove = 1;
    static constexpr int kRounds = 100; // each narrows by a third or a half: far below 1 ulp

    // A corner of a hull: a row and its bound (a double holds it well within the slack).
    struct Corner {
        std::size_t k;
        double bound;
    };

    Real Bound(std::size_t k, int side) const {
        return rows_.Time(k) + static_cast<Real>(side) * rows_.Tolerance(k);
    }
    static Real Slope(const std::vector<Corner>& hull, std::size_t edge) {
        const Corner& a = hull[edge];
        const Corner& b = hull[edge + 1];
        return (static_cast<Real>(b.bound) - static_cast<Real>(a.bound)) /
               static_cast<Real>(b.k - a.k);
    }
    // The first edge of `hull` for which `past(slope)` holds (the last corner when none).
    template <typename Past>
    static std::size_t FirstEdge(const std::vector<Corner>& hull, Past past) {
        std::size_t low = 0;
        std::size_t high = hull.size() - 1;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (past(Slope(hull, middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }
    // Along the upper hull of the lower bounds the slopes fall: t − step·k rises along the
    // edges steeper than the step and is highest where they end.
    Real HighestStart(Real step) const {
        const Corner& corner =
            lowerBounds_[FirstEdge(lowerBounds_, [&](Real slope) { return slope <= step; })];
        return static_cast<Real>(corner.bound) - step * static_cast<Real>(corner.k);
    }
    // Along the lower hull of the upper bounds the slopes rise: t − step·k falls along the
    // edges less steep than the step and is lowest where they end.
    Real LowestStart(Real step) const {
        const Corner& corner =
            upperBounds_[FirstEdge(upperBounds_, [&](Real slope) { return slope >= step; })];
        return static_cast<Real>(corner.bound) - step * static_cast<Real>(corner.k);
    }
    Real Gap(Real step) const { return HighestStart(step) - LowestStart(step); }

    void FindSteps() {
        // The first and the last row alone allow no steps beyond these.
        const std::size_t last = rows_.Size() - 1;
        const auto span = static_cast<Real>(last);
        Real low = (Bound(last, kBelow) - Bound(0, kAbove)) / span;
        Real high = (Bound(last, kAbove) - Bound(0, kBelow)) / span;
        const Real lowest = low;
        const Real highest = high;
        for (int round = 0; round < kRounds; ++round) {
            const Real third = (high - low) / 3.0L;
            if (Gap(low + third) <= Gap(high - third)) {
                high -= third;
            } else {
                low += third;
            }
        }
        const Real inside = 0.5L * (low + high);
        any_ = Gap(inside) <= 0.0L;
        if (any_) {
            leastStep_ = Edge(inside, lowest);
            greatestStep_ = Edge(inside, highest);
        }
    }

    // The step nearest to `outside` whose lines still pass every row, from one that does.
    Real Edge(Real inside, Real outside) const {
        if (Gap(outside) <= 0.0L) {
            return outside;
        }
        for (int round = 0; round < kRounds; ++round) {
            const Real middle = 0.5L * (inside + outside);
            (Gap(middle) <= 0.0L ? inside : outside) = middle;
        }
        return inside;
    }

    // Andrew's monotone chain over the rows in order: the upper hull of the lower bounds,
    // the lower hull of the upper bounds.
    void AddToHull(std::vector<Corner>& hull, std::size_t k, int side) const {
        const auto largest = static_cast<Real>(DBL_MAX);
        const Corner corner{k, static_cast<double>(std::clamp(Bound(k, side), -largest, largest))};
        while (hull.size() >= 2) {
            const Corner& a = hull[hull.size() - 2];
            const Corner& b = hull.back();
            const auto ta = static_cast<Real>(a.bound);
            const Real cross =
                static_cast<Real>(b.k - a.k) * (static_cast<Real>(corner.bound) - ta) -
                (static_cast<Real>(b.bound) - ta) * static_cast<Real>(k - a.k);
            if (side == kBelow ? cross < 0.0L : cross > 0.0L) {
                break;
            }
            hull.pop_back();
        }
        hull.push_back(corner);
    }

    const ListedRows& rows_;
    std::vector<Corner> lowerBounds_; // the upper hull of t_k − tol_k
    std::vector<Corner> upperBounds_; // the lower hull of t_k + tol_k
    bool any_ = false;
    Real leastStep_ = 0.0L;
    Real greatestStep_ = 0.0L;
};

// The even grid behind times printed with too few digits. Its step and start are the
// least-squares line's over all rows where that line passes every row within the rounding
// of its printed digits; where it misses a row, the line nearest to it that passes all.
// `certain`: every grid that the printed times allow has a step within a thousandth of it.
struct RoundedGrid {
    std::optional<Line> line;
    bool certain = false;
    WorstRow worst; // of the least-squares line
};

RoundedGrid FitRoundedGrid(const ListedRows& rows) {
    const LeastSquares fit = FitLeastSquares(rows);
    RoundedGrid grid;
    const Line wanted{fit.StartFor(fit.Step()), fit.Step()};
    grid.worst = FindWorstRow(rows, wanted, [&](std::size_t k) { return rows.Tolerance(k); });
    const LinesWithinRounding lines(rows);
    if (!IsFinite(wanted) || !lines.Any()) {
        return grid;
    }
    const Line line = grid.worst.within ? wanted : lines.Nearest(wanted, fit);
    // What the search found is checked like the fit, so that no rounding of the search lets
    // a row through.
    if (!IsFinite(line) || !FindWorstRow(rows, line, [&](std::size_t k) {
                                return rows.SearchedTolerance(k);
                            }).within) {
        return grid;
    }
    grid.line = line;
    grid.certain = lines.GreatestStep() - lines.LeastStep() <= kStepCertainty * line.step;
    return grid;
}

// The grid of the step that the file states, its start from the least-squares fit: the rows
// may lie half a step (and a millionth of their time) from it.
std::optional<Line> FitStatedGrid(const ListedRows& rows, double statedStep) {
    const LeastSquares fit = FitLeastSquares(rows);
    const auto step = static_cast<Real>(statedStep);
    const Line line{fit.StartFor(step), step};
    if (!IsFinite(line) || !FindWorstRow(rows, line, [&](std::size_t k) {
                                return 0.5L * step + 1e-6L * std::fabs(rows.Time(k));
                            }).within) {
        return std::nullopt;
    }
    return line;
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

// One instant with one row or several left out, or several instants (and so several rows).
std::string RepeatedInstantsNote(const Standstills& still) {
    if (still.instants == 1) {
        return Sentence(
            still.rows == 1
                ? ShownText("Messung", "An einem Zeitpunkt steht dieselbe Zeit in mehreren "
                                       "Zeilen, wie ein Simulator sie an Knickstellen schreibt; "
                                       "je Zeitpunkt gilt die letzte Zeile, 1 Zeile ist "
                                       "ausgelassen.")
                : ShownText("Messung", "An einem Zeitpunkt steht dieselbe Zeit in mehreren "
                                       "Zeilen, wie ein Simulator sie an Knickstellen schreibt; "
                                       "je Zeitpunkt gilt die letzte Zeile, %1 Zeilen sind "
                                       "ausgelassen."),
            {still.rows});
    }
    return Sentence(ShownText("Messung",
                              "An %1 Zeitpunkten steht dieselbe Zeit in mehreren Zeilen, wie ein "
                              "Simulator sie an Knickstellen schreibt; je Zeitpunkt gilt die "
                              "letzte Zeile, %2 Zeilen sind ausgelassen."),
                    {still.instants, still.rows});
}

Fault StandsStill(const std::vector<double>& times, const Standstills& still,
                  const RowLines& lineOfRow, std::size_t column) {
    const std::size_t line = lineOfRow(still.firstRow);
    return Fault::At(FaultKind::Malformed, line, column,
                     Sentence(ShownText("Messung", "Die Zeit steht still (%1 s wie in der Zeile "
                                                   "davor)."),
                              {Number(times[still.firstRow])}));
}

Fault StandsStillOffTheGrid(const std::vector<double>& times, const Standstills& still,
                            const WorstRow& worst, const RowLines& lineOfRow, std::size_t column) {
    const std::size_t line = lineOfRow(still.firstRow);
    return Fault::At(
        FaultKind::Malformed, line, column,
        Sentence(ShownText("Messung",
                           "Die Zeit steht still (%1 s wie in der Zeile davor), und ein "
                           "gleichmäßiges Raster, auf die geschriebenen Stellen gerundet, "
                           "erklärt die Zeiten nicht: Zeile %2 liegt %3 s neben der "
                           "Ausgleichsgeraden, das Runden erklärt höchstens %4 s."),
                 {Number(times[still.firstRow]), lineOfRow(worst.row),
                  Number(static_cast<double>(worst.distance)),
                  Number(static_cast<double>(worst.halfUnit))}));
}

// A fitted start within a billionth of a step of zero is the zero that the file means: the
// fit's rounding leaves "−4E-18 s" where the file starts at 0.
double GridStart(long double fitted, double step) {
    return std::fabs(fitted) <= 1e-9L * static_cast<long double>(step)
               ? 0.0
               : static_cast<double>(fitted);
}

} // namespace

std::optional<Fault> MakeTimeAxis(std::vector<double>& times, std::vector<SignalColumn>& columns,
                                  const TimeColumnFacts& facts, const RowLines& lineOfRow,
                                  TimeBase& time, std::vector<std::string>& notes) {
    if (facts.statedStep) {
        if (const auto stated = FitStatedGrid(ListedRows(times, nullptr), *facts.statedStep)) {
            time.step = *facts.statedStep;
            time.start = GridStart(stated->start, time.step);
            notes.push_back(Sentence(
                ShownText("Messung", "Zeitachse aus dem Abtastintervall der Datei: Δt = %1 s."),
                {Number(time.step)}));
            return std::nullopt;
        }
    }
    const Standstills still = facts.mayStandStill ? FindStandstills(times) : Standstills{};
    if (still.rows == 0) {
        if (facts.statedStep) {
            notes.push_back(Sentence(ShownText("Messung", "Die Zeiten der Datei liegen nicht im "
                                                          "angegebenen Abtastintervall (Δt = %1 "
                                                          "s); die Zeiten der Datei gelten."),
                                     {Number(*facts.statedStep)}));
        }
        time.points = std::move(times);
        return std::nullopt;
    }
    if (!(times.back() > times.front())) {
        return StandsStill(times, still, lineOfRow, facts.column); // one instant is no time axis
    }

    RoundedGrid rounded;
    if (facts.printed) {
        const PrintedResolution resolution(*facts.printed, facts.unit);
        rounded = FitRoundedGrid(ListedRows(times, &resolution));
    }
    if (rounded.line && rounded.certain) {
        time.step = static_cast<double>(rounded.line->step);
        time.start = GridStart(rounded.line->start, time.step);
        notes.push_back(Sentence(
            ShownText("Messung",
                      "Die Zeiten der Datei sind mit zu wenigen Stellen geschrieben (bis zu %1 "
                      "Zeilen nacheinander mit derselben Zeit); sie liegen auf einem "
                      "gleichmäßigen Raster, gerundet auf die geschriebenen Stellen. Zeitachse "
                      "aus der Ausgleichsgeraden über alle %2 Zeilen: Beginn %3 s, Δt = %4 s."),
            {still.longest, times.size(), Number(time.start), Number(time.step)}));
        if (facts.statedStep) {
            notes.push_back(Sentence(ShownText("Messung", "Das angegebene Abtastintervall (Δt = "
                                                          "%1 s) passt nicht zu den Zeiten der "
                                                          "Datei."),
                                     {Number(*facts.statedStep)}));
        }
        return std::nullopt;
    }
    if (facts.repeats == RepeatedInstants::LastRowStands) {
        KeepLastRowOfEachInstant(times, columns);
        notes.push_back(RepeatedInstantsNote(still));
        time.points = std::move(times);
        return std::nullopt;
    }
    if (rounded.line || !facts.printed) {
        return StandsStill(times, still, lineOfRow, facts.column); // too few rows to fix a grid
    }
    return StandsStillOffTheGrid(times, still, rounded.worst, lineOfRow, facts.column);
}

} // namespace measurement::detail
