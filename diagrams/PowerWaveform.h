// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instantaneous power p(t) = u(t)·i(t) at the samples of the waveform plots.

#include <array>
#include <cstddef>

#include "Waveform.h"
#include "analysis/SignalCoefficients.h"

namespace diagrams {

struct PowerWaveform {
    std::array<long double, Waveform::kSampleCount> Samples{}; // Samples[k - kFirstSample], W
    // The extremes over all samples and the first k at which each occurs.
    long double Max = 0.0L;
    long double Min = 0.0L;
    int MaxSample = Waveform::kFirstSample;
    int MinSample = Waveform::kFirstSample;
    // The mean over one whole period, k = 0 .. 239: the active power P.
    long double Mean = 0.0L;

    long double Sample(int k) const {
        return Samples[static_cast<std::size_t>(k - Waveform::kFirstSample)];
    }
};

// p at each k is the product of the two plotted samples at that k.
PowerWaveform SamplePowerWaveform(const Waveform& voltage, const Waveform& current);
PowerWaveform SamplePowerWaveform(const analysis::SignalSpectrum& voltage,
                                  const analysis::SignalSpectrum& current);

} // namespace diagrams
