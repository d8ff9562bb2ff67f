// SPDX-License-Identifier: GPL-3.0-or-later
// Digilent WaveForms CSV: "#" lines about the instrument and the acquisition, then a header
// such as "Time (s),Channel 1 (V),Channel 2 (V)"; the analyzers' frequency axes refused.

#include "TextHead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

// "Channel 1 (V)" → "Channel 1": WaveForms writes the unit after the name.
std::string NameWithoutUnit(std::string_view raw) {
    const std::string_view name = Unquoted(raw);
    const std::size_t open = name.rfind(" (");
    if (open != std::string_view::npos && name.back() == ')' &&
        UnitFromToken(name.substr(open + 1)).base != 0) {
        return ToDisplayText(Trim(name.substr(0, open)));
    }
    return ToDisplayText(name);
}

} // namespace

// Lines of "#Key: value" (the instrument, the sample rate, the samples), then a header such
// as "Time (s),Channel 1 (V),Channel 2 (V)" and the data.
std::optional<Result<TableLayout>> RecognizeDigilent(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    const HeadLine* title = FirstContentLine(lines);
    if (title == nullptr || !StartsWith(Trim(title->text), "#Digilent WaveForms")) {
        return std::nullopt;
    }
    std::optional<double> step;
    const HeadLine* header = nullptr;
    for (std::size_t i = static_cast<std::size_t>(title - lines.data()) + 1;
         i < std::min(lines.size(), kPreambleLines); ++i) {
        const std::string_view text = Trim(lines[i].text);
        if (text.empty()) {
            continue;
        }
        if (text.front() != '#') {
            header = &lines[i];
            break;
        }
        if (StartsWith(text, "#Sample rate:")) {
            const auto rate = NumberWithPrefix(text.substr(13));
            if (rate && *rate > 0.0) {
                step = PositiveStep(1.0 / *rate);
            }
        }
    }
    if (header == nullptr) {
        return std::nullopt;
    }
    char separator = ',';
    if (header->text.find(',') == std::string_view::npos) {
        separator = header->text.find('\t') != std::string_view::npos ? '\t' : ';';
    }
    const std::vector<std::string_view> names = CellsOf(header->text, separator, nullptr);
    if (IsFrequencyName(names[0])) {
        return SpectrumRefused(*header, names[0]);
    }
    const UnitInfo timeUnit = UnitFromName(names[0]);
    if (names.size() < 2 || timeUnit.base != 's') {
        return std::nullopt;
    }
    const HeadLine* data =
        FirstContentLine(lines, static_cast<std::size_t>(header - lines.data()) + 1);
    TableLayout layout;
    layout.separator = separator;
    layout.trailingSeparator = true;
    layout.statedStep = step;
    layout.decimalPoint = DecimalPointOf(data, separator);
    StartDataAfter(layout, *header);
    layout.fields.resize(names.size());
    layout.fields[0] = TimePlan(layout, timeUnit, CleanName(names[0]));
    for (std::size_t f = 1; f < names.size(); ++f) {
        AddSignal(layout, NameWithoutUnit(names[f]), UnitFromName(names[f]), layout.fields[f]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
