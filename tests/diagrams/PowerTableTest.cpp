// SPDX-License-Identifier: GPL-3.0-or-later
// The power table: texts and their places, column colours, lines and drawing order.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "analysis/PowerDecomposition.h"
#include "diagrams/PowerTable.h"

namespace diagrams {
namespace {

using testing::ExampleCurrent;
using testing::ExampleVoltage;
using testing::Signal;
using testing::TextAt;

// Keeps the canvas's pen and font state after drawing as well as the recorded operations, so tests
// can check what state the table leaves for whatever draws next.
struct DrawnTable {
    std::vector<DrawOp> ops;
    PenState penAfter;
    FontState fontAfter;
};

// Draws on a fresh RecordingCanvas. The defaults are no highlighted column, "." as the separator
// and the white-background scheme.
DrawnTable DrawTable(const analysis::PowerDecomposition& decomposition,
                     const PowerHighlight& highlight = {}, std::string_view separator = ".",
                     const ColorScheme& colors = MakeColorScheme(true)) {
    RecordingCanvas canvas;
    // The table is drawn into the state the earlier sections leave behind, so its pen and font
    // changes are measured against that start.
    testing::SetUpAsThePassDoes(canvas, colors); // as the spectra hand it on
    DrawPowerTable(canvas, decomposition, highlight, colors, separator);
    return {canvas.Ops(), canvas.Pen(), canvas.Font()};
}

analysis::PowerDecomposition Decompose(const analysis::SignalSpectrum& voltage,
                                       const analysis::SignalSpectrum& current) {
    return analysis::ComputePowerDecomposition(voltage, current,
                                               analysis::ComputeEffectiveValues(voltage),
                                               analysis::ComputeEffectiveValues(current));
}

struct PlacedText {
    Point at;
    std::string text;
};

// The rows, m = 0..3, n = 0..3 in table order.
constexpr int kRowY[4][4] = {
    {391, 404, 417, 430}, {447, 460, 473, 486}, {503, 516, 529, 542}, {559, 572, 585, 598}};

// Only the decimal points in the expected figures contain '.', so replacing every '.' gives the
// text for the other separator, e.g. "P1 = 1.24997E+001 W" becomes "P1 = 1,24997E+001 W".
std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

class PowerTableExample : public ::testing::TestWithParam<char> {};

TEST_P(PowerTableExample, FiguresOfTheDefaultExample) {
    const char separator = GetParam();
    const DrawnTable drawn =
        DrawTable(Decompose(ExampleVoltage(), ExampleCurrent()), {}, std::string(1, separator));
    // Columns sit at x 380 (P), 552 (Qf), 722 (Qd²) and 847 (S²). A cell's y is kRowY[m][n], and
    // totals are at y 635. Worked value for P1: U1eff·I1eff = (50/√2)·(1.5811/√2) = 39.5275, and
    // cos(0° − (−71.565°)) = 0.31623, giving 12.4997. Qd² at m=1, n=3 is U3eff²·I1eff² =
    // 5000·1.24994 ≈ 6249.7, so n indexes the voltage harmonic and m the current harmonic.
    std::vector<PlacedText> expected = {
        {{380, 391}, "P0 = 0.00000 W"},          {{380, 460}, "P1 = 1.24997E+001 W"},
        {{380, 529}, "P2 = 0.00000 W"},          {{380, 598}, "P3 = 6.09729E+000 W"},
        {{552, 460}, "Qf1 = 3.74991E+001 var"},  {{552, 529}, "Qf2 = 0.00000 var"},
        {{552, 598}, "Qf3 = 5.48773E+001 var"},  {{722, 486}, "6.24969E+003 var²"},
        {{722, 572}, "7.62174E+002 var²"},       {{847, 391}, "S0² = 0.00000 V²A²"},
        {{847, 460}, "S1² = 1.56242E+003 V²A²"}, {{847, 529}, "S2² = 0.00000 V²A²"},
        {{847, 598}, "S3² = 3.04870E+003 V²A²"}, {{847, 486}, "      6.24969E+003 V²A²"},
        {{847, 572}, "      7.62174E+002 V²A²"}, {{380, 635}, "P = 1.85970E+001 W"},
        {{552, 635}, "Qf = 9.23764E+001 var"},   {{722, 635}, "7.01187E+003 var²"},
        {{855, 635}, "1.16230E+004 V²A²"},
    };
    for (int m = 0; m < 4; ++m) {
        for (int n = 0; n < 4; ++n) {
            // Only harmonics 1 and 3 are non-zero in both signals, so (1,3) and (3,1) are the only
            // cross terms with a value. Every other off-diagonal product is exactly zero.
            const bool nonZeroCrossTerm = (m == 1 && n == 3) || (m == 3 && n == 1);
            if (n != m && !nonZeroCrossTerm) {
                expected.push_back({{722, kRowY[m][n]}, "0.00000 var²"});
                // The S² cells off the diagonal start with six spaces, as many code points as the
                // "S0² = " prefix of the diagonal cells.
                expected.push_back({{847, kRowY[m][n]}, "      0.00000 V²A²"});
            }
        }
    }
    for (const PlacedText& e : expected) {
        // TextAt gives "" when nothing is drawn at the point, so a missing cell shows up as an
        // empty string against the expected text.
        EXPECT_EQ(TextAt(drawn.ops, e.at), WithSeparator(e.text, separator))
            << "at (" << e.at.x << ", " << e.at.y << ")";
    }
    // Cells that stay empty.
    EXPECT_EQ(TextAt(drawn.ops, {552, 391}), "");
    // P and Qf exist only on the diagonal, Qd² only off it, and Qf0 has no cell because Qf counts
    // only n > 0.
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(TextAt(drawn.ops, {722, kRowY[m][m]}), "");
        for (int n = 0; n < 4; ++n) {
            if (n != m) {
                EXPECT_EQ(TextAt(drawn.ops, {380, kRowY[m][n]}), "");
                EXPECT_EQ(TextAt(drawn.ops, {552, kRowY[m][n]}), "");
            }
        }
    }
}

// The generator maps each separator to a name of letters only, since test names cannot contain '.'
// or ','.
INSTANTIATE_TEST_SUITE_P(Separators, PowerTableExample, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& caseInfo) {
                             return std::string(caseInfo.param == '.' ? "Point" : "Comma");
                         });

