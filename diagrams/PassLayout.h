// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout that the sections of one drawing pass share.

#include <cstdint>

namespace diagrams {

// Set once by the pass, before the u(t) plot, and only read by the sections: the waveform
// plots run from LeftEdge over PlotWidth pixels, and the spectra are placed from their
// right end. It lives for one pass only.
struct PassLayout {
    std::int32_t LeftEdge = 0;
    std::int32_t PlotWidth = 0;
};

} // namespace diagrams
