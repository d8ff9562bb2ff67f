// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

constexpr std::size_t kHeadLines = 400;    // lines looked at to recognise a layout
constexpr std::size_t kPreambleLines = 60; // a vendor's preamble is shorter than this
constexpr std::size_t kTektronixTdsMetadataRows = 18;

struct HeadLine {
    std::string_view text; // without the line end
    std::uint64_t offset = 0;
    std::uint64_t next = 0; // offset of the following line
    std::size_t number = 0; // counting from 1
};

std::size_t BomLength(std::string_view head) {
    return head.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

std::vector<HeadLine> SplitHead(std::string_view head, bool whole) {
    std::vector<HeadLine> lines;
    std::size_t position = BomLength(head);
    std::size_t number = 1;
    while (position < head.size() && lines.size() < kHeadLines) {
        std::size_t newline = head.find('\n', position);
        std::size_t next = newline + 1;
        if (newline == std::string_view::npos) {
            if (!whole) {
                break; // a line that goes on beyond the head
            }
            newline = head.size();
            next = head.size();
        }
        std::string_view text = head.substr(position, newline - position);
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        lines.push_back({text, position, next, number});
        position = next;
        ++number;
    }
    return lines;
}

ReadError Error(std::string message, std::size_t line = 0) {
    return ReadError{std::move(message), line, false};
}

std::string LineError(std::size_t line, const std::string& what) {
    return "Zeile " + std::to_string(line) + ": " + what;
}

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

bool SameLettersIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsFrequencyUnit(std::string_view token) {
    token = Unquoted(token);
    if (token.size() >= 2 && ((token.front() == '(' && token.back() == ')') ||
                              (token.front() == '[' && token.back() == ']'))) {
        token = Trim(token.substr(1, token.size() - 2));
    }
    return EqualsAny(token, {"Hz", "kHz", "MHz", "GHz", "hz", "HZ", "KHZ", "MHZ"});
}

std::string CleanName(std::string_view raw) {
    return ToDisplayText(Unquoted(raw));
}

// The fields of a line without a last empty one that a trailing separator leaves.
std::vector<std::string_view> CellsOf(std::string_view line, char separator, bool* trailing) {
    std::vector<std::string_view> cells = SplitFields(line, separator);
    bool dropped = false;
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

const HeadLine* FirstContentLine(const std::vector<HeadLine>& lines, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (!Trim(lines[i].text).empty()) {
            return &lines[i];
        }
    }
    return nullptr;
}

// The index of the nearest line above `index` that is not blank.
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
    return "Spalte " + std::to_string(fileColumn);
}

void AddSignal(TableLayout& layout, std::string name, const UnitInfo& unit, FieldPlan& plan) {
    SignalColumn column;
    column.name = name.empty() ? ColumnFallbackName(layout.fields.size()) : std::move(name);
    if (unit.base == 'V') {
        column.unit = "V";
    } else if (unit.base == 'A') {
        column.unit = "A";
    }
    plan.role = FieldRole::Signal;
    plan.column = layout.columns.size();
    if ((unit.base == 'V' || unit.base == 'A') && unit.scale != 1.0) {
        plan.scale = unit.scale;
        plan.divides = unit.divides;
        layout.notes.push_back("Spalte " + Quoted(column.name) + " steht in " + unit.prefixed +
                               "; sie wird in " + column.unit + " gelesen.");
    }
    layout.columns.push_back(std::move(column));
}

