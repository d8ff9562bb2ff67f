// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/ThreePhaseFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "analysis/NumberFormat.h"
#include "analysis/ShownText.h"
#include "diagrams/PixelRounding.h"
#include "figures/FigureDrawing.h"

namespace figures {

namespace {

using diagrams::Canvas;
using diagrams::Color;
using namespace detail;

// Translation context that Shown looks up in. It must equal the context under which the names in
// kSequences and the quantity tables are marked, because Shown finds their translations only under
// that context.
constexpr const char* kContext = "ThreePhaseFigures";

// A text marked elsewhere (a table's entry) in the user's language.
std::string Shown(const char* text) {
    // The text must already be marked for translation in kContext, as the table entries are. Here
    // it is only looked up at run time.
    return analysis::ShownText(kContext, text);
}

// The conductors' short names as the formulas write them: u1, i2, iN.
std::string ConductorIndex(std::size_t conductor) {
    // Phases are numbered from one, so conductor 0 gives "1" and conductor 2 gives "3". kNeutral
    // gives "N", which forms u1 or iN together with the figure's letter.
    return conductor == kNeutral ? std::string("N") : std::to_string(conductor + 1);
}

// Legend and spoken name of a conductor: "L1" to "L3", or "N" for kNeutral.
std::string ConductorName(std::size_t conductor) {
    return conductor == kNeutral ? std::string("N") : "L" + std::to_string(conductor + 1);
}

// ---------------------------------------------------------------------------------------
// u1, u2, u3 or i1, i2, i3, iN over time

class ThreePhaseWaveformFigure final : public Figure {
public:
    // Every text the figure shows or speaks is built here once, and Draw only places it. A part is
    // shown only when the first periods are asked for and the view actually has a part
    // (partPeriods > 0). Otherwise each trace is the whole record.
    ThreePhaseWaveformFigure(std::shared_ptr<const ThreePhaseView> view, Signal signal,
                             FigureStyle style, WaveformSpan span)
        : view_(std::move(view)), signal_(signal), style_(std::move(style)),
          part_(span == WaveformSpan::FirstPeriods && view_->partPeriods > 0) {
        // The signal chooses the formula letter and the unit for every text below.
        const bool voltage = signal_ == Signal::Voltage;
        letter_ = voltage ? "u" : "i";
        unit_ = voltage ? "V" : "A";
        // All three phases always appear. The neutral is added only to a current figure whose view
        // has a neutral, so a voltage figure never shows it.
        for (std::size_t k = 0; k < 3; ++k) {
            conductors_.push_back(k);
        }
        if (!voltage && view_->neutral) {
            conductors_.push_back(kNeutral);
        }
        // Both bounds start at zero so that the zero line always lies inside the scale. Samples
        // between 2 and 5 give a range of 0 to 5, not 2 to 5.
        double least = 0.0;
        double greatest = 0.0;
        for (const std::size_t k : conductors_) {
            least = std::min(least, Trace(k).least);
            greatest = std::max(greatest, Trace(k).greatest);
        }
        least_ = least;
        greatest_ = greatest;
        const std::string& separator = style_.decimalSeparator;
        name_ = letter_ + "(t)";
        // This text ends in ";", which separates it from the min text drawn beside it. The
        // description and the spoken text drop that last character again.
        maxText_ = analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "max = %1 %2;"),
                                    {Exponent(greatest_, separator), unit_});
        minText_ = analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "min = %1 %2"),
                                    {Exponent(least_, separator), unit_});
        // The count of analysed periods, shared by all three span wordings below.
        const std::size_t periods = view_->facts.periods;
        const std::string all = std::to_string(periods);
        // There are three cases. A shown part reads "n of m periods". The whole record, when a
        // part exists, reads "all m periods". Without a part, the text is the count alone,
        // singular for exactly one period.
        if (part_) {
            spanText_ =
                analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "%1 von %2 Perioden"),
                                 {std::to_string(view_->partPeriods), all});
        } else if (view_->partPeriods > 0) {
            spanText_ = analysis::FillIn(
                analysis::ShownText("ThreePhaseFigures", "alle %1 Perioden"), {all});
        } else {
            spanText_ = analysis::FillIn(
                periods == 1 ? analysis::ShownText("ThreePhaseFigures", "%1 Periode")
                             : analysis::ShownText("ThreePhaseFigures", "%1 Perioden"),
                {all});
        }
        // Builds the comma-separated list of the curves shown, for example "u1, u2, u3" or "i1,
        // i2, i3, iN".
        std::string conductors;
        for (const std::size_t k : conductors_) {
            conductors += (conductors.empty() ? "" : ", ") + letter_ + ConductorIndex(k);
        }
        // The duration is taken from conductor 0 because every trace is built from the same timing
        // and span. %6 is the max text without its ";" and %7 is the min text.
        description_ = analysis::FillIn(
            analysis::ShownText(
                "ThreePhaseFigures",
                "%1 über %2 (%3 s): die Abtastwerte und die Fourier-Reihen mit H = %4 von "
                "%5; %6 %7"),
            {name_, spanText_, Exponent(Trace(0).duration, separator),
             std::to_string(view_->facts.harmonics), conductors,
             maxText_.substr(0, maxText_.size() - 1), minText_});
    }

    int MinimumWidth() const override { return 360; }
    int MinimumHeight() const override { return 130; }
    std::string Description() const override { return description_; }

    // Draws into the given size, which is expected to be at least the minimum width and height.
    // Returns the spots Say collects, so each text can be read out.
    std::vector<FigureSpot> Draw(Canvas& canvas, int width, int height) const override {
        const diagrams::ColorScheme& colors = style_.colors;
        StartFigure(canvas, width, height, colors);
        std::vector<FigureSpot> spots;

        // Plot margins. The right and bottom edges stay at least 10 px past left and top. At the
        // minimum size of 360 × 130, the plot spans 40 to 304 across and 42 to 94 down.
        const int left = 40;
        const int right = std::max(left + 10, width - 56);
        const int top = 42;
        const int bottom = std::max(top + 10, height - 36);
        // One scale serves all conductors, so their curves can be compared. zero is the pixel row
        // of the value 0, where the time axis is drawn.
        const ValueScale scale = ScaleValues(least_, greatest_, top, bottom);
        const int zero = scale.Y(0.0L);

        // The time axis uses conductor 0's duration, which is the same for every trace. Its labels
        // go 28 px above the bottom edge.
        DrawWaveformAxes(canvas, left, right, top, bottom, zero, Trace(0).duration, height - 28,
                         style_.decimalSeparator);

        // The samples of all conductors first, lighter, then every series over them.
        for (const std::size_t k : conductors_) {
            const SignalTrace& trace = Trace(k);
            // The sample colour is the conductor colour mixed with the window colour, which makes
            // it lighter than the series drawn later.
            canvas.SetPenColor(Mix(ConductorColor(k, colors), colors.WindowColor, 0.6L));
            // Individual samples are drawn only when the trace keeps them. Otherwise the samples
            // are drawn as column spans, the same way as the series.
            if (trace.KeepsSamples()) {
                DrawSamples(canvas, trace, scale, left, right);
            } else {
                DrawSpans(canvas, ColumnSpans(trace.samples, scale, left, right), left);
            }
        }
        // The second loop puts every series above all conductors' samples, not only above its own.
        // A later conductor's series covers an earlier one where they cross.
        for (const std::size_t k : conductors_) {
            canvas.SetPenColor(ConductorColor(k, colors));
            DrawSpans(canvas, ColumnSpans(Trace(k).series, scale, left, right), left);
        }
        // Resets the pen so that the texts below are drawn in the foreground colour, not in the
        // last conductor's colour.
        canvas.SetPenColor(colors.ForegroundColor);

        // The title is spoken as the whole description, so one spot carries everything the figure
        // shows.
        Say(canvas, spots, 6, 2, name_, description_);
        // The max text is drawn with its ";" but spoken without it. The min text follows 12 px
        // after it on the same row.
        Say(canvas, spots, 48, 2, maxText_, maxText_.substr(0, maxText_.size() - 1));
        Say(canvas, spots, 48 + TextWidth(maxText_) + 12, 2, minText_);
        // The span goes on the second row, at y 16. When read out it is prefixed with "gezeigt: ".
        Say(canvas, spots, 48, 16, spanText_,
            analysis::ShownText("ThreePhaseFigures", "gezeigt: ") + spanText_);
        // Legend entries start 18 px after the span text on the same row.
        int x = 48 + TextWidth(spanText_) + 18;
        for (const std::size_t k : conductors_) {
            const std::string text = ConductorName(k);
            canvas.SetPenColor(ConductorColor(k, colors));
            // A 3 px wide, 14 px long stroke in the conductor colour sits at mid-height of the
            // text row. The pen is then reset to 1 px and the foreground colour for the label.
            canvas.SetPenWidth(3);
            canvas.Line(x, 16 + 6, x + 14, 16 + 6);
            canvas.SetPenWidth(1);
            canvas.SetPenColor(colors.ForegroundColor);
            // The label reads "L1" and is spoken as "L1: u1", linking the wiring name to the
            // formula name.
            Say(canvas, spots, x + 18, 16, text,
                analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "%1: %2%3"),
                                 {text, letter_, ConductorIndex(k)}));
            // Each entry takes the stroke and gap (18 px), the text, and 12 px of space before the
            // next one.
            x += 18 + TextWidth(text) + 12;
        }
        return spots;
    }

