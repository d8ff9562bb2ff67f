// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power table as plain text cells, for the clipboard and for CSV files: one header
// row, the 16 rows (m, n) in the order the table shows them, and the row of totals. Each
// figure is a bare number in the program's text form, so that a spreadsheet reads it as a
// number; the units stand in the header.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/PowerDecomposition.h"

namespace diagrams {

using TextRow = std::vector<std::string>;

std::vector<TextRow> PowerTableRows(const analysis::PowerDecomposition& decomposition,
                                    std::string_view decimalSeparator);

// The rows joined into one text: cells separated by `separator`, each row ended by "\r\n".
// A cell that holds the separator, a quote or a line break is quoted, its quotes doubled.
std::string JoinRows(const std::vector<TextRow>& rows, char separator);

} // namespace diagrams
