// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read record analysed whole: which column is u and which is i (or the one signal that a
// file of one channel holds), each signal scaled by its role's factor, the fundamental and
// the harmonics, and the power figures for H harmonics where both signals are there.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/PowerDefinitions.h"
#include "measurement/HarmonicAnalysis.h"
#include "measurement/HarmonicPower.h"
#include "measurement/readers/SampledRecord.h"

namespace measurement {

struct RecordAnalysisOptions {
    // A signal column's number counting from 1 (the time column not counted) or its
    // header's name; empty: what the file says, else the first two signal columns.
    std::optional<std::string> voltageColumn;
    std::optional<std::string> currentColumn;
    // The file's values of that signal times this factor: a WAV's full scale in V or A, a
    // current probe's amperes per volt. They follow the role, never the column's position.
    double voltageScale = 1.0;
    double currentScale = 1.0;
    HarmonicAnalysisOptions harmonics;
};

struct RecordAnalysis {
    // Indices into the record's columns; a record of one signal has one of them.
    std::optional<std::size_t> voltageColumn;
    std::optional<std::size_t> currentColumn;
    HarmonicAnalysis harmonics; // the absent signal's part stays empty
    // Only where both signals are there.
    std::optional<HarmonicPowerDecomposition> power;
    std::optional<analysis::PowerDefinitions> definitions;

    bool HasBoth() const { return voltageColumn.has_value() && currentColumn.has_value(); }
};

using RecordAnalysisResult = Result<RecordAnalysis>;

// The column that `wanted` names: a number counting from 1 first, then a header's name as
// written, then one that differs only in the case of its letters.
std::optional<std::size_t> FindColumn(const SampledRecord& record, std::string_view wanted);

// Chooses u and i, multiplies their columns in place by the options' factors (a scaled
// column takes its role's unit, and a note says so) and analyses them. A record of one
// signal column is analysed as that signal alone: a current where the file or the options
// say so, else a voltage.
RecordAnalysisResult AnalyzeRecord(SampledRecord& record,
                                   const RecordAnalysisOptions& options = {});

} // namespace measurement