private:
    // The neutral branch is reached only for a current figure whose view has a neutral, because
    // the constructor adds kNeutral only then. Phase indices 0 to 2 select the voltage or current
    // traces by signal.
    const ConductorTrace& Conductor(std::size_t k) const {
        if (k == kNeutral) {
            return view_->neutral->trace;
        }
        return signal_ == Signal::Voltage ? view_->voltageTraces[k] : view_->currentTraces[k];
    }
    // Uses the conductor's part when a part is being shown and this conductor has one. Otherwise
    // it falls back to the whole trace.
    const SignalTrace& Trace(std::size_t k) const {
        const ConductorTrace& conductor = Conductor(k);
        return part_ && conductor.part ? *conductor.part : conductor.whole;
    }

    std::shared_ptr<const ThreePhaseView> view_;
    Signal signal_;
    FigureStyle style_;
    // True only when the first periods are shown. Set once in the constructor and read by every
    // Trace call.
    bool part_ = false;
    std::vector<std::size_t> conductors_;
    std::string letter_;
    std::string unit_;
    // Smallest and largest value over all conductors shown. They always enclose zero.
    long double least_ = 0.0L;
    long double greatest_ = 0.0L;
    std::string name_;
    std::string maxText_;
    std::string minText_;
    std::string spanText_;
    std::string description_;
};

