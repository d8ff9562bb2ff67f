// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the recognizers of the text formats share: the first lines of a file, their cells and
// names, the pieces a layout is built from (a signal column, the time field, where the data
// start), and the refusals that read the same in every format.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TableLayout.h"

namespace measurement::detail {

inline constexpr std::size_t kHeadLines = 400;    // lines looked at to recognise a layout
inline constexpr std::size_t kPreambleLines = 60; // a vendor's preamble is shorter than this

struct HeadLine {
    std::string_view text; // without the line end
    std::uint64_t offset = 0;
    std::uint64_t next = 0; // offset of the following line
    std::size_t number = 0; // counting from 1
};

// The start of a file as the recognizers see it: its first lines, after a byte order mark.
struct TextHead {
    std::vector<HeadLine> lines;
    bool whole = false; // the lines are the whole file
};

TextHead SplitHead(std::string_view head, bool whole);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EqualsAny(std::string_view text, std::initializer_list<std::string_view> words);
bool SameLettersIgnoringCase(std::string_view a, std::string_view b);
bool IsDigit(char c);

// The text without blanks and without double quotes around it.
std::string_view Unquoted(std::string_view text);
// A name from the file as it is shown: unquoted, in UTF-8.
std::string CleanName(std::string_view raw);
// The fields of a line without a last empty one that a trailing separator leaves.
std::vector<std::string_view> CellsOf(std::string_view line, char separator, bool* trailing);
// A blank line or a comment ('#').
bool IsSkippable(std::string_view text);
const HeadLine* FirstContentLine(const std::vector<HeadLine>& lines, std::size_t from = 0);
// The index of the nearest line above `index` that is not blank.
std::optional<std::size_t> ContentLineAbove(const std::vector<HeadLine>& lines, std::size_t index);
// "Spalte 3": a column without a name, counting the file's columns from 1.
std::string ColumnFallbackName(std::size_t fileColumn);

// A positive, finite sampling interval, or none.
std::optional<double> PositiveStep(std::optional<double> step);
// "100000000.0", "1.00E+08", "100MSa/s", "1.000000E-07", "Analog:14000": the number and
// the prefix of a unit written after it.
std::optional<double> NumberWithPrefix(std::string_view text);
// Hz, kHz, MHz, GHz, bracketed or not.
bool IsFrequencyUnit(std::string_view token);
// The decimal mark of a data line whose fields `separator` parts: a comma where the line has
// commas and no point (a separator other than ',' leaves the comma to the numbers).
char DecimalPointOf(const HeadLine* data, char separator);

// A preamble line "Key,value,value,…".
struct KeyValues {
    std::string_view key;
    std::vector<std::string_view> values; // trimmed, trailing empty ones left out
};
KeyValues SplitKeyValues(std::string_view line);
// The first line among the preamble's that starts with `headerStart`.
std::optional<std::size_t> FindHeader(const std::vector<HeadLine>& lines,
                                      std::string_view headerStart);

// The pieces of a layout. A signal column in a prefixed unit (mV) is read in its base unit,
// and so is the time column (ms), each with a note.
void AddSignal(TableLayout& layout, std::string name, const UnitInfo& unit, FieldPlan& plan);
FieldPlan TimePlan(TableLayout& layout, const UnitInfo& unit, std::string_view name);
void StartDataAt(TableLayout& layout, const HeadLine& line);
void StartDataAfter(TableLayout& layout, const HeadLine& line);

// A finished layout, with u and i taken from the columns' units; refused when it names no
// signal column.
Result<TableLayout> Done(TableLayout layout);

// A spectrum or frequency response (its horizontal axis `axis`), and a DC sweep (its first
// column `firstColumn`): no waveform over time, in any format.
Result<TableLayout> SpectrumRefused(const HeadLine& line, std::string_view axis);
Result<TableLayout> DcSweepRefused(const HeadLine& line, std::string_view firstColumn);

} // namespace measurement::detail
