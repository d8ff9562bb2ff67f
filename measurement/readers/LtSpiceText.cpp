// SPDX-License-Identifier: GPL-3.0-or-later
// LTspice's "Export data as text": a tab-separated header "time", V(…), I(…), stepped runs
// divided by "Step Information:" lines; AC analyses and DC sweeps refused.

#include "TextHead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

bool IsSpiceName(std::string_view name) {
    const UnitInfo unit = UnitFromName(name);
    return unit.base == 'V' || unit.base == 'A';
}

// V(n001), I(R1), Ix(U1:A): a node voltage or a current as SPICE names them.
bool IsSpiceVectorName(std::string_view name) {
    const std::string_view n = Unquoted(name);
    if (n.size() < 4 || n.back() != ')' ||
        (n[0] != 'V' && n[0] != 'v' && n[0] != 'I' && n[0] != 'i')) {
        return false;
    }
    return n[1] == '(' || (n[1] >= 'a' && n[1] <= 'z' && n[2] == '(');
}

} // namespace

std::optional<Result<TableLayout>> RecognizeLtSpiceText(const TextHead& head) {
    const std::vector<HeadLine>& lines = head.lines;
    const HeadLine* header = FirstContentLine(lines);
    if (header == nullptr) {
        return std::nullopt;
    }
    const std::vector<std::string_view> names = CellsOf(header->text, '\t', nullptr);
    const std::string_view first = Trim(names.front());
    if (names.size() < 2) {
        return std::nullopt;
    }
    if (first == "Freq.") {
        return SpectrumRefused(*header, first);
    }
    const auto headerIndex = static_cast<std::size_t>(header - lines.data());
    const HeadLine* next = FirstContentLine(lines, headerIndex + 1);
    const bool stepped = next != nullptr && StartsWith(next->text, "Step Information:");
    if (first != "time") {
        // A DC sweep lists the swept source or parameter (V1, temp) where a transient
        // analysis lists its time.
        const bool sweep =
            UnitFromName(first).base != 's' &&
            (stepped || std::all_of(names.begin() + 1, names.end(), IsSpiceVectorName));
        if (sweep) {
            return DcSweepRefused(*header, first);
        }
        return std::nullopt;
    }
    const bool spiceNames = std::any_of(names.begin() + 1, names.end(), IsSpiceName);
    if (!stepped && !spiceNames) {
        return std::nullopt;
    }

    TableLayout layout;
    layout.separator = '\t';
    layout.simulatorInstants = true;
    layout.stepped = stepped;
    StartDataAfter(layout, *header);
    // LTspice writes a decimal point; a file that a German spreadsheet saved again may not.
    const HeadLine* data = next;
    if (stepped && next != nullptr) {
        data = FirstContentLine(lines, static_cast<std::size_t>(next - lines.data()) + 1);
    }
    layout.decimalPoint = DecimalPointOf(data, '\t');
    layout.fields.resize(names.size());
    layout.fields[0].role = FieldRole::Time;
    for (std::size_t f = 1; f < names.size(); ++f) {
        AddSignal(layout, CleanName(names[f]), UnitFromName(names[f]), layout.fields[f]);
    }
    return Done(std::move(layout));
}

} // namespace measurement::detail
