// SPDX-License-Identifier: GPL-3.0-or-later
// The u(t) and i(t) plots: zero-line rule, scaling, labels, axes and ticks.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "diagrams/Waveform.h"
#include "support/LongDoubleAssertions.h"

namespace diagrams {
namespace {

using testing::ExampleCurrent;
using testing::ExampleVoltage;
using testing::Signal;

// Chooses VoltagePlotParameters or CurrentPlotParameters in DrawPlot, and the top edge (20 or 190)
// that the case test expects.
enum class Plot { U, I };

// penAfter is the canvas pen once drawing ends; it is checked to be left as the thin foreground
// pen.
struct DrawnPlot {
    std::vector<DrawOp> ops;
    std::vector<DrawOp> curve; // the width-3 lines, one per sample k = -60 .. 300
    PenState penAfter;
};

// Draws one plot after the same canvas setup as the pass, then splits the curve off the recorded
// operations.
DrawnPlot DrawPlot(const analysis::SignalSpectrum& signal, Plot plot,
                   std::string_view separator = ".",
                   const ColorScheme& colors = MakeColorScheme(true)) {
    RecordingCanvas canvas;
    testing::SetUpAsThePassDoes(canvas, colors);
    PassLayout layout;
    // With LeftEdge 240 and a 360-pixel plot, the 361 samples k = -60 to 300 land at x = 300 + k.
    // So t = 0 is at x 300, where the vertical axis stands.
    layout.LeftEdge = 240;
    layout.PlotWidth = 360;
    const WaveformPlotParameters parameters =
        plot == Plot::U ? VoltagePlotParameters(colors) : CurrentPlotParameters(colors);
    DrawWaveformPlot(canvas, layout, SampleWaveform(signal), parameters, colors, separator);

    DrawnPlot drawn;
    drawn.ops = canvas.Ops();
    for (const DrawOp& op : drawn.ops) {
        // Only the curve uses a width-3 pen; axes and ticks use width 1, as checked below. So this
        // filter picks out the curve alone.
        if (op.kind == DrawOp::Kind::Line && op.pen.width == 3) {
            drawn.curve.push_back(op);
        }
    }
    drawn.penAfter = canvas.Pen();
    return drawn;
}

// x is a curve column from 240 to 600; it indexes the curve as x - 240.
struct Pixel {
    int x;
    int y;
};

// zeroLineY is the y of the time axis. maxLabel and minLabel are the texts expected at (320, top -
// 20) and (465, top - 20).
struct PlotCase {
    const char* name;
    analysis::SignalSpectrum signal;
    Plot plot;
    int zeroLineY;
    const char* maxLabel;
    const char* minLabel;
    std::optional<int> flatCurveY;  // every sample drawn at this y
    std::vector<Pixel> curvePoints; // selected points of the curve
    friend void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }
};

class WaveformPlotCases : public ::testing::TestWithParam<PlotCase> {};

TEST_P(WaveformPlotCases, ZeroLineLabelsAndCurve) {
    const PlotCase& c = GetParam();
    const DrawnPlot drawn = DrawPlot(c.signal, c.plot);
    // The labels sit 20 pixels above the top edge, so at y 0 for u and y 170 for i.
    const int top = c.plot == Plot::U ? 20 : 190;

    ASSERT_FALSE(drawn.ops.empty());
    // The time axis, on the zero line, is the first thing drawn.
    EXPECT_EQ(drawn.ops[0].from, (Point{235, c.zeroLineY}));
    EXPECT_EQ(drawn.ops[0].to, (Point{610, c.zeroLineY}));
    EXPECT_EQ(testing::TextAt(drawn.ops, {320, top - 20}), c.maxLabel);
    EXPECT_EQ(testing::TextAt(drawn.ops, {465, top - 20}), c.minLabel);

    // 361 lines, one for each sample k = -60 to 300.
    ASSERT_EQ(drawn.curve.size(), 361U);
    if (c.flatCurveY) {
        for (const DrawOp& line : drawn.curve) {
            ASSERT_EQ(line.to.y, *c.flatCurveY) << "at x " << line.to.x;
        }
    }
    for (const Pixel& p : c.curvePoints) {
        // The i-th curve line ends at x 240 + i; the ASSERT on to.x below confirms that the index
        // matches the column.
        const DrawOp& line = drawn.curve[static_cast<std::size_t>(p.x - 240)];
        ASSERT_EQ(line.to.x, p.x);
        EXPECT_EQ(line.to.y, p.y) << "at x " << p.x;
    }
}

// The largest sample maps to y 25 and the smallest to y 155 in the u plot (195 and 325 in the i
// plot). A sample halfway between them, like 50 in RaisedSine at x 420, lands midway at y 90. The
// zero line is placed separately, by the signs of the extremes.
INSTANTIATE_TEST_SUITE_P(
    Signals, WaveformPlotCases,
    ::testing::Values(
        // Extremes of equal size and opposite sign: the zero line is 65 px above the bottom.
        PlotCase{"ExampleVoltage",
                 ExampleVoltage(),
                 Plot::U,
                 90,
                 "u max = 1.26001E+002 V;",
                 "u min = -1.26001E+002 V",
                 std::nullopt,
                 {}},
        PlotCase{"ExampleCurrent",
                 ExampleCurrent(),
                 Plot::I,
                 260,
                 "i max = 2.63026E+000 A;",
                 "i min = -2.63026E+000 A",
                 std::nullopt,
                 {}},
        // Zero everywhere: widened to +-1e-10, the curve lies on the zero line.
        PlotCase{"ZeroVoltage",
                 Signal({}),
                 Plot::U,
                 90,
                 "u max = 1.00000E-010 V;",
                 "u min = -1.00000E-010 V",
                 90,
                 {}},
        PlotCase{"ZeroCurrent",
                 Signal({}),
                 Plot::I,
                 260,
                 "i max = 1.00000E-010 A;",
                 "i min = -1.00000E-010 A",
                 260,
                 {}},
        // No negative value: the axis 5 px above the bottom, the curve at the top.
        PlotCase{"PositiveDcVoltage",
                 Signal({10.0L}),
                 Plot::U,
                 150,
                 "u max = 1.00000E+001 V;",
                 "u min = 1.00000E+001 V",
                 25,
                 {}},
        PlotCase{"PositiveDcCurrent",
                 Signal({10.0L}),
                 Plot::I,
                 320,
                 "i max = 1.00000E+001 A;",
                 "i min = 1.00000E+001 A",
                 195,
                 {}},
        // No positive value: the axis 5 px below the top, the curve at the bottom.
        PlotCase{"NegativeDcVoltage",
                 Signal({-10.0L}),
                 Plot::U,
                 25,
                 "u max = -1.00000E+001 V;",
                 "u min = -1.00000E+001 V",
                 155,
                 {}},
        PlotCase{"NegativeDcCurrent",
                 Signal({-10.0L}),
                 Plot::I,
                 195,
                 "i max = -1.00000E+001 A;",
                 "i min = -1.00000E+001 A",
                 325,
                 {}},
        // Smallest sample exactly 0 at k = -60 and 180: labels always in exponent form.
        PlotCase{"RaisedSine",
                 Signal({50.0L, 50.0L}),
                 Plot::U,
                 150,
                 "u max = 1.00000E+002 V;",
                 "u min = 0.00000E+000 V",
                 std::nullopt,
                 {{240, 155}, {480, 155}, {360, 25}, {600, 25}, {420, 90}}},
        // Largest sample exactly 0 at k = 60 and 300, where the curve touches the axis.
        PlotCase{"LoweredSine",
                 Signal({-50.0L, 50.0L}),
                 Plot::U,
                 25,
                 "u max = 0.00000E+000 V;",
                 "u min = -1.00000E+002 V",
                 std::nullopt,
                 {{360, 25}, {600, 25}, {240, 155}, {480, 155}}},
        // Too large for the widening to change it: drawn like any positive DC signal.
        PlotCase{"HugeDc",
                 Signal({5e9L}),
                 Plot::U,
                 150,
                 "u max = 5.00000E+009 V;",
                 "u min = 5.00000E+009 V",
                 25,
                 {}},
        PlotCase{"HugeNegativeDc",
                 Signal({-5e9L}),
                 Plot::I,
                 195,
                 "i max = -5.00000E+009 A;",
                 "i min = -5.00000E+009 A",
                 325,
                 {}}),
    testing::CaseName());

// A DrawOp reduced to kind, ends and text, so pens and colours take no part in the comparison.
struct ExpectedOp {
    DrawOp::Kind kind;
    Point from;
    Point to;
    std::string text;
};

// Drops the width-3 curve lines. For text ops, to is set to from, so whatever the canvas records
// as a text's end point never matters.
std::vector<ExpectedOp> WithoutCurve(const std::vector<DrawOp>& ops) {
    std::vector<ExpectedOp> result;
    for (const DrawOp& op : ops) {
        if (op.pen.width != 3) {
            result.push_back(
                {op.kind, op.from, op.kind == DrawOp::Kind::Text ? op.from : op.to, op.text});
        }
    }
    return result;
}

void ExpectSameOps(const std::vector<ExpectedOp>& actual, const std::vector<ExpectedOp>& expected) {
    // Asserted first, so the loop reads actual only within its range; each mismatch is reported
    // with its op index.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].kind, expected[i].kind) << "op " << i;
        EXPECT_EQ(actual[i].from, expected[i].from) << "op " << i;
        EXPECT_EQ(actual[i].to, expected[i].to) << "op " << i;
        EXPECT_EQ(actual[i].text, expected[i].text) << "op " << i;
    }
}

