// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing steps the one-phase and the three-phase figures have in common: the font's
// widths, the pixel rounding, the blank figure, named texts, the number forms, the value
// scale and its marks, the time scale, and a trace as samples or as the band they fill.
// Internal to the figures. No Qt.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/Canvas.h"
#include "diagrams/ColorScheme.h"
#include "figures/MeasurementFigures.h"
#include "figures/MeasurementView.h"

namespace figures::detail {

// Characters, not bytes: "²", "Ø" and "Σ" take one place each.
int TextWidth(std::string_view utf8);

int Pixel(long double position);

diagrams::Color Mix(diagrams::Color from, diagrams::Color to, long double towards);

// Fills width × height with the window colour and leaves the pen, the clear brush and the
// font set for the figure's lines and texts.
void StartFigure(diagrams::Canvas& canvas, int width, int height,
                 const diagrams::ColorScheme& colors);

// Writes `text` at (x, y) and names it as a spot: by `name`, or by itself.
void Say(diagrams::Canvas& canvas, std::vector<FigureSpot>& spots, int x, int y,
         const std::string& text, std::string name = {});

std::string Number(long double value, const std::string& separator);
std::string Exponent(long double value, const std::string& separator);
// Without the leading blanks the table form pads with.
std::string Percent(long double fraction, const std::string& separator);

// The scaling of a plot's values: the zero line always inside, a constant signal given a
// small range around its value. `top` and `bottom` are the rows of the largest and the
// smallest value.
struct ValueScale {
    long double max = 0.0L;
    long double min = 0.0L;
    int top = 0;
    int bottom = 0;

    int Y(long double value) const;
};

ValueScale ScaleValues(long double least, long double greatest, int top, int bottom);

// Multiples of 1, 2 or 5 times a power of ten: the least such step not below `least`.
long double NiceStep(long double least);

// Every k-th of equally spaced marks, k from 1, 2, 5, 10, …, so that marks `spacing` pixels
// apart stand at least `room` pixels apart.
std::size_t MarkEvery(long double spacing, int room);

// The time scale along the bottom of a plot, in the unit that writes the span with few
// digits, the unit after its end.
void DrawTimeScale(diagrams::Canvas& canvas, long double duration, int left, int right, int y,
                   const std::string& separator);

// The value axis at `left` from `bottom` up past `top` and the time axis on the zero line,
// each with its arrow head; the time scale of `duration` along `timeRow`.
void DrawWaveformAxes(diagrams::Canvas& canvas, int left, int right, int top, int bottom, int zero,
                      long double duration, int timeRow, const std::string& separator);

// The rows one pixel column of a plot covers, top <= bottom; empty where it has none.
struct ColumnSpan {
    int top = 0;
    int bottom = -1;
    bool Empty() const { return bottom < top; }
};

// Per pixel column from `left` to `right` the range of the slices it covers, stretched to
// meet the column before it, so a steep edge stays one connected stroke.
std::vector<ColumnSpan> ColumnSpans(const Envelope& envelope, const ValueScale& scale, int left,
                                    int right);

// One vertical line per column that has a span, the first column at `left`.
void DrawSpans(diagrams::Canvas& canvas, const std::vector<ColumnSpan>& spans, int left);

// Kept samples joined by lines, one per pixel they move to.
void DrawSamples(diagrams::Canvas& canvas, const SignalTrace& trace, const ValueScale& scale,
                 int left, int right);

// Pixels from one harmonic's bar to the next between `left` and `right`.
long double HarmonicSpacing(std::size_t harmonics, int left, int right);

// Where the bars of an amplitude spectrum stand: harmonic n at X(n), on the zero line,
// an amplitude of `reference` reaching `top`.
struct SpectrumFrame {
    int left = 0;
    int top = 0;
    int zero = 0;
    int bottomLine = 0; // the -Amax line, drawn where the DC part is negative
    long double spacing = 0.0L;
    long double reference = 1.0L;

    int X(std::size_t n) const;
    int Tip(long double amplitude) const;
};

// The axes of an amplitude spectrum with their arrow heads and "n=f/f1", the dotted line of
// `maxName` at `top` (and of "-" + `maxName` below a negative DC part), and the harmonic
// numbers under the axis, as many as fit. The axis stands at `base`, or halfway up where
// the DC part is negative.
SpectrumFrame DrawSpectrumFrame(diagrams::Canvas& canvas,
                                const measurement::HarmonicSpectrum& spectrum,
                                long double reference, int left, int right, int top, int base,
                                const std::string& maxName);

} // namespace figures::detail
