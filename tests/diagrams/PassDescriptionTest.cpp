// SPDX-License-Identifier: GPL-3.0-or-later
// The pass in words, as a screen reader gets it.

#include <gtest/gtest.h>

#include <string>

#include "DrawingTestSupport.h"
#include "diagrams/PassDescription.h"

namespace diagrams {
namespace {

// Builds the inputs of one pass from the start-up example with the scheme that the colour tests
// treat as white-background (MakeColorScheme(true)), and hands DescribePass the decomposition
// computed from the same spectra and effective values, so the words match the table's figures.
std::string Describe(const PowerHighlight& highlight, std::string_view separator) {
    const analysis::SignalSpectrum voltage = testing::ExampleVoltage();
    const analysis::SignalSpectrum current = testing::ExampleCurrent();
    const analysis::EffectiveValues voltageEff = analysis::ComputeEffectiveValues(voltage);
    const analysis::EffectiveValues currentEff = analysis::ComputeEffectiveValues(current);
    const ColorScheme colors = MakeColorScheme(true);
    const DiagramInputs inputs{voltage, current,   voltageEff, currentEff,
                               colors,  highlight, separator};
    return DescribePass(
        inputs, analysis::ComputePowerDecomposition(voltage, current, voltageEff, currentEff));
}

TEST(PassDescription, StartUpExampleInWords) {
    const std::string text = Describe({}, ".");
    // Each part is only searched for as a substring, so neither order nor spacing between parts is
    // checked. The last part is a tab-separated table row: n, m, P1, Qf1, an empty Qd² cell and
    // S1².
    for (const char* part :
         {"u(t): max = 1.26001E+002 V, min = -1.26001E+002 V", "i(t): max = 2.63026E+000 A",
          "3. Harmonische: Amplitude 1.00000E+002 V, Phase 0.00000 Grad",
          "1. Harmonische: Amplitude 1.58110E+000 A, Phase -7.15650E+001 Grad",
          "P = 1.85970E+001 W", "Qf = 9.23764E+001 var", "Qd² = 7.01187E+003 var²",
          "S² = 1.16230E+004 V²A²", "hervorgehobene Spalte: keine",
          "S² = P² + Qf² + Qd² gilt für diese Größen nicht.",
          "1\t1\t1.24997E+001\t3.74991E+001\t\t1.56242E+003"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
    }
}

TEST(PassDescription, NamesTheHighlightedColumnAndUsesTheSeparator) {
    // With "," as the separator every decimal point in a figure becomes a comma, e.g.
    // "1.85970E+001" becomes "1,85970E+001".
    const std::string text = Describe({.DistortionReactive = true}, ",");
    EXPECT_NE(text.find("hervorgehobene Spalte: Verzerrungs-Blindleistung Qd²"), std::string::npos);
    EXPECT_NE(text.find("P = 1,85970E+001 W"), std::string::npos);
}

} // namespace
} // namespace diagrams
