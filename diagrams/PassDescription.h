// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing pass in words, for a screen reader: the extremes of u(t) and i(t), the
// amplitude and phase of each harmonic, the power table's totals and its highlighted
// column, and the whole table row by row.

#include <string>

#include "DiagramPass.h"

namespace diagrams {

// UTF-8; sentences separated by "; ", paragraphs by "\n", the table's cells by a tab and
// its rows by "\r\n".
// `decomposition` is what DrawPass returned for these inputs.
std::string DescribePass(const DiagramInputs& inputs,
                         const analysis::PowerDecomposition& decomposition);

} // namespace diagrams
