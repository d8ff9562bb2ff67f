// SPDX-License-Identifier: GPL-3.0-or-later
#include "Waveform.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "PixelRounding.h"
#include "analysis/NumberFormat.h"
#include "analysis/SignalCoefficients.h"

namespace diagrams {

namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559L;
constexpr long double kSamplesPerPeriod = 240.0L;

// The plot's value scale after the zero-line rule: Max > Min always holds.
struct ValueScale {
    long double Max = 0.0L;
    long double Min = 0.0L;
    std::int64_t Bottom = 0; // where Min is drawn
    long double Span = 0.0L; // pixels from Min to Max
};

std::int64_t ValueY(const ValueScale& scale, long double value) {
    return scale.Bottom - Nearest(((value - scale.Min) / (scale.Max - scale.Min)) * scale.Span);
}

} // namespace

Waveform SampleWaveform(const analysis::SignalSpectrum& signal) {
    Waveform waveform;
    waveform.Max = -1e100L;
    waveform.Min = 1e100L;
    for (int k = Waveform::kFirstSample; k <= Waveform::kLastSample; ++k) {
        const long double t = (static_cast<long double>(k) * kTwoPi) / kSamplesPerPeriod;
        long double value = signal.A[0];
        for (std::size_t n = 1; n <= 3; ++n) {
            const long double argument =
                static_cast<long double>(n) * t + signal.Phi[n] * analysis::kDegreesToRadians;
            value = value + signal.A[n] * std::sin(argument);
        }
        waveform.Samples[static_cast<std::size_t>(k - Waveform::kFirstSample)] = value;
        if (waveform.Max < value) {
            waveform.Max = value;
        }
        if (waveform.Min > value) {
            waveform.Min = value;
        }
    }
    if (waveform.Max == waveform.Min) {
        waveform.Max = waveform.Max + 1e-10L;
        waveform.Min = waveform.Min - 1e-10L;
    }
    waveform.LabelMax = waveform.Max;
    waveform.LabelMin = waveform.Min;
    return waveform;
}

WaveformPlotParameters VoltagePlotParameters(const ColorScheme& colors) {
    return {20, 135, colors.VoltageColor, "u(t)", "u max = ", " V;", "u min = ", " V"};
}

WaveformPlotParameters CurrentPlotParameters(const ColorScheme& colors) {
    return {190, 135, colors.CurrentColor, "i(t)", "i max = ", " A;", "i min = ", " A"};
}

void DrawWaveformPlot(Canvas& canvas, const PassLayout& layout, const Waveform& waveform,
                      const WaveformPlotParameters& parameters, const ColorScheme& colors,
                      std::string_view decimalSeparator) {
    const int left = layout.LeftEdge;
    const int width = layout.PlotWidth;
    const int top = parameters.TopEdge;

    ValueScale scale{waveform.Max, waveform.Min, std::int64_t{top} + parameters.PlotHeight,
                     static_cast<long double>(parameters.PlotHeight - 5)};
    // The zero line: where 0 is drawn when the signal takes both signs, otherwise 5 px
    // inside the plot at the side where the missing sign would be, with that extreme set to 0.
    int ZeroLineY = 0;
    if (scale.Max > 0.0L && scale.Min < 0.0L) {
        ZeroLineY = ToPixel(ValueY(scale, 0.0L));
    } else if (scale.Max > 0.0L) {
        ZeroLineY = ToPixel(scale.Bottom - 5);
        scale.Min = 0.0L;
    } else {
        ZeroLineY = top + 5;
        scale.Max = 0.0L;
    }

    // Time axis with its arrow head at the right, value axis at t = 0 with its head at the top.
    const int axisEnd = left + width + 10;
    canvas.Line(left - 5, ZeroLineY, axisEnd, ZeroLineY);
    canvas.Line(axisEnd, ZeroLineY, left + width + 4, ZeroLineY + 6);
    canvas.Line(axisEnd, ZeroLineY, left + width + 4, ZeroLineY - 6);
    const int valueAxisX = left + 60;
    canvas.Line(valueAxisX, top + parameters.PlotHeight + 5, valueAxisX, top - 5);
    canvas.Line(valueAxisX, top - 5, left + 54, top + 1);
    canvas.Line(valueAxisX, top - 5, left + 66, top + 1);

    // One sample per pixel column; the first line goes to the point just moved to.
    canvas.MoveTo(left, ToPixel(ValueY(scale, waveform.Sample(Waveform::kFirstSample))));
    canvas.SetPenWidth(3);
    canvas.SetPenColor(parameters.CurveColor);
    for (int k = Waveform::kFirstSample; k <= Waveform::kLastSample; ++k) {
        canvas.LineTo(left + 60 + k, ToPixel(ValueY(scale, waveform.Sample(k))));
    }
    canvas.SetPenColor(colors.ForegroundColor);
    canvas.SetPenWidth(1);

    const int textY = top - 20;
    canvas.TextOut(left + 35, textY, parameters.NameText);
    canvas.TextOut(left + 80, textY,
                   std::string(parameters.MaxPrefix) +
                       analysis::FormatExponent(waveform.LabelMax, decimalSeparator) +
                       std::string(parameters.MaxSuffix));
    canvas.TextOut(left + 225, textY,
                   std::string(parameters.MinPrefix) +
                       analysis::FormatExponent(waveform.LabelMin, decimalSeparator) +
                       std::string(parameters.MinSuffix));
    for (int tick = 0; tick <= 6; ++tick) {
        canvas.Line(left + 60 * tick, ZeroLineY - 3, left + 60 * tick, ZeroLineY + 4);
    }
    // Each tick label stands 10 px left of its tick; the ticks at t = 0 and 1.25 T have none.
    // These are fixed texts, always written with a point.
    canvas.TextOut(left + width - 20, ZeroLineY + 5, "t / T");
    canvas.TextOut(left - 10, ZeroLineY + 5, "-0.25");
    canvas.TextOut(left + 110, ZeroLineY + 5, "0.25");
    canvas.TextOut(left + 170, ZeroLineY + 5, "0.50");
    canvas.TextOut(left + 230, ZeroLineY + 5, "0.75");
    canvas.TextOut(left + 290, ZeroLineY + 5, "1.00");
}

} // namespace diagrams
