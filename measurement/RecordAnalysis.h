// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read record analysed whole: which column is u and which is i, the fundamental and the
// harmonics of both, and the power figures for H harmonics.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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
    HarmonicAnalysisOptions harmonics;
};

struct RecordAnalysis {
    std::size_t voltageColumn = 0; // indices into the record's columns
    std::size_t currentColumn = 1;
    HarmonicAnalysis harmonics;
    HarmonicPowerDecomposition power;
    analysis::PowerDefinitions definitions;
};

struct RecordAnalysisResult {
    std::optional<RecordAnalysis> analysis;
    std::optional<AnalysisError> error; // exactly one of the two is set
};

// The column that `wanted` names: a number counting from 1 first, then a header's name as
// written, then one that differs only in the case of its letters.
std::optional<std::size_t> FindColumn(const SampledRecord& record, std::string_view wanted);

RecordAnalysisResult AnalyzeRecord(const SampledRecord& record,
                                   const RecordAnalysisOptions& options = {});

} // namespace measurement