// ---------------------------------------------------------------------------------------
// A conductor's amplitudes with the sequences

struct SequenceNames {
    // Used to find the names for a sequence in NamesOf.
    Sequence sequence;
    // The short sign drawn under a phase's bars and before each legend name.
    const char* sign;
    // Marked in the figures' context. Shown uses it for the bar texts and the spoken legend.
    const char* name;
    // The same name in the legend of a spectrum a third of the window wide, where a
    // language's full names may not fit ("positive" beside its sign in English).
    const char* legendName;
};

// The entry order (positive, negative, zero) is also the legend order. A narrow legend drops
// entries from the end first.
constexpr std::array<SequenceNames, 3> kSequences = {
    {{Sequence::Positive, "+", TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Mitsystem"),
      TERVALONDA_TRANSLATE_NOOP("ThreePhaseLegend", "Mitsystem")},
     {Sequence::Negative, "−", TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Gegensystem"),
      TERVALONDA_TRANSLATE_NOOP("ThreePhaseLegend", "Gegensystem")},
     {Sequence::Zero, "0", TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Nullsystem"),
      TERVALONDA_TRANSLATE_NOOP("ThreePhaseLegend", "Nullsystem")}}};

// Linear search over the three entries. A value not found in the table falls back to the positive
// sequence's names.
const SequenceNames& NamesOf(Sequence sequence) {
    for (const SequenceNames& names : kSequences) {
        if (names.sequence == sequence) {
            return names;
        }
    }
    return kSequences[0];
}

