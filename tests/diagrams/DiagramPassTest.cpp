// SPDX-License-Identifier: GPL-3.0-or-later
// The whole pass: the order of its sections, the canvas state it hands on, the colour
// schemes, the verdict that chooses the validity notice and the floating-point flags over
// extreme inputs.

#include <gtest/gtest.h>

#include <cfenv>
#include <optional>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "analysis/NumberFormat.h"
#include "analysis/PowerDecomposition.h"
#include "diagrams/DiagramPass.h"

namespace diagrams {
namespace {

using testing::ExampleCurrent;
using testing::ExampleVoltage;
using testing::IndexOfLine;
using testing::IndexOfText;
using testing::Signal;
using testing::TextAt;

// Keeps the canvas and the decomposition that the pass returns together, so each test inspects
// both after one run.
struct Pass {
    RecordingCanvas canvas;
    analysis::PowerDecomposition decomposition;
};

// As the window runs it: the surface cleared, the effective values computed once, the pass.
void RunPass(Pass& pass, const analysis::SignalSpectrum& voltage,
             const analysis::SignalSpectrum& current, const ColorScheme& colors,
             const PowerHighlight& highlight = {}, std::string_view separator = ".") {
    // DrawClearedPass clears the surface, draws every section and returns the decomposition whose
    // values the table shows.
    pass.decomposition =
        DrawClearedPass(pass.canvas, voltage, current, colors, highlight, separator);
}

TEST(DiagramPass, DrawsOnTheClearedSurfaceAndReturnsTheTablesDecomposition) {
    const ColorScheme colors = MakeColorScheme(true);
    Pass pass;
    RunPass(pass, ExampleVoltage(), ExampleCurrent(), colors);
    ASSERT_GT(pass.canvas.Ops().size(), 1U);
    // Neither signal of the example is a pure sinusoid.
    EXPECT_FALSE(pass.decomposition.BalanceValid);
    // The totals the table shows are the ones handed back.
    EXPECT_EQ(TextAt(pass.canvas.Ops(), {380, 460}), "P1 = 1.24997E+001 W");
    // Formatting the returned P[1] gives the same digits as the table text, which ties the
    // returned decomposition to the drawn one.
    EXPECT_EQ(analysis::FormatExponent(pass.decomposition.P[1], "."), "1.24997E+001");

    // Nothing of the pass draws before the clearing: the surface filled with the window
    // colour is the first operation.
    const DrawOp& clear = pass.canvas.Ops().front();
    // The clearing rectangle covers x 222..1020 and y 0..740, with brush and pen both in the
    // window colour.
    EXPECT_EQ(clear.kind, DrawOp::Kind::Rectangle);
    EXPECT_EQ(clear.from, (Point{222, 0}));
    EXPECT_EQ(clear.to, (Point{1020, 740}));
    EXPECT_EQ(clear.brush, (BrushState{kWhite, BrushStyle::Solid}));
    EXPECT_EQ(clear.pen.color, kWhite);
}

TEST(DiagramPass, VerdictTellsWhetherEitherSignalIsAPureSinusoid) {
    struct Case {
        analysis::SignalSpectrum voltage;
        analysis::SignalSpectrum current;
        bool balanceValid;
    };
    const ColorScheme colors = MakeColorScheme(true);
    // Case by case: a pure third-harmonic voltage gives true, as do two all-zero signals. DC on
    // both sides gives false. A DC voltage with a pure first-harmonic current gives true.
    for (const Case& c :
         {Case{Signal({0, 0, 0, 100.0L}), ExampleCurrent(), true},
          Case{Signal({}), Signal({}), true}, Case{Signal({10.0L}), Signal({2.0L}), false},
          Case{Signal({10.0L}), Signal({0, 2.0L}, {0, 33.0L}), true}}) {
        Pass pass;
        RunPass(pass, c.voltage, c.current, colors);
        EXPECT_EQ(pass.decomposition.BalanceValid, c.balanceValid);
    }
}

TEST(DiagramPass, SectionsInOrderEachStartingWithTheThinSolidForegroundPen) {
    const ColorScheme colors = MakeColorScheme(true);
    Pass pass;
    RunPass(pass, ExampleVoltage(), ExampleCurrent(), colors);
    const auto& ops = pass.canvas.Ops();

    // The first operation of each section: the u(t) time axis, the voltage amplitude axis,
    // the i(t) time axis, the current amplitude axis, the table's first vertical line.
    const std::vector<std::optional<std::size_t>> starts = {
        IndexOfLine(ops, {235, 90}, {610, 90}), IndexOfLine(ops, {700, 3}, {700, 103}),
        IndexOfLine(ops, {235, 260}, {610, 260}), IndexOfLine(ops, {700, 170}, {700, 270}),
        IndexOfLine(ops, {240, 332}, {240, 670})};
    // Each start must come strictly after the previous one, which checks the section order; each
    // section must also begin with the thin solid black pen.
    std::size_t previous = 0;
    for (const auto& start : starts) {
        ASSERT_TRUE(start);
        EXPECT_GT(*start, previous);
        previous = *start;
        EXPECT_EQ(ops[*start].pen, (PenState{kBlack, 1, PenStyle::Solid}));
    }
    // Index 0 is the clearing, so the u(t) section begins immediately after it.
    EXPECT_EQ(*starts[0], 1U); // right after the clearing
    // Each reference text comes before the next section starts, so it belongs to its own spectrum
    // section.
    EXPECT_LT(*IndexOfText(ops, "Aumax = 1.00000E+002 V"), *starts[2]);
    EXPECT_LT(*IndexOfText(ops, "Aimax = 1.58110E+000 A"), *starts[4]);

    // Every drawing after the clearing: clear brush, the pass's font.
    for (std::size_t i = 1; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].brush.style, BrushStyle::Clear) << "op " << i;
        if (ops[i].kind == DrawOp::Kind::Text) {
            EXPECT_EQ(ops[i].font.name, "Letter Gothic");
            EXPECT_EQ(ops[i].font.height, 15);
        }
    }
    EXPECT_EQ(TextAt(ops, {275, 0}), "u(t)");
    EXPECT_EQ(ops[*IndexOfText(ops, "u(t)")].font.color, kBlack);