FieldPlan TimePlan(TableLayout& layout, const UnitInfo& unit, std::string_view name) {
    FieldPlan plan;
    plan.role = FieldRole::Time;
    if (unit.base == 's' && unit.scale != 1.0) {
        plan.scale = unit.scale;
        plan.divides = unit.divides;
        layout.notes.push_back("Die Zeitspalte " + Quoted(name) + " steht in " + unit.prefixed +
                               "; sie wird in s gelesen.");
    }
    return plan;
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

void StartDataAt(TableLayout& layout, const HeadLine& line) {
    layout.dataBegin = line.offset;
    layout.dataLine = line.number;
}

void StartDataAfter(TableLayout& layout, const HeadLine& line) {
    layout.dataBegin = line.next;
    layout.dataLine = line.number + 1;
}

// A positive, finite sampling interval, or none.
std::optional<double> PositiveStep(std::optional<double> step) {
    if (step && std::isfinite(*step) && *step > 0.0) {
        return step;
    }
    return std::nullopt;
}

// "100000000.0", "1.00E+08", "100MSa/s", "1.000000E-07", "Analog:14000": the number and
// the prefix of a unit written after it.
std::optional<double> NumberWithPrefix(std::string_view text) {
    text = Unquoted(text);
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

struct KeyValues {
    std::string_view key;
    std::vector<std::string_view> values; // trimmed, trailing empty ones left out
};

KeyValues SplitKeyValues(std::string_view line) {
    KeyValues result;
    std::vector<std::string_view> cells = SplitFields(line, ',');
    result.key = Trim(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) {
        result.values.push_back(Trim(cells[i]));
    }
    while (!result.values.empty() && result.values.back().empty()) {
        result.values.pop_back();
    }
    return result;
}

LayoutResult Failed(ReadError error);

LayoutResult Done(TableLayout layout) {
    if (layout.columns.empty()) {
        const std::size_t header = layout.dataLine > 1 ? layout.dataLine - 1 : 1;
        return Failed(Error(LineError(header, "Die Kopfzeile nennt keine Signalspalte."), header));
    }
    AssignVoltageAndCurrent(layout);
    LayoutResult result;
    result.layout = std::move(layout);
    return result;
}

LayoutResult Failed(ReadError error) {
    LayoutResult result;
    result.error = std::move(error);
    return result;
}

LayoutResult SpectrumRefused(const HeadLine& line, std::string_view axis) {
    return Failed(Error(LineError(line.number, "Die Datei enthält ein Spektrum, kein Zeitverlauf "
                                               "(waagrechte Achse: " +
                                                   Quoted(Trim(axis)) +
                                                   "); gelesen werden Abtastwerte über der Zeit."),
                        line.number));
}

LayoutResult DcSweepRefused(const HeadLine& line, std::string_view firstColumn) {
    return Failed(Error(
        LineError(line.number, "Die Datei enthält einen DC-Sweep, keine Transientenanalyse "
                               "(erste Spalte: " +
                                   Quoted(Trim(firstColumn)) +
                                   "); gelesen wird der Zeitverlauf einer Transientenanalyse."),
        line.number));
}

// A preamble whose "Horizontal Units" are Hz belongs to a spectrum, whatever the layout.
std::optional<LayoutResult> RefuseFrequencyAxis(const std::vector<HeadLine>& lines) {
    for (std::size_t i = 0; i < std::min(lines.size(), kPreambleLines); ++i) {
        if (!StartsWith(lines[i].text, "Horizontal Units,")) {
            continue;
        }
        const std::vector<std::string_view> cells = SplitFields(lines[i].text, ',');
        if (IsFrequencyUnit(cells[1])) {
            return SpectrumRefused(lines[i], Unquoted(cells[1]));
        }
    }
    return std::nullopt;
}

// --- generic text ---------------------------------------------------------------------------

struct Candidate {
    char separator;
    char decimalPoint;
};

constexpr std::array<Candidate, 6> kCandidates{{
    {',', '.'},
    {';', ','},
    {';', '.'},
    {'\t', '.'},
    {'\t', ','},
    {' ', '.'},
}};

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
        return candidate.decimalPoint == ',' ? "CSV (Semikolon, Dezimalkomma)" : "CSV (Semikolon)";
    case '\t':
        return candidate.decimalPoint == ',' ? "TSV (Dezimalkomma)" : "TSV";
    default:
        return "Text (Leerzeichen)";
    }
}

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

LayoutResult RecognizeGeneric(const std::vector<HeadLine>& lines, bool whole) {
    Candidate chosen = kCandidates.front();
    CandidateFit best;
    for (const Candidate candidate : kCandidates) {
        const CandidateFit fit = Fit(lines, candidate);
        if (Better(fit, best)) {
            best = fit;
            chosen = candidate;
        }
    }
    if (!best.found) {
        if (whole) {
            return Failed(Error("Die Datei enthält nur Text, keine Zeile mit Zahlen."));
        }
        return Failed(Error("In den ersten " + std::to_string(lines.size()) +
                            " Zeilen der Datei steht keine Zeile mit Zahlen."));
    }
    const HeadLine& first = lines[best.start];
    if (best.fields < 2) {
        return Failed(
            Error(LineError(first.number, "Die Tabelle hat nur eine Spalte; gebraucht werden eine "
                                          "Zeitspalte und mindestens eine Signalspalte."),
                  first.number));
    }

    TableLayout layout;
    layout.format = GenericFormat(chosen);
    layout.separator = chosen.separator;
    layout.decimalPoint = chosen.decimalPoint;
    layout.trailingSeparator = chosen.separator != ' ';
    StartDataAt(layout, first);

    // The header is the text line above the data (blank lines may stand between); a row of
    // units may sit between the names and the data.
    std::vector<std::string> names(best.fields);
    std::vector<UnitInfo> units(best.fields);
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
        if (cells.size() == best.fields) {
            const std::optional<std::size_t> twoAbove = ContentLineAbove(lines, *above);
            if (LooksLikeUnitRow(cells) && twoAbove &&
                headerCells(*twoAbove).size() == best.fields) {
                for (std::size_t f = 0; f < best.fields; ++f) {
                    units[f] = UnitFromToken(Unquoted(cells[f]));
                }
                nameRow = *twoAbove;
                cells = headerCells(nameRow);
            }
            if (IsFrequencyName(cells[0])) {
                return SpectrumRefused(lines[nameRow], cells[0]);
            }
            for (std::size_t f = 0; f < best.fields; ++f) {
                names[f] = CleanName(cells[f]);
                if (units[f].base == 0) {
                    units[f] = UnitFromName(cells[f]);
                }
            }
        }
    }

    layout.fields.resize(best.fields);
    layout.fields[0] = TimePlan(layout, units[0], names[0]);
    for (std::size_t f = 1; f < best.fields; ++f) {
        AddSignal(layout, names[f].empty() ? ColumnFallbackName(f + 1) : names[f], units[f],
                  layout.fields[f]);
    }
    return Done(std::move(layout));
}