class ConductorSpectrumFigure final : public Figure {
public:
    // A neutral spectrum is always the current, whatever signal is passed, because the view keeps
    // only the neutral's current.
    ConductorSpectrumFigure(std::shared_ptr<const ThreePhaseView> view, std::size_t conductor,
                            Signal signal, FigureStyle style)
        : view_(std::move(view)), conductor_(conductor),
          signal_(conductor == kNeutral ? Signal::Current : signal), style_(std::move(style)) {
        const bool voltage = signal_ == Signal::Voltage;
        // The formula names for the chosen conductor, for example "u2" and "U2", or "iN" and "IN"
        // for the neutral.
        const std::string letter = (voltage ? "u" : "i") + ConductorIndex(conductor_);
        const std::string capital = (voltage ? "U" : "I") + ConductorIndex(conductor_);
        const std::string unit = voltage ? "V" : "A";
        const std::string& separator = style_.decimalSeparator;
        const measurement::HarmonicSpectrum& spectrum = Spectrum();
        const measurement::HarmonicEffectiveValues& eff = Eff();
        // The reference is the largest amplitude, including n = 0. For an all-zero spectrum it is
        // set to 1e-10, so the reference the frame scales to is never zero.
        for (const long double a : spectrum.A) {
            reference_ = std::max(reference_, std::fabs(a));
        }
        if (reference_ == 0.0L) {
            reference_ = 1e-10L;
        }
        titleText_ =
            analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "An von %1"), {letter});
        referenceText_ = analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "Amax = %1 %2"),
                                          {Exponent(reference_, separator), unit});
        // Builds one spoken text per entry of A, indexed by n exactly as Draw indexes the bars and
        // their spots. Only n above 0 gets a phase angle.
        for (std::size_t n = 0; n < spectrum.A.size(); ++n) {
            const std::string index = std::to_string(n);
            std::string bar =
                analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "A%1 von %2 = %3 %4"),
                                 {index, letter, Number(spectrum.A[n], separator), unit});
            if (n > 0) {
                bar +=
                    "; " + analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "Ø%1 = %2°"),
                                            {index, Number(spectrum.Phi[n], separator)});
            }
            // Adds a sequence breakdown only when SequenceOf names a dominant sequence. That never
            // happens for the neutral, for n = 0, or for a harmonic too small to belong to any
            // sequence.
            if (const std::optional<Sequence> sequence = SequenceOf(n)) {
                // The components come from the whole system's sequences at harmonic n. That is why
                // all three phases report the same breakdown for that harmonic.
                const measurement::SequenceComponents& s = Sequences();
                bar +=
                    "; " +
                    analysis::FillIn(
                        analysis::ShownText("ThreePhaseFigures",
                                            "überwiegend %1 (Mitsystem %2 %5, Gegensystem %3 %5, "
                                            "Nullsystem %4 %5)"),
                        {Shown(NamesOf(*sequence).name), Number(s.positive[n], separator),
                         Number(s.negative[n], separator), Number(s.zero[n], separator), unit});
            }
            barNames_.push_back(std::move(bar));
        }
        effText_ = analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "%1eff = %2 %3"),
                                    {capital, Number(eff.XeffTotal, separator), unit});
        // When no THD exists, for example a neutral without a fundamental, the translated ENTFÄLLT
        // text is shown instead of a percentage.
        thdText_ = analysis::FillIn(analysis::ShownText("ThreePhaseFigures", "THD = %1"),
                                    {Thd() ? Percent(*Thd(), separator) + " %"
                                           : analysis::ShownText("ThreePhaseFigures", "ENTFÄLLT")});
        description_ = analysis::FillIn(
            analysis::ShownText("ThreePhaseFigures",
                                "Amplitudenspektrum von %1 bis n = %2: %3; %4; %5"),
            {letter, std::to_string(spectrum.Harmonics()), referenceText_, effText_, thdText_});
        // The colouring note is added only for phases, because neutral bars all keep the neutral's
        // colour.
        if (conductor_ != kNeutral) {
            description_ +=
                "; " + analysis::ShownText("ThreePhaseFigures",
                                           "jeder Balken gefärbt nach dem überwiegenden "
                                           "symmetrischen System seiner Harmonischen");
        }
    }

    // Title and Amax share the top row: a 4 px margin, the title, a 12 px gap, the reference and a
    // 4 px margin, but never less than 300.
    int MinimumWidth() const override {
        return std::max(300, 4 + TextWidth(titleText_) + 12 + TextWidth(referenceText_) + 4);
    }
    int MinimumHeight() const override { return 150; }
    std::string Description() const override { return description_; }

    std::vector<FigureSpot> Draw(Canvas& canvas, int width, int height) const override {
        const diagrams::ColorScheme& colors = style_.colors;
        StartFigure(canvas, width, height, colors);
        std::vector<FigureSpot> spots;
        const measurement::HarmonicSpectrum& spectrum = Spectrum();
        const bool phase = conductor_ != kNeutral;

        // Bar area margins. top is the row of the Amax line, below the title and legend rows.
        // textRow is the bottom text row, 18 px above the bottom edge.
        const int left = 48;
        const int right = std::max(left + 10, width - 64);
        const int top = 44; // the Amax line, under the title and the legend
        const int textRow = height - 18;
        const std::size_t harmonics = spectrum.Harmonics();
        // Pixel distance between neighbouring bars. The thresholds below drop detail as bars
        // crowd.
        const long double spacing = HarmonicSpacing(harmonics, left, right);
        // The sequence's sign under each bar while the bars stand far enough apart.
        const bool signs = phase && spacing >= 10.0L;
        // The bar baseline stays 22 px above the text row, plus 13 px when signs are shown. At
        // height 150 with signs, textRow is 132 and base is 97.
        const int base = std::max(top + 10, textRow - 22 - (signs ? 13 : 0));
        // The frame maps harmonic numbers to x and amplitudes to tips, scaled to the reference.
        const SpectrumFrame frame =
            DrawSpectrumFrame(canvas, spectrum, reference_, left, right, top, base, "Amax");

        // Details drop in order as spacing falls. Signs need at least 10 px, the tip squares 9 px,
        // and 3 px bars 6 px; below 6 px the bars are 1 px wide.
        const int barWidth = spacing >= 6.0L ? 3 : 1;
        const bool squares = spacing >= 9.0L;
        // Signs go 17 px below the baseline, in the room base left for them.
        const int signRow = base + 17;
        for (std::size_t n = 0; n < spectrum.A.size(); ++n) {
            const std::optional<Sequence> sequence = SequenceOf(n);
            // Neutral bars always use the neutral colour. Phase bars use the dominant sequence's
            // colour. n = 0 and negligible harmonics use the foreground colour.
            const Color color = !phase     ? ConductorColor(kNeutral, colors)
                                : sequence ? SequenceColor(*sequence, colors)
                                           : colors.ForegroundColor;
            const int x = frame.X(n);
            const int tip = frame.Tip(spectrum.A[n]);
            canvas.SetPenWidth(barWidth);
            canvas.SetPenColor(color);
            canvas.Line(x, frame.zero, x, tip);
            if (squares) {
                canvas.Rectangle(x - 2, tip - 2, x + 3, tip + 3);
            }
            canvas.SetPenWidth(1);
            if (signs && sequence) {
                const std::string sign = NamesOf(*sequence).sign;
                canvas.SetFontColor(color);
                canvas.TextOut(x - TextWidth(sign) / 2, signRow, sign);
            }
            // Each spot covers half the bar spacing on each side, but at least 2 px. Vertically it
            // runs from just above the Amax line down to the sign row, plus 13 px when signs show.
            // The spot carries the bar's text and its harmonic number.
            const int half = std::max(2, Pixel(spacing / 2.0L));
            spots.push_back({x - half, top - 2, x + half + 1, signRow + (signs ? 13 : 0),
                             barNames_[n], -1, static_cast<int>(n)});
        }
        // Resets the colours left over from the last bar before the texts are drawn.
        canvas.SetFontColor(colors.ForegroundColor);
        canvas.SetPenColor(colors.ForegroundColor);

        Say(canvas, spots, 4, 2, titleText_, description_);
        Say(canvas, spots, 4 + TextWidth(titleText_) + 12, 2, referenceText_);
        // Only phases get the sequence legend, because neutral bars are not coloured by sequence.
        if (phase) {
            DrawLegend(canvas, spots, width);
        }
        Say(canvas, spots, 4, textRow, effText_);
        // THD starts 18 px after the eff text but no earlier than x = 150. It is left out entirely
        // when it would cross the right margin.
        const int thdLeft = std::max(4 + TextWidth(effText_) + 18, 150);
        if (thdLeft + TextWidth(thdText_) <= width - 4) {
            Say(canvas, spots, thdLeft, textRow, thdText_);
        }
        return spots;
    }

