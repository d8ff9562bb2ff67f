// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreePhaseCommand.h"

#include <algorithm>
#include <new>
#include <optional>
#include <ostream>
#include <vector>

#include "AnalysisJson.h"
#include "CommandOptions.h"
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
using json_output::Percent;
using json_output::Power;
using json_output::Signal;
using json_output::Text;

using cli::CommandOptions;
using cli::kExitOk;
using cli::LocatedMessage;

// Wraps the three symmetrical-component lists of one quantity under the keys "zero", "positive"
// and "negative"; Describe calls it once for the voltages and once for the currents.
Json Sequences(const SequenceComponents& s) {
    return {{"zero", List(s.zero)}, {"positive", List(s.positive)}, {"negative", List(s.negative)}};
}

// Collects everything analysed for one file into one JSON object, which AnalyzeFile prints as a
// single line through Text: the record's size and format, the harmonic timing, each phase's
// signals and power, the neutral current, the sequence components, the IEEE 1459 and DIN 40110
// quantities, and the notes.
Json Describe(const std::string& file, const SampledRecord& record, const ThreePhaseAnalysis& a) {
    const HarmonicAnalysis& h = a.timing;
    Json json;
    json["file"] = file;
    json["format"] = record.format;
    json["samples"] = record.SampleCount();
    json["fundamental_hz"] = Number(h.fundamentalHz);
    json["periods"] = h.periods;
    json["harmonics"] = h.harmonics;
    // The label follows the column layout chosen by the analysis: a four-wire layout gives
    // "Vierleiter", any other layout gives "Dreileiter".
    json["system"] = a.columns.fourWire ? "Vierleiter" : "Dreileiter";
    Json phases = Json::array();
    for (const PhaseAnalysis& phase : a.phases) {
        phases.push_back({{"name", phase.name},
                          {"voltage", Signal(phase.voltage, phase.voltageSource)},
                          {"current", Signal(phase.current, phase.currentSource)},
                          {"power", Power(phase.power)}});
    }
    json["phases"] = phases;
    // The "neutral" key is always written: an object holding the measured flag, the RMS value and
    // the spectrum when a neutral current exists, otherwise JSON null.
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
    // The two THD values go through Percent and all other effective quantities through Number.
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
    // Notes from reading the file come first, then the notes of the harmonic analysis, each group
    // in its own order.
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
    // Each phase gives harmonics + 1 rows, because n runs from 0 (the DC part) up to and including
    // h.harmonics. Every spectrum and power array must therefore hold at least that many entries.
    const HarmonicAnalysis& h = a.timing;
    for (const PhaseAnalysis& phase : a.phases) {
        for (std::size_t n = 0; n <= h.harmonics; ++n) {
            // The frequency is n times the fundamental, computed in long double; for example, n =
            // 3 at 50 Hz gives 150.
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
            // A neutral row keeps all ten header columns: the two voltage fields are left empty,
            // the current amplitude and phase follow, and P and Qf are left empty.
            out << CsvField(file) << ",N," << n << ','
                << CsvNumber(static_cast<long double>(n) * h.fundamentalHz) << ",,,"
                << CsvNumber(a.neutral->spectrum.A[n]) << ','
                << CsvNumber(a.neutral->spectrum.Phi[n]) << ",,\n";
        }
    }
}

// Reads and analyses one file; its fault after a message.
std::optional<Fault> AnalyzeFile(const std::string& file, const CommandOptions& options,
                                 std::ostream& out, std::ostream& err) {
    // The request carries only the file name and the reading and three-phase options; the harmonic
    // settings reach the analysis through those options.
    FileAnalysisRequest request;
    request.file = file;
    request.reading = options.reading;
    request.threePhase = options.threePhase;
    FileAnalysisResult analysed = measurement::AnalyzeFile(request);
    // On a fault, the located message goes to err and nothing is written to out for this file. The
    // fault is returned so the caller can take it into account.
    if (analysed.fault) {
        err << LocatedMessage(file, *analysed.fault) << '\n';
        return analysed.fault;
    }
    // When no fault is reported, the code relies on both the value and its three-phase part being
    // present.
    const SampledRecord& record = analysed.value->record;
    const ThreePhaseAnalysis& result = *analysed.value->threePhase;
    if (options.csv) {
        WriteCsvRows(out, file, result);
    } else {
        out << Text(Describe(file, record, result)) << '\n';
    }
    // Flushing after each file makes its output appear before the next file is read.
    out.flush();
    return std::nullopt;
}

} // namespace

int RunThreePhaseCommand(const cli::CommandOptions& options, std::ostream& out, std::ostream& err) {
    // The help text is printed and the command returns kExitOk before any file is read.
    if (options.help) {
        out << ShownText("Messung", "Aufruf: tervalonda --analyze DATEI… --three-phase [Optionen]")
            << "\n\n"
            << ShownText("Messung", kThreePhaseUsage);
        return kExitOk;
    }
    // The CSV header is printed only once, before the first file, so the rows of every file share
    // it. Its ten columns match the fields that WriteCsvRows writes.
    if (options.csv) {
        out << "file,phase,n,frequency_hz,voltage_amplitude,voltage_phase_deg,current_amplitude,"
               "current_phase_deg,P,Qf\n";
    }
    // cli::AnalyzeEachFile calls the lambda once per file and receives the optional fault it
    // returns; its result is the command's exit code.
    return cli::AnalyzeEachFile(options, err, [&](const std::string& file) {
        return AnalyzeFile(file, options, out, err);
    });
}

} // namespace measurement