// Header texts sit at y 341, 356 and 371; the three bottom rows (equation, value, name) sit at y
// 620, 635 and 650.
TEST(PowerTable, FixedTextsAndHarmonicNumbers) {
    const DrawnTable drawn = DrawTable(Decompose(ExampleVoltage(), ExampleCurrent()));
    const std::vector<PlacedText> expected = {
        {{245, 341}, "Laufzahl"},
        {{245, 356}, "n=f/f1"},
        {{245, 371}, "bei u(t)"},
        {{300, 341}, "Laufzahl"},
        {{300, 356}, "m=f/f1"},
        {{300, 371}, "bei i(t)"},
        {{357, 341}, "NUR GLEICHE FREQUENZEN: m=n"},
        {{357, 356}, "U0eff·I0eff + "},
        {{357, 371}, "Uneff·Ineff·cos(Ø_nu-Ø_ni)"},
        {{529, 341}, "NUR GLEICHE FREQUENZEN: m=n"},
        {{529, 356}, "und nur Wechselanteile n > 0"},
        {{529, 371}, "Uneff·Ineff·sin(Ø_nu-Ø_ni)"},
        {{719, 341}, "NUR VERSCHIEDENE"},
        {{719, 356}, "FREQUENZEN: n # m "},
        {{719, 371}, "Uneff²·Imeff²"},
        {{868, 341}, "ALLE"},
        {{868, 356}, "FREQUENZEN "},
        {{868, 371}, "Uneff²·Imeff²"},
        {{255, 620}, "  Gleichung:"},
        {{255, 635}, "       Wert:"},
        {{255, 650}, "Bezeichnung:"},
        {{380, 620}, "P = P1 + P2 + P3"},
        {{380, 650}, "WIRKLEISTUNG P"},
        {{552, 620}, "Qf = Qf1 + Qf2 + Qf3"},
        {{552, 650}, "BLINDLEISTUNG Qf"},
        {{722, 620}, "Spaltensumme Qd²"},
        {{722, 650}, "BLINDLEISTUNG Qd²"},
        {{855, 620}, "Spaltensumme S²"},
        {{855, 650}, "SCHEINLEISTUNG S²"},
    };
    for (const PlacedText& e : expected) {
        EXPECT_EQ(TextAt(drawn.ops, e.at), e.text) << "at (" << e.at.x << ", " << e.at.y << ")";
    }
    // Every row repeats its n at x 265 and its m at x 320, including rows whose cells are empty.
    for (int m = 0; m < 4; ++m) {
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(TextAt(drawn.ops, {265, kRowY[m][n]}), std::to_string(n));
            EXPECT_EQ(TextAt(drawn.ops, {320, kRowY[m][n]}), std::to_string(m));
        }
    }
}

