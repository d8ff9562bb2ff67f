// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassDescription.h"

#include <cstddef>

#include "PowerTableText.h"
#include "Waveform.h"
#include "analysis/NumberFormat.h"
#include "analysis/PowerDecomposition.h"

namespace diagrams {

namespace {

std::string SignalInWords(const analysis::SignalSpectrum& signal, const char* name,
                          const char* unit, std::string_view separator) {
    const Waveform waveform = SampleWaveform(signal);
    std::string text =
        std::string(name) + "(t): max = " + analysis::FormatExponent(waveform.LabelMax, separator) +
        " " + unit + ", min = " + analysis::FormatExponent(waveform.LabelMin, separator) + " " +
        unit + "; Gleichanteil " + analysis::FormatNumber(signal.A[0], separator) + " " + unit;
    for (std::size_t n = 1; n <= 3; ++n) {
        text += "; " + std::to_string(n) + ". Harmonische: Amplitude " +
                analysis::FormatNumber(signal.A[n], separator) + " " + unit + ", Phase " +
                analysis::FormatNumber(signal.Phi[n], separator) + " Grad";
    }
    return text;
}

const char* HighlightedColumn(const PowerHighlight& highlight) {
    if (highlight.ActivePower) {
        return "Wirkleistung P";
    }
    if (highlight.FieldReactive) {
        return "Feld-Blindleistung Qf";
    }
    if (highlight.DistortionReactive) {
        return "Verzerrungs-Blindleistung Qd²";
    }
    if (highlight.ApparentPower) {
        return "Scheinleistung S²";
    }
    return "keine";
}

} // namespace

std::string DescribePass(const DiagramInputs& inputs, const analysis::PowerDecomposition& d) {
    const std::string_view separator = inputs.DecimalSeparator;
    std::string text = SignalInWords(inputs.Voltage, "u", "V", separator) + ".\n" +
                       SignalInWords(inputs.Current, "i", "A", separator) + ".\n";
    text += "Leistungstabelle, Summen: P = " + analysis::FormatNumber(d.PTotal, separator) +
            " W; Qf = " + analysis::FormatNumber(d.QfTotal, separator) +
            " var; Qd² = " + analysis::FormatNumber(d.Qd2Total, separator) +
            " var²; S² = " + analysis::FormatNumber(d.S2Total, separator) +
            " V²A²; hervorgehobene Spalte: " + HighlightedColumn(inputs.Highlight) + ".\n";
    text += d.BalanceValid ? "S² = P² + Qf² + Qd² gilt für diese Größen.\n"
                           : "S² = P² + Qf² + Qd² gilt für diese Größen nicht.\n";
    text += "Tabelle:\n" + JoinRows(PowerTableRows(d, separator), '\t');
    return text;
}

} // namespace diagrams
