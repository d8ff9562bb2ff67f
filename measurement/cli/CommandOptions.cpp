// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandOptions.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "AnalysisJson.h"
#include "measurement/HarmonicAnalysis.h"

namespace measurement::cli {
namespace {

using json_output::ParseCount;
using json_output::ParseNumber;

// Every fault raised while reading options has kind WrongOptions.
Fault Wrong(std::string detail) {
    return Fault::Of(FaultKind::WrongOptions, std::move(detail));
}

// Splits at every comma and keeps empty pieces. For example, "a,,c" gives {"a", "", "c"}, "a,"
// gives {"a", ""}, and an empty text gives one empty string.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // When no comma is left, comma is npos, and substr takes the rest of the text.
        parts.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// The options that take a value, for either command.
const std::vector<std::string> kShared = {"fundamental", "harmonics", "step", "scale-voltage",
                                          "scale-current"};
// The names are stored without their leading dashes and are compared with the part of an argument
// before '='.
const std::vector<std::string> kOnePhase = {"voltage", "current", "current-file"};
const std::vector<std::string> kThreePhase = {"voltages", "line-voltages", "currents",
                                              "neutral-current", "aron"};

bool Among(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Stores one option's value. Column names and file names are kept as text. Numbers are checked
// here, and a bad value stops parsing with a message that names the option, the value and the
// reason.
std::optional<Fault> ReadValue(const std::string& name, const std::string& value,
                               CommandOptions& options, ThreePhaseOptions& three) {
    const auto wrong = [&](const std::string& what) {
        return Wrong(Sentence(ShownText("Messung", "--%1 %2: %3"), {name, value, what}));
    };
    if (name == "voltage") {
        options.analysis.voltageColumn = value;
    } else if (name == "current") {
        options.analysis.currentColumn = value;
    } else if (name == "current-file") {
        options.currentFile = value;
    } else if (name == "voltages") {
        three.voltages = SplitList(value);
    } else if (name == "line-voltages") {
        three.lineVoltages = SplitList(value);
    } else if (name == "currents") {
        three.currents = SplitList(value);
    } else if (name == "aron") {
        three.aron = SplitList(value);
    } else if (name == "neutral-current") {
        three.neutralCurrent = value;
    } else if (name == "fundamental") {
        const std::optional<long double> hz = ParseNumber(value);
        // The negated comparison also rejects NaN, so only values strictly above zero pass.
        if (!hz || !(*hz > 0.0L)) {
            return wrong(
                ShownText("Messung", "Die Grundfrequenz muss eine positive Zahl in Hz sein."));
        }
        options.analysis.harmonics.fundamentalHz = hz;
    } else if (name == "harmonics") {
        const std::optional<std::size_t> count = ParseCount(value);
        // The count must lie in 1..kMostHarmonics, so "0" and "abc" are refused while "50" is
        // kept.
        if (!count || *count < 1 || *count > kMostHarmonics) {
            return wrong(Sentence(ShownText("Messung", "Die Zahl der Harmonischen muss eine "
                                                       "ganze Zahl von 1 bis %1 sein."),
                                  {kMostHarmonics}));
        }
        options.analysis.harmonics.harmonics = *count;
    } else if (name == "step") {
        const std::optional<std::size_t> step = ParseCount(value);
        // Step numbers start at 1, so "0" is refused.
        if (!step || *step < 1) {
            return wrong(ShownText("Messung", "Der Schritt muss eine ganze Zahl ab 1 sein."));
        }
        options.reading.step = step;
    } else if (name == "scale-voltage" || name == "scale-current") {
        const std::optional<long double> scale = ParseNumber(value);
        // The factor must be positive and finite as a double, which is the type it is stored as
        // below.
        if (!scale || !(*scale > 0.0L) || !std::isfinite(static_cast<double>(*scale))) {
            return wrong(ShownText("Messung", "Der Faktor muss eine positive Zahl sein."));
        }
        (name == "scale-voltage" ? options.analysis.voltageScale : options.analysis.currentScale) =
            static_cast<double>(*scale);
    }
    return std::nullopt;
}

} // namespace

Result<CommandOptions> ParseCommandOptions(std::span<const std::string> arguments) {
    using Parsed = Result<CommandOptions>;
    CommandOptions options;
    ThreePhaseOptions three;
    bool threePhase = false;
    // A first pass settles which option set applies before any option is read, so --three-phase
    // may come after options such as --voltages. Arguments after "--" are not looked at.
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            break;
        }
        threePhase |= argument == "--three-phase";
    }
    bool analyzeSeen = false;
    bool threePhaseSeen = false;
    bool optionsEnded = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        // An argument becomes a file name when it is shorter than two characters (including "-"),
        // does not start with '-', or comes after "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            options.files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Each of these two switches is accepted once. A repeat falls through to the checks below
        // and is reported as an unknown option.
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
        // --three-wire counts only together with --three-phase; without it, the argument is
        // reported as unknown.
        if (argument == "--three-wire" && threePhase) {
            three.threeWire = true;
            continue;
        }
        // For "--harmonics=20", the name is "harmonics" and the value is "20". Without '=', the
        // name is everything after the first two characters, and the value is the next argument.
        const std::size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const bool long_ = argument.rfind("--", 0) == 0;
        // A one-phase option used with --three-phase gets its own message listing the three-phase
        // column options, instead of "unknown option".
        if (long_ && threePhase && Among(kOnePhase, name)) {
            return Parsed::Failed(
                Wrong(Sentence(ShownText("Messung", "--%1 gilt für eine Phase; mit --three-phase "
                                                    "nennen --voltages, --line-voltages, --aron, "
                                                    "--currents und --neutral-current die "
                                                    "Spalten."),
                               {name})));
        }
        // Single-dash arguments other than -h, and long names outside the lists for the chosen
        // mode, are unknown.
        if (!long_ ||
            !(Among(kShared, name) || Among(threePhase ? kThreePhase : kOnePhase, name))) {
            return Parsed::Failed(
                Wrong(Sentence(ShownText("Messung", "Unbekannte Option: %1"), {argument})));
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (k + 1 < arguments.size()) {
            // The next argument is taken as the value even if it starts with '-'. So
            // "--fundamental -50" reaches ReadValue and fails there as not positive.
            value = arguments[++k];
        } else {
            return Parsed::Failed(
                Wrong(Sentence(ShownText("Messung", "Der Option --%1 fehlt ihr Wert."), {name})));
        }
        if (auto fault = ReadValue(name, value, options, three)) {
            return Parsed::Failed(std::move(*fault));
        }
    }
    // These values are copied after the loop, so the shared options hold their final values
    // whatever order they came in.
    if (threePhase) {
        three.harmonics = options.analysis.harmonics;
        three.voltageScale = options.analysis.voltageScale;
        three.currentScale = options.analysis.currentScale;
        options.threePhase = std::move(three);
    }
    // Help skips the checks below, so --help works without files and without complete three-phase
    // columns.
    if (options.help) {
        return Parsed::Of(std::move(options));
    }
    if (options.threePhase) {
        if (auto fault = CheckThreePhaseOptions(*options.threePhase)) {
            return Parsed::Failed(std::move(*fault));
        }
    }
    if (options.files.empty()) {
        return Parsed::Failed(Wrong(
            options.threePhase
                ? ShownText("Messung", "Keine Datei angegeben: tervalonda --analyze DATEI… "
                                       "--three-phase")
                : ShownText("Messung", "Keine Datei angegeben: tervalonda --analyze DATEI…")));
    }
    // --current-file pairs with exactly one voltage file. It never appears together with
    // --three-phase, because that combination fails earlier.
    if (options.currentFile && options.files.size() != 1) {
        return Parsed::Failed(Wrong(ShownText(
            "Messung", "Mit --current-file wird genau eine Datei der Spannung angegeben.")));
    }
    return Parsed::Of(std::move(options));
}

