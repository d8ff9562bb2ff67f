// SPDX-License-Identifier: GPL-3.0-or-later
// PicoScope CSV: the names (Time, Channel A, …), a row of every column's unit in brackets
// ((ms), (V), …), a blank line, then the data.

#include "TextHead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

// "(ms)", "(V)": a unit in brackets, as PicoScope writes its units row.
bool IsBracketedUnit(std::string_view cell) {
    cell = Unquoted(cell);
    return cell.size() >= 3 && cell.front() == '(' && cell.back() == ')';
}

} // namespace

// Row 1 the names (Time, Channel A, …), row 2 every column's unit in brackets, then a blank
// line and the data; comma- or tab-separated.
std::optional<Result<TableLayout>> RecognizePicoScope(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    if (lines.size() < 3) {
        return std::nullopt;
    }
    std::optional<char> separator;
    for (const char candidate : {',', '\t', ';'}) {
        if (lines[0].text.find(candidate) != std::string_view::npos &&
            lines[1].text.find(candidate) != std::string_view::npos) {
            separator = candidate;
            break;
        }
    }
    if (!separator) {
        return std::nullopt;
    }
    const std::vector<std::string_view> names = CellsOf(lines[0].text, *separator, nullptr);
    const std::vector<std::string_view> units = CellsOf(lines[1].text, *separator, nullptr);
    if (names.size() < 2 || units.size() != names.size() ||
        !std::all_of(units.begin(), units.end(), IsBracketedUnit)) {
        return std::nullopt;
    }
    if (IsFrequencyName(units[0]) || IsFrequencyName(names[0])) {
        return SpectrumRefused(IsFrequencyName(units[0]) ? lines[1] : lines[0],
                               IsFrequencyName(units[0]) ? units[0] : names[0]);
    }
    const UnitInfo timeUnit = UnitFromToken(units[0]);
    if (timeUnit.base != 's') {
        return std::nullopt;
    }
    const HeadLine* data = FirstContentLine(lines, 2);
    if (!Trim(lines[2].text).empty() || data == nullptr) {
        return std::nullopt;
    }
    TableLayout layout;
    layout.separator = *separator;
    layout.trailingSeparator = true;
    // With tabs or semicolons PicoScope writes the decimal mark of the computer's language.
    layout.decimalPoint = DecimalPointOf(data, *separator);
    StartDataAt(layout, *data);
    layout.fields.resize(names.size());
    layout.fields[0] = TimePlan(layout, timeUnit, CleanName(names[0]));
    for (std::size_t f = 1; f < names.size(); ++f) {
        AddSignal(layout, CleanName(names[f]), UnitFromToken(units[f]), layout.fields[f]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
