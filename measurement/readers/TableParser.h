// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the data lines of a text file into a record, as its layout says, in stages: the
// data in blocks of whole lines (TableBlocks), each line by the row scanner (TableRowScanner),
// a large file in two parts on two threads (TableParts), the parts joined (TableJoin), and
// the record's time base from its listed times (TimeAxis).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ByteSource.h"
#include "SampledFile.h"
#include "TableLayout.h"

namespace measurement::detail {

// The data in [begin, end) of the source; `firstLine` is the line number at `begin`.
ReadResult ParseTable(const ByteSource& source, const TableLayout& layout, std::uint64_t begin,
                      std::uint64_t end, std::size_t firstLine, const ReadOptions& options);

// The "Step Information:" lines of an LTspice export, from `begin` (a line start) on.
struct StepLine {
    std::string description; // the text after "Step Information:", trimmed
    std::uint64_t offset = 0;
    std::uint64_t next = 0; // the first byte after the line
    std::size_t line = 0;
};
struct StepScan {
    std::vector<StepLine> steps;
    std::optional<Fault> fault;
};
inline constexpr std::size_t kMaxSteps = 10000;
StepScan FindSteps(const ByteSource& source, std::uint64_t begin, std::size_t firstLine);

} // namespace measurement::detail
