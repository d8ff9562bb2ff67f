// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreePhaseCommand.h"

#include <algorithm>
#include <new>
#include <optional>
#include <ostream>
#include <vector>

#include "AnalysisJson.h"
#include "measurement/FileAnalysis.h"
#include "measurement/ThreePhase.h"
#include "measurement/readers/SampledFile.h"

namespace measurement {
namespace {

using json_output::CsvField;
using json_output::CsvNumber;
using json_output::Json;
using json_output::List;
using json_output::Number;
using json_output::ParseCount;
using json_output::ParseNumber;
using json_output::Percent;
using json_output::Power;
using json_output::Signal;
using json_output::Text;

constexpr int kExitOk = 0;
constexpr int kExitWrongOption = 2;
constexpr int kExitUnreadable = 3;

struct CommandOptions {
    std::vector<std::string> files;
    ThreePhaseOptions analysis;
    ReadOptions reading;
    bool csv = false;
    bool help = false;
};

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

std::optional<std::string> ReadOptionValue(const std::string& name, const std::string& value,
                                           CommandOptions& options) {
    const auto wrong = [&](const std::string& what) {
        return "--" + name + " " + value + ": " + what;
    };
    ThreePhaseOptions& analysis = options.analysis;
    if (name == "voltages") {
        analysis.voltages = SplitList(value);
    } else if (name == "line-voltages") {
        analysis.lineVoltages = SplitList(value);
    } else if (name == "currents") {
        analysis.currents = SplitList(value);
    } else if (name == "aron") {
        analysis.aron = SplitList(value);
    } else if (name == "neutral-current") {
        analysis.neutralCurrent = value;
    } else if (name == "fundamental") {
        const std::optional<long double> hz = ParseNumber(value);
        if (!hz || !(*hz > 0.0L)) {
            return wrong("Die Grundfrequenz muss eine positive Zahl in Hz sein.");
        }
        analysis.harmonics.fundamentalHz = hz;
    } else if (name == "harmonics") {
        const std::optional<std::size_t> count = ParseCount(value);
        if (!count || *count < 1 || *count > kMostHarmonics) {
            return wrong("Die Zahl der Harmonischen muss eine ganze Zahl von 1 bis " +
                         std::to_string(kMostHarmonics) + " sein.");
        }
        analysis.harmonics.harmonics = *count;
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
        (name == "scale-voltage" ? analysis.voltageScale : analysis.currentScale) =
            static_cast<double>(*scale);
    }
    return std::nullopt;
}

std::optional<std::string> ParseArguments(std::span<const std::string> arguments,
                                          CommandOptions& options) {
    static const std::vector<std::string> kWithValue = {
        "voltages",    "line-voltages", "currents", "neutral-current", "aron",
        "fundamental", "harmonics",     "step",     "scale-voltage",   "scale-current"};
    static const std::vector<std::string> kOnePhase = {"voltage", "current", "current-file"};
    bool analyzeSeen = false;
    bool threePhaseSeen = false;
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
        if ((argument == "--analyze" && !analyzeSeen) ||
            (argument == "--three-phase" && !threePhaseSeen)) {
            (argument == "--analyze" ? analyzeSeen : threePhaseSeen) = true;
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
        if (argument == "--three-wire") {
            options.analysis.threeWire = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        if (argument.rfind("--", 0) == 0 &&
            std::find(kOnePhase.begin(), kOnePhase.end(), name) != kOnePhase.end()) {
            return "--" + name +
                   " gilt für eine Phase; mit --three-phase nennen --voltages, "
                   "--line-voltages, --aron, --currents und --neutral-current die Spalten.";
        }
        if (argument.rfind("--", 0) != 0 ||
            std::find(kWithValue.begin(), kWithValue.end(), name) == kWithValue.end()) {
            return "Unbekannte Option: " + argument;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (k + 1 < arguments.size()) {
            value = arguments[++k];
        } else {
            return "Der Option --" + name + " fehlt ihr Wert.";
        }
        if (auto error = ReadOptionValue(name, value, options)) {
            return error;
        }
    }
    if (options.help) {
        return std::nullopt;
    }
    if (auto error = CheckThreePhaseOptions(options.analysis)) {
        return error->message;
    }
    if (options.files.empty()) {
        return std::string("Keine Datei angegeben: tervalonda --analyze DATEI… --three-phase");
    }
    return std::nullopt;
}

Json Sequences(const SequenceComponents& s) {
    return {{"zero", List(s.zero)}, {"positive", List(s.positive)}, {"negative", List(s.negative)}};
}

Json Describe(const std::string& file, const SampledRecord& record, const ThreePhaseAnalysis& a) {
    const HarmonicAnalysis& h = a.timing;
    Json json;
    json["file"] = file;
    json["format"] = record.format;
    json["samples"] = record.SampleCount();
    json["fundamental_hz"] = Number(h.fundamentalHz);
    json["periods"] = h.periods;
    json["harmonics"] = h.harmonics;
    json["system"] = a.columns.fourWire ? "Vierleiter" : "Dreileiter";
    Json phases = Json::array();
    for (const PhaseAnalysis& phase : a.phases) {
        phases.push_back({{"name", phase.name},
                          {"voltage", Signal(phase.voltage, phase.voltageSource)},
                          {"current", Signal(phase.current, phase.currentSource)},
                          {"power", Power(phase.power)}});
    }
    json["phases"] = phases;
    if (a.neutral) {
        json["neutral"] = {{"measured", a.neutralMeasured},
                           {"current",
                            {{"rms", Number(a.neutral->rms)},
                             {"amplitude", List(a.neutral->spectrum.A)},
                             {"phase_deg", List(a.neutral->spectrum.Phi)}}}};
    } else {
        json["neutral"] = nullptr;
    }
    json["sequences"] = {{"voltage", Sequences(a.voltageSequences)},
                         {"current", Sequences(a.currentSequences)}};
    const EffectiveQuantities& e = a.ieee1459;
    json["ieee1459"] = {{"Ue", Number(e.Ue)},
                        {"Ie", Number(e.Ie)},
                        {"Ue1", Number(e.Ue1)},
                        {"Ie1", Number(e.Ie1)},
                        {"UeH", Number(e.UeH)},
                        {"IeH", Number(e.IeH)},
                        {"THDeU_percent", Percent(e.THDeU)},
                        {"THDeI_percent", Percent(e.THDeI)},
                        {"Se", Number(e.Se)},
                        {"Se1", Number(e.Se1)},
                        {"SeN", Number(e.SeN)},
                        {"SeH", Number(e.SeH)},
                        {"DeI", Number(e.DeI)},
                        {"DeV", Number(e.DeV)},
                        {"P", Number(e.P)},
                        {"P1", Number(e.P1)},
                        {"PH", Number(e.PH)},
                        {"P1plus", Number(e.P1plus)},
                        {"Q1plus", Number(e.Q1plus)},
                        {"S1plus", Number(e.S1plus)},
                        {"SU1", Number(e.SU1)},
                        {"PF", Number(e.PF)},
                        {"PF1plus", Number(e.PF1plus)}};
    const CollectiveValues& d = a.din40110;
    json["din40110"] = {{"U_sigma", Number(d.USigma)}, {"I_sigma", Number(d.ISigma)},
                        {"S_sigma", Number(d.SSigma)}, {"P", Number(d.P)},
                        {"Q_sigma", Number(d.QSigma)}, {"lambda", Number(d.lambda)}};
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

// One row per phase and harmonic, then the neutral current's rows (voltage and power left
// empty) in a four-wire system.
void WriteCsvRows(std::ostream& out, const std::string& file, const ThreePhaseAnalysis& a) {
    const HarmonicAnalysis& h = a.timing;
    for (const PhaseAnalysis& phase : a.phases) {
        for (std::size_t n = 0; n <= h.harmonics; ++n) {
            out << CsvField(file) << ',' << phase.name << ',' << n << ','
                << CsvNumber(static_cast<long double>(n) * h.fundamentalHz) << ','
                << CsvNumber(phase.voltage.spectrum.A[n]) << ','
                << CsvNumber(phase.voltage.spectrum.Phi[n]) << ','
                << CsvNumber(phase.current.spectrum.A[n]) << ','
                << CsvNumber(phase.current.spectrum.Phi[n]) << ',' << CsvNumber(phase.power.P[n])
                << ',' << CsvNumber(phase.power.Qf[n]) << '\n';
        }
    }
    if (a.neutral) {
        for (std::size_t n = 0; n <= h.harmonics; ++n) {
            out << CsvField(file) << ",N," << n << ','
                << CsvNumber(static_cast<long double>(n) * h.fundamentalHz) << ",,,"
                << CsvNumber(a.neutral->spectrum.A[n]) << ','
                << CsvNumber(a.neutral->spectrum.Phi[n]) << ",,\n";
        }
    }
}

std::string Located(const std::string& file, const ReadError& error) {
    std::string where = "tervalonda: " + file + ": ";
    if (error.line != 0 && error.message.rfind("Zeile ", 0) != 0) {
        where += "Zeile " + std::to_string(error.line) + ": ";
    }
    return where + error.message;
}

// Reads and analyses one file; the exit code it calls for.
int AnalyzeFile(const std::string& file, const CommandOptions& options, std::ostream& out,
                std::ostream& err) {
    FileAnalysisRequest request;
    request.file = file;
    request.reading = options.reading;
    request.threePhase = options.analysis;
    FileAnalysisResult analysed = measurement::AnalyzeFile(request);
    if (analysed.fault) {
        err << Located(file, analysed.fault->error) << '\n';
        return analysed.fault->threePhase == ThreePhaseFault::WrongColumns ? kExitWrongOption
                                                                           : kExitUnreadable;
    }
    const SampledRecord& record = analysed.analysis->record;
    const ThreePhaseAnalysis& result = *analysed.analysis->threePhase;
    if (options.csv) {
        WriteCsvRows(out, file, result);
    } else {
        out << Text(Describe(file, record, result)) << '\n';
    }
    out.flush();
    return kExitOk;
}

} // namespace

int RunThreePhaseCommand(std::span<const std::string> arguments, std::ostream& out,
                         std::ostream& err) {
    CommandOptions options;
    if (const std::optional<std::string> error = ParseArguments(arguments, options)) {
        err << "tervalonda: " << *error << "\n„tervalonda --help“ zeigt die Optionen.\n";
        return kExitWrongOption;
    }
    if (options.help) {
        out << "Aufruf: tervalonda --analyze DATEI… --three-phase [Optionen]\n\n"
            << kThreePhaseUsage;
        return kExitOk;
    }
    if (options.csv) {
        out << "file,phase,n,frequency_hz,voltage_amplitude,voltage_phase_deg,current_amplitude,"
               "current_phase_deg,P,Qf\n";
    }
    // A file whose columns do not fit (2) weighs more than one that could not be read (3):
    // the options must change before a second run.
    int exitCode = kExitOk;
    for (const std::string& file : options.files) {
        int code = kExitUnreadable;
        try {
            code = AnalyzeFile(file, options, out, err);
        } catch (const std::bad_alloc&) {
            err << "tervalonda: " << file
                << ": Für diese Datei reicht der Arbeitsspeicher nicht.\n";
        }
        if (code != kExitOk && (exitCode == kExitOk || code == kExitWrongOption)) {
            exitCode = code;
        }
    }
    return exitCode;
}

} // namespace measurement