// One signal pair with the texts expected for it. tinyExponent entries are regular expressions
// rather than literal texts.
struct FigureCase {
    const char* name;
    analysis::SignalSpectrum voltage;
    analysis::SignalSpectrum current;
    std::vector<PlacedText> texts;        // exact texts
    std::vector<PlacedText> tinyExponent; // "<prefix>" + a figure below 1e-17 + "<suffix>"
    // Lets the test runner print a case by its name instead of dumping its bytes.
    friend void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }
};

class PowerTableFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(PowerTableFigures, CellTexts) {
    const FigureCase& c = GetParam();
    const DrawnTable drawn = DrawTable(Decompose(c.voltage, c.current));
    for (const PlacedText& e : c.texts) {
        EXPECT_EQ(TextAt(drawn.ops, e.at), e.text) << "at (" << e.at.x << ", " << e.at.y << ")";
    }
    // A phase difference of exactly 90° (or 180°) does not give an exact zero; the tiny
    // figure is written in exponent form, not as 0.00000.
    for (const PlacedText& e : c.tinyExponent) {
        const std::string text = TextAt(drawn.ops, e.at);
        // regex_match must match the whole text. The pattern accepts a five-digit mantissa with
        // exponent E-018 through E-099, so any value below 1e-17 passes and "0.00000" does not.
        EXPECT_TRUE(std::regex_match(text, std::regex(e.text))) << text;
    }
}

// With U1eff·I1eff = (10/√2)·(1/√2) = 5, a 90° difference gives Qf1 = 5 and a tiny P1. A 180°
// difference gives P1 = −5 and a tiny Qf1. NegativeDc gives P0 = −10·2 = −20 and S0² = 100·4 =
// 400.
INSTANTIATE_TEST_SUITE_P(
    Signals, PowerTableFigures,
    ::testing::Values(
        // P0 carries its sign, and the total under "P = P1 + P2 + P3" includes it.
        FigureCase{"NegativeDc",
                   Signal({-10.0L}),
                   Signal({2.0L}),
                   {{{380, 391}, "P0 = -2.00000E+001 W"},
                    {{380, 635}, "P = -2.00000E+001 W"},
                    {{847, 391}, "S0² = 4.00000E+002 V²A²"},
                    {{722, 635}, "0.00000 var²"},
                    {{855, 635}, "4.00000E+002 V²A²"}},
                   {}},
        FigureCase{"NinetyDegrees",
                   Signal({0, 10.0L}, {0, 90.0L}),
                   Signal({0, 1.0L}),
                   {{{552, 460}, "Qf1 = 5.00000E+000 var"}, {{380, 391}, "P0 = 0.00000 W"}},
                   {{{380, 460}, R"(P1 = -?[1-9]\.[0-9]{5}E-0(1[89]|[2-9][0-9]) W)"},
                    {{380, 635}, R"(P = -?[1-9]\.[0-9]{5}E-0(1[89]|[2-9][0-9]) W)"}}},
        FigureCase{"OneHundredEightyDegrees",
                   Signal({0, 10.0L}, {0, 90.0L}),
                   Signal({0, 1.0L}, {0, -90.0L}),
                   {{{380, 460}, "P1 = -5.00000E+000 W"}},
                   {{{552, 460}, R"(Qf1 = -?[1-9]\.[0-9]{5}E-0(1[89]|[2-9][0-9]) var)"}}},
        // Equal phases give an exact zero.
        FigureCase{"EqualPhases",
                   Signal({0, 10.0L}, {0, 30.0L}),
                   Signal({0, 1.0L}, {0, 30.0L}),
                   {{{380, 460}, "P1 = 5.00000E+000 W"}, {{552, 460}, "Qf1 = 0.00000 var"}},
                   {}}),
    testing::CaseName());

