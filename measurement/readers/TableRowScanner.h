// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row scanner: the data lines of a block, field by field as the layout says, each number
// into its column's slot. Blank lines and comment lines ('#') hold no row. A line that is not
// a row of the layout stops the scan with a fault that names the line and the field.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ByteSource.h"
#include "SampledFile.h"
#include "TableLayout.h"
#include "TimeAxis.h"

namespace measurement::detail {

// What scanning one stretch of the data found beside the samples it wrote.
struct ScannedRows {
    std::size_t firstSlot = 0; // where its rows go in the columns
    std::size_t slots = 0;     // the rows it can hold at most
    std::size_t rows = 0;
    std::optional<Fault> fault;
    double firstTime = 0.0;
    double lastTime = 0.0;
    bool timeStoodStill = false; // some row's time is that of the row before
    std::size_t firstRowLine = 0;
    // Rows with empty values (Keysight): how many come before the first complete row and
    // after the last one, and where the trailing run starts.
    bool sawComplete = false;
    std::size_t leadingIncomplete = 0;
    std::size_t trailingIncomplete = 0;
    std::size_t trailingRunLine = 0;
};

class RowScanner {
public:
    // `time` (null when the layout lists no time) and `signals` (one per signal column) are
    // the columns' first samples; rows go to the slots from `scanned.firstSlot` on.
    RowScanner(const TableLayout& layout, ScannedRows& scanned, std::size_t firstLine, double* time,
               const std::vector<double*>& signals);
    // Reads only how the time column prints its times, into `timeDigits`; writes no sample.
    RowScanner(const TableLayout& layout, ScannedRows& scanned, std::size_t firstLine,
               PrintedDigits& timeDigits);

    // Scans the whole lines of `block`; false after an error (in `scanned.fault`).
    bool Scan(std::string_view block);

    std::size_t Rows() const { return slot_ - scanned_.firstSlot; }
    double LastTime() const { return previousTime_; }

private:
    enum class RowStatus { Ok, Malformed, TimeBackwards, EmptyInside };

    bool AtFieldEnd(const char* p, const char* end) const;
    RowStatus ScanRow(const char*& p, const char* end);
    bool TrackEmptyEdges(bool incomplete);
    // The fault of a field's text `cell`: a sentence for the time, one for a signal column
    // with a name (%2), one for a column without; %1 is the text.
    Fault FieldFault(std::size_t field, const std::string& time, const std::string& named,
                     const std::string& unnamed, std::string_view cell) const;
    Fault Diagnose(const char* lineStart, const char* end, RowStatus status) const;
    double RowTime(std::string_view text) const;

    const TableLayout& layout_;
    const std::vector<FieldPlan>& fields_;
    ScannedRows& scanned_;
    double* time_;
    std::vector<double*> targets_; // per field: where its samples go
    char separator_;
    bool blankSeparated_;
    char decimalPoint_;
    std::size_t slot_;
    std::size_t slotEnd_;
    std::size_t line_;
    double previousTime_ = 0.0;
    PrintedDigits* timeDigits_ = nullptr;
    std::size_t slotsPerRow_ = 1; // none where only the digits are read
    double scratch_ = 0.0;
};

// How the time column of the data in [begin, end) prints its times; none where the data
// cannot be read again as they were.
std::optional<PrintedDigits> ReadTimeDigits(const ByteSource& source, const TableLayout& layout,
                                            std::uint64_t begin, std::uint64_t end,
                                            std::size_t firstLine);

// Whether the line [p, end) (without its line end) holds no row: blank, or a comment.
bool HoldsNoRow(const char* p, const char* end);

// The line number of row `row` (counting from 0) of the data in [begin, end), whose first
// line is `firstLine`; 0 where the data hold fewer rows or cannot be read again.
std::size_t LineOfRow(const ByteSource& source, std::uint64_t begin, std::uint64_t end,
                      std::size_t firstLine, std::size_t row);

// `column`: the time's column in the file, counting from 1.
Fault TimeRunsBack(double before, double after, std::size_t line, std::size_t column);
Fault ValuesMissingInside(std::size_t line);

} // namespace measurement::detail
