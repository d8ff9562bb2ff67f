// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreePhase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <span>
#include <string_view>

#include "HarmonicFit.h"
#include "RecordAnalysis.h"

namespace measurement {
namespace {

// Conversion factors kept in long double so phase angles and RMS values lose no precision;
// DescribeQuantity turns atan2's radians into the degrees stored in Phi, and Phasor turns them
// back.
constexpr long double kRadiansToDegrees = 57.295779513082320876798154814105170332L;
constexpr long double kDegreesToRadians = 0.017453292519943295769236907684886127134L;
// Divides a peak amplitude to give an RMS value, as in Fundamental and the positive-sequence
// values in Effective.
constexpr long double kSqrt2 = 1.414213562373095048801688724209698079L;
// A count of periods this close below a whole number is that number.
constexpr long double kWholePeriodSlack = 1e-9L;
// A component this small against the largest of its signal is rounding, not content.
constexpr long double kAbsentShare = 1e-9L;
// As for one phase: larger samples would overflow the sums of their squares.
constexpr double kLargestSample = 1e150;
// A share of a signal's mean square beyond its harmonics up to H that is worth a note.
constexpr long double kUnexplainedNoted = 0.01L;
// Rows summed in double before the block's sum joins the long double total.
constexpr std::size_t kSquareBlock = 2048;

// Display names of the phases, indexed 0..2 like the conductor numbers of SignalName and the
// entries of analysis.phases.
const std::array<const char*, 3> kPhaseNames = {"L1", "L2", "L3"};

// Narrows to double for Number, which takes the digit count; the notes pass 3 for a share in
// percent and 7 for the fundamental frequency.
TextArgument Decimal(long double value, int digits) {
    return Number(static_cast<double>(value), digits);
}

// Puts a column name into the translatable quote pattern, so every quoted name in a message is
// quoted the same way.
std::string Quoted(const std::string& text) {
    return Sentence(ShownText("Messung", "„%1“"), {text});
}

// Builds a list such as "1 „U1“, 2 „U2“", counting from 1 the way a column number is given in the
// options, so a message shows both ways of naming each signal column.
std::string ColumnList(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k != 0) {
            list += ", ";
        }
        list += Sentence(ShownText("Messung", "%1 „%2“"), {k + 1, names[k]});
    }
    return list;
}

// Keeps the record's column order, so index k here is column k of the record; FromNames relies on
// this when it returns positions as record columns.
std::vector<std::string> ColumnNames(const SampledRecord& record) {
    std::vector<std::string> names;
    for (const SignalColumn& column : record.columns) {
        names.push_back(column.name);
    }
    return names;
}

std::string ColumnList(const SampledRecord& record) {
    return ColumnList(ColumnNames(record));
}

// Every problem with the options shares this fault kind, so a caller can tell wrong options apart
// from a record that cannot be analysed.
Fault WrongOptions(std::string detail) {
    return Fault::Of(FaultKind::WrongOptions, std::move(detail));
}

// ---------------------------------------------------------------------------------------
// Which columns

// What a header's name says: a voltage or a current, and of which conductor (0..2 the
// phases, 3 the neutral).
struct SignalName {
    // Only a current may have conductor 3, the neutral; ReadSignalName turns down a neutral
    // voltage.
    bool current = false;
    int conductor = 0;
};

// Lowers ASCII letters only; every other byte, including the parts of multibyte characters, passes
// unchanged, so names compare without regard to case only in Latin letters.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares the whole lowered token with five spellings per phase (L-number, a/b/c, r/s/t, u/v/w
// and the bare digit) and with "n" for the neutral; an empty token or any other text gives
// nullopt.
std::optional<int> Conductor(std::string_view token) {
    std::string lower(token);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    static const std::array<std::array<const char*, 5>, 3> kNames = {
        {{"l1", "a", "r", "u", "1"}, {"l2", "b", "s", "v", "2"}, {"l3", "c", "t", "w", "3"}}};
    for (int phase = 0; phase < 3; ++phase) {
        for (const char* name : kNames[static_cast<std::size_t>(phase)]) {
            if (lower == name) {
                return phase;
            }
        }
    }
    if (lower == "n") {
        return 3;
    }
    return std::nullopt;
}

// "u_L1", "U1", "uR", "V(a)", "U(a)", "i_L2", "I(b)", "i3", "i_N".
std::optional<SignalName> ReadSignalName(std::string_view name) {
    // One character cannot hold both the role letter and a conductor.
    if (name.size() < 2) {
        return std::nullopt;
    }
    const char first = Lower(name[0]);
    std::string_view rest;
    bool current = false;
    // Bracket form: only here does 'v' count as a voltage, and the brackets are cut off, so for
    // "I(b)" substr(2, 1) gives the token "b". A name that opens a bracket but does not end with
    // ')' falls through to the plain form.
    if (name[1] == '(' && (first == 'u' || first == 'v' || first == 'i') && name.back() == ')') {
        current = first == 'i';
        rest = name.substr(2, name.size() - 3);
    } else if (first == 'u' || first == 'i') {
        current = first == 'i';
        rest = name.substr(1);
        if (!rest.empty() && (rest[0] == '_' || rest[0] == ' ' || rest[0] == '-')) {
            rest.remove_prefix(1);
        }
    } else {
        return std::nullopt;
    }
    const std::optional<int> conductor = Conductor(rest);
    // A neutral is accepted only for a current, so "uN" names no signal while "i_N" names the
    // neutral current.
    if (!conductor || (*conductor == 3 && !current)) {
        return std::nullopt;
    }
    return SignalName{current, *conductor};
}

// Appends the columns in the order of `wanted` and stops at the first name that matches no column;
// any indices found before that stay in `into`. The fault lists every signal column so the user
// can see what to write.
std::optional<Fault> FindAll(const SampledRecord& record, const std::vector<std::string>& wanted,
                             std::vector<std::size_t>& into) {
    for (const std::string& name : wanted) {
        const std::optional<std::size_t> found = FindColumn(record, name);
        if (!found) {
            return Fault::Of(FaultKind::MissingColumn,
                             Sentence(ShownText("Messung", "Die Spalte „%1“ gibt es nicht; die "
                                                           "Signalspalten sind %2."),
                                      {name, ColumnList(record)}));
        }
        into.push_back(*found);
    }
    return std::nullopt;
}

