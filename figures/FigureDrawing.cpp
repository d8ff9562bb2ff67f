// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/FigureDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "analysis/NumberFormat.h"
#include "diagrams/PixelRounding.h"

namespace figures::detail {

using diagrams::Canvas;
using diagrams::Color;

// Counts characters as the bytes that are not UTF-8 continuation bytes (10xxxxxx), times a fixed
// character width: "µs" is three bytes but two characters, so it measures 2 · kFigureCharWidth.
int TextWidth(std::string_view utf8) {
    const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    });
    return static_cast<int>(characters) * kFigureCharWidth;
}

int Pixel(long double position) {
    return diagrams::ToPixel(diagrams::Nearest(position));
}

// Blends each channel linearly, rounds it and clamps it to 0..255: towards 0 gives `from`, 1 gives
// `to`, and 0.25 between 0 and 200 gives 50. Values of `towards` outside 0..1 extrapolate until
// the clamp stops them.
Color Mix(Color from, Color to, long double towards) {
    const auto channel = [towards](std::uint8_t a, std::uint8_t b) {
        const long double value =
            static_cast<long double>(a) + (static_cast<long double>(b) - a) * towards;
        return static_cast<std::uint8_t>(std::clamp(Pixel(value), 0, 255));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// Fills the figure with a rectangle drawn in the window colour for both pen and brush. The brush
// is then set clear, so later Rectangle calls draw only outlines. The pen is left solid, width 1,
// in the foreground colour.
void StartFigure(Canvas& canvas, int width, int height, const diagrams::ColorScheme& colors) {
    canvas.SetBrushColor(colors.WindowColor);
    canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
    canvas.SetPenColor(colors.WindowColor);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(diagrams::PenStyle::Solid);
    canvas.Rectangle(0, 0, width, height);
    canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
    canvas.SetPenColor(colors.ForegroundColor);
    canvas.SetFont(kFigureFont, kFigureFontHeight);
    canvas.SetFontColor(colors.ForegroundColor);
}

// Draws the text and records its box, one line high and TextWidth wide, as a spot. An empty `name`
// makes the spot carry the text itself.
void Say(Canvas& canvas, std::vector<FigureSpot>& spots, int x, int y, const std::string& text,
         std::string name) {
    canvas.TextOut(x, y, text);
    spots.push_back(
        {x, y, x + TextWidth(text), y + kFigureLineStep, name.empty() ? text : std::move(name)});
}

std::string Number(long double value, const std::string& separator) {
    return analysis::FormatNumber(value, separator);
}

std::string Exponent(long double value, const std::string& separator) {
    return analysis::FormatExponent(value, separator);
}

std::string Percent(long double fraction, const std::string& separator) {
    const std::string text = analysis::FormatPercent(fraction, separator);
    // Strips the leading spaces that FormatPercent pads with. An all-space result makes
    // find_first_not_of return npos, which the min turns into an empty string.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Maps `max` to `top` and `min` to `bottom` linearly. With min 0, max 5, top 20 and bottom 220,
// the value 2.5 lands at 220 - 100 = 120.
int ValueScale::Y(long double value) const {
    const long double fraction = (value - min) / (max - min);
    return bottom - Pixel(fraction * static_cast<long double>(bottom - top));
}

// The scale always takes in zero: least 2 and greatest 5 give min 0 and max 5. Only when both are
// zero is it widened by 1e-10 each way, so Y never divides by zero.
ValueScale ScaleValues(long double least, long double greatest, int top, int bottom) {
    long double max = greatest > 0.0L ? greatest : 0.0L;
    long double min = least < 0.0L ? least : 0.0L;
    if (max == min) {
        max += 1e-10L;
        min -= 1e-10L;
    }
    return {max, min, top, bottom};
}

// Returns the smallest 1, 2, 5 or 10 times a power of ten that is at least `least`. For 0.37 the
// power is 0.1, and 0.1 and 0.2 fall short, so it returns 0.5. Zero, negative or NaN input gives
// 1.
long double NiceStep(long double least) {
    if (!(least > 0.0L)) {
        return 1.0L;
    }
    const long double power = std::pow(10.0L, std::floor(std::log10(least)));
    for (const long double factor : {1.0L, 2.0L, 5.0L, 10.0L}) {
        if (factor * power >= least) {
            return factor * power;
        }
    }
    return 10.0L * power;
}

// Returns the first of 1, 2, 5, 10, 20, 50, … whose multiple of `spacing` reaches `room`. Spacing
// 7 with room 30 gives 5, since 35 ≥ 30. A zero spacing runs through every candidate and returns
// the last one tried, 500000.
std::size_t MarkEvery(long double spacing, int room) {
    std::size_t every = 1;
    const std::array<std::size_t, 3> factors{1, 2, 5};
    for (std::size_t power = 1; power < 1'000'000; power *= 10) {
        for (const std::size_t factor : factors) {
            every = factor * power;
            if (spacing * static_cast<long double>(every) >= static_cast<long double>(room)) {
                return every;
            }
        }
    }
    return every;
}

void DrawTimeScale(Canvas& canvas, long double duration, int left, int right, int y,
                   const std::string& separator) {
    // Drawn to right + 1 so that pixel `right` itself is covered.
    canvas.Line(left, y, right + 1, y);
    if (!(duration > 0.0L)) {
        return;
    }
    long double factor = 1.0L;
    std::string unit = "t / s";
    // Below 2 ms the scale counts in µs, below 2 s in ms. A duration of 0.02 s is shown as 0 … 20
    // ms.
    if (duration < 2e-3L) {
        factor = 1e6L;
        unit = "t / µs";
    } else if (duration < 2.0L) {
        factor = 1e3L;
        unit = "t / ms";
    }
    const long double span = duration * factor;
    const long double perPixel = span / static_cast<long double>(right - left);
    // A tick roughly every 80 px. With 20 ms over 400 px, one pixel is 0.05 ms, so the step is
    // NiceStep(4) = 5 and the ticks are 0, 5, 10, 15 and 20.
    const long double step = NiceStep(perPixel * 80.0L);
    // A step of 0.05 needs ceil(1.30) = 2 decimals. The 1e-9 keeps an exact power such as 0.1 at
    // one decimal despite log10 rounding.
    const int decimals = step >= 1.0L ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9L));
    // The relative slack lets the final tick survive the rounding errors that build up over
    // repeated additions of `step`.
    for (long double value = 0.0L; value <= span * (1.0L + 1e-12L); value += step) {
        const int x = left + Pixel(value / span * static_cast<long double>(right - left));
        canvas.Line(x, y, x, y + 4);
        const std::string label = analysis::FormatFixed(value, decimals, 0, separator);
        const int labelLeft = x - TextWidth(label) / 2;
        // The unit stands after the scale's end; a number that would run into it is left
        // out, its tick stays.
        if (labelLeft + TextWidth(label) <= right + 6) {
            canvas.TextOut(labelLeft, y + 5, label);
        }
    }
    canvas.TextOut(right + 12, y + 5, unit);
}

// Draws a value axis at `left` with its arrow head at the top, a time axis along the zero row with
// its head at the right, and the time scale on its own row.
void DrawWaveformAxes(Canvas& canvas, int left, int right, int top, int bottom, int zero,
                      long double duration, int timeRow, const std::string& separator) {
    canvas.Line(left, bottom + 5, left, top - 12);
    canvas.Line(left, top - 12, left - 6, top - 6);
    canvas.Line(left, top - 12, left + 6, top - 6);
    canvas.Line(left - 5, zero, right + 10, zero);
    canvas.Line(right + 10, zero, right + 4, zero + 6);
    canvas.Line(right + 10, zero, right + 4, zero - 6);
    DrawTimeScale(canvas, duration, left, right, timeRow, separator);
}

// Column c takes the slices c·slices/columns up to (c+1)·slices/columns, always at least one. When
// there are fewer slices than columns, neighbouring columns read the same slice.
std::vector<ColumnSpan> ColumnSpans(const Envelope& envelope, const ValueScale& scale, int left,
                                    int right) {
    const auto columns = static_cast<std::size_t>(right - left + 1);
    std::vector<ColumnSpan> spans(columns);
    const std::size_t slices = envelope.Slices();
    if (slices == 0) {
        return spans;
    }
    bool before = false;
    int beforeTop = 0;
    int beforeBottom = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        const std::size_t first = c * slices / columns;
        const std::size_t last = std::max(first + 1, (c + 1) * slices / columns);
        double low = 0.0;
        double high = 0.0;
        bool any = false;
        for (std::size_t s = first; s < last && s < slices; ++s) {
            if (!envelope.Holds(s)) {
                continue;
            }
            low = any ? std::min(low, envelope.low[s]) : envelope.low[s];
            high = any ? std::max(high, envelope.high[s]) : envelope.high[s];
            any = true;
        }
        if (!any) {
            continue; // a gap between samples: joined from the column after it
        }
        const int top = scale.Y(high);
        const int bottom = scale.Y(low);
        // Each span is stretched to meet the previous filled column's span, so the vertical
        // strokes join into one connected curve even across steep changes.
        spans[c] = before ? ColumnSpan{std::min(top, beforeBottom), std::max(bottom, beforeTop)}
                          : ColumnSpan{top, bottom};
        // `before` survives skipped columns, so a gap is bridged from the last filled column.
        before = true;
        beforeTop = top;
        beforeBottom = bottom;
    }
    return spans;
}

