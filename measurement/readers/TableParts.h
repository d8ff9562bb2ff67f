// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parallel parse of a text table's data: a large table is cut at a line end near its
// middle and each half is read on its own thread. A first pass counts the lines, so every
// column is allocated once and exactly; a second scans the rows into the columns.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ByteSource.h"
#include "SampledFile.h"
#include "TableLayout.h"
#include "TableRowScanner.h"

namespace measurement::detail {

// One thread's share of the data: a range that starts at a line start. Each on its own
// cache lines, as two threads write to two of them.
struct alignas(64) Part {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    std::size_t firstLine = 1;

    std::size_t lines = 0; // the counting pass
    std::optional<Fault> countError;

    ScannedRows scanned; // the parsing pass

    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> finished{false};
};

class ParallelParse {
public:
    // The data in [begin, end) of `source`, whose first line is `firstLine`.
    ParallelParse(const ByteSource& source, std::uint64_t begin, std::uint64_t end,
                  std::size_t firstLine, const ReadOptions& options);
    ParallelParse(const ParallelParse&) = delete;
    ParallelParse& operator=(const ParallelParse&) = delete;

    // The first pass: the lines of each part, and so the line number that each starts at.
    std::optional<Fault> CountLines();
    // The rows that each part can hold, as the layout's shortest row tells; their sum.
    std::size_t PlanSlots(const TableLayout& layout);
    // The second pass: every part's rows into the columns at its slots. `time` is null when
    // the layout lists no time.
    std::optional<Fault> ScanRows(const TableLayout& layout, double* time,
                                  const std::vector<double*>& signals);

    const std::vector<Part>& Parts() const { return parts_; }
    bool TwoThreads() const { return parts_.size() > 1; }

private:
    template <typename Work> bool Run(double progressBase, double progressShare, Work work);

    const ByteSource& source_;
    const ReadOptions& options_;
    std::uint64_t total_;
    std::vector<Part> parts_; // constructed in place: a Part holds atomics
    std::atomic<bool> stop_{false};
};

// Gives every column `count` samples, on two threads where `twoThreads`; false when the
// memory does not suffice.
bool AllocateColumns(const std::vector<std::vector<double>*>& columns, std::size_t count,
                     bool twoThreads);

} // namespace measurement::detail
