// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/MeasurementFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "analysis/NumberFormat.h"
#include "analysis/ShownText.h"
#include "diagrams/PixelRounding.h"
#include "diagrams/PowerWaveformPlot.h"
#include "figures/FigureDrawing.h"

namespace figures {

namespace {

using analysis::FillIn;
using analysis::ShownText;
using diagrams::Canvas;
using diagrams::Color;
using namespace detail;

// The letters, unit and value names in which the voltage's figures differ from the current's;
// NamesOf hands out one of two fixed sets.
struct SignalNames {
    char letter;            // 'u' or 'i'
    char capital;           // 'U' or 'I'
    const char* unit;       // "V" or "A"
    const char* thdName;    // "THD_U" or "THD_I"
    const char* distortion; // "k u" or "k i"
};

// Only Signal::Voltage gets the voltage's names; any other value gets the current's.
SignalNames NamesOf(Signal signal) {
    return signal == Signal::Voltage ? SignalNames{'u', 'U', "V", "THD_U", "k u"}
                                     : SignalNames{'i', 'I', "A", "THD_I", "k i"};
}

// The same two-way choice as NamesOf: anything but Signal::Voltage is drawn in CurrentColor.
Color SignalColor(Signal signal, const diagrams::ColorScheme& colors) {
    return signal == Signal::Voltage ? colors.VoltageColor : colors.CurrentColor;
}

// ---------------------------------------------------------------------------------------
// u(t) and i(t)

class WaveformFigure final : public Figure {
public:
    // Builds every text once from the view, so Draw only lays them out. part_'s initializer reads
    // the member view_, not the parameter moved from, which works because view_ is declared before
    // part_. A part is shown only where FirstPeriods is asked for and the view has partPeriods >
    // 0; otherwise the whole trace is shown.
    WaveformFigure(std::shared_ptr<const MeasurementView> view, Signal signal, FigureStyle style,
                   WaveformSpan span)
        : view_(std::move(view)), signal_(signal), style_(std::move(style)),
          part_(span == WaveformSpan::FirstPeriods && view_->partPeriods > 0) {
        // Trace() reads part_ and signal_, both already set by the initializer list.
        const SignalTrace& trace = Trace();
        const SignalNames names = NamesOf(signal_);
        labelMax_ = trace.greatest;
        labelMin_ = trace.least;
        // A constant trace has equal extremes; widening them by 1e-10 each way makes the max and
        // min labels differ, e.g. a constant 5 gives 5 + 1e-10 and 5 - 1e-10.
        if (labelMax_ == labelMin_) {
            labelMax_ += 1e-10L;
            labelMin_ -= 1e-10L;
        }
        const std::string& separator = style_.decimalSeparator;
        name_ = std::string(1, names.letter) + "(t)";
        // The trailing ";" parts the max from the min where both stand on the top line; where the
        // max is used as a name or in the description, the last character is cut off again.
        maxText_ = std::string(1, names.letter) + " max = " + Exponent(labelMax_, separator) + " " +
                   names.unit + ";";
        minText_ = std::string(1, names.letter) + " min = " + Exponent(labelMin_, separator) + " " +
                   names.unit;
        const std::string harmonics = std::to_string(view_->facts.harmonics);
        seriesText_ = FillIn(ShownText("MeasurementFigures", "Fourier-Reihe, H = %1"), {harmonics});
        const std::size_t periods = view_->facts.periods;
        const std::string all = std::to_string(periods);
        const std::string part = std::to_string(view_->partPeriods);
        // Three span texts: a part shown as "part of all" periods, the whole trace where a part
        // exists as "all N", and with no part the plain count with singular or plural. For
        // example, 3 of 10 periods gives "3 von 10 Perioden".
        if (part_) {
            spanText_ = FillIn(ShownText("MeasurementFigures", "%1 von %2 Perioden"), {part, all});
        } else if (view_->partPeriods > 0) {
            spanText_ = FillIn(ShownText("MeasurementFigures", "alle %1 Perioden"), {all});
        } else {
            spanText_ = FillIn(periods == 1 ? ShownText("MeasurementFigures", "%1 Periode")
                                            : ShownText("MeasurementFigures", "%1 Perioden"),
                               {all});
        }
        const std::string duration = Exponent(trace.duration, separator);
        // The extremes for the description: maxText_ without its ";" joined to minText_ by a
        // comma.
        const std::string extremes = maxText_.substr(0, maxText_.size() - 1) + ", " + minText_;
        // The description of a part names both the periods shown and all periods; the whole-trace
        // form names only the count, in singular or plural.
        if (part_) {
            description_ = FillIn(
                ShownText("MeasurementFigures",
                          "%1 über %2 von %3 ganzen Perioden (%4 s): die Abtastwerte und die "
                          "Fourier-Reihe mit H = %5 Harmonischen; %6"),
                {name_, part, all, duration, harmonics, extremes});
        } else {
            description_ =
                FillIn(periods == 1
                           ? ShownText("MeasurementFigures",
                                       "%1 über %2 ganze Periode (%3 s): die Abtastwerte und die "
                                       "Fourier-Reihe mit H = %4 Harmonischen; %5")
                           : ShownText("MeasurementFigures",
                                       "%1 über %2 ganze Perioden (%3 s): die Abtastwerte und die "
                                       "Fourier-Reihe mit H = %4 Harmonischen; %5"),
                       {name_, all, duration, harmonics, extremes});
        }
    }

