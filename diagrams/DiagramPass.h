// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing pass over the right-hand part of the window: both waveform plots, the
// amplitude and phase spectra of both signals and the power table, and the text of the
// validity notice that follows it.

#include <string>
#include <string_view>

#include "Canvas.h"
#include "ColorScheme.h"
#include "analysis/PowerDecomposition.h"
#include "analysis/SignalCoefficients.h"

namespace diagrams {

// Everything a pass draws from. The effective values are the ones the window has just
// shown in its panels; the pass does not compute them again.
struct DiagramInputs {
    const analysis::SignalSpectrum& Voltage;
    const analysis::SignalSpectrum& Current;
    const analysis::EffectiveValues& VoltageEff;
    const analysis::EffectiveValues& CurrentEff;
    const ColorScheme& Colors;
    const PowerHighlight& Highlight;
    std::string_view DecimalSeparator;
};

// The area the pass owns: x 222..1019, y 0..739.
inline constexpr int kSurfaceLeft = 222;
inline constexpr int kSurfaceRight = 1020; // exclusive
inline constexpr int kSurfaceTop = 0;
inline constexpr int kSurfaceBottom = 740; // exclusive

// Fills the drawing surface with the window colour, then leaves the brush clear and the
// pen in the foreground colour, the state the pass starts from.
void ClearDrawingSurface(Canvas& canvas, const ColorScheme& colors);

// Draws the u(t) plot, the voltage spectra, the i(t) plot, the current spectra and the
// power table, in that order, on a surface that ClearDrawingSurface has just cleared, and
// returns the power decomposition the table shows (its BalanceValid chooses the notice).
// Leaves the pen solid, width 1, in the foreground colour, the brush clear and the font
// colour the foreground colour.
analysis::PowerDecomposition DrawPass(Canvas& canvas, const DiagramInputs& inputs);

// A whole pass away from the window (exports, tests, benchmarks): the surface cleared, the
// effective values worked out, then DrawPass. The window does these steps itself, because
// it shows the effective values in its panels too.
analysis::PowerDecomposition
DrawClearedPass(Canvas& canvas, const analysis::SignalSpectrum& voltage,
                const analysis::SignalSpectrum& current, const ColorScheme& colors,
                const PowerHighlight& highlight, std::string_view decimalSeparator);

// The text of the notice that ends every pass (UTF-8, lines separated by a bare CR):
// the special-case text when S² = P² + Qf² + Qd² may be used, the general one otherwise.
std::string ValidityNoticeText(bool balanceValid);

} // namespace diagrams
