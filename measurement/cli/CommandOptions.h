// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options of `tervalonda --analyze`, for one phase and with --three-phase, read in one
// pass, and the loop over the files that both commands share: a file's fault is named with
// its place, and the exit code says what went wrong (2: an option, 3: a file).

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "measurement/Fault.h"
#include "measurement/RecordAnalysis.h"
#include "measurement/ThreePhase.h"
#include "measurement/readers/SampledFile.h"

namespace measurement::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitWrongOption = 2;
inline constexpr int kExitUnreadable = 3;

struct CommandOptions {
    std::vector<std::string> files;
    std::optional<std::string> currentFile;      // one phase only
    RecordAnalysisOptions analysis;              // one phase; its harmonics and scales serve both
    std::optional<ThreePhaseOptions> threePhase; // with --three-phase
    ReadOptions reading;
    bool csv = false;
    bool help = false;
};

// The arguments after the program's name; a fault of kind WrongOptions where they are wrong.
Result<CommandOptions> ParseCommandOptions(std::span<const std::string> arguments);

// "tervalonda: FILE: Zeile 3: …".
std::string LocatedMessage(const std::string& file, const Fault& fault);

// Runs `analyze` for every file (it writes its output and returns a fault or nothing),
// writes each fault to `err` and returns the exit code: 2 where a file's columns do not fit
// the options (they must change before a second run), else 3 where a file failed, else 0.
int AnalyzeEachFile(const CommandOptions& options, std::ostream& err,
                    const std::function<std::optional<Fault>(const std::string& file)>& analyze);

} // namespace measurement::cli