std::string LocatedMessage(const std::string& file, const Fault& fault) {
    return "tervalonda: " + file + ": " + FaultMessage(fault);
}

int AnalyzeEachFile(const CommandOptions& options, std::ostream& err,
                    const std::function<std::optional<Fault>(const std::string& file)>& analyze) {
    int exitCode = kExitOk;
    for (const std::string& file : options.files) {
        std::optional<Fault> fault;
        try {
            fault = analyze(file);
        } catch (const std::bad_alloc&) {
            fault = Fault::Of(FaultKind::OutOfMemory,
                              ShownText("Messung", "Für diese Datei reicht der Arbeitsspeicher "
                                                   "nicht."));
            err << LocatedMessage(file, *fault) << '\n';
        }
        if (!fault) {
            continue;
        }
        // Only a three-phase fault of kind WrongOptions yields 2; every other fault yields 3.
        const int code = options.threePhase && fault->kind == FaultKind::WrongOptions
                             ? kExitWrongOption
                             : kExitUnreadable;
        // Code 2 outranks 3. For example, failures 3 then 2 end in 2, and failures 2 then 3 stay
        // at 2.
        if (exitCode == kExitOk || code == kExitWrongOption) {
            exitCode = code;
        }
    }
    return exitCode;
}

} // namespace measurement::cli