    // Room for the span and the legend side by side under the extremes.
    int MinimumWidth() const override { return 460; }
    // The least height; Draw still keeps the plot at least 10 rows high where the canvas is
    // smaller.
    int MinimumHeight() const override { return 120; }
    std::string Description() const override { return description_; }

    // Draws the axes, then the samples in a paler colour, then the Fourier series over them, and
    // last the texts and the legend, so the texts stay readable over the plot. Each text drawn
    // through Say becomes a spot, and the spots are returned.
    std::vector<FigureSpot> Draw(Canvas& canvas, int width, int height) const override {
        const diagrams::ColorScheme& colors = style_.colors;
        StartFigure(canvas, width, height, colors);
        std::vector<FigureSpot> spots;
        const SignalTrace& trace = Trace();

        const int left = 40;
        // The plot runs from x = 40 to 56 pixels short of the right edge, at least 10 pixels wide;
        // at the least width of 460 that is 40 to 404.
        const int right = std::max(left + 10, width - 56);
        const int top = 27;
        // At the least height of 120 the plot's rows are 27 to 84, which leaves room below for the
        // time scale at height - 28.
        const int bottom = std::max(top + 10, height - 36);
        // Both branches and the zero line use this one scale, so samples and series line up row
        // for row.
        const ValueScale scale = ScaleValues(trace.least, trace.greatest, top, bottom);
        const int zero = scale.Y(0.0L);

        DrawWaveformAxes(canvas, left, right, top, bottom, zero, trace.duration, height - 28,
                         style_.decimalSeparator);

        const Color color = SignalColor(signal_, colors);
        // The samples' colour is the signal colour mixed with the window colour at 0.6, so they
        // stand behind the series drawn in the full colour.
        const Color sampleColor = Mix(color, colors.WindowColor, 0.6L);
        canvas.SetPenColor(sampleColor);
        // Computed before the branch: the band below is cut against these spans, and DrawSpans
        // draws them afterwards.
        const std::vector<ColumnSpan> series = ColumnSpans(trace.series, scale, left, right);
        // A trace that keeps its samples shows them joined point to point; otherwise each pixel
        // column shows the band its samples cover.
        if (trace.KeepsSamples()) {
            DrawSamples(canvas, trace, scale, left, right);
        } else {
            // Only what the series drawn over them leaves to be seen: the same picture, and
            // a dense record's band is not filled twice.
            const std::vector<ColumnSpan> samples = ColumnSpans(trace.samples, scale, left, right);
            // Both span vectors come from ColumnSpans over the same left and right, so index c is
            // the same pixel column in both.
            for (std::size_t c = 0; c < samples.size(); ++c) {
                const ColumnSpan& band = samples[c];
                const ColumnSpan& over = series[c];
                if (band.Empty()) {
                    continue;
                }
                const int x = left + static_cast<int>(c);
                // Where the series misses the band's column entirely, the whole band is drawn; its
                // end at bottom + 1 makes the line include the band's last row.
                if (over.Empty() || over.bottom < band.top || over.top > band.bottom) {
                    canvas.Line(x, band.top, x, band.bottom + 1);
                    continue;
                }
                if (band.top < over.top) {
                    canvas.Line(x, band.top, x, over.top);
                }
                if (band.bottom > over.bottom) {
                    canvas.Line(x, over.bottom + 1, x, band.bottom + 1);
                }
            }
        }
        // The series goes over the samples in the full signal colour, then the pen returns to the
        // foreground colour for the texts.
        canvas.SetPenColor(color);
        DrawSpans(canvas, series, left);
        canvas.SetPenColor(colors.ForegroundColor);

        // The name stands at the far left, the max at 48, the min 150 pixels further on, and the
        // span on the second line at kSpanLeft; DrawLegend tests this layout to decide where it
        // fits.
        Say(canvas, spots, 6, 2, name_, description_);
        // The max's spot is named without its separating ";".
        Say(canvas, spots, 48, 2, maxText_, maxText_.substr(0, maxText_.size() - 1));
        Say(canvas, spots, 48 + 150, 2, minText_);
        Say(canvas, spots, kSpanLeft, 13, spanText_,
            FillIn(ShownText("MeasurementFigures", "gezeigt: %1"), {spanText_}));
        // Drawn after the span text because its fallback place lies to the right of that text on
        // the same line.
        DrawLegend(canvas, spots, width, sampleColor, color);
        return spots;
    }

private:
    // Shared by Draw's span text and DrawLegend's fallback position, so the two stay in step.
    static constexpr int kSpanLeft = 56;

    // The part traces are reached through pointers only while part_ is set, that is only where the
    // view reports partPeriods > 0.
    const SignalTrace& Trace() const {
        if (part_) {
            return signal_ == Signal::Voltage ? *view_->voltagePart : *view_->currentPart;
        }
        return signal_ == Signal::Voltage ? view_->voltageTrace : view_->currentTrace;
    }

