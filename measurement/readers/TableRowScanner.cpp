// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableRowScanner.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "ReaderText.h"
#include "TableBlocks.h"
#include "TextHead.h"

namespace measurement::detail {
namespace {

// True when every byte of [p, end) is a blank or a carriage return; an empty range is true, so an
// empty line counts as blank.
bool IsBlankText(const char* p, const char* end) {
    for (; p < end; ++p) {
        if (!IsBlank(*p) && *p != '\r') {
            return false;
        }
    }
    return true;
}

} // namespace

// A line holds no row when its first byte is '#' or it holds only blanks and carriage returns. The
// '#' must be the very first byte of the range: "  # x" is neither blank nor a comment here.
bool HoldsNoRow(const char* p, const char* end) {
    return (p < end && *p == '#') || IsBlankText(p, end);
}

RowScanner::RowScanner(const TableLayout& layout, ScannedRows& scanned, std::size_t firstLine,
                       double* time, const std::vector<double*>& signals)
    : layout_(layout), fields_(layout.fields), scanned_(scanned), time_(time),
      separator_(layout.separator), blankSeparated_(layout.separator == ' '),
      decimalPoint_(layout.decimalPoint), slot_(scanned.firstSlot),
      slotEnd_(scanned.firstSlot + scanned.slots), line_(firstLine) {
    // targets_ runs parallel to fields_: for a signal field it holds that column's array, and for
    // any other field null, which is never written through.
    for (const FieldPlan& plan : fields_) {
        targets_.push_back(plan.role == FieldRole::Signal ? signals[plan.column] : nullptr);
    }
}

// The digits scanner stores no values. Every target and the time point at scratch_, slotEnd_ is 1
// and slotsPerRow_ is 0, so slot_ stays 0 and the slot check in Scan never fires. Only the printed
// time digits are collected.
RowScanner::RowScanner(const TableLayout& layout, ScannedRows& scanned, std::size_t firstLine,
                       PrintedDigits& timeDigits)
    : layout_(layout), fields_(layout.fields), scanned_(scanned), time_(&scratch_),
      separator_(layout.separator), blankSeparated_(layout.separator == ' '),
      decimalPoint_(layout.decimalPoint), slot_(0), slotEnd_(1), line_(firstLine),
      timeDigits_(&timeDigits), slotsPerRow_(0) {
    targets_.assign(fields_.size(), &scratch_);
}

// Scans one block line by line and counts line_ for every line, whether it holds a row or not. On
// failure it sets scanned_.fault and returns false, and the caller stops reading.
bool RowScanner::Scan(std::string_view block) {
    const char* p = block.data();
    const char* const end = p + block.size();
    while (p < end) {
        const char c = *p;
        // A bare line end is an empty line: it is skipped at no cost.
        if (c == '\n') {
            ++p;
            ++line_;
            continue;
        }
        // Only a line whose first byte could start a blank or comment line pays for the memchr and
        // the HoldsNoRow check; any other line goes straight to ScanRow.
        if (c == '\r' || c == '#' || IsBlank(c)) {
            const auto* newline =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (HoldsNoRow(p, newline == nullptr ? end : newline)) {
                p = newline == nullptr ? end : newline + 1;
                ++line_;
                continue;
            }
        }
        // The bound keeps writes inside this part's reserved slots. A row beyond them means the
        // data no longer matches the counting pass.
        if (slot_ >= slotEnd_) { // cannot happen: every row has a line and its bytes
            scanned_.fault =
                Fault::At(FaultKind::CannotRead, line_, 0,
                          ShownText("Messung", "Mehr Zeilen als beim Zählen gefunden (Datei "
                                               "geändert?)."));
            return false;
        }
        const char* lineStart = p;
        // On Ok, ScanRow has moved p past the row's line end, or to the block end for a last line
        // without one.
        const RowStatus status = ScanRow(p, end);
        // The fault names trailingRunLine, the line where the run of incomplete rows began, not
        // the complete row that ended the run.
        if (status == RowStatus::EmptyInside) {
            scanned_.fault = ValuesMissingInside(scanned_.trailingRunLine);
            return false;
        }
        if (status != RowStatus::Ok) {
            // Diagnose re-reads the line from its start to give the first cause in words.
            scanned_.fault = Diagnose(lineStart, end, status);
            return false;
        }
        ++line_;
    }
    return true;
}

// A field ends at the block end, a line end, a carriage return or the separator. With blank
// separation, any blank ends it too.
bool RowScanner::AtFieldEnd(const char* p, const char* end) const {
    return p == end || *p == '\n' || *p == '\r' || *p == separator_ ||
           (blankSeparated_ && IsBlank(*p));
}

// Reads the fields in layout order. An empty number is accepted only in a signal field, only when
// the layout allows empty edges, only unquoted and only right at a field end; it becomes NaN and
// marks the row incomplete.
RowScanner::RowStatus RowScanner::ScanRow(const char*& p, const char* end) {
    bool incomplete = false;
    double timeValue = 0.0;
    const std::size_t count = fields_.size();
    for (std::size_t f = 0; f < count; ++f) {
        const FieldPlan& plan = fields_[f];
        // With blank separation any run of blanks is skipped. Otherwise only spaces are skipped,
        // so a tab or other separator is never skipped by mistake.
        if (blankSeparated_) {
            while (p < end && IsBlank(*p)) {
                ++p;
            }
        } else {
            while (p < end && *p == ' ') {
                ++p;
            }
        }
        // A text field's contents are not checked; it runs to the separator or line end.
        if (plan.role == FieldRole::Text) {
            while (p < end && *p != separator_ && *p != '\n') {
                ++p;
            }
        } else {
            bool quoted = false;
            if (p < end && *p == '"') {
                quoted = true;
                ++p;
            }
            double value = 0.0;
            // ParseNumberAt gives the first byte after the number, or null when no number starts
            // at p.
            const char* stop = ParseNumberAt(p, end, decimalPoint_, value);
            if (stop == nullptr) {
                if (!layout_.emptyEdges || plan.role != FieldRole::Signal || quoted ||
                    !AtFieldEnd(p, end)) {
                    return RowStatus::Malformed;
                }
                value = std::numeric_limits<double>::quiet_NaN();
                incomplete = true;
                stop = p;
            } else if (!(std::fabs(value) <= DBL_MAX)) {
                return RowStatus::Malformed;
            }
            // The time is held back until the whole row is accepted and is stored further down;
            // signal values go straight into their slot.
            if (plan.role == FieldRole::Time) {
                timeValue = plan.ToBase(value);
                // Only the digits scanner records the time field's printed text, from p up to
                // stop.
                if (timeDigits_ != nullptr) {
                    timeDigits_->Add(p, stop, decimalPoint_);
                }
            } else if (plan.role == FieldRole::Signal) {
                targets_[f][slot_] = plan.ToBase(value);
            }
            p = stop;
            if (quoted) {
                if (p == end || *p != '"') {
                    return RowStatus::Malformed;
                }
                ++p;
            }
        }
        // Between fields, blank separation needs at least one blank; the next field's loop skips
        // the rest. Otherwise spaces may stand before exactly one separator.
        if (f + 1 < count) {
            if (blankSeparated_) {
                if (p == end || !IsBlank(*p)) {
                    return RowStatus::Malformed;
                }
            } else {
                while (p < end && *p == ' ') {
                    ++p;
                }
                if (p == end || *p != separator_) {
                    return RowStatus::Malformed;
                }
                ++p;
            }
        }
    }
    // After the last field, spaces and, where the layout allows it, one trailing separator are
    // taken.
    if (!blankSeparated_) {
        while (p < end && *p == ' ') {
            ++p;
        }
        if (layout_.trailingSeparator && p < end && *p == separator_) {
            ++p;
        }
    }
    // Trailing blanks and a carriage return are taken, so CRLF lines read like LF lines.
    while (p < end && (IsBlank(*p) || *p == '\r')) {
        ++p;
    }
    // Reaching the block end with no line end is accepted as the last line of the data.
    if (p < end) {
        if (*p != '\n') {
            return RowStatus::Malformed;
        }
        ++p;
    }
    if (time_ != nullptr) {
        // A time that stands still is left to the time axis, which sees all rows; one that
        // goes back is no rounding and no repeated instant.
        if (Rows() > 0 && !(timeValue > previousTime_)) {
            if (timeValue < previousTime_) {
                return RowStatus::TimeBackwards;
            }
            scanned_.timeStoodStill = true;
        }
        previousTime_ = timeValue;
        time_[slot_] = timeValue;
    }
    // For the first row, its time and line are kept in scanned_.
    if (Rows() == 0) {
        scanned_.firstTime = timeValue;
        scanned_.firstRowLine = line_;
    }
    // Checked after the time order, so a row that runs back is reported as such first.
    if (layout_.emptyEdges && !TrackEmptyEdges(incomplete)) {
        return RowStatus::EmptyInside;
    }
    // In the digits scanner slotsPerRow_ is 0, so every row reuses scratch_.
    slot_ += slotsPerRow_;
    return RowStatus::Ok;
}

// Rows with empty values may only lead or trail; false for one inside.
bool RowScanner::TrackEmptyEdges(bool incomplete) {
    // Example: rows incomplete, complete, incomplete, incomplete give leadingIncomplete 1 and
    // trailingIncomplete 2, with trailingRunLine at the third row's line.
    if (incomplete) {
        if (!scanned_.sawComplete) {
            ++scanned_.leadingIncomplete;
        } else {
            if (scanned_.trailingIncomplete == 0) {
                scanned_.trailingRunLine = line_;
            }
            ++scanned_.trailingIncomplete;
        }
        return true;
    }
    // A complete row after a trailing run shows that the empty values stand inside the recording.
    if (scanned_.sawComplete && scanned_.trailingIncomplete > 0) {
        return false;
    }
    scanned_.sawComplete = true;
    return true;
}

// Picks one of three texts: one for the time field, one naming a signal column whose name is not
// ColumnFallbackName of its 1-based position, and one for the rest. The fault is placed at line_
// and column field + 1.
Fault RowScanner::FieldFault(std::size_t field, const std::string& time, const std::string& named,
                             const std::string& unnamed, std::string_view cell) const {
    const FieldPlan& plan = fields_[field];
    std::string detail;
    if (plan.role == FieldRole::Time) {
        detail = Sentence(time, {Quoted(cell)});
    } else if (plan.role == FieldRole::Signal &&
               layout_.columns[plan.column].name != ColumnFallbackName(field + 1)) {
        detail = Sentence(named, {Quoted(cell), Quoted(layout_.columns[plan.column].name)});
    } else {
        detail = Sentence(unnamed, {Quoted(cell)});
    }
    return Fault::At(FaultKind::Malformed, line_, field + 1, std::move(detail));
}

// Runs only after ScanRow failed. It re-splits the line, and the first check that matches gives
// the message: time order, then each numeric cell (empty, not a number, out of range), then the
// column count, and last the whole line quoted.
Fault RowScanner::Diagnose(const char* lineStart, const char* end, RowStatus status) const {
    const auto* newline = static_cast<const char*>(
        std::memchr(lineStart, '\n', static_cast<std::size_t>(end - lineStart)));
    const std::string_view text = WithoutLineEnd(std::string_view(
        lineStart, static_cast<std::size_t>((newline == nullptr ? end : newline) - lineStart)));
    if (status == RowStatus::TimeBackwards) {
        return TimeRunsBack(previousTime_, RowTime(text), line_, layout_.TimeColumn());
    }
    std::vector<std::string_view> cells = SplitFields(text, separator_);
    const std::size_t count = fields_.size();
    // A trailing separator leaves one empty cell more than there are fields; it is dropped so the
    // count matches.
    if (!blankSeparated_ && layout_.trailingSeparator && cells.size() == count + 1 &&
        Trim(cells.back()).empty()) {
        cells.pop_back();
    }
    for (std::size_t f = 0; f < std::min(count, cells.size()); ++f) {
        if (fields_[f].role == FieldRole::Text) {
            continue;
        }
        std::string_view cell = Trim(cells[f]);
        // Quotes are stripped as ScanRow accepts them, so the message quotes the bare value.
        if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
            cell = Trim(cell.substr(1, cell.size() - 2));
        }
        if (cell.empty()) {
            return FieldFault(f, ShownText("Messung", "Die Zeit fehlt."),
                              ShownText("Messung", "Der Wert der Spalte %2 fehlt."),
                              ShownText("Messung", "Der Wert fehlt."), cell);
        }
        const auto value = ParseWholeNumber(cell, decimalPoint_);
        if (!value) {
            const char other = decimalPoint_ == '.' ? ',' : '.';
            // The hint about the decimal mark is given only when the other mark reads the cell and
            // is not the separator. Example: the layout's mark is '.', the separator is ';' and
            // the cell is "1,5": it parses with ',', so the message says the file otherwise writes
            // a decimal point.
            if (blankSeparated_ || separator_ == other || !ParseWholeNumber(cell, other)) {
                return FieldFault(f, ShownText("Messung", "Die Zeit %1 ist keine Zahl."),
                                  ShownText("Messung", "Der Wert %1 der Spalte %2 ist keine Zahl."),
                                  ShownText("Messung", "%1 ist keine Zahl."), cell);
            }
            if (decimalPoint_ == '.') {
                return FieldFault(
                    f,
                    ShownText("Messung", "Die Zeit %1 ist keine Zahl (die Datei schreibt sonst "
                                         "einen Dezimalpunkt)."),
                    ShownText("Messung", "Der Wert %1 der Spalte %2 ist keine Zahl (die Datei "
                                         "schreibt sonst einen Dezimalpunkt)."),
                    ShownText("Messung",
                              "%1 ist keine Zahl (die Datei schreibt sonst einen Dezimalpunkt)."),
                    cell);
            }
            return FieldFault(
                f,
                ShownText("Messung", "Die Zeit %1 ist keine Zahl (die Datei schreibt sonst ein "
                                     "Dezimalkomma)."),
                ShownText("Messung", "Der Wert %1 der Spalte %2 ist keine Zahl (die Datei "
                                     "schreibt sonst ein Dezimalkomma)."),
                ShownText("Messung",
                          "%1 ist keine Zahl (die Datei schreibt sonst ein Dezimalkomma)."),
                cell);
        }
        // The cell parsed but is not finite. A first letter n or i, after an optional sign, marks
        // NaN or infinity; anything else, such as "1e999", overflowed.
        if (!std::isfinite(*value)) {
            const char first = cell.front() == '+' || cell.front() == '-' ? cell[1] : cell[0];
            if (first == 'n' || first == 'N' || first == 'i' || first == 'I') {
                return FieldFault(f,
                                  ShownText("Messung", "Die Zeit %1 ist kein endlicher "
                                                       "Zahlenwert (NaN oder unendlich)."),
                                  ShownText("Messung", "Der Wert %1 der Spalte %2 ist kein "
                                                       "endlicher Zahlenwert (NaN oder "
                                                       "unendlich)."),
                                  ShownText("Messung", "%1 ist kein endlicher Zahlenwert (NaN "
                                                       "oder unendlich)."),
                                  cell);
            }
            return FieldFault(
                f, ShownText("Messung", "Die Zeit %1 liegt außerhalb des Zahlenbereichs."),
                ShownText("Messung", "Der Wert %1 der Spalte %2 liegt außerhalb des "
                                     "Zahlenbereichs."),
                ShownText("Messung", "%1 liegt außerhalb des Zahlenbereichs."), cell);
        }
    }
    if (cells.size() < count) {
        // The message names the first signal column the short line lacks.
        for (std::size_t f = cells.size(); f < count; ++f) {
            if (fields_[f].role == FieldRole::Signal) {
                return Fault::At(
                    FaultKind::Malformed, line_, 0,
                    Sentence(
                        ShownText("Messung",
                                  "Die Zeile hat %1 statt %2 Spalten; die Spalte %3 fehlt."),
                        {cells.size(), count, Quoted(layout_.columns[fields_[f].column].name)}));
            }
        }
    }
    // The counts differ, but no signal column is missing: text fields are short, or there are too
    // many cells.
    if (cells.size() != count) {
        return Fault::At(FaultKind::Malformed, line_, 0,
                         Sentence(ShownText("Messung", "Die Zeile hat %1 statt %2 Spalten."),
                                  {cells.size(), count}));
    }
    // Every cell reads on its own, yet the row failed, for example over blanks or quotes between
    // fields.
    return Fault::At(
        FaultKind::Malformed, line_, 0,
        Sentence(ShownText("Messung", "Die Zeile lässt sich nicht lesen: %1."), {Quoted(text)}));
}

