// SPDX-License-Identifier: GPL-3.0-or-later
// The text reader's speed next to what counting the lines of the same text costs (wc -l's
// work): a `time,u,i` CSV of 2,000,000 rows (about 96 MB), in memory and from a file in the
// page cache. The ratio of the two is the figure to watch.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "measurement/readers/SampledBytes.h"
#include "measurement/readers/SampledFile.h"

namespace {

constexpr std::size_t kRows = 2000000;

// Built once on first use and shared by every benchmark, so generating the text never falls inside
// a timed loop. A row is about 48 bytes: 16 for the time, up to 15 for each signed value, two
// commas and a newline.
const std::string& Csv() {
    static const std::string text = [] {
        std::string csv = "time,u,i\n";
        csv.reserve(kRows * 48);
        char line[96];
        for (std::size_t k = 0; k < kRows; ++k) {
            const double t = static_cast<double>(k) * 5e-6;
            // snprintf returns the characters written without the terminator; 96 bytes hold the
            // longest row, so n is never cut short.
            const int n =
                std::snprintf(line, sizeof line, "%.10e,%.8e,%.8e\n", t,
                              325.0 * std::sin(314.159 * t), 12.3 * std::sin(314.159 * t - 0.5));
            csv.append(line, static_cast<std::size_t>(n));
        }
        return csv;
    }();
    return text;
}

// Written on the first call, which ReadFile makes before its loop.
const std::filesystem::path& CsvFile() {
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / "tervalonda-reader-bench.csv";
        std::ofstream(file, std::ios::binary) << Csv();
        return file;
    }();
    return path;
}

// The baseline touches every byte once, finding each newline with memchr; DoNotOptimize keeps the
// count from being dropped.
void CountLines(benchmark::State& state) {
    const std::string& text = Csv();
    for (auto _ : state) {
        std::size_t lines = 0;
        const char* p = text.data();
        const char* end = p + text.size();
        while ((p = static_cast<const char*>(
                    std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr) {
            ++lines;
            ++p;
        }
        benchmark::DoNotOptimize(lines);
    }
    // Bytes per second make the three benchmarks' throughput directly comparable.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(CountLines)->Unit(benchmark::kMillisecond);

void ReadInMemory(benchmark::State& state) {
    const std::string& text = Csv();
    for (auto _ : state) {
        auto result = measurement::ReadSampledBytes(text);
        if (!result.value) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
// Wall-clock time counts any work the reader does on threads other than the benchmark's own.
BENCHMARK(ReadInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadFile(benchmark::State& state) {
    const auto& path = CsvFile();
    for (auto _ : state) {
        auto result = measurement::ReadSampledFile(path);
        if (!result.value) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(result);
    }
    // The file holds exactly the Csv text, so its size gives the bytes read.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Csv().size()));
}
BENCHMARK(ReadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // The error_code overload means a missing file, as when ReadFile was filtered out and never
    // wrote it, does not throw.
    std::filesystem::remove(std::filesystem::temp_directory_path() / "tervalonda-reader-bench.csv",
                            ignored);
    return 0;
}
