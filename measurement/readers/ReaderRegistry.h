// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file format the readers know, in one table: its kind, the name that records and
// previews show, how it is recognised, and what reads it. A format is a file of its own
// (one per family) and a row of this table.

#include <optional>
#include <span>
#include <string_view>

#include "ByteSource.h"
#include "SampledBytes.h"
#include "SampledFile.h"
#include "TableLayout.h"

namespace measurement::detail {

struct TextHead;

struct FileFormat {
    SampledFileKind kind = SampledFileKind::Text;
    std::string_view name; // as records and previews show it
    // A text format: its layout from the file's first lines, or nothing when they are not of
    // this format (a refusal is a layout result with its error). The table parser reads it.
    std::optional<Result<TableLayout>> (*recognizeLayout)(const TextHead& head) = nullptr;
    // A format with a reader of its own, recognised from the first bytes.
    bool (*looksLike)(std::string_view head) = nullptr;
    ReadResult (*read)(const ByteSource& source, const ReadOptions& options) = nullptr;
    Result<FilePreview> (*preview)(const ByteSource& source) = nullptr;
};

// In the order of recognition: the formats with readers of their own first, then the text
// formats, where two could take a file the more specific first, and generic text, which
// takes any table, last.
std::span<const FileFormat> FileFormats();

// The row of a kind; nullptr for Automatic.
const FileFormat* FileFormatOf(SampledFileKind kind);

// A file that the reader of a format, forced, finds not of that format.
Fault NotOfFormat(const FileFormat& format);
// A kind that no row of the table reads.
Fault NoReaderFor();

} // namespace measurement::detail