    // The legend needs 22 pixels per entry for its swatch and gap, both texts, and 16 between the
    // entries. With texts 60 and 100 wide that is 220, so at width 460 it starts at x = 232. The
    // entries go out to the right from there.
    void DrawLegend(Canvas& canvas, std::vector<FigureSpot>& spots, int width, Color sampleColor,
                    Color seriesColor) const {
        const std::string samplesText = ShownText("MeasurementFigures", "Abtastwerte");
        const int needed = 2 * 22 + TextWidth(samplesText) + 16 + TextWidth(seriesText_);
        int x = width - 8 - needed;
        // Beside the extremes where it has room, else on the line under them after the span,
        // above the plot's highest point.
        int y = 2;
        // The legend fits on the top line only if it starts 16 pixels beyond the min text.
        // Otherwise it moves down to the span's line, at least 16 pixels past the span text, or
        // further right if its own right-aligned place lies further right.
        if (x < 48 + 150 + TextWidth(minText_) + 16) {
            x = std::max(kSpanLeft + TextWidth(spanText_) + 16, x);
            y = 13;
        }
        // Each entry is a 3-pixel stroke 16 wide at the text's middle row (y + 6), with its text
        // 22 pixels from the stroke's start.
        for (const auto& [text, swatch] :
             {std::pair{samplesText, sampleColor}, std::pair{seriesText_, seriesColor}}) {
            canvas.SetPenColor(swatch);
            canvas.SetPenWidth(3);
            canvas.Line(x, y + 6, x + 16, y + 6);
            // The pen width returns to 1 before the text, so nothing drawn later inherits the
            // thick stroke.
            canvas.SetPenWidth(1);
            canvas.SetPenColor(style_.colors.ForegroundColor);
            Say(canvas, spots, x + 22, y, text);
            x += 22 + TextWidth(text) + 16;
        }
    }

    std::shared_ptr<const MeasurementView> view_;
    Signal signal_;
    FigureStyle style_;
    // Declared after view_ on purpose: the constructor's initializer for part_ reads view_.
    bool part_ = false;
    std::string spanText_;
    long double labelMax_ = 0.0L;
    long double labelMin_ = 0.0L;
    std::string name_;
    std::string maxText_;
    std::string minText_;
    std::string seriesText_;
    std::string description_;
};

// ---------------------------------------------------------------------------------------
// Amplitude spectra

class SpectrumFigure final : public Figure {
public:
    // reference_ is the largest absolute amplitude over all bars, the DC part included, and the
    // frame scales to it; a spectrum of all zeros gets 1e-10 so the scale still has a positive
    // reference. Each bar's name is built here, along with the texts for the effective value, k
    // and THD.
    SpectrumFigure(std::shared_ptr<const MeasurementView> view, Signal signal, FigureStyle style)
        : view_(std::move(view)), signal_(signal), style_(std::move(style)) {
        const SignalNames names = NamesOf(signal_);
        const measurement::HarmonicSpectrum& spectrum = Spectrum();
        const measurement::HarmonicEffectiveValues& eff =
            signal_ == Signal::Voltage ? view_->voltageEff : view_->currentEff;
        const std::string& separator = style_.decimalSeparator;
        const std::string letter(1, names.letter);
        const std::string capital(1, names.capital);
        // For example, A = {-2, 5, 1} gives a reference of 5; a negative DC part counts by its
        // size.
        for (const long double a : spectrum.A) {
            reference_ = std::max(reference_, std::fabs(a));
        }
        if (reference_ == 0.0L) {
            reference_ = 1e-10L;
        }
        titleText_ = "An" + letter;
        referenceText_ =
            "A" + letter + "max = " + Exponent(reference_, separator) + " " + names.unit;
        // One name per bar. Harmonic 0, the DC part, has only its amplitude; from n = 1 on, the
        // phase and the effective value follow, so eff.Xeff must hold an entry for each n of the
        // spectrum.
        for (std::size_t n = 0; n < spectrum.A.size(); ++n) {
            const std::string index = std::to_string(n);
            std::string bar =
                "A" + index + letter + " = " + Number(spectrum.A[n], separator) + " " + names.unit;
            if (n > 0) {
                bar += "; Ø_" + index + letter + " = " + Number(spectrum.Phi[n], separator) +
                       "°; " + capital + index + "eff = " + Number(eff.Xeff[n], separator) + " " +
                       names.unit;
            }
            barNames_.push_back(std::move(bar));
        }
        effText_ = capital + "eff = " + Number(eff.XeffTotal, separator) + " " + names.unit;
        // Where the distortion factor or THD has no value, the text says "ENTFÄLLT" instead of a
        // number.
        distortionText_ = std::string(names.distortion) + " = " +
                          (eff.DistortionFactor ? Percent(*eff.DistortionFactor, separator) + " %"
                                                : ShownText("MeasurementFigures", "ENTFÄLLT"));
        const std::optional<long double>& thd =
            signal_ == Signal::Voltage ? view_->definitions.THD_U : view_->definitions.THD_I;
        thdText_ =
            std::string(names.thdName) + " = " +
            (thd ? Percent(*thd, separator) + " %" : ShownText("MeasurementFigures", "ENTFÄLLT"));
        description_ = FillIn(
            ShownText("MeasurementFigures", "Amplitudenspektrum von %1 bis n = %2: %3; %4; %5; %6"),
            {letter, std::to_string(spectrum.Harmonics()), referenceText_, effText_,
             distortionText_, thdText_});
    }

    int MinimumWidth() const override { return 250; }
    int MinimumHeight() const override { return 120; }
    std::string Description() const override { return description_; }

