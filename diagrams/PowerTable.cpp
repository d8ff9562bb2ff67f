#include "PowerTable.h"

#include <array>
#include <cstddef>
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

void SetTextColor(Canvas& canvas, bool highlighted, const ColorScheme& colors) {
    canvas.SetFontColor(highlighted ? colors.HighlightColor : colors.ForegroundColor);
}

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

void DrawPowerTable(Canvas& canvas, const analysis::PowerDecomposition& decomposition,
                    const PowerHighlight& highlight, const ColorScheme& colors,
                    std::string_view decimalSeparator) {
    const Table table{canvas, decimalSeparator};
    const auto& P = decomposition.P;
    const auto& Qf = decomposition.Qf;
    const auto& S2 = decomposition.S2Term;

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

    // Column 3: active power of the equal-frequency pairs.
    SetTextColor(canvas, highlight.ActivePower, colors);
    table.VerticalLine(350, kFrameBottom);
    table.VerticalLine(352, kFrameBottom);
    table.Texts(
        357, kHeaderY,
        Lines3{"NUR GLEICHE FREQUENZEN: m=n", "U0eff·I0eff + ", "Uneff·Ineff·cos(Ø_nu-Ø_ni)"});
    for (int n = 0; n <= 3; ++n) {
        canvas.TextOut(380, RowY(n, n),
                       "P" + std::to_string(n) + " = " + table.N(P[Index(n)]) + " W");
    }
    table.Texts(380, kBottomY,
                std::array<std::string, 3>{"P = P1 + P2 + P3",
                                           "P = " + table.N(decomposition.PTotal) + " W",
                                           "WIRKLEISTUNG P"});

    // Column 4: field reactive power of the equal-frequency pairs without DC.
    SetTextColor(canvas, highlight.FieldReactive, colors);
    table.VerticalLine(522, kFrameBottom);
    table.VerticalLine(524, kFrameBottom);
    table.Texts(529, kHeaderY,
                Lines3{"NUR GLEICHE FREQUENZEN: m=n", "und nur Wechselanteile n > 0",
                       "Uneff·Ineff·sin(Ø_nu-Ø_ni)"});
    for (int n = 1; n <= 3; ++n) {
        canvas.TextOut(552, RowY(n, n),
                       "Qf" + std::to_string(n) + " = " + table.N(Qf[Index(n)]) + " var");
    }
    table.Texts(552, kBottomY,
                std::array<std::string, 3>{"Qf = Qf1 + Qf2 + Qf3",
                                           "Qf = " + table.N(decomposition.QfTotal) + " var",
                                           "BLINDLEISTUNG Qf"});

    // Column 5: the summands of Qd², the unequal-frequency pairs.
    SetTextColor(canvas, highlight.DistortionReactive, colors);
    table.VerticalLine(702, kFrameBottom);
    table.VerticalLine(704, kFrameBottom);
    table.Texts(719, kHeaderY, Lines3{"NUR VERSCHIEDENE", "FREQUENZEN: n # m ", "Uneff²·Imeff²"});
    for (int m = 0; m <= 3; ++m) {
        for (int n = 0; n <= 3; ++n) {
            if (n != m) {
                canvas.TextOut(722, RowY(m, n), table.N(S2[Index(m)][Index(n)]) + " var²");
            }
        }
    }
    table.Texts(722, kBottomY,
                std::array<std::string, 3>{"Spaltensumme Qd²",
                                           table.N(decomposition.Qd2Total) + " var²",
                                           "BLINDLEISTUNG Qd²"});

    // Column 6: the summands of S², then the right edge of the table.
    SetTextColor(canvas, highlight.ApparentPower, colors);
    table.VerticalLine(835, kFrameBottom);
    table.VerticalLine(837, kFrameBottom);
    table.VerticalLine(995, kFrameBottom);
    table.VerticalLine(997, kFrameBottom);
    table.Texts(868, kHeaderY, Lines3{"ALLE", "FREQUENZEN ", "Uneff²·Imeff²"});
    for (int m = 0; m <= 3; ++m) {
        for (int n = 0; n <= 3; ++n) {
            // "S1² = " and the six blanks are equally long, so all numbers line up.
            const std::string prefix = n == m ? "S" + std::to_string(n) + "² = " : "      ";
            canvas.TextOut(847, RowY(m, n), prefix + table.N(S2[Index(m)][Index(n)]) + " V²A²");
        }
    }
    table.Texts(855, kBottomY,
                std::array<std::string, 3>{"Spaltensumme S²",
                                           table.N(decomposition.S2Total) + " V²A²",
                                           "SCHEINLEISTUNG S²"});

    canvas.SetFontColor(colors.ForegroundColor);
    table.Texts(255, kBottomY, Lines3{"  Gleichung:", "       Wert:", "Bezeichnung:"});

    // The horizontal frame lies over everything else.
    canvas.Line(kFrameLeft, 334, kFrameRight, 334);
    canvas.Line(kFrameLeft, kFrameTop, kFrameRight, kFrameTop);
    canvas.Line(kFrameLeft, 668, kFrameRight, 668);
    canvas.Line(kFrameLeft, kFrameBottom, kFrameRight, kFrameBottom);
}

} // namespace diagrams
