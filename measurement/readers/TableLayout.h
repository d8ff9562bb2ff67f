// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a text file lays out its samples, recognised from the file's first lines: the
// vendor's preamble, the header, the separator and decimal mark, what each field of a data
// line holds, and where the time comes from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampledBytes.h"
#include "SampledRecord.h"

namespace measurement::detail {

enum class FieldRole : std::uint8_t {
    Time,   // the listed time
    Signal, // a signal column's sample
    Number, // a number that is checked and left out (a sample index, a repeated time)
    Text,   // anything, left out (the metadata columns of a Tektronix TDS file)
};

struct FieldPlan {
    FieldRole role = FieldRole::Number;
    std::size_t column = 0; // Signal: index into TableLayout::columns
    // Time and Signal: the unit's prefix (a column in mV is read in V). A prefix below one
    // divides by a power of ten, which is exact, where multiplying by 1e-3 would round.
    double scale = 1.0;
    bool divides = false;

    double ToBase(double value) const { return divides ? value / scale : value * scale; }
};

struct TableLayout {
    std::string format;
    char separator = ','; // ' ' stands for runs of blanks and tabs
    char decimalPoint = '.';
    std::vector<FieldPlan> fields;
    bool trailingSeparator = false; // data lines may end with one more separator
    // Keysight leaves the channels empty where the record has no samples yet: such rows at
    // the start and the end are left out; anywhere else an empty value is an error.
    bool emptyEdges = false;

    std::uint64_t dataBegin = 0; // byte offset of the first data line
    std::size_t dataLine = 1;    // its line number, counting from 1

    // Without a time field the time base is the file's own even grid (Rigol's t0 and dt).
    bool timeListed = true;
    double gridStart = 0.0;
    double gridStep = 0.0;
    // The sampling interval that the preamble states: when the listed times agree with it,
    // the record gets the even grid (the listed times are rounded, the interval is exact).
    std::optional<double> statedStep;

    std::vector<SignalColumn> columns; // names and units, no samples
    std::optional<std::size_t> voltageColumn;
    std::optional<std::size_t> currentColumn;
    std::vector<std::string> notes;

    // LTspice: the data are divided into runs by "Step Information:" lines; dataBegin is the
    // first of them.
    bool stepped = false;
    // A simulator writes an instant again at a breakpoint, each time with other values, and
    // the last row of the instant stands; an instrument samples on a clock, where an instant
    // that comes again is an error.
    bool simulatorInstants = false;

    // The file's column of the listed time, counting from 1; 0 where no field lists it.
    std::size_t TimeColumn() const {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].role == FieldRole::Time) {
                return f + 1;
            }
        }
        return 0;
    }
};

// `head` is the start of the file (at least kMaxLineBytes + 1 bytes unless the file is
// shorter); `whole` tells that it is the entire file.
Result<TableLayout> RecognizeTable(std::string_view head, bool whole, SampledFileKind kind);

// Errors found in the first bytes before any layout applies: an empty file, UTF-16, a binary
// file, an overlong first line.
std::optional<Fault> CheckTextHead(std::string_view head, bool whole);

// The unit that a header name or a vendor's unit cell states.
struct UnitInfo {
    char base = 0;        // 'V', 'A', 's', or 0 when none is stated
    double scale = 1.0;   // the prefix's power of ten
    bool divides = false; // a prefix below one: divide by scale
    std::string prefixed; // the unit as written when it had a prefix ("mV"), for the note
    std::string other;    // a unit that is none of these, as written ("m", "°C"); else empty
};
UnitInfo UnitFromName(std::string_view name);
UnitInfo UnitFromToken(std::string_view token);
// A name or unit that stands for a frequency axis: "Frequency (Hz)", "Freq.", "f / kHz", "Hz".
bool IsFrequencyName(std::string_view name);

} // namespace measurement::detail