    // The texts along the bottom are measured first, because the row they take decides how low the
    // spectrum's axis may stand. The bars are drawn on the frame that DrawSpectrumFrame returns.
    std::vector<FigureSpot> Draw(Canvas& canvas, int width, int height) const override {
        const diagrams::ColorScheme& colors = style_.colors;
        StartFigure(canvas, width, height, colors);
        std::vector<FigureSpot> spots;
        const measurement::HarmonicSpectrum& spectrum = Spectrum();
        const SignalNames names = NamesOf(signal_);
        const std::string letter(1, names.letter);

        const int left = 48;
        const int right = std::max(left + 10, width - 64);
        const int top = 30; // the +Amax line
        // The effective value, k and THD in a line along the bottom; THD on a line of its own
        // below the others where the figure is too narrow for all three.
        const int second = 4 + std::max(TextWidth(effText_) + 18, 150);
        const int third = second + TextWidth(distortionText_) + 18;
        // THD moves to a line of its own where it would run past 4 pixels short of the right edge;
        // the text row then rises by one line step.
        const bool thdBelow = third + TextWidth(thdText_) > width - 4;
        const int textRow = height - 18 - (thdBelow ? kFigureLineStep : 0);
        // With the texts on one line at height 120, the text row is 102 and the axis base 70; the
        // base never comes closer than 10 rows to the +Amax line.
        const int base = std::max(top + 10, textRow - 32);
        const SpectrumFrame frame = DrawSpectrumFrame(canvas, spectrum, reference_, left, right,
                                                      top, base, "A" + letter + "max");
        const long double spacing = frame.spacing;

        // The bars: the main window's 3-pixel lines with a square at the tip while they have
        // room, thin lines when they stand close.
        const int barWidth = spacing >= 6.0L ? 3 : 1;
        const bool squares = spacing >= 9.0L;
        canvas.SetPenWidth(barWidth);
        canvas.SetPenColor(SignalColor(signal_, colors));
        for (std::size_t n = 0; n < spectrum.A.size(); ++n) {
            const int x = frame.X(n);
            const int tip = frame.Tip(spectrum.A[n]);
            canvas.Line(x, frame.zero, x, tip);
            if (squares) {
                canvas.Rectangle(x - 2, tip - 2, x + 3, tip + 3);
            }
            // Each bar's spot is as wide as the spacing, but at least 5 pixels: a spacing of 10
            // gives x - 5 to x + 6.
            const int half = std::max(2, Pixel(spacing / 2.0L));
            // The spot reaches from just above the +Amax line to 3 rows below the lower of the
            // axis and the -Amax line, so it covers a bar that points down from a negative DC part
            // too.
            spots.push_back({x - half, top - 2, x + half + 1,
                             std::max(frame.zero, frame.bottomLine) + 3, barNames_[n], -1,
                             static_cast<int>(n)});
        }
        // Pen back to 1 pixel and the foreground colour before the texts.
        canvas.SetPenWidth(1);
        canvas.SetPenColor(colors.ForegroundColor);

        Say(canvas, spots, 4, 2, titleText_, description_);
        Say(canvas, spots, 52, 2, referenceText_);
        Say(canvas, spots, 4, textRow, effText_);
        Say(canvas, spots, second, textRow, distortionText_);
        // The same test as the one that raised textRow: THD goes to the lowest line, else beside k
        // on the text row.
        if (thdBelow) {
            Say(canvas, spots, 4, height - 18, thdText_);
        } else {
            Say(canvas, spots, third, textRow, thdText_);
        }
        return spots;
    }

private:
    // The spectrum of the chosen signal; the effective values and THD are chosen from the view in
    // the same way.
    const measurement::HarmonicSpectrum& Spectrum() const {
        return signal_ == Signal::Voltage ? view_->voltage : view_->current;
    }

