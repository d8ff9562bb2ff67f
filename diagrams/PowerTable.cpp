// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerTable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "analysis/NumberFormat.h"
#include "analysis/ShownText.h"

namespace diagrams {

namespace {

// The table is laid out from its top edge 345, left edge 245 and a line step of 13 px.
constexpr int kTableTop = 345;
constexpr int kLineStep = 13;

constexpr int kFrameTop = 332;    // the top double line lies at 332 and 334
constexpr int kFrameBottom = 670; // the bottom double line lies at 668 and 670
constexpr int kRowsEnd = 615;     // the closing line under the last row
constexpr int kLinesLeft = 240;   // where the horizontal row lines start
constexpr int kLinesRight = 995;
constexpr int kFrameLeft = 238;
constexpr int kFrameRight = 997;

// The y of the three header lines and of the three bottom lines of a column.
constexpr std::array<int, 3> kHeaderLinesY = {kTableTop - 4, kTableTop + kLineStep - 2,
                                              kTableTop + 2 * kLineStep};
constexpr std::array<int, 3> kBottomLinesY = {620, 635, 650};

// Four blocks of four rows, one block per current harmonic m, 4 px more from block to block.
constexpr int RowY(int m, int n) {
    return kTableTop + 2 * kLineStep + 20 + (4 * kLineStep + 4) * m + kLineStep * n;
}

using ThreeLines = std::array<std::string_view, 3>;

// What every part of the table is drawn with: the canvas, the figures it shows and the
// decimal separator they are written with.
struct TableDrawing {
    Canvas& canvas;
    const analysis::PowerDecomposition& decomposition;
    std::string_view decimalSeparator;

