// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a file and analyses it as `tervalonda --analyze` does, timing the two apart: the
// reading is the readers' part, the rest the engine's.
//   analyze_file_timing FILE [--harmonics N]

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "measurement/RecordAnalysis.h"
#include "measurement/readers/SampledFile.h"

namespace {

// Processor seconds of all the process's threads so far: less swayed than wall-clock time
// by whatever else the machine runs.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: analyze_file_timing FILE [--harmonics N]\n", stderr);
        return 2;
    }
    measurement::RecordAnalysisOptions options;
    if (argc > 3 && std::string(argv[2]) == "--harmonics") {
        options.harmonics.harmonics = std::strtoul(argv[3], nullptr, 10);
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double startCpu = ProcessorSeconds();
    measurement::ReadResult read = measurement::ReadSampledFile(argv[1]);
    const auto readDone = Clock::now();
    const double readCpu = ProcessorSeconds();
    if (!read.value) {
        std::fprintf(stderr, "%s\n", measurement::FaultMessage(*read.fault).c_str());
        return 3;
    }
    const measurement::RecordAnalysisResult result =
        measurement::AnalyzeRecord(*read.value, options);
    const auto analysed = Clock::now();
    const double analysedCpu = ProcessorSeconds();
    if (!result.value) {
        std::fprintf(stderr, "%s\n", measurement::FaultMessage(*result.fault).c_str());
        return 3;
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    std::printf("read %.3f s (processor %.3f s), analysed %.3f s (processor %.3f s); %zu samples, "
                "f1 %.9f Hz, %zu periods, H %zu\n",
                seconds(readDone - start), readCpu - startCpu, seconds(analysed - readDone),
                analysedCpu - readCpu, read.value->SampleCount(),
                static_cast<double>(result.value->harmonics.fundamentalHz),
                result.value->harmonics.periods, result.value->harmonics.harmonics);
    return 0;
}