    std::shared_ptr<const MeasurementView> view_;
    Signal signal_;
    FigureStyle style_;
    long double reference_ = 0.0L;
    std::string titleText_;
    std::string referenceText_;
    std::vector<std::string> barNames_;
    std::string effText_;
    std::string distortionText_;
    std::string thdText_;
    std::string description_;
};

// ---------------------------------------------------------------------------------------
// The grid of S²

constexpr int kTotalsWidth = 300;
// The gap between two groups of the totals.
constexpr int kGroupGap = 7;
// Shares from 1e-5 (0.001 %) to 1 spread over the colour ramp, on a logarithmic scale.
constexpr long double kFaintestShare = 1e-5L;

// The S² table: each cell (m, n) is the term for current harmonic m against voltage harmonic n,
// coloured by its share of S². The totals are listed beside it in one column, or in two where the
// figure is too low.
class PowerGridFigure final : public Figure {
public:
    // size = harmonics + 1 covers n and m from 0 to H, so H = 3 gives a 4 × 4 grid. shares_ and
    // cellNames_ are row-major, index m * size + n, so cell m = 1, n = 2 is index 6. A share is 0
    // where S2Total is not positive.
    PowerGridFigure(std::shared_ptr<const MeasurementView> view, FigureStyle style)
        : view_(std::move(view)), style_(std::move(style)) {
        const measurement::HarmonicPowerDecomposition& power = view_->power;
        const std::string& separator = style_.decimalSeparator;
        const std::size_t size = power.harmonics + 1;
        shares_.assign(size * size, 0.0L);
        cellNames_.reserve(size * size);
        for (std::size_t m = 0; m < size; ++m) {
            for (std::size_t n = 0; n < size; ++n) {
                const long double term = power.S2Term(m, n);
                const long double share = power.S2Total > 0.0L ? term / power.S2Total : 0.0L;
                shares_[m * size + n] = share;
                const std::string sn = std::to_string(n);
                const std::string sm = std::to_string(m);
                std::string name;
                const std::string termText = Number(term, separator);
                const std::string shareText = ShareText(share, separator);
                // The DC cell (0, 0) names P only, since there is no Qf for harmonic 0; other
                // diagonal cells add Qf.
                if (m == n && n == 0) {
                    name = FillIn(ShownText("MeasurementFigures",
                                            "S%1² = U%1eff²·I%1eff² = %2 V²A²; %3 von S²; "
                                            "P%1 = %4 W"),
                                  {sn, termText, shareText, Number(power.P[n], separator)});
                } else if (m == n) {
                    name = FillIn(ShownText("MeasurementFigures",
                                            "S%1² = U%1eff²·I%1eff² = %2 V²A²; %3 von S²; "
                                            "P%1 = %4 W, Qf%1 = %5 var"),
                                  {sn, termText, shareText, Number(power.P[n], separator),
                                   Number(power.Qf[n], separator)});
                } else {
                    // Off the diagonal, the voltage's number n and the current's number m name the
                    // term that adds to Qd².
                    name = FillIn(ShownText("MeasurementFigures",
                                            "U%1eff²·I%2eff² = %3 var²; %4 von S², Teil von Qd²"),
                                  {sn, sm, termText, shareText});
                }
                cellNames_.push_back(std::move(name));
            }
        }
        const std::string h = std::to_string(power.harmonics);
        titleText_ =
            FillIn(ShownText("MeasurementFigures", "S² = Summe aller Uneff²·Imeff², n "
                                                   "(Spannung) und m (Strom) von 0 bis %1"),
                   {h});
        // Each line with the name a screen reader hears for it; the figures as the
        // comparison window names them. Empty lines keep the groups apart.
        const auto named = [this](std::string text) { totals_.push_back({text, text}); };
        const auto plain = [this](std::string text) { totals_.push_back({std::move(text), ""}); };
        plain(ShownText("MeasurementFigures", "WIRKLEISTUNG P"));
        plain("P = P0 + P1 + … + P" + h);
        named("P = " + Number(power.PTotal, separator) + " W");
        plain("");
        plain(ShownText("MeasurementFigures", "BLINDLEISTUNG Qf"));
        plain("Qf = Qf1 + Qf2 + … + Qf" + h);
        named("Qf = " + Number(power.QfTotal, separator) + " var");
        plain("");
        plain(ShownText("MeasurementFigures", "BLINDLEISTUNG Qd²"));
        plain(ShownText("MeasurementFigures", "Qd² = Summe der Terme mit m ≠ n"));
        named("Qd² = " + Number(power.Qd2Total, separator) + " var²");
        plain("");
        plain(ShownText("MeasurementFigures", "SCHEINLEISTUNG S²"));
        plain(ShownText("MeasurementFigures", "S² = Summe aller Terme"));
        named("S² = " + Number(power.S2Total, separator) + " V²A²");
        plain("");
        // The drawn text spreads its words out; the spot keeps the plain wording for the screen
        // reader.
        if (power.BalanceValid) {
            totals_.push_back({ShownText("MeasurementFigures", "S² = P² + Qf² + Qd²      gültig !"),
                               ShownText("MeasurementFigures", "S² = P² + Qf² + Qd² gültig")});
        } else {
            totals_.push_back(
                {ShownText("MeasurementFigures", "S² = P² + Qf² + Qd²      n i c h t   gültig"),
                 ShownText("MeasurementFigures", "S² = P² + Qf² + Qd² nicht gültig")});
        }
        named(FillIn(ShownText("MeasurementFigures", "es gilt  S² = S0² + S1² + … + S%1² + Qd²"),
                     {h}));
        // The share uses the cross term's size, so a negative cross term still shows a positive
        // share.
        const long double crossShare =
            power.S2Total > 0.0L ? std::fabs(power.CrossTerm) / power.S2Total : 0.0L;
        named("P² + Qf² + Qd² - S² = " + Number(power.CrossTerm, separator) + " V²A²");
        plain(FillIn(ShownText("MeasurementFigures", "  (%1 von S²)"),
                     {ShareText(crossShare, separator)}));
        plain("");
        // Where this share has no value, the line reads "ENTFÄLLT".
        const std::optional<long double> above = ShareAboveThird(power);
        const std::string aboveText = above ? FillIn(ShownText("MeasurementFigures", "%1 von S²"),
                                                     {ShareText(*above, separator)})
                                            : ShownText("MeasurementFigures", "ENTFÄLLT");
        plain(ShownText("MeasurementFigures", "Terme mit n > 3 oder m > 3:"));
        // Drawn indented under its heading, while its spot's name repeats the heading, so it reads
        // on its own.
        totals_.push_back({"  " + aboveText,
                           FillIn(ShownText("MeasurementFigures", "Terme mit n > 3 oder m > 3: %1"),
                                  {aboveText})});
        // Two columns part after the group of Qd²: the powers, then S² and its balance.
        std::size_t gaps = 0;
        // The third empty line ends the Qd² group at index 11, so split_ becomes 12, the
        // "SCHEINLEISTUNG S²" heading; the loop stops as soon as split_ is set.
        for (std::size_t k = 0; k < totals_.size() && split_ == 0; ++k) {
            if (totals_[k].first.empty() && ++gaps == 3) {
                split_ = k + 1;
            }
        }
        description_ = FillIn(
            ShownText(
                "MeasurementFigures",
                "S²-Tabelle: %1 × %1 Terme Uneff²·Imeff², jede Zelle gefärbt nach ihrem "
                "Anteil an S²; auf der Diagonale (m = n) P und Qf, daneben die Terme von Qd²"),
            {std::to_string(size)});
    }