// Lines, in the order they are drawn, with their widths: every line is solid and in the
// foreground colour.
TEST(PowerTable, LinesInOrderWithTheirWidths) {
    struct Line {
        Point from;
        Point to;
        int width;
    };
    // The left edge is a double line at x 240 and 238.
    std::vector<Line> expected = {{{240, 332}, {240, 670}, 1}, {{238, 332}, {238, 670}, 1}};
    // One horizontal line runs across each of the 16 rows. The first row of each m block (n == 0)
    // is 3 wide, which separates the blocks.
    for (const auto& block : kRowY) {
        for (int n = 0; n < 4; ++n) {
            expected.push_back({{240, block[n]}, {995, block[n]}, n == 0 ? 3 : 1});
        }
    }
    // A 3-wide line at y 615 closes the last block. The vertical lines are then drawn in pairs per
    // column, except x 295, which stops at 615. The four horizontal frame lines come last.
    const std::vector<Line> rest = {
        {{240, 615}, {995, 615}, 3}, {{295, 332}, {295, 615}, 1}, {{350, 332}, {350, 670}, 1},
        {{352, 332}, {352, 670}, 1}, {{522, 332}, {522, 670}, 1}, {{524, 332}, {524, 670}, 1},
        {{702, 332}, {702, 670}, 1}, {{704, 332}, {704, 670}, 1}, {{835, 332}, {835, 670}, 1},
        {{837, 332}, {837, 670}, 1}, {{995, 332}, {995, 670}, 1}, {{997, 332}, {997, 670}, 1},
        {{238, 334}, {997, 334}, 1}, {{238, 332}, {997, 332}, 1}, {{238, 668}, {997, 668}, 1},
        {{238, 670}, {997, 670}, 1}};
    expected.insert(expected.end(), rest.begin(), rest.end());

    // With a highlighted column the lines must still be black, because the highlight affects text
    // colour only.
    const DrawnTable drawn = DrawTable(Decompose(ExampleVoltage(), ExampleCurrent()),
                                       PowerHighlight{.ActivePower = true});
    const std::vector<DrawOp> lines = testing::OpsOfKind(drawn.ops, DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].from, expected[i].from) << "line " << i;
        EXPECT_EQ(lines[i].to, expected[i].to) << "line " << i;
        EXPECT_EQ(lines[i].pen, (PenState{kBlack, expected[i].width, PenStyle::Solid}))
            << "line " << i;
    }
    // No rectangles; the horizontal frame is the last thing drawn.
    EXPECT_EQ(drawn.ops.size(), lines.size() + 100U);
    // The last four operations are the horizontal frame lines at y 334, 332, 668 and 670.
    for (std::size_t i = drawn.ops.size() - 4; i < drawn.ops.size(); ++i) {
        EXPECT_EQ(drawn.ops[i].kind, DrawOp::Kind::Line);
    }
    // After the 3-wide lines the pen is back at width 1, solid and black.
    EXPECT_EQ(drawn.penAfter, (PenState{kBlack, 1, PenStyle::Solid}));
}

