// SPDX-License-Identifier: GPL-3.0-or-later
// `tervalonda --analyze` in-process: files written by the tests, the JSON Lines and CSV it
// prints, its German messages and exit codes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>

#include "SyntheticSignals.h"
#include "analysis/ShownText.h"
#include "measurement/cli/AnalyzeCommand.h"
#include "readers/ReaderTestSupport.h"

using measurement::HarmonicSpectrum;
using namespace measurement::test_support;

namespace {

// Result of one in-process run: the exit code, everything written to stdout and stderr, and each
// stdout line that begins with '{' parsed as a JSON object.
struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> lines;
};

// Runs the command into string streams, so nothing reaches the console. Then it splits stdout into
// lines and parses only those that begin with '{'. CSV rows and help text stay in `out` alone. A
// '{' line that is not valid JSON makes nlohmann::json::parse throw, which fails the calling test.
CommandRun Analyze(std::vector<std::string> arguments) {
    // The argument list RunAnalyzeCommand takes starts with the mode flag, as
    // NumbersDoNotFollowTheLocale shows by building it by hand. Callers here pass only files and
    // options.
    arguments.insert(arguments.begin(), "--analyze");
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run{measurement::RunAnalyzeCommand(arguments, out, err), out.str(), err.str(), {}};
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') {
            run.lines.push_back(nlohmann::json::parse(line));
        }
    }
    return run;
}

// std::to_chars without a format writes the shortest text that reads back as the same double,
// always with '.'. The CSV files the tests write therefore hold exactly the sampled values,
// whatever the locale.
std::string Text(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// A CSV of time and the given columns, sampled at `rate` for `count` rows.
std::string Csv(const std::string& header, const std::vector<HarmonicSpectrum>& signals,
                long double f1, double rate, std::size_t count) {
    // The header is written as given, so its column names must follow the order of `signals` after
    // the time column.
    std::string text = header + "\n";
    measurement::TimeBase time;
    // The signals are sampled on a step of 1/rate, while the time column prints k/rate; both
    // describe the same grid. At rate 10000, row 3 is written as time 0.0003.
    time.step = 1.0 / rate;
    std::vector<std::vector<double>> columns;
    for (const HarmonicSpectrum& s : signals) {
        // One column per spectrum, each of `count` samples, in the order given.
        columns.push_back(Sample(s, f1, time, count));
    }
    for (std::size_t k = 0; k < count; ++k) {
        text += Text(static_cast<double>(k) / rate);
        for (const auto& column : columns) {
            text += "," + Text(column[k]);
        }
        text += "\n";
    }
    return text;
}

// u = 230·√2·sin(ω1·t) + 10·sin(3·ω1·t + 20°); i = 2 + 5·sin(ω1·t − 30°) + 1·sin(3·ω1·t).
const HarmonicSpectrum kVoltage{{0, 325.26911934581187, 0, 10}, {0, 0, 0, 20}};
// Amplitudes, then phases in degrees, by harmonic index, index 0 being DC. This current has DC 2,
// a fundamental of 5 at −30° and a 3rd harmonic of 1 at 0°.
const HarmonicSpectrum kCurrent{{2, 5, 0, 1}, {0, -30, 0, 0}};

} // namespace

