// SPDX-License-Identifier: GPL-3.0-or-later
// The power table as text cells and as separated text, for the clipboard and CSV files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "analysis/PowerDecomposition.h"
#include "diagrams/PowerTableText.h"

namespace diagrams {
namespace {

analysis::PowerDecomposition StartUpDecomposition() {
    const analysis::SignalSpectrum voltage = testing::ExampleVoltage();
    const analysis::SignalSpectrum current = testing::ExampleCurrent();
    return analysis::ComputePowerDecomposition(voltage, current,
                                               analysis::ComputeEffectiveValues(voltage),
                                               analysis::ComputeEffectiveValues(current));
}

// 18 rows: one header, 16 cells in table order and one totals row.
TEST(PowerTableRowsTest, StartUpExampleHeaderSixteenRowsAndTotals) {
    const std::vector<TextRow> rows = PowerTableRows(StartUpDecomposition(), ",");
    ASSERT_EQ(rows.size(), 18U);
    EXPECT_EQ(rows.front(), (TextRow{"n (u)", "m (i)", "P in W", "Qf in var", "Qd²-Summand in var²",
                                     "S²-Summand in V²A²"}));
    // Rows in the table's order: block m, then n within it.
    EXPECT_EQ(rows[1], (TextRow{"0", "0", "0,00000", "", "", "0,00000"}));
    // Row index is 1 + 4·m + n. A row lists n first, then m, so rows[8] (m=1, n=3) starts "3",
    // "1". Cells empty in the drawn table are empty here too.
    EXPECT_EQ(rows[1 + 4 * 1 + 1],
              (TextRow{"1", "1", "1,24997E+001", "3,74991E+001", "", "1,56242E+003"}));
    EXPECT_EQ(rows[1 + 4 * 1 + 3], (TextRow{"3", "1", "", "", "6,24969E+003", "6,24969E+003"}));
    EXPECT_EQ(rows[1 + 4 * 3 + 1], (TextRow{"1", "3", "", "", "7,62174E+002", "7,62174E+002"}));
    EXPECT_EQ(rows[1 + 4 * 3 + 3],
              (TextRow{"3", "3", "6,09729E+000", "5,48773E+001", "", "3,04870E+003"}));
    // The totals row leaves the second cell empty, and its Qd² and S² sums use the same figure
    // format.
    EXPECT_EQ(rows.back(), (TextRow{"Summe", "", "1,85970E+001", "9,23764E+001", "7,01187E+003",
                                    "1,16230E+004"}));
    // Every row, including header and totals, has exactly six cells.
    for (const TextRow& row : rows) {
        EXPECT_EQ(row.size(), 6U);
    }
}

TEST(PowerTableRowsTest, DecimalPointWhereTheRegionUsesIt) {
    const std::vector<TextRow> rows = PowerTableRows(StartUpDecomposition(), ".");
    EXPECT_EQ(rows.back()[2], "1.85970E+001");
}

// Each row ends in "\r\n". A cell is quoted only when it contains a quote, a line break or the
// current separator, and its quotes are doubled: "1,5" is quoted only with ',', "x;y" only with
// ';'. Empty cells stay empty.
TEST(JoinRowsTest, SeparatesCellsEndsRowsAndQuotesOnlyWhereNeeded) {
    const std::vector<TextRow> rows = {{"a", "1,5", ""}, {"say \"hi\"", "x;y", "line\nbreak"}};
    EXPECT_EQ(JoinRows(rows, '\t'), "a\t1,5\t\r\n\"say \"\"hi\"\"\"\tx;y\t\"line\nbreak\"\r\n");
    EXPECT_EQ(JoinRows(rows, ';'), "a;1,5;\r\n\"say \"\"hi\"\"\";\"x;y\";\"line\nbreak\"\r\n");
    EXPECT_EQ(JoinRows(rows, ','), "a,\"1,5\",\r\n\"say \"\"hi\"\"\",x;y,\"line\nbreak\"\r\n");
}

} // namespace
} // namespace diagrams