// The time that a row states, for the message (the row parsed up to its time field).
double RowScanner::RowTime(std::string_view text) const {
    // Takes the first field whose role is time; 0.0 when the row is too short or the time does not
    // parse.
    const std::vector<std::string_view> cells = SplitFields(text, separator_);
    for (std::size_t f = 0; f < std::min(cells.size(), fields_.size()); ++f) {
        if (fields_[f].role == FieldRole::Time) {
            const auto value = ParseWholeNumber(cells[f], decimalPoint_);
            return value ? fields_[f].ToBase(*value) : 0.0;
        }
    }
    return 0.0;
}

// Runs the digits scanner over [begin, end). It gives nothing on any row fault, read error or
// over-long line; otherwise it gives the printed digits of every row's time.
std::optional<PrintedDigits> ReadTimeDigits(const ByteSource& source, const TableLayout& layout,
                                            std::uint64_t begin, std::uint64_t end,
                                            std::size_t firstLine) {
    PrintedDigits digits;
    ScannedRows scanned;
    RowScanner scanner(layout, scanned, firstLine, digits);
    BlockReader reader(source, begin, end);
    std::string_view block;
    while (reader.Next(block)) {
        if (!scanner.Scan(block)) {
            return std::nullopt;
        }
    }
    if (reader.ReadError() || reader.LineTooLong()) {
        return std::nullopt;
    }
    return digits;
}

