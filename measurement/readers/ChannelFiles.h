// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scopes that write one file per channel: the sibling file of the same acquisition.
// (Joining two such files is CombineChannelFiles, SampledFile.h.)

#include <filesystem>

namespace measurement {

// The file of the other channel of the same acquisition, as scopes name them
// ("F0000CH1.CSV" beside "F0000CH2.CSV"): the next channel's file that exists, else the one
// before; empty when there is none.
std::filesystem::path OtherChannelFile(const std::filesystem::path& path);

} // namespace measurement