// Short names keep the expected tables below in aligned columns.
constexpr auto L = DrawOp::Kind::Line;
constexpr auto T = DrawOp::Kind::Text;

TEST(WaveformPlot, VoltagePlotAxesTicksAndTextsInOrder) {
    const DrawnPlot drawn = DrawPlot(ExampleVoltage(), Plot::U);
    // Axes, then the curve (left out here), then texts and ticks.
    ExpectSameOps(WithoutCurve(drawn.ops), {
                                               {L, {235, 90}, {610, 90}, ""},
                                               {L, {610, 90}, {604, 96}, ""},
                                               {L, {610, 90}, {604, 84}, ""},
                                               {L, {300, 160}, {300, 15}, ""},
                                               {L, {300, 15}, {294, 21}, ""},
                                               {L, {300, 15}, {306, 21}, ""},
                                               {T, {275, 0}, {275, 0}, "u(t)"},
                                               {T, {320, 0}, {320, 0}, "u max = 1.26001E+002 V;"},
                                               {T, {465, 0}, {465, 0}, "u min = -1.26001E+002 V"},
                                               {L, {240, 87}, {240, 94}, ""},
                                               {L, {300, 87}, {300, 94}, ""},
                                               {L, {360, 87}, {360, 94}, ""},
                                               {L, {420, 87}, {420, 94}, ""},
                                               {L, {480, 87}, {480, 94}, ""},
                                               {L, {540, 87}, {540, 94}, ""},
                                               {L, {600, 87}, {600, 94}, ""},
                                               {T, {580, 95}, {580, 95}, "t / T"},
                                               {T, {230, 95}, {230, 95}, "-0.25"},
                                               {T, {350, 95}, {350, 95}, "0.25"},
                                               {T, {410, 95}, {410, 95}, "0.50"},
                                               {T, {470, 95}, {470, 95}, "0.75"},
                                               {T, {530, 95}, {530, 95}, "1.00"},
                                           });
    // The curve comes right after the six axis segments.
    EXPECT_EQ(drawn.ops[6].pen.width, 3);
}

