#include "PowerTable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "analysis/NumberFormat.h"

namespace diagrams {

namespace {

// The table is laid out from its top edge 345, left edge 245 and a line step of 13 px.
constexpr int kTop = 345;
constexpr int kStep = 13;

constexpr int kFrameTop = 332;    // the top double line lies at 332 and 334
constexpr int kFrameBottom = 670; // the bottom double line lies at 668 and 670
constexpr int kRowsEnd = 615;     // the closing line under the last row
constexpr int kLinesLeft = 240;   // where the horizontal row lines start
constexpr int kLinesRight = 995;
constexpr int kFrameLeft = 238;
constexpr int kFrameRight = 997;

constexpr std::array<int, 3> kHeaderY = {kTop - 4, kTop + kStep - 2, kTop + 2 * kStep};
constexpr std::array<int, 3> kBottomY = {620, 635, 650};

// Four blocks of four rows, one block per current harmonic m, 4 px more from block to block.
constexpr int RowY(int m, int n) {
    return kTop + 2 * kStep + 20 + (4 * kStep + 4) * m + kStep * n;
}

using Lines3 = std::array<std::string_view, 3>;

struct Table {
    Canvas& canvas;
    const analysis::PowerDecomposition& figures;
    std::string_view separator;

    void VerticalLine(int x, int bottom) const { canvas.Line(x, kFrameTop, x, bottom); }
    // Three texts above each other: the header lines or the bottom lines of a column.
    template <typename Text>
    void Texts(int x, const std::array<int, 3>& ys, const std::array<Text, 3>& texts) const {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            canvas.TextOut(x, ys[i], texts[i]);
        }
    }
    std::string N(long double value) const { return analysis::FormatNumber(value, separator); }
};

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The text of the cell in row (m, n), or nothing where the cell stays empty.
using CellText = std::optional<std::string>;

// One of the power columns 3 to 6. Each is drawn alike: the text colour by its flag, its
// two vertical lines, its header, its cells in table order, its three bottom lines.
struct PowerColumn {
    bool PowerHighlight::*Flag;
    std::array<int, 2> LineX;
    bool ClosesTable; // the last column draws the right edge too, after its own lines
    int HeaderX;
    Lines3 Header;
    int CellX;
    CellText (*Cell)(const Table& table, int m, int n);
    int BottomX;
    std::string_view Equation;
    std::string (*Value)(const Table& table);
    std::string_view Name;
};

constexpr std::array<PowerColumn, 4> kPowerColumns = {{
    // Column 3: active power of the equal-frequency pairs.
    {.Flag = &PowerHighlight::ActivePower,
     .LineX = {350, 352},
     .ClosesTable = false,
     .HeaderX = 357,
     .Header = {"NUR GLEICHE FREQUENZEN: m=n", "U0eff·I0eff + ", "Uneff·Ineff·cos(Ø_nu-Ø_ni)"},
     .CellX = 380,
     .Cell = [](const Table& table, int m, int n) -> CellText {
         if (n != m) {
             return std::nullopt;
         }
         return "P" + std::to_string(n) + " = " + table.N(table.figures.P[Index(n)]) + " W";
     },
     .BottomX = 380,
     .Equation = "P = P1 + P2 + P3",
     .Value = [](const Table& table) { return "P = " + table.N(table.figures.PTotal) + " W"; },
     .Name = "WIRKLEISTUNG P"},
    // Column 4: field reactive power of the equal-frequency pairs without DC.
    {.Flag = &PowerHighlight::FieldReactive,
     .LineX = {522, 524},
     .ClosesTable = false,
     .HeaderX = 529,
     .Header = {"NUR GLEICHE FREQUENZEN: m=n", "und nur Wechselanteile n > 0",
                "Uneff·Ineff·sin(Ø_nu-Ø_ni)"},
     .CellX = 552,
     .Cell = [](const Table& table, int m, int n) -> CellText {
         if (n != m || n == 0) {
             return std::nullopt;
         }
         return "Qf" + std::to_string(n) + " = " + table.N(table.figures.Qf[Index(n)]) + " var";
     },
     .BottomX = 552,
     .Equation = "Qf = Qf1 + Qf2 + Qf3",
     .Value = [](const Table& table) { return "Qf = " + table.N(table.figures.QfTotal) + " var"; },
     .Name = "BLINDLEISTUNG Qf"},
    // Column 5: the summands of Qd², the unequal-frequency pairs.
    {.Flag = &PowerHighlight::DistortionReactive,
     .LineX = {702, 704},
     .ClosesTable = false,
     .HeaderX = 719,
     .Header = {"NUR VERSCHIEDENE", "FREQUENZEN: n # m ", "Uneff²·Imeff²"},
     .CellX = 722,
     .Cell = [](const Table& table, int m, int n) -> CellText {
         if (n == m) {
             return std::nullopt;
         }
         return table.N(table.figures.S2Term[Index(m)][Index(n)]) + " var²";
     },
     .BottomX = 722,
     .Equation = "Spaltensumme Qd²",
     .Value = [](const Table& table) { return table.N(table.figures.Qd2Total) + " var²"; },
     .Name = "BLINDLEISTUNG Qd²"},
    // Column 6: the summands of S², every pair.
    {.Flag = &PowerHighlight::ApparentPower,
     .LineX = {835, 837},
     .ClosesTable = true,
     .HeaderX = 868,
     .Header = {"ALLE", "FREQUENZEN ", "Uneff²·Imeff²"},
     .CellX = 847,
     .Cell = [](const Table& table, int m, int n) -> CellText {
         // "S1² = " and the six blanks are equally long, so all numbers line up.
         const std::string prefix = n == m ? "S" + std::to_string(n) + "² = " : "      ";
         return prefix + table.N(table.figures.S2Term[Index(m)][Index(n)]) + " V²A²";
     },
     .BottomX = 855,
     .Equation = "Spaltensumme S²",
     .Value = [](const Table& table) { return table.N(table.figures.S2Total) + " V²A²"; },
     .Name = "SCHEINLEISTUNG S²"},
}};

} // namespace

