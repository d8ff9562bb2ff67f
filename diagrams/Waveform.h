// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sampling a signal over one and a half periods and drawing its waveform plot.

#include <array>
#include <cstddef>
#include <string_view>

#include "Canvas.h"
#include "ColorScheme.h"
#include "PassLayout.h"
#include "analysis/SignalCoefficients.h"

namespace diagrams {

// One signal sampled at k = -60 .. 300, 240 samples per period of the fundamental, so
// the samples cover t = -0.25 T .. 1.25 T.
struct Waveform {
    static constexpr int kFirstSample = -60;
    static constexpr int kLastSample = 300;
    static constexpr std::size_t kSampleCount = kLastSample - kFirstSample + 1;

    std::array<long double, kSampleCount> Samples{}; // Samples[k - kFirstSample]
    long double Max = 0.0L;                          // the plot's scaling extremes
    long double Min = 0.0L;
    long double LabelMax = 0.0L; // what the plot's label shows
    long double LabelMin = 0.0L;

    long double Sample(int k) const { return Samples[static_cast<std::size_t>(k - kFirstSample)]; }
};

// Samples the signal and finds its extremes; a constant signal is widened by 1e-10 each
// way so that its plot has a scale.
Waveform SampleWaveform(const analysis::SignalSpectrum& signal);

// What distinguishes the u(t) plot from the i(t) plot.
struct WaveformPlotParameters {
    int TopEdge = 0;
    int PlotHeight = 0;
    Color CurveColor;
    std::string_view NameText;
    std::string_view MaxPrefix;
    std::string_view MaxSuffix;
    std::string_view MinPrefix;
    std::string_view MinSuffix;
};

WaveformPlotParameters VoltagePlotParameters(const ColorScheme& colors);
WaveformPlotParameters CurrentPlotParameters(const ColorScheme& colors);

// Draws the axes, the curve, the extremes and the time labels of one plot, from
// layout.LeftEdge over layout.PlotWidth and from parameters.TopEdge over
// parameters.PlotHeight. Expects the pen solid, width 1, in the foreground colour and
// leaves it so.
void DrawWaveformPlot(Canvas& canvas, const PassLayout& layout, const Waveform& waveform,
                      const WaveformPlotParameters& parameters, const ColorScheme& colors,
                      std::string_view decimalSeparator);

} // namespace diagrams
