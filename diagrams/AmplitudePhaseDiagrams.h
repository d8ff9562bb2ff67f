// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amplitude and phase spectra of one signal, drawn to the right of its waveform plot.

#include <string_view>

#include "Canvas.h"
#include "ColorScheme.h"
#include "PassLayout.h"
#include "analysis/SignalCoefficients.h"

namespace diagrams {

// What distinguishes the voltage's spectra from the current's.
struct SpectraParameters {
    int TopEdge = 0;
    std::string_view FrequencyAxisLabel;
    std::string_view AmplitudeAxisTitle;
    std::string_view PlusReferenceLabel;
    std::string_view MinusReferenceLabel;
    std::string_view PhaseAxisTitle;
    std::string_view ReferencePrefix;
    std::string_view ReferenceUnit;
    Color SignalColor;
};

SpectraParameters VoltageSpectraParameters(const ColorScheme& colors);
SpectraParameters CurrentSpectraParameters(const ColorScheme& colors);

// Draws both diagrams of one signal, every y relative to parameters.TopEdge and every x
// relative to layout.LeftEdge + layout.PlotWidth, the right end of the waveform plots.
// Expects the pen solid, width 1, in the foreground colour and leaves it so; never touches
// font or brush. Phase tips far outside the window are handed to the canvas unchanged.
void DrawSpectra(Canvas& canvas, const PassLayout& layout, const analysis::SignalSpectrum& signal,
                 const SpectraParameters& parameters, const ColorScheme& colors,
                 std::string_view decimalSeparator);

} // namespace diagrams