    // At its least size the totals stand in two columns beside a grid of kLeastGrid pixels;
    // where the figure is high enough, in one.
    int MinimumWidth() const override {
        // The least width assumes two columns of totals beside a grid of at least 150 pixels, or
        // beside the legend where that is wider.
        return kGridLeft + std::max(kLeastGrid, LegendWidth()) + 24 + ColumnWidth(0, split_) +
               kColumnGap + ColumnWidth(split_, totals_.size());
    }
    // The least height holds either the grid of 150 with its legend (238 rows) or the taller of
    // the two columns with 40 rows to spare, whichever is more.
    int MinimumHeight() const override {
        return std::max(
            kGridTop + kLeastGrid + kLegendHeight + 4,
            40 + std::max(ColumnHeight(0, split_), ColumnHeight(split_, totals_.size())));
    }
    std::string Description() const override { return description_; }

    // The grid takes the largest square that leaves room for the totals to its right and the
    // legend below it. The cells are drawn first, then the diagonal's frames, the outer frame, the
    // harmonic numbers, the legend and the totals. Each cell becomes a spot, and so do the title,
    // the legend's texts and the named totals.
    std::vector<FigureSpot> Draw(Canvas& canvas, int width, int height) const override {
        const diagrams::ColorScheme& colors = style_.colors;
        StartFigure(canvas, width, height, colors);
        std::vector<FigureSpot> spots;
        spots.reserve(cellNames_.size() + totals_.size() + 4);
        const measurement::HarmonicPowerDecomposition& power = view_->power;
        const std::size_t size = power.harmonics + 1;
        const int cells = static_cast<int>(size);

        const int gridLeft = kGridLeft;
        const int gridTop = kGridTop;
        const int legendHeight = kLegendHeight;
        // One column is used only where all the totals fit within the height, with the same 40
        // rows to spare as MinimumHeight.
        const bool oneColumn = height >= 40 + ColumnHeight(0, totals_.size());
        const int totalsWidth =
            oneColumn ? kTotalsWidth
                      : ColumnWidth(0, split_) + kColumnGap + ColumnWidth(split_, totals_.size());
        // For example, 800 × 400 with H = 3 and one column: across, 800 - 40 - 24 - 300 = 436;
        // down, 400 - 36 - 48 - 4 = 312; so room is 312, the cells 78, and the side 312.
        const int room =
            std::min(width - gridLeft - 24 - totalsWidth, height - gridTop - legendHeight - 4);

        // At least 1 pixel per cell, even where the room is too small for the grid.
        const int cell = std::max(1, room / cells);
        const int side = cell * cells;

        // Cells first, while the picture holds little else: a filled cell leaves a one-pixel
        // gap to its neighbours where it has room for one.
        const Color diagonal = DiagonalHue(colors);
        const Color cross = CrossTermHue(colors);
        // Cells 4 pixels or larger get a one-pixel gap on their right and bottom.
        const int gap = cell >= 4 ? 1 : 0;
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        for (std::size_t m = 0; m < size; ++m) {
            for (std::size_t n = 0; n < size; ++n) {
                const int x = gridLeft + static_cast<int>(n) * cell;
                const int y = gridTop + static_cast<int>(m) * cell;
                const long double share = shares_[m * size + n];
                // A cell below the faintest share stays blank but still gets its spot, so every
                // term can be found by pointer or screen reader.
                if (share >= kFaintestShare) {
                    const Color fill =
                        ShareColor(m == n ? diagonal : cross, colors.WindowColor, share);
                    canvas.SetBrushColor(fill);
                    canvas.SetPenColor(fill);
                    canvas.Rectangle(x, y, x + cell - gap, y + cell - gap);
                }
                // The spot covers the whole cell, its gap included, so the spots tile the grid
                // without holes.
                spots.push_back({x, y, x + cell, y + cell, cellNames_[m * size + n],
                                 static_cast<int>(m), static_cast<int>(n)});
            }
        }
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.SetPenColor(colors.ForegroundColor);

        // The diagonal's coloured cells framed, so they stand apart also without their hue.
        if (cell >= 5) {
            for (int k = 0; k < cells; ++k) {
                if (!(shares_[static_cast<std::size_t>(k) * (size + 1)] >= kFaintestShare)) {
                    continue;
                }
                const int at = k * cell;
                canvas.Rectangle(gridLeft + at - 1, gridTop + at - 1, gridLeft + at + cell,
                                 gridTop + at + cell);
            }
        }
        // The frame stands 2 pixels around the grid; its right and bottom edges drop the last
        // cell's gap.
        canvas.Rectangle(gridLeft - 2, gridTop - 2, gridLeft + side + 2 - gap,
                         gridTop + side + 2 - gap);

        // Harmonic numbers along the top (n, the voltage's) and down the left (m, the
        // current's), as many as have room, each with a tick on the frame.
        const std::size_t every = MarkEvery(cell, 24);
        for (std::size_t k = 0; k < size; k += every) {
            const std::string number = std::to_string(k);
            const int centre = static_cast<int>(k) * cell + cell / 2;
            canvas.Line(gridLeft + centre, gridTop - 5, gridLeft + centre, gridTop - 2);
            canvas.Line(gridLeft - 5, gridTop + centre, gridLeft - 2, gridTop + centre);
            canvas.SetFontColor(colors.VoltageColor);
            // n's numbers are centred above their columns in the voltage colour; m's are
            // right-aligned 6 pixels left of the frame in the current colour.
            canvas.TextOut(gridLeft + centre - TextWidth(number) / 2, gridTop - 16, number);
            canvas.SetFontColor(colors.CurrentColor);
            canvas.TextOut(gridLeft - 6 - TextWidth(number), gridTop + centre - 6, number);
        }
        // The letters head their numbers: n before the row of columns, m before row 0.
        canvas.SetFontColor(colors.VoltageColor);
        canvas.TextOut(gridLeft - 16, gridTop - 16, "n");
        canvas.SetFontColor(colors.CurrentColor);
        canvas.TextOut(4, gridTop + cell / 2 - 6, "m");
        canvas.SetFontColor(colors.ForegroundColor);
        Say(canvas, spots, 4, 2, titleText_, description_);

        DrawLegend(canvas, spots, gridLeft, gridTop + side + 10);

        // Right of the grid and of its legend, which is the wider where the grid is small.
        int totalsLeft = gridLeft + std::max(side, LegendWidth()) + 24;
        int y = gridTop - 4;
        for (std::size_t k = 0; k < totals_.size(); ++k) {
            const auto& [text, name] = totals_[k];
            // At split_, in two-column layout, the second column starts the width of the first
            // plus kColumnGap further right, back at the top.
            if (!oneColumn && k == split_) {
                totalsLeft += ColumnWidth(0, split_) + kColumnGap;
                y = gridTop - 4;
            }
            if (!text.empty()) {
                if (name.empty()) {
                    canvas.TextOut(totalsLeft, y, text);
                } else {
                    Say(canvas, spots, totalsLeft, y, text, name);
                }
            }
            // This step must match ColumnHeight, which sizes the figure and decides between one
            // column and two.
            y += text.empty() ? kGroupGap : kFigureLineStep;
        }
        return spots;
    }

private:
    static constexpr int kGridLeft = 40;
    static constexpr int kGridTop = 36;
    static constexpr int kLegendHeight = 48;
    static constexpr int kLeastGrid = 150;
    static constexpr int kColumnGap = 16;
    // The legend's shares are 10^(k-5) for k = 0 to 5, from 1e-5 to 1.
    static constexpr int kLegendSteps = 6; // 0.001 %, 0.01 %, … 100 %
    static constexpr int kLegendBox = 14;

