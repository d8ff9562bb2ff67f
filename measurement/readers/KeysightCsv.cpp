// SPDX-License-Identifier: GPL-3.0-or-later
// Keysight InfiniiVision CSV: "x-axis,1,2" above "second,Volt,Ampere"; the channels are empty
// where the record has no samples yet.

#include "TextHead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {

std::optional<Result<TableLayout>> RecognizeKeysight(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    if (lines.size() < 2 || !StartsWith(lines[0].text, "x-axis,")) {
        return std::nullopt;
    }
    const std::string_view unitLine = lines[1].text;
    if (!StartsWith(unitLine, "second,") && !StartsWith(unitLine, "Second,")) {
        return std::nullopt;
    }
    const std::vector<std::string_view> names = CellsOf(lines[0].text, ',', nullptr);
    const std::vector<std::string_view> units = CellsOf(unitLine, ',', nullptr);
    TableLayout layout;
    layout.separator = ',';
    layout.trailingSeparator = true;
    layout.emptyEdges = true;
    StartDataAfter(layout, lines[1]);
    layout.fields.resize(names.size());
    layout.fields[0] = TimePlan(layout, UnitFromToken(Unquoted(units[0])), "x-axis");
    for (std::size_t f = 1; f < names.size(); ++f) {
        // The header numbers the channels: "1", "2".
        std::string name = CleanName(names[f]);
        // A name made only of digits, such as "1", is shown as the translated pattern "Kanal 1".
        // Any other name keeps its cleaned text, and an empty one stays empty.
        if (!name.empty() && std::all_of(name.begin(), name.end(), IsDigit)) {
            name = Sentence(ShownText("Messung", "Kanal %1"), {name});
        }
        // A name column with no matching unit cell gets a default UnitInfo instead of reading past
        // the end of units.
        const UnitInfo unit = f < units.size() ? UnitFromToken(Unquoted(units[f])) : UnitInfo{};
        AddSignal(layout, std::move(name), unit, layout.fields[f]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