    // Handed on to the next pass.
    EXPECT_EQ(pass.canvas.Pen(), (PenState{kBlack, 1, PenStyle::Solid}));
    EXPECT_EQ(pass.canvas.Font(), (FontState{"Letter Gothic", 15, kBlack}));
    EXPECT_EQ(pass.canvas.Brush().style, BrushStyle::Clear);
}

TEST(DiagramPass, TheDefaultExampleWithADecimalComma) {
    const ColorScheme colors = MakeColorScheme(true);
    Pass pass;
    RunPass(pass, ExampleVoltage(), ExampleCurrent(), colors, {}, ",");
    const auto& ops = pass.canvas.Ops();
    // With a comma separator, the extreme values, reference texts and table values all use the
    // comma.
    EXPECT_EQ(TextAt(ops, {320, 0}), "u max = 1,26001E+002 V;");
    EXPECT_EQ(TextAt(ops, {465, 0}), "u min = -1,26001E+002 V");
    EXPECT_EQ(TextAt(ops, {320, 170}), "i max = 2,63026E+000 A;");
    EXPECT_EQ(TextAt(ops, {465, 170}), "i min = -2,63026E+000 A");
    EXPECT_EQ(TextAt(ops, {725, 1}), "Aumax = 1,00000E+002 V");
    EXPECT_EQ(TextAt(ops, {725, 168}), "Aimax = 1,58110E+000 A");
    EXPECT_EQ(TextAt(ops, {380, 460}), "P1 = 1,24997E+001 W");
    EXPECT_EQ(TextAt(ops, {380, 391}), "P0 = 0,00000 W");
    // Fixed tick labels of both plots.
    EXPECT_EQ(TextAt(ops, {230, 95}), "-0.25");
    EXPECT_EQ(TextAt(ops, {530, 265}), "1.00");
}