std::size_t LineOfRow(const ByteSource& source, std::uint64_t begin, std::uint64_t end,
                      std::size_t firstLine, std::size_t row) {
    BlockReader reader(source, begin, end);
    std::string_view block;
    std::size_t line = firstLine;
    std::size_t rows = 0;
    while (reader.Next(block)) {
        const char* p = block.data();
        const char* const stop = p + block.size();
        while (p < stop) {
            const auto* newline =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(stop - p)));
            const char* lineEnd = newline == nullptr ? stop : newline;
            // Every line is tested with HoldsNoRow, without Scan's first-byte shortcut; both give
            // the same answer.
            if (!HoldsNoRow(p, lineEnd)) {
                if (rows == row) {
                    return line;
                }
                ++rows;
            }
            p = newline == nullptr ? stop : newline + 1;
            ++line;
        }
    }
    return 0;
}

// Both times are shown in seconds; `column` places the fault at the time column.
Fault TimeRunsBack(double before, double after, std::size_t line, std::size_t column) {
    return Fault::At(FaultKind::Malformed, line, column,
                     Sentence(ShownText("Messung", "Die Zeit läuft rückwärts (%1 s, dann %2 s)."),
                              {Number(before), Number(after)}));
}

// Column 0 places the fault on the whole line rather than one field.
Fault ValuesMissingInside(std::size_t line) {
    return Fault::At(FaultKind::Malformed, line, 0,
                     ShownText("Messung", "Werte fehlen mitten in der Aufzeichnung (leere Felder "
                                          "gibt es nur am Anfang und am Ende)."));
}

} // namespace measurement::detail
