// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextHead.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

// Only the UTF-8 byte order mark is skipped. Offsets of lines still count from the start of
// `head`, mark included.
std::size_t BomLength(std::string_view head) {
    return head.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

void AssignVoltageAndCurrent(TableLayout& layout) {
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        if (layout.columns[i].unit == "V" && !layout.voltageColumn) {
            layout.voltageColumn = i;
        } else if (layout.columns[i].unit == "A" && !layout.currentColumn) {
            layout.currentColumn = i;
        }
    }
}

} // namespace

// Byte offsets are kept beside line numbers so the data can later be found in the file by
// position. For example, "a\r\nb" with whole false yields only "a" (offset 0, next 3). With whole
// true it also yields "b" (offset 3, next 4).
TextHead SplitHead(std::string_view head, bool whole) {
    TextHead result;
    result.whole = whole;
    std::vector<HeadLine>& lines = result.lines;
    std::size_t position = BomLength(head);
    std::size_t number = 1;
    while (position < head.size() && lines.size() < kHeadLines) {
        std::size_t newline = head.find('\n', position);
        // If no newline is found, npos + 1 wraps to 0, but both values are replaced below before
        // use.
        std::size_t next = newline + 1;
        if (newline == std::string_view::npos) {
            if (!whole) {
                break; // a line that goes on beyond the head
            }
            newline = head.size();
            next = head.size();
        }
        std::string_view text = head.substr(position, newline - position);
        // One '\r' is removed, so CRLF lines compare equal to keys such as "Record Length,".
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        lines.push_back({text, position, next, number});
        position = next;
        ++number;
    }
    return result;
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EqualsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

std::string_view Unquoted(std::string_view text) {
    text = Trim(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = Trim(text.substr(1, text.size() - 2));
    }
    return text;
}

// Case is folded only for ASCII A–Z. Other bytes, including UTF-8 sequences, must match exactly,
// and so must the lengths.
bool SameLettersIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsFrequencyUnit(std::string_view token) {
    token = Unquoted(token);
    // One pair of round or square brackets is stripped, so "[kHz]" and "(Hz)" count. Only the
    // spellings listed below are accepted.
    if (token.size() >= 2 && ((token.front() == '(' && token.back() == ')') ||
                              (token.front() == '[' && token.back() == ']'))) {
        token = Trim(token.substr(1, token.size() - 2));
    }
    return EqualsAny(token, {"Hz", "kHz", "MHz", "GHz", "hz", "HZ", "KHZ", "MHZ"});
}

std::string CleanName(std::string_view raw) {
    return ToDisplayText(Unquoted(raw));
}

std::vector<std::string_view> CellsOf(std::string_view line, char separator, bool* trailing) {
    std::vector<std::string_view> cells = SplitFields(line, separator);
    bool dropped = false;
    // The empty last cell is kept when the separator is a blank, and when it is the only cell. For
    // example, "TIME,CH1,CH2," splits into four cells and is returned as three, with *trailing set
    // to true.
    if (separator != ' ' && cells.size() > 1 && Trim(cells.back()).empty()) {
        cells.pop_back();
        dropped = true;
    }
    if (trailing != nullptr) {
        *trailing = dropped;
    }
    return cells;
}

bool IsSkippable(std::string_view text) {
    const std::string_view t = Trim(text);
    return t.empty() || t.front() == '#';
}

// This returns a pointer into `lines`, which is valid only while that vector is unchanged. Comment
// lines count as content here.
const HeadLine* FirstContentLine(const std::vector<HeadLine>& lines, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (!Trim(lines[i].text).empty()) {
            return &lines[i];
        }
    }
    return nullptr;
}

std::optional<std::size_t> ContentLineAbove(const std::vector<HeadLine>& lines, std::size_t index) {
    while (index > 0) {
        --index;
        if (!Trim(lines[index].text).empty()) {
            return index;
        }
    }
    return std::nullopt;
}

std::string ColumnFallbackName(std::size_t fileColumn) {
    return Sentence(ShownText("Messung", "Spalte %1"), {fileColumn});
}

void AddSignal(TableLayout& layout, std::string name, const UnitInfo& unit, FieldPlan& plan) {
    SignalColumn column;
    // An empty name is replaced by the fallback name built from the current number of fields.
    column.name = name.empty() ? ColumnFallbackName(layout.fields.size()) : std::move(name);
    // Units based on V or A are stored as their base unit. Any other unit is kept as written in
    // unit.other.
    if (unit.base == 'V') {
        column.unit = "V";
    } else if (unit.base == 'A') {
        column.unit = "A";
    } else {
        column.unit = unit.other;
    }
    plan.role = FieldRole::Signal;
    // The plan's column index is the position this column takes in layout.columns, taken before
    // the push below.
    plan.column = layout.columns.size();
    // Only a prefixed V or A unit gets a scale and a note. Other units keep their numbers as
    // written.
    if ((unit.base == 'V' || unit.base == 'A') && unit.scale != 1.0) {
        plan.scale = unit.scale;
        plan.divides = unit.divides;
        layout.notes.push_back(
            Sentence(ShownText("Messung", "Spalte %1 steht in %2; sie wird in %3 gelesen."),
                     {Quoted(column.name), unit.prefixed, column.unit}));
    }
    layout.columns.push_back(std::move(column));
}