TEST(WaveformPlot, CurrentPlotUsesItsOwnTopEdgeAndTexts) {
    const DrawnPlot drawn = DrawPlot(ExampleCurrent(), Plot::I);
    const std::vector<ExpectedOp> ops = WithoutCurve(drawn.ops);
    ASSERT_EQ(ops.size(), 22U);
    ExpectSameOps({ops.begin() + 3, ops.begin() + 9},
                  {
                      {L, {300, 330}, {300, 185}, ""},
                      {L, {300, 185}, {294, 191}, ""},
                      {L, {300, 185}, {306, 191}, ""},
                      {T, {275, 170}, {275, 170}, "i(t)"},
                      {T, {320, 170}, {320, 170}, "i max = 2.63026E+000 A;"},
                      {T, {465, 170}, {465, 170}, "i min = -2.63026E+000 A"},
                  });
    EXPECT_EQ(ops[9].from, (Point{240, 257}));
    EXPECT_EQ(ops[9].to, (Point{240, 264}));
    EXPECT_EQ(ops[21].from, (Point{530, 265}));
    EXPECT_EQ(ops[21].text, "1.00");
}

TEST(WaveformPlot, CurveRunsOneSamplePerColumnInTheCurveColourWithAThickPen) {
    const ColorScheme colors = MakeColorScheme(true);
    for (const Plot plot : {Plot::U, Plot::I}) {
        // ExampleVoltage in both plots, so the colour expected below follows the plot and not the
        // signal.
        const DrawnPlot drawn = DrawPlot(ExampleVoltage(), plot, ".", colors);
        ASSERT_EQ(drawn.curve.size(), 361U);
        const Color expected = plot == Plot::U ? kGreen : kBlue;
        // The first line goes to the point just moved to.
        EXPECT_EQ(drawn.curve.front().from, drawn.curve.front().to);
        for (std::size_t i = 0; i < drawn.curve.size(); ++i) {
            ASSERT_EQ(drawn.curve[i].to.x, 240 + static_cast<int>(i));
            ASSERT_EQ(drawn.curve[i].pen.color, expected);
            ASSERT_EQ(drawn.curve[i].pen.style, PenStyle::Solid);
            if (i > 0) {
                // Each line starts where the previous one ended, so the 361 lines form one
                // connected polyline.
                ASSERT_EQ(drawn.curve[i].from, drawn.curve[i - 1].to);
            }
        }
        // Axes and ticks keep the thin foreground pen, and the pen is handed on that way.
        EXPECT_EQ(drawn.ops[0].pen, (PenState{kBlack, 1, PenStyle::Solid}));
        EXPECT_EQ(drawn.ops.back().pen, (PenState{kBlack, 1, PenStyle::Solid}));
        EXPECT_EQ(drawn.penAfter, (PenState{kBlack, 1, PenStyle::Solid}));
    }
}