void DrawSpans(Canvas& canvas, const std::vector<ColumnSpan>& spans, int left) {
    for (std::size_t c = 0; c < spans.size(); ++c) {
        if (!spans[c].Empty()) {
            const int x = left + static_cast<int>(c);
            // The + 1 makes the stroke cover `bottom`, since a line leaves its end pixel out.
            canvas.Line(x, spans[c].top, x, spans[c].bottom + 1);
        }
    }
}

void DrawSamples(Canvas& canvas, const SignalTrace& trace, const ValueScale& scale, int left,
                 int right) {
    if (trace.values.empty() || !(trace.duration > 0.0L)) {
        return;
    }
    const long double width = right - left;
    // Places each sample by its time as a fraction of `duration` across the width.
    const auto x = [&](std::size_t k) {
        return left + Pixel(static_cast<long double>(trace.times[k]) / trace.duration * width);
    };
    diagrams::Point last{x(0), scale.Y(trace.values[0])};
    canvas.MoveTo(last.x, last.y);
    for (std::size_t k = 1; k < trace.values.size(); ++k) {
        const diagrams::Point next{x(k), scale.Y(trace.values[k])};
        // Repeated points are skipped, so each pixel step is drawn once.
        if (next != last) {
            canvas.LineTo(next.x, next.y);
            last = next;
        }
    }
    canvas.LineTo(last.x + 1, last.y); // the line leaves its end out: the last one too
}

