// SPDX-License-Identifier: GPL-3.0-or-later
// ngspice's wrdata: printf's "% .8e" numbers in blank-separated columns, a row of names with
// wr_vecnames, and a time column before every vector unless wr_singlescale is set.

#include "TextHead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

bool IsNgspiceNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) {
        return false;
    }
    ++i;
    if (i >= text.size() || text[i] != '.') {
        return false;
    }
    ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (digits == 0 || i >= text.size() || text[i] != 'e') {
        return false;
    }
    ++i;
    if (i >= text.size() || (text[i] != '+' && text[i] != '-')) {
        return false;
    }
    ++i;
    digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    return digits >= 2 && i == text.size();
}

// printf's "% .8e" puts a blank before a value that is not negative, so a line of ngspice's
// starts with one: the time of a transient analysis never is.
bool IsNgspiceDataLine(std::string_view line) {
    if (line.empty() || line.front() != ' ') {
        return false;
    }
    const std::vector<std::string_view> cells = SplitFields(line, ' ');
    if (cells.size() < 2) {
        return false;
    }
    return std::all_of(cells.begin(), cells.end(), IsNgspiceNumber);
}

} // namespace

std::optional<Result<TableLayout>> RecognizeNgspiceWrdata(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    const HeadLine* first = FirstContentLine(lines);
    if (first == nullptr) {
        return std::nullopt;
    }
    const auto firstIndex = static_cast<std::size_t>(first - lines.data());
    const HeadLine* header = nullptr;
    const HeadLine* data = first;
    if (!IsNgspiceDataLine(first->text)) {
        const HeadLine* next = FirstContentLine(lines, firstIndex + 1);
        if (next == nullptr || !IsNgspiceDataLine(next->text)) {
            return std::nullopt;
        }
        for (const std::string_view name : SplitFields(first->text, ' ')) {
            if (ParseWholeNumber(name, '.')) {
                return std::nullopt;
            }
        }
        header = first;
        data = next;
    }
    const std::vector<std::string_view> cells = SplitFields(data->text, ' ');
    std::vector<std::string_view> names;
    if (header != nullptr) {
        names = SplitFields(header->text, ' ');
        if (names.size() != cells.size()) {
            return std::nullopt;
        }
        // ngspice names a DC sweep's scale after what it sweeps: v-sweep, i-sweep, temp-sweep.
        const std::string_view scale = names.front();
        if (scale.size() > 6 && scale.substr(scale.size() - 6) == "-sweep") {
            return DcSweepRefused(*header, scale);
        }
        if (IsFrequencyName(scale)) {
            return SpectrumRefused(*header, scale);
        }
    }

    // Without wr_singlescale every vector has its own copy of the time before it.
    bool pairs = cells.size() >= 4 && cells.size() % 2 == 0;
    if (pairs && header != nullptr) {
        for (std::size_t f = 2; f < names.size(); f += 2) {
            pairs = pairs && names[f] == names[0];
        }
    } else if (pairs) {
        std::size_t checked = 0;
        for (std::size_t i = static_cast<std::size_t>(data - lines.data());
             i < lines.size() && checked < 8 && pairs; ++i) {
            if (Trim(lines[i].text).empty()) {
                continue;
            }
            const std::vector<std::string_view> row = SplitFields(lines[i].text, ' ');
            if (row.size() != cells.size()) {
                break;
            }
            for (std::size_t f = 2; f < row.size(); f += 2) {
                pairs = pairs && row[f] == row[0];
            }
            ++checked;
        }
        pairs = pairs && checked >= 2;
    }

    TableLayout layout;
    layout.separator = ' ';
    layout.simulatorInstants = true;
    StartDataAt(layout, *data);
    layout.fields.resize(cells.size());
    layout.fields[0].role = FieldRole::Time;
    for (std::size_t f = 1; f < cells.size(); ++f) {
        if (pairs && f % 2 == 0) {
            layout.fields[f].role = FieldRole::Number;
            continue;
        }
        // Without names the vectors are numbered as wrdata was given them.
        std::string name = header != nullptr ? CleanName(names[f])
                                             : Sentence(ShownText("Messung", "Vektor %1"),
                                                        {layout.columns.size() + 1});
        const UnitInfo unit = header != nullptr ? UnitFromName(names[f]) : UnitInfo{};
        AddSignal(layout, std::move(name), unit, layout.fields[f]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
