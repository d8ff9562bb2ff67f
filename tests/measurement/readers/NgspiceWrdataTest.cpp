// SPDX-License-Identifier: GPL-3.0-or-later
// Files that ngspice itself writes with wrdata, in each of its layouts: with a time column
// before every vector or one time column (wr_singlescale), with or without a row of names
// (wr_vecnames). The vectors are the record's columns in the order wrdata was given them,
// the repeated time columns never; an AC analysis and a DC sweep are refused as such.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "measurement/readers/SampledFile.h"

#ifdef TERVALONDA_NGSPICE
namespace {

using measurement::ReadResult;

// The values of a wrdata file as the C library reads them, row by row, without the names.
std::vector<std::vector<double>> Rows(const std::filesystem::path& file, bool names) {
    // Builds an independent reference for the reader: stream extraction splits each line on
    // whitespace and strtod converts each field, giving 0 for a field it cannot parse; when names
    // is true the first line is dropped as the row of vector names.
    std::ifstream in(file);
    std::string line;
    std::vector<std::vector<double>> rows;
    if (names) {
        std::getline(in, line);
    }
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<double> row;
        std::string field;
        while (fields >> field) {
            row.push_back(std::strtod(field.c_str(), nullptr));
        }
        // Lines with no fields, such as a trailing empty line, are skipped, so the count matches
        // only lines that hold numbers.
        if (!row.empty()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// ngspice runs once for the whole suite, and both tests read the files of that one run.
class NgspiceWrdata : public ::testing::Test {
protected:
    // The control block writes every layout from one transient run by toggling wr_vecnames and
    // wr_singlescale between wrdata calls: plain.txt has neither, names.txt has names, single.txt
    // has both, single-plain.txt has only single scale. The AC and DC runs come after that, and
    // their order of set and unset leaves ac.txt and dc.txt with names and a time column per
    // vector, and dc-single.txt with names and one scale.
    static void SetUpTestSuite() {
        folder_ = new reader_test::TempDir;
        // A series R-L at the mains: v(a) the source, v(b) the inductor, i(V1) the current.
        folder_->Write("rl.cir", "* series R-L at the mains\n"
                                 "V1 a 0 DC 0 AC 1 SIN(0 325 50)\n"
                                 "R1 a b 10\nL1 b 0 10m\n"
                                 ".control\n"
                                 "tran 20u 40m\n"
                                 "wrdata plain.txt v(a) v(b) i(V1)\n"
                                 "set wr_vecnames\n"
                                 "wrdata names.txt v(a) v(b) i(V1)\n"
                                 "set wr_singlescale\n"
                                 "wrdata single.txt v(a) v(b) i(V1)\n"
                                 "unset wr_vecnames\n"
                                 "wrdata single-plain.txt v(a) v(b) i(V1)\n"
                                 "set wr_vecnames\n"
                                 "unset wr_singlescale\n"
                                 "ac dec 5 10 1k\n"
                                 "wrdata ac.txt v(b) i(V1)\n"
                                 "dc V1 0 5 1\n"
                                 "wrdata dc.txt v(b) i(V1)\n"
                                 "set wr_singlescale\n"
                                 "wrdata dc-single.txt v(b) i(V1)\n"
                                 "quit 0\n"
                                 ".endc\n.end\n");
        // Changing into the folder makes wrdata's relative file names land there, and the log goes
        // beside them. The macro is joined to the neighbouring literals, so it must expand to a
        // quoted string.
        const std::string command = "cd '" + folder_->Path().string() +
                                    "' && '" TERVALONDA_NGSPICE "' -b rl.cir > ngspice.log 2>&1";
        // The outcome is kept rather than asserted here, so each test can fail on its own in
        // SetUp.
        ran_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    // Stops each test before it reads files that a failed run may not have written.
    void SetUp() override { ASSERT_TRUE(ran_) << "ngspice failed, see its log"; }

    // Valid only between SetUpTestSuite and TearDownTestSuite, while folder_ is set.
    static std::filesystem::path File(const char* name) { return folder_->Path() / name; }

    static reader_test::TempDir* folder_;
    static bool ran_;
};

reader_test::TempDir* NgspiceWrdata::folder_ = nullptr;
bool NgspiceWrdata::ran_ = false;

TEST_F(NgspiceWrdata, EachLayoutGivesTheVectorsInTheirOrderAndNoTimeColumn) {
    struct Layout {
        const char* file;
        bool timeBeforeEveryVector;
        std::vector<std::string> names;
    };
    // Without a row of names the reader is expected to name the vectors "Vektor 1" to "Vektor 3"
    // itself.
    const std::vector<Layout> layouts = {
        {"plain.txt", true, {"Vektor 1", "Vektor 2", "Vektor 3"}},
        {"names.txt", true, {"v(a)", "v(b)", "i(V1)"}},
        {"single.txt", false, {"v(a)", "v(b)", "i(V1)"}},
        {"single-plain.txt", false, {"Vektor 1", "Vektor 2", "Vektor 3"}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.file);
        const ReadResult result = measurement::ReadSampledFile(File(layout.file));
        ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
        const measurement::SampledRecord& record = *result.value;
        EXPECT_EQ(record.format, "ngspice wrdata");
        ASSERT_EQ(record.columns.size(), 3u);
        for (std::size_t v = 0; v < 3; ++v) {
            EXPECT_EQ(record.columns[v].name, layout.names[v]);
        }
        const bool named = layout.names[0] != "Vektor 1";
        // Voltage and current columns are checked only when names exist: v(a) at index 0, i(V1) at
        // index 2.
        if (named) {
            EXPECT_EQ(record.voltageColumn, 0u);
            EXPECT_EQ(record.currentColumn, 2u);
        }
        const auto rows = Rows(File(layout.file), named);
        ASSERT_EQ(record.SampleCount(), rows.size());
        // The time must come as listed points so that points[k] can be compared with each row's
        // first field.
        ASSERT_FALSE(record.time.IsEven());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Six fields are time and value for each of three vectors; four are one time and three
            // values.
            ASSERT_EQ(rows[k].size(), layout.timeBeforeEveryVector ? 6u : 4u);
            ASSERT_EQ(record.time.points[k], rows[k][0]) << "row " << k;
            for (std::size_t v = 0; v < 3; ++v) {
                // Field 0 is the time. For vector 2 (v = 1) this gives field 3 with a time before
                // every vector and field 2 with one time column, so the repeated time columns are
                // never compared.
                const std::size_t field = layout.timeBeforeEveryVector ? 2 * v + 1 : v + 1;
                ASSERT_EQ(record.columns[v].samples[k], rows[k][field])
                    << "row " << k << ", vector " << v + 1;
            }
        }
    }
}

TEST_F(NgspiceWrdata, AnAcAnalysisAndADcSweepAreRefusedAsSuch) {
    const ReadResult ac = measurement::ReadSampledFile(File("ac.txt"));
    ASSERT_TRUE(ac.fault);
    EXPECT_EQ(ac.fault->kind, measurement::FaultKind::NotAWaveform);
    EXPECT_NE(ac.fault->detail.find("Spektrum, kein Zeitverlauf"), std::string::npos)
        << ac.fault->detail;
    for (const char* file : {"dc.txt", "dc-single.txt"}) {
        const ReadResult dc = measurement::ReadSampledFile(File(file));
        ASSERT_TRUE(dc.fault) << file;
        EXPECT_EQ(dc.fault->kind, measurement::FaultKind::NotAWaveform);
        EXPECT_NE(dc.fault->detail.find("DC-Sweep, keine Transientenanalyse"), std::string::npos)
            << dc.fault->detail;
        EXPECT_EQ(dc.fault->line, 1u);
    }
}

} // namespace
#endif