// The three phase voltages and currents that the names say, and the neutral current where
// one name says it; a fault where a phase's signal has no name or two.
std::optional<Fault> FromNames(const std::vector<std::string>& columnNames,
                               ThreePhaseColumns& columns) {
    // [current][conductor]: the columns whose names say so.
    std::array<std::array<std::vector<std::size_t>, 4>, 2> found;
    // Each column whose name reads as a signal goes into the list for its role and conductor;
    // columns that read as nothing are ignored, so extra columns do not stop the detection.
    for (std::size_t k = 0; k < columnNames.size(); ++k) {
        if (const std::optional<SignalName> name = ReadSignalName(columnNames[k])) {
            found[name->current ? 1 : 0][static_cast<std::size_t>(name->conductor)].push_back(k);
        }
    }
    // Every problem is collected before failing, joined by "; ", so one message names all missing
    // and all doubled phase signals at once.
    std::string problem;
    for (std::size_t role = 0; role < 2; ++role) {
        // Voltages are checked for the three phases, currents also for the neutral; for the
        // neutral only a doubled name is a problem, because four-wire analysis can do without a
        // neutral column.
        for (std::size_t conductor = 0; conductor < (role == 0 ? 3U : 4U); ++conductor) {
            const std::vector<std::size_t>& list = found[role][conductor];
            const std::string conductorName = conductor == 3 ? "N" : kPhaseNames[conductor];
            // Two or more columns name one signal: the names are chained pairwise as "A und B und
            // C", and the wording takes "beide" for exactly two and "alle" for more.
            if (list.size() > 1) {
                std::string names = Quoted(columnNames[list[0]]);
                for (std::size_t j = 1; j < list.size(); ++j) {
                    names = Sentence(ShownText("Messung", "%1 und %2"),
                                     {names, Quoted(columnNames[list[j]])});
                }
                if (!problem.empty()) {
                    problem += "; ";
                }
                const bool two = list.size() == 2;
                const std::string sentence =
                    role == 0 ? (two ? ShownText("Messung", "%1 nennen beide die Spannung von %2")
                                     : ShownText("Messung", "%1 nennen alle die Spannung von %2"))
                              : (two ? ShownText("Messung", "%1 nennen beide den Strom von %2")
                                     : ShownText("Messung", "%1 nennen alle den Strom von %2"));
                problem += Sentence(sentence, {names, conductorName});
            } else if (list.empty() && conductor < 3) {
                if (!problem.empty()) {
                    problem += "; ";
                }
                problem += Sentence(role == 0 ? ShownText("Messung", "keine Spalte für die "
                                                                     "Spannung von %1")
                                              : ShownText("Messung", "keine Spalte für den Strom "
                                                                     "von %1"),
                                    {conductorName});
            }
        }
    }
    // The message lists the option forms that bypass detection by name, for four-wire, three-wire
    // and two-wattmeter wiring.
    if (!problem.empty()) {
        return WrongOptions(Sentence(
            ShownText("Messung",
                      "Die drei Spannungen und Ströme sind aus den Namen der Spalten nicht "
                      "eindeutig zu erkennen (%1; die Signalspalten sind %2). Bitte die Spalten "
                      "angeben: --voltages U1,U2,U3 --currents I1,I2,I3 [--neutral-current IN] "
                      "(Vierleiter), --line-voltages U12,U23[,U31] --currents I1,I2[,I3] "
                      "(Dreileiter), --aron U13,U23,I1,I2 (Zwei-Wattmeter-Schaltung) oder "
                      "--voltages … --three-wire."),
            {problem, ColumnList(columnNames)}));
    }
    // Detection by name always yields phase voltages, and fourWire is left to FromHeaders. Each
    // list holds exactly one column at this point, so front() is that signal's column.
    columns.source = ThreePhaseSource::PhaseVoltages;
    for (std::size_t phase = 0; phase < 3; ++phase) {
        columns.voltages.push_back(found[0][phase].front());
        columns.currents.push_back(found[1][phase].front());
    }
    // A neutral current is taken only when exactly one column names it; with none, four-wire
    // analysis derives it from the phase currents.
    if (found[1][3].size() == 1) {
        columns.neutralCurrent = found[1][3].front();
    }
    return std::nullopt;
}