void DrawPowerTable(Canvas& canvas, const analysis::PowerDecomposition& decomposition,
                    const PowerHighlight& highlight, const ColorScheme& colors,
                    std::string_view decimalSeparator) {
    const Table table{canvas, decomposition, decimalSeparator};

    // Column 1: voltage harmonic n, with the horizontal row lines, thick above each block.
    table.VerticalLine(240, kFrameBottom);
    table.VerticalLine(238, kFrameBottom);
    table.Texts(245, kHeaderY, Lines3{"Laufzahl", "n=f/f1", "bei u(t)"});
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
    table.Texts(300, kHeaderY, Lines3{"Laufzahl", "m=f/f1", "bei i(t)"});
    canvas.SetFontColor(colors.CurrentColor);
    for (int m = 0; m <= 3; ++m) {
        for (int n = 0; n <= 3; ++n) {
            canvas.TextOut(320, RowY(m, n), std::to_string(m));
        }
    }

    for (const PowerColumn& column : kPowerColumns) {
        canvas.SetFontColor(highlight.*column.Flag ? colors.HighlightColor
                                                   : colors.ForegroundColor);
        for (const int x : column.LineX) {
            table.VerticalLine(x, kFrameBottom);
        }
        if (column.ClosesTable) {
            table.VerticalLine(kLinesRight, kFrameBottom);
            table.VerticalLine(kFrameRight, kFrameBottom);
        }
        table.Texts(column.HeaderX, kHeaderY, column.Header);
        for (int m = 0; m <= 3; ++m) {
            for (int n = 0; n <= 3; ++n) {
                if (const CellText text = column.Cell(table, m, n)) {
                    canvas.TextOut(column.CellX, RowY(m, n), *text);
                }
            }
        }
        table.Texts(column.BottomX, kBottomY,
                    std::array<std::string, 3>{std::string(column.Equation), column.Value(table),
                                               std::string(column.Name)});
    }

    canvas.SetFontColor(colors.ForegroundColor);
    table.Texts(255, kBottomY, Lines3{"  Gleichung:", "       Wert:", "Bezeichnung:"});

    // The horizontal frame lies over everything else.
    canvas.Line(kFrameLeft, 334, kFrameRight, 334);
    canvas.Line(kFrameLeft, kFrameTop, kFrameRight, kFrameTop);
    canvas.Line(kFrameLeft, 668, kFrameRight, 668);
    canvas.Line(kFrameLeft, kFrameBottom, kFrameRight, kFrameBottom);
}

} // namespace diagrams
