// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One path from a file to its analysis, for the command line and the measurement window
// alike: reading the file (and the other channel's file of the same acquisition), joining
// the two, choosing and scaling the signals, and the analysis, with progress and cancel.

#include <filesystem>
#include <functional>
#include <optional>

#include "measurement/RecordAnalysis.h"
#include "measurement/ThreePhase.h"
#include "measurement/readers/SampledFile.h"

namespace measurement {

struct FileAnalysisRequest {
    std::filesystem::path file;
    // A second file of one channel (a scope that writes a file per channel): the current,
    // or the voltage where `secondIsCurrent` is false.
    std::optional<std::filesystem::path> secondFile;
    bool secondIsCurrent = true;
    ReadOptions reading; // the step of a stepped run; progress over both files
    RecordAnalysisOptions analysis;
    // A three-phase record: its columns and scales (`analysis` then goes unused).
    std::optional<ThreePhaseOptions> threePhase;
    // Called once the files are read, before the analysis starts.
    std::function<void()> analysing;
    // Asked after the analysis: false discards it as cancelled.
    std::function<bool()> keepGoing;
};

struct FileAnalysis {
    SampledRecord record;                         // as analysed: joined, the chosen signals scaled
    RecordAnalysis analysis;                      // one phase
    std::optional<ThreePhaseAnalysis> threePhase; // where the request asked for three
};

// A fault says by its `file` which of the two files it belongs to; a three-phase record's
// columns that do not fit are WrongOptions or MissingColumn, a stop by the user Cancelled.
using FileAnalysisResult = Result<FileAnalysis>;

FileAnalysisResult AnalyzeFile(const FileAnalysisRequest& request);

} // namespace measurement
