// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SPICE raw files as LTspice and ngspice write them, binary ("Binary:") and ASCII
// ("Values:"): the transient analysis as a record with listed instants, one column per
// vector besides the time. LTspice writes its header in UTF-16LE, the time as double and the
// other vectors as float (unless "Flags: double"), point after point or, with "fastaccess",
// vector after vector; "stepped" runs hold several steps, one picked with ReadOptions::step.
// ngspice writes an ASCII header and doubles, and appends one plot after another in one file.
// AC, DC sweep, operating point, noise and complex data are refused with the reason.

#include <optional>
#include <string_view>

#include "ByteSource.h"
#include "SampledFile.h"

namespace measurement::detail {

// True when the first bytes are a SPICE raw file's header ("Title:" first, in ASCII or
// UTF-16LE, possibly after a BOM).
bool LooksLikeSpiceRaw(std::string_view head);

ReadResult ReadSpiceRaw(const ByteSource& source, const ReadOptions& options);
Result<FilePreview> PreviewSpiceRaw(const ByteSource& source);

} // namespace measurement::detail
