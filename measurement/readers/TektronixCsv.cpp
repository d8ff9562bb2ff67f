// SPDX-License-Identifier: GPL-3.0-or-later
// Tektronix CSV: the TDS/TBS layout (metadata in columns A–C of the first rows, time and
// value in D–E, one file per channel) and the DPO/MSO layout (a key/value preamble above
// TIME,CH1,…).

#include "TextHead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

// Keys of the TDS/TBS metadata are looked for only in this many leading rows; later rows are not
// searched for metadata.
constexpr std::size_t kTektronixTdsMetadataRows = 18;

} // namespace

// A file is claimed only when its first line starts with "Record Length," and its fourth and fifth
// cells read as numbers. Otherwise the function returns nullopt, so another recognizer can try the
// file.
std::optional<Result<TableLayout>> RecognizeTektronixTds(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    if (lines.empty() || !StartsWith(lines[0].text, "Record Length,")) {
        return std::nullopt;
    }
    const std::vector<std::string_view> cells = SplitFields(lines[0].text, ',');
    // The size check comes first, so cells[3] and cells[4] exist before they are parsed.
    if (cells.size() < 5 || !ParseWholeNumber(cells[3], '.') || !ParseWholeNumber(cells[4], '.')) {
        return std::nullopt;
    }
    TableLayout layout;
    layout.separator = ',';
    layout.trailingSeparator = true;
    // The data start on the first line itself, because metadata and samples share the same rows.
    StartDataAt(layout, lines[0]);
    // This is the signal's name unless a non-empty "Source" value replaces it.
    std::string source = "CH";
    UnitInfo unit;
    UnitInfo timeUnit;
    // std::min keeps a file shorter than the metadata block from being indexed past its last line.
    for (std::size_t i = 0; i < std::min(lines.size(), kTektronixTdsMetadataRows); ++i) {
        const std::vector<std::string_view> row = SplitFields(lines[i].text, ',');
        const std::string_view key = Trim(row.front());
        const std::string_view value = row.size() > 1 ? Unquoted(row[1]) : std::string_view{};
        if (key == "Sample Interval") {
            // PositiveStep leaves statedStep empty for a missing, zero, negative or non-finite
            // interval.
            layout.statedStep = PositiveStep(ParseWholeNumber(value, '.'));
        } else if (key == "Source" && !value.empty()) {
            source = CleanName(value);
        } else if (key == "Vertical Units") {
            unit = UnitFromToken(value);
        } else if (key == "Horizontal Units") {
            timeUnit = UnitFromToken(value);
        } else if (key == "Pt Fmt" && value == "ENV") {
            // An envelope record is refused at the line that names its point format. It is not
            // read as samples.
            return Result<TableLayout>::Failed(Fault::At(
                FaultKind::NotAWaveform, lines[i].number, 0,
                ShownText("Messung", "Die Aufzeichnung ist eine Hüllkurve (Pt Fmt ENV) mit "
                                     "Minimum und Maximum je Zeitpunkt, keine Abtastwerte.")));
        }
    }
    // The file has five fields: three text cells for the metadata, time in the fourth and the one
    // signal in the fifth. trailingSeparator allows a comma after the value.
    layout.fields.resize(5);
    layout.fields[0].role = FieldRole::Text;
    layout.fields[1].role = FieldRole::Text;
    layout.fields[2].role = FieldRole::Text;
    layout.fields[3] = TimePlan(layout, timeUnit, "Horizontal Units");
    AddSignal(layout, source, unit, layout.fields[4]);
    return Done(std::move(layout));
}

std::optional<Result<TableLayout>> RecognizeTektronixDpo(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    const auto headerIndex = FindHeader(lines, "TIME,");
    if (!headerIndex || *headerIndex == 0) {
        return std::nullopt;
    }
    std::vector<std::string_view> units;
    std::optional<double> step;
    UnitInfo timeUnit;
    // At least one listed preamble key must appear above the header. A CSV that merely starts with
    // "TIME," is not claimed.
    bool known = false;
    for (std::size_t i = 0; i < *headerIndex; ++i) {
        const KeyValues row = SplitKeyValues(lines[i].text);
        if (EqualsAny(row.key, {"Model", "Firmware Version", "Record Length", "Sample Interval",
                                "Waveform Type", "Point Format"})) {
            known = true;
        }
        if (row.key == "Sample Interval" && !row.values.empty()) {
            step = PositiveStep(ParseWholeNumber(row.values.front(), '.'));
        } else if (row.key == "Vertical Units") {
            // "Vertical Units" gives one unit per signal column in header order, so units[f - 1]
            // belongs to names[f].
            units = row.values;
        } else if (row.key == "Horizontal Units" && !row.values.empty()) {
            timeUnit = UnitFromToken(row.values.front());
        }
    }
    if (!known) {
        return std::nullopt;
    }
    const HeadLine& header = lines[*headerIndex];
    // CellsOf drops the empty last cell that a trailing comma leaves, so no nameless signal column
    // is added.
    const std::vector<std::string_view> names = CellsOf(header.text, ',', nullptr);
    TableLayout layout;
    layout.separator = ',';
    layout.trailingSeparator = true;
    layout.statedStep = step;
    StartDataAfter(layout, header);
    layout.fields.resize(names.size());
    layout.fields[0] = TimePlan(layout, timeUnit, "TIME");
    for (std::size_t f = 1; f < names.size(); ++f) {
        // Signal columns beyond the listed units get a default UnitInfo.
        const UnitInfo unit = f - 1 < units.size() ? UnitFromToken(units[f - 1]) : UnitInfo{};
        AddSignal(layout, CleanName(names[f]), unit, layout.fields[f]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