TEST(WaveformPlot, ExtremesMapToTheTopAndBottomOfThePlot) {
    // The largest sample is drawn 5 px below the top edge, the smallest on the bottom.
    for (const Plot plot : {Plot::U, Plot::I}) {
        // ExampleCurrent in both plots: each plot is 130 pixels from top extreme to bottom
        // extreme, and the i plot lies 170 pixels lower.
        const DrawnPlot drawn = DrawPlot(ExampleCurrent(), plot);
        int highest = 10000;
        int lowest = -10000;
        for (const DrawOp& line : drawn.curve) {
            highest = std::min(highest, line.to.y);
            lowest = std::max(lowest, line.to.y);
        }
        EXPECT_EQ(highest, plot == Plot::U ? 25 : 195);
        EXPECT_EQ(lowest, plot == Plot::U ? 155 : 325);
    }
}

TEST(WaveformPlot, LabelsUseTheDecimalSeparatorButTickLabelsKeepThePoint) {
    // The separator "," reaches the max and min labels, while the tick labels keep their point.
    const DrawnPlot drawn = DrawPlot(ExampleVoltage(), Plot::U, ",");
    EXPECT_EQ(testing::TextAt(drawn.ops, {320, 0}), "u max = 1,26001E+002 V;");
    EXPECT_EQ(testing::TextAt(drawn.ops, {465, 0}), "u min = -1,26001E+002 V");
    EXPECT_EQ(testing::TextAt(drawn.ops, {230, 95}), "-0.25");
    EXPECT_EQ(testing::TextAt(drawn.ops, {410, 95}), "0.50");
}

TEST(SampleWaveform, SamplesTheFundamentalAt240PointsPerPeriod) {
    // 100·sin(w1·t): a quarter period is 60 samples.
    const Waveform w = SampleWaveform(Signal({0.0L, 100.0L}));
    // k = -60 is minus a quarter period. k = 300 is 1.25 periods, the same point of the sine as k
    // = 60.
    EXPECT_LD_EQ(w.Sample(-60), -100.0L);
    EXPECT_LD_EQ(w.Sample(0), 0.0L);
    EXPECT_LD_EQ(w.Sample(60), 100.0L);
    EXPECT_LD_EQ(w.Sample(300), 100.0L);
    EXPECT_LD_EQ(w.Max, 100.0L);
    EXPECT_LD_EQ(w.Min, -100.0L);
    // A phase of 90° turns the sine into a cosine; the third harmonic runs three times faster.
    const Waveform shifted = SampleWaveform(Signal({1.0L, 0.0L, 0.0L, 2.0L}, {0, 0, 0, 90.0L}));
    // At k = 0: 1 + 2·sin(90°) = 3. At k = 40 the third harmonic's angle is 3·360°·40/240 + 90° =
    // 450°, so 1 + 2·sin(450°) = 3. This expects -1 at k = 40, which would need an angle of 270°
    // instead.
    EXPECT_LD_EQ(shifted.Sample(0), 3.0L);
    EXPECT_LD_EQ(shifted.Sample(40), -1.0L);
}

// A zero signal is widened to ±1e-10 for scaling, and LabelMax and LabelMin hold the widened
// values, which the "1.00000E-010" labels show. A 5e9 DC signal keeps Max and Min at 5e9.
TEST(SampleWaveform, ConstantSignalIsWidenedAndLabelsKeepTheWidenedExtremes) {
    const Waveform zero = SampleWaveform(Signal({}));
    EXPECT_LD_EQ(zero.Max, 1e-10L);
    EXPECT_LD_EQ(zero.Min, -1e-10L);
    EXPECT_LD_EQ(zero.LabelMax, 1e-10L);
    EXPECT_LD_EQ(zero.LabelMin, -1e-10L);

    const Waveform huge = SampleWaveform(Signal({5e9L}));
    EXPECT_LD_EQ(huge.Max, 5e9L);
    EXPECT_LD_EQ(huge.Min, 5e9L);
}

} // namespace
} // namespace diagrams
