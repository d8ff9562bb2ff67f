// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one sampled file and prints what the reader made of it, with the time taken: for
// looking at a file by hand and for measuring speed and peak memory
// (/usr/bin/time -f %M sampled_read_driver FILE).
//   sampled_read_driver FILE [--step K] [--current-file FILE]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "measurement/readers/SampledFile.h"

namespace {

// %.17g prints enough digits to tell any two doubles apart. Columns are numbered from 1, and "(u)"
// and "(i)" mark the columns the reader chose as voltage and current.
void Print(const measurement::SampledRecord& record) {
    std::printf("format: %s\nsamples: %zu\n", record.format.c_str(), record.SampleCount());
    if (record.time.IsEven()) {
        std::printf("time: even, start %.17g, step %.17g\n", record.time.start, record.time.step);
    } else {
        std::printf("time: listed, %.17g … %.17g\n", record.time.points.front(),
                    record.time.points.back());
    }
    for (std::size_t c = 0; c < record.columns.size(); ++c) {
        const auto& column = record.columns[c];
        std::printf("column %zu: \"%s\" [%s] first %.17g last %.17g%s%s\n", c + 1,
                    column.name.c_str(), column.unit.c_str(), column.samples.front(),
                    column.samples.back(), record.voltageColumn == c ? " (u)" : "",
                    record.currentColumn == c ? " (i)" : "");
    }
    for (const std::string& note : record.notes) {
        std::printf("note: %s\n", note.c_str());
    }
}

} // namespace

// Exit codes: 2 for usage, 3 when reading fails, 0 after printing.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [--step K] [--current-file FILE]\n", argv[0]);
        return 2;
    }
    measurement::ReadOptions options;
    const char* currentFile = nullptr;
    // Options come in pairs after FILE; an unknown option skips its value as well, and a last
    // option without a value is ignored.
    for (int a = 2; a + 1 < argc; a += 2) {
        const std::string_view option = argv[a];
        if (option == "--step") {
            // strtoul with base 10 gives 0 for text that is not a number.
            options.step = std::strtoul(argv[a + 1], nullptr, 10);
        } else if (option == "--current-file") {
            currentFile = argv[a + 1];
        }
    }
    // The time covers both reads and the combining, not the printing.
    const auto start = std::chrono::steady_clock::now();
    measurement::ReadResult result = measurement::ReadSampledFile(argv[1], options);
    // The current file is read only after the first read succeeds; if it fails, its fault replaces
    // the result, otherwise the two records are combined with the current file's record second.
    if (result.value && currentFile != nullptr) {
        measurement::ReadResult current = measurement::ReadSampledFile(currentFile, options);
        if (!current.value) {
            result = std::move(current);
        } else {
            result = measurement::CombineChannelFiles(std::move(*result.value),
                                                      std::move(*current.value));
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.value) {
        std::printf("error: %s\n", measurement::FaultMessage(*result.fault).c_str());
        return 3;
    }
    Print(*result.value);
    std::printf("read in %.3f s\n", seconds);
    return 0;
}
