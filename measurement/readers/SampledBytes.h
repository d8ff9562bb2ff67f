// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a sampled waveform that is already in memory (the fuzz targets and tests use it),
// optionally forcing one reader instead of recognising the kind from the content.

#include <cstddef>
#include <optional>
#include <string_view>

#include "SampledFile.h"

namespace measurement {

enum class SampledFileKind {
    Automatic,     // recognised from the content, as ReadSampledFile does
    Text,          // generic CSV/TSV/blank-separated text
    Rigol,         // X,CH1,…,Start,Increment / Sequence,Volt,…,t0,dt / index,v1,…
    Siglent,       // key/value preamble, then Second,Volt
    SiglentLegacy, // SDS1000CML+/CFL/DL: values per channel, Source,CH1,… then Second,Volt,…
    Keysight,      // x-axis,1,2 / second,Volt,Ampere
    TektronixTds,  // metadata in columns A–C of the first 18 rows, time and value in D–E
    TektronixDpo,  // key/value preamble, then TIME,CH1,…
    PicoScope,     // Time,Channel A,… then the units (ms),(V),… and a blank line
    Digilent,      // WaveForms: "#" lines, then Time (s),Channel 1 (V),…
    LtSpice,       // "Export data as text"
    Ngspice,       // wrdata
    Wav,
    SpiceRaw, // LTspice and ngspice raw files, binary and ASCII
};

// The longest line a text file may hold; a longer one is refused as not being a table.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

ReadResult ReadSampledBytes(std::string_view bytes, const ReadOptions& options = {},
                            SampledFileKind kind = SampledFileKind::Automatic);
Result<FilePreview> PreviewSampledBytes(std::string_view bytes,
                                        SampledFileKind kind = SampledFileKind::Automatic);

} // namespace measurement
