// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiagramPass.h"

#include "AmplitudePhaseDiagrams.h"
#include "PassLayout.h"
#include "PowerTable.h"
#include "Waveform.h"
#include "analysis/ShownText.h"

namespace diagrams {

// Fills the surface with the window colour, pen and brush both in that colour so no outline shows.
// It then leaves the brush clear, so later rectangles such as the spectral tip squares are only
// outlined, and the pen in the foreground colour, as DrawSpectra expects. Pen width and style are
// not reset here.
void ClearDrawingSurface(Canvas& canvas, const ColorScheme& colors) {
    canvas.SetBrushColor(colors.WindowColor);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(colors.WindowColor);
    canvas.Rectangle(kSurfaceLeft, kSurfaceTop, kSurfaceRight, kSurfaceBottom);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(colors.ForegroundColor);
}

// Draws the voltage plot and spectra, then the current's, and finally the power table. Each helper
// restores the pen, so the order only matters for overdraw.
analysis::PowerDecomposition DrawPass(Canvas& canvas, const DiagramInputs& inputs) {
    const ColorScheme& colors = inputs.Colors;
    const std::string_view separator = inputs.DecimalSeparator;

    // Set once for the whole pass; DrawSpectra never changes the font, so its labels use this one.
    canvas.SetFont("Letter Gothic", 15);
    canvas.SetFontColor(colors.ForegroundColor);

    const Waveform VoltageWaveform = SampleWaveform(inputs.Voltage);
    const Waveform CurrentWaveform = SampleWaveform(inputs.Current);

    // 240 + 360 puts the right end of the waveform plots at x = 600. DrawSpectra's columns then
    // sit at 700 + 70n, from 700 for DC to 910 for n = 3.
    PassLayout layout;
    layout.LeftEdge = 240;
    layout.PlotWidth = 360;
    DrawWaveformPlot(canvas, layout, VoltageWaveform, VoltagePlotParameters(colors), colors,
                     separator);
    DrawSpectra(canvas, layout, inputs.Voltage, VoltageSpectraParameters(colors), colors,
                separator);
    DrawWaveformPlot(canvas, layout, CurrentWaveform, CurrentPlotParameters(colors), colors,
                     separator);
    DrawSpectra(canvas, layout, inputs.Current, CurrentSpectraParameters(colors), colors,
                separator);

    // Uses the effective values carried in the inputs rather than recomputing them. The result is
    // both drawn and returned.
    const analysis::PowerDecomposition decomposition = analysis::ComputePowerDecomposition(
        inputs.Voltage, inputs.Current, inputs.VoltageEff, inputs.CurrentEff);
    DrawPowerTable(canvas, decomposition, inputs.Highlight, colors, separator);
    return decomposition;
}

analysis::PowerDecomposition
DrawClearedPass(Canvas& canvas, const analysis::SignalSpectrum& voltage,
                const analysis::SignalSpectrum& current, const ColorScheme& colors,
                const PowerHighlight& highlight, std::string_view decimalSeparator) {
    // Drawing never erases, so without this the previous pass would stay visible beneath the new
    // one.
    ClearDrawingSurface(canvas, colors);
    const analysis::EffectiveValues voltageEff = analysis::ComputeEffectiveValues(voltage);
    const analysis::EffectiveValues currentEff = analysis::ComputeEffectiveValues(current);
    return DrawPass(
        canvas, {voltage, current, voltageEff, currentEff, colors, highlight, decimalSeparator});
}

// A true flag selects the notice that the balance equation holds. A false flag selects the one
// stating it does not and giving the alternative sum. Both use the same text key.
std::string ValidityNoticeText(bool balanceValid) {
    // Lines end in a bare CR; an empty line between paragraphs is a second CR.
    if (balanceValid) {
        return analysis::ShownText(
            "ValidityNotice",
            "Sie haben aktuell für die Spannung oder für den Strom oder für beide eine rein "
            "sinusförmige Funktion eingegeben.\r"
            "\r"
            "Nur in diesem Spezialfall ist die Gleichung         S² = P² + Qf² + Qd²      "
            "gültig !\r"
            "\r"
            "Beachten Sie dazu auch die Hinweise, die beim Klick auf \"Scheinleistung\" "
            "angezeigt werden.\r");
    }
    return analysis::ShownText(
        "ValidityNotice",
        "Sie haben aktuell für Spannung und Strom keine rein sinusförmigen Funktionen "
        "eingegeben.\r"
        "\r"
        "In diesem allgemeinen Fall ist die Gleichung         S² = P² + Qf² + Qd²      "
        "n i c h t   gültig\r"
        "\r"
        "und für den Zusammenhang der Tervalonda gilt         S² = S0² + S1² + S2² + S3² + "
        "Qd²\r"
        "\r"
        "Beachten Sie dazu auch die Hinweise, die beim Klick auf \"Scheinleistung\" "
        "angezeigt werden.\r");
}

} // namespace diagrams
