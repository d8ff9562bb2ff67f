// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV files through libsndfile: channel 1 is u, channel 2 is i, each scaled by the volts or
// amperes that the user gives for full scale.

#include <optional>
#include <string_view>

#include "ByteSource.h"
#include "SampledFile.h"

namespace measurement::detail {

// RIFF/RIFX/RF64 with the WAVE form type.
bool LooksLikeWav(std::string_view head);

ReadResult ReadWav(const ByteSource& source, const ReadOptions& options);
Result<FilePreview> PreviewWav(const ByteSource& source);

} // namespace measurement::detail