// --- ngspice wrdata -------------------------------------------------------------------------

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What printf's "% .8e" writes (any number of fraction digits, two or more exponent digits).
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

std::optional<LayoutResult> TryNgspice(const std::vector<HeadLine>& lines) {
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
    layout.format = "ngspice wrdata";
    layout.separator = ' ';
    StartDataAt(layout, *data);
    layout.fields.resize(cells.size());
    layout.fields[0].role = FieldRole::Time;
    for (std::size_t f = 1; f < cells.size(); ++f) {
        if (pairs && f % 2 == 0) {
            layout.fields[f].role = FieldRole::Number;
            continue;
        }
        // Without names the vectors are numbered as wrdata was given them.
        std::string name = header != nullptr
                               ? CleanName(names[f])
                               : "Vektor " + std::to_string(layout.columns.size() + 1);
        const UnitInfo unit = header != nullptr ? UnitFromName(names[f]) : UnitInfo{};
        AddSignal(layout, std::move(name), unit, layout.fields[f]);
    }
    return Done(std::move(layout));
}

// --- LTspice --------------------------------------------------------------------------------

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

std::optional<LayoutResult> TryLtSpice(const std::vector<HeadLine>& lines) {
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
    layout.format = "LTspice-Text";
    layout.separator = '\t';
    layout.stepped = stepped;
    StartDataAfter(layout, *header);
    // LTspice writes a decimal point; a file that a German spreadsheet saved again may not.
    const HeadLine* data = next;
    if (stepped && next != nullptr) {
        data = FirstContentLine(lines, static_cast<std::size_t>(next - lines.data()) + 1);
    }
    if (data != nullptr) {
        const std::string_view text = data->text;
        if (text.find(',') != std::string_view::npos && text.find('.') == std::string_view::npos) {
            layout.decimalPoint = ',';
        }
    }
    layout.fields.resize(names.size());
    layout.fields[0].role = FieldRole::Time;
    for (std::size_t f = 1; f < names.size(); ++f) {
        AddSignal(layout, CleanName(names[f]), UnitFromName(names[f]), layout.fields[f]);
    }
    return Done(std::move(layout));
}

// --- Rigol ----------------------------------------------------------------------------------

std::optional<LayoutResult> TryRigol(const std::vector<HeadLine>& lines) {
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
    std::size_t start = nameCells.size();
    std::size_t increment = nameCells.size();
    for (std::size_t f = 1; f < nameCells.size(); ++f) {
        if (Trim(nameCells[f]) == "Start") {
            start = f;
        } else if (Trim(nameCells[f]) == "Increment") {
            increment = f;
        }
    }
    const std::size_t channels = std::min(start, increment) - 1;
    if (channels == 0) {
        return Failed(Error(LineError(names.number, "Die Rigol-Kopfzeile nennt keinen Kanal."),
                            names.number));
    }

    TableLayout layout;
    layout.format = "Rigol CSV";
    layout.separator = ',';
    layout.trailingSeparator = true;
    StartDataAfter(layout, units);
    layout.fields.resize(1 + channels);
    if (sequence) {
        if (start >= unitCells.size() || increment >= unitCells.size()) {
            return Failed(Error(LineError(units.number,
                                          "Die Rigol-Datei nennt den Beginn und die Schrittweite "
                                          "der Zeitachse (Start, Increment) nicht."),
                                units.number));
        }
        const auto t0 = ParseWholeNumber(unitCells[start], '.');
        const auto dt = PositiveStep(ParseWholeNumber(unitCells[increment], '.'));
        if (!t0 || !std::isfinite(*t0)) {
            return Failed(Error(LineError(units.number, "Der Beginn der Zeitachse " +
                                                            Quoted(Trim(unitCells[start])) +
                                                            " ist keine Zahl."),
                                units.number));
        }
        if (!dt) {
            return Failed(Error(LineError(units.number, "Die Schrittweite der Zeitachse " +
                                                            Quoted(Trim(unitCells[increment])) +
                                                            " ist keine positive Zahl."),
                                units.number));
        }
        layout.timeListed = false;
        layout.gridStart = *t0;
        layout.gridStep = *dt;
        layout.fields[0].role = FieldRole::Number; // the sample's index
        layout.notes.push_back("Zeitachse aus Start und Increment der Datei: t0 = " +
                               NumberText(*t0) + " s, Δt = " + NumberText(*dt) + " s.");
    } else {
        layout.fields[0].role = FieldRole::Time;
    }
    for (std::size_t k = 0; k < channels; ++k) {
        const UnitInfo unit =
            1 + k < unitCells.size() ? UnitFromToken(Unquoted(unitCells[1 + k])) : UnitInfo{};
        AddSignal(layout, CleanName(nameCells[1 + k]), unit, layout.fields[1 + k]);
    }
    return Done(std::move(layout));
}

