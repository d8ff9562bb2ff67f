// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "SampledFile.h"

namespace measurement {
namespace {

ReadResult Fail(std::string message) {
    ReadResult result;
    result.error = ReadError{std::move(message), 0, false};
    return result;
}

double TimeAt(const TimeBase& time, std::size_t k) {
    return time.IsEven() ? time.start + static_cast<double>(k) * time.step : time.points[k];
}

double SmallestStep(const TimeBase& time, std::size_t count) {
    if (time.IsEven()) {
        return time.step;
    }
    double smallest = HUGE_VAL;
    for (std::size_t k = 1; k < count; ++k) {
        smallest = std::min(smallest, time.points[k] - time.points[k - 1]);
    }
    return smallest;
}

} // namespace

ReadResult CombineChannelFiles(SampledRecord voltage, SampledRecord current) {
    if (voltage.columns.empty() || current.columns.empty()) {
        return Fail("Eine der beiden Dateien enthält keine Signalspalte.");
    }
    const std::size_t count = voltage.SampleCount();
    if (current.SampleCount() != count) {
        return Fail("Die beiden Dateien haben verschieden viele Abtastwerte (" +
                    std::to_string(count) + " und " + std::to_string(current.SampleCount()) + ").");
    }
    // The two files of one acquisition share their time axis; a hundredth of the smallest
    // step allows for the rounding of the printed times.
    const double tolerance =
        0.01 * std::min(SmallestStep(voltage.time, count), SmallestStep(current.time, count));
    bool same = true;
    if (voltage.time.IsEven() && current.time.IsEven()) {
        same = std::fabs(voltage.time.start - current.time.start) <= tolerance &&
               std::fabs(voltage.time.step - current.time.step) * static_cast<double>(count) <=
                   tolerance;
    } else {
        for (std::size_t k = 0; k < count && same; ++k) {
            same = std::fabs(TimeAt(voltage.time, k) - TimeAt(current.time, k)) <= tolerance;
        }
    }
    if (!same) {
        return Fail("Die beiden Dateien haben verschiedene Zeitachsen; sie stammen nicht "
                    "aus derselben Aufzeichnung.");
    }
    const std::size_t u = voltage.voltageColumn.value_or(0) < voltage.columns.size()
                              ? voltage.voltageColumn.value_or(0)
                              : 0;
    const std::size_t i = current.currentColumn.value_or(0) < current.columns.size()
                              ? current.currentColumn.value_or(0)
                              : 0;

    SampledRecord record;
    record.format =
        voltage.format == current.format ? voltage.format : voltage.format + " + " + current.format;
    record.time = std::move(voltage.time);
    record.columns.push_back(std::move(voltage.columns[u]));
    record.columns.push_back(std::move(current.columns[i]));
    if (record.columns[0].name == record.columns[1].name) {
        record.columns[0].name += " (u)";
        record.columns[1].name += " (i)";
    }
    record.voltageColumn = 0;
    record.currentColumn = 1;
    record.notes.push_back("u und i aus zwei Dateien zusammengeführt.");
    for (std::string& note : voltage.notes) {
        record.notes.push_back("u: " + std::move(note));
    }
    for (std::string& note : current.notes) {
        record.notes.push_back("i: " + std::move(note));
    }
    ReadResult result;
    result.record = std::move(record);
    return result;
}

} // namespace measurement