    // The legend under the grid: its colour boxes and the longest of its texts.
    int LegendWidth() const {
        return std::max(kLegendSteps * (kLegendBox + 2) + 6 +
                            std::max(TextWidth(ShownText("MeasurementFigures", kDiagonalRamp)),
                                     TextWidth(ShownText("MeasurementFigures", kCrossRamp))),
                        TextWidth(LegendScale()));
    }

    // The totals' lines first to last (exclusive): their widest and their height.
    int ColumnWidth(std::size_t first, std::size_t last) const {
        // Widths are measured only from the drawn texts; the spot names do not count.
        int widest = 0;
        for (std::size_t k = first; k < last; ++k) {
            widest = std::max(widest, TextWidth(totals_[k].first));
        }
        return widest;
    }
    // Adds kGroupGap for an empty line and kFigureLineStep for any other, the same steps Draw
    // takes.
    int ColumnHeight(std::size_t first, std::size_t last) const {
        int height = 0;
        for (std::size_t k = first; k < last; ++k) {
            height += totals_[k].first.empty() ? kGroupGap : kFigureLineStep;
        }
        return height;
    }

    // Two ramps, one per hue, from the faintest share to all of S².
    void DrawLegend(Canvas& canvas, std::vector<FigureSpot>& spots, int left, int top) const {
        // Two rows of six boxes, 16 pixels apart, each 14 wide and 12 high, coloured through
        // ShareColor so they match the grid's cells; the range text goes on the line below.
        const diagrams::ColorScheme& colors = style_.colors;
        constexpr int kSteps = kLegendSteps;
        constexpr int kBox = kLegendBox;
        const std::array<std::pair<Color, const char*>, 2> ramps = {
            {{DiagonalHue(colors), kDiagonalRamp}, {CrossTermHue(colors), kCrossRamp}}};
        int y = top;
        for (const auto& [hue, text] : ramps) {
            canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
            for (int k = 0; k < kSteps; ++k) {
                // k = 0 gives 1e-5, the faintest share still filled; k = 5 gives 1, all of S².
                const long double share = std::pow(10.0L, static_cast<long double>(k - 5));
                const Color fill = ShareColor(hue, colors.WindowColor, share);
                canvas.SetBrushColor(fill);
                canvas.SetPenColor(fill);
                canvas.Rectangle(left + k * (kBox + 2), y, left + k * (kBox + 2) + kBox,
                                 y + kBox - 2);
            }
            canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
            canvas.SetPenColor(colors.ForegroundColor);
            Say(canvas, spots, left + kSteps * (kBox + 2) + 6, y,
                ShownText("MeasurementFigures", text));
            y += kBox + 2;
        }
        // The range is drawn as it reads, while its spot gets a spelled-out sentence.
        Say(canvas, spots, left, y, LegendScale(),
            FillIn(ShownText("MeasurementFigures", "Farbstufen von %1 % bis 100 % von S²"),
                   {"0" + style_.decimalSeparator + "001"}));
    }

