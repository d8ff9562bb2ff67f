// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the data of a text table in blocks of whole lines: from memory in place, from a
// file through a buffer that stays in the processor's cache while it is parsed. The text is
// never held whole.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ByteSource.h"
#include "SampledFile.h"

namespace measurement::detail {

// Blocks of whole lines from [begin, end): in place when the source lies in memory, else
// through a buffer that holds a block and the unfinished line before it. (A file is read,
// not mapped: a mapped file that another program cuts short kills the reader with SIGBUS.)
class BlockReader {
public:
    BlockReader(const ByteSource& source, std::uint64_t begin, std::uint64_t end)
        : source_(source), position_(begin), end_(end), memory_(source.InMemory()) {}

    // The next block; false at the end, on a read error or at a line longer than the limit.
    bool Next(std::string_view& block) {
        return memory_ ? NextInMemory(block) : NextFromFile(block);
    }
    bool ReadError() const { return readError_; }
    bool LineTooLong() const { return lineTooLong_; }

private:
    bool NextInMemory(std::string_view& block);
    bool NextFromFile(std::string_view& block);

    const ByteSource& source_;
    std::uint64_t position_;
    std::uint64_t end_;
    std::optional<std::string_view> memory_;
    std::vector<char> buffer_;
    std::size_t filled_ = 0;
    std::size_t given_ = 0;
    bool readError_ = false;
    bool lineTooLong_ = false;
};

// The number of '\n' in [p, p + n).
std::size_t CountNewlines(const char* p, std::size_t n);

// Where [begin, end) may be split for a second thread: just after a line end near the
// middle; none when no line ends there.
std::optional<std::uint64_t> SplitPoint(const ByteSource& source, std::uint64_t begin,
                                        std::uint64_t end);

Fault LineTooLong(std::size_t line);
Fault ReadFailed();

} // namespace measurement::detail
