// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordAnalysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "measurement/readers/ReaderText.h"

namespace measurement {
namespace {

// Only ASCII A–Z are folded to lower case; other bytes, such as those of UTF-8 umlauts, must match
// exactly, and the lengths must agree.
bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::string ColumnList(const SampledRecord& record) {
    std::string list;
    // Columns are numbered from 1, the numbering FindColumn accepts.
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        if (k != 0) {
            list += ", ";
        }
        list += Sentence(ShownText("Messung", "%1 „%2“"), {k + 1, record.columns[k].name});
    }
    return list;
}

// The column asked for, or the file's own choice unless it is the other signal's column,
// or the first column that the other signal does not take.
std::optional<std::size_t> Choose(const SampledRecord& record,
                                  const std::optional<std::string>& wanted,
                                  std::optional<std::size_t> fromFile,
                                  std::optional<std::size_t> taken, std::optional<Fault>& error) {
    // A named column is either returned or leaves a fault in error with an empty result; the
    // comparison with taken only sees a found index, since an empty found is handled first.
    if (wanted) {
        const std::optional<std::size_t> found = FindColumn(record, *wanted);
        if (!found) {
            error = Fault::Of(FaultKind::MissingColumn,
                              Sentence(ShownText("Messung", "Die Spalte „%1“ gibt es nicht; die "
                                                            "Signalspalten sind %2."),
                                       {*wanted, ColumnList(record)}));
        } else if (found == taken) {
            error = Fault::Of(FaultKind::WrongOptions,
                              Sentence(ShownText("Messung", "Spannung und Strom brauchen zwei "
                                                            "verschiedene Spalten; „%1“ ist schon "
                                                            "die des anderen Signals."),
                                       {*wanted}));
            return std::nullopt;
        }
        return found;
    }
    // The file's column is used only when it lies inside the record and is not the other signal's;
    // otherwise the search below runs.
    if (fromFile && *fromFile < record.columns.size() && fromFile != taken) {
        return fromFile;
    }
    // A column in another unit (a distance, a temperature beside the signals) is no voltage
    // or current unless the user names it.
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        const std::string& unit = record.columns[k].unit;
        // Comparing k with an empty taken is always unequal, so with no other signal the first
        // column with no unit, V or A is chosen; when no column qualifies the result is empty and
        // error stays unset.
        if (k != taken && (unit.empty() || unit == "V" || unit == "A")) {
            return k;
        }
    }
    return std::nullopt;
}

// A name that says current: "i", "I", "I(R1)", "i(v1)", "i_L1", "I1".
bool NamesCurrent(const SignalColumn& column) {
    if (column.unit == "A") {
        return true;
    }
    const std::string_view name = column.name;
    // Names such as "Iout" or "input" start with i but fail the second-character test, so they do
    // not name a current.
    if (name.empty() || (name[0] != 'i' && name[0] != 'I')) {
        return false;
    }
    return name.size() == 1 || name[1] == '(' || name[1] == '_' || name[1] == ' ' ||
           (name[1] >= '0' && name[1] <= '9');
}