    // A vertical line from the top of the frame down to `bottom`.
    void VerticalLine(int x, int bottom) const { canvas.Line(x, kFrameTop, x, bottom); }
    // Three texts above each other: the header lines or the bottom lines of a column, in
    // the user's language (formulas and figures have no translation and stay as they are).
    template <typename Text>
    void StackedTexts(int x, const std::array<int, 3>& linesY,
                      const std::array<Text, 3>& texts) const {
        for (std::size_t line = 0; line < texts.size(); ++line) {
            canvas.TextOut(x, linesY[line],
                           analysis::ShownText("PowerTable", std::string(texts[line]).c_str()));
        }
    }
    std::string Figure(long double value) const {
        return analysis::FormatNumber(value, decimalSeparator);
    }
};

// Harmonic number n or m as an index into the decomposition's arrays.
std::size_t Harmonic(int number) {
    return static_cast<std::size_t>(number);
}

// The text of a cell, or nothing where the cell stays empty.
using CellText = std::optional<std::string>;

// One of the power columns 3 to 6. Each is drawn alike: the text colour by its flag, its
// two vertical lines, its header, its cells in table order, its three bottom lines.
struct PowerColumn {
    bool PowerHighlight::*HighlightFlag;
    std::array<int, 2> LinesX;
    bool ClosesTable; // the last column draws the right edge too, after its own lines
    int HeaderX;
    ThreeLines Header;
    int CellX;
    CellText (*TextOfCell)(const TableDrawing& table, int m, int n); // row (m, n)
    int BottomX;
    std::string_view Equation; // the three bottom lines: equation, value, name
    std::string (*ValueText)(const TableDrawing& table);
    std::string_view Name;
};

constexpr std::array<PowerColumn, 4> kPowerColumns = {{
    // Column 3: active power of the equal-frequency pairs.
    {.HighlightFlag = &PowerHighlight::ActivePower,
     .LinesX = {350, 352},
     .ClosesTable = false,
     .HeaderX = 357,
     .Header = {TERVALONDA_TRANSLATE_NOOP("PowerTable", "NUR GLEICHE FREQUENZEN: m=n"),
                "U0eff·I0eff + ", "Uneff·Ineff·cos(Ø_nu-Ø_ni)"},
     .CellX = 380,
     .TextOfCell = [](const TableDrawing& table, int m, int n) -> CellText {
         if (n != m) {
             return std::nullopt;
         }
         return "P" + std::to_string(n) + " = " + table.Figure(table.decomposition.P[Harmonic(n)]) +
                " W";
     },
     .BottomX = 380,
     .Equation = "P = P1 + P2 + P3",
     .ValueText =
         [](const TableDrawing& table) {
             return "P = " + table.Figure(table.decomposition.PTotal) + " W";
         },
     .Name = TERVALONDA_TRANSLATE_NOOP("PowerTable", "WIRKLEISTUNG P")},
    // Column 4: field reactive power of the equal-frequency pairs without DC.
    {.HighlightFlag = &PowerHighlight::FieldReactive,
     .LinesX = {522, 524},
     .ClosesTable = false,
     .HeaderX = 529,
     .Header = {TERVALONDA_TRANSLATE_NOOP("PowerTable", "NUR GLEICHE FREQUENZEN: m=n"),
                TERVALONDA_TRANSLATE_NOOP("PowerTable", "und nur Wechselanteile n > 0"),
                "Uneff·Ineff·sin(Ø_nu-Ø_ni)"},
     .CellX = 552,
     .TextOfCell = [](const TableDrawing& table, int m, int n) -> CellText {
         if (n != m || n == 0) {
             return std::nullopt;
         }
         return "Qf" + std::to_string(n) + " = " +
                table.Figure(table.decomposition.Qf[Harmonic(n)]) + " var";
     },
     .BottomX = 552,
     .Equation = "Qf = Qf1 + Qf2 + Qf3",
     .ValueText =
         [](const TableDrawing& table) {
             return "Qf = " + table.Figure(table.decomposition.QfTotal) + " var";
         },
     .Name = TERVALONDA_TRANSLATE_NOOP("PowerTable", "BLINDLEISTUNG Qf")},
    // Column 5: the summands of Qd², the unequal-frequency pairs.
    {.HighlightFlag = &PowerHighlight::DistortionReactive,
     .LinesX = {702, 704},
     .ClosesTable = false,
     .HeaderX = 719,
     .Header = {TERVALONDA_TRANSLATE_NOOP("PowerTable", "NUR VERSCHIEDENE"),
                TERVALONDA_TRANSLATE_NOOP("PowerTable", "FREQUENZEN: n # m "), "Uneff²·Imeff²"},
     .CellX = 722,
     .TextOfCell = [](const TableDrawing& table, int m, int n) -> CellText {
         if (n == m) {
             return std::nullopt;
         }
         return table.Figure(table.decomposition.S2Term[Harmonic(m)][Harmonic(n)]) + " var²";
     },
     .BottomX = 722,
     .Equation = TERVALONDA_TRANSLATE_NOOP("PowerTable", "Spaltensumme Qd²"),
     .ValueText =
         [](const TableDrawing& table) {
             return table.Figure(table.decomposition.Qd2Total) + " var²";
         },
     .Name = TERVALONDA_TRANSLATE_NOOP("PowerTable", "BLINDLEISTUNG Qd²")},
    // Column 6: the summands of S², every pair.
    {.HighlightFlag = &PowerHighlight::ApparentPower,
     .LinesX = {835, 837},
     .ClosesTable = true,
     .HeaderX = 868,
     .Header = {TERVALONDA_TRANSLATE_NOOP("PowerTable", "ALLE"),
                TERVALONDA_TRANSLATE_NOOP("PowerTable", "FREQUENZEN "), "Uneff²·Imeff²"},
     .CellX = 847,
     .TextOfCell = [](const TableDrawing& table, int m, int n) -> CellText {
         // "S1² = " and the six blanks are equally long, so all numbers line up.
         const std::string prefix = n == m ? "S" + std::to_string(n) + "² = " : "      ";
         return prefix + table.Figure(table.decomposition.S2Term[Harmonic(m)][Harmonic(n)]) +
                " V²A²";
     },
     .BottomX = 855,
     .Equation = TERVALONDA_TRANSLATE_NOOP("PowerTable", "Spaltensumme S²"),
     .ValueText =
         [](const TableDrawing& table) {
             return table.Figure(table.decomposition.S2Total) + " V²A²";
         },
     .Name = TERVALONDA_TRANSLATE_NOOP("PowerTable", "SCHEINLEISTUNG S²")},
}};

} // namespace

void DrawPowerTable(Canvas& canvas, const analysis::PowerDecomposition& decomposition,
                    const PowerHighlight& highlight, const ColorScheme& colors,
                    std::string_view decimalSeparator) {
    const TableDrawing table{canvas, decomposition, decimalSeparator};

    // Column 1: voltage harmonic n, with the horizontal row lines, thick above each block.
    table.VerticalLine(240, kFrameBottom);
    table.VerticalLine(238, kFrameBottom);
    table.StackedTexts(245, kHeaderLinesY,
                       ThreeLines{TERVALONDA_TRANSLATE_NOOP("PowerTable", "Laufzahl"), "n=f/f1",
                                  TERVALONDA_TRANSLATE_NOOP("PowerTable", "bei u(t)")});
    canvas.SetFontColor(colors.VoltageColor);
    for (int m = 0; m <= 3; ++m) {
        for (int n = 0; n <= 3; ++n) {
            const int y = RowY(m, n);
            canvas.TextOut(265, y, std::to_string(n));
            canvas.MoveTo(kLinesLeft, y);
            canvas.SetPenWidth(n == 0 ? 3 : 1);
            canvas.LineTo(kLinesRight, y);
        }
    }
    canvas.SetPenWidth(3);
    canvas.Line(kLinesLeft, kRowsEnd, kLinesRight, kRowsEnd);
    canvas.SetPenWidth(1);

    // Column 2: current harmonic m; its left line stops above the bottom labels.
    canvas.SetFontColor(colors.ForegroundColor);
    table.VerticalLine(295, kRowsEnd);
    table.StackedTexts(300, kHeaderLinesY,
                       ThreeLines{TERVALONDA_TRANSLATE_NOOP("PowerTable", "Laufzahl"), "m=f/f1",
                                  TERVALONDA_TRANSLATE_NOOP("PowerTable", "bei i(t)")});
    canvas.SetFontColor(colors.CurrentColor);
    for (int m = 0; m <= 3; ++m) {
        for (int n = 0; n <= 3; ++n) {
            canvas.TextOut(320, RowY(m, n), std::to_string(m));
        }
    }

    for (const PowerColumn& column : kPowerColumns) {
        canvas.SetFontColor(highlight.*column.HighlightFlag ? colors.HighlightColor
                                                            : colors.ForegroundColor);
        for (const int x : column.LinesX) {
            table.VerticalLine(x, kFrameBottom);
        }
        if (column.ClosesTable) {
            table.VerticalLine(kLinesRight, kFrameBottom);
            table.VerticalLine(kFrameRight, kFrameBottom);
        }
        table.StackedTexts(column.HeaderX, kHeaderLinesY, column.Header);
        for (int m = 0; m <= 3; ++m) {
            for (int n = 0; n <= 3; ++n) {
                if (const CellText text = column.TextOfCell(table, m, n)) {
                    canvas.TextOut(column.CellX, RowY(m, n), *text);
                }
            }
        }
        table.StackedTexts(column.BottomX, kBottomLinesY,
                           std::array<std::string, 3>{std::string(column.Equation),
                                                      column.ValueText(table),
                                                      std::string(column.Name)});
    }

    canvas.SetFontColor(colors.ForegroundColor);
    table.StackedTexts(255, kBottomLinesY,
                       ThreeLines{TERVALONDA_TRANSLATE_NOOP("PowerTable", "  Gleichung:"),
                                  TERVALONDA_TRANSLATE_NOOP("PowerTable", "       Wert:"),
                                  TERVALONDA_TRANSLATE_NOOP("PowerTable", "Bezeichnung:")});

    // The horizontal frame lies over everything else.
    canvas.Line(kFrameLeft, 334, kFrameRight, 334);
    canvas.Line(kFrameLeft, kFrameTop, kFrameRight, kFrameTop);
    canvas.Line(kFrameLeft, 668, kFrameRight, 668);
    canvas.Line(kFrameLeft, kFrameBottom, kFrameRight, kFrameBottom);
}

} // namespace diagrams
