// SPDX-License-Identifier: GPL-3.0-or-later
#include "AmplitudePhaseDiagrams.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "PixelRounding.h"
#include "analysis/NumberFormat.h"

namespace diagrams {

namespace {

// A spectral line from the base row to its tip, with a small square around the tip.
void SpectralLine(Canvas& canvas, int x, int baseY, std::int64_t tipY) {
    canvas.Line(x, baseY, x, ToPixel(tipY));
    canvas.Rectangle(x - 2, ToPixel(tipY - 2), x + 3, ToPixel(tipY + 3));
}

} // namespace

SpectraParameters VoltageSpectraParameters(const ColorScheme& colors) {
    return {13, "n=f/f1", "Anu", "Aumax", "-Aumax", "Ø_nu", "Aumax = ", " V", colors.VoltageColor};
}

SpectraParameters CurrentSpectraParameters(const ColorScheme& colors) {
    return {180, "m=f/f1", "Ami", "Aimax", "-Aimax", "Ø_mi", "Aimax = ", " A", colors.CurrentColor};
}

void DrawSpectra(Canvas& canvas, const PassLayout& layout, const analysis::SignalSpectrum& signal,
                 const SpectraParameters& parameters, const ColorScheme& colors,
                 std::string_view decimalSeparator) {
    const int top = parameters.TopEdge;
    // Every x is counted from the right end of the waveform plots (600).
    const int origin = layout.LeftEdge + layout.PlotWidth;
    const auto columnX = [origin](int n) { return origin + 100 + 70 * n; };

    // Amplitude diagram: value axis in the DC column, zero-amplitude axis at top + 45.
    const int amplitudeAxisX = columnX(0);
    canvas.Line(amplitudeAxisX, top - 10, amplitudeAxisX, top + 90);
    canvas.Line(amplitudeAxisX, top - 10, amplitudeAxisX + 6, top - 4);
    canvas.Line(amplitudeAxisX, top - 10, amplitudeAxisX - 6, top - 4);
    canvas.Line(origin + 95, top + 45, origin + 351, top + 45);
    canvas.Line(origin + 350, top + 45, origin + 344, top + 51);
    canvas.Line(origin + 350, top + 45, origin + 344, top + 39);
    for (int n = 1; n <= 3; ++n) {
        canvas.TextOut(columnX(n) - 3, top + 47, std::to_string(n));
        canvas.Line(columnX(n), top + 48, columnX(n), top + 41);
    }
    canvas.TextOut(origin + 355, top + 47, parameters.FrequencyAxisLabel);
    canvas.TextOut(origin + 68, top - 12, parameters.AmplitudeAxisTitle);

    // +R spans all four columns; -R only the DC column, the one amplitude that can be negative.
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.Line(origin + 98, top + 10, origin + 345, top + 10);
    canvas.Line(origin + 98, top + 80, origin + 110, top + 80);
    canvas.TextOut(origin + 60, top + 3, parameters.PlusReferenceLabel);
    canvas.TextOut(origin + 52, top + 73, parameters.MinusReferenceLabel);
    canvas.SetPenStyle(PenStyle::Solid);

    // Phase diagram: value axis in the column of n = 1, the 0° axis at top + 105.
    const int phaseAxisX = columnX(1);
    canvas.Line(phaseAxisX, top + 60, phaseAxisX, top + 145);
    canvas.Line(phaseAxisX, top + 60, phaseAxisX - 6, top + 66);
    canvas.Line(phaseAxisX, top + 60, phaseAxisX + 6, top + 66);
    canvas.Line(origin + 165, top + 105, origin + 351, top + 105);
    canvas.Line(origin + 350, top + 105, origin + 344, top + 111);
    canvas.Line(origin + 350, top + 105, origin + 344, top + 99);
    for (int n = 2; n <= 3; ++n) {
        canvas.TextOut(columnX(n) + 3, top + 107, std::to_string(n));
        canvas.Line(columnX(n), top + 108, columnX(n), top + 101);
    }
    canvas.TextOut(origin + 355, top + 107, parameters.FrequencyAxisLabel);
    canvas.TextOut(origin + 138, top + 63, parameters.PhaseAxisTitle);

    // 36 px per 180°: the lines at -90°, -180°, +90°, +180°.
    canvas.SetPenStyle(PenStyle::Dotted);
    for (const int offset : {123, 141, 87, 69}) {
        canvas.Line(origin + 168, top + offset, origin + 345, top + offset);
    }
    canvas.TextOut(origin + 143, top + 78, "+90°");
    canvas.TextOut(origin + 151, top + 96, "0°");
    canvas.TextOut(origin + 143, top + 114, "-90°");
    canvas.TextOut(origin + 135, top + 132, "-180°");
    canvas.SetPenStyle(PenStyle::Solid);

    canvas.SetPenWidth(3);
    canvas.SetPenColor(parameters.SignalColor);

    // The scale of the amplitude diagram: the largest magnitude, never 0 so that it can divide.
    long double reference = 0.0L;
    for (const long double amplitude : signal.A) {
        const long double magnitude = std::fabs(amplitude);
        if (magnitude > reference) {
            reference = magnitude;
        }
    }
    if (reference == 0.0L) {
        reference = 1e-10L;
    }
    canvas.TextOut(origin + 125, top - 12,
                   std::string(parameters.ReferencePrefix) +
                       analysis::FormatExponent(reference, decimalSeparator) +
                       std::string(parameters.ReferenceUnit));

    // Tips lie between the +R line (top + 10) and the -R line (top + 80).
    for (int n = 0; n <= 3; ++n) {
        const long double aboveReferenceLine =
            ((signal.A[static_cast<std::size_t>(n)] - reference) / reference) * 35.0L;
        SpectralLine(canvas, columnX(n), top + 45,
                     std::int64_t{top} + 10 - Nearest(aboveReferenceLine));
    }

    // Phases are neither reduced nor clipped: ±1e10° puts a tip 2e9 px from the 0° line,
    // which the 64-bit arithmetic carries and which still fits an int.
    for (int n = 1; n <= 3; ++n) {
        const long double aboveZeroDegreeLine =
            (signal.Phi[static_cast<std::size_t>(n)] / 180.0L) * 36.0L;
        SpectralLine(canvas, columnX(n), top + 105,
                     std::int64_t{top} + 105 - Nearest(aboveZeroDegreeLine));
    }

    canvas.SetPenWidth(1);
    canvas.SetPenColor(colors.ForegroundColor);
}

} // namespace diagrams
