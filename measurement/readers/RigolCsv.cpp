// SPDX-License-Identifier: GPL-3.0-or-later
// Rigol CSV: X,CH1,…,Start,Increment above "Sequence,Volt,…,t0,dt" and the samples' index, or
// above "Second,Volt,…" and the listed times.

#include "TextHead.h"

#include <cmath>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {

std::optional<Result<TableLayout>> RecognizeRigol(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    if (lines.size() < 2 || !StartsWith(lines[0].text, "X,")) {
        return std::nullopt;
    }
    const HeadLine& names = lines[0];
    const HeadLine& units = lines[1];
    const bool sequence = StartsWith(units.text, "Sequence,");
    if (!sequence && !StartsWith(units.text, "Second,")) {
        return std::nullopt;
    }
    const std::vector<std::string_view> nameCells = CellsOf(names.text, ',', nullptr);
    const std::vector<std::string_view> unitCells = CellsOf(units.text, ',', nullptr);
    // If a column is not found, its index stays at nameCells.size().
    std::size_t start = nameCells.size();
    std::size_t increment = nameCells.size();
    for (std::size_t f = 1; f < nameCells.size(); ++f) {
        if (Trim(nameCells[f]) == "Start") {
            start = f;
        } else if (Trim(nameCells[f]) == "Increment") {
            increment = f;
        }
    }
    // The channels are the columns between X and whichever of Start or Increment comes first. For
    // "X,CH1,CH2,Start,Increment", start is 3, so there are 2 channels. If neither column is
    // found, every column after X counts as a channel.
    const std::size_t channels = std::min(start, increment) - 1;
    if (channels == 0) {
        // A failed Result, unlike nullopt, claims the lines as Rigol's and carries the error with
        // them.
        return Result<TableLayout>::Failed(
            Fault::At(FaultKind::Malformed, names.number, 0,
                      ShownText("Messung", "Die Rigol-Kopfzeile nennt keinen Kanal.")));
    }

    TableLayout layout;
    layout.separator = ',';
    layout.trailingSeparator = true;
    StartDataAfter(layout, units);
    // Only X and the channel columns get fields. Start, Increment and any later columns are left
    // without one.
    layout.fields.resize(1 + channels);
    if (sequence) {
        // The values of t0 and dt sit in the units row, under the Start and Increment names. If
        // that row is too short, or a name is missing, the file is refused.
        if (start >= unitCells.size() || increment >= unitCells.size()) {
            return Result<TableLayout>::Failed(Fault::At(
                FaultKind::Malformed, units.number, 0,
                ShownText("Messung", "Die Rigol-Datei nennt den Beginn und die Schrittweite der "
                                     "Zeitachse (Start, Increment) nicht.")));
        }
        const auto t0 = ParseWholeNumber(unitCells[start], '.');
        const auto dt = PositiveStep(ParseWholeNumber(unitCells[increment], '.'));
        if (!t0 || !std::isfinite(*t0)) {
            return Result<TableLayout>::Failed(Fault::At(
                FaultKind::Malformed, units.number, start + 1,
                Sentence(ShownText("Messung", "Der Beginn der Zeitachse %1 ist keine Zahl."),
                         {Quoted(Trim(unitCells[start]))})));
        }
        if (!dt) {
            return Result<TableLayout>::Failed(Fault::At(
                FaultKind::Malformed, units.number, increment + 1,
                Sentence(ShownText("Messung",
                                   "Die Schrittweite der Zeitachse %1 ist keine positive Zahl."),
                         {Quoted(Trim(unitCells[increment]))})));
        }
        // Column 0 holds sample indexes, not times, so it is read as a plain number. The time axis
        // then comes from gridStart and gridStep, and a note tells the user the values of t0 and
        // Δt.
        layout.timeListed = false;
        layout.gridStart = *t0;
        layout.gridStep = *dt;
        layout.fields[0].role = FieldRole::Number; // the sample's index
        layout.notes.push_back(Sentence(ShownText("Messung", "Zeitachse aus Start und Increment "
                                                             "der Datei: t0 = %1 s, Δt = %2 s."),
                                        {Number(*t0), Number(*dt)}));
    } else {
        layout.fields[0].role = FieldRole::Time;
    }
    // Channel k is column 1 + k. Its unit comes from the same cell of the units row, or defaults
    // when that row is shorter.
    for (std::size_t k = 0; k < channels; ++k) {
        const UnitInfo unit =
            1 + k < unitCells.size() ? UnitFromToken(Unquoted(unitCells[1 + k])) : UnitInfo{};
        AddSignal(layout, CleanName(nameCells[1 + k]), unit, layout.fields[1 + k]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
