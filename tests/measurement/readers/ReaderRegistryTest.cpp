// SPDX-License-Identifier: GPL-3.0-or-later
// The table of formats as a caller meets it: a file goes to its format's reader by its
// content, whatever its name, and a reader that is forced on another format's file says
// which format it looked for.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "measurement/readers/SampledBytes.h"
#include "measurement/readers/SampledFile.h"

namespace {

using measurement::ReadResult;
using measurement::SampledFileKind;

TEST(ReaderRegistry, AForcedReaderNamesTheFormatItLookedFor) {
    struct Forced {
        SampledFileKind kind;
        std::string text;
        std::string message;
    };
    const std::string rigol = "X,CH1,CH2,Start,Increment,\nSequence,Volt,Volt,-6.0e-03,2.0e-06\n"
                              "0,1.0,2.0,\n1,1.5,2.5,\n";
    const std::vector<Forced> cases = {
        {SampledFileKind::Wav, rigol,
         "Die Datei hat nicht den Aufbau einer Datei im Format „WAV“."},
        {SampledFileKind::SpiceRaw, rigol,
         "Die Datei hat nicht den Aufbau einer Datei im Format „SPICE raw“."},
        {SampledFileKind::PicoScope, rigol,
         "Die Datei hat nicht den Aufbau einer Datei im Format „PicoScope CSV“."},
        {SampledFileKind::SiglentLegacy, rigol,
         "Die Datei hat nicht den Aufbau einer Datei im Format „Siglent CSV "
         "(SDS1000CML+/CFL/DL)“."},
    };
    for (const Forced& forced : cases) {
        const ReadResult result = measurement::ReadSampledBytes(forced.text, {}, forced.kind);
        ASSERT_TRUE(result.fault);
        EXPECT_EQ(result.fault->kind, measurement::FaultKind::NotOfFormat);
        EXPECT_EQ(measurement::FaultMessage(*result.fault), forced.message);
        const auto preview = measurement::PreviewSampledBytes(forced.text, forced.kind);
        EXPECT_FALSE(preview.value);
        ASSERT_TRUE(preview.fault);
        EXPECT_EQ(preview.fault->kind, measurement::FaultKind::NotOfFormat);
        EXPECT_EQ(measurement::FaultMessage(*preview.fault), forced.message);
    }
}

#ifdef TERVALONDA_NGSPICE
// The values of a wrdata file with one time column and names, row by row.
std::vector<std::vector<double>> Rows(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<double> row;
        std::string field;
        while (fields >> field) {
            row.push_back(std::strtod(field.c_str(), nullptr));
        }
        if (!row.empty()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// ngspice writes the same transient analysis as a binary and an ASCII raw file and as text;
// named like any data file, the raw files are read as raw files, and hold what the text holds.
TEST(ReaderRegistry, RawFilesAreRecognisedByTheirContentWhateverTheirName) {
    reader_test::TempDir dir;
    dir.Write("rl.cir", "* series R-L at the mains\n"
                        "V1 a 0 SIN(0 325 50)\nR1 a b 10\nL1 b 0 10m\n"
                        ".control\n"
                        "tran 20u 40m\n"
                        "write binary.dat v(a) i(V1)\n"
                        "set filetype=ascii\n"
                        "write ascii.dat v(a) i(V1)\n"
                        "set wr_singlescale\nset wr_vecnames\n"
                        "wrdata text.txt v(a) i(V1)\n"
                        "quit 0\n"
                        ".endc\n.end\n");
    const std::string command =
        "cd '" + dir.Path().string() + "' && '" TERVALONDA_NGSPICE "' -b rl.cir > ngspice.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "ngspice failed, see its log";
    const auto rows = Rows(dir.Path() / "text.txt");
    ASSERT_GT(rows.size(), 1000u);

    for (const auto& [file, format] :
         {std::pair{"binary.dat", "ngspice raw"}, std::pair{"ascii.dat", "ngspice raw (ASCII)"}}) {
        SCOPED_TRACE(file);
        const ReadResult result = measurement::ReadSampledFile(dir.Path() / file);
        ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
        const measurement::SampledRecord& record = *result.value;
        EXPECT_EQ(record.format, format);
        ASSERT_EQ(record.columns.size(), 2u);
        ASSERT_EQ(record.SampleCount(), rows.size());
        // The text holds nine significant digits of what the raw file holds.
        for (std::size_t k = 0; k < rows.size(); ++k) {
            ASSERT_NEAR(record.time.points[k], rows[k][0], 1e-8 * std::fabs(rows[k][0]));
            for (std::size_t c = 0; c < 2; ++c) {
                ASSERT_NEAR(record.columns[c].samples[k], rows[k][c + 1],
                            1e-8 * std::fabs(rows[k][c + 1]) + 1e-300)
                    << "row " << k << ", column " << c;
            }
        }
        const auto preview = measurement::PreviewSampledFile(dir.Path() / file);
        ASSERT_TRUE(preview.value) << measurement::FaultMessage(*preview.fault);
        EXPECT_EQ(preview.value->format, format);
    }
}
#endif

} // namespace
