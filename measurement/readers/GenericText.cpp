// SPDX-License-Identifier: GPL-3.0-or-later
// Text tables that no instrument wrote: CSV with a decimal point or comma, TSV, blank-
// separated text; the separator and decimal mark found from the data, names and units from
// the lines above them.

#include "TextHead.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

struct Candidate {
    char separator;
    char decimalPoint;
};

// The order matters, because Better keeps the earlier candidate on a full tie. For example, a line
// of comma-separated integers fits both ',' with '.' and ';' with ','. The ';' reading gives a
// single field, so the ',' reading wins on column count.
constexpr std::array<Candidate, 6> kCandidates{{
    {',', '.'},
    {';', ','},
    {';', '.'},
    {'\t', '.'},
    {'\t', ','},
    {' ', '.'},
}};

// A line counts only when every cell parses as a whole number with the candidate's decimal mark;
// any other cell makes the line not numeric. CellsOf reports whether the line ends in a separator.
std::optional<std::size_t> NumericFieldCount(std::string_view line, Candidate candidate,
                                             bool& trailing) {
    const std::vector<std::string_view> cells = CellsOf(line, candidate.separator, &trailing);
    if (cells.empty()) {
        return std::nullopt;
    }
    for (const std::string_view cell : cells) {
        if (!ParseWholeNumber(cell, candidate.decimalPoint)) {
            return std::nullopt;
        }
    }
    return cells.size();
}

struct CandidateFit {
    bool found = false;
    std::size_t start = 0; // index of the first data line in the head's lines
    std::size_t fields = 0;
    bool trailing = false;
    bool consistent = true; // every later line of the head fits too
};

// The first line that is not skippable and is fully numeric starts the data and fixes the field
// count. Each later line that is not skippable must give the same count. The first line that does
// not clears consistent and ends the scan.
CandidateFit Fit(const std::vector<HeadLine>& lines, Candidate candidate) {
    CandidateFit fit;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsSkippable(lines[i].text)) {
            continue;
        }
        bool trailing = false;
        const auto count = NumericFieldCount(lines[i].text, candidate, trailing);
        if (!fit.found) {
            if (count) {
                fit.found = true;
                fit.start = i;
                fit.fields = *count;
                fit.trailing = trailing;
            }
            continue;
        }
        if (!count || *count != fit.fields) {
            fit.consistent = false;
            break;
        }
    }
    return fit;
}

// Returns true only when a is strictly better, so equal fits leave the current best in place. A
// found fit beats one that was not found.
bool Better(const CandidateFit& a, const CandidateFit& b) {
    if (!b.found) {
        return a.found;
    }
    if (!a.found) {
        return false;
    }
    // The data start where the first line fits; of two readings that start there, the one
    // that fits every line after it (a ';' file may show its decimal mark only further
    // down), then the one with more columns.
    if (a.start != b.start) {
        return a.start < b.start;
    }
    if (a.consistent != b.consistent) {
        return a.consistent;
    }
    return a.fields > b.fields;
}

std::string GenericFormat(Candidate candidate) {
    switch (candidate.separator) {
    case ',':
        return "CSV";
    case ';':
        return candidate.decimalPoint == ',' ? ShownText("Messung", "CSV (Semikolon, Dezimalkomma)")
                                             : ShownText("Messung", "CSV (Semikolon)");
    case '\t':
        return candidate.decimalPoint == ',' ? ShownText("Messung", "TSV (Dezimalkomma)")
                                             : std::string("TSV");
    default:
        return ShownText("Messung", "Text (Leerzeichen)");
    }
}

// Every non-empty cell must read as a unit, and at least one cell must be non-empty; a row of
// blanks is not a unit row.
bool LooksLikeUnitRow(const std::vector<std::string_view>& cells) {
    bool any = false;
    for (const std::string_view cell : cells) {
        const std::string_view t = Unquoted(cell);
        if (t.empty()) {
            continue;
        }
        if (UnitFromToken(t).base == 0) {
            return false;
        }
        any = true;
    }
    return any;
}

} // namespace

