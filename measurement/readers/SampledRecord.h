// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sampled record as a file holds it: a time base and one or more signal columns, each as
// double samples. Readers fill it; the harmonic analysis reads it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace measurement {

// Either an even grid t_k = start + k·step (points empty) or the listed instants, strictly
// increasing (simulators write uneven steps; nothing may assume even ones).
struct TimeBase {
    double start = 0.0;
    double step = 0.0;
    std::vector<double> points;

    bool IsEven() const { return points.empty(); }
};

struct SignalColumn {
    std::string name; // the header's text ("CH1", "V(n001)", "I(R1)"), or "Spalte 2" without one
    // "V", "A", another unit as the file writes it ("m", "°C": no signal for u or i unless
    // chosen), or empty when the file does not say.
    std::string unit;
    std::vector<double> samples;
};

struct SampledRecord {
    std::string format; // what was recognised, in words: "Rigol CSV", "LTspice-Text", ...
    TimeBase time;
    std::vector<SignalColumn> columns; // the signal columns, without the time column
    // Which column is u and which is i where the file says so (units, V(…)/I(…)); empty
    // otherwise. Indices into `columns`.
    std::optional<std::size_t> voltageColumn;
    std::optional<std::size_t> currentColumn;
    // Notes for the user in German (a step picked, a scale applied, a DC part as recorded).
    std::vector<std::string> notes;

    std::size_t SampleCount() const { return columns.empty() ? 0 : columns.front().samples.size(); }
};

} // namespace measurement
