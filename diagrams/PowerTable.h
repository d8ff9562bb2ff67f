// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of the 16 voltage-current products that make up S², with the per-harmonic
// active and field reactive powers and the four column totals.

#include <string_view>

#include "Canvas.h"
#include "ColorScheme.h"
#include "analysis/PowerDecomposition.h"

namespace diagrams {

// Draws the whole table. Texts start in the canvas's current font colour (the column 1
// header keeps it); the column of the set highlight flag is written in HighlightColor.
// Lines take the pen's colour and style as found and change only its width, which is 1
// again at the end; the font colour is ForegroundColor at the end.
void DrawPowerTable(Canvas& canvas, const analysis::PowerDecomposition& decomposition,
                    const PowerHighlight& highlight, const ColorScheme& colors,
                    std::string_view decimalSeparator);

} // namespace diagrams
