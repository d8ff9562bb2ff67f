// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot of the instantaneous power p(t) = u(t)·i(t) over the same one and a half periods
// as the waveform plots, with its mean, the active power P, as a dotted line.

#include <string_view>

#include "Canvas.h"
#include "ColorScheme.h"
#include "PowerWaveform.h"

namespace diagrams {

// The plot's own surface, in pixels.
inline constexpr int kPowerPlotWidth = 460;
inline constexpr int kPowerPlotHeight = 230;

// The colour of the p(t) curve in each scheme: purple on white, violet on black.
Color PowerCurveColor(const ColorScheme& colors);

// Clears the plot's surface to the window colour and draws axes, curve, labels and the
// dotted mean line at `activePower`, the P the power table and the comparison show (the
// samples' own mean differs from it by rounding). Leaves the pen solid, width 1, in the
// foreground colour and the brush clear.
void DrawPowerWaveformPlot(Canvas& canvas, const PowerWaveform& power, long double activePower,
                           const ColorScheme& colors, std::string_view decimalSeparator);

// Where the plot draws value `p` (its y) and sample k (its x), for tests and readers.
struct PowerPlotScale {
    long double Max = 0.0L;
    long double Min = 0.0L;
    int Y(long double p) const;
    static int X(int k);
};
PowerPlotScale ScaleOf(const PowerWaveform& power);

} // namespace diagrams
