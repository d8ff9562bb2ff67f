// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Joining the parts that the parallel parse scanned on their own: where they meet the time
// goes on and rows with empty values stay at the edges; their rows are moved together from
// the first slot on, and rows without all values at the record's edges are left out.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "SampledFile.h"
#include "TableLayout.h"
#include "TableParts.h"

namespace measurement::detail {

struct JoinedRows {
    std::size_t rows = 0;        // the record's rows, now in the columns' first slots
    std::size_t skipped = 0;     // rows before the record's first row (rows without all values)
    bool timeStoodStill = false; // some row's time is that of the row before
    std::optional<Fault> fault;
};

// `columns` are every column that the parts wrote (the time's too, where listed). A note
// for the rows left out goes to `notes`.
JoinedRows JoinParts(const std::vector<Part>& parts, const TableLayout& layout,
                     const std::vector<double*>& columns, std::vector<std::string>& notes);

} // namespace measurement::detail