// Multiplies a signal's samples by its factor; a column that a factor made a voltage or a
// current takes that unit, since every figure shows it in V or A.
void Scale(SampledRecord& record, std::size_t column, double factor, SignalRole role) {
    const bool voltage = role == SignalRole::Voltage;
    const char unit = voltage ? 'V' : 'A';
    SignalColumn& signal = record.columns[column];
    // An exact factor of 1 leaves the samples untouched and only relabels a column whose stated
    // unit differs from the role's, so a V column taken as current becomes A.
    if (factor == 1.0) {
        // Volts taken as a current (a shunt, a probe) or amperes as a voltage: the figures
        // are in the role's unit, and the note says how to scale.
        const std::string roleUnit(1, unit);
        if (!signal.unit.empty() && signal.unit != roleUnit) {
            record.notes.push_back(Sentence(
                voltage ? ShownText("Messung", "Spannung u: die Spalte „%1“ ist in %2; ihre "
                                               "Werte gelten ohne Faktor als V.")
                        : ShownText("Messung", "Strom i: die Spalte „%1“ ist in %2; ihre Werte "
                                               "gelten ohne Faktor als A (eine Stromzange mit "
                                               "100 mV/A braucht den Faktor 10)."),
                {signal.name, signal.unit}));
            signal.unit = roleUnit;
        }
        return;
    }
    // Scaling happens in place on the record, so the caller's samples carry the factor afterwards;
    // with factor 10 a current sample of 0.25 becomes 2.5 A.
    for (double& sample : signal.samples) {
        sample *= factor;
    }
    if (signal.unit.empty()) {
        record.notes.push_back(
            Sentence(voltage ? ShownText("Messung", "Spannung u: die Werte der Spalte „%1“ mit %2 "
                                                    "multipliziert, in V.")
                             : ShownText("Messung", "Strom i: die Werte der Spalte „%1“ mit %2 "
                                                    "multipliziert, in A."),
                     {signal.name, Number(factor)}));
    } else {
        record.notes.push_back(Sentence(
            voltage ? ShownText("Messung", "Spannung u: die Werte der Spalte „%1“ (%2) mit %3 "
                                           "multipliziert, in V.")
                    : ShownText("Messung", "Strom i: die Werte der Spalte „%1“ (%2) mit %3 "
                                           "multipliziert, in A."),
            {signal.name, signal.unit, Number(factor)}));
    }
    // Whatever the column's unit was, a scaled column ends in the role's unit.
    signal.unit = std::string(1, unit);
}

} // namespace

std::optional<std::size_t> FindColumn(const SampledRecord& record, std::string_view wanted) {
    std::size_t number = 0;
    const auto [end, problem] =
        std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
    // A string that is a whole unsigned decimal is taken only as a 1-based column number: "2"
    // names the second column even if another is called "2", and "0" or a number past the last
    // column gives no match without trying the names.
    if (problem == std::errc() && end == wanted.data() + wanted.size()) {
        if (number >= 1 && number <= record.columns.size()) {
            return number - 1;
        }
        return std::nullopt;
    }
    // Exact names are tried before the case-blind match, so with columns "U" and "u" the wanted
    // "u" finds the second.
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        if (record.columns[k].name == wanted) {
            return k;
        }
    }
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        if (SameLetters(record.columns[k].name, wanted)) {
            return k;
        }
    }
    return std::nullopt;
}

