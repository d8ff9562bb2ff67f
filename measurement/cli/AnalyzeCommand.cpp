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
#include "ThreePhaseCommand.h"
#include "measurement/FileAnalysis.h"
#include "measurement/RecordAnalysis.h"
#include "measurement/readers/ChannelFiles.h"
#include "measurement/readers/SampledFile.h"

namespace measurement {
namespace {

using namespace json_output;

constexpr int kExitOk = 0;
constexpr int kExitWrongOption = 2;
constexpr int kExitUnreadable = 3;

struct CommandOptions {
    std::vector<std::string> files;
    std::optional<std::string> currentFile;
    RecordAnalysisOptions analysis;
    ReadOptions reading;
    bool csv = false;
    bool help = false;
};

struct OptionError {
    std::string message;
};

std::optional<OptionError> ReadOptionValue(const std::string& name, const std::string& value,
                                           CommandOptions& options) {
    const auto wrong = [&](const std::string& what) {
        return OptionError{"--" + name + " " + value + ": " + what};
    };
    if (name == "voltage") {
        options.analysis.voltageColumn = value;
    } else if (name == "current") {
        options.analysis.currentColumn = value;
    } else if (name == "current-file") {
        options.currentFile = value;
    } else if (name == "fundamental") {
        const std::optional<long double> hz = ParseNumber(value);
        if (!hz || !(*hz > 0.0L)) {
            return wrong("Die Grundfrequenz muss eine positive Zahl in Hz sein.");
        }
        options.analysis.harmonics.fundamentalHz = hz;
    } else if (name == "harmonics") {
        const std::optional<std::size_t> count = ParseCount(value);
        if (!count || *count < 1 || *count > kMostHarmonics) {
            return wrong("Die Zahl der Harmonischen muss eine ganze Zahl von 1 bis " +
                         std::to_string(kMostHarmonics) + " sein.");
        }
        options.analysis.harmonics.harmonics = *count;
    } else if (name == "step") {
        const std::optional<std::size_t> step = ParseCount(value);
        if (!step || *step < 1) {
            return wrong("Der Schritt muss eine ganze Zahl ab 1 sein.");
        }
        options.reading.step = step;
    } else if (name == "scale-voltage" || name == "scale-current") {
        const std::optional<long double> scale = ParseNumber(value);
        if (!scale || !(*scale > 0.0L) || !std::isfinite(static_cast<double>(*scale))) {
            return wrong("Der Faktor muss eine positive Zahl sein.");
        }
        (name == "scale-voltage" ? options.analysis.voltageScale : options.analysis.currentScale) =
            static_cast<double>(*scale);
    }
    return std::nullopt;
}

std::optional<OptionError> ParseArguments(std::span<const std::string> arguments,
                                          CommandOptions& options) {
    static const std::vector<std::string> kWithValue = {
        "voltage", "current",       "fundamental",   "harmonics",
        "step",    "scale-voltage", "scale-current", "current-file"};
    bool analyzeSeen = false;
    bool optionsEnded = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            options.files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--analyze" && !analyzeSeen) {
            analyzeSeen = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            options.help = true;
            continue;
        }
        if (argument == "--csv") {
            options.csv = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        if (argument.rfind("--", 0) != 0 ||
            std::find(kWithValue.begin(), kWithValue.end(), name) == kWithValue.end()) {
            return OptionError{"Unbekannte Option: " + argument};
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (k + 1 < arguments.size()) {
            value = arguments[++k];
        } else {
            return OptionError{"Der Option --" + name + " fehlt ihr Wert."};
        }
        if (auto error = ReadOptionValue(name, value, options)) {
            return error;
        }
    }
    if (options.help) {
        return std::nullopt;
    }
    if (options.files.empty()) {
        return OptionError{"Keine Datei angegeben: tervalonda --analyze DATEI…"};
    }
    if (options.currentFile && options.files.size() != 1) {
        return OptionError{"Mit --current-file wird genau eine Datei der Spannung angegeben."};
    }
    return std::nullopt;
}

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
    json["window_s"] = Json::array({Number(h.windowStart), Number(h.windowEnd)});
    json["time_origin_s"] = Number(h.timeOrigin);
    const auto signal = [&](const std::optional<std::size_t>& column,
                            const AnalysedSignal& analysed) {
        return column ? Signal(analysed, record.columns[*column].name) : Json(nullptr);
    };
    json["voltage"] = signal(result.voltageColumn, h.voltage);
    json["current"] = signal(result.currentColumn, h.current);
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
        json["fryze"] = {{"P", Number(d.P)}, {"N", Number(d.N)}, {"S", Number(d.S)}};
        json["budeanu"] = {{"QB", Number(d.QB)},
                           {"DB", Number(d.DB)},
                           {"SumSn2", Number(d.SumSn2)},
                           {"Qd2", Number(d.Qd2)},
                           {"CrossTerm", Number(d.CrossTerm)}};
    }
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

void WriteCsvRows(std::ostream& out, const std::string& file, const RecordAnalysis& result) {
    const HarmonicAnalysis& h = result.harmonics;
    // An absent signal or power leaves its fields empty.
    const auto field = [](bool present, const std::vector<long double>& values, std::size_t n) {
        return present && n < values.size() ? CsvNumber(values[n]) : std::string();
    };
    const bool u = result.voltageColumn.has_value();
    const bool i = result.currentColumn.has_value();
    const bool p = result.power.has_value();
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

std::string Located(const std::string& file, const ReadError& error) {
    std::string where = "tervalonda: " + file + ": ";
    if (error.line != 0 && error.message.rfind("Zeile ", 0) != 0) {
        where += "Zeile " + std::to_string(error.line) + ": ";
    }
    return where + error.message;
}

// Reads (and joins, with --current-file) and analyses one file; false after a message.
bool AnalyzeFile(const std::string& file, const CommandOptions& options, std::ostream& out,
                 std::ostream& err) {
    FileAnalysisRequest request;
    request.file = file;
    if (options.currentFile) {
        request.secondFile = *options.currentFile;
    }
    request.reading = options.reading;
    request.analysis = options.analysis;
    const std::string shownName = options.currentFile ? file + " + " + *options.currentFile : file;
    FileAnalysisResult analysed = measurement::AnalyzeFile(request);
    if (analysed.fault) {
        const FileAnalysisFault& fault = *analysed.fault;
        switch (fault.source) {
        case FaultSource::File:
            err << Located(file, fault.error) << '\n';
            break;
        case FaultSource::SecondFile:
            err << Located(*options.currentFile, fault.error) << '\n';
            break;
        case FaultSource::Both:
            err << Located(shownName, fault.error) << '\n';
            break;
        }
        return false;
    }
    SampledRecord& record = analysed.analysis->record;
    const RecordAnalysis& result = analysed.analysis->analysis;
    if (!result.HasBoth() && !options.currentFile) {
        const std::filesystem::path sibling = OtherChannelFile(file);
        record.notes.push_back(
            sibling.empty()
                ? std::string("Die Datei enthält ein Signal; das andere aus einer zweiten "
                              "Datei derselben Aufzeichnung nimmt --current-file DATEI.")
                : "Die Datei enthält ein Signal; „" + sibling.filename().string() +
                      "“ daneben stammt wohl aus derselben Aufzeichnung: --current-file " +
                      sibling.string() + " nimmt beide.");
    }
    if (options.csv) {
        WriteCsvRows(out, shownName, result);
    } else {
        out << Text(Describe(shownName, record, result)) << '\n';
    }
    out.flush();
    return true;
}

} // namespace

int RunAnalyzeCommand(std::span<const std::string> arguments, std::ostream& out,
                      std::ostream& err) {
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            break;
        }
        if (argument == "--three-phase") {
            return RunThreePhaseCommand(arguments, out, err);
        }
    }
    CommandOptions options;
    if (const std::optional<OptionError> error = ParseArguments(arguments, options)) {
        err << "tervalonda: " << error->message << "\n„tervalonda --help“ zeigt die Optionen.\n";
        return kExitWrongOption;
    }
    if (options.help) {
        out << "Aufruf: tervalonda --analyze DATEI… [Optionen]\n\n"
            << kAnalyzeUsage << kThreePhaseUsage;
        return kExitOk;
    }
    if (options.csv) {
        out << "file,n,frequency_hz,voltage_amplitude,voltage_phase_deg,current_amplitude,"
               "current_phase_deg,P,Qf\n";
    }
    int exitCode = kExitOk;
    for (const std::string& file : options.files) {
        bool analysed = false;
        try {
            analysed = AnalyzeFile(file, options, out, err);
        } catch (const std::bad_alloc&) {
            err << "tervalonda: " << file
                << ": Für diese Datei reicht der Arbeitsspeicher nicht.\n";
        }
        if (!analysed) {
            exitCode = kExitUnreadable;
        }
    }
    return exitCode;
}

} // namespace measurement
