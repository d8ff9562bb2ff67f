// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a three-phase record, drawn through the diagrams' canvas like those of one
// phase: the three voltages, or the three currents and the neutral current, over time in
// the conductors' colours; a phase's (or the neutral's) amplitude spectrum with the
// symmetrical component that carries each harmonic; and the effective and collective
// quantities of the whole system as named lines for the window's panel. No Qt.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/ColorScheme.h"
#include "figures/MeasurementFigures.h"
#include "figures/ThreePhaseView.h"

namespace figures {

// The conductors' wiring colours, L1 brown, L2 black, L3 grey and N blue; on the black
// window L2 is white and the others lighter, so each stands out from the window.
diagrams::Color ConductorColor(std::size_t conductor, const diagrams::ColorScheme& colors);

// The colours of the positive, negative and zero sequence in a spectrum's bars.
diagrams::Color SequenceColor(Sequence sequence, const diagrams::ColorScheme& colors);

// u1, u2, u3 (Signal::Voltage) or i1, i2, i3 and iN (Signal::Current) over the span: every
// conductor's samples lighter, its Fourier series over them in its colour.
std::unique_ptr<Figure>
MakeThreePhaseWaveformFigure(std::shared_ptr<const ThreePhaseView> view, Signal signal,
                             const FigureStyle& style,
                             WaveformSpan span = WaveformSpan::FirstPeriods);

// The amplitudes of phase `conductor` (0, 1, 2) or of the neutral current (kNeutral, whose
// signal is always the current), each bar of a phase coloured by the sequence that carries
// its harmonic in the three phases, with its sign under it where there is room.
std::unique_ptr<Figure> MakeConductorSpectrumFigure(std::shared_ptr<const ThreePhaseView> view,
                                                    std::size_t conductor, Signal signal,
                                                    const FigureStyle& style);

// One line of the panel: "Se" and "1234.5 VA", the whole line as a screen reader reads it
// ("Se = 1234.5 VA") and what the quantity is in words.
struct QuantityLine {
    std::string symbol;
    std::string value;
    std::string name;
    std::string meaning;
};

struct QuantityGroup {
    std::string title;
    std::vector<QuantityLine> lines;
};

// IEEE Std 1459, DIN 40110-2 and, on a four-wire line, the neutral conductor.
std::vector<QuantityGroup> ThreePhaseQuantities(const ThreePhaseView& view,
                                                const std::string& decimalSeparator);

} // namespace figures