RecordAnalysisResult AnalyzeRecord(SampledRecord& record, const RecordAnalysisOptions& options) {
    const auto fail = [](Fault fault) { return RecordAnalysisResult::Failed(std::move(fault)); };
    // Checks run in order: a column must exist, both factors must be finite and positive, then the
    // columns are chosen; the first failure ends the analysis.
    if (record.columns.empty()) {
        return fail(Fault::Of(FaultKind::NotAnalysable,
                              ShownText("Messung", "Die Datei enthält keine Signalspalte.")));
    }
    for (const double scale : {options.voltageScale, options.currentScale}) {
        // Both factors are checked even when only one signal is present.
        if (!std::isfinite(scale) || !(scale > 0.0)) {
            return fail(
                Fault::Of(FaultKind::WrongOptions,
                          ShownText("Messung", "Der Faktor eines Signals muss eine positive Zahl "
                                               "sein.")));
        }
    }
    std::optional<Fault> error;
    std::optional<std::size_t> voltage;
    std::optional<std::size_t> current;
    // With a single column and not both options given, the column gets one role: current when the
    // current option is set, or when no voltage option is set and the file marks column 0 as
    // current or names no voltage column and the name says current; otherwise voltage.
    if (record.columns.size() == 1 && !(options.voltageColumn && options.currentColumn)) {
        // One signal: the role the options give, else the one the file states.
        const bool isCurrent =
            options.currentColumn || (!options.voltageColumn &&
                                      (record.currentColumn == std::size_t{0} ||
                                       (!record.voltageColumn && NamesCurrent(record.columns[0]))));
        (isCurrent ? current : voltage) =
            Choose(record, isCurrent ? options.currentColumn : options.voltageColumn,
                   std::size_t{0}, std::nullopt, error);
    } else if (options.voltageColumn || !options.currentColumn) {
        // A column given by the user is settled first, so the other signal keeps clear of it.
        voltage = Choose(record, options.voltageColumn, record.voltageColumn, std::nullopt, error);
        // Voltage is chosen first unless only the current option is set; when no voltage column
        // comes back, current is not sought.
        if (voltage) {
            current = Choose(record, options.currentColumn, record.currentColumn, voltage, error);
        }
    } else {
        // Here only the current column is given, so it is settled first and voltage keeps clear of
        // it.
        current = Choose(record, options.currentColumn, record.currentColumn, std::nullopt, error);
        if (current) {
            voltage = Choose(record, options.voltageColumn, record.voltageColumn, current, error);
        }
    }
    if (error) {
        return fail(std::move(*error));
    }
    // Reached when no column qualified and no fault was raised, for instance several columns all
    // in units other than V or A.
    if (!voltage && !current) {
        return fail(Fault::Of(FaultKind::WrongOptions,
                              Sentence(ShownText("Messung", "Die Datei enthält nur eine "
                                                            "Signalspalte („%1“); Spannung und "
                                                            "Strom können nicht beide aus ihr "
                                                            "stammen."),
                                       {record.columns.front().name})));
    }
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        const SignalColumn& column = record.columns[k];
        // Columns not chosen and in some unit other than V or A get a note; unit-less or V/A
        // columns left over pass silently.
        if (k != voltage && k != current && !column.unit.empty() && column.unit != "V" &&
            column.unit != "A") {
            record.notes.push_back(Sentence(ShownText("Messung", "Die Spalte „%1“ ist in %2, weder "
                                                                 "Spannung noch Strom, und bleibt "
                                                                 "außer Acht."),
                                            {column.name, column.unit}));
        }
    }
    if (voltage) {
        // Scaling comes after the choice, so the unit tests in Choose and the note loop see the
        // file's own units.
        Scale(record, *voltage, options.voltageScale, SignalRole::Voltage);
    }
    if (current) {
        Scale(record, *current, options.currentScale, SignalRole::Current);
    }

    // Both signals go to the joint analysis; a single one goes to AnalyzeSignal with its role.
    HarmonicAnalysisResult harmonics =
        voltage && current
            ? AnalyzeHarmonics(record.time, record.columns[*voltage].samples,
                               record.columns[*current].samples, options.harmonics)
            : AnalyzeSignal(record.time, record.columns[voltage ? *voltage : *current].samples,
                            voltage ? SignalRole::Voltage : SignalRole::Current, options.harmonics);
    if (harmonics.fault) {
        return fail(std::move(*harmonics.fault));
    }
    RecordAnalysis analysis;
    analysis.voltageColumn = voltage;
    analysis.currentColumn = current;
    // The value is taken as present whenever no fault is set.
    analysis.harmonics = std::move(*harmonics.value);
    if (analysis.HasBoth()) {
        // The power table and the definitions need both signals and are not computed for one.
        analysis.power = ComputeHarmonicPowerDecomposition(analysis.harmonics.voltage.spectrum,
                                                           analysis.harmonics.current.spectrum);
        // One RMS per signal: the definitions take the samples' effective values over the
        // analysed periods, as the facts show them, not those of the harmonics up to H.
        analysis.definitions = analysis::WithSampleEffectiveValues(
            ComputeHarmonicPowerDefinitions(analysis.harmonics.voltage.spectrum,
                                            analysis.harmonics.current.spectrum),
            analysis.harmonics.voltage.rms, analysis.harmonics.current.rms);
    }
    return RecordAnalysisResult::Of(std::move(analysis));
}

} // namespace measurement