std::optional<Result<TableLayout>> RecognizeGenericText(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    const bool whole = head.whole;
    Candidate chosen = kCandidates.front();
    CandidateFit best;
    // All six candidates are tried. The first found with the best start, consistency and field
    // count is kept, together with its separator and decimal mark.
    for (const Candidate candidate : kCandidates) {
        const CandidateFit fit = Fit(lines, candidate);
        if (Better(fit, best)) {
            best = fit;
            chosen = candidate;
        }
    }
    if (!best.found) {
        // When the head is the whole file, the message says the file holds no numbers at all.
        // Otherwise it names how many lines were searched: one line, or lines.size() lines.
        if (whole) {
            return Result<TableLayout>::Failed(Fault::Of(
                FaultKind::NotOfFormat,
                ShownText("Messung", "Die Datei enthält nur Text, keine Zeile mit Zahlen.")));
        }
        return Result<TableLayout>::Failed(Fault::Of(
            FaultKind::NotOfFormat,
            Sentence(lines.size() == 1
                         ? ShownText("Messung", "In der ersten Zeile der Datei stehen keine "
                                                "Zahlen.")
                         : ShownText("Messung", "In den ersten %1 Zeilen der Datei steht keine "
                                                "Zeile mit Zahlen."),
                     {lines.size()})));
    }
    const HeadLine& first = lines[best.start];
    // One field cannot hold both the time and a signal, so at least two are required.
    if (best.fields < 2) {
        return Result<TableLayout>::Failed(
            Fault::At(FaultKind::Malformed, first.number, 0,
                      ShownText("Messung", "Die Tabelle hat nur eine Spalte; gebraucht werden "
                                           "eine Zeitspalte und mindestens eine Signalspalte.")));
    }

    TableLayout layout;
    layout.format = GenericFormat(chosen);
    layout.separator = chosen.separator;
    layout.decimalPoint = chosen.decimalPoint;
    // Blank-separated text gets no trailing separator; every other separator allows one.
    layout.trailingSeparator = chosen.separator != ' ';
    StartDataAt(layout, first);

    // The header is the text line above the data (blank lines may stand between); a row of
    // units may sit between the names and the data.
    std::vector<std::string> names(best.fields);
    std::vector<UnitInfo> units(best.fields);
    // A leading '#' is dropped, so a header written as a comment line still gives names.
    auto headerCells = [&](std::size_t index) {
        std::string_view text = Trim(lines[index].text);
        if (!text.empty() && text.front() == '#') {
            text = Trim(text.substr(1));
        }
        return CellsOf(text, chosen.separator, nullptr);
    };
    const std::optional<std::size_t> above = ContentLineAbove(lines, best.start);
    if (above) {
        std::vector<std::string_view> cells = headerCells(*above);
        std::size_t nameRow = *above;
        // Names and units are taken only when the line above has as many cells as the data.
        // Otherwise the names stay empty and the units unknown.
        if (cells.size() == best.fields) {
            const std::optional<std::size_t> twoAbove = ContentLineAbove(lines, *above);
            // A unit row is accepted only when the line above it also has the full number of
            // cells; that line then supplies the names.
            if (LooksLikeUnitRow(cells) && twoAbove &&
                headerCells(*twoAbove).size() == best.fields) {
                for (std::size_t f = 0; f < best.fields; ++f) {
                    units[f] = UnitFromToken(Unquoted(cells[f]));
                }
                nameRow = *twoAbove;
                cells = headerCells(nameRow);
            }
            // A first column named as a frequency marks a spectrum, which is refused rather than
            // read as time.
            if (IsFrequencyName(cells[0])) {
                return SpectrumRefused(lines[nameRow], cells[0]);
            }
            for (std::size_t f = 0; f < best.fields; ++f) {
                names[f] = CleanName(cells[f]);
                // A unit taken from the unit row has priority over a unit written inside the name.
                if (units[f].base == 0) {
                    units[f] = UnitFromName(cells[f]);
                }
            }
        }
    }

    layout.fields.resize(best.fields);
    layout.fields[0] = TimePlan(layout, units[0], names[0]);
    for (std::size_t f = 1; f < best.fields; ++f) {
        // An unnamed signal column is named by its position counted from 1 (f + 1), which includes
        // the time column.
        AddSignal(layout, names[f].empty() ? ColumnFallbackName(f + 1) : names[f], units[f],
                  layout.fields[f]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