private:
    // The three systems' signs in their colours, along the second line.
    void DrawLegend(Canvas& canvas, std::vector<FigureSpot>& spots, int width) const {
        // Each legend text is drawn in its sequence's colour. The font colour is reset after the
        // loop.
        const diagrams::ColorScheme& colors = style_.colors;
        int x = 4;
        const int y = 17;
        for (const SequenceNames& names : kSequences) {
            const std::string text = std::string(names.sign) + " " +
                                     analysis::ShownText("ThreePhaseLegend", names.legendName);
            // Stops at the first entry that does not fit. The later entries are then left out too,
            // so a narrow figure keeps the positive sequence first.
            if (x + TextWidth(text) > width - 4) {
                break;
            }
            canvas.SetFontColor(SequenceColor(names.sequence, colors));
            // Drawn with the short legend name but spoken with the full sequence name.
            Say(canvas, spots, x, y, text, Shown(names.name));
            x += TextWidth(text) + 14;
        }
        canvas.SetFontColor(colors.ForegroundColor);
    }

    // Expects conductor_ to be 0 to 2, or kNeutral with a neutral in the view. Phases read their
    // spectrum from the shared per-phase MeasurementView.
    const measurement::HarmonicSpectrum& Spectrum() const {
        if (conductor_ == kNeutral) {
            return view_->neutral->current.spectrum;
        }
        const MeasurementView& one = *view_->phases[conductor_];
        return signal_ == Signal::Voltage ? one.voltage : one.current;
    }
    const measurement::HarmonicEffectiveValues& Eff() const {
        if (conductor_ == kNeutral) {
            return view_->neutral->eff;
        }
        const MeasurementView& one = *view_->phases[conductor_];
        return signal_ == Signal::Voltage ? one.voltageEff : one.currentEff;
    }
    // The neutral's THD is kept in its own view and may be empty. A phase's THD comes from its
    // power definitions, for voltage or current.
    const std::optional<long double>& Thd() const {
        if (conductor_ == kNeutral) {
            return view_->neutral->thd;
        }
        const analysis::PowerDefinitions& definitions = view_->phases[conductor_]->definitions;
        return signal_ == Signal::Voltage ? definitions.THD_U : definitions.THD_I;
    }
    // These are sequences of the whole system, not of one phase. So harmonic n has the same colour
    // in the L1, L2 and L3 spectra.
    const measurement::SequenceComponents& Sequences() const {
        return signal_ == Signal::Voltage ? view_->voltageSequences : view_->currentSequences;
    }
    // DominantSequence gives nothing for n = 0, for an index out of range, or for components no
    // larger than a billionth of the largest. Otherwise it prefers positive on ties, then negative
    // over zero.
    std::optional<Sequence> SequenceOf(std::size_t n) const {
        return conductor_ == kNeutral ? std::nullopt : DominantSequence(Sequences(), n);
    }

    std::shared_ptr<const ThreePhaseView> view_;
    std::size_t conductor_;
    Signal signal_;
    FigureStyle style_;
    // Largest amplitude, or 1e-10 for a silent spectrum. Bars are drawn relative to it.
    long double reference_ = 0.0L;
    std::string titleText_;
    std::string referenceText_;
    // One text per harmonic, read by Draw through the same index n.
    std::vector<std::string> barNames_;
    std::string effText_;
    std::string thdText_;
    std::string description_;
};

