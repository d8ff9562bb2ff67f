// SPDX-License-Identifier: GPL-3.0-or-later
// Siglent CSV in both layouts: the SDS1000X-E's key/value preamble above "Second,Volt", and
// the older SDS1000CML+/CFL/DL's preamble with a value per channel.

#include "TextHead.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {

// --- SDS1000X-E and later ----------------------------------------------------------------

std::optional<Result<TableLayout>> RecognizeSiglent(const TextHead& head) {
    // The head's lines, each with its text, as the helpers below read them.
    const std::vector<HeadLine>& lines = head.lines;
    // The header row must start with "Second,", and index 0 is rejected because this layout needs
    // a preamble above the header.
    const auto headerIndex = FindHeader(lines, "Second,");
    if (!headerIndex || *headerIndex == 0) {
        return std::nullopt;
    }
    // Set once any of the three sampling keys appears, so that a "Second," header alone, without a
    // Siglent preamble, is left to other readers.
    bool known = false;
    std::optional<double> step;
    std::vector<std::string_view> sources;
    std::vector<std::string_view> verticalUnits;
    std::vector<std::string> scaleChannels;
    for (std::size_t i = 0; i < *headerIndex; ++i) {
        const KeyValues row = SplitKeyValues(lines[i].text);
        // Rows that have a key but no value are skipped.
        if (row.values.empty()) {
            continue;
        }
        if (EqualsAny(row.key, {"Record Length", "Sample Interval", "Sample Rate"})) {
            known = true;
        }
        // Sample Interval wins over Sample Rate in either order: the rate only sets the step while
        // none is set, and a later interval overwrites a step taken from the rate.
        if (row.key == "Sample Interval") {
            step = PositiveStep(NumberWithPrefix(row.values.front()));
        } else if (row.key == "Sample Rate" && !step) {
            const auto rate = NumberWithPrefix(row.values.front());
            // A rate of zero or less is skipped to avoid dividing by it; for example, a rate of
            // 1e6 gives a step of 1e-6 s.
            if (rate && *rate > 0.0) {
                step = PositiveStep(1.0 / *rate);
            }
        } else if (row.key == "Source") {
            sources = row.values;
        } else if (row.key == "Vertical Units") {
            verticalUnits = row.values;
        } else if (row.key == "Vertical Scale") {
            // "CH1: 0.05"
            for (const std::string_view value : row.values) {
                const std::size_t colon = value.find(':');
                // Only values that start with "C" and contain a colon yield a channel name; "CH1:
                // 0.05" gives "CH1".
                if (colon != std::string_view::npos && StartsWith(value, "C")) {
                    scaleChannels.push_back(CleanName(value.substr(0, colon)));
                }
            }
        }
    }
    if (!known) {
        return std::nullopt;
    }
    const HeadLine& header = lines[*headerIndex];
    const std::vector<std::string_view> cells = CellsOf(header.text, ',', nullptr);
    // The first header cell is the time, so every further cell is a channel; for example,
    // "Second,Volt,Volt" gives two channels.
    const std::size_t channels = cells.size() - 1;
    TableLayout layout;
    layout.separator = ',';
    // Data rows may end with a separator, which the parser then ignores.
    layout.trailingSeparator = true;
    layout.statedStep = step;
    StartDataAfter(layout, header);
    layout.fields.resize(cells.size());
    layout.fields[0].role = FieldRole::Time;
    for (std::size_t k = 0; k < channels; ++k) {
        std::string name;
        // Names come from Source if its count matches the channels, else from Vertical Scale's
        // channel names, else as "Kanal k" counting from 1.
        if (sources.size() == channels) {
            name = CleanName(sources[k]);
        } else if (scaleChannels.size() == channels) {
            name = scaleChannels[k];
        } else {
            name = Sentence(ShownText("Messung", "Kanal %1"), {k + 1});
        }
        // The unit comes first from the header cell; only when that gives no known base does the
        // matching Vertical Units value stand in.
        UnitInfo unit = UnitFromToken(Unquoted(cells[1 + k]));
        if (unit.base == 0 && k < verticalUnits.size()) {
            unit = UnitFromToken(verticalUnits[k]);
        }
        AddSignal(layout, std::move(name), unit, layout.fields[1 + k]);
    }
    return Done(std::move(layout));
}

