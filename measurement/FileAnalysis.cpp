// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAnalysis.h"

#include <utility>

namespace measurement {
namespace {

FileAnalysisResult Failed(ReadError error, FaultSource source) {
    FileAnalysisResult result;
    result.fault = FileAnalysisFault{std::move(error), source, std::nullopt};
    return result;
}

} // namespace

FileAnalysisResult AnalyzeFile(const FileAnalysisRequest& request) {
    ReadResult read = ReadSampledFile(request.file, request.reading);
    if (read.error) {
        return Failed(std::move(*read.error), FaultSource::File);
    }
    if (request.secondFile) {
        ReadOptions other;
        // A stepped run's choice belongs to the first file; cancel reaches both.
        if (request.reading.progress) {
            other.progress = [&](double) { return request.reading.progress(1.0); };
        }
        ReadResult more = ReadSampledFile(*request.secondFile, other);
        if (more.error) {
            return Failed(std::move(*more.error), FaultSource::SecondFile);
        }
        read = request.secondIsCurrent
                   ? CombineChannelFiles(std::move(*read.record), std::move(*more.record))
                   : CombineChannelFiles(std::move(*more.record), std::move(*read.record));
        if (read.error) {
            return Failed(std::move(*read.error), FaultSource::Both);
        }
    }
    if (request.analysing) {
        request.analysing();
    }
    SampledRecord& record = *read.record;
    if (request.threePhase) {
        ThreePhaseResult analysed = AnalyzeThreePhase(record, *request.threePhase);
        if (analysed.error) {
            FileAnalysisResult result =
                Failed(ReadError{std::move(analysed.error->message), 0, false}, FaultSource::Both);
            if (analysed.error->fault != ThreePhaseFault::Analysis) {
                result.fault->threePhase = analysed.error->fault;
            }
            return result;
        }
        if (request.keepGoing && !request.keepGoing()) {
            return Failed(ReadError{{}, 0, true}, FaultSource::Both);
        }
        FileAnalysisResult result;
        result.analysis = FileAnalysis{std::move(record), {}, std::move(*analysed.analysis)};
        return result;
    }
    RecordAnalysisResult analysed = AnalyzeRecord(record, request.analysis);
    if (analysed.error) {
        return Failed(ReadError{std::move(analysed.error->message), 0, false}, FaultSource::Both);
    }
    if (request.keepGoing && !request.keepGoing()) {
        return Failed(ReadError{{}, 0, true}, FaultSource::Both);
    }
    FileAnalysisResult result;
    result.analysis = FileAnalysis{std::move(record), std::move(*analysed.analysis), {}};
    return result;
}

} // namespace measurement
