// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExampleSignals.h"

#include <array>

#include "ShownText.h"

namespace analysis {

namespace {

// Both arrays are indexed by n: 0 is the DC part and 1 to 3 are the harmonics. A shorter braced
// list fills the rest with zeros, so Signal({0.0L, 100.0L}) has only a 100 V fundamental, and the
// phases default to all zero.
SignalSpectrum Signal(std::array<long double, 4> amplitudes,
                      std::array<long double, 4> phases = {}) {
    return SignalSpectrum{amplitudes, phases};
}

// Names and explanations are shown through ShownText with the context "ExampleSignals".
// Amplitudes are peak values in V and A, phases in degrees.
const std::array<ExampleSignal, 6> kExamples = {{
    {TERVALONDA_TRANSLATE_NOOP("ExampleSignals", "Startbeispiel"),
     TERVALONDA_TRANSLATE_NOOP("ExampleSignals",
                               "Spannung mit 1. und 3. Harmonischer an 10 Ω in Reihe mit 30 Ω "
                               "induktiv (bei f1), wie beim Programmstart"),
     DefaultVoltage(), DefaultCurrent()},
    {TERVALONDA_TRANSLATE_NOOP("ExampleSignals", "Reine Sinusgrößen mit Phasenverschiebung"),
     TERVALONDA_TRANSLATE_NOOP("ExampleSignals", "u und i rein sinusförmig, i eilt um 30° nach: "
                                                 "nur hier gilt S² = P² + Qf² + Qd² (Qd² = 0)"),
     Signal({0.0L, 100.0L}), Signal({0.0L, 10.0L}, {0.0L, -30.0L})},
    {TERVALONDA_TRANSLATE_NOOP("ExampleSignals", "Sinusspannung, verzerrter Strom"),
     TERVALONDA_TRANSLATE_NOOP("ExampleSignals",
                               "Der Netzfall: sinusförmige Spannung, Strom mit 3. Harmonischer; "
                               "nur die Grundschwingung trägt zu P bei"),
     Signal({0.0L, 100.0L}), Signal({0.0L, 10.0L, 0.0L, 3.0L}, {0.0L, -20.0L, 0.0L, 40.0L})},
    {TERVALONDA_TRANSLATE_NOOP("ExampleSignals", "Gleichrichterähnlicher Strom"),
     TERVALONDA_TRANSLATE_NOOP("ExampleSignals",
                               "Strom mit Gleichanteil und ungeraden Harmonischen an verzerrter "
                               "Spannung"),
     Signal({0.0L, 100.0L, 0.0L, 20.0L}), Signal({1.0L, 3.0L, 0.0L, 1.0L})},
    {TERVALONDA_TRANSLATE_NOOP("ExampleSignals", "Sich aufhebende Blindleistungen"),
     TERVALONDA_TRANSLATE_NOOP("ExampleSignals",
                               "Qf1 = -Qf3: die Feld-Blindleistung ist 0, trotzdem ist S² größer "
                               "als P²"),
     Signal({0.0L, 100.0L, 0.0L, 100.0L}),
     Signal({0.0L, 10.0L, 0.0L, 10.0L}, {0.0L, -30.0L, 0.0L, 30.0L})},
    {TERVALONDA_TRANSLATE_NOOP("ExampleSignals", "Nur Gleichanteile"),
     TERVALONDA_TRANSLATE_NOOP("ExampleSignals", "Reine Gleichgrößen: P = U0·I0 und S² = P²"),
     Signal({50.0L}), Signal({2.0L})},
}};

} // namespace

// The span views the static table of six entries, so it stays valid for the whole run; index 0 is
// the start-up pair from DefaultVoltage() and DefaultCurrent().
std::span<const ExampleSignal> ExampleSignals() {
    // In the fifth entry, voltage minus current phase is 0 − (−30) = +30° at n = 1 and 0 − 30 =
    // −30° at n = 3. The two sines are opposite, which with the same amplitudes at n = 1 and n = 3
    // gives the Qf1 = −Qf3 its text names. The off-diagonal S² terms remain.
    return kExamples;
}

} // namespace analysis