TEST(DiagramPass, BlackSchemeColours) {
    // false selects the black scheme: a black window with a white foreground.
    const ColorScheme colors = MakeColorScheme(false);
    Pass pass;
    RunPass(pass, ExampleVoltage(), ExampleCurrent(), colors, {.ApparentPower = true});
    const auto& ops = pass.canvas.Ops();

    EXPECT_EQ(ops.front().brush, (BrushState{kBlack, BrushStyle::Solid}));
    EXPECT_EQ(ops.front().pen.color, kBlack);
    EXPECT_EQ(ops[*IndexOfLine(ops, {235, 90}, {610, 90})].pen.color, kWhite);
    EXPECT_EQ(ops[*IndexOfText(ops, "u(t)")].font.color, kWhite);
    // The curves and the spectral tips in the signal colours.
    const auto curveColourAt = [&](int topY, int bottomY) {
        for (const DrawOp& op : ops) {
            if (op.pen.width == 3 && op.kind == DrawOp::Kind::Line && op.to.x == 300 &&
                op.to.y >= topY && op.to.y <= bottomY) {
                return op.pen.color;
            }
        }
        return Color{1, 2, 3};
    };
    EXPECT_EQ(curveColourAt(25, 155), kLime);
    EXPECT_EQ(curveColourAt(195, 325), (Color{166, 202, 240}));
    // The n = 3 tips at x 910, with the same end points as in the example tip cases.
    const auto voltageTip = IndexOfLine(ops, {910, 58}, {910, 23});
    const auto currentTip = IndexOfLine(ops, {910, 225}, {910, 201});
    ASSERT_TRUE(voltageTip && currentTip);
    EXPECT_EQ(ops[*voltageTip].pen.color, kLime);
    EXPECT_EQ(ops[*currentTip].pen.color, kSkyBlue);
    // The highlighted column in yellow, the lines white.
    EXPECT_EQ(ops[*IndexOfText(ops, "ALLE")].font.color, kYellow);
    EXPECT_EQ(ops[*IndexOfText(ops, "WIRKLEISTUNG P")].font.color, kWhite);
    // The table is drawn last, so the final operation shows the pen the pass leaves behind.
    EXPECT_EQ(ops.back().pen, (PenState{kWhite, 1, PenStyle::Solid}));
    EXPECT_EQ(pass.canvas.Font().color, kWhite);
}

TEST(DiagramPass, ExtremeInputsRaiseNoFloatingPointExceptionAndStayInRange) {
    const ColorScheme colors = MakeColorScheme(true);
    const long double big = 1e10L;
    // Every pair of these nine signals is drawn, 81 passes in all. They include ±1e10 amplitudes
    // and phases, tiny values of 1e-4000 and all-zero input.
    const std::vector<analysis::SignalSpectrum> signals = {
        Signal({}),
        Signal({big}),
        Signal({-big}),
        Signal({big, big, big, big}, {0, big, -big, big}),
        Signal({-big, big, big, big}, {0, -big, big, -big}),
        Signal({0, 1e-4000L, 0, 0}, {0, 1e-4000L, 0, 0}),
        Signal({-1e-4000L, 0, 0, 1e-4000L}, {0, 0, 0, -1e-4000L}),
        Signal({5e9L}),
        Signal({0, 0, big}, {0, 0, -big}),
    };
    for (const auto& voltage : signals) {
        for (const auto& current : signals) {
            Pass pass;
            // The flags are cleared before each pass, so any flag found afterwards was raised by
            // that pass. Underflow and inexact are not checked.
            std::feclearexcept(FE_ALL_EXCEPT);
            RunPass(pass, voltage, current, colors);
            EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
            // Only phase tips may leave the window, and by at most 2e9 px.
            for (const DrawOp& op : pass.canvas.Ops()) {
                for (const Point p : {op.from, op.to}) {
                    // The limit allows 2e9 px of phase offset plus 500 px for the baselines and
                    // the tip squares.
                    ASSERT_LE(std::abs(static_cast<long long>(p.y)), 2000000500LL);
                    // Horizontally, everything stays inside the cleared rectangle from x 222 to
                    // 1020.
                    ASSERT_GE(p.x, 222);
                    ASSERT_LE(p.x, 1020);
                }
            }
        }
    }
}

