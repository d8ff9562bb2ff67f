// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace measurement::detail {

// Never fails. An offset at or past the end gives 0, and otherwise the copy stops at the end of
// the block. For example, with 10 bytes, offset 8 and count 5, the result is 2.
std::size_t MemorySource::ReadAt(std::uint64_t offset, char* buffer, std::size_t count,
                                 bool& failed) const {
    failed = false;
    if (offset >= bytes_.size()) {
        return 0;
    }
    const std::size_t available = bytes_.size() - static_cast<std::size_t>(offset);
    const std::size_t n = std::min(count, available);
    std::memcpy(buffer, bytes_.data() + offset, n);
    return n;
}

// Repeats pread until count bytes are read: a call interrupted with EINTR is retried, 0 (end of
// file) stops the loop, and any other error sets failed. The bytes read before the stop are still
// counted. Because pread takes an explicit offset, callers sharing the descriptor do not move a
// common file position.
std::size_t FileSource::ReadAt(std::uint64_t offset, char* buffer, std::size_t count,
                               bool& failed) const {
    failed = false;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(descriptor_, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed = true;
            break;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::string ReadHead(const ByteSource& source, std::size_t count, bool& failed) {
    // The size is clamped to the source first, so a short source never allocates count bytes;
    // resize then drops whatever a failed read left unfilled.
    const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(source.Size(), count));
    std::string head(size, '\0');
    const std::size_t n = source.ReadAt(0, head.data(), size, failed);
    head.resize(n);
    return head;
}

} // namespace measurement::detail
