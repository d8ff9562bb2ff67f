// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableBlocks.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "SampledBytes.h"

namespace measurement::detail {
namespace {

// In-memory blocks span at most this many bytes before being cut back to a line end, so parsing
// walks the mapped text in bounded pieces.
constexpr std::size_t kSpanBytes = std::size_t{2} << 20;   // parsed at a time, from memory
// Each file read asks for at most this many bytes, so a buffered block stays small while it is
// parsed.
constexpr std::size_t kReadBytes = std::size_t{128} << 10; // read and parsed at a time

} // namespace

// Hands out views straight into the source's memory. Each view ends just after the last '\n'
// inside a span of kSpanBytes. Example: range [0, 5 MiB) with the last newline of the first span
// at 1,999,990 gives a block of 1,999,991 bytes, and position_ moves to 1,999,991.
bool BlockReader::NextInMemory(std::string_view& block) {
    if (position_ >= end_) {
        return false;
    }
    const char* data = memory_->data();
    const auto start = static_cast<std::size_t>(position_);
    const auto stop = static_cast<std::size_t>(end_);
    std::size_t cut = std::min(stop, start + kSpanBytes);
    if (cut < stop) {
        // The last newline gives the longest block of whole lines.
        const void* newline = memrchr(data + start, '\n', cut - start);
        if (newline == nullptr) {
            // The span holds no line end, so one line fills it. Its end is looked for at most
            // kMaxLineBytes + 2 bytes past the span. If the end is not there and text remains, the
            // line is too long.
            const std::size_t look = std::min(stop - cut, kMaxLineBytes + 2);
            newline = std::memchr(data + cut, '\n', look);
            if (newline == nullptr && cut + look < stop) {
                lineTooLong_ = true;
                return false;
            }
        }
        // With no newline before stop, the rest of the range is one final line without a line end,
        // and it goes out whole.
        cut = newline == nullptr
                  ? stop
                  : static_cast<std::size_t>(static_cast<const char*>(newline) - data) + 1;
    }
    block = std::string_view(data + start, cut - start);
    position_ = cut;
    return true;
}

// Reads in pieces that stay in the processor's cache while they are parsed, and more as long
// as the buffer holds no whole line.
bool BlockReader::NextFromFile(std::string_view& block) {
    // Sized once: one read plus the longest allowed line that can be carried over from the
    // previous block.
    if (buffer_.empty()) {
        buffer_.resize(kReadBytes + kMaxLineBytes + 2);
    }
    // The bytes handed out last time are dropped. The unfinished line after them moves to the
    // front, so the view returned by the previous call is no longer valid.
    if (given_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + given_, filled_ - given_);
        filled_ -= given_;
        given_ = 0;
    }
    std::size_t searched = 0; // bytes at the buffer's start known to hold no line end
    for (;;) {
        // Capped by the read size, the free room in the buffer, and what is left of the range.
        const std::uint64_t wanted =
            std::min<std::uint64_t>({kReadBytes, buffer_.size() - filled_, end_ - position_});
        if (wanted > 0) {
            bool failed = false;
            const std::size_t got = source_.ReadAt(position_, buffer_.data() + filled_,
                                                   static_cast<std::size_t>(wanted), failed);
            // The range's end is known beforehand, so a short read also counts as a read error.
            if (failed || got != wanted) {
                readError_ = true;
                return false;
            }
            filled_ += got;
            position_ += got;
        }
        if (filled_ == 0) {
            return false;
        }
        // At the range's end the whole remainder goes out, including a last line without '\n'.
        if (position_ >= end_) {
            block = std::string_view(buffer_.data(), filled_);
            given_ = filled_;
            return true;
        }
        // Bytes searched in earlier rounds of this call are skipped, since they hold no line end.
        const void* newline = memrchr(buffer_.data() + searched, '\n', filled_ - searched);
        if (newline != nullptr) {
            const auto cut =
                static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data()) + 1;
            block = std::string_view(buffer_.data(), cut);
            given_ = cut;
            return true;
        }
        // A full buffer with no line end means one line is longer than the buffer's slack.
        if (filled_ == buffer_.size()) {
            lineTooLong_ = true;
            return false;
        }
        searched = filled_;
    }
}

// Byte counters that the compiler turns into vector code.
std::size_t CountNewlines(const char* p, std::size_t n) {
    std::size_t count = 0;
    constexpr std::size_t kWidth = 16;
    // After 255 rounds a byte counter holds at most 255, so it cannot wrap. Example: n = 10,000
    // gives two outer passes of 4,080 bytes, and the tail loop counts the last 1,840 bytes.
    constexpr std::size_t kRounds = 255; // a byte counter holds 255
    while (n >= kWidth * kRounds) {
        // The counters restart each pass and are summed into count before they could overflow.
        unsigned char counters[kWidth] = {};
        for (std::size_t round = 0; round < kRounds; ++round) {
            for (std::size_t k = 0; k < kWidth; ++k) {
                counters[k] = static_cast<unsigned char>(counters[k] + (p[k] == '\n' ? 1 : 0));
            }
            p += kWidth;
        }
        for (const unsigned char c : counters) {
            count += c;
        }
        n -= kWidth * kRounds;
    }
    for (std::size_t i = 0; i < n; ++i) {
        count += p[i] == '\n' ? 1 : 0;
    }
    return count;
}

std::optional<std::uint64_t> SplitPoint(const ByteSource& source, std::uint64_t begin,
                                        std::uint64_t end) {
    const std::uint64_t middle = begin + (end - begin) / 2;
    // The window reaches from the middle to at most kMaxLineBytes + 2 bytes on, clipped at end.
    std::vector<char> window(
        static_cast<std::size_t>(std::min<std::uint64_t>(kMaxLineBytes + 2, end - middle)));
    bool failed = false;
    const std::size_t got = source.ReadAt(middle, window.data(), window.size(), failed);
    if (failed) {
        return std::nullopt;
    }
    // Only the bytes actually read are searched. Example: begin 0, end 1000, and a newline at
    // window index 10 give a split at 511.
    const void* newline = std::memchr(window.data(), '\n', got);
    if (newline == nullptr) {
        return std::nullopt;
    }
    const std::uint64_t split =
        middle + static_cast<std::uint64_t>(static_cast<const char*>(newline) - window.data()) + 1;
    // A split at end would leave the second part empty.
    if (split >= end) {
        return std::nullopt;
    }
    return split;
}

Fault LineTooLong(std::size_t line) {
    return Fault::At(FaultKind::NotOfFormat, line, 0,
                     ShownText("Messung", "Die Zeile ist länger als 1 MiB; eine Tabelle mit "
                                          "Messwerten hat keine so langen Zeilen."));
}

Fault ReadFailed() {
    return Fault::Of(FaultKind::CannotRead,
                     ShownText("Messung", "Die Datei lässt sich nicht weiterlesen (Lesefehler)."));
}

} // namespace measurement::detail
