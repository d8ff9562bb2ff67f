// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis alone, on records already in memory: 10 million samples of u and i (the
// command line's benchmark file), even steps, H = 50, f1 found or given; and uneven steps.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "measurement/HarmonicAnalysis.h"

namespace {

struct Record {
    measurement::TimeBase time;
    std::vector<double> voltage;
    std::vector<double> current;
};

// A rectifier-like current and a slightly distorted voltage of 50 Hz, 1 MHz sampling.
const Record& BenchRecord(bool uneven) {
    static Record records[2];
    Record& r = records[uneven ? 1 : 0];
    if (!r.voltage.empty()) {
        return r;
    }
    constexpr std::size_t kSamples = 10'000'000;
    constexpr double kTwoPi = 6.283185307179586;
    std::mt19937 random(1);
    std::uniform_real_distribution<double> step(0.5e-6, 1.5e-6);
    r.time.step = 1e-6;
    double t = 0.0;
    r.voltage.resize(kSamples);
    r.current.resize(kSamples);
    for (std::size_t k = 0; k < kSamples; ++k) {
        if (uneven) {
            r.time.points.push_back(t);
            t += step(random);
        } else {
            t = 1e-6 * static_cast<double>(k);
        }
        const double phase = kTwoPi * 49.98 * t;
        r.voltage[k] = 325.0 * std::sin(phase) + 6.0 * std::sin(5.0 * phase + 0.3);
        double current = 0.0;
        for (int n = 1; n <= 39; n += 2) {
            current += 8.0 / n * std::sin(n * (phase - 0.2));
        }
        r.current[k] = current;
    }
    return r;
}

void Analyze(benchmark::State& state, bool uneven, bool given, unsigned threads = 0) {
    const Record& r = BenchRecord(uneven);
    measurement::HarmonicAnalysisOptions options;
    options.threads = threads;
    options.harmonics = 50;
    if (given) {
        options.fundamentalHz = 49.98L;
    }
    for (auto _ : state) {
        auto result = measurement::AnalyzeHarmonics(r.time, r.voltage, r.current, options);
        if (!result.value) {
            state.SkipWithError(measurement::FaultMessage(*result.fault).c_str());
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}

void BM_EvenFound(benchmark::State& state) {
    Analyze(state, false, false);
}
void BM_EvenGiven(benchmark::State& state) {
    Analyze(state, false, true);
}
void BM_UnevenGiven(benchmark::State& state) {
    Analyze(state, true, true);
}
// One thread: the CPU time is the work itself, whatever else the machine runs.
void BM_EvenFoundOneThread(benchmark::State& state) {
    Analyze(state, false, false, 1);
}
void BM_EvenGivenOneThread(benchmark::State& state) {
    Analyze(state, false, true, 1);
}

BENCHMARK(BM_EvenFound)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EvenGiven)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnevenGiven)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EvenFoundOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvenGivenOneThread)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
