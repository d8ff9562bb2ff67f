// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAnalysis.h"

#include <utility>

namespace measurement {
namespace {

// Overwrites whatever file the reader or analysis put in the fault, so the caller learns which
// file it came from.
FileAnalysisResult Failed(Fault fault, FaultFile file) {
    fault.file = file;
    return FileAnalysisResult::Failed(std::move(fault));
}

} // namespace

FileAnalysisResult AnalyzeFile(const FileAnalysisRequest& request) {
    // The first file is read with the caller's options, including the step of a stepped run and
    // the progress callback.
    ReadResult read = ReadSampledFile(request.file, request.reading);
    if (read.fault) {
        return Failed(std::move(*read.fault), FaultFile::First);
    }
    if (request.secondFile) {
        // Apart from progress, the second file is read with default options.
        ReadOptions other;
        // A stepped run's choice belongs to the first file; cancel reaches both.
        if (request.reading.progress) {
            // The fraction the second reader reports is thrown away and 1.0 is passed on, so the
            // progress shown never falls back. The callback's answer still decides whether reading
            // goes on. The lambda captures `request` by reference and must not outlive this call.
            other.progress = [&](double) { return request.reading.progress(1.0); };
        }
        ReadResult more = ReadSampledFile(*request.secondFile, other);
        if (more.fault) {
            return Failed(std::move(*more.fault), FaultFile::Second);
        }
        // The voltage record goes first and the current record second, so the argument order flips
        // when the second file holds the voltage.
        read = request.secondIsCurrent
                   ? CombineChannelFiles(std::move(*read.value), std::move(*more.value))
                   : CombineChannelFiles(std::move(*more.value), std::move(*read.value));
        // A failure to join the two files is charged to both of them.
        if (read.fault) {
            return Failed(std::move(*read.fault), FaultFile::Both);
        }
    }
    if (request.analysing) {
        request.analysing();
    }
    SampledRecord& record = *read.value;
    // A fault found while analysing a record that was joined from two files belongs to both files.
    const FaultFile analysed = request.secondFile ? FaultFile::Both : FaultFile::First;
    if (request.threePhase) {
        ThreePhaseResult result = AnalyzeThreePhase(record, *request.threePhase);
        if (result.fault) {
            return Failed(std::move(*result.fault), analysed);
        }
        // The analysis has already finished here; a false answer throws its result away and
        // returns Cancelled instead.
        if (request.keepGoing && !request.keepGoing()) {
            return Failed(Fault::Cancel(), analysed);
        }
        // For a three-phase request, the one-phase analysis is left default-constructed.
        return FileAnalysisResult::Of(
            FileAnalysis{std::move(record), {}, std::move(*result.value)});
    }
    RecordAnalysisResult result = AnalyzeRecord(record, request.analysis);
    if (result.fault) {
        return Failed(std::move(*result.fault), analysed);
    }
    if (request.keepGoing && !request.keepGoing()) {
        return Failed(Fault::Cancel(), analysed);
    }
    return FileAnalysisResult::Of(FileAnalysis{std::move(record), std::move(*result.value), {}});
}

} // namespace measurement
