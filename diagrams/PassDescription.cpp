// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassDescription.h"

#include <cstddef>
#include <vector>

#include "PowerTableText.h"
#include "Waveform.h"
#include "analysis/NumberFormat.h"
#include "analysis/PowerDecomposition.h"
#include "analysis/ShownText.h"

namespace diagrams {

namespace {

// Builds one paragraph for a signal. The extremes come from the LabelMax and LabelMin of the
// SampleWaveform samples, and the DC part comes from A[0]. It is followed by one sentence for each
// of harmonics 1 to 3. Each sentence is joined by "; ", and the caller adds the closing ".\n".
std::string SignalInWords(const analysis::SignalSpectrum& signal, const char* name,
                          const char* unit, std::string_view separator) {
    const Waveform waveform = SampleWaveform(signal);
    std::string text =
        std::string(name) + "(t): max = " + analysis::FormatExponent(waveform.LabelMax, separator) +
        " " + unit + ", min = " + analysis::FormatExponent(waveform.LabelMin, separator) + " " +
        unit + "; " +
        analysis::FillIn(analysis::ShownText("PassDescription", "Gleichanteil %1 %2"),
                         {analysis::FormatNumber(signal.A[0], separator), unit});
    // Only harmonics 1 to 3 are spoken, since index 0 is the DC part given above and has no phase
    // sentence. For example, n = 2 fills the template with "2", A[2], the unit and Phi[2], giving
    // "2. Harmonische: Amplitude … V, Phase … Grad" in the user's language.
    for (std::size_t n = 1; n <= 3; ++n) {
        text += "; " + analysis::FillIn(
                           analysis::ShownText("PassDescription",
                                               "%1. Harmonische: Amplitude %2 %3, Phase %4 Grad"),
                           {std::to_string(n), analysis::FormatNumber(signal.A[n], separator), unit,
                            analysis::FormatNumber(signal.Phi[n], separator)});
    }
    return text;
}

// Checks the flags in the table's column order: P, Qf, Qd², S². The first set flag decides, so if
// several are set only the leftmost column is named. With no flag set it returns the translated
// "keine".
std::string HighlightedColumn(const PowerHighlight& highlight) {
    if (highlight.ActivePower) {
        return analysis::ShownText("PassDescription", "Wirkleistung P");
    }
    if (highlight.FieldReactive) {
        return analysis::ShownText("PassDescription", "Feld-Blindleistung Qf");
    }
    if (highlight.DistortionReactive) {
        return analysis::ShownText("PassDescription", "Verzerrungs-Blindleistung Qd²");
    }
    if (highlight.ApparentPower) {
        return analysis::ShownText("PassDescription", "Scheinleistung S²");
    }
    return analysis::ShownText("PassDescription", "keine");
}

// The table as the clipboard and CSV files hold it, with its words in the user's language:
// spoken, it is text for people, not a data format.
std::vector<TextRow> SpokenTableRows(const analysis::PowerDecomposition& d,
                                     std::string_view separator) {
    // Only the header row and the totals row hold words; the 16 body rows are harmonic numbers and
    // figures and stay as they are. Each header cell is looked up by its own text, so the lookup
    // key is exactly the string PowerTableRows writes.
    std::vector<TextRow> rows = PowerTableRows(d, separator);
    for (std::string& cell : rows.front()) {
        cell = analysis::ShownText("PassDescription", cell.c_str());
    }
    // In the totals row only the first cell ("Summe") is a word; the other cells are figures.
    rows.back().front() = analysis::ShownText("PassDescription", rows.back().front().c_str());
    return rows;
}

// The words of the table's header row and of its row of totals, for the translation tools.
[[maybe_unused]] constexpr const char* kTableWords[] = {
    TERVALONDA_TRANSLATE_NOOP("PassDescription", "Qd²-Summand in var²"),
    TERVALONDA_TRANSLATE_NOOP("PassDescription", "S²-Summand in V²A²"),
    TERVALONDA_TRANSLATE_NOOP("PassDescription", "Summe"),
};

} // namespace

// Writes the voltage paragraph, the current paragraph, the totals sentence with the highlighted
// column, the balance sentence, then the table. Paragraphs end with "\n", but JoinRows ends every
// table row, the last one too, with "\r\n".
std::string DescribePass(const DiagramInputs& inputs, const analysis::PowerDecomposition& d) {
    const std::string_view separator = inputs.DecimalSeparator;
    std::string text = SignalInWords(inputs.Voltage, "u", "V", separator) + ".\n" +
                       SignalInWords(inputs.Current, "i", "A", separator) + ".\n";
    text +=
        analysis::FillIn(
            analysis::ShownText(
                "PassDescription",
                "Leistungstabelle, Summen: P = %1 W; Qf = %2 var; Qd² = %3 var²; S² = %4 V²A²; "
                "hervorgehobene Spalte: %5."),
            {analysis::FormatNumber(d.PTotal, separator),
             analysis::FormatNumber(d.QfTotal, separator),
             analysis::FormatNumber(d.Qd2Total, separator),
             analysis::FormatNumber(d.S2Total, separator), HighlightedColumn(inputs.Highlight)}) +
        "\n";
    // d.BalanceValid is the same flag that chooses the validity notice after the drawn pass, so
    // the spoken sentence and the notice agree.
    text +=
        d.BalanceValid
            ? analysis::ShownText("PassDescription", "S² = P² + Qf² + Qd² gilt für diese Größen.")
            : analysis::ShownText("PassDescription",
                                  "S² = P² + Qf² + Qd² gilt für diese Größen nicht.");
    // Cells are tab-separated; JoinRows quotes any cell that contains a tab, a quote or a line
    // break.
    text += "\n" + analysis::ShownText("PassDescription", "Tabelle:") + "\n" +
            JoinRows(SpokenTableRows(d, separator), '\t');
    return text;
}

} // namespace diagrams