FieldPlan TimePlan(TableLayout& layout, const UnitInfo& unit, std::string_view name) {
    FieldPlan plan;
    plan.role = FieldRole::Time;
    // Only a prefixed seconds unit is scaled. A time unit of any other kind leaves the times as
    // written.
    if (unit.base == 's' && unit.scale != 1.0) {
        plan.scale = unit.scale;
        plan.divides = unit.divides;
        layout.notes.push_back(
            Sentence(ShownText("Messung", "Die Zeitspalte %1 steht in %2; sie wird in s gelesen."),
                     {Quoted(name), unit.prefixed}));
    }
    return plan;
}

void StartDataAt(TableLayout& layout, const HeadLine& line) {
    layout.dataBegin = line.offset;
    layout.dataLine = line.number;
}

// The header line holds no data, so the data begin at its `next` offset, one line number later.
void StartDataAfter(TableLayout& layout, const HeadLine& line) {
    layout.dataBegin = line.next;
    layout.dataLine = line.number + 1;
}

std::optional<double> PositiveStep(std::optional<double> step) {
    if (step && std::isfinite(*step) && *step > 0.0) {
        return step;
    }
    return std::nullopt;
}

std::optional<double> NumberWithPrefix(std::string_view text) {
    text = Unquoted(text);
    // Only the text after the last colon is read, so "Analog:14000" gives 14000.
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        text = Trim(text.substr(colon + 1));
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const char* stop = ParseNumberAt(text.data(), end, '.', value);
    if (stop == nullptr) {
        return std::nullopt;
    }
    std::string_view rest = Trim(std::string_view(stop, static_cast<std::size_t>(end - stop)));
    if (rest.empty()) {
        return value;
    }
    // Only the first character after the number selects a scale. For example, "100MSa/s" gives 1e8
    // and "5ms" gives 0.005. Any other letter, such as a bare "s", leaves the value unscaled.
    switch (rest.front()) {
    case 'G':
        return value * 1e9;
    case 'M':
        return value * 1e6;
    case 'k':
        return value * 1e3;
    case 'm':
        return value / 1e3;
    case 'u':
        return value / 1e6;
    case 'n':
        return value / 1e9;
    case 'p':
        return value / 1e12;
    default:
        return value;
    }
}

KeyValues SplitKeyValues(std::string_view line) {
    KeyValues result;
    std::vector<std::string_view> cells = SplitFields(line, ',');
    result.key = Trim(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) {
        result.values.push_back(Trim(cells[i]));
    }
    // Only trailing empty values are dropped, so "Vertical Units,V,V,," gives two values. Empty
    // values between others stay in place.
    while (!result.values.empty() && result.values.back().empty()) {
        result.values.pop_back();
    }
    return result;
}

Result<TableLayout> Done(TableLayout layout) {
    if (layout.columns.empty()) {
        const std::size_t header = layout.dataLine > 1 ? layout.dataLine - 1 : 1;
        return Result<TableLayout>::Failed(
            Fault::At(FaultKind::Malformed, header, 0,
                      ShownText("Messung", "Die Kopfzeile nennt keine Signalspalte.")));
    }
    // The first V column becomes the voltage and the first A column the current. Later columns
    // with the same unit do not replace them.
    AssignVoltageAndCurrent(layout);
    return Result<TableLayout>::Of(std::move(layout));
}

Result<TableLayout> SpectrumRefused(const HeadLine& line, std::string_view axis) {
    return Result<TableLayout>::Failed(Fault::At(
        FaultKind::NotAWaveform, line.number, 0,
        Sentence(ShownText("Messung", "Die Datei enthält ein Spektrum, kein Zeitverlauf "
                                      "(waagrechte Achse: %1); gelesen werden Abtastwerte über "
                                      "der Zeit."),
                 {Quoted(Trim(axis))})));
}

Result<TableLayout> DcSweepRefused(const HeadLine& line, std::string_view firstColumn) {
    return Result<TableLayout>::Failed(Fault::At(
        FaultKind::NotAWaveform, line.number, 0,
        Sentence(ShownText("Messung", "Die Datei enthält einen DC-Sweep, keine "
                                      "Transientenanalyse (erste Spalte: %1); gelesen wird der "
                                      "Zeitverlauf einer Transientenanalyse."),
                 {Quoted(Trim(firstColumn))})));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char DecimalPointOf(const HeadLine* data, char separator) {
    // A comma is the decimal mark only when it cannot be the separator and the line has commas but
    // no point. For example, "0,5;1,2" with ';' gives ','. A null line, or a line with both marks,
    // gives '.'.
    if (separator != ',' && data != nullptr && data->text.find(',') != std::string_view::npos &&
        data->text.find('.') == std::string_view::npos) {
        return ',';
    }
    return '.';
}

std::optional<std::size_t> FindHeader(const std::vector<HeadLine>& lines,
                                      std::string_view headerStart) {
    // Only the first kPreambleLines lines are searched, and the prefix must match
    // case-sensitively.
    for (std::size_t i = 0; i < std::min(lines.size(), kPreambleLines); ++i) {
        if (StartsWith(lines[i].text, headerStart)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace measurement::detail
