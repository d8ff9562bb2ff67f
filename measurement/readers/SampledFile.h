// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a sampled waveform file of any supported kind, recognised from its content.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SampledRecord.h"
#include "measurement/Fault.h"

namespace measurement {

struct ReadOptions {
    // LTspice stepped runs: which step to take, counting from 1. Empty: the file must hold one.
    std::optional<std::size_t> step;
    // Called now and then with the fraction read so far; returning false cancels the read.
    std::function<bool(double fraction)> progress;
};

using ReadResult = Result<SampledRecord>;

// What a window shows before reading: the format, the columns, the steps of a stepped run,
// and the first lines as they stand, so a user can pick the columns or the step.
struct FilePreview {
    std::string format;
    std::vector<std::string> columnNames; // signal columns, without the time column
    std::optional<std::size_t> voltageColumn;
    std::optional<std::size_t> currentColumn;
    std::vector<std::string> stepDescriptions; // "Step Information:" lines; empty when not stepped
    std::vector<std::string> firstLines;       // up to 10, as text
};

ReadResult ReadSampledFile(const std::filesystem::path& path, const ReadOptions& options = {});
Result<FilePreview> PreviewSampledFile(const std::filesystem::path& path);

// Two files of one channel each (a Tektronix TDS/TBS capture writes one per channel): the
// first file's column is u, the second's is i; their time bases must agree.
ReadResult CombineChannelFiles(SampledRecord voltage, SampledRecord current);

} // namespace measurement
