// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a measurement window, drawn through the diagrams' canvas so that the
// screen, the files and the printer show the same lines and texts: u(t) or i(t) with its
// Fourier series, an amplitude spectrum, and the table of S² as a grid of its terms with
// the totals beside it. Each drawing fits the size it is given and returns its spots: the
// places a tooltip or a screen reader names. No Qt.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/Canvas.h"
#include "diagrams/ColorScheme.h"
#include "figures/MeasurementView.h"

namespace figures {

// A place in a figure, in the figure's pixels (right and bottom exclusive), and what it
// shows in words. Grid cells carry their row and column for moving by arrow keys.
struct FigureSpot {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::string name;
    int row = -1;
    int column = -1;
};

struct FigureStyle {
    diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    std::string decimalSeparator = ".";
};

// The figures' font, as the main window's pictures use it: 6 pixels a character.
inline constexpr const char* kFigureFont = "Letter Gothic";
inline constexpr int kFigureFontHeight = 15;
inline constexpr int kFigureCharWidth = 6;
inline constexpr int kFigureLineStep = 15;

class Figure {
public:
    virtual ~Figure() = default;
    // Fills width × height with the window colour and draws the figure on it.
    virtual std::vector<FigureSpot> Draw(diagrams::Canvas& canvas, int width, int height) const = 0;
    virtual int MinimumWidth() const = 0;
    virtual int MinimumHeight() const = 0;
    // What the whole figure shows, for a screen reader.
    virtual std::string Description() const = 0;

protected:
    Figure() = default;
    Figure(const Figure&) = default;
    Figure& operator=(const Figure&) = default;
};

enum class Signal { Voltage, Current };

// What u(t) and i(t) span: the view's first periods (all of them where it has no more),
// or every analysed period.
enum class WaveformSpan { FirstPeriods, Whole };

// The samples of u(t) or i(t) over the span, lighter, and the Fourier series of the analysed
// harmonics over them in the signal's colour; the span is written under the extremes.
std::unique_ptr<Figure> MakeWaveformFigure(std::shared_ptr<const MeasurementView> view,
                                           Signal signal, const FigureStyle& style,
                                           WaveformSpan span = WaveformSpan::FirstPeriods);

// The amplitudes A0 … AH as bars, with the effective value, distortion factor and THD.
std::unique_ptr<Figure> MakeSpectrumFigure(std::shared_ptr<const MeasurementView> view,
                                           Signal signal, const FigureStyle& style);

// The (H + 1) × (H + 1) terms Un²·Im² of S², each cell coloured by its share of S² (P and Qf
// on the diagonal in one hue, the Qd² terms in another), and the totals beside them.
std::unique_ptr<Figure> MakePowerGridFigure(std::shared_ptr<const MeasurementView> view,
                                            const FigureStyle& style);

// The figures of a window in their order: u(t), the spectrum of u, i(t), the spectrum of
// i, the grid of S². Made where the view is made, off the window's thread: the grid names
// every one of its terms.
inline constexpr std::size_t kFigureCount = 5;
using WindowFigures = std::array<std::unique_ptr<Figure>, kFigureCount>;
WindowFigures MakeWindowFigures(const std::shared_ptr<const MeasurementView>& view,
                                const FigureStyle& style,
                                WaveformSpan span = WaveformSpan::FirstPeriods);

bool SameStyle(const FigureStyle& a, const FigureStyle& b);

// The colours of the grid: the hue of the diagonal (P and Qf), of the cross terms (Qd²),
// and a cell's colour for its share of S² (the window colour for a share of 0).
diagrams::Color DiagonalHue(const diagrams::ColorScheme& colors);
diagrams::Color CrossTermHue(const diagrams::ColorScheme& colors);
diagrams::Color ShareColor(diagrams::Color hue, diagrams::Color window, long double share);

// A share of S² in per cent as the window writes it: four decimals, or the exponent form
// below 0.0001 %.
std::string ShareText(long double share, const std::string& decimalSeparator);

} // namespace figures