    // The legend's ramps, translated where they are drawn and measured.
    static constexpr const char* kDiagonalRamp =
        TERVALONDA_TRANSLATE_NOOP("MeasurementFigures", "m = n: P und Qf");
    // Marked for translation where declared; ShownText translates both ramp texts where they are
    // drawn and where LegendWidth measures them.
    static constexpr const char* kCrossRamp =
        TERVALONDA_TRANSLATE_NOOP("MeasurementFigures", "m ≠ n: Qd²");

    // The range of the legend's steps: "0.001 % … 100 % von S²".
    std::string LegendScale() const {
        // The decimal separator is put between the digits, so the lower end reads 0.001 or 0,001.
        return FillIn(ShownText("MeasurementFigures", "%1 % … 100 % von S²"),
                      {"0" + style_.decimalSeparator + "001"});
    }

    std::shared_ptr<const MeasurementView> view_;
    FigureStyle style_;
    std::vector<long double> shares_;
    std::vector<std::string> cellNames_;
    std::string titleText_;
    std::vector<std::pair<std::string, std::string>> totals_;
    std::size_t split_ = 0; // the first line of the second column, where there are two
    std::string description_;
};

} // namespace

// The diagonal's cells take the same colour as the power curve drawn through
// diagrams::PowerCurveColor.
diagrams::Color DiagonalHue(const diagrams::ColorScheme& colors) {
    return diagrams::PowerCurveColor(colors);
}

// One fixed colour where the window is kWhite and another on any other window colour.
diagrams::Color CrossTermHue(const diagrams::ColorScheme& colors) {
    return colors.WindowColor == diagrams::kWhite ? Color{224, 96, 0} : Color{255, 165, 0};
}

// Used for the grid's cells and for the legend's boxes alike, so both show a share in the same
// colour.
diagrams::Color ShareColor(diagrams::Color hue, diagrams::Color window, long double share) {
    // Below 0.001 % a term is no more than the rounding of the samples: left blank, so the
    // grid shows which terms matter.
    if (!(share >= kFaintestShare)) {
        return window;
    }
    // 0.001 % at a fifth of the hue (still apart from a black window), all of S² at the
    // full hue.
    const long double level = std::clamp(
        (std::log10(share) - std::log10(kFaintestShare)) / -std::log10(kFaintestShare), 0.0L, 1.0L);
    return Mix(window, hue, 0.2L + 0.8L * level);
}

// Nonzero percentages below 1e-4 go in exponent form, since the percent form would show them as
// zero. A share of 5e-7 is 5e-5 %, so it goes in exponent form; larger shares and exact zero use
// Percent.
std::string ShareText(long double share, const std::string& decimalSeparator) {
    const long double percent = 100.0L * share;
    if (percent != 0.0L && std::fabs(percent) < 1e-4L) {
        return analysis::FormatExponent(percent, decimalSeparator) + " %";
    }
    return Percent(share, decimalSeparator) + " %";
}

// The five figures in the order voltage waveform, voltage spectrum, current waveform, current
// spectrum and power grid, all drawing from the same view.
WindowFigures MakeWindowFigures(const std::shared_ptr<const MeasurementView>& view,
                                const FigureStyle& style, WaveformSpan span) {
    return {MakeWaveformFigure(view, Signal::Voltage, style, span),
            MakeSpectrumFigure(view, Signal::Voltage, style),
            MakeWaveformFigure(view, Signal::Current, style, span),
            MakeSpectrumFigure(view, Signal::Current, style), MakePowerGridFigure(view, style)};
}

// Only the decimal separator and these seven colours count; two styles that agree on them are
// treated as the same.
bool SameStyle(const FigureStyle& a, const FigureStyle& b) {
    const diagrams::ColorScheme& x = a.colors;
    const diagrams::ColorScheme& y = b.colors;
    return a.decimalSeparator == b.decimalSeparator && x.ForegroundColor == y.ForegroundColor &&
           x.HighlightColor == y.HighlightColor && x.VoltageColor == y.VoltageColor &&
           x.CurrentColor == y.CurrentColor && x.VoltagePanelColor == y.VoltagePanelColor &&
           x.CurrentPanelColor == y.CurrentPanelColor && x.WindowColor == y.WindowColor;
}

// Each factory hands the view's shared ownership to the figure, which keeps the view alive for as
// long as it draws.
std::unique_ptr<Figure> MakeWaveformFigure(std::shared_ptr<const MeasurementView> view,
                                           Signal signal, const FigureStyle& style,
                                           WaveformSpan span) {
    return std::make_unique<WaveformFigure>(std::move(view), signal, style, span);
}

std::unique_ptr<Figure> MakeSpectrumFigure(std::shared_ptr<const MeasurementView> view,
                                           Signal signal, const FigureStyle& style) {
    return std::make_unique<SpectrumFigure>(std::move(view), signal, style);
}

std::unique_ptr<Figure> MakePowerGridFigure(std::shared_ptr<const MeasurementView> view,
                                            const FigureStyle& style) {
    return std::make_unique<PowerGridFigure>(std::move(view), style);
}

} // namespace figures