// Pixels per harmonic over the axis, which is 0 when there are no harmonics.
long double HarmonicSpacing(std::size_t harmonics, int left, int right) {
    return harmonics == 0
               ? 0.0L
               : static_cast<long double>(right - left) / static_cast<long double>(harmonics);
}

int SpectrumFrame::X(std::size_t n) const {
    return left + Pixel(spacing * static_cast<long double>(n));
}

// An amplitude equal to `reference` reaches `top`. A negative one lies below `zero`, which is
// where the negative DC part ends up.
int SpectrumFrame::Tip(long double amplitude) const {
    return zero - Pixel(amplitude / reference * static_cast<long double>(zero - top));
}

SpectrumFrame DrawSpectrumFrame(Canvas& canvas, const measurement::HarmonicSpectrum& spectrum,
                                long double reference, int left, int right, int top, int base,
                                const std::string& maxName) {
    // Only the DC part can be negative: then the zero line lies halfway, as the main
    // window's spectra have it. A negative DC part too small for a pixel of its own leaves
    // the zero line below.
    const bool negativeDc =
        !spectrum.A.empty() &&
        -spectrum.A[0] / reference * static_cast<long double>(base - top) / 2.0L >= 0.5L;
    SpectrumFrame frame;
    frame.left = left;
    frame.top = top;
    // With top 20 and base 220, a DC part of -0.01 · reference gives 0.01 · 200 / 2 = 1 ≥ 0.5, so
    // the zero line moves to 120.
    frame.zero = negativeDc ? (top + base) / 2 : base;
    // The zero line mirrored: the line that -reference reaches, 220 in that example.
    frame.bottomLine = frame.zero + (frame.zero - top);
    frame.spacing = HarmonicSpacing(spectrum.Harmonics(), left, right);
    frame.reference = reference;
    const int zero = frame.zero;

    canvas.Line(left, base + 5, left, top - 12);
    canvas.Line(left, top - 12, left + 6, top - 6);
    canvas.Line(left, top - 12, left - 6, top - 6);
    canvas.Line(left - 5, zero, right + 19, zero);
    canvas.Line(right + 18, zero, right + 12, zero + 6);
    canvas.Line(right + 18, zero, right + 12, zero - 6);
    canvas.TextOut(right + 22, zero + 2, "n=f/f1");

    // The dotted line marks the reference amplitude at `top`. The pen is set back to solid
    // afterwards.
    canvas.SetPenStyle(diagrams::PenStyle::Dotted);
    canvas.Line(left - 2, top, right + 6, top);
    canvas.TextOut(4, top - 7, maxName);
    if (negativeDc) {
        canvas.Line(left - 2, frame.bottomLine, left + 10, frame.bottomLine);
        canvas.TextOut(0, frame.bottomLine - 7, "-" + maxName);
    }
    canvas.SetPenStyle(diagrams::PenStyle::Solid);

    const std::size_t harmonics = spectrum.Harmonics();
    // Marks every n-th harmonic so that neighbouring labels stand at least 30 px apart.
    const std::size_t every = MarkEvery(frame.spacing, 30);
    for (std::size_t n = every; n <= harmonics; n += every) {
        const int x = frame.X(n);
        canvas.Line(x, zero + 3, x, zero - 4);
        const std::string number = std::to_string(n);
        canvas.TextOut(x - TextWidth(number) / 2, zero + 4, number);
    }
    return frame;
}

} // namespace figures::detail