TEST(PowerTable, TextsComeAfterTheLinesTheyStandOn) {
    const DrawnTable drawn = DrawTable(Decompose(ExampleVoltage(), ExampleCurrent()));
    const auto& ops = drawn.ops;
    // The 3-wide line under the last block, which every figure must come after.
    const auto lastRowLine = testing::IndexOfLine(ops, {240, 615}, {995, 615});
    ASSERT_TRUE(lastRowLine);
    // Each harmonic number of column 1 is written just before the line of its row.
    for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
        // Because OpsOfKind drops the lines in between, these numbers still form a single run of
        // 16 in the run test.
        if (ops[i].kind == DrawOp::Kind::Text && ops[i].from.x == 265) {
            EXPECT_EQ(ops[i + 1].kind, DrawOp::Kind::Line);
            EXPECT_EQ(ops[i + 1].from, (Point{240, ops[i].from.y}));
        }
    }
    // The figures of columns 3 to 6 lie over the row lines and after their own column lines.
    const std::vector<std::pair<int, Point>> columns = {
        {380, {352, 332}}, {552, {524, 332}}, {722, {704, 332}}, {847, {997, 332}}};
    for (const auto& [cellX, columnLineTop] : columns) {
        const auto columnLine = testing::IndexOfLine(ops, columnLineTop, {columnLineTop.x, 670});
        ASSERT_TRUE(columnLine);
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].kind == DrawOp::Kind::Text && ops[i].from.x == cellX) {
                EXPECT_GT(i, *lastRowLine);
                EXPECT_GT(i, *columnLine);
            }
        }
    }
}

// Drawing order of the texts: column after column, each with its header, then its cells
// in table order, then its bottom lines; a column's texts follow its own vertical lines and
// come before the next column's.
TEST(PowerTable, TextsColumnByColumnAfterTheirOwnLines) {
    const DrawnTable drawn = DrawTable(Decompose(ExampleVoltage(), ExampleCurrent()));
    const auto& ops = drawn.ops;

    // Consecutive texts at the same x, top to bottom within each run.
    struct Run {
        int x;
        std::size_t count;
    };
    std::vector<Run> runs;
    int previousY = 0;
    for (const DrawOp& op : testing::OpsOfKind(ops, DrawOp::Kind::Text)) {
        if (runs.empty() || runs.back().x != op.from.x) {
            runs.push_back({op.from.x, 1});
        } else {
            ++runs.back().count;
            // previousY is updated for every text, but the check applies only inside a run, so a
            // new run may start higher up.
            EXPECT_GT(op.from.y, previousY) << "'" << op.text << "' at x " << op.from.x;
        }
        previousY = op.from.y;
    }
    // Column 3 has 4 diagonal P cells plus 3 bottom texts. Column 4 has 3 Qf cells (n > 0) plus 3.
    // Column 5 has 12 off-diagonal Qd² cells plus 3. Column 6 draws its header at 868, its 16
    // cells at 847 and its bottom texts at 855. Together these runs count 100 texts.
    const std::vector<Run> expected = {
        {245, 3}, {265, 16},     {300, 3}, {320, 16}, // columns 1 and 2
        {357, 3}, {380, 4 + 3},                       // column 3: header, P cells, bottom lines
        {529, 3}, {552, 3 + 3},                       // column 4
        {719, 3}, {722, 12 + 3},                      // column 5
        {868, 3}, {847, 16},     {855, 3},            // column 6
        {255, 3},                                     // labels of the bottom lines
    };
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(runs[i].x, expected[i].x) << "run " << i;
        EXPECT_EQ(runs[i].count, expected[i].count) << "run " << i;
    }

    // A missing text records a failure and returns ops.size(), past every real index, so the
    // comparisons still run.
    const auto indexOfTextAt = [&ops](Point at) {
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].kind == DrawOp::Kind::Text && ops[i].from == at) {
                return i;
            }
        }
        ADD_FAILURE() << "no text at (" << at.x << ", " << at.y << ")";
        return ops.size();
    };
    // A missing line records a failure and yields index 0.
    const auto indexOfColumnLine = [&ops](int x) {
        const auto i = testing::IndexOfLine(ops, {x, 332}, {x, 670});
        EXPECT_TRUE(i) << "no line at x " << x;
        return i.value_or(0);
    };
    // Each power column's header follows the last of its vertical lines; its last bottom
    // line comes before the next column's first vertical line (the order of the lines
    // themselves is checked above).
    struct Column {
        int lastLineX; // column 6 draws the right edge after its own two lines
        int headerX;
        int bottomX;
        std::optional<int> nextLineX;
    };
    // Column 6 has no next column, so only its header order is checked.
    for (const Column& column : {Column{352, 357, 380, 522}, Column{524, 529, 552, 702},
                                 Column{704, 719, 722, 835}, Column{997, 868, 855, std::nullopt}}) {
        EXPECT_LT(indexOfColumnLine(column.lastLineX), indexOfTextAt({column.headerX, 341}));
        if (column.nextLineX) {
            EXPECT_LT(indexOfTextAt({column.bottomX, 650}), indexOfColumnLine(*column.nextLineX));
        }
    }
}

