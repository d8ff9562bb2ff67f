// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableParts.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "SampledBytes.h"
#include "TableBlocks.h"

namespace measurement::detail {
namespace {

constexpr std::uint64_t kParallelBytes = std::uint64_t{8} << 20; // two threads from here on
constexpr double kCountShare = 0.2; // of the progress: the counting pass, then the parsing

Fault Cancelled() {
    return Fault::Cancel();
}

Fault OutOfMemory() {
    return Fault::Of(FaultKind::OutOfMemory,
                     ShownText("Messung", "Für diese Datei reicht der Arbeitsspeicher nicht."));
}

Fault InternalError() {
    return Fault::Of(FaultKind::Internal,
                     ShownText("Messung", "Beim Lesen ist ein interner Fehler aufgetreten."));
}

void CountPart(const ByteSource& source, Part& part, const std::atomic<bool>& stop) {
    BlockReader reader(source, part.begin, part.end);
    std::string_view block;
    std::size_t lines = 0;
    std::uint64_t sinceNewline = 0; // bytes of the line that is still open
    constexpr std::size_t kPiece = std::size_t{64} << 10;
    while (reader.Next(block)) {
        for (std::size_t at = 0; at < block.size(); at += kPiece) {
            const char* piece = block.data() + at;
            const std::size_t size = std::min(kPiece, block.size() - at);
            const std::size_t count = CountNewlines(piece, size);
            if (count == 0) {
                sinceNewline += size;
            } else {
                const auto* first = static_cast<const char*>(std::memchr(piece, '\n', size));
                if (sinceNewline + static_cast<std::uint64_t>(first - piece) > kMaxLineBytes) {
                    part.countError = LineTooLong(part.firstLine + lines);
                    return;
                }
                const auto* last = static_cast<const char*>(memrchr(piece, '\n', size));
                sinceNewline = static_cast<std::uint64_t>(piece + size - (last + 1));
                lines += count;
            }
            // A piece is shorter than the limit, so only a line crossing pieces can exceed it.
            if (sinceNewline > kMaxLineBytes) {
                part.countError = LineTooLong(part.firstLine + lines);
                return;
            }
        }
        part.done.fetch_add(block.size(), std::memory_order_relaxed);
        if (stop.load(std::memory_order_relaxed)) {
            return;
        }
    }
    if (reader.LineTooLong()) {
        part.countError = LineTooLong(part.firstLine + lines);
        return;
    }
    if (reader.ReadError()) {
        part.countError = ReadFailed();
        return;
    }
    if (sinceNewline > 0) {
        ++lines; // the last line has no line end
    }
    part.lines = lines;
}

void ScanPart(const ByteSource& source, const TableLayout& layout, Part& part, double* time,
              const std::vector<double*>& signals, const std::atomic<bool>& stop) {
    BlockReader reader(source, part.begin, part.end);
    RowScanner scanner(layout, part.scanned, part.firstLine, time, signals);
    std::string_view block;
    while (reader.Next(block)) {
        if (!scanner.Scan(block)) {
            break;
        }
        part.done.fetch_add(block.size(), std::memory_order_relaxed);
        if (stop.load(std::memory_order_relaxed)) {
            break;
        }
    }
    part.scanned.rows = scanner.Rows();
    part.scanned.lastTime = scanner.LastTime();
    if (!part.scanned.fault && reader.ReadError()) {
        part.scanned.fault = ReadFailed();
    }
}

// The fewest bytes that a data row of the layout takes with its line end: a character for
// every number that may not be left empty, one separator between fields and the line end.
// Blank and comment lines are counted as lines but hold no row, so a file of nothing else
// would otherwise have columns allocated for rows it does not hold.
std::uint64_t SmallestRowBytes(const TableLayout& layout) {
    std::uint64_t bytes = 0;
    for (const FieldPlan& plan : layout.fields) {
        const bool mayBeEmpty =
            plan.role == FieldRole::Text || (plan.role == FieldRole::Signal && layout.emptyEdges);
        bytes += mayBeEmpty ? 1 : 2;
    }
    return std::max<std::uint64_t>(bytes, 1);
}

// The rows that `part` can hold: its lines, and no more than its bytes leave room for (the
// last row may lack its line end). One slot more takes a line too short to be a row, so that
// it is diagnosed as it stands.
std::size_t RowsThatFit(const Part& part, std::uint64_t smallestRow) {
    const std::uint64_t byBytes = (part.end - part.begin + 1) / smallestRow + 1;
    return static_cast<std::size_t>(std::min<std::uint64_t>(part.lines, byBytes));
}

} // namespace

ParallelParse::ParallelParse(const ByteSource& source, std::uint64_t begin, std::uint64_t end,
                             std::size_t firstLine, const ReadOptions& options)
    : source_(source), options_(options), total_(end > begin ? end - begin : 0) {
    std::optional<std::uint64_t> split;
    if (total_ >= kParallelBytes && std::thread::hardware_concurrency() >= 2) {
        split = SplitPoint(source, begin, end);
    }
    parts_ = std::vector<Part>(split ? 2 : 1);
    parts_[0].begin = begin;
    parts_[0].end = split ? *split : std::max(begin, end);
    parts_[0].firstLine = firstLine;
    if (split) {
        parts_[1].begin = *split;
        parts_[1].end = end;
    }
}

// Runs `work(part)` for each part, the second on its own thread; the calling thread reports
// progress meanwhile. Returns false when the progress callback cancelled.
template <typename Work>
bool ParallelParse::Run(double progressBase, double progressShare, Work work) {
    for (Part& part : parts_) {
        part.done.store(0);
        part.finished.store(false);
    }
    auto report = [&]() {
        if (!options_.progress || total_ == 0) {
            return;
        }
        std::uint64_t done = 0;
        for (const Part& part : parts_) {
            done += part.done.load(std::memory_order_relaxed);
        }
        const double fraction =
            progressBase + progressShare * static_cast<double>(done) / static_cast<double>(total_);
        if (!options_.progress(std::min(fraction, 1.0))) {
            stop_.store(true);
        }
    };
    auto guarded = [&](Part& part) {
        try {
            work(part);
        } catch (const std::bad_alloc&) {
            part.scanned.fault = OutOfMemory();
            part.countError = part.scanned.fault;
        } catch (const std::exception&) {
            part.scanned.fault = InternalError();
            part.countError = part.scanned.fault;
        }
        part.finished.store(true);
    };
    std::thread helper;
    if (parts_.size() > 1) {
        try {
            helper = std::thread([&]() { guarded(parts_[1]); });
        } catch (const std::system_error&) {
            guarded(parts_[1]); // no second thread: one after the other
        }
    }
    // The progress callback is called on the caller's thread only; while the parts work,
    // it polls their counters. A small file is read before a report would be due.
    std::thread own;
    if (options_.progress && total_ >= kParallelBytes) {
        try {
            own = std::thread([&]() { guarded(parts_[0]); });
        } catch (const std::system_error&) {
        }
    }
    if (own.joinable()) {
        auto running = [&]() {
            return std::any_of(parts_.begin(), parts_.end(),
                               [](const Part& part) { return !part.finished.load(); });
        };
        while (running()) {
            report();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        own.join();
    } else {
        guarded(parts_[0]);
    }
    if (helper.joinable()) {
        helper.join();
    }
    report();
    return !stop_.load();
}

std::optional<Fault> ParallelParse::CountLines() {
    // The second part's first line number comes from the first part's count, so both count
    // on their own and the numbers are put together afterwards.
    if (!Run(0.0, kCountShare, [&](Part& part) { CountPart(source_, part, stop_); })) {
        return Cancelled();
    }
    if (parts_.size() > 1) {
        parts_[1].firstLine = parts_[0].firstLine + parts_[0].lines;
        if (parts_[1].countError && parts_[1].countError->line > 0) {
            // The second part numbered from 1 before the first part's count was known.
            parts_[1].countError =
                LineTooLong(parts_[1].countError->line - 1 + parts_[1].firstLine);
        }
    }
    for (const Part& part : parts_) {
        if (part.countError) {
            return part.countError;
        }
    }
    return std::nullopt;
}

std::size_t ParallelParse::PlanSlots(const TableLayout& layout) {
    std::size_t slots = 0;
    const std::uint64_t smallestRow = SmallestRowBytes(layout);
    for (Part& part : parts_) {
        part.scanned.slots = RowsThatFit(part, smallestRow);
        part.scanned.firstSlot = slots;
        slots += part.scanned.slots;
    }
    return slots;
}

std::optional<Fault> ParallelParse::ScanRows(const TableLayout& layout, double* time,
                                             const std::vector<double*>& signals) {
    if (!Run(kCountShare, 1.0 - kCountShare,
             [&](Part& part) { ScanPart(source_, layout, part, time, signals, stop_); })) {
        return Cancelled();
    }
    for (const Part& part : parts_) {
        if (part.scanned.fault) {
            return part.scanned.fault;
        }
    }
    return std::nullopt;
}

// Filling a large column with zeros costs a page fault per 4 KiB; two threads share that
// work.
bool AllocateColumns(const std::vector<std::vector<double>*>& columns, std::size_t count,
                     bool twoThreads) {
    std::atomic<bool> failed{false};
    auto allocate = [&](std::size_t first, std::size_t stride) {
        for (std::size_t c = first; c < columns.size(); c += stride) {
            try {
                columns[c]->resize(count);
            } catch (const std::bad_alloc&) {
                failed.store(true);
            }
        }
    };
    std::thread helper;
    if (twoThreads && columns.size() > 1) {
        try {
            helper = std::thread(allocate, 1, 2);
        } catch (const std::system_error&) {
        }
    }
    if (helper.joinable()) {
        allocate(0, 2);
        helper.join();
    } else {
        allocate(0, 1);
    }
    return !failed.load();
}

} // namespace measurement::detail
