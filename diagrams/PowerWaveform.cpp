// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerWaveform.h"

#include <cstddef>

namespace diagrams {

namespace {

constexpr int kSamplesPerPeriod = 240;

} // namespace

// Multiplies the two waveforms sample by sample at the same index, so both must come from the same
// k grid.
PowerWaveform SamplePowerWaveform(const Waveform& voltage, const Waveform& current) {
    PowerWaveform power;
    for (std::size_t s = 0; s < Waveform::kSampleCount; ++s) {
        power.Samples[s] = voltage.Samples[s] * current.Samples[s];
    }

    // The extremes start from the first sample (index 0 is kFirstSample), and the loop begins at
    // the next k. Strict comparisons keep the first k at which a value occurs, and
    // MaxSample/MinSample keep kFirstSample if that first sample is the extreme.
    power.Max = power.Samples[0];
    power.Min = power.Samples[0];
    for (int k = Waveform::kFirstSample + 1; k <= Waveform::kLastSample; ++k) {
        const long double p = power.Sample(k);
        if (p > power.Max) {
            power.Max = p;
            power.MaxSample = k;
        }
        if (p < power.Min) {
            power.Min = p;
            power.MinSample = k;
        }
    }

    // 240 equally spaced samples average a trigonometric polynomial of degree 6 exactly.
    long double sum = 0.0L;
    // Only k = 0 .. 239, one full period, enters the mean; the samples before k = 0 are plotted
    // but not averaged.
    for (int k = 0; k < kSamplesPerPeriod; ++k) {
        sum = power.Sample(k) + sum;
    }
    power.Mean = sum / static_cast<long double>(kSamplesPerPeriod);
    return power;
}

PowerWaveform SamplePowerWaveform(const analysis::SignalSpectrum& voltage,
                                  const analysis::SignalSpectrum& current) {
    // Samples each spectrum with SampleWaveform, then reuses the overload above.
    return SamplePowerWaveform(SampleWaveform(voltage), SampleWaveform(current));
}

} // namespace diagrams