TEST(ValidityNotice, ExactTexts) {
    const std::string general =
        "Sie haben aktuell für Spannung und Strom keine rein sinusförmigen Funktionen "
        "eingegeben.\r\r"
        "In diesem allgemeinen Fall ist die Gleichung         S² = P² + Qf² + Qd²      n i c h t "
        "  gültig\r\r"
        "und für den Zusammenhang der Tervalonda gilt         S² = S0² + S1² + S2² + S3² + Qd²\r\r"
        "Beachten Sie dazu auch die Hinweise, die beim Klick auf \"Scheinleistung\" angezeigt "
        "werden.\r";
    const std::string special =
        "Sie haben aktuell für die Spannung oder für den Strom oder für beide eine rein "
        "sinusförmige Funktion eingegeben.\r\r"
        "Nur in diesem Spezialfall ist die Gleichung         S² = P² + Qf² + Qd²      gültig "
        "!\r\r"
        "Beachten Sie dazu auch die Hinweise, die beim Klick auf \"Scheinleistung\" angezeigt "
        "werden.\r";
    // false selects the general text and true the special one, matching BalanceValid.
    EXPECT_EQ(ValidityNoticeText(false), general);
    EXPECT_EQ(ValidityNoticeText(true), special);
    // Counting code points rather than bytes means each umlaut and each ² counts as one character.
    EXPECT_EQ(testing::CodePoints(ValidityNoticeText(false)), 366U);
    EXPECT_EQ(testing::CodePoints(ValidityNoticeText(true)), 292U);
    for (const bool valid : {false, true}) {
        // Line breaks in both notices are '\r' only; no '\n' may appear.
        EXPECT_EQ(ValidityNoticeText(valid).find('\n'), std::string::npos);
    }
}

TEST(ClearDrawingSurface, FillsTheSurfaceThenLeavesBrushClearAndForegroundPen) {
    for (const bool white : {true, false}) {
        const ColorScheme colors = MakeColorScheme(white);
        RecordingCanvas canvas;
        // A pen width is set before clearing, so the test shows the state ClearDrawingSurface
        // leaves rather than the canvas defaults.
        canvas.SetPenWidth(1);
        ClearDrawingSurface(canvas, colors);
        // Clearing records exactly one operation, the filled rectangle.
        ASSERT_EQ(canvas.Ops().size(), 1U);
        const DrawOp& fill = canvas.Ops()[0];
        EXPECT_EQ(fill.kind, DrawOp::Kind::Rectangle);
        EXPECT_EQ(fill.from, (Point{222, 0}));
        EXPECT_EQ(fill.to, (Point{1020, 740}));
        const Color window = white ? kWhite : kBlack;
        EXPECT_EQ(fill.brush, (BrushState{window, BrushStyle::Solid}));
        EXPECT_EQ(fill.pen.color, window);
        // Afterwards the brush is clear and the pen uses the foreground colour, the opposite of
        // the window colour in both schemes.
        EXPECT_EQ(canvas.Brush().style, BrushStyle::Clear);
        EXPECT_EQ(canvas.Pen().color, white ? kBlack : kWhite);
    }
}

} // namespace
} // namespace diagrams