// --- Keysight -------------------------------------------------------------------------------

std::optional<LayoutResult> TryKeysight(const std::vector<HeadLine>& lines) {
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
    layout.format = "Keysight InfiniiVision CSV";
    layout.separator = ',';
    layout.trailingSeparator = true;
    layout.emptyEdges = true;
    StartDataAfter(layout, lines[1]);
    layout.fields.resize(names.size());
    layout.fields[0] = TimePlan(layout, UnitFromToken(Unquoted(units[0])), "x-axis");
    for (std::size_t f = 1; f < names.size(); ++f) {
        // The header numbers the channels: "1", "2".
        std::string name = CleanName(names[f]);
        if (!name.empty() && std::all_of(name.begin(), name.end(), IsDigit)) {
            name = "Kanal " + name;
        }
        const UnitInfo unit = f < units.size() ? UnitFromToken(Unquoted(units[f])) : UnitInfo{};
        AddSignal(layout, std::move(name), unit, layout.fields[f]);
    }
    return Done(std::move(layout));
}

// --- PicoScope ------------------------------------------------------------------------------

// "(ms)", "(V)": a unit in brackets, as PicoScope writes its units row.
bool IsBracketedUnit(std::string_view cell) {
    cell = Unquoted(cell);
    return cell.size() >= 3 && cell.front() == '(' && cell.back() == ')';
}

// Row 1 the names (Time, Channel A, …), row 2 every column's unit in brackets, then a blank
// line and the data; comma- or tab-separated.
std::optional<LayoutResult> TryPicoScope(const std::vector<HeadLine>& lines) {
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
    layout.format = "PicoScope CSV";
    layout.separator = *separator;
    layout.trailingSeparator = true;
    // A comma separates the fields, so the decimal mark is a point; with tabs or semicolons
    // PicoScope writes the decimal mark of the computer's language.
    if (*separator != ',' && data->text.find(',') != std::string_view::npos &&
        data->text.find('.') == std::string_view::npos) {
        layout.decimalPoint = ',';
    }
    StartDataAt(layout, *data);
    layout.fields.resize(names.size());
    layout.fields[0] = TimePlan(layout, timeUnit, CleanName(names[0]));
    for (std::size_t f = 1; f < names.size(); ++f) {
        AddSignal(layout, CleanName(names[f]), UnitFromToken(units[f]), layout.fields[f]);
    }
    return Done(std::move(layout));
}

// --- Digilent WaveForms --------------------------------------------------------------------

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

// Lines of "#Key: value" (the instrument, the sample rate, the samples), then a header such
// as "Time (s),Channel 1 (V),Channel 2 (V)" and the data.
std::optional<LayoutResult> TryDigilent(const std::vector<HeadLine>& lines) {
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
    layout.format = "Digilent WaveForms CSV";
    layout.separator = separator;
    layout.trailingSeparator = true;
    layout.statedStep = step;
    if (separator != ',' && data != nullptr && data->text.find(',') != std::string_view::npos &&
        data->text.find('.') == std::string_view::npos) {
        layout.decimalPoint = ',';
    }
    StartDataAfter(layout, *header);
    layout.fields.resize(names.size());
    layout.fields[0] = TimePlan(layout, timeUnit, CleanName(names[0]));
    for (std::size_t f = 1; f < names.size(); ++f) {
        AddSignal(layout, NameWithoutUnit(names[f]), UnitFromName(names[f]), layout.fields[f]);
    }
    return Done(std::move(layout));
}

// --- Siglent SDS1000CML+/CFL/DL -------------------------------------------------------------

