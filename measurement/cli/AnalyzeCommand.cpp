// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalyzeCommand.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <ostream>
#include <vector>

#include "AnalysisJson.h"
#include "AnalyzeUsage.h"
#include "CommandOptions.h"
#include "ThreePhaseCommand.h"
#include "measurement/FileAnalysis.h"
#include "measurement/RecordAnalysis.h"
#include "measurement/readers/ChannelFiles.h"
#include "measurement/readers/SampledFile.h"

namespace measurement {
namespace {

using namespace json_output;

using cli::CommandOptions;
using cli::kExitOk;
using cli::kExitWrongOption;
using cli::LocatedMessage;

// Keys come out in the order they are assigned, because Json is nlohmann::ordered_json, so every
// line lists them in this sequence.
Json Describe(const std::string& file, const SampledRecord& record, const RecordAnalysis& result) {
    const HarmonicAnalysis& h = result.harmonics;
    Json json;
    json["file"] = file;
    json["format"] = record.format;
    json["samples"] = record.SampleCount();
    json["fundamental_hz"] = Number(h.fundamentalHz);
    json["fundamental_given"] = h.fundamentalGiven;
    json["periods"] = h.periods;
    json["harmonics"] = h.harmonics;
    // The analysis window is written as a two-element array: start and end, in seconds.
    json["window_s"] = Json::array({Number(h.windowStart), Number(h.windowEnd)});
    json["time_origin_s"] = Number(h.timeOrigin);
    // A signal with no assigned column is written as null. Otherwise the column index picks that
    // column's header name from the record.
    const auto signal = [&](const std::optional<std::size_t>& column,
                            const AnalysedSignal& analysed) {
        return column ? Signal(analysed, record.columns[*column].name) : Json(nullptr);
    };
    json["voltage"] = signal(result.voltageColumn, h.voltage);
    json["current"] = signal(result.currentColumn, h.current);
    // When either the decomposition or the definitions are missing, all four power objects are
    // null, so these keys are present on every line.
    if (!result.power || !result.definitions) {
        json["power"] = nullptr;
        json["ieee1459"] = nullptr;
        json["fryze"] = nullptr;
        json["budeanu"] = nullptr;
    } else {
        const analysis::PowerDefinitions& d = *result.definitions;
        const HarmonicPowerDecomposition& p = *result.power;
        json["power"] = Power(p);
        json["ieee1459"] = {{"U", Number(d.U)},
                            {"I", Number(d.I)},
                            {"U1", Number(d.U1)},
                            {"I1", Number(d.I1)},
                            {"UH", Number(d.UH)},
                            {"IH", Number(d.IH)},
                            {"THD_U_percent", Percent(d.THD_U)},
                            {"THD_I_percent", Percent(d.THD_I)},
                            {"P", Number(d.P)},
                            {"P1", Number(d.P1)},
                            {"PH", Number(d.PH)},
                            {"Q1", Number(d.Q1)},
                            {"S", Number(d.S)},
                            {"S1", Number(d.S1)},
                            {"SN", Number(d.SN)},
                            {"DI", Number(d.DI)},
                            {"DV", Number(d.DV)},
                            {"SH", Number(d.SH)},
                            {"PF", Number(d.PF)},
                            {"PF1", Number(d.PF1)},
                            {"SN_S1", Number(d.SNOverS1)}};
        // Fryze's P and S are the same values as in the IEEE 1459 object; only N is added here.
        json["fryze"] = {{"P", Number(d.P)}, {"N", Number(d.N)}, {"S", Number(d.S)}};
        json["budeanu"] = {{"QB", Number(d.QB)},
                           {"DB", Number(d.DB)},
                           {"SumSn2", Number(d.SumSn2)},
                           {"Qd2", Number(d.Qd2)},
                           {"CrossTerm", Number(d.CrossTerm)}};
    }
    // The reader's notes come first, then the analysis notes. The single-signal hint that
    // AnalyzeFile pushes into record.notes lands in the first group.
    Json notes = Json::array();
    for (const std::string& note : record.notes) {
        notes.push_back(note);
    }
    for (const std::string& note : h.notes) {
        notes.push_back(note);
    }
    json["notes"] = notes;
    return json;
}

// Writes h.harmonics + 1 rows, n = 0 (DC) up to h.harmonics, so the default 50 gives 51 rows per
// file. The frequency column is n times the fundamental; for example, n = 3 at 50 Hz gives 150.
void WriteCsvRows(std::ostream& out, const std::string& file, const RecordAnalysis& result) {
    const HarmonicAnalysis& h = result.harmonics;
    // An absent signal or power leaves its fields empty.
    const auto field = [](bool present, const std::vector<long double>& values, std::size_t n) {
        return present && n < values.size() ? CsvNumber(values[n]) : std::string();
    };
    const bool u = result.voltageColumn.has_value();
    const bool i = result.currentColumn.has_value();
    const bool p = result.power.has_value();
    // The ternary binds to this empty vector when power is absent, so result.power is never
    // dereferenced while empty.
    static const std::vector<long double> kNone;
    for (std::size_t n = 0; n <= h.harmonics; ++n) {
        out << CsvField(file) << ',' << n << ','
            << CsvNumber(static_cast<long double>(n) * h.fundamentalHz) << ','
            << field(u, h.voltage.spectrum.A, n) << ',' << field(u, h.voltage.spectrum.Phi, n)
            << ',' << field(i, h.current.spectrum.A, n) << ','
            << field(i, h.current.spectrum.Phi, n) << ','
            << field(p, p ? result.power->P : kNone, n) << ','
            << field(p, p ? result.power->Qf : kNone, n) << '\n';
    }
}

// Reads (and joins, with --current-file) and analyses one file; its fault after a message.
std::optional<Fault> AnalyzeFile(const std::string& file, const CommandOptions& options,
                                 std::ostream& out, std::ostream& err) {
    FileAnalysisRequest request;
    request.file = file;
    if (options.currentFile) {
        request.secondFile = *options.currentFile;
    }
    request.reading = options.reading;
    request.analysis = options.analysis;
    // The joined name, such as "u.csv + i.csv", labels both the JSON and CSV output and any fault
    // that concerns both files.
    const std::string shownName = options.currentFile ? file + " + " + *options.currentFile : file;
    FileAnalysisResult analysed = measurement::AnalyzeFile(request);
    if (analysed.fault) {
        const Fault& fault = *analysed.fault;
        // The fault records which input it came from, so the message names that file rather than
        // always the first one.
        switch (fault.file) {
        case FaultFile::First:
            err << LocatedMessage(file, fault) << '\n';
            break;
        case FaultFile::Second:
            err << LocatedMessage(*options.currentFile, fault) << '\n';
            break;
        case FaultFile::Both:
            err << LocatedMessage(shownName, fault) << '\n';
            break;
        }
        // The message is written here; AnalyzeEachFile only uses the returned fault for the exit
        // code.
        return fault;
    }
    SampledRecord& record = analysed.value->record;
    const RecordAnalysis& result = analysed.value->analysis;
    // When only one signal was found and no --current-file was given, a note suggests that option.
    // It names a neighbouring file when OtherChannelFile finds one. The note appears in the JSON
    // notes but not in the CSV rows.
    if (!result.HasBoth() && !options.currentFile) {
        const std::filesystem::path sibling = OtherChannelFile(file);
        record.notes.push_back(
            sibling.empty()
                ? ShownText("Messung", "Die Datei enthält ein Signal; das andere aus einer "
                                       "zweiten Datei derselben Aufzeichnung nimmt --current-file "
                                       "DATEI.")
                : Sentence(ShownText("Messung", "Die Datei enthält ein Signal; „%1“ daneben "
                                                "stammt wohl aus derselben Aufzeichnung: "
                                                "--current-file %2 nimmt beide."),
                           {sibling.filename().string(), sibling.string()}));
    }
    if (options.csv) {
        WriteCsvRows(out, shownName, result);
    } else {
        out << Text(Describe(shownName, record, result)) << '\n';
    }
    // Flushing after each file lets its output appear before the next file, which may be slow or
    // fail, is read.
    out.flush();
    return std::nullopt;
}

} // namespace

int RunAnalyzeCommand(std::span<const std::string> arguments, std::ostream& out,
                      std::ostream& err) {
    Result<CommandOptions> parsed = cli::ParseCommandOptions(arguments);
    if (parsed.fault) {
        // A parse fault is reported without a file name, followed by a hint to --help. No file is
        // read.
        err << "tervalonda: " << FaultMessage(*parsed.fault) << '\n'
            << ShownText("Messung", "„tervalonda --help“ zeigt die Optionen.") << '\n';
        return kExitWrongOption;
    }
    const CommandOptions& options = *parsed.value;
    // Three-phase runs are handed over before --help is checked, so help together with
    // --three-phase is left to RunThreePhaseCommand.
    if (options.threePhase) {
        return RunThreePhaseCommand(options, out, err);
    }
    if (options.help) {
        out << ShownText("Messung", "Aufruf: tervalonda --analyze DATEI… [Optionen]") << "\n\n"
            << ShownText("Messung", kAnalyzeUsage) << ShownText("Messung", kThreePhaseUsage);
        return kExitOk;
    }
    if (options.csv) {
        // The header is written once, before any file. Its column order must match the fields
        // WriteCsvRows writes in each row.
        out << "file,n,frequency_hz,voltage_amplitude,voltage_phase_deg,current_amplitude,"
               "current_phase_deg,P,Qf\n";
    }
    // Every file is tried even after one fails; AnalyzeEachFile combines the faults into one exit
    // code.
    return cli::AnalyzeEachFile(options, err, [&](const std::string& file) {
        return AnalyzeFile(file, options, out, err);
    });
}

} // namespace measurement