// A line of the quantities' panel: a value with its unit, or a ratio (in percent where the
// unit is "%"), and what it means, marked in this file's context.
template <class Quantities> struct QuantityRow {
    // Each row sets exactly one of value and ratio. QuantityLines reads value when it is set, and
    // ratio otherwise.
    const char* symbol;
    long double Quantities::*value;
    std::optional<long double> Quantities::*ratio;
    // "%" shows the ratio as a percentage. An empty unit shows the ratio as a plain number.
    const char* unit;
    const char* meaning;
};

// The panel shows the rows in this order.
const std::array<QuantityRow<measurement::EffectiveQuantities>, 23> kIeee1459Rows = {{
    {"Ue", &measurement::EffectiveQuantities::Ue, nullptr, "V",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "effektive Spannung")},
    {"Ie", &measurement::EffectiveQuantities::Ie, nullptr, "A",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "effektiver Strom")},
    {"Ue1", &measurement::EffectiveQuantities::Ue1, nullptr, "V",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "effektive Spannung der Grundschwingung")},
    {"Ie1", &measurement::EffectiveQuantities::Ie1, nullptr, "A",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "effektiver Strom der Grundschwingung")},
    {"UeH", &measurement::EffectiveQuantities::UeH, nullptr, "V",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "effektive Spannung der Oberschwingungen")},
    {"IeH", &measurement::EffectiveQuantities::IeH, nullptr, "A",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "effektiver Strom der Oberschwingungen")},
    {"THDeU", nullptr, &measurement::EffectiveQuantities::THDeU, "%",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Verzerrung der effektiven Spannung")},
    {"THDeI", nullptr, &measurement::EffectiveQuantities::THDeI, "%",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Verzerrung des effektiven Stroms")},
    {"Se", &measurement::EffectiveQuantities::Se, nullptr, "VA",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "effektive Scheinleistung")},
    {"Se1", &measurement::EffectiveQuantities::Se1, nullptr, "VA",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures",
                               "effektive Scheinleistung der Grundschwingung")},
    {"SeN", &measurement::EffectiveQuantities::SeN, nullptr, "VA",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Scheinleistung der Verzerrung")},
    {"SeH", &measurement::EffectiveQuantities::SeH, nullptr, "VA",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Scheinleistung der Oberschwingungen")},
    {"DeI", &measurement::EffectiveQuantities::DeI, nullptr, "var",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Verzerrungsleistung des Stroms")},
    {"DeV", &measurement::EffectiveQuantities::DeV, nullptr, "var",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Verzerrungsleistung der Spannung")},
    {"P", &measurement::EffectiveQuantities::P, nullptr, "W",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Wirkleistung")},
    {"P1", &measurement::EffectiveQuantities::P1, nullptr, "W",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Wirkleistung der Grundschwingung")},
    {"PH", &measurement::EffectiveQuantities::PH, nullptr, "W",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Wirkleistung der Oberschwingungen")},
    {"P1+", &measurement::EffectiveQuantities::P1plus, nullptr, "W",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Wirkleistung des Mitsystems")},
    {"Q1+", &measurement::EffectiveQuantities::Q1plus, nullptr, "var",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Blindleistung des Mitsystems")},
    {"S1+", &measurement::EffectiveQuantities::S1plus, nullptr, "VA",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Scheinleistung des Mitsystems")},
    {"SU1", &measurement::EffectiveQuantities::SU1, nullptr, "VA",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Scheinleistung der Unsymmetrie")},
    {"PF", nullptr, &measurement::EffectiveQuantities::PF, "",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Leistungsfaktor P/Se")},
    {"PF1+", nullptr, &measurement::EffectiveQuantities::PF1plus, "",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Leistungsfaktor des Mitsystems P1+/S1+")},
}};

// Collective values of the whole system, one per row, in panel order.
const std::array<QuantityRow<measurement::CollectiveValues>, 6> kDin40110Rows = {{
    {"UΣ", &measurement::CollectiveValues::USigma, nullptr, "V",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Kollektivspannung")},
    {"IΣ", &measurement::CollectiveValues::ISigma, nullptr, "A",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Kollektivstrom")},
    {"SΣ", &measurement::CollectiveValues::SSigma, nullptr, "VA",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Kollektivscheinleistung")},
    {"P", &measurement::CollectiveValues::P, nullptr, "W",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Wirkleistung")},
    {"QΣ", &measurement::CollectiveValues::QSigma, nullptr, "var",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Kollektivblindleistung")},
    {"λ", nullptr, &measurement::CollectiveValues::lambda, "",
     TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Leistungsfaktor P/SΣ")},
}};

// The spoken name joins symbol and value, as in "Se = 1234.5 VA". The meaning must be a text
// marked in this file's context, since Shown translates it here.
QuantityLine MakeQuantityLine(const char* symbol, const std::string& text, const char* meaning) {
    return {symbol, text, std::string(symbol) + " = " + text, Shown(meaning)};
}

template <class Quantities, std::size_t N>
std::vector<QuantityLine> QuantityLines(const Quantities& quantities,
                                        const std::array<QuantityRow<Quantities>, N>& rows,
                                        const std::string& separator) {
    // Returns one line per table row, in table order.
    std::vector<QuantityLine> lines;
    for (const QuantityRow<Quantities>& row : rows) {
        std::string text;
        if (row.value) {
            // A value row is formatted as the number, a space and the unit.
            text = Number(quantities.*row.value, separator) + " " + row.unit;
        } else {
            const std::optional<long double>& ratio = quantities.*row.ratio;
            // A missing ratio is shown as the translated ENTFÄLLT text. A "%" row is shown as a
            // percentage plus " %". PF and λ are shown as bare numbers.
            text = !ratio ? analysis::ShownText("ThreePhaseFigures", "ENTFÄLLT")
                   : std::string_view(row.unit) == "%" ? Percent(*ratio, separator) + " %"
                                                       : Number(*ratio, separator);
        }
        lines.push_back(MakeQuantityLine(row.symbol, text, row.meaning));
    }
    return lines;
}

} // namespace

// The lighter variants are used for any window colour other than exact white, not only for black.
diagrams::Color ConductorColor(std::size_t conductor, const diagrams::ColorScheme& colors) {
    const bool white = colors.WindowColor == diagrams::kWhite;
    switch (conductor) {
    case 0:
        return white ? Color{150, 75, 0} : Color{214, 148, 82};
    case 1:
        return white ? diagrams::kBlack : diagrams::kWhite;
    case 2:
        return white ? Color{128, 128, 128} : Color{150, 150, 150};
    // default covers kNeutral and any index above 2.
    default:
        return white ? diagrams::kBlue : Color{90, 160, 255};
    }
}

diagrams::Color SequenceColor(Sequence sequence, const diagrams::ColorScheme& colors) {
    const bool white = colors.WindowColor == diagrams::kWhite;
    switch (sequence) {
    case Sequence::Positive:
        return white ? Color{0, 128, 0} : Color{0, 220, 0};
    case Sequence::Negative:
        return white ? Color{200, 0, 0} : Color{255, 90, 90};
    case Sequence::Zero:
    // Zero shares its case with default, so an unexpected value is drawn in the zero-sequence
    // colour.
    default:
        return white ? Color{140, 0, 170} : Color{210, 130, 255};
    }
}

// The view is shared, not copied. The style is copied into the figure, so later changes to the
// caller's style do not reach it.
std::unique_ptr<Figure> MakeThreePhaseWaveformFigure(std::shared_ptr<const ThreePhaseView> view,
                                                     Signal signal, const FigureStyle& style,
                                                     WaveformSpan span) {
    return std::make_unique<ThreePhaseWaveformFigure>(std::move(view), signal, style, span);
}

std::unique_ptr<Figure> MakeConductorSpectrumFigure(std::shared_ptr<const ThreePhaseView> view,
                                                    std::size_t conductor, Signal signal,
                                                    const FigureStyle& style) {
    return std::make_unique<ConductorSpectrumFigure>(std::move(view), conductor, signal, style);
}

// The standards' names are used as group titles without translation. A neutral group is added only
// when the view has a neutral.
std::vector<QuantityGroup> ThreePhaseQuantities(const ThreePhaseView& view,
                                                const std::string& decimalSeparator) {
    std::vector<QuantityGroup> groups{
        {"IEEE Std 1459", QuantityLines(view.ieee1459, kIeee1459Rows, decimalSeparator)},
        {"DIN 40110-2", QuantityLines(view.din40110, kDin40110Rows, decimalSeparator)}};
    // The neutral line's meaning says whether its RMS value was measured or formed from i1 + i2 +
    // i3. The view marks it as measured only when the analysis reports a measured neutral and a
    // neutral column exists.
    if (view.neutral) {
        const NeutralView& n = *view.neutral;
        groups.push_back(
            {analysis::ShownText("ThreePhaseFigures", "Neutralleiter"),
             {MakeQuantityLine(
                 "IN", Number(n.current.rms, decimalSeparator) + " A",
                 n.measured
                     ? TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures", "Effektivwert, gemessen")
                     : TERVALONDA_TRANSLATE_NOOP("ThreePhaseFigures",
                                                 "Effektivwert, aus i1 + i2 + i3"))}});
    }
    return groups;
}

} // namespace figures
