// SPDX-License-Identifier: GPL-3.0-or-later
// Simulator output: LTspice's stepped runs, where the user picks the step, and files that
// ngspice itself writes with wrdata, read back value for value.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "measurement/readers/SampledBytes.h"
#include "measurement/readers/SampledFile.h"

namespace {

using measurement::ReadOptions;
using measurement::ReadResult;
using reader_test::Format;

// An LTspice export of a run stepped over three load resistors: each step starts again at
// t = 0 and has its own number of points; in step s the voltage is s·(k + 1).
std::string SteppedExport(std::size_t steps) {
    // The header names the columns, separated by tabs, and every line ends in CR LF. The reader
    // must recognise this as LTspice text before it looks at any step.
    std::string text = "time\tV(out)\tI(R1)\r\n";
    for (std::size_t s = 1; s <= steps; ++s) {
        // The text after "Step Information: " ("Rload=2k  (Run: 2/3)", with its two spaces) is
        // what the reader copies into its notes and its step lists. So the expected strings in the
        // tests below must match this format character for character.
        text += Format("Step Information: Rload=%zuk  (Run: %zu/%zu)\r\n", s, s, steps);
        // Step s holds 4 + s points, so three steps have 5, 6 and 7 points. The differing lengths
        // show that the reader takes each step's length from the file and not from the first step.
        for (std::size_t k = 0; k < 4 + s; ++k) {
            // The time is printed with 16 significant digits so that k·1e-4 reads back closely.
            // The current is constant within a step: for s = 2 it is −1.0 at every point, and the
            // voltages are 2, 4, …, 12.
            text += Format("%.15e\t%e\t%e\r\n", static_cast<double>(k) * 1e-4,
                           static_cast<double>(s * (k + 1)), -0.5 * static_cast<double>(s));
        }
    }
    return text;
}

// Step 2 of three holds 6 points (4 + 2), with voltages 2·1 to 2·6. Its time restarts at 0, and
// the sixth point is at 5·1e-4.
TEST(LtSpiceSteps, TheChosenStepIsRead) {
    ReadOptions options;
    options.step = 2;
    const ReadResult result = measurement::ReadSampledBytes(SteppedExport(3), options);
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    const auto& record = *result.value;
    EXPECT_EQ(record.format, "LTspice-Text");
    ASSERT_EQ(record.SampleCount(), 6u);
    EXPECT_EQ(record.columns[0].samples, (std::vector<double>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(record.time.points.front(), 0.0);
    EXPECT_EQ(record.time.points.back(), 5e-4);
    EXPECT_EQ(record.notes, std::vector<std::string>{"Schritt 2 von 3: Rload=2k  (Run: 2/3)"});

    // Step 3 has 7 points, and its current is −0.5·3 = −1.5.
    options.step = 3; // the last step runs to the end of the file
    const ReadResult last = measurement::ReadSampledBytes(SteppedExport(3), options);
    ASSERT_TRUE(last.value);
    EXPECT_EQ(last.value->SampleCount(), 7u);
    EXPECT_EQ(last.value->columns[1].samples.back(), -1.5);
}

// A file with several steps and no chosen step is refused as a wrong option, not as a malformed
// file. The message lists every step, numbered from 1. Choosing a step past the last gives the
// same list behind a different opening.
TEST(LtSpiceSteps, WithoutAChoiceTheStepsAreListed) {
    const ReadResult result = measurement::ReadSampledBytes(SteppedExport(3));
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->kind, measurement::FaultKind::WrongOptions);
    EXPECT_EQ(measurement::FaultMessage(*result.fault),
              "Die Datei enthält 3 Schritte (Step Information); bitte einen wählen: "
              "1: Rload=1k  (Run: 1/3); 2: Rload=2k  (Run: 2/3); 3: Rload=3k  (Run: 3/3).");
    ReadOptions options;
    options.step = 4;
    const ReadResult beyond = measurement::ReadSampledBytes(SteppedExport(3), options);
    ASSERT_TRUE(beyond.fault);
    EXPECT_EQ(beyond.fault->kind, measurement::FaultKind::WrongOptions);
    EXPECT_EQ(measurement::FaultMessage(*beyond.fault),
              "Schritt 4 gibt es nicht; die Datei enthält 3 Schritte: 1: Rload=1k  (Run: 1/3); "
              "2: Rload=2k  (Run: 2/3); 3: Rload=3k  (Run: 3/3).");
}

// With only one step there is nothing to choose, and its 4 + 1 = 5 points are read directly. The
// preview of a three-step file succeeds without a choice and lists the descriptions without the
// "Step Information" prefix.
TEST(LtSpiceSteps, ASingleStepNeedsNoChoiceAndThePreviewListsTheSteps) {
    const ReadResult single = measurement::ReadSampledBytes(SteppedExport(1));
    ASSERT_TRUE(single.value) << measurement::FaultMessage(*single.fault);
    EXPECT_EQ(single.value->SampleCount(), 5u);

    const auto preview = measurement::PreviewSampledBytes(SteppedExport(3));
    ASSERT_TRUE(preview.value) << measurement::FaultMessage(*preview.fault);
    EXPECT_EQ(preview.value->format, "LTspice-Text");
    EXPECT_EQ(preview.value->columnNames, (std::vector<std::string>{"V(out)", "I(R1)"}));
    EXPECT_EQ(preview.value->stepDescriptions,
              (std::vector<std::string>{"Rload=1k  (Run: 1/3)", "Rload=2k  (Run: 2/3)",
                                        "Rload=3k  (Run: 3/3)"}));
}

TEST(LtSpiceSteps, AnErrorInAStepNamesTheLineInTheWholeFile) {
    std::string text = SteppedExport(2);
    // Step 2 begins on line 8; its third data line is line 11.
    const std::string broken = Format("%.15e\t%e\t%e\r\n", 2e-4, 6.0, -1.0);
    text.replace(text.find(broken), broken.size(), Format("%.15e\tx\t%e\r\n", 2e-4, -1.0));
    ReadOptions options;
    options.step = 2;
    const ReadResult result = measurement::ReadSampledBytes(text, options);
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->kind, measurement::FaultKind::Malformed);
    EXPECT_EQ(result.fault->line, 11u);
    // Column 2 is V(out), because the time is column 1.
    EXPECT_EQ(result.fault->column, 2u);
    EXPECT_EQ(measurement::FaultMessage(*result.fault),
              "Zeile 11, Spalte 2: Der Wert „x“ der Spalte „V(out)“ ist keine Zahl.");
}

#ifdef TERVALONDA_NGSPICE
// The values of a wrdata file as the C library reads them, row by row.
std::vector<std::vector<double>> Rows(const std::filesystem::path& file, bool header) {
    // With header false every line is data. Without wr_singlescale, wrdata repeats the time before
    // each vector, so a row reads t, v, t, i.
    std::ifstream in(file);
    std::string line;
    std::vector<std::vector<double>> rows;
    if (header) {
        std::getline(in, line);
    }
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<double> row;
        std::string field;
        while (fields >> field) {
            // strtod turns each field into a double the same way the C library does, so the
            // comparisons below can be exact.
            row.push_back(std::strtod(field.c_str(), nullptr));
        }
        // Blank lines between blocks give no fields and are skipped.
        if (!row.empty()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The reader must give exactly what strtod gives for the same text, so every check uses ASSERT_EQ
// with no tolerance.
TEST(Ngspice, ItsOwnWrdataFilesAreReadValueForValue) {
    reader_test::TempDir dir;
    // A bridge rectifier with a capacitor load: uneven steps around the diodes' switching.
    dir.Write("bridge.cir", "* bridge rectifier\n"
                            "V1 a b SIN(0 325 50)\n"
                            "D1 a p dmod\nD2 b p dmod\nD3 0 a dmod\nD4 0 b dmod\n"
                            "Rb b 0 1meg\nC1 p 0 100u\nRL p 0 1k\n"
                            ".model dmod D(IS=1e-14 N=1.5)\n"
                            ".control\n"
                            "tran 20u 40m\n"
                            "wrdata pairs.txt v(a,b) i(V1)\n"
                            "set wr_singlescale\nset wr_vecnames\n"
                            "wrdata single.txt v(a,b) i(V1)\n"
                            "quit 0\n"
                            ".endc\n.end\n");
    // ngspice runs in batch mode inside the temporary folder, so its output files land there, and
    // everything it prints goes to ngspice.log.
    const std::string command = "cd '" + dir.Path().string() +
                                "' && '" TERVALONDA_NGSPICE "' -b bridge.cir > ngspice.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "ngspice failed, see its log";

    const ReadResult pairs = measurement::ReadSampledFile(dir.Path() / "pairs.txt");
    ASSERT_TRUE(pairs.value) << measurement::FaultMessage(*pairs.fault);
    const auto pairRows = Rows(dir.Path() / "pairs.txt", false);
    EXPECT_EQ(pairs.value->format, "ngspice wrdata");
    ASSERT_EQ(pairs.value->SampleCount(), pairRows.size());
    ASSERT_EQ(pairs.value->columns.size(), 2u);
    for (std::size_t k = 0; k < pairRows.size(); ++k) {
        // Each row has four fields, t, v(a,b), t, i(V1), because without wr_singlescale the time
        // is repeated for each vector. The current therefore sits at index 3, not index 2.
        ASSERT_EQ(pairRows[k].size(), 4u);
        ASSERT_EQ(pairs.value->time.points[k], pairRows[k][0]) << "row " << k;
        ASSERT_EQ(pairs.value->columns[0].samples[k], pairRows[k][1]) << "row " << k;
        ASSERT_EQ(pairs.value->columns[1].samples[k], pairRows[k][3]) << "row " << k;
    }

    const ReadResult single = measurement::ReadSampledFile(dir.Path() / "single.txt");
    ASSERT_TRUE(single.value) << measurement::FaultMessage(*single.fault);
    // This file was written after wr_vecnames, so its first line names the vectors and is skipped.
    const auto singleRows = Rows(dir.Path() / "single.txt", true);
    ASSERT_EQ(single.value->SampleCount(), singleRows.size());
    EXPECT_EQ(single.value->columns[0].name, "v(a,b)");
    EXPECT_EQ(single.value->columns[1].name, "i(V1)");
    // There is one voltage and one current, so the reader picks both without asking.
    EXPECT_EQ(single.value->voltageColumn, 0u);
    EXPECT_EQ(single.value->currentColumn, 1u);
    for (std::size_t k = 0; k < singleRows.size(); ++k) {
        ASSERT_EQ(single.value->time.points[k], singleRows[k][0]) << "row " << k;
        // With a single time column a row reads t, v, i, and the current sits at index 2.
        ASSERT_EQ(single.value->columns[1].samples[k], singleRows[k][2]) << "row " << k;
    }
}
#endif

} // namespace
