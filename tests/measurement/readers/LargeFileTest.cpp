// SPDX-License-Identifier: GPL-3.0-or-later
// Files large enough to be read on two threads, each on one half: the halves join without
// a seam, errors name their line in the whole file, progress is reported and can cancel,
// and the text is never held whole.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "measurement/readers/SampledBytes.h"
#include "measurement/readers/SampledFile.h"

namespace {

using measurement::ReadOptions;
using measurement::ReadResult;
using reader_test::Format;

// Rows of equal length, so the line where the data are split in two is known: the second
// half begins after the line that holds the middle byte.
constexpr std::size_t kRows = 300000;
const std::string kHeader = "t,u,i\n";

std::string Row(std::size_t k) {
    return Format("%012zu.5,%+.6e,%08zu\n", k, static_cast<double>(k % 1000) * 0.25, k % 77);
}

std::string Table() {
    std::string text = kHeader;
    text.reserve(kHeader.size() + kRows * Row(0).size());
    for (std::size_t k = 0; k < kRows; ++k) {
        text += Row(k);
    }
    return text;
}

// The index of the row that begins the second half.
std::size_t SecondHalfRow() {
    const std::size_t rowBytes = Row(0).size();
    const std::size_t middle = (kRows * rowBytes) / 2; // from the first data line
    return middle / rowBytes + 1;
}

void ExpectTable(const ReadResult& result) {
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    const auto& record = *result.value;
    ASSERT_EQ(record.SampleCount(), kRows);
    for (std::size_t k = 0; k < kRows; ++k) {
        ASSERT_EQ(record.time.points[k], static_cast<double>(k) + 0.5) << "row " << k;
        ASSERT_EQ(record.columns[0].samples[k], static_cast<double>(k % 1000) * 0.25);
        ASSERT_EQ(record.columns[1].samples[k], static_cast<double>(k % 77));
    }
}

TEST(LargeFile, BothHalvesJoinWithoutASeam) {
    const std::string text = Table();
    ASSERT_GT(text.size(), std::size_t{8} << 20); // large enough for two threads
    ExpectTable(measurement::ReadSampledBytes(text));
    reader_test::TempDir dir;
    ExpectTable(measurement::ReadSampledFile(dir.Write("gross.csv", text)));
}

TEST(LargeFile, ErrorsNameTheirLineInTheWholeFile) {
    const std::size_t second = SecondHalfRow();
    {
        std::string text = Table();
        const std::size_t row = kRows - 10;
        const std::size_t at = kHeader.size() + row * Row(0).size();
        text.replace(at, Row(row).size(), Format("%012zu.5,%+.6e\n", row, 1.0));
        const ReadResult result = measurement::ReadSampledBytes(text);
        ASSERT_TRUE(result.fault);
        EXPECT_EQ(result.fault->kind, measurement::FaultKind::Malformed);
        EXPECT_EQ(result.fault->line, row + 2);
        EXPECT_EQ(measurement::FaultMessage(*result.fault),
                  "Zeile " + std::to_string(row + 2) +
                      ": Die Zeile hat 2 statt 3 Spalten; die Spalte „i“ fehlt.");
    }
    {
        std::string text = Table();
        const std::size_t at = kHeader.size() + second * Row(0).size();
        const std::string back = Format("%012zu.5,%+.6e,%08zu\n", second - 2, 0.0, std::size_t{0});
        ASSERT_EQ(back.size(), Row(second).size());
        text.replace(at, back.size(), back);
        const ReadResult result = measurement::ReadSampledBytes(text);
        ASSERT_TRUE(result.fault);
        EXPECT_EQ(result.fault->line, second + 2);
        EXPECT_EQ(result.fault->column, 1u);
        EXPECT_EQ(measurement::FaultMessage(*result.fault),
                  "Zeile " + std::to_string(second + 2) + ", Spalte 1: Die Zeit läuft rückwärts (" +
                      std::to_string(second - 1) + ".5 s, dann " + std::to_string(second - 2) +
                      ".5 s).");
    }
    {
        // A line of more than 1 MiB in the second half.
        std::string text = Table();
        const std::size_t row = kRows - 100;
        const std::size_t at = kHeader.size() + row * Row(0).size();
        text.insert(at, std::string((std::size_t{1} << 20) + 1, '5') + "\n");
        const ReadResult result = measurement::ReadSampledBytes(text);
        ASSERT_TRUE(result.fault);
        EXPECT_EQ(result.fault->kind, measurement::FaultKind::NotOfFormat);
        EXPECT_EQ(result.fault->line, row + 2);
    }
}

TEST(LargeFile, ProgressRisesToOneAndCanCancel) {
    reader_test::TempDir dir;
    const auto path = dir.Write("gross.csv", Table());
    std::vector<double> fractions;
    ReadOptions options;
    options.progress = [&](double fraction) {
        fractions.push_back(fraction);
        return true;
    };
    ExpectTable(measurement::ReadSampledFile(path, options));
    ASSERT_FALSE(fractions.empty());
    for (std::size_t k = 1; k < fractions.size(); ++k) {
        EXPECT_GE(fractions[k], fractions[k - 1]);
    }
    EXPECT_EQ(fractions.back(), 1.0);

    options.progress = [](double fraction) { return fraction < 0.5; };
    const ReadResult cancelled = measurement::ReadSampledFile(path, options);
    ASSERT_TRUE(cancelled.fault);
    EXPECT_EQ(cancelled.fault->kind, measurement::FaultKind::Cancelled);
    EXPECT_FALSE(cancelled.value);
}

// Under AddressSanitizer the shadow memory and the quarantine make peak memory meaningless.
#if defined(__SANITIZE_ADDRESS__)
#define TERVALONDA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TERVALONDA_UNDER_ASAN 1
#endif
#endif

#ifndef TERVALONDA_UNDER_ASAN
// Peak memory of a child that reads the file: the samples as doubles and 64 MiB more at
// most. The rows are long (about 100 bytes for three numbers), so holding the text would
// break the limit by far.
TEST(LargeFile, TheTextIsNeverHeldWhole) {
    reader_test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "lang.csv";
    constexpr std::size_t kLongRows = 1500000;
    {
        std::ofstream out(path, std::ios::binary);
        out << "t,u,i\n";
        for (std::size_t k = 0; k < kLongRows; ++k) {
            out << Format("%.25e,%.30e,%.30e\n", static_cast<double>(k) * 1e-5, 0.125, -0.25);
        }
    }
    ASSERT_GT(std::filesystem::file_size(path), std::size_t{120} << 20);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const ReadResult result = measurement::ReadSampledFile(path);
        _exit(result.value && result.value->SampleCount() == kLongRows ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const long samplesKiB = static_cast<long>(kLongRows * 3 * sizeof(double) / 1024);
    EXPECT_LE(usage.ru_maxrss, samplesKiB + 64 * 1024)
        << "peak " << usage.ru_maxrss / 1024 << " MiB for " << samplesKiB / 1024
        << " MiB of samples";
}

// Blank lines count as lines but hold no samples: a file of little else takes no more memory
// than the densest table of its size would ("0,0,0\n": three doubles for six bytes), where
// a column slot per line would take 24 bytes for every byte of the file.
TEST(LargeFile, BlankLinesTakeNoMemoryAsIfTheyWereRows) {
    reader_test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "leer.csv";
    constexpr std::size_t kBlankLines = std::size_t{40} << 20;
    {
        std::ofstream out(path, std::ios::binary);
        out << "t,u,i\n0,1,2\n" << std::string(kBlankLines, '\n') << "1,3,4\n";
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const ReadResult result = measurement::ReadSampledFile(path);
        _exit(result.value && result.value->SampleCount() == 2 &&
                      result.value->columns[1].samples[1] == 4.0
                  ? 0
                  : 1);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto fileKiB = static_cast<long>(std::filesystem::file_size(path) / 1024);
    EXPECT_LE(usage.ru_maxrss, 4 * fileKiB + 64 * 1024)
        << "peak " << usage.ru_maxrss / 1024 << " MiB for a file of " << fileKiB / 1024 << " MiB";
}
#endif

} // namespace