std::optional<Fault> FromHeaders(const SampledRecord& record, const ThreePhaseOptions& options,
                                 ThreePhaseColumns& columns) {
    if (auto error = FromNames(ColumnNames(record), columns)) {
        return error;
    }
    // With --three-wire a neutral found by name is dropped, because the analysis then has no
    // neutral conductor.
    columns.fourWire = !options.threeWire;
    if (!columns.fourWire) {
        columns.neutralCurrent.reset();
    }
    // An explicit --neutral-current replaces one found by name; CheckThreePhaseOptions has already
    // refused it together with --three-wire.
    if (options.neutralCurrent) {
        std::vector<std::size_t> neutral;
        if (auto error = FindAll(record, {*options.neutralCurrent}, neutral)) {
            return error;
        }
        columns.neutralCurrent = neutral.front();
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// Quantities as combinations of the measured columns

// Coefficients over the measured signals (the record's columns in `ThreePhaseColumns`'s
// order: voltages, currents, the neutral current).
using Combination = std::vector<long double>;

// Every derived quantity is a linear combination of the measured columns, so its spectrum and mean
// square follow from the measured signals' fits and samples without storing any derived column.
struct Quantities {
    // Index b of every Combination refers to columns[b]; isCurrent[b] decides which scale factor
    // multiplies that coefficient.
    std::vector<std::size_t> columns; // the measured signals, as record columns
    std::vector<bool> isCurrent;
    std::array<Combination, 3> phaseVoltages; // against N or the virtual star point
    std::array<Combination, 3> lineVoltages;  // u12, u23, u31
    std::array<Combination, 3> currents;
    Combination neutral; // empty in three-wire
    // The conductors' potentials against their mean: L1, L2, L3 (and N in four-wire).
    std::vector<Combination> potentials;
};

// Coefficients that pick measured signal `index` alone, with every other signal weighted 0.
Combination Unit(std::size_t size, std::size_t index) {
    Combination c(size, 0.0L);
    c[index] = 1.0L;
    return c;
}

// Adds factor times term, coefficient by coefficient; the length comes from the first term, so
// `terms` must not be empty and all terms must have the same size. Example: {{1, u13}, {−1, u23}}
// with four signals gives {1, −1, 0, 0}.
Combination Sum(const std::vector<std::pair<long double, const Combination*>>& terms) {
    Combination c(terms.front().second->size(), 0.0L);
    for (const auto& [factor, term] : terms) {
        for (std::size_t b = 0; b < c.size(); ++b) {
            c[b] += factor * (*term)[b];
        }
    }
    return c;
}

// Signals are numbered voltages first, then currents, then the neutral current, so firstCurrent is
// the count of voltage columns (3 or 2) and a measured neutral is always at index size − 1.
Quantities MakeQuantities(const ThreePhaseColumns& columns) {
    Quantities q;
    for (const std::size_t column : columns.voltages) {
        q.columns.push_back(column);
        q.isCurrent.push_back(false);
    }
    for (const std::size_t column : columns.currents) {
        q.columns.push_back(column);
        q.isCurrent.push_back(true);
    }
    if (columns.neutralCurrent) {
        q.columns.push_back(*columns.neutralCurrent);
        q.isCurrent.push_back(true);
    }
    const std::size_t size = q.columns.size();
    const std::size_t firstCurrent = columns.voltages.size();
    const long double third = 1.0L / 3.0L;

    std::array<Combination, 3>& u = q.phaseVoltages;
    std::array<Combination, 3>& line = q.lineVoltages;
    switch (columns.source) {
    // For three-wire, k = 0 gives u1 = m1 − (m1 + m2 + m3)/3, the coefficients {2/3, −1/3, −1/3},
    // which Formula shows as "(2·U1 − U2 − U3)/3".
    case ThreePhaseSource::PhaseVoltages: {
        std::array<Combination, 3> measured;
        for (std::size_t k = 0; k < 3; ++k) {
            measured[k] = Unit(size, k);
        }
        for (std::size_t k = 0; k < 3; ++k) {
            // Three-wire: against their own mean, the star point of the three.
            u[k] = columns.fourWire ? measured[k]
                                    : Sum({{1.0L, &measured[k]},
                                           {-third, &measured[0]},
                                           {-third, &measured[1]},
                                           {-third, &measured[2]}});
        }
        // Line voltage k is measured k minus measured k + 1, so k = 2 wraps to u31 = u3 − u1.
        for (std::size_t k = 0; k < 3; ++k) {
            line[k] = Sum({{1.0L, &measured[k]}, {-1.0L, &measured[(k + 1) % 3]}});
        }
        break;
    }
    case ThreePhaseSource::LineVoltages:
    case ThreePhaseSource::Aron: {
        // In two-wattmeter wiring the two voltage columns are u13 and u23, at indices 0 and 1.
        if (columns.source == ThreePhaseSource::Aron) {
            // u12 = u13 − u23, u23, u31 = −u13.
            const Combination u13 = Unit(size, 0);
            const Combination u23 = Unit(size, 1);
            line[0] = Sum({{1.0L, &u13}, {-1.0L, &u23}});
            line[1] = u23;
            line[2] = Sum({{-1.0L, &u13}});
        } else {
            line[0] = Unit(size, 0);
            line[1] = Unit(size, 1);
            // With two line voltages the third closes the loop: u31 = −u12 − u23, since the three
            // line voltages sum to zero.
            line[2] = columns.voltages.size() == 3 ? Unit(size, 2)
                                                   : Sum({{-1.0L, &line[0]}, {-1.0L, &line[1]}});
        }
        // u1N' = (u12 − u31)/3, u2N' = (u23 − u12)/3, u3N' = (u31 − u23)/3.
        for (std::size_t k = 0; k < 3; ++k) {
            // (k + 2) % 3 is the preceding line voltage: k = 0 takes line[2] = u31. The three
            // results sum to zero, which places them against the virtual star point.
            u[k] = Sum({{third, &line[k]}, {-third, &line[(k + 2) % 3]}});
        }
        break;
    }
    }
    // Measured currents sit right after the voltages; a third current that was not measured is
    // filled in below.
    for (std::size_t k = 0; k < 3; ++k) {
        if (k < columns.currents.size()) {
            q.currents[k] = Unit(size, firstCurrent + k);
        }
    }
    // With two current columns the third is −(i1 + i2), so the three phase currents sum to zero,
    // as a three-wire system requires.
    if (columns.currents.size() == 2) {
        q.currents[2] = Sum({{-1.0L, &q.currents[0]}, {-1.0L, &q.currents[1]}});
    }
    // Four-wire: the neutral current is the measured column if there is one, else −(i1 + i2 + i3)
    // by Kirchhoff's current law.
    if (columns.fourWire) {
        q.neutral =
            columns.neutralCurrent
                ? Unit(size, size - 1)
                : Sum({{-1.0L, &q.currents[0]}, {-1.0L, &q.currents[1]}, {-1.0L, &q.currents[2]}});
        // Potentials L1, L2, L3 and N = 0 against their mean.
        const Combination zero(size, 0.0L);
        // N's potential is zero against itself, so the mean of the four potentials is (u1 + u2 +
        // u3)/4 and N's own potential against that mean is −(u1 + u2 + u3)/4.
        const std::array<const Combination*, 4> potential = {&u[0], &u[1], &u[2], &zero};
        for (std::size_t k = 0; k < 4; ++k) {
            q.potentials.push_back(Sum({{1.0L, potential[k]},
                                        {-0.25L, potential[0]},
                                        {-0.25L, potential[1]},
                                        {-0.25L, potential[2]}}));
        }
    } else {
        // The phase voltages are already against the mean of the three potentials.
        for (std::size_t k = 0; k < 3; ++k) {
            q.potentials.push_back(u[k]);
        }
    }
    return q;
}

// How a quantity follows from the columns, for the user: "u_L1", "(2·u13 − u23)/3",
// "−(i1 + i2)".
std::string Formula(const SampledRecord& record, const Quantities& q, const Combination& c) {
    // Counts the nonzero coefficients; a single coefficient of exactly 1 prints just the column's
    // name.
    std::size_t terms = 0;
    std::size_t only = 0;
    for (std::size_t b = 0; b < c.size(); ++b) {
        if (c[b] != 0.0L) {
            ++terms;
            only = b;
        }
    }
    if (terms == 1 && c[only] == 1.0L) {
        return record.columns[q.columns[only]].name;
    }
    // Tries 1, 3 and 4, the denominators that MakeQuantities produces (thirds for the star point,
    // quarters for the potentials), and takes the first for which every scaled coefficient lies
    // within 1e-9 of a whole number. Example: {2/3, −1/3, −1/3} fails for 1 and gives {2, −1, −1}
    // for 3. If no denominator fits, the result is "?".
    for (const int denominator : {1, 3, 4}) {
        std::vector<long long> whole(c.size());
        bool fits = true;
        for (std::size_t b = 0; b < c.size(); ++b) {
            const long double scaled = c[b] * static_cast<long double>(denominator);
            whole[b] = std::llround(scaled);
            fits = fits && std::fabs(scaled - static_cast<long double>(whole[b])) < 1e-9L;
        }
        if (!fits) {
            continue;
        }
        // A sum that is all negative is written as −(…).
        const bool negated =
            std::all_of(whole.begin(), whole.end(), [](long long w) { return w <= 0; });
        std::string text;
        for (std::size_t b = 0; b < c.size(); ++b) {
            const long long w = negated ? -whole[b] : whole[b];
            if (w == 0) {
                continue;
            }
            // The first term carries only its own sign; each later term is joined with " + " or "
            // − ", both using the Unicode minus sign.
            text += text.empty() ? (w < 0 ? "−" : "") : (w < 0 ? " − " : " + ");
            if (w != 1 && w != -1) {
                text += std::to_string(w < 0 ? -w : w) + "·";
            }
            text += record.columns[q.columns[b]].name;
        }
        // Brackets are added only around a sum or a negated term, so a single term with a
        // denominator reads like "U12/3".
        const bool grouped = terms > 1 || negated;
        if (denominator == 1) {
            return negated ? "−(" + text + ")" : text;
        }
        return (negated ? "−" : "") + (grouped ? "(" + text + ")" : text) + "/" +
               std::to_string(denominator);
    }
    return "?";
}

// ---------------------------------------------------------------------------------------
// The fit of every measured signal at one fundamental over the analysed periods

struct MeasuredFit {
    // The time that the fitted phases refer to; AnalyzeThreePhase uses it to place the time
    // origin.
    long double centre = 0.0L;
    std::vector<FittedSignal> signals; // one per measured signal
};

// Fits the measured signals in pairs: signals b and b + 1 share one FitHarmonics call and one
// moment table, and an odd count leaves a last call with one signal. Each call's signals are
// appended in order, so into.signals[b] belongs to q.columns[b]; each call overwrites centre, so
// the last call's value is kept.
std::optional<Fault> FitMeasured(const SampledRecord& record, const Quantities& q,
                                 const HarmonicAnalysis& timing, unsigned threads,
                                 const TimeBase& time, MeasuredFit& into) {
    // One stretch: the whole periods that AnalyzeHarmonics chose, the same for every call.
    const std::array<SampleStretch, 1> stretch = {
        SampleStretch{timing.firstSample, timing.sampleCount}};
    const std::size_t harmonics = timing.harmonics;
    for (std::size_t b = 0; b < q.columns.size(); b += 2) {
        std::vector<std::span<const double>> signals;
        for (std::size_t s = b; s < std::min(b + 2, q.columns.size()); ++s) {
            signals.emplace_back(record.columns[q.columns[s]].samples);
        }
        MomentTable moments;
        // Moment tables are built only on an even grid and only when 2·H reaches kMomentRows;
        // otherwise an empty table is passed. cyclesPerSample is f1 times the step, for example 50
        // Hz at a 0.1 ms step gives 0.005.
        if (time.IsEven() && 2 * harmonics >= kMomentRows) {
            const long double cyclesPerSample =
                timing.fundamentalHz * static_cast<long double>(time.step);
            moments = ComputeMoments(signals, MomentBlockSize(cyclesPerSample, harmonics), threads);
        }
        HarmonicFitResult fit = FitHarmonics(time, signals, stretch, timing.fundamentalHz,
                                             harmonics, {false, threads, &moments});
        // A fit that cannot be solved, or that yields no stretch, fails the whole analysis rather
        // than leaving a signal without a spectrum.
        if (!fit.solvable || fit.stretches.empty()) {
            return Fault::Of(FaultKind::NotAnalysable,
                             Sentence(ShownText("Messung", "Die Abtastwerte reichen nicht aus, "
                                                           "um %1 Harmonische voneinander zu "
                                                           "trennen."),
                                      {harmonics}));
        }
        into.centre = fit.stretches.front().centre;
        for (FittedSignal& signal : fit.stretches.front().signals) {
            into.signals.push_back(std::move(signal));
        }
    }
    return std::nullopt;
}

// A quantity's coefficients times the scale factors of the signals they weigh.
Combination Scaled(const Quantities& q, const Combination& c, double voltageScale,
                   double currentScale) {
    // The scale factors enter through the coefficients, so the record's samples are left as they
    // are. Example: u1 = (2·U1 − U2 − U3)/3 with factor 10 becomes {20/3, −10/3, −10/3}.
    Combination scaled = c;
    for (std::size_t b = 0; b < scaled.size(); ++b) {
        scaled[b] *= q.isCurrent[b] ? static_cast<long double>(currentScale)
                                    : static_cast<long double>(voltageScale);
    }
    return scaled;
}

// Rows start .. start + size − 1 of a quantity, formed from the columns row by row in
// double: a sum that nearly cancels (the neutral current of a balanced load) keeps its own
// size, and a single column times 1 is its samples unchanged.
void FormRows(const SampledRecord& record, const Quantities& q,
              const std::vector<double>& coefficients, std::size_t start, std::size_t size,
              double* value) {
    // The buffer is zeroed, then each column with a nonzero coefficient adds factor times its
    // samples; the caller must provide at least `size` doubles and rows that exist in every column
    // it uses.
    std::fill(value, value + size, 0.0);
    for (std::size_t b = 0; b < q.columns.size(); ++b) {
        const double factor = coefficients[b];
        if (factor == 0.0) {
            continue;
        }
        const double* x = record.columns[q.columns[b]].samples.data() + start;
        for (std::size_t j = 0; j < size; ++j) {
            value[j] += factor * x[j];
        }
    }
}

// The mean squares of the quantities' samples over the analysed periods, each sample
// weighed as the fit weighs it (its trapezoid share where the steps vary).
std::vector<long double> MeanSquares(const SampledRecord& record, const Quantities& q,
                                     const std::vector<std::vector<double>>& coefficients,
                                     const HarmonicAnalysis& timing, const TimeBase& time) {
    // On an uneven grid each sample weighs half the distance between its neighbours, and the two
    // ends use themselves as the missing neighbour. Example with times 0, 1, 3: weights 0.5, 1.5,
    // 1.0, which add up to the span of 3. On an even grid each weight is 1 and the total is the
    // sample count.
    const std::size_t first = timing.firstSample;
    const std::size_t count = timing.sampleCount;
    const std::size_t last = first + count - 1;
    std::vector<long double> sums(coefficients.size(), 0.0L);
    long double weightSum = 0.0L;
    std::array<double, kSquareBlock> weights{};
    std::array<double, kSquareBlock> value{};
    // Each block of up to kSquareBlock rows is summed in double, and only the block's sum joins
    // the long double total, which keeps the rounding of a long sum small at double speed; every
    // quantity is formed afresh per block in the fixed buffer.
    for (std::size_t start = first; start <= last; start += kSquareBlock) {
        const std::size_t size = std::min(kSquareBlock, last + 1 - start);
        double blockWeight = 0.0;
        for (std::size_t j = 0; j < size; ++j) {
            if (time.IsEven()) {
                weights[j] = 1.0;
            } else {
                const std::size_t k = start + j;
                const double next = time.points[std::min(k + 1, last)];
                const double previous = time.points[std::max(k, first + 1) - 1];
                weights[j] = 0.5 * (next - previous);
            }
            blockWeight += weights[j];
        }
        weightSum += static_cast<long double>(blockWeight);
        for (std::size_t quantity = 0; quantity < coefficients.size(); ++quantity) {
            FormRows(record, q, coefficients[quantity], start, size, value.data());
            double square = 0.0;
            for (std::size_t j = 0; j < size; ++j) {
                square += weights[j] * value[j] * value[j];
            }
            sums[quantity] += static_cast<long double>(square);
        }
    }
    // The weighted sum divided by the total weight gives the mean square; a total weight of zero
    // gives 0 rather than a division by zero.
    for (long double& sum : sums) {
        sum = weightSum > 0.0L ? sum / weightSum : 0.0L;
    }
    return sums;
}

// A quantity's spectrum from the measured signals' fits (phases at the fit's centre) and its
// RMS from the mean square of its samples.
AnalysedSignal DescribeQuantity(const MeasuredFit& fit, const Combination& c,
                                long double meanSquare) {
    // The harmonic count comes from the first fitted signal; every fitted signal has the same
    // number of coefficients because all come from fits with the same H.
    const std::size_t harmonics = fit.signals.front().cosine.size() - 1;
    AnalysedSignal signal;
    signal.spectrum.A.assign(harmonics + 1, 0.0L);
    signal.spectrum.Phi.assign(harmonics + 1, 0.0L);
    long double largest = 0.0L;
    long double harmonicSquare = 0.0L;
    for (std::size_t n = 0; n <= harmonics; ++n) {
        long double cosine = 0.0L;
        long double sine = 0.0L;
        for (std::size_t b = 0; b < c.size(); ++b) {
            if (c[b] != 0.0L) {
                cosine += c[b] * fit.signals[b].cosine[n];
                sine += c[b] * fit.signals[b].sine[n];
            }
        }
        // Index 0 is the mean: its square counts in full toward the mean square, while a harmonic
        // of amplitude A adds A²/2, and its magnitude counts toward `largest`.
        if (n == 0) {
            signal.spectrum.A[0] = cosine;
            harmonicSquare = cosine * cosine;
            largest = std::fabs(cosine);
            continue;
        }
        // c·cos + s·sin = A·sin(· + Ø) with A·sin Ø = c and A·cos Ø = s.
        const long double amplitude = std::hypot(cosine, sine);
        signal.spectrum.A[n] = amplitude;
        // Phi in degrees from atan2(c, s): a pure sine (c = 0, s = 1) gives 0°, a pure cosine (c =
        // 1, s = 0) gives 90°; a zero amplitude gets 0° instead of an undefined angle.
        signal.spectrum.Phi[n] =
            amplitude == 0.0L ? 0.0L : std::atan2(cosine, sine) * kRadiansToDegrees;
        harmonicSquare += 0.5L * amplitude * amplitude;
        largest = std::max(largest, amplitude);
    }
    signal.harmonicRms = std::sqrt(harmonicSquare);
    // The fit is a projection: the samples' mean square is never below the harmonics' but
    // by rounding.
    signal.rms = std::sqrt(std::max(meanSquare, harmonicSquare));
    // The fundamental counts as present when A1 exceeds kAbsentShare times the largest component,
    // the mean included; an all-zero signal has none.
    signal.hasFundamental = harmonics >= 1 && signal.spectrum.A[1] > kAbsentShare * largest;
    return signal;
}

// Harmonic n as a complex number with the peak amplitude as its magnitude and Phi, turned into
// radians, as its angle.
std::complex<long double> Phasor(const AnalysedSignal& signal, std::size_t n) {
    return std::polar(signal.spectrum.A[n], signal.spectrum.Phi[n] * kDegreesToRadians);
}

// Magnitudes of the zero, positive and negative sequence for each harmonic from 1 to H, using the
// sequence operator a and its conjugate; index 0 stays 0. Example: a balanced set x, a2·x, a·x
// gives zero 0, positive |x| and negative 0.
SequenceComponents Sequences(const std::array<const AnalysedSignal*, 3>& phases) {
    const std::size_t harmonics = phases[0]->spectrum.A.size() - 1;
    const std::complex<long double> a(-0.5L, 0.866025403784438646763723170752936183L);
    const std::complex<long double> a2 = std::conj(a);
    SequenceComponents s;
    s.zero.assign(harmonics + 1, 0.0L);
    s.positive.assign(harmonics + 1, 0.0L);
    s.negative.assign(harmonics + 1, 0.0L);
    for (std::size_t n = 1; n <= harmonics; ++n) {
        const std::complex<long double> x1 = Phasor(*phases[0], n);
        const std::complex<long double> x2 = Phasor(*phases[1], n);
        const std::complex<long double> x3 = Phasor(*phases[2], n);
        s.zero[n] = std::abs(x1 + x2 + x3) / 3.0L;
        s.positive[n] = std::abs(x1 + a * x2 + a2 * x3) / 3.0L;
        s.negative[n] = std::abs(x1 + a2 * x2 + a * x3) / 3.0L;
    }
    return s;
}

// The RMS value of the fundamental, A1/√2; a spectrum without harmonic 1 gives 0.
long double Fundamental(const AnalysedSignal& signal) {
    return signal.spectrum.A.size() > 1 ? signal.spectrum.A[1] / kSqrt2 : 0.0L;
}

// √(a² − b²) for a ≥ b ≥ 0 up to rounding, formed as √((a − b)(a + b)).
long double Remainder(long double a, long double b) {
    // Rounding that leaves a slightly below b gives 0, not the root of a negative number. Example:
    // a = 5, b = 3 gives √(2·8) = 4.
    const long double product = (a - b) * (a + b);
    return product > 0.0L ? std::sqrt(product) : 0.0L;
}

EffectiveQuantities Effective(const ThreePhaseAnalysis& r) {
    EffectiveQuantities e;
    const auto square = [](long double x) { return x * x; };
    const auto& u = r.phases;
    const auto& line = r.lineVoltages;
    long double lineSum = 0.0L;
    long double lineSum1 = 0.0L;
    long double currentSum = 0.0L;
    long double currentSum1 = 0.0L;
    long double phaseSum = 0.0L;
    long double phaseSum1 = 0.0L;
    for (std::size_t k = 0; k < 3; ++k) {
        lineSum += square(line[k].rms);
        lineSum1 += square(Fundamental(line[k]));
        phaseSum += square(u[k].voltage.rms);
        phaseSum1 += square(Fundamental(u[k].voltage));
        currentSum += square(u[k].current.rms);
        currentSum1 += square(Fundamental(u[k].current));
    }
    // Four-wire: Ue = √((3·ΣU² + ΣUline²)/18). Example: a balanced 230 V set with line voltages of
    // 230·√3 gives (3·3·230² + 3·3·230²)/18 = 230², so Ue = 230 V; Ie also takes in the neutral
    // current.
    if (r.columns.fourWire) {
        e.Ue = std::sqrt((3.0L * phaseSum + lineSum) / 18.0L);
        e.Ue1 = std::sqrt((3.0L * phaseSum1 + lineSum1) / 18.0L);
        e.Ie = std::sqrt((currentSum + square(r.neutral->rms)) / 3.0L);
        e.Ie1 = std::sqrt((currentSum1 + square(Fundamental(*r.neutral))) / 3.0L);
    } else {
        // Three-wire: only the line voltages count, Ue = √(ΣUline²/9), which again gives 230 V for
        // the balanced example above.
        e.Ue = std::sqrt(lineSum / 9.0L);
        e.Ue1 = std::sqrt(lineSum1 / 9.0L);
        e.Ie = std::sqrt(currentSum / 3.0L);
        e.Ie1 = std::sqrt(currentSum1 / 3.0L);
    }
    e.UeH = Remainder(e.Ue, e.Ue1);
    e.IeH = Remainder(e.Ie, e.Ie1);
    e.THDeU = analysis::RatioIfFormable(e.UeH, e.Ue1);
    e.THDeI = analysis::RatioIfFormable(e.IeH, e.Ie1);
    // The split itself is done by the analysis library with the factor 3 for three phases; its
    // parts are copied into the effective quantities.
    const analysis::ApparentPowerSplit split =
        analysis::SplitApparentPower(e.Ue, e.Ie, e.Ue1, e.Ie1, e.UeH, e.IeH, 3.0L);
    e.Se = split.S;
    e.Se1 = split.S1;
    e.SeN = split.SN;
    e.SeH = split.SH;
    e.DeI = split.DI;
    e.DeV = split.DV;
    // PH = P − P1, summed from the phases' own non-fundamental terms, which do not cancel.
    for (const PhaseAnalysis& phase : r.phases) {
        e.P += phase.definitions.P;
        e.P1 += phase.definitions.P1;
        e.PH += phase.definitions.PH;
    }
    // U1+ and I1+ are the RMS values of the positive-sequence fundamental, peak magnitude over √2,
    // or 0 where the sequences hold no fundamental.
    const long double u1plus =
        r.voltageSequences.positive.size() > 1 ? r.voltageSequences.positive[1] / kSqrt2 : 0.0L;
    const long double i1plus =
        r.currentSequences.positive.size() > 1 ? r.currentSequences.positive[1] / kSqrt2 : 0.0L;
    e.S1plus = 3.0L * u1plus * i1plus;
    // θ1+ from the positive-sequence phasors of voltage and current.
    const auto positive = [](const std::array<PhaseAnalysis, 3>& phases, bool current) {
        const std::complex<long double> a(-0.5L, 0.866025403784438646763723170752936183L);
        const auto signal = [&](std::size_t k) -> const AnalysedSignal& {
            return current ? phases[k].current : phases[k].voltage;
        };
        return (Phasor(signal(0), 1) + a * Phasor(signal(1), 1) +
                std::conj(a) * Phasor(signal(2), 1)) /
               3.0L;
    };
    // θ is the angle of V1+ times the conjugate of I1+, the angle by which voltage leads current;
    // with S1+ = 0 the angle means nothing, so P1+ and Q1+ keep their defaults.
    if (e.S1plus > 0.0L) {
        const std::complex<long double> ratio =
            positive(r.phases, false) * std::conj(positive(r.phases, true));
        const long double theta = std::arg(ratio);
        e.P1plus = e.S1plus * std::cos(theta);
        e.Q1plus = e.S1plus * std::sin(theta);
    }
    // The part of the fundamental apparent power that the positive sequence does not carry, √(Se1²
    // − S1+²), clamped at 0.
    e.SU1 = Remainder(e.Se1, e.S1plus);
    e.PF = analysis::RatioIfFormable(e.P, e.Se);
    e.PF1plus = analysis::RatioIfFormable(e.P1plus, e.S1plus);
    return e;
}

// Every sample finite and, times its role's factor, within ±kLargestSample.
std::optional<Fault> CheckColumn(const SignalColumn& column, double factor) {
    // Dividing the limit by the factor rejects any sample whose scaled value would pass ±1e150
    // without forming that product; the factor is known to be positive because AnalyzeThreePhase
    // checks it first. Only the first offending sample, counted from 1, is reported.
    const double limit = kLargestSample / factor;
    for (std::size_t k = 0; k < column.samples.size(); ++k) {
        const double x = column.samples[k];
        if (std::isfinite(x) && std::fabs(x) <= limit) {
            continue;
        }
        // A non-finite value is reported as such before any range message, and the message names
        // the factor only where one other than 1 applies.
        if (!std::isfinite(x)) {
            return Fault::Of(FaultKind::NotAnalysable,
                             Sentence(ShownText("Messung", "Spalte „%1“: Abtastwert %2 ist keine "
                                                           "endliche Zahl."),
                                      {column.name, k + 1}));
        }
        if (factor == 1.0) {
            return Fault::Of(FaultKind::NotAnalysable,
                             Sentence(ShownText("Messung", "Spalte „%1“: Abtastwert %2 liegt "
                                                           "außerhalb von ±1e150."),
                                      {column.name, k + 1}));
        }
        return Fault::Of(FaultKind::NotAnalysable,
                         Sentence(ShownText("Messung", "Spalte „%1“: Abtastwert %2 liegt mit dem "
                                                       "Faktor %3 außerhalb von ±1e150."),
                                  {column.name, k + 1, Number(factor)}));
    }
    return std::nullopt;
}

} // namespace

// The checks run in order: empty names, only one voltage source, then two-wattmeter wiring, which
// returns early, then the combinations for phase and line voltages; the first failing check gives
// the message.
std::optional<Fault> CheckThreePhaseOptions(const ThreePhaseOptions& options) {
    const auto wrong = [](std::string detail) { return WrongOptions(std::move(detail)); };
    for (const std::vector<std::string>* list :
         {&options.voltages, &options.lineVoltages, &options.currents, &options.aron}) {
        for (const std::string& name : *list) {
            if (name.empty()) {
                return wrong(ShownText("Messung", "Eine Spalte in der Liste ist leer; die Spalten "
                                                  "werden durch Kommas getrennt angegeben, z. B. "
                                                  "--voltages 1,2,3."));
            }
        }
    }
    if (options.neutralCurrent && options.neutralCurrent->empty()) {
        return wrong(ShownText("Messung", "Der Option --neutral-current fehlt ihre Spalte."));
    }
    // Counts how many of the three voltage options are used; more than one would leave the
    // voltages ambiguous.
    const int sources = static_cast<int>(!options.voltages.empty()) +
                        static_cast<int>(!options.lineVoltages.empty()) +
                        static_cast<int>(!options.aron.empty());
    if (sources > 1) {
        return wrong(ShownText("Messung", "Die Spannungen kommen aus genau einer der Optionen "
                                          "--voltages, --line-voltages und --aron."));
    }
    // Two-wattmeter wiring takes exactly four columns and already names its currents, so the other
    // current and wiring options are refused.
    if (!options.aron.empty()) {
        if (options.aron.size() != 4) {
            return wrong(Sentence(
                ShownText("Messung", "--aron nimmt vier Spalten: U13,U23,I1,I2 (%1 angegeben)."),
                {options.aron.size()}));
        }
        if (!options.currents.empty() || options.neutralCurrent || options.threeWire) {
            return wrong(ShownText("Messung", "--aron nennt die Ströme schon und ist ein "
                                              "Dreileitersystem: --currents, --neutral-current "
                                              "und --three-wire entfallen."));
        }
        return std::nullopt;
    }
    if (options.threeWire && !options.lineVoltages.empty()) {
        return wrong(ShownText("Messung", "--three-wire gilt für --voltages; mit "
                                          "--line-voltages ist das System schon ein "
                                          "Dreileitersystem."));
    }
    if (options.neutralCurrent && (options.threeWire || !options.lineVoltages.empty())) {
        return wrong(ShownText("Messung", "Ein Dreileitersystem hat keinen Neutralleiter: "
                                          "--neutral-current gilt nur mit --voltages ohne "
                                          "--three-wire."));
    }
    // With no voltage option the columns come from the header names; --currents alone has no
    // voltages to pair with and is refused.
    if (sources == 0) {
        if (!options.currents.empty()) {
            return wrong(ShownText("Messung", "Zu --currents gehören die Spannungen: --voltages "
                                              "U1,U2,U3 oder --line-voltages U12,U23[,U31]."));
        }
        return std::nullopt;
    }
    if (options.currents.empty()) {
        return wrong(Sentence(ShownText("Messung", "Zu %1 gehört --currents mit den Spalten der "
                                                   "Ströme."),
                              {options.voltages.empty() ? "--line-voltages" : "--voltages"}));
    }
    // Only phase voltages without --three-wire make a four-wire system, which needs all three
    // currents; the neutral current comes from its own option.
    const bool fourWire = !options.voltages.empty() && !options.threeWire;
    if (!options.voltages.empty() && options.voltages.size() != 3) {
        return wrong(Sentence(
            ShownText("Messung", "--voltages nimmt drei Spalten: U1,U2,U3 (%1 angegeben)."),
            {options.voltages.size()}));
    }
    if (!options.lineVoltages.empty() && options.lineVoltages.size() != 2 &&
        options.lineVoltages.size() != 3) {
        return wrong(Sentence(ShownText("Messung", "--line-voltages nimmt drei Spalten "
                                                   "U12,U23,U31 oder zwei U12,U23 (%1 "
                                                   "angegeben)."),
                              {options.lineVoltages.size()}));
    }
    if (fourWire && options.currents.size() != 3) {
        return wrong(Sentence(ShownText("Messung", "Im Vierleitersystem nimmt --currents drei "
                                                   "Spalten: I1,I2,I3 (%1 angegeben); der Strom "
                                                   "im Neutralleiter kommt mit "
                                                   "--neutral-current."),
                              {options.currents.size()}));
    }
    // Three-wire (line voltages, or phase voltages with --three-wire) accepts two or three
    // currents, since MakeQuantities derives a missing third.
    if (!fourWire && options.currents.size() != 2 && options.currents.size() != 3) {
        return wrong(Sentence(ShownText("Messung", "Im Dreileitersystem nimmt --currents drei "
                                                   "Spalten I1,I2,I3 oder zwei I1,I2 (%1 "
                                                   "angegeben)."),
                              {options.currents.size()}));
    }
    return std::nullopt;
}

// Chooses the columns by one of three paths (two-wattmeter, explicit voltages and currents, or
// header names) after the options pass CheckThreePhaseOptions, then makes sure no column is used
// twice.
ThreePhaseColumnsResult ChooseThreePhaseColumns(const SampledRecord& record,
                                                const ThreePhaseOptions& options) {
    if (auto error = CheckThreePhaseOptions(options)) {
        return ThreePhaseColumnsResult::Failed(std::move(*error));
    }
    ThreePhaseColumns columns;
    std::optional<Fault> error;
    if (!options.aron.empty()) {
        columns.source = ThreePhaseSource::Aron;
        columns.fourWire = false;
        std::vector<std::size_t> all;
        error = FindAll(record, options.aron, all);
        if (!error) {
            // The order of --aron fixes the roles: u13 and u23 first, then i1 and i2.
            columns.voltages = {all[0], all[1]};
            columns.currents = {all[2], all[3]};
        }
    } else if (!options.voltages.empty() || !options.lineVoltages.empty()) {
        const bool phase = !options.voltages.empty();
        columns.source = phase ? ThreePhaseSource::PhaseVoltages : ThreePhaseSource::LineVoltages;
        columns.fourWire = phase && !options.threeWire;
        error = FindAll(record, phase ? options.voltages : options.lineVoltages, columns.voltages);
        if (!error) {
            error = FindAll(record, options.currents, columns.currents);
        }
        if (!error && options.neutralCurrent) {
            std::vector<std::size_t> neutral;
            error = FindAll(record, {*options.neutralCurrent}, neutral);
            if (!error) {
                columns.neutralCurrent = neutral.front();
            }
        }
    } else {
        error = FromHeaders(record, options, columns);
    }
    if (!error) {
        std::vector<std::size_t> all = columns.voltages;
        all.insert(all.end(), columns.currents.begin(), columns.currents.end());
        if (columns.neutralCurrent) {
            all.push_back(*columns.neutralCurrent);
        }
        // Every pair of chosen columns is compared, at most seven columns; for example "--voltages
        // 1,2,3 --currents 3,4,5" fails with the name of column 3.
        for (std::size_t a = 0; a < all.size() && !error; ++a) {
            for (std::size_t b = a + 1; b < all.size() && !error; ++b) {
                if (all[a] == all[b]) {
                    error = WrongOptions(Sentence(
                        ShownText("Messung", "Die Spalte „%1“ ist zweimal angegeben; jede "
                                             "Spannung und jeder Strom braucht eine eigene "
                                             "Spalte."),
                        {record.columns[all[a]].name}));
                }
            }
        }
    }
    if (error) {
        return ThreePhaseColumnsResult::Failed(std::move(*error));
    }
    return ThreePhaseColumnsResult::Of(std::move(columns));
}

// Checks the factors, chooses and checks the columns, takes f1 and the analysed periods from
// AnalyzeHarmonics, fits every measured signal and derives each quantity's spectrum, RMS, phase,
// power and collective values from those fits.
ThreePhaseResult AnalyzeThreePhase(SampledRecord& record, const ThreePhaseOptions& options) {
    const auto fail = [](Fault fault) { return ThreePhaseResult::Failed(std::move(fault)); };
    for (const double scale : {options.voltageScale, options.currentScale}) {
        // !(scale > 0) also catches NaN, which compares false with everything.
        if (!std::isfinite(scale) || !(scale > 0.0)) {
            return fail(WrongOptions(
                ShownText("Messung", "Der Faktor eines Signals muss eine positive Zahl sein.")));
        }
    }
    ThreePhaseColumnsResult chosen = ChooseThreePhaseColumns(record, options);
    if (chosen.fault) {
        return fail(std::move(*chosen.fault));
    }
    const ThreePhaseColumns& columns = *chosen.value;
    const Quantities q = MakeQuantities(columns);
    // Each measured column is checked with its own role's factor before any fit, so the sums of
    // squares cannot overflow.
    for (std::size_t b = 0; b < q.columns.size(); ++b) {
        if (auto error =
                CheckColumn(record.columns[q.columns[b]],
                            q.isCurrent[b] ? options.currentScale : options.voltageScale)) {
            return fail(std::move(*error));
        }
    }

    // f1 and the whole periods from L1's voltage and current (a line voltage shares the phase
    // voltage's fundamental), or from the first of each that is not constant: a phase that
    // carries nothing leaves the others to find it.
    const auto leading = [&](const std::vector<std::size_t>& candidates) {
        // Takes the first candidate whose samples are not all equal; a column that is empty or
        // constant throughout leaves the choice to the next, and if all are like that the first
        // candidate is used anyway.
        for (const std::size_t column : candidates) {
            const std::vector<double>& x = record.columns[column].samples;
            const auto [low, high] = std::minmax_element(x.begin(), x.end());
            if (low != x.end() && *low != *high) {
                return column;
            }
        }
        return candidates.front();
    };
    HarmonicAnalysisResult timing =
        AnalyzeHarmonics(record.time, record.columns[leading(columns.voltages)].samples,
                         record.columns[leading(columns.currents)].samples, options.harmonics);
    if (timing.fault) {
        return fail(std::move(*timing.fault));
    }
    ThreePhaseAnalysis analysis;
    analysis.columns = columns;
    analysis.voltageScale = options.voltageScale;
    analysis.currentScale = options.currentScale;
    analysis.timing = std::move(*timing.value);
    HarmonicAnalysis& h = analysis.timing;
    // The single-phase result serves only for its timing: the harmonic spectra and notes it holds
    // are cleared, because the three-phase results replace them.
    h.voltage = {};
    h.current = {};
    h.notes.clear();

    // The grid that the analysis took: a time column that only rounding keeps from being
    // even is its even grid.
    TimeBase evenTime;
    const TimeBase* time = &record.time;
    // When AnalyzeHarmonics judged the steps even but the time column is not exactly even, an even
    // grid over the same span is used: 1001 points from 0 to 0.1 s give a step of 1e-4 s. evenTime
    // must outlive the fit and MeanSquares, which receive its address.
    if (h.evenSteps && !record.time.IsEven()) {
        const std::vector<double>& t = record.time.points;
        evenTime.start = t.front();
        evenTime.step = (t.back() - t.front()) / static_cast<double>(t.size() - 1);
        time = &evenTime;
    }
    MeasuredFit fit;
    if (auto error = FitMeasured(record, q, h, options.harmonics.threads, *time, fit)) {
        return fail(std::move(*error));
    }

    // Every quantity, its coefficients scaled by its signals' factors.
    std::vector<Combination> quantities;
    // Each quantity is scaled and appended, and its position is returned; the *At arrays keep
    // these positions so the mean squares can be matched to them later.
    const auto add = [&](const Combination& c) {
        quantities.push_back(Scaled(q, c, options.voltageScale, options.currentScale));
        return quantities.size() - 1;
    };
    std::array<std::size_t, 3> voltageAt{};
    std::array<std::size_t, 3> currentAt{};
    std::array<std::size_t, 3> lineAt{};
    for (std::size_t k = 0; k < 3; ++k) {
        voltageAt[k] = add(q.phaseVoltages[k]);
        currentAt[k] = add(q.currents[k]);
        lineAt[k] = add(q.lineVoltages[k]);
    }
    // In three-wire neutralAt stays 0 and is never read, because analysis.neutral is set only for
    // four-wire.
    const std::size_t neutralAt = columns.fourWire ? add(q.neutral) : 0;
    std::vector<std::size_t> potentialAt;
    for (const Combination& potential : q.potentials) {
        potentialAt.push_back(add(potential));
    }
    // Narrowed to double for FormRows; the long double combinations still feed DescribeQuantity.
    std::vector<std::vector<double>> coefficients;
    for (const Combination& c : quantities) {
        coefficients.emplace_back(c.begin(), c.end());
    }
    const std::vector<long double> meanSquares = MeanSquares(record, q, coefficients, h, *time);
    const auto describe = [&](std::size_t at) {
        return DescribeQuantity(fit, quantities[at], meanSquares[at]);
    };

    for (std::size_t k = 0; k < 3; ++k) {
        PhaseAnalysis& phase = analysis.phases[k];
        phase.name = kPhaseNames[k];
        phase.voltageSource = Formula(record, q, q.phaseVoltages[k]);
        phase.currentSource = Formula(record, q, q.currents[k]);
        phase.voltage = describe(voltageAt[k]);
        phase.current = describe(currentAt[k]);
        analysis.lineVoltages[k] = describe(lineAt[k]);
    }
    if (columns.fourWire) {
        analysis.neutral = describe(neutralAt);
        analysis.neutralMeasured = columns.neutralCurrent.has_value();
    }

    // The origin: where L1's voltage has fundamental phase 0 (else the first signal with a
    // fundamental), moved by whole periods into the first analysed period.
    std::vector<AnalysedSignal*> signals;
    // Voltages of L1 to L3 come before the currents, so the reference is L1's voltage whenever it
    // has a fundamental.
    for (PhaseAnalysis& phase : analysis.phases) {
        signals.push_back(&phase.voltage);
    }
    for (PhaseAnalysis& phase : analysis.phases) {
        signals.push_back(&phase.current);
    }
    const auto reference = std::find_if(signals.begin(), signals.end(),
                                        [](const AnalysedSignal* s) { return s->hasFundamental; });
    long double shiftDegrees = 0.0L;
    if (reference != signals.end()) {
        shiftDegrees = (*reference)->spectrum.Phi[1];
        // The reference's fundamental has phase 0 at centre − Phi1/(360·f1); whole periods are
        // then taken off to bring that time into the first analysed period. Example: f1 = 50 Hz,
        // window start 0, origin 0.047 s gives 2.35 periods, floor 2, origin 0.007 s. The slack
        // makes 2.9999999999 count as 3, and the max keeps the origin from falling before the
        // window.
        long double origin = fit.centre - shiftDegrees / (360.0L * h.fundamentalHz);
        const long double periodsIn = (origin - h.windowStart) * h.fundamentalHz;
        origin -= std::floor(periodsIn + kWholePeriodSlack) / h.fundamentalHz;
        h.timeOrigin = std::max(origin, h.windowStart);
    } else {
        // Without any fundamental the origin is the window start, and the shift is the phase the
        // fundamental advances from there to the fit's centre.
        shiftDegrees = 360.0L * h.fundamentalHz * (fit.centre - h.windowStart);
        h.timeOrigin = h.windowStart;
    }
    // Every signal moves by the same angle, so the angles between phases and between voltage and
    // current are kept.
    for (AnalysedSignal* signal : signals) {
        MoveOrigin(*signal, shiftDegrees);
    }
    for (AnalysedSignal& line : analysis.lineVoltages) {
        MoveOrigin(line, shiftDegrees);
    }
    if (analysis.neutral) {
        MoveOrigin(*analysis.neutral, shiftDegrees);
    }
    // After the shift the reference's fundamental phase is set to exactly 0, so rounding leaves no
    // tiny residue.
    if (reference != signals.end()) {
        (*reference)->spectrum.Phi[1] = 0.0L;
    }

    // Power per phase from the shifted voltage and current spectra of that phase.
    for (PhaseAnalysis& phase : analysis.phases) {
        phase.power =
            ComputeHarmonicPowerDecomposition(phase.voltage.spectrum, phase.current.spectrum);
        phase.definitions =
            ComputeHarmonicPowerDefinitions(phase.voltage.spectrum, phase.current.spectrum);
    }
    analysis.voltageSequences = Sequences(
        {&analysis.phases[0].voltage, &analysis.phases[1].voltage, &analysis.phases[2].voltage});
    analysis.currentSequences = Sequences(
        {&analysis.phases[0].current, &analysis.phases[1].current, &analysis.phases[2].current});
    // Effective reads the phases' definitions and both sequence sets, so it must run after them.
    analysis.ieee1459 = Effective(analysis);

    CollectiveValues& din = analysis.din40110;
    // UΣ comes from the mean squares of the conductor potentials against their mean, IΣ from the
    // RMS values of the phase currents and, in four-wire, the neutral current; QΣ = √(SΣ² − P²)
    // and λ = P/SΣ.
    long double potentialSum = 0.0L;
    for (const std::size_t at : potentialAt) {
        potentialSum += meanSquares[at];
    }
    long double currentSum = 0.0L;
    for (const PhaseAnalysis& phase : analysis.phases) {
        currentSum += phase.current.rms * phase.current.rms;
    }
    if (analysis.neutral) {
        currentSum += analysis.neutral->rms * analysis.neutral->rms;
    }
    din.USigma = std::sqrt(potentialSum);
    din.ISigma = std::sqrt(currentSum);
    din.SSigma = din.USigma * din.ISigma;
    din.P = analysis.ieee1459.P;
    din.QSigma = Remainder(din.SSigma, std::fabs(din.P));
    din.lambda = analysis::RatioIfFormable(din.P, din.SSigma);

    // Notes: a limited H, a scale applied, content beyond the harmonics.
    if (h.harmonics < h.harmonicsRequested) {
        h.notes.push_back(Sentence(ShownText("Messung", "Harmonische nur bis zur %1. statt bis zur "
                                                        "%2.: die nächste läge nicht unter der "
                                                        "halben Abtastrate."),
                                   {h.harmonics, h.harmonicsRequested}));
    }
    // A factor of 1 needs no note; otherwise the note names every measured column of that role and
    // goes into the record's notes, not the harmonic notes.
    const auto scaleNote = [&](bool current, double factor) {
        if (factor == 1.0) {
            return;
        }
        std::string names;
        for (std::size_t b = 0; b < q.columns.size(); ++b) {
            if (q.isCurrent[b] == current) {
                if (!names.empty()) {
                    names += ", ";
                }
                names += Quoted(record.columns[q.columns[b]].name);
            }
        }
        record.notes.push_back(
            Sentence(current ? ShownText("Messung", "Ströme: die Werte der Spalten %1 mit %2 "
                                                    "multipliziert, in A.")
                             : ShownText("Messung", "Spannungen: die Werte der Spalten %1 mit %2 "
                                                    "multipliziert, in V."),
                     {names, Number(factor)}));
    };
    scaleNote(false, options.voltageScale);
    scaleNote(true, options.currentScale);
    for (const PhaseAnalysis& phase : analysis.phases) {
        for (const bool current : {false, true}) {
            // A phase signal whose share beyond its harmonics up to H exceeds 1 % gets a note,
            // with the share in percent to 3 digits and f1 to 7, pointing to a wrong fundamental
            // or too few harmonics.
            const long double share = UnexplainedShare(current ? phase.current : phase.voltage);
            if (share > kUnexplainedNoted) {
                h.notes.push_back(Sentence(
                    current ? ShownText("Messung", "Die Harmonischen bis zur %1. erfassen %2 % "
                                                   "des Effektivwertquadrats des Stroms %4 nicht. "
                                                   "Ist die Grundfrequenz von %3 Hz richtig? "
                                                   "Sonst die Grundfrequenz vorgeben "
                                                   "(--fundamental) oder mehr Harmonische wählen "
                                                   "(--harmonics).")
                            : ShownText("Messung", "Die Harmonischen bis zur %1. erfassen %2 % "
                                                   "des Effektivwertquadrats der Spannung %4 "
                                                   "nicht. Ist die Grundfrequenz von %3 Hz "
                                                   "richtig? Sonst die Grundfrequenz vorgeben "
                                                   "(--fundamental) oder mehr Harmonische wählen "
                                                   "(--harmonics)."),
                    {h.harmonics, Decimal(100.0L * share, 3), Decimal(h.fundamentalHz, 7),
                     phase.name}));
            }
        }
    }
    return ThreePhaseResult::Of(std::move(analysis));
}

// True exactly when the header names alone would give the three voltages and currents; FromNames
// fills a throwaway set of columns.
bool NamesThreePhases(const std::vector<std::string>& columnNames) {
    ThreePhaseColumns columns;
    return !FromNames(columnNames, columns).has_value();
}

std::vector<double> ConductorSamples(const SampledRecord& record,
                                     const ThreePhaseAnalysis& analysis,
                                     ConductorQuantity quantity) {
    // The quantities are rebuilt from the stored columns; a column outside the record gives an
    // empty result, and the row count is limited to the shortest column used.
    const Quantities q = MakeQuantities(analysis.columns);
    std::size_t rows = record.SampleCount();
    for (const std::size_t column : q.columns) {
        if (column >= record.columns.size()) {
            return {};
        }
        rows = std::min(rows, record.columns[column].samples.size());
    }
    // The quantity's enum value is used as an index: below 3 the phase voltages, 3 to 5 the line
    // voltages, from 6 the currents; N is handled on its own and has no samples in three-wire.
    const auto index = static_cast<std::size_t>(quantity);
    const Combination* combination = nullptr;
    if (quantity == ConductorQuantity::N) {
        if (!analysis.columns.fourWire) {
            return {};
        }
        combination = &q.neutral;
    } else if (index < 3) {
        combination = &q.phaseVoltages[index];
    } else if (index < 6) {
        combination = &q.lineVoltages[index - 3];
    } else {
        combination = &q.currents[index - 6];
    }
    // The same scaling as in the analysis, so the samples are in volts and amperes and match the
    // reported RMS values.
    const Combination scaled =
        Scaled(q, *combination, analysis.voltageScale, analysis.currentScale);
    const std::vector<double> coefficients(scaled.begin(), scaled.end());
    std::vector<double> samples(rows);
    FormRows(record, q, coefficients, 0, rows, samples.data());
    return samples;
}

// Gathers all nine quantities and the neutral current; an empty phase voltage while the record has
// samples means the columns did not fit the record, and then the whole result is empty.
ThreePhaseSamples ConductorSamples(const SampledRecord& record,
                                   const ThreePhaseAnalysis& analysis) {
    using enum ConductorQuantity;
    ThreePhaseSamples samples;
    samples.phaseVoltages = {ConductorSamples(record, analysis, U1),
                             ConductorSamples(record, analysis, U2),
                             ConductorSamples(record, analysis, U3)};
    samples.lineVoltages = {ConductorSamples(record, analysis, U12),
                            ConductorSamples(record, analysis, U23),
                            ConductorSamples(record, analysis, U31)};
    samples.currents = {ConductorSamples(record, analysis, I1),
                        ConductorSamples(record, analysis, I2),
                        ConductorSamples(record, analysis, I3)};
    samples.neutral = ConductorSamples(record, analysis, N);
    if (samples.phaseVoltages[0].empty() && record.SampleCount() != 0) {
        return {};
    }
    return samples;
}

} // namespace measurement
