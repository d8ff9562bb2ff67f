// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the readers take their bytes from: a block of memory, or an open file read in
// pieces (the text of a large file is never held whole).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace measurement::detail {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Reads up to `count` bytes at `offset`; fewer only at the end or on a read error
    // (then `failed` is set). Safe to call from several threads at once.
    virtual std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t count,
                               bool& failed) const = 0;
    // The whole content when it lies in memory, so it can be parsed in place.
    virtual std::optional<std::string_view> InMemory() const { return std::nullopt; }
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t count,
                       bool& failed) const override;
    std::optional<std::string_view> InMemory() const override { return bytes_; }

private:
    std::string_view bytes_;
};

class FileSource final : public ByteSource {
public:
    // Takes a file descriptor open for reading; does not close it.
    FileSource(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}
    std::uint64_t Size() const override { return size_; }
    std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t count,
                       bool& failed) const override;

private:
    int descriptor_;
    std::uint64_t size_;
};

// The first `count` bytes (or fewer, when the source is shorter).
std::string ReadHead(const ByteSource& source, std::size_t count, bool& failed);

} // namespace measurement::detail