// The record holds 2000 samples at 10 kHz, that is 0.2 s, which is 10 periods of 50 Hz. No
// --fundamental is given, so the 50 Hz is found from the record.
TEST(AnalyzeCommand, OneJsonLinePerFile) {
    reader_test::TempDir dir;
    const auto file =
        dir.Write("netz.csv", Csv("time,u,i", {kVoltage, kCurrent}, 50.0L, 10000.0, 2000));
    const CommandRun run = Analyze({file.string(), "--harmonics", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.lines.size(), 1U);
    const nlohmann::json& j = run.lines[0];
    EXPECT_EQ(j["file"], file.string());
    EXPECT_EQ(j["samples"], 2000);
    EXPECT_EQ(j["periods"], 10);
    EXPECT_EQ(j["harmonics"], 5);
    EXPECT_FALSE(j["fundamental_given"].get<bool>());
    EXPECT_NEAR(j["fundamental_hz"].get<double>(), 50.0, 1e-9);
    EXPECT_EQ(j["voltage"]["column"], "u");
    EXPECT_EQ(j["current"]["column"], "i");

    const auto& u = j["voltage"];
    // --harmonics 5 gives six entries per array, harmonics 0 to 5 with the DC part at index 0.
    ASSERT_EQ(u["amplitude"].size(), 6U);
    ASSERT_EQ(u["phase_deg"].size(), 6U);
    EXPECT_NEAR(u["amplitude"][1].get<double>(), 325.26911934581187, 1e-7);
    EXPECT_NEAR(u["amplitude"][3].get<double>(), 10.0, 1e-7);
    EXPECT_NEAR(u["phase_deg"][3].get<double>(), 20.0, 1e-6);
    EXPECT_EQ(u["phase_deg"][0].get<double>(), 0.0);
    // 325.269…/√2 is 230 V RMS for the fundamental, and the 3rd harmonic adds (10/√2)² = 50 to the
    // square.
    EXPECT_NEAR(u["rms"].get<double>(), std::sqrt(230.0 * 230.0 + 50.0), 1e-7);
    // THD: √(U0² + U2² + …)/U1, the DC part counted.
    EXPECT_NEAR(u["thd_percent"].get<double>(), 100.0 * (10.0 / 325.26911934581187), 1e-8);
    // Unlike THD, this divides the harmonic content by the RMS of fundamental and harmonics
    // together: 10/hypot(10, 325.27) ≈ 3.073 % against a THD of 3.074 %.
    EXPECT_NEAR(u["distortion_factor_percent"].get<double>(),
                100.0 * 10.0 / std::hypot(10.0, 325.26911934581187), 1e-8);
    const auto& i = j["current"];
    EXPECT_NEAR(i["dc"].get<double>(), 2.0, 1e-9);
    EXPECT_NEAR(i["phase_deg"][1].get<double>(), -30.0, 1e-6);
    // With the DC part counted, the harmonic content is √(2² + (1/√2)²) = √4.5 ≈ 2.121. Over I1 =
    // 5/√2 ≈ 3.536, that gives 60 %.
    EXPECT_NEAR(i["thd_percent"].get<double>(),
                100.0 * std::sqrt(4.0 + 0.5) / (5.0 / std::sqrt(2.0)), 1e-7);

    // P = U1·I1·cos 30° + U3·I3·cos 20°; the DC current meets no DC voltage.
    const double p = 230.0 * 5.0 / std::sqrt(2.0) * std::cos(M_PI / 6.0) +
                     10.0 / std::sqrt(2.0) * (1.0 / std::sqrt(2.0)) * std::cos(M_PI / 9.0);
    const auto& power = j["power"];
    EXPECT_NEAR(power["P"].get<double>(), p, 1e-6);
    EXPECT_NEAR(power["S"].get<double>(), j["ieee1459"]["S"].get<double>(), 1e-9);
    // S is about √52950·√17 ≈ 949 VA, so S² is near 9·10⁵. An absolute tolerance of 1e-3 is then
    // roughly 1e-9 relative.
    EXPECT_NEAR(power["S2"].get<double>(), std::pow(power["S"].get<double>(), 2), 1e-3);
    EXPECT_NEAR(power["PF"].get<double>(), p / power["S"].get<double>(), 1e-9);
    EXPECT_FALSE(power["valid"].get<bool>());
    EXPECT_NEAR(j["fryze"]["P"].get<double>(), p, 1e-6);
    EXPECT_NEAR(j["budeanu"]["QB"].get<double>(), power["Qf"].get<double>(), 1e-9);
    // These sections are only checked to be present; their values are covered elsewhere.
    for (const char* key : {"ieee1459", "fryze", "budeanu", "notes", "window_s", "time_origin_s"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
}

// Numbers keep their decimal point and all their digits whatever the locale says.
TEST(AnalyzeCommand, NumbersDoNotFollowTheLocale) {
    // A numpunct facet whose decimal point is a comma. It lets the C++ locale disagree with the
    // output format even where no German C locale is installed.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    reader_test::TempDir dir;
    const auto file =
        dir.Write("netz.csv", Csv("time,u,i", {kVoltage, kCurrent}, 50.0L, 10000.0, 2000));
    // std::locale::global returns the locale it replaces, which is put back further down.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    // The C locale is switched as well, if the system has it; the result only decides the note
    // printed at the end.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // "--analyze" is written out here because RunAnalyzeCommand is called directly, so that `out`
    // can be imbued first.
    std::vector<std::string> arguments = {"--analyze", file.string(), "--fundamental", "50"};
    std::ostringstream out;
    std::ostringstream err;
    // The stream gets the comma locale, so any number formatted through the stream's locale would
    // show a comma.
    out.imbue(std::locale());
    const int exitCode = measurement::RunAnalyzeCommand(arguments, out, err);
    // Both locales are restored before the first ASSERT. A failing ASSERT returns at once and
    // would otherwise leave the comma locale in place for every later test.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    ASSERT_EQ(exitCode, 0) << err.str();
    const std::string line = out.str();
    // The raw text is checked, not just the parsed value. The point stays a '.', and an integral
    // 50 still carries ".0".
    EXPECT_NE(line.find("\"fundamental_hz\":50.0,"), std::string::npos) << line;
    const auto json = nlohmann::json::parse(line);
    // Seventeen significant digits come back exactly as the double they were written from.
    EXPECT_NEAR(json["voltage"]["amplitude"][1].get<double>(), 325.26911934581187, 1e-9);
    if (!german) {
        std::cout << "de_DE.UTF-8 is not installed: only the C++ locale had a comma\n";
    }
}

// The file name "a,b.csv" holds a comma to force CSV quoting, and "--harmonics=3" tests the '='
// form of an option.
TEST(AnalyzeCommand, CsvHarmonicTable) {
    reader_test::TempDir dir;
    const auto file =
        dir.Write("a,b.csv", Csv("time,u,i", {kVoltage, kCurrent}, 50.0L, 10000.0, 2000));
    const CommandRun run =
        Analyze({file.string(), "--csv", "--harmonics=3", "--fundamental", "50"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    // The header and one row for each n from 0 to 3. Row 2 is n = 1 at 50 Hz, and row 4 is n = 3
    // at 150 Hz.
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[0], "file,n,frequency_hz,voltage_amplitude,voltage_phase_deg,current_amplitude,"
                       "current_phase_deg,P,Qf");
    // The file name holds a comma, so it is quoted.
    EXPECT_EQ(rows[2].rfind("\"" + file.string() + "\",1,50.0,325.269119345", 0), 0U) << rows[2];
    EXPECT_EQ(rows[4].rfind("\"" + file.string() + "\",3,150.0,", 0), 0U) << rows[4];
}

// Columns by number, by name, or by what the header says; u and i in two files.
TEST(AnalyzeCommand, ChoosingColumns) {
    // The columns hold current, voltage, current, so the choice shown is driven by the position,
    // name or number given, not by the signal content.
    reader_test::TempDir dir;
    const auto three = dir.Write(
        "drei.csv", Csv("t,CH1,CH2,CH3", {kCurrent, kVoltage, kCurrent}, 50.0L, 10000.0, 2000));
    struct Case {
        std::vector<std::string> options;
        const char* voltage;
        const char* current;
    };
    // Without options, the first signal column is the voltage and the second the current. Numbers
    // count signal columns from 1, leaving out time. "ch2" matches "CH2" regardless of case. When
    // only one column is named, the other signal takes the first column left.
    for (const Case& c : {Case{{}, "CH1", "CH2"}, Case{{"--voltage", "2"}, "CH2", "CH1"},
                          Case{{"--voltage", "ch2", "--current", "3"}, "CH2", "CH3"},
                          Case{{"--current", "CH1"}, "CH2", "CH1"}}) {
        std::vector<std::string> arguments = {three.string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CommandRun run = Analyze(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.lines[0]["voltage"]["column"], c.voltage);
        EXPECT_EQ(run.lines[0]["current"]["column"], c.current);
    }

    const auto u = dir.Write("u.csv", Csv("time,u", {kVoltage}, 50.0L, 10000.0, 2000));
    const auto i = dir.Write("i.csv", Csv("time,i", {kCurrent}, 50.0L, 10000.0, 2000));
    // With --current-file, the voltage comes from the file given first and the current from the
    // second. The "file" field joins both names with " + ".
    const CommandRun run = Analyze({u.string(), "--current-file", i.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.lines[0]["file"], u.string() + " + " + i.string());
    EXPECT_NEAR(run.lines[0]["current"]["dc"].get<double>(), 2.0, 1e-9);
    EXPECT_NEAR(run.lines[0]["voltage"]["amplitude"][3].get<double>(), 10.0, 1e-7);
}

// A file that cannot be analysed is named with what is wrong; the others are analysed, and
// the exit code is 3.
TEST(AnalyzeCommand, UnreadableFilesAmongGoodOnes) {
    // Errors are written to stderr in argument order, one line per bad file. The good file still
    // produces its JSON line, and any failure makes the exit code 3.
    reader_test::TempDir dir;
    const auto good =
        dir.Write("gut.csv", Csv("time,u,i", {kVoltage, kCurrent}, 50.0L, 10000.0, 2000));
    const auto empty = dir.Write("leer.csv", "");
    // 150 rows at 10 kHz are 0.015 s, less than the 0.02 s period of 50 Hz.
    const auto shortRecord =
        dir.Write("kurz.csv", Csv("time,u,i", {kVoltage, kCurrent}, 50.0L, 10000.0, 150));
    const auto missing = (dir.Path() / "fehlt.csv").string();
    // With --fundamental 50, the short record is judged against a known period, which gives the
    // "weniger als eine Periode" message.
    const CommandRun run = Analyze({empty.string(), good.string(), shortRecord.string(), missing,
                                    "--fundamental", "50", "--voltage", "u"});
    EXPECT_EQ(run.exitCode, 3);
    ASSERT_EQ(run.lines.size(), 1U);
    EXPECT_EQ(run.lines[0]["file"], good.string());
    EXPECT_EQ(
        run.err,
        "tervalonda: " + empty.string() + ": Die Datei ist leer.\n" +
            "tervalonda: " + shortRecord.string() +
            ": Der Datensatz umfasst weniger als eine Periode der Grundschwingung: 0.015 s bei "
            "50 Hz (Periode 0.02 s).\n" +
            "tervalonda: " + missing + ": Die Datei gibt es nicht.\n");

    const auto bad = dir.Write("zeile.csv", "time,u,i\n0,1,2\n0.001,1,x\n0.002,1,2\n");
    const CommandRun badLine = Analyze({bad.string()});
    EXPECT_EQ(badLine.exitCode, 3);
    EXPECT_EQ(badLine.err.rfind("tervalonda: " + bad.string() + ": Zeile 3", 0), 0U) << badLine.err;
    const CommandRun noColumn = Analyze({good.string(), "--current", "Strom"});
    EXPECT_EQ(noColumn.exitCode, 3);
    // The message lists the signal columns numbered from 1 without the time column, the same
    // numbering --voltage and --current use.
    EXPECT_EQ(noColumn.err, "tervalonda: " + good.string() +
                                ": Die Spalte „Strom“ gibt es nicht; die Signalspalten sind 1 "
                                "„u“, 2 „i“.\n");
}

// The messages speak the program's language and write numbers with its decimal separator:
// what the program sets is what the sentences show, place and all.
TEST(AnalyzeCommand, MessagesFollowTheProgramsLanguageAndDecimalSeparator) {
    reader_test::TempDir dir;
    const auto shortRecord =
        dir.Write("kurz.csv", Csv("time,u,i", {kVoltage, kCurrent}, 50.0L, 10000.0, 150));
    const auto bad = dir.Write("zeile.csv", "time,u,i\n0,1,2\n0.001,1,x\n0.002,1,2\n");
    // Both hooks are process-wide. The translator wraps each sentence in brackets, so the expected
    // text shows which part passes through it: "tervalonda: " and the file name stay outside.
    analysis::SetDecimalSeparatorSource([] { return std::string(","); });
    analysis::SetTextTranslator(
        [](const char*, const char* source) { return std::string("[") + source + "]"; });
    const CommandRun shortRun = Analyze({shortRecord.string(), "--fundamental", "50"});
    const CommandRun badRun = Analyze({bad.string()});
    // The hooks are reset with nullptr before any expectation can fail, so later tests get the
    // default separator and language again.
    analysis::SetTextTranslator(nullptr);
    analysis::SetDecimalSeparatorSource(nullptr);
    EXPECT_EQ(shortRun.exitCode, 3);
    EXPECT_EQ(shortRun.err, "tervalonda: " + shortRecord.string() +
                                ": [Der Datensatz umfasst weniger als eine Periode der "
                                "Grundschwingung: 0,015 s bei 50 Hz (Periode 0,02 s).]\n");
    EXPECT_EQ(badRun.err.rfind("tervalonda: " + bad.string() + ": [Zeile 3, Spalte ", 0), 0U)
        << badRun.err;
}

// Each bad command line gives exit code 2, nothing on stdout, and the message plus the --help hint
// on stderr. "a.csv" does not exist, yet the code is 2 and not 3, so options are checked before
// any file is opened.
TEST(AnalyzeCommand, WrongOptions) {
    const std::string hint = "\n„tervalonda --help“ zeigt die Optionen.\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{}, "Keine Datei angegeben: tervalonda --analyze DATEI…"},
        {{"a.csv", "--farbe"}, "Unbekannte Option: --farbe"},
        {{"a.csv", "--harmonics"}, "Der Option --harmonics fehlt ihr Wert."},
        {{"a.csv", "--harmonics", "0"},
         "--harmonics 0: Die Zahl der Harmonischen muss eine ganze Zahl von 1 bis 1000 sein."},
        {{"a.csv", "--fundamental", "-50"},
         "--fundamental -50: Die Grundfrequenz muss eine positive Zahl in Hz sein."},
        {{"a.csv", "--fundamental", "50Hz"},
         "--fundamental 50Hz: Die Grundfrequenz muss eine positive Zahl in Hz sein."},
        {{"a.csv", "--step", "0"}, "--step 0: Der Schritt muss eine ganze Zahl ab 1 sein."},
        {{"a.csv", "--scale-current", "nan"},
         "--scale-current nan: Der Faktor muss eine positive Zahl sein."},
        {{"a.csv", "b.csv", "--current-file", "i.csv"},
         "Mit --current-file wird genau eine Datei der Spannung angegeben."},
    };
    for (const Case& c : cases) {
        const CommandRun run = Analyze(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tervalonda: " + c.message + hint);
    }
    // A comma as the decimal separator is a number, and "--" ends the options.
    reader_test::TempDir dir;
    const auto file =
        dir.Write("-u.csv", Csv("time,u,i", {kVoltage, kCurrent}, 50.0L, 10000.0, 2000));
    // "49,999" is read as 49.999 Hz. Options may also come before the file, with "--" ending them.
    const CommandRun run = Analyze({"--fundamental", "49,999", "--", file.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.lines.at(0)["fundamental_hz"], 49.999);
}

// Where a signal has no fundamental its THD is null; a current of zero gives no PF.
TEST(AnalyzeCommand, NullWhereAFigureDoesNotExist) {
    reader_test::TempDir dir;
    // This current has only a 3rd harmonic of 2 at 10°, so it has no fundamental to divide by for
    // THD.
    const HarmonicSpectrum third{{0, 0, 0, 2}, {0, 0, 0, 10}};
    const HarmonicSpectrum zero{{0}, {0}};
    const auto file =
        dir.Write("oberschwingung.csv", Csv("time,u,i", {kVoltage, third}, 50.0L, 10000.0, 2000));
    const CommandRun run = Analyze({file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.lines[0]["current"]["thd_percent"].is_null());
    // Either outcome is accepted for PF1, as long as a number stays within [−1, 1].
    EXPECT_TRUE(run.lines[0]["ieee1459"]["PF1"].is_null() ||
                std::fabs(run.lines[0]["ieee1459"]["PF1"].get<double>()) <= 1.0);

    // An all-zero current makes S exactly 0, so PF = P/S does not exist and is null, as is THD.
    const auto dc = dir.Write("null.csv", Csv("time,u,i", {kVoltage, zero}, 50.0L, 10000.0, 2000));
    const CommandRun none = Analyze({dc.string()});
    ASSERT_EQ(none.exitCode, 0) << none.err;
    EXPECT_TRUE(none.lines[0]["power"]["PF"].is_null());
    EXPECT_TRUE(none.lines[0]["current"]["thd_percent"].is_null());
    EXPECT_EQ(none.lines[0]["power"]["S"], 0.0);
}

// --help writes to stdout and exits 0, starting with the usage line.
TEST(AnalyzeCommand, Help) {
    const CommandRun run = Analyze({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("Aufruf: tervalonda --analyze DATEI… [Optionen]\n", 0), 0U);
    for (const char* option : {"--voltage", "--current", "--fundamental", "--harmonics", "--step",
                               "--scale-voltage", "--scale-current", "--current-file", "--csv"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

// --three-phase among the options of --analyze hands the files to the three-phase analysis.
TEST(AnalyzeCommand, ThreePhaseRecords) {
    reader_test::TempDir dir;
    std::vector<HarmonicSpectrum> signals;
    // The voltages have a fundamental of 325 at 0°, −120° and +120°, and a 3rd harmonic of 10
    // whose phase is three times the shift. The currents follow the same pattern with 5 and 1,
    // lagging 30° in the fundamental.
    for (const long double shift : {0.0L, -120.0L, 120.0L}) {
        signals.push_back({{0, 325, 0, 10}, {0, shift, 0, 3 * shift}});
    }
    for (const long double shift : {0.0L, -120.0L, 120.0L}) {
        signals.push_back({{0, 5, 0, 1}, {0, shift - 30, 0, 3 * shift}});
    }
    const auto file = dir.Write(
        "drehstrom.csv", Csv("t,u_L1,u_L2,u_L3,i_L1,i_L2,i_L3", signals, 50.0L, 10000.0, 2000));
    // The six signal columns go with --three-phase to the three-phase analysis, which still prints
    // one JSON line for the file.
    const CommandRun run = Analyze({file.string(), "--three-phase", "--harmonics", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1U);
    EXPECT_EQ(run.lines[0]["system"], "Vierleiter");
    EXPECT_EQ(run.lines[0]["phases"].size(), 3U);
    // Three equal phases: P is three times one phase's, fundamental and 3rd harmonic.
    const double phase =
        325.0 * 5.0 / 2.0 * std::cos(30.0 * 3.14159265358979323846 / 180.0) + 10.0 * 1.0 / 2.0;
    EXPECT_NEAR(run.lines[0]["ieee1459"]["P"].get<double>(), 3.0 * phase, 1e-6 * phase);
}