// "CH1:1200 CH2:1200": one value per channel, each behind the channel's name.
std::vector<std::string_view> ChannelValues(std::string_view cell) {
    std::vector<std::string_view> values;
    for (const std::string_view token : SplitFields(Unquoted(cell), ' ')) {
        const std::size_t colon = token.find(':');
        if (colon < 3 || !StartsWith(token, "CH") ||
            !std::all_of(token.begin() + 2, token.begin() + static_cast<std::ptrdiff_t>(colon),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return {};
        }
        values.push_back(Trim(token.substr(colon + 1)));
    }
    return values;
}

// The older Siglent layout: a preamble whose values are given per channel
// ("Sample Interval,CH1:0.0000080000000 CH2:0.0000080000000"), then "Source,CH1,CH2" and
// "Second,Volt,Volt" above the data. The data block either follows the preamble or stands
// beside it from the fourth column on, the preamble filling the first three.
std::optional<LayoutResult> TrySiglentLegacy(const std::vector<HeadLine>& lines) {
    const std::size_t scanned = std::min(lines.size(), kPreambleLines);
    std::optional<std::size_t> headerIndex;
    std::size_t offset = 0;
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
        const std::vector<std::string_view> values = ChannelValues(cells[1]);
        if (values.empty()) {
            continue;
        }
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
    const HeadLine& unitRow = lines[*headerIndex + 1];
    std::vector<std::string_view> names = CellsOf(header.text, ',', nullptr);
    std::vector<std::string_view> units = CellsOf(unitRow.text, ',', nullptr);
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(offset + 1));
    units.erase(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(offset));
    while (!names.empty() && Trim(names.back()).empty()) {
        names.pop_back();
    }

    TableLayout layout;
    layout.format = "Siglent CSV (SDS1000CML+/CFL/DL)";
    layout.separator = ',';
    layout.trailingSeparator = true;
    // One interval for all channels is the record's; channels sampled apart have none.
    if (!intervals.empty() &&
        std::all_of(intervals.begin(), intervals.end(),
                    [&](std::string_view v) { return v == intervals.front(); })) {
        layout.statedStep = PositiveStep(ParseWholeNumber(intervals.front(), '.'));
    }
    StartDataAfter(layout, unitRow);
    layout.fields.resize(offset + 1 + names.size());
    for (std::size_t f = 0; f < offset; ++f) {
        layout.fields[f].role = FieldRole::Text;
    }
    layout.fields[offset] = TimePlan(layout, UnitFromToken(units[0]), Trim(units[0]));
    for (std::size_t k = 0; k < names.size(); ++k) {
        UnitInfo unit = k + 1 < units.size() ? UnitFromToken(units[k + 1]) : UnitInfo{};
        if (unit.base == 0 && k < verticalUnits.size()) {
            unit = UnitFromToken(verticalUnits[k]);
        }
        AddSignal(layout, CleanName(names[k]), unit, layout.fields[offset + 1 + k]);
    }
    return Done(std::move(layout));
}

// --- Tektronix ------------------------------------------------------------------------------

std::optional<LayoutResult> TryTektronixTds(const std::vector<HeadLine>& lines) {
    if (lines.empty() || !StartsWith(lines[0].text, "Record Length,")) {
        return std::nullopt;
    }
    const std::vector<std::string_view> cells = SplitFields(lines[0].text, ',');
    if (cells.size() < 5 || !ParseWholeNumber(cells[3], '.') || !ParseWholeNumber(cells[4], '.')) {
        return std::nullopt;
    }
    TableLayout layout;
    layout.format = "Tektronix TDS/TBS CSV";
    layout.separator = ',';
    layout.trailingSeparator = true;
    StartDataAt(layout, lines[0]);
    std::string source = "CH";
    UnitInfo unit;
    UnitInfo timeUnit;
    for (std::size_t i = 0; i < std::min(lines.size(), kTektronixTdsMetadataRows); ++i) {
        const std::vector<std::string_view> row = SplitFields(lines[i].text, ',');
        const std::string_view key = Trim(row.front());
        const std::string_view value = row.size() > 1 ? Unquoted(row[1]) : std::string_view{};
        if (key == "Sample Interval") {
            layout.statedStep = PositiveStep(ParseWholeNumber(value, '.'));
        } else if (key == "Source" && !value.empty()) {
            source = CleanName(value);
        } else if (key == "Vertical Units") {
            unit = UnitFromToken(value);
        } else if (key == "Horizontal Units") {
            timeUnit = UnitFromToken(value);
        } else if (key == "Pt Fmt" && value == "ENV") {
            return Failed(Error(LineError(lines[i].number,
                                          "Die Aufzeichnung ist eine Hüllkurve (Pt Fmt ENV) mit "
                                          "Minimum und Maximum je Zeitpunkt, keine Abtastwerte."),
                                lines[i].number));
        }
    }
    layout.fields.resize(5);
    layout.fields[0].role = FieldRole::Text;
    layout.fields[1].role = FieldRole::Text;
    layout.fields[2].role = FieldRole::Text;
    layout.fields[3] = TimePlan(layout, timeUnit, "Horizontal Units");
    AddSignal(layout, source, unit, layout.fields[4]);
    return Done(std::move(layout));
}

