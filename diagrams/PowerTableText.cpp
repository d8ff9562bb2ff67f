// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerTableText.h"

#include <cstddef>

#include "analysis/NumberFormat.h"

namespace diagrams {

// Returns 18 rows: the header, 16 body rows with m in the outer loop and n in the inner loop (the
// order RowY places them in the drawn table), then the totals. For example, m = 1, n = 2 yields
// "2", "1", "", "", S2Term[1][2], S2Term[1][2].
std::vector<TextRow> PowerTableRows(const analysis::PowerDecomposition& decomposition,
                                    std::string_view decimalSeparator) {
    const auto figure = [decimalSeparator](long double value) {
        return analysis::FormatNumber(value, decimalSeparator);
    };
    std::vector<TextRow> rows;
    rows.push_back(
        {"n (u)", "m (i)", "P in W", "Qf in var", "Qd²-Summand in var²", "S²-Summand in V²A²"});
    for (std::size_t m = 0; m <= 3; ++m) {
        for (std::size_t n = 0; n <= 3; ++n) {
            // Diagonal rows (n == m) carry P and leave the Qd² cell empty, and their Qf cell is
            // filled only for n > 0, so row (0, 0) has no Qf. Off-diagonal rows carry their Qd²
            // summand, and every row repeats its product in the S² column.
            const bool equalFrequencies = n == m;
            rows.push_back({std::to_string(n), std::to_string(m),
                            equalFrequencies ? figure(decomposition.P[n]) : "",
                            equalFrequencies && n > 0 ? figure(decomposition.Qf[n]) : "",
                            equalFrequencies ? "" : figure(decomposition.S2Term[m][n]),
                            figure(decomposition.S2Term[m][n])});
        }
    }
    // The m column of the totals row is left empty.
    rows.push_back({"Summe", "", figure(decomposition.PTotal), figure(decomposition.QfTotal),
                    figure(decomposition.Qd2Total), figure(decomposition.S2Total)});
    return rows;
}

std::string JoinRows(const std::vector<TextRow>& rows, char separator) {
    std::string text;
    for (const TextRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += separator;
            }
            const std::string& cell = row[i];
            // A cell is quoted only if it holds the separator, a quote, CR or LF. With separator
            // ',' and a decimal comma, "1,5" is written as "\"1,5\"", and any inner quote is
            // doubled: a"b becomes "a""b".
            if (cell.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
                text += cell;
                continue;
            }
            text += '"';
            for (const char c : cell) {
                if (c == '"') {
                    text += '"';
                }
                text += c;
            }
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

} // namespace diagrams