namespace {

// "CH1:1200 CH2:1200": one value per channel, each behind the channel's name.
std::vector<std::string_view> ChannelValues(std::string_view cell) {
    // Each blank-separated token must be "CH", digits, a colon and a value. Any other token
    // empties the whole result, so the row counts as not per channel; "CH1:1200 CH2:1200" gives
    // {"1200", "1200"}.
    std::vector<std::string_view> values;
    for (const std::string_view token : SplitFields(Unquoted(cell), ' ')) {
        const std::size_t colon = token.find(':');
        // colon < 3 rules out "CH:" without a digit, and the all_of check requires only digits
        // between "CH" and the colon.
        if (colon == std::string_view::npos || colon < 3 || !StartsWith(token, "CH") ||
            !std::all_of(token.begin() + 2, token.begin() + static_cast<std::ptrdiff_t>(colon),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return {};
        }
        values.push_back(Trim(token.substr(colon + 1)));
    }
    return values;
}

} // namespace

// The older Siglent layout: a preamble whose values are given per channel
// ("Sample Interval,CH1:0.0000080000000 CH2:0.0000080000000"), then "Source,CH1,CH2" and
// "Second,Volt,Volt" above the data. The data block either follows the preamble or stands
// beside it from the fourth column on, the preamble filling the first three.
std::optional<Result<TableLayout>> RecognizeSiglentLegacy(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    // Only the first kPreambleLines lines are searched, both for the header and, when the data
    // stand beside the preamble, for the preamble itself.
    const std::size_t scanned = std::min(lines.size(), kPreambleLines);
    std::optional<std::size_t> headerIndex;
    std::size_t offset = 0;
    // i + 1 < scanned because the unit row below the header must also exist; each row is tried
    // with the header in column 0 and then in column 3.
    for (std::size_t i = 0; i + 1 < scanned && !headerIndex; ++i) {
        const std::vector<std::string_view> cells = SplitFields(lines[i].text, ',');
        const std::vector<std::string_view> below = SplitFields(lines[i + 1].text, ',');
        for (const std::size_t column : {std::size_t{0}, std::size_t{3}}) {
            if (cells.size() > column + 1 && below.size() > column + 1 &&
                Trim(cells[column]) == "Source" && StartsWith(Trim(below[column]), "Second")) {
                headerIndex = i;
                offset = column;
                break;
            }
        }
    }
    if (!headerIndex) {
        return std::nullopt;
    }
    // The preamble: the rows above the header, or with the data beside it every row's first
    // three columns.
    const std::size_t preambleEnd = offset == 0 ? *headerIndex : scanned;
    bool perChannel = false;
    std::vector<std::string_view> intervals;
    std::vector<std::string_view> verticalUnits;
    for (std::size_t i = 0; i < preambleEnd; ++i) {
        const std::vector<std::string_view> cells = SplitFields(lines[i].text, ',');
        if (cells.size() < 2) {
            continue;
        }
        const std::string_view key = Trim(cells[0]);
        // Only the second cell is read, and rows whose value is not per channel are skipped, so
        // the newer single-value preamble does not qualify here.
        const std::vector<std::string_view> values = ChannelValues(cells[1]);
        if (values.empty()) {
            continue;
        }
        // Seeing one of these keys with per-channel values is what separates this layout from the
        // newer one; without it the head is not claimed.
        if (EqualsAny(key, {"Record Length", "Sample Interval", "Vertical Units"})) {
            perChannel = true;
        }
        if (key == "Sample Interval") {
            intervals = values;
        } else if (key == "Vertical Units") {
            verticalUnits = values;
        }
    }
    if (!perChannel) {
        return std::nullopt;
    }
    const HeadLine& header = lines[*headerIndex];
    // This row exists because the search above required a row below the header.
    const HeadLine& unitRow = lines[*headerIndex + 1];
    std::vector<std::string_view> names = CellsOf(header.text, ',', nullptr);
    std::vector<std::string_view> units = CellsOf(unitRow.text, ',', nullptr);
    // names drops the preamble columns and the "Source" cell; units drops only the preamble
    // columns, so units[0] is the time's unit. With offset 3, "a,b,c,Source,CH1,CH2" gives CH1,
    // CH2, and "…,Second,Volt,Volt" gives Second, Volt, Volt.
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(offset + 1));
    units.erase(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(offset));
    // Empty names left by a trailing separator are dropped, so they do not become channels.
    while (!names.empty() && Trim(names.back()).empty()) {
        names.pop_back();
    }

    TableLayout layout;
    layout.separator = ',';
    layout.trailingSeparator = true;
    // One interval for all channels is the record's; channels sampled apart have none.
    if (!intervals.empty() &&
        std::all_of(intervals.begin(), intervals.end(),
                    [&](std::string_view v) { return v == intervals.front(); })) {
        // Parsed with '.' as the decimal point; for example, "0.0000080000000" gives 8e-6 s.
        // Intervals that differ leave statedStep empty.
        layout.statedStep = PositiveStep(ParseWholeNumber(intervals.front(), '.'));
    }
    // Data begin on the line after the unit row.
    StartDataAfter(layout, unitRow);
    layout.fields.resize(offset + 1 + names.size());
    // With the data beside the preamble, the first three columns are marked as text, so the parser
    // skips them on every row.
    for (std::size_t f = 0; f < offset; ++f) {
        layout.fields[f].role = FieldRole::Text;
    }
    // units[0] exists because the header search required more than column + 1 cells in the unit
    // row.
    layout.fields[offset] = TimePlan(layout, UnitFromToken(units[0]), Trim(units[0]));
    for (std::size_t k = 0; k < names.size(); ++k) {
        // Channel k takes units[k + 1]; a missing cell gives an empty UnitInfo, and then the
        // Vertical Units value for that channel stands in.
        UnitInfo unit = k + 1 < units.size() ? UnitFromToken(units[k + 1]) : UnitInfo{};
        if (unit.base == 0 && k < verticalUnits.size()) {
            unit = UnitFromToken(verticalUnits[k]);
        }
        AddSignal(layout, CleanName(names[k]), unit, layout.fields[offset + 1 + k]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