// The preamble's key/value lines above a header line that starts with `headerStart`.
std::optional<std::size_t> FindHeader(const std::vector<HeadLine>& lines,
                                      std::string_view headerStart) {
    for (std::size_t i = 0; i < std::min(lines.size(), kPreambleLines); ++i) {
        if (StartsWith(lines[i].text, headerStart)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<LayoutResult> TryTektronixDpo(const std::vector<HeadLine>& lines) {
    const auto headerIndex = FindHeader(lines, "TIME,");
    if (!headerIndex || *headerIndex == 0) {
        return std::nullopt;
    }
    std::vector<std::string_view> units;
    std::optional<double> step;
    UnitInfo timeUnit;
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
            units = row.values;
        } else if (row.key == "Horizontal Units" && !row.values.empty()) {
            timeUnit = UnitFromToken(row.values.front());
        }
    }
    if (!known) {
        return std::nullopt;
    }
    const HeadLine& header = lines[*headerIndex];
    const std::vector<std::string_view> names = CellsOf(header.text, ',', nullptr);
    TableLayout layout;
    layout.format = "Tektronix DPO/MSO CSV";
    layout.separator = ',';
    layout.trailingSeparator = true;
    layout.statedStep = step;
    StartDataAfter(layout, header);
    layout.fields.resize(names.size());
    layout.fields[0] = TimePlan(layout, timeUnit, "TIME");
    for (std::size_t f = 1; f < names.size(); ++f) {
        const UnitInfo unit = f - 1 < units.size() ? UnitFromToken(units[f - 1]) : UnitInfo{};
        AddSignal(layout, CleanName(names[f]), unit, layout.fields[f]);
    }
    return Done(std::move(layout));
}

// --- Siglent --------------------------------------------------------------------------------

std::optional<LayoutResult> TrySiglent(const std::vector<HeadLine>& lines) {
    const auto headerIndex = FindHeader(lines, "Second,");
    if (!headerIndex || *headerIndex == 0) {
        return std::nullopt;
    }
    bool known = false;
    std::optional<double> step;
    std::vector<std::string_view> sources;
    std::vector<std::string_view> verticalUnits;
    std::vector<std::string> scaleChannels;
    for (std::size_t i = 0; i < *headerIndex; ++i) {
        const KeyValues row = SplitKeyValues(lines[i].text);
        if (row.values.empty()) {
            continue;
        }
        if (EqualsAny(row.key, {"Record Length", "Sample Interval", "Sample Rate"})) {
            known = true;
        }
        if (row.key == "Sample Interval") {
            step = PositiveStep(NumberWithPrefix(row.values.front()));
        } else if (row.key == "Sample Rate" && !step) {
            const auto rate = NumberWithPrefix(row.values.front());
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
    const std::size_t channels = cells.size() - 1;
    TableLayout layout;
    layout.format = "Siglent CSV";
    layout.separator = ',';
    layout.trailingSeparator = true;
    layout.statedStep = step;
    StartDataAfter(layout, header);
    layout.fields.resize(cells.size());
    layout.fields[0].role = FieldRole::Time;
    for (std::size_t k = 0; k < channels; ++k) {
        std::string name;
        if (sources.size() == channels) {
            name = CleanName(sources[k]);
        } else if (scaleChannels.size() == channels) {
            name = scaleChannels[k];
        } else {
            name = "Kanal " + std::to_string(k + 1);
        }
        UnitInfo unit = UnitFromToken(Unquoted(cells[1 + k]));
        if (unit.base == 0 && k < verticalUnits.size()) {
            unit = UnitFromToken(verticalUnits[k]);
        }
        AddSignal(layout, std::move(name), unit, layout.fields[1 + k]);
    }
    return Done(std::move(layout));
}

std::string KindName(SampledFileKind kind) {
    switch (kind) {
    case SampledFileKind::Rigol:
        return "Rigol CSV";
    case SampledFileKind::Siglent:
        return "Siglent CSV";
    case SampledFileKind::Keysight:
        return "Keysight InfiniiVision CSV";
    case SampledFileKind::TektronixTds:
        return "Tektronix TDS/TBS CSV";
    case SampledFileKind::TektronixDpo:
        return "Tektronix DPO/MSO CSV";
    case SampledFileKind::PicoScope:
        return "PicoScope CSV";
    case SampledFileKind::SiglentLegacy:
        return "Siglent CSV (SDS1000CML+/CFL/DL)";
    case SampledFileKind::Digilent:
        return "Digilent WaveForms CSV";
    case SampledFileKind::LtSpice:
        return "LTspice-Text";
    case SampledFileKind::Ngspice:
        return "ngspice wrdata";
    case SampledFileKind::Wav:
        return "WAV";
    case SampledFileKind::Automatic:
    case SampledFileKind::Text:
        break;
    }
    return "Text";
}

using Recognizer = std::optional<LayoutResult> (*)(const std::vector<HeadLine>&);

Recognizer RecognizerFor(SampledFileKind kind) {
    switch (kind) {
    case SampledFileKind::Rigol:
        return TryRigol;
    case SampledFileKind::Siglent:
        return TrySiglent;
    case SampledFileKind::Keysight:
        return TryKeysight;
    case SampledFileKind::TektronixTds:
        return TryTektronixTds;
    case SampledFileKind::TektronixDpo:
        return TryTektronixDpo;
    case SampledFileKind::PicoScope:
        return TryPicoScope;
    case SampledFileKind::SiglentLegacy:
        return TrySiglentLegacy;
    case SampledFileKind::Digilent:
        return TryDigilent;
    case SampledFileKind::LtSpice:
        return TryLtSpice;
    case SampledFileKind::Ngspice:
        return TryNgspice;
    case SampledFileKind::Automatic:
    case SampledFileKind::Text:
    case SampledFileKind::Wav:
        break;
    }
    return nullptr;
}

} // namespace

UnitInfo UnitFromToken(std::string_view token) {
    token = Unquoted(token);
    // A unit cell may put the unit in brackets: "(ms)", "[V]".
    if (token.size() >= 2 && ((token.front() == '(' && token.back() == ')') ||
                              (token.front() == '[' && token.back() == ']'))) {
        token = Trim(token.substr(1, token.size() - 2));
    }
    if (EqualsAny(token, {"V", "Volt", "Volts", "volt", "volts", "VOLT"})) {
        return {'V', 1.0, false, {}};
    }
    if (EqualsAny(token, {"A", "Amp", "Amps", "Ampere", "ampere", "AMP", "Amperes"})) {
        return {'A', 1.0, false, {}};
    }
    if (EqualsAny(token, {"s", "S", "sec", "second", "seconds", "Second", "Seconds", "Sekunde",
                          "Sekunden"})) {
        return {'s', 1.0, false, {}};
    }
    struct Prefix {
        std::string_view text;
        double scale;
        bool divides;
    };
    static const std::array<Prefix, 8> kPrefixes{{
        {"m", 1e3, true},
        {"u", 1e6, true},
        {"\xC2\xB5", 1e6, true}, // micro sign
        {"\xCE\xBC", 1e6, true}, // Greek mu
        {"\xB5", 1e6, true},     // micro sign in Latin-1
        {"n", 1e9, true},
        {"p", 1e12, true},
        {"k", 1e3, false},
    }};
    for (const Prefix& prefix : kPrefixes) {
        if (token.size() == prefix.text.size() + 1 && StartsWith(token, prefix.text)) {
            const char base = token.back();
            if (base == 'V' || base == 'A' || base == 's') {
                return {base, prefix.scale, prefix.divides, ToDisplayText(token)};
            }
        }
    }
    return {};
}

bool IsFrequencyName(std::string_view name) {
    const std::string_view n = Unquoted(name);
    if (IsFrequencyUnit(n)) {
        return true;
    }
    // The word before a unit: "Frequency (Hz)", "f / kHz", "Frequenz in Hz".
    std::string_view word = n;
    std::size_t unitAt = n.find_first_of("([/");
    unitAt = std::min(unitAt, n.find(" in "));
    if (unitAt != std::string_view::npos) {
        word = Trim(n.substr(0, unitAt));
        if (IsFrequencyUnit(Trim(n.substr(n[unitAt] == ' ' ? unitAt + 4 : unitAt + 1)))) {
            return true;
        }
        if (IsFrequencyUnit(Trim(n.substr(unitAt)))) {
            return true;
        }
    }
    for (const std::string_view frequency : {"frequency", "freq", "freq.", "frequenz", "f"}) {
        if (SameLettersIgnoringCase(word, frequency)) {
            return true;
        }
    }
    return false;
}

UnitInfo UnitFromName(std::string_view name) {
    const std::string_view n = Unquoted(name);
    if (n.size() >= 2 && n[1] == '(') {
        if (n[0] == 'V' || n[0] == 'v') {
            return {'V', 1.0, false, {}};
        }
        if (n[0] == 'I' || n[0] == 'i') {
            return {'A', 1.0, false, {}};
        }
    }
    // LTspice names device pin currents Ix(U1:A), Ib(Q1), Id(M1).
    if (n.size() >= 3 && (n[0] == 'I' || n[0] == 'i') && n[1] >= 'a' && n[1] <= 'z' &&
        n[2] == '(') {
        return {'A', 1.0, false, {}};
    }
    if (n.size() > 7 && n.substr(n.size() - 7) == "#branch") { // ngspice's source currents
        return {'A', 1.0, false, {}};
    }
    // A unit after the name: "u [V]", "i (mA)", "t/ms", "Zeit in s".
    if (!n.empty() && (n.back() == ']' || n.back() == ')')) {
        const char open = n.back() == ']' ? '[' : '(';
        const std::size_t at = n.rfind(open);
        if (at != std::string_view::npos) {
            const UnitInfo unit = UnitFromToken(n.substr(at + 1, n.size() - at - 2));
            if (unit.base != 0) {
                return unit;
            }
        }
    }
    const std::size_t slash = n.rfind('/');
    if (slash != std::string_view::npos) {
        const UnitInfo unit = UnitFromToken(n.substr(slash + 1));
        if (unit.base != 0) {
            return unit;
        }
    }
    const std::size_t in = n.rfind(" in ");
    if (in != std::string_view::npos) {
        const UnitInfo unit = UnitFromToken(n.substr(in + 4));
        if (unit.base != 0) {
            return unit;
        }
    }
    const UnitInfo unit = UnitFromToken(n);
    if (unit.base != 0) {
        return unit;
    }
    if (EqualsAny(n, {"u", "U", "u(t)", "U(t)", "Spannung", "Voltage", "voltage"})) {
        return {'V', 1.0, false, {}};
    }
    if (EqualsAny(n, {"i", "I", "i(t)", "I(t)", "Strom", "Current", "current"})) {
        return {'A', 1.0, false, {}};
    }
    if (EqualsAny(n, {"t", "time", "Time", "TIME", "Zeit"})) {
        return {'s', 1.0, false, {}};
    }
    return {};
}

std::optional<ReadError> CheckTextHead(std::string_view head, bool whole) {
    if (head.empty()) {
        return Error("Die Datei ist leer.");
    }
    if (StartsWith(head, "\xFF\xFE") || StartsWith(head, "\xFE\xFF") ||
        (head.size() >= 2 && head[0] != '\0' && head[1] == '\0')) {
        return Error("Die Datei ist in UTF-16 geschrieben; bitte als UTF-8- oder ANSI-Text "
                     "speichern.");
    }
    if (StartsWith(head, "PK\x03\x04")) {
        return Error("Die Datei ist ein ZIP-Archiv (etwa eine Excel-Arbeitsmappe); bitte als CSV "
                     "speichern.");
    }
    std::size_t line = 1;
    std::size_t lineStart = 0;
    bool onlyBlank = true;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const auto c = static_cast<unsigned char>(head[i]);
        if (c == '\n') {
            if (i - lineStart > kMaxLineBytes) {
                break;
            }
            ++line;
            lineStart = i + 1;
            continue;
        }
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\f' && c != '\v' && c != 0x1A) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            std::string code = "0x";
            code += kHex[c >> 4];
            code += kHex[c & 0xF];
            return Error("Zeile " + std::to_string(line) + " enthält das Steuerzeichen " + code +
                             "; die Datei ist keine Textdatei.",
                         line);
        }
        if (c != ' ' && c != '\t' && c != '\r') {
            onlyBlank = false;
        }
    }
    // The first line that runs past the limit within the head.
    std::size_t start = 0;
    for (std::size_t number = 1; start < head.size(); ++number) {
        const std::size_t newline = head.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? head.size() : newline;
        if (end - start > kMaxLineBytes) {
            return Error("Zeile " + std::to_string(number) +
                             " ist länger als 1 MiB; eine Tabelle mit Messwerten hat keine so "
                             "langen Zeilen.",
                         number);
        }
        if (newline == std::string_view::npos) {
            break;
        }
        start = newline + 1;
    }
    if (whole && onlyBlank) {
        return Error("Die Datei enthält nur Leerzeilen.");
    }
    return std::nullopt;
}

LayoutResult RecognizeTable(std::string_view head, bool whole, SampledFileKind kind) {
    if (auto error = CheckTextHead(head, whole)) {
        return Failed(std::move(*error));
    }
    const std::vector<HeadLine> lines = SplitHead(head, whole);
    if (auto refused = RefuseFrequencyAxis(lines)) {
        return std::move(*refused);
    }
    if (kind == SampledFileKind::Text) {
        return RecognizeGeneric(lines, whole);
    }
    if (kind != SampledFileKind::Automatic) {
        const Recognizer recognizer = RecognizerFor(kind);
        if (recognizer != nullptr) {
            if (auto result = recognizer(lines)) {
                return std::move(*result);
            }
        }
        return Failed(Error("Die Datei hat nicht den Aufbau einer Datei im Format " +
                            Quoted(KindName(kind)) + "."));
    }
    for (const Recognizer recognizer :
         {TryLtSpice, TryRigol, TryKeysight, TrySiglentLegacy, TryTektronixTds, TryTektronixDpo,
          TrySiglent, TryDigilent, TryPicoScope, TryNgspice}) {
        if (auto result = recognizer(lines)) {
            return std::move(*result);
        }
    }
    return RecognizeGeneric(lines, whole);
}

} // namespace measurement::detail
