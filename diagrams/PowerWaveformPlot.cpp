// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerWaveformPlot.h"

#include <string>

#include "PixelRounding.h"
#include "analysis/NumberFormat.h"
#include "analysis/ShownText.h"

namespace diagrams {

namespace {

constexpr int kLeft = 40;    // x of the first sample, k = -60
constexpr int kTop = 40;     // y of the largest value
constexpr int kHeight = 150; // from the largest to the smallest value

} // namespace

// Chooses purple on a white window and a lighter violet on any other window colour. The same
// colour draws the curve and its "P" label.
Color PowerCurveColor(const ColorScheme& colors) {
    return colors.WindowColor == kWhite ? Color{128, 0, 128} : Color{238, 130, 238};
}

// Linear map with Max at kTop and Min at kTop + kHeight. For example, Max = 100, Min = -50, p = 0
// gives 40 + 100/150·150 = 140. The result is rounded half to even by Nearest and held in the int
// range by ToPixel.
int PowerPlotScale::Y(long double p) const {
    return ToPixel(Nearest(static_cast<long double>(kTop) +
                           (Max - p) / (Max - Min) * static_cast<long double>(kHeight)));
}

// One pixel per sample: k = -60 maps to 40, k = 0 maps to 100 (where the value axis sits).
int PowerPlotScale::X(int k) {
    return kLeft + 60 + k;
}

// Because max is at least 0 and min is at most 0, both the zero line and the mean line stay inside
// the plot.
PowerPlotScale ScaleOf(const PowerWaveform& power) {
    // The zero line is always inside the plot; a constant p gets a small range around it.
    long double max = power.Max > 0.0L ? power.Max : 0.0L;
    long double min = power.Min < 0.0L ? power.Min : 0.0L;
    // max == min happens only when every sample is 0; without widening, Y would divide by zero.
    // After widening, Y(0) = 40 + 1e-10/2e-10·150 = 115, the middle of the plot.
    if (max == min) {
        max += 1e-10L;
        min -= 1e-10L;
    }
    return {max, min};
}

void DrawPowerWaveformPlot(Canvas& canvas, const PowerWaveform& power, long double activePower,
                           const ColorScheme& colors, std::string_view decimalSeparator) {
    // Clears the whole plot area first. The pen takes the window colour so the rectangle has no
    // visible border, and the brush is then set clear so later shapes are not filled.
    canvas.SetBrushColor(colors.WindowColor);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(colors.WindowColor);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.Rectangle(0, 0, kPowerPlotWidth, kPowerPlotHeight);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(colors.ForegroundColor);
    canvas.SetFont("Letter Gothic", 15);
    canvas.SetFontColor(colors.ForegroundColor);

    const PowerPlotScale scale = ScaleOf(power);
    const int zeroY = scale.Y(0.0L);
    const int right = PowerPlotScale::X(Waveform::kLastSample);

    // Time axis with its arrow head, value axis at t = 0 with its head at the top.
    canvas.Line(kLeft - 5, zeroY, right + 10, zeroY);
    canvas.Line(right + 10, zeroY, right + 4, zeroY + 6);
    canvas.Line(right + 10, zeroY, right + 4, zeroY - 6);
    const int valueAxisX = PowerPlotScale::X(0);
    canvas.Line(valueAxisX, kTop + kHeight + 5, valueAxisX, kTop - 10);
    canvas.Line(valueAxisX, kTop - 10, valueAxisX - 6, kTop - 4);
    canvas.Line(valueAxisX, kTop - 10, valueAxisX + 6, kTop - 4);
    // Seven ticks 60 px apart, from t/T = -0.25 at x = 40 to 1.00 at x = 400. The tick at t = 0
    // gets no label because the value axis is there; each label starts 10 px left of its tick.
    for (int tick = 0; tick <= 6; ++tick) {
        const int x = kLeft + 60 * tick;
        canvas.Line(x, zeroY - 3, x, zeroY + 4);
    }
    canvas.TextOut(kLeft - 10, zeroY + 5, "-0.25");
    canvas.TextOut(kLeft + 110, zeroY + 5, "0.25");
    canvas.TextOut(kLeft + 170, zeroY + 5, "0.50");
    canvas.TextOut(kLeft + 230, zeroY + 5, "0.75");
    canvas.TextOut(kLeft + 290, zeroY + 5, "1.00");
    canvas.TextOut(right - 20, zeroY + 5, "t / T");

    // The mean over one period: the active power.
    const int meanY = scale.Y(activePower);
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.Line(kLeft, meanY, right + 1, meanY);
    canvas.SetPenStyle(PenStyle::Solid);

    // Starts at the first sample, then draws a segment to every k including the first, which is a
    // zero-length segment. The width and colour are set after MoveTo and reset to 1 and the
    // foreground colour afterwards.
    canvas.MoveTo(PowerPlotScale::X(Waveform::kFirstSample),
                  scale.Y(power.Sample(Waveform::kFirstSample)));
    canvas.SetPenWidth(2);
    canvas.SetPenColor(PowerCurveColor(colors));
    for (int k = Waveform::kFirstSample; k <= Waveform::kLastSample; ++k) {
        canvas.LineTo(PowerPlotScale::X(k), scale.Y(power.Sample(k)));
    }
    canvas.SetPenWidth(1);
    canvas.SetPenColor(colors.ForegroundColor);

    canvas.TextOut(valueAxisX + 10, kTop - 30, "p(t) = u(t)·i(t)");
    // These labels show the true sample extremes, not the scale bounds that ScaleOf widened to
    // include zero.
    canvas.TextOut(kLeft + 200, kTop - 30,
                   "p max = " + analysis::FormatExponent(power.Max, decimalSeparator) + " W");
    canvas.TextOut(kLeft + 200, kTop - 17,
                   "p min = " + analysis::FormatExponent(power.Min, decimalSeparator) + " W");
    canvas.SetFontColor(PowerCurveColor(colors));
    canvas.TextOut(right + 14, meanY - 6, "P");
    canvas.SetFontColor(colors.ForegroundColor);
    // The mean is written with FormatNumber, not the exponent form used for the extremes.
    canvas.TextOut(kLeft, kTop + kHeight + 22,
                   analysis::FillIn(analysis::ShownText("PowerWaveformPlot", "Mittelwert P = %1 W"),
                                    {analysis::FormatNumber(activePower, decimalSeparator)}));
}

} // namespace diagrams
