// SPDX-License-Identifier: GPL-3.0-or-later
// The amplitude and phase spectra: frame, reference lines, scaling of the tips, texts.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "diagrams/AmplitudePhaseDiagrams.h"
#include "diagrams/PixelRounding.h"
#include "support/LongDoubleAssertions.h"

namespace diagrams {
namespace {

using testing::ExampleCurrent;
using testing::ExampleVoltage;
using testing::Signal;

// Chooses which parameter set Draw passes to DrawSpectra: the voltage parameters or the current
// parameters.
enum class Which { Voltage, Current };

// Holds the recorded operations plus the pen, font and brush the canvas is left with, so tests can
// check what the drawing hands on to later sections.
struct DrawnSpectra {
    std::vector<DrawOp> ops;
    PenState penAfter;
    FontState fontAfter;
    BrushState brushAfter;
};

// Draws one pair of spectra on a fresh recording canvas with a fixed layout. By default it uses
// the decimal point and the white scheme, whose foreground is black. Only the signal, its kind and
// the separator vary between tests.
DrawnSpectra Draw(const analysis::SignalSpectrum& signal, Which which,
                  std::string_view separator = ".",
                  const ColorScheme& colors = MakeColorScheme(true)) {
    RecordingCanvas canvas;
    testing::SetUpAsThePassDoes(canvas, colors);
    // As the pass sets it up.
    const PassLayout layout{.LeftEdge = 240, .PlotWidth = 360};
    DrawSpectra(canvas, layout, signal,
                which == Which::Voltage ? VoltageSpectraParameters(colors)
                                        : CurrentSpectraParameters(colors),
                colors, separator);
    // The state is read after drawing, so penAfter, fontAfter and brushAfter describe what
    // DrawSpectra leaves behind, not what SetUpAsThePassDoes set.
    return {canvas.Ops(), canvas.Pen(), canvas.Font(), canvas.Brush()};
}

// Everything drawn before the pen turns 3 px wide: frames, numbers, titles, reference lines.
std::vector<DrawOp> FrameOps(const std::vector<DrawOp>& ops) {
    // Relies on the frame being drawn completely before the first thick operation. Anything drawn
    // after that operation is dropped, even thin lines.
    std::vector<DrawOp> frame;
    for (const DrawOp& op : ops) {
        if (op.pen.width == 3) {
            break;
        }
        frame.push_back(op);
    }
    return frame;
}

// One row of the expected frame table. Lines compare both end points and the pen. Texts compare
// only the start point, the text and the font colour.
struct Expected {
    DrawOp::Kind kind;
    Point from;
    Point to; // unused for texts
    std::string text;
    PenStyle style; // checked for lines
};

// One-letter aliases that keep each row of the expected table on a single line.
constexpr auto L = DrawOp::Kind::Line;
constexpr auto T = DrawOp::Kind::Text;
constexpr auto S = PenStyle::Solid;
constexpr auto D = PenStyle::Dotted;

TEST(Spectra, VoltageFrameNumbersTitlesAndReferenceLinesInOrder) {
    // Amplitude axis at x 700 with its baseline at y 58. The ticks for n = 1..3 sit 70 px apart at
    // 770, 840 and 910. The dotted ±R lines lie 35 px from the baseline at 23 and 93. The phase
    // baseline is at 118, with dotted lines every 18 px (82, 100, 136, 154), so 90° is 18 px and
    // 1° is 0.2 px. Each phase label sits 9 px above its line.
    const std::vector<Expected> expected = {
        // amplitude diagram
        {L, {700, 3}, {700, 103}, "", S},
        {L, {700, 3}, {706, 9}, "", S},
        {L, {700, 3}, {694, 9}, "", S},
        {L, {695, 58}, {951, 58}, "", S},
        {L, {950, 58}, {944, 64}, "", S},
        {L, {950, 58}, {944, 52}, "", S},
        {T, {767, 60}, {}, "1", S},
        {L, {770, 61}, {770, 54}, "", S},
        {T, {837, 60}, {}, "2", S},
        {L, {840, 61}, {840, 54}, "", S},
        {T, {907, 60}, {}, "3", S},
        {L, {910, 61}, {910, 54}, "", S},
        {T, {955, 60}, {}, "n=f/f1", S},
        {T, {668, 1}, {}, "Anu", S},
        {L, {698, 23}, {945, 23}, "", D},
        {L, {698, 93}, {710, 93}, "", D},
        {T, {660, 16}, {}, "Aumax", D},
        {T, {652, 86}, {}, "-Aumax", D},
        // phase diagram
        {L, {770, 73}, {770, 158}, "", S},
        {L, {770, 73}, {764, 79}, "", S},
        {L, {770, 73}, {776, 79}, "", S},
        {L, {765, 118}, {951, 118}, "", S},
        {L, {950, 118}, {944, 124}, "", S},
        {L, {950, 118}, {944, 112}, "", S},
        {T, {843, 120}, {}, "2", S},
        {L, {840, 121}, {840, 114}, "", S},
        {T, {913, 120}, {}, "3", S},
        {L, {910, 121}, {910, 114}, "", S},
        {T, {955, 120}, {}, "n=f/f1", S},
        {T, {738, 76}, {}, "Ø_nu", S},
        {L, {768, 136}, {945, 136}, "", D},
        {L, {768, 154}, {945, 154}, "", D},
        {L, {768, 100}, {945, 100}, "", D},
        {L, {768, 82}, {945, 82}, "", D},
        {T, {743, 91}, {}, "+90°", D},
        {T, {751, 109}, {}, "0°", D},
        {T, {743, 127}, {}, "-90°", D},
        {T, {735, 145}, {}, "-180°", D},
    };
    // The order matters as well as the contents: the loop below compares the frame operations
    // index by index.
    const DrawnSpectra drawn = Draw(ExampleVoltage(), Which::Voltage);
    const std::vector<DrawOp> frame = FrameOps(drawn.ops);
    ASSERT_EQ(frame.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(frame[i].kind, e.kind) << "op " << i;
        EXPECT_EQ(frame[i].from, e.from) << "op " << i;
        if (e.kind == L) {
            EXPECT_EQ(frame[i].to, e.to) << "op " << i;
            // Every frame line uses the thin black pen; only the style (solid or dotted) differs
            // from row to row.
            EXPECT_EQ(frame[i].pen, (PenState{kBlack, 1, e.style})) << "op " << i;
        } else {
            EXPECT_EQ(frame[i].text, e.text) << "op " << i;
            EXPECT_EQ(frame[i].font.color, kBlack) << "op " << i;
        }
    }
}

TEST(Spectra, CurrentDiagramsLie167PixelsLowerWithTheirOwnTexts) {
    const DrawnSpectra drawn = Draw(ExampleCurrent(), Which::Current);
    const std::vector<DrawOp>& ops = drawn.ops;

    // Each expected value is the voltage counterpart moved down by 167 px, for example the axis
    // top 3 + 167 = 170 and the baseline 58 + 167 = 225.
    EXPECT_TRUE(testing::IndexOfLine(ops, {700, 170}, {700, 270}));
    EXPECT_TRUE(testing::IndexOfLine(ops, {700, 170}, {694, 176}));
    EXPECT_TRUE(testing::IndexOfLine(ops, {695, 225}, {951, 225}));
    EXPECT_TRUE(testing::IndexOfLine(ops, {770, 240}, {770, 325}));
    EXPECT_TRUE(testing::IndexOfLine(ops, {950, 285}, {944, 279}));
    // The line at y 190 is the amplitude +R line (23 + 167), which starts at x 698. The others are
    // phase lines (136, 154, 100, 82 each plus 167), which start at x 768.
    for (const int y : {190, 303, 321, 267, 249}) {
        const auto i = testing::IndexOfLine(ops, {y == 190 ? 698 : 768, y}, {945, y});
        ASSERT_TRUE(i) << "dotted line at y " << y;
        EXPECT_EQ(ops[*i].pen.style, PenStyle::Dotted);
    }
    // The -R line at 93 + 167 = 260 is short and runs only to x 710.
    EXPECT_TRUE(testing::IndexOfLine(ops, {698, 260}, {710, 260}));
    EXPECT_EQ(testing::TextAt(ops, {955, 227}), "m=f/f1");
    EXPECT_EQ(testing::TextAt(ops, {955, 287}), "m=f/f1");
    EXPECT_EQ(testing::TextAt(ops, {668, 168}), "Ami");
    EXPECT_EQ(testing::TextAt(ops, {660, 183}), "Aimax");
    EXPECT_EQ(testing::TextAt(ops, {652, 253}), "-Aimax");
    EXPECT_EQ(testing::TextAt(ops, {738, 243}), "Ø_mi");
    EXPECT_EQ(testing::TextAt(ops, {735, 312}), "-180°");
    // The reference text sits 12 px above the current diagram's top, at 180 - 12 = 168.
    EXPECT_EQ(testing::TextAt(ops, {725, 168}), "Aimax = 1.58110E+000 A");

    // Apart from its texts, the current's frame is the voltage's moved down by 167 px.
    const std::vector<DrawOp> voltage = FrameOps(Draw(ExampleVoltage(), Which::Voltage).ops);
    const std::vector<DrawOp> current = FrameOps(ops);
    ASSERT_EQ(current.size(), voltage.size());
    for (std::size_t i = 0; i < voltage.size(); ++i) {
        EXPECT_EQ(current[i].from, (Point{voltage[i].from.x, voltage[i].from.y + 167})) << i;
        if (voltage[i].kind == DrawOp::Kind::Line) {
            EXPECT_EQ(current[i].to, (Point{voltage[i].to.x, voltage[i].to.y + 167})) << i;
            EXPECT_EQ(current[i].pen, voltage[i].pen) << i;
        }
    }
}

// One parameterised case: the expected y of each tip and the reference text for a given signal.
struct TipCase {
    const char* name;
    analysis::SignalSpectrum signal;
    Which which;
    const char* referenceText;
    std::array<std::int64_t, 4> amplitudeTipY; // n = 0..3 at x 700, 770, 840, 910
    std::array<std::int64_t, 3> phaseTipY;     // n = 1..3 at x 770, 840, 910
    // Lets the test framework print a case by its name instead of dumping the whole struct.
    friend void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }
};

class SpectraTips : public ::testing::TestWithParam<TipCase> {};

TEST_P(SpectraTips, LinesAndSquaresInTheSignalColour) {
    const TipCase& c = GetParam();
    const DrawnSpectra drawn = Draw(c.signal, c.which);
    // The voltage diagrams start at y 13 and the current ones at 180, which is 167 lower. The
    // amplitude baseline is top + 45 (58 or 225) and the phase baseline top + 105 (118 or 285).
    const int top = c.which == Which::Voltage ? 13 : 180;
    const Color color = c.which == Which::Voltage ? kGreen : kBlue;

    std::vector<DrawOp> thick;
    for (const DrawOp& op : drawn.ops) {
        if (op.pen.width == 3) {
            thick.push_back(op);
        }
    }
    // The reference text, then a line and a square for each of the 7 tips.
    ASSERT_EQ(thick.size(), 1U + 2U * 7U);
    EXPECT_EQ(thick[0].kind, DrawOp::Kind::Text);
    EXPECT_EQ(thick[0].from, (Point{725, top - 12}));
    EXPECT_EQ(thick[0].text, c.referenceText);

    // Tip i occupies two consecutive thick operations after the reference text: a line from the
    // baseline to the tip, then a 5 px square around the tip from (x-2, y-2) to (x+3, y+3). The
    // int64 tip fits into int even for the extreme cases, for example 118 + 2000000000 =
    // 2000000118.
    const auto expectTip = [&](std::size_t index, int x, int baseY, std::int64_t tipY) {
        const int y = static_cast<int>(tipY);
        const DrawOp& line = thick[1 + 2 * index];
        const DrawOp& square = thick[2 + 2 * index];
        EXPECT_EQ(line.kind, DrawOp::Kind::Line);
        EXPECT_EQ(line.from, (Point{x, baseY})) << "tip " << index;
        EXPECT_EQ(line.to, (Point{x, y})) << "tip " << index;
        EXPECT_EQ(square.kind, DrawOp::Kind::Rectangle);
        EXPECT_EQ(square.from, (Point{x - 2, y - 2})) << "tip " << index;
        EXPECT_EQ(square.to, (Point{x + 3, y + 3})) << "tip " << index;
        for (const DrawOp* op : {&line, &square}) {
            EXPECT_EQ(op->pen, (PenState{color, 3, PenStyle::Solid}));
            EXPECT_EQ(op->brush.style, BrushStyle::Clear);
        }
    };
    // Amplitude tips exist for n = 0..3. The DC tip at n = 0 lies on the amplitude axis itself, at
    // x 700.
    for (std::size_t n = 0; n < 4; ++n) {
        expectTip(n, 700 + 70 * static_cast<int>(n), top + 45, c.amplitudeTipY[n]);
    }
    // Phase tips exist only for n = 1..3, so they take thick indices 4..6. Each starts from the
    // phase baseline at the same x as the amplitude tip of that n.
    for (std::size_t n = 1; n <= 3; ++n) {
        expectTip(3 + n, 700 + 70 * static_cast<int>(n), top + 105, c.phaseTipY[n - 1]);
    }
    // Handed on: thin solid foreground pen; font and brush untouched.
    EXPECT_EQ(drawn.penAfter, (PenState{kBlack, 1, PenStyle::Solid}));
    EXPECT_EQ(drawn.fontAfter, (FontState{"Letter Gothic", 15, kBlack}));
    EXPECT_EQ(drawn.brushAfter.style, BrushStyle::Clear);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SpectraTips,
    ::testing::Values(
        // n = 1: d = -17.5 rounds to the even -18, so the tip is at 41, not 40.
        TipCase{"ExampleVoltage",
                ExampleVoltage(),
                Which::Voltage,
                "Aumax = 1.00000E+002 V",
                {58, 41, 58, 23},
                {118, 118, 118}},
        TipCase{"ExampleCurrent",
                ExampleCurrent(),
                Which::Current,
                "Aimax = 1.58110E+000 A",
                {225, 190, 225, 201},
                {299, 285, 302}},
        // The DC magnitude counts for R; a negative DC part reaches the -R line.
        TipCase{"NegativeDc",
                Signal({-100.0L, 50.0L}),
                Which::Voltage,
                "Aumax = 1.00000E+002 V",
                {93, 41, 58, 58},
                {118, 118, 118}},
        TipCase{"AllZero",
                Signal({}),
                Which::Voltage,
                "Aumax = 1.00000E-010 V",
                {58, 58, 58, 58},
                {118, 118, 118}},
        TipCase{"AllZeroCurrent",
                Signal({}),
                Which::Current,
                "Aimax = 1.00000E-010 A",
                {225, 225, 225, 225},
                {285, 285, 285}},
        TipCase{"OnlyPositiveDc",
                Signal({7.0L}),
                Which::Voltage,
                "Aumax = 7.00000E+000 V",
                {23, 58, 58, 58},
                {118, 118, 118}},
        // d = 2.5, 1.5, 0.5: halves go to the even neighbour.
        TipCase{"HalfPixelPhases",
                Signal({0, 1, 1, 1}, {0, 12.5L, 7.5L, 2.5L}),
                Which::Voltage,
                "Aumax = 1.00000E+000 V",
                {58, 23, 23, 23},
                {116, 116, 118}},
        // Phases are neither reduced nor clipped; a zero amplitude still gets its phase line.
        TipCase{"PhasesBeyondTheDiagram",
                Signal({0, 2, 0, 0}, {0, 400.0L, -500.0L, -90.0L}),
                Which::Voltage,
                "Aumax = 2.00000E+000 V",
                {58, 23, 58, 58},
                {38, 218, 136}},
        // +-1e10 degrees: 2e9 px from the 0° line, and the drawing goes on normally.
        TipCase{"ExtremePhasesVoltage",
                Signal({0, 1, 1, 1}, {0, 1e10L, -1e10L, 0}),
                Which::Voltage,
                "Aumax = 1.00000E+000 V",
                {58, 23, 23, 23},
                {118 - 2000000000LL, 118 + 2000000000LL, 118}},
        TipCase{"ExtremePhasesCurrent",
                Signal({0, 1, 1, 1}, {0, 1e10L, 90.0L, -1e10L}),
                Which::Current,
                "Aimax = 1.00000E+000 A",
                {225, 190, 190, 190},
                {285 - 2000000000LL, 267, 285 + 2000000000LL}}),
    testing::CaseName());

// The separator reaches the reference text drawn at (725, 1), whose mantissa then shows a comma.
TEST(Spectra, ReferenceTextUsesTheDecimalSeparator) {
    const DrawnSpectra drawn = Draw(ExampleVoltage(), Which::Voltage, ",");
    EXPECT_EQ(testing::TextAt(drawn.ops, {725, 1}), "Aumax = 1,00000E+002 V");
}

TEST(Nearest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        long double x;
        std::int64_t expected;
    };
    for (const Case c :
         {Case{64.5L, 64}, Case{65.5L, 66}, Case{-17.5L, -18}, Case{2.5L, 2}, Case{-2.5L, -2},
          Case{0.5L, 0}, Case{1.4999L, 1}, Case{-0.5L, 0}, Case{2e9L, 2000000000}}) {
        // AllDigits prints the long double in full, so a failure shows the exact input.
        EXPECT_EQ(Nearest(c.x), c.expected)
            << "Nearest(" << analysis::test_support::AllDigits(c.x) << ")";
    }
}

} // namespace
} // namespace diagrams