struct HighlightCase {
    const char* name;
    PowerHighlight highlight;
    bool whiteBackground;
    Color column3;
    Color column4;
    Color column5;
    Color column6;
    friend void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }
};

class PowerTableColours : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(PowerTableColours, OnlyTheFlaggedColumnIsHighlighted) {
    const HighlightCase& c = GetParam();
    const ColorScheme colors = MakeColorScheme(c.whiteBackground);
    // The foreground is black on the white scheme and white on the black one.
    const Color foreground = c.whiteBackground ? kBlack : kWhite;
    const DrawnTable drawn =
        DrawTable(Decompose(ExampleVoltage(), ExampleCurrent()), c.highlight, ".", colors);

    // The harmonic number columns keep their fixed colours in every case. Only columns 3 to 6
    // depend on the highlight flags.
    const auto colourAtX = [&](int x) -> Color {
        switch (x) {
        case 245: // column headers 1 and 2, and the labels of the bottom lines
        case 300:
        case 255:
            return foreground;
        case 265:
            return c.whiteBackground ? kGreen : kLime;
        case 320:
            return c.whiteBackground ? kBlue : kSkyBlue;
        case 357:
        case 380:
            return c.column3;
        case 529:
        case 552:
            return c.column4;
        case 719:
        case 722:
            return c.column5;
        // Any other x lands here, so the set check below is what catches an unexpected x.
        default: // 868, 847, 855
            return c.column6;
        }
    };
    std::set<int> seen;
    for (const DrawOp& op : drawn.ops) {
        if (op.kind == DrawOp::Kind::Text) {
            seen.insert(op.from.x);
            EXPECT_EQ(op.font.color, colourAtX(op.from.x))
                << "'" << op.text << "' at (" << op.from.x << ", " << op.from.y << ")";
        } else {
            // Every non-text operation is a line in these tables; its pen stays in the foreground
            // colour whatever is highlighted.
            EXPECT_EQ(op.pen.color, foreground);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{245, 255, 265, 300, 320, 357, 380, 529, 552, 719, 722, 847, 855,
                                   868}));
    // The table leaves the font in the foreground colour even when its last text was highlighted.
    EXPECT_EQ(drawn.fontAfter.color, foreground);
}

// The highlight colour is red on the white scheme and yellow on the black one.
INSTANTIATE_TEST_SUITE_P(
    Flags, PowerTableColours,
    ::testing::Values(
        HighlightCase{"None", {}, true, kBlack, kBlack, kBlack, kBlack},
        HighlightCase{"ActivePower", {.ActivePower = true}, true, kRed, kBlack, kBlack, kBlack},
        HighlightCase{"FieldReactive", {.FieldReactive = true}, true, kBlack, kRed, kBlack, kBlack},
        HighlightCase{
            "DistortionReactive", {.DistortionReactive = true}, true, kBlack, kBlack, kRed, kBlack},
        HighlightCase{"ApparentPower", {.ApparentPower = true}, true, kBlack, kBlack, kBlack, kRed},
        HighlightCase{"BlackSchemeNone", {}, false, kWhite, kWhite, kWhite, kWhite},
        HighlightCase{"BlackSchemeFieldReactive",
                      {.FieldReactive = true},
                      false,
                      kWhite,
                      kYellow,
                      kWhite,
                      kWhite}),
    testing::CaseName());

} // namespace
} // namespace diagrams
