// SPDX-License-Identifier: GPL-3.0-or-later
// `tervalonda --analyze` on what a lab really hands over: files of one signal, a WAV whose
// channels are given other roles, two per-channel scope files of which one lost samples, and
// a second file that holds the volts. Every figure is checked against the signals the test
// wrote.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sndfile.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "SyntheticSignals.h"
#include "measurement/cli/AnalyzeCommand.h"
#include "readers/ReaderTestSupport.h"

using measurement::HarmonicSpectrum;
using namespace measurement::test_support;

namespace {

// u = 325·sin(ω1·t) + 10·sin(3·ω1·t + 20°); i = 2 + 5·sin(ω1·t − 30°) + 1·sin(3·ω1·t), 50 Hz.
const HarmonicSpectrum kVoltage{{0, 325.0, 0, 10}, {0, 0, 0, 20}};
const HarmonicSpectrum kCurrent{{2, 5, 0, 1}, {0, -30, 0, 0}};

double Rms(const HarmonicSpectrum& s) {
    long double sum = s.A[0] * s.A[0];
    for (std::size_t n = 1; n < s.A.size(); ++n) {
        sum += s.A[n] * s.A[n] / 2.0L;
    }
    return static_cast<double>(std::sqrt(sum));
}

double ActivePower(const HarmonicSpectrum& u, const HarmonicSpectrum& i) {
    long double p = u.A[0] * i.A[0];
    constexpr long double kDegree = 0.017453292519943295769L;
    for (std::size_t n = 1; n < std::min(u.A.size(), i.A.size()); ++n) {
        p += u.A[n] * i.A[n] / 2.0L * std::cos((u.Phi[n] - i.Phi[n]) * kDegree);
    }
    return static_cast<double>(p);
}

struct CommandRun {
    int exitCode;
    std::string err;
    std::vector<nlohmann::json> lines;
};

CommandRun Analyze(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "--analyze");
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run{measurement::RunAnalyzeCommand(arguments, out, err), err.str(), {}};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        run.lines.push_back(nlohmann::json::parse(line));
    }
    return run;
}

std::string Text(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string OneColumnCsv(const std::string& header, const HarmonicSpectrum& signal) {
    measurement::TimeBase time;
    time.step = 1e-4;
    const std::vector<double> samples = Sample(signal, 50.0L, time, 2000);
    std::string text = header + "\n";
    for (std::size_t k = 0; k < samples.size(); ++k) {
        text += Text(static_cast<double>(k) * 1e-4) + "," + Text(samples[k]) + "\n";
    }
    return text;
}

// A Tektronix TDS per-channel file: metadata in the first three columns of the first 18
// rows, time and value in the fourth and fifth. `lost` rows from `lostFrom` on are missing,
// as when the card lost them; the preamble still states the interval.
std::string TektronixChannel(const char* source, const char* unit, const HarmonicSpectrum& signal,
                             std::size_t lostFrom = 0, std::size_t lost = 0) {
    constexpr std::size_t kRows = 2500;
    constexpr double kInterval = 2e-5;
    const std::vector<std::string> metadata = {
        "Record Length,2.500000e+03,",
        "Sample Interval,2.000000e-05,",
        "Trigger Point,1.250000000000e+03,",
        ",,",
        ",,",
        ",,",
        std::string("Source,") + source + ",",
        std::string("Vertical Units,") + unit + ",",
        "Vertical Scale,5.000000e-01,",
        "Vertical Offset,0.000000e+00,",
        "Horizontal Units,s,",
        "Horizontal Scale,2.500000e-03,",
        "Pt Fmt,Y,",
        "Yzero,0.000000e+00,",
        "Probe Atten,1.000000e+01,",
        "Model Number,TDS2024B,",
        "Serial Number,C012345,",
        "Firmware Version,FV:v22.11,",
    };
    measurement::TimeBase time;
    time.start = -0.025;
    time.step = kInterval;
    const std::vector<double> samples = Sample(signal, 50.0L, time, kRows);
    std::string text;
    std::size_t row = 0;
    for (std::size_t k = 0; k < kRows; ++k) {
        if (k >= lostFrom && k < lostFrom + lost) {
            continue;
        }
        text += row < metadata.size() ? metadata[row] : std::string(",,");
        text += reader_test::Format(",%.10f,%.7g,\r\n", -0.025 + static_cast<double>(k) * kInterval,
                                    samples[k]);
        ++row;
    }
    return text;
}

void WriteWav(const std::filesystem::path& path, const std::vector<HarmonicSpectrum>& channels,
              const std::vector<double>& fullScale) {
    SF_INFO info{};
    info.samplerate = 10000;
    info.channels = static_cast<int>(channels.size());
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    measurement::TimeBase time;
    time.step = 1e-4;
    std::vector<std::vector<double>> columns;
    for (const HarmonicSpectrum& s : channels) {
        columns.push_back(Sample(s, 50.0L, time, 2000));
    }
    std::vector<double> frames;
    for (std::size_t k = 0; k < 2000; ++k) {
        for (std::size_t c = 0; c < channels.size(); ++c) {
            frames.push_back(columns[c][k] / fullScale[c]);
        }
    }
    sf_writef_double(file, frames.data(), 2000);
    sf_close(file);
}

void ExpectSignal(const nlohmann::json& json, const HarmonicSpectrum& expected, double tolerance) {
    ASSERT_TRUE(json.is_object()) << json;
    EXPECT_NEAR(json["rms"].get<double>(), Rms(expected), tolerance * Rms(expected));
    EXPECT_NEAR(json["amplitude"][1].get<double>(), static_cast<double>(expected.A[1]),
                tolerance * static_cast<double>(expected.A[1]));
    EXPECT_NEAR(json["amplitude"][3].get<double>(), static_cast<double>(expected.A[3]),
                tolerance * static_cast<double>(expected.A[1]));
}

} // namespace

// A file of one signal is analysed as that signal: a voltage unless its unit or its name
// says current; the other signal and every power figure are null, and a note says how to
// add the other signal.
TEST(OneSignalFiles, AreAnalysedAsOneSignal) {
    reader_test::TempDir dir;
    struct Case {
        std::string file;
        std::string header;
        HarmonicSpectrum signal;
        bool isCurrent;
    };
    const std::vector<Case> cases = {
        {"netz.csv", "time,u", kVoltage, false},
        {"spannung.csv", "Time (s),Channel A (V)", kVoltage, false},
        {"strom.csv", "time,I(R1)", kCurrent, true},
        {"zange.csv", "t,i_L1", kCurrent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const auto path = dir.Write(c.file, OneColumnCsv(c.header, c.signal));
        const CommandRun run = Analyze({path.string(), "--harmonics", "5"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.lines.size(), 1U);
        const nlohmann::json& j = run.lines[0];
        EXPECT_NEAR(j["fundamental_hz"].get<double>(), 50.0, 1e-9);
        ExpectSignal(j[c.isCurrent ? "current" : "voltage"], c.signal, 1e-9);
        EXPECT_TRUE(j[c.isCurrent ? "voltage" : "current"].is_null());
        for (const char* key : {"power", "ieee1459", "fryze", "budeanu"}) {
            EXPECT_TRUE(j[key].is_null()) << key;
        }
        EXPECT_EQ(j["notes"].back(), "Die Datei enthält ein Signal; das andere aus einer "
                                     "zweiten Datei derselben Aufzeichnung nimmt "
                                     "--current-file DATEI.");
    }
    // The role given on the command line wins over the name.
    const auto path = dir.Write("x.csv", OneColumnCsv("time,u", kCurrent));
    const CommandRun asCurrent = Analyze({path.string(), "--current", "1"});
    ASSERT_EQ(asCurrent.exitCode, 0) << asCurrent.err;
    EXPECT_TRUE(asCurrent.lines[0]["voltage"].is_null());
    ExpectSignal(asCurrent.lines[0]["current"], kCurrent, 1e-9);
    // Both roles from one column are refused.
    const CommandRun both = Analyze({path.string(), "--voltage", "1", "--current", "1"});
    EXPECT_EQ(both.exitCode, 3);
}

// A Tektronix per-channel file named alone is one signal, and its note names the file of
// the other channel that lies beside it.
TEST(OneSignalFiles, ATektronixChannelFileAloneNamesItsSibling) {
    reader_test::TempDir dir;
    const auto ch1 = dir.Write("F0028CH1.CSV", TektronixChannel("CH1", "V", kVoltage));
    const auto ch2 = dir.Write("F0028CH2.CSV", TektronixChannel("CH2", "A", kCurrent));
    const CommandRun run = Analyze({ch1.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectSignal(run.lines[0]["voltage"], kVoltage, 1e-6);
    EXPECT_TRUE(run.lines[0]["current"].is_null());
    EXPECT_EQ(run.lines[0]["notes"].back(),
              "Die Datei enthält ein Signal; „F0028CH2.CSV“ daneben stammt wohl aus derselben "
              "Aufzeichnung: --current-file " +
                  ch2.string() + " nimmt beide.");
}

// A mono WAV of the mains is a voltage; --scale-voltage and --scale-current follow the
// roles, not the channels' positions.
TEST(OneSignalFiles, WavScalesFollowTheRoles) {
    reader_test::TempDir dir;
    const auto mono = dir.Path() / "netz.wav";
    WriteWav(mono, {kVoltage}, {400.0});
    const CommandRun one = Analyze({mono.string(), "--scale-voltage", "400", "--harmonics", "5"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    ExpectSignal(one.lines[0]["voltage"], kVoltage, 1e-6);
    EXPECT_TRUE(one.lines[0]["current"].is_null());

    // Channel 1 holds the current at 20 A full scale, channel 2 the voltage at 400 V.
    const auto stereo = dir.Path() / "vertauscht.wav";
    WriteWav(stereo, {kCurrent, kVoltage}, {20.0, 400.0});
    const CommandRun two =
        Analyze({stereo.string(), "--voltage", "2", "--current", "1", "--scale-voltage", "400",
                 "--scale-current", "20", "--harmonics", "5"});
    ASSERT_EQ(two.exitCode, 0) << two.err;
    const nlohmann::json& j = two.lines[0];
    ExpectSignal(j["voltage"], kVoltage, 1e-6);
    ExpectSignal(j["current"], kCurrent, 1e-6);
    EXPECT_NEAR(j["power"]["P"].get<double>(), ActivePower(kVoltage, kCurrent),
                1e-6 * ActivePower(kVoltage, kCurrent));
    const auto& notes = j["notes"];
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "Spannung u: die Werte der Spalte „Kanal 2“ mit 400 multipliziert, in V."),
              notes.end())
        << notes;
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "Strom i: die Werte der Spalte „Kanal 1“ mit 20 multipliziert, in A."),
              notes.end())
        << notes;
}

// A current probe that writes volts: the factor makes amperes of the current's column;
// without one, a note says that its volts are taken as amperes.
TEST(OneSignalFiles, AScaleMakesAmperesOfAProbesVolts) {
    reader_test::TempDir dir;
    HarmonicSpectrum probe = kCurrent;
    for (long double& a : probe.A) {
        a /= 10.0L; // 100 mV/A
    }
    measurement::TimeBase time;
    time.step = 1e-4;
    const std::vector<double> u = Sample(kVoltage, 50.0L, time, 2000);
    const std::vector<double> i = Sample(probe, 50.0L, time, 2000);
    std::string text = "time,u (V),Sonde (V)\n";
    for (std::size_t k = 0; k < 2000; ++k) {
        text += Text(static_cast<double>(k) * 1e-4) + "," + Text(u[k]) + "," + Text(i[k]) + "\n";
    }
    const auto path = dir.Write("sonde.csv", text);
    const CommandRun run = Analyze({path.string(), "--scale-current", "10", "--harmonics", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectSignal(run.lines[0]["current"], kCurrent, 1e-9);
    // Without the factor the volts stand as amperes, and a note says so.
    const CommandRun unscaled = Analyze({path.string(), "--harmonics", "5"});
    ASSERT_EQ(unscaled.exitCode, 0) << unscaled.err;
    ExpectSignal(unscaled.lines[0]["current"], probe, 1e-9);
    EXPECT_EQ(unscaled.lines[0]["notes"][0],
              "Strom i: die Spalte „Sonde (V)“ ist in V; ihre Werte gelten ohne Faktor als A "
              "(eine Stromzange mit 100 mV/A braucht den Faktor 10).");
}

// One file of a Tektronix pair lost 17 samples (a 340 µs gap): the two are joined on the
// instants they share, with a note; a file of another acquisition stays refused; a second
// file that holds the volts is taken for the voltage.
TEST(OneSignalFiles, ChannelFilesWithAGapAreJoined) {
    reader_test::TempDir dir;
    const auto u = dir.Write("F0031CH1.CSV", TektronixChannel("CH1", "V", kVoltage));
    const auto i = dir.Write("F0031CH2.CSV", TektronixChannel("CH2", "A", kCurrent, 1200, 17));
    const CommandRun run = Analyze({u.string(), "--current-file", i.string(), "--harmonics", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json& j = run.lines[0];
    EXPECT_EQ(j["samples"], 2483);
    EXPECT_NEAR(j["fundamental_hz"].get<double>(), 50.0, 50.0 * 1e-3);
    ExpectSignal(j["voltage"], kVoltage, 1e-2);
    ExpectSignal(j["current"], kCurrent, 1e-2);
    const double p = ActivePower(kVoltage, kCurrent);
    EXPECT_NEAR(j["power"]["P"].get<double>(), p, 1e-2 * p);
    const auto& notes = j["notes"];
    EXPECT_NE(
        std::find(notes.begin(), notes.end(), "17 Abtastwerte fehlen in der Datei des Stroms."),
        notes.end())
        << notes.dump();
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "u und i sind an den 2483 Zeitpunkten zusammengeführt, die beide "
                        "enthalten."),
              notes.end())
        << notes;

    // The files named the other way round: taken by their units.
    const CommandRun swapped =
        Analyze({i.string(), "--current-file", u.string(), "--harmonics", "5"});
    ASSERT_EQ(swapped.exitCode, 0) << swapped.err;
    ExpectSignal(swapped.lines[0]["voltage"], kVoltage, 1e-2);
    EXPECT_NE(std::find(swapped.lines[0]["notes"].begin(), swapped.lines[0]["notes"].end(),
                        "Die Datei des Stroms enthält Volt und die der Spannung Ampere; die "
                        "beiden sind nach ihren Einheiten getauscht."),
              swapped.lines[0]["notes"].end());

    // Another acquisition: the same length, but it starts 1.5 steps later.
    std::string later = TektronixChannel("CH2", "A", kCurrent);
    const auto shifted = dir.Write("F0032CH2.CSV", [&] {
        std::string text;
        std::istringstream lines(later);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t a = line.find(',', line.find(',', line.find(',') + 1) + 1);
            const std::size_t b = line.find(',', a + 1);
            const double t = std::stod(line.substr(a + 1, b - a - 1)) + 3e-5;
            text += line.substr(0, a + 1) + reader_test::Format("%.10f", t) + line.substr(b) + "\n";
        }
        return text;
    }());
    const CommandRun other = Analyze({u.string(), "--current-file", shifted.string()});
    EXPECT_EQ(other.exitCode, 3);
    EXPECT_NE(other.err.find("verschiedene Zeitachsen"), std::string::npos) << other.err;
}

// A fundamental that is not the record's leaves most of the mean square outside the
// harmonics: a figure and a note say so, where a right one leaves nothing to note.
TEST(OneSignalFiles, AWrongFundamentalIsNoted) {
    reader_test::TempDir dir;
    const auto path = dir.Write("netz.csv", OneColumnCsv("time,u", kVoltage));
    const CommandRun right = Analyze({path.string(), "--harmonics", "5"});
    ASSERT_EQ(right.exitCode, 0) << right.err;
    EXPECT_LT(right.lines[0]["voltage"]["outside_harmonics_percent"].get<double>(), 1e-9);
    EXPECT_EQ(right.lines[0]["notes"].size(), 1U) << right.lines[0]["notes"];

    const CommandRun wrong = Analyze({path.string(), "--fundamental", "37", "--harmonics", "5"});
    ASSERT_EQ(wrong.exitCode, 0) << wrong.err;
    EXPECT_GT(wrong.lines[0]["voltage"]["outside_harmonics_percent"].get<double>(), 50.0);
    // The analysis' notes follow the file's.
    const std::string note = wrong.lines[0]["notes"][1];
    EXPECT_EQ(note.rfind("Die Harmonischen bis zur 5. erfassen ", 0), 0U) << note;
    EXPECT_NE(note.find("Ist die Grundfrequenz von 37 Hz richtig?"), std::string::npos) << note;
}

// One RMS per signal: the power definitions take the samples' RMS, as the facts do, also
// where the harmonics up to H leave part of a signal out (here an interharmonic at 75 Hz).
TEST(OneSignalFiles, PowerDefinitionsUseTheSamplesRms) {
    reader_test::TempDir dir;
    measurement::TimeBase time;
    time.step = 1e-4;
    const std::vector<double> u = Sample(kVoltage, 50.0L, time, 2000);
    const std::vector<double> i = Sample(kCurrent, 50.0L, time, 2000);
    std::string text = "time,u,i\n";
    for (std::size_t k = 0; k < 2000; ++k) {
        const double t = static_cast<double>(k) * 1e-4;
        const double interharmonic = 0.8 * std::sin(2.0 * 3.14159265358979323846 * 75.0 * t);
        text += Text(t) + "," + Text(u[k]) + "," + Text(i[k] + interharmonic) + "\n";
    }
    const auto path = dir.Write("zwischen.csv", text);
    const CommandRun run = Analyze({path.string(), "--fundamental", "50", "--harmonics", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json& j = run.lines[0];
    const double iRms = j["current"]["rms"].get<double>();
    const double uRms = j["voltage"]["rms"].get<double>();
    // The interharmonic's 0.8/√2 A lies outside the harmonics.
    EXPECT_NEAR(iRms * iRms - std::pow(j["current"]["rms_harmonics"].get<double>(), 2), 0.32, 1e-3);
    EXPECT_EQ(j["ieee1459"]["I"].get<double>(), iRms);
    EXPECT_EQ(j["ieee1459"]["U"].get<double>(), uRms);
    EXPECT_DOUBLE_EQ(j["ieee1459"]["S"].get<double>(), uRms * iRms);
    EXPECT_DOUBLE_EQ(j["ieee1459"]["PF"].get<double>(),
                     j["ieee1459"]["P"].get<double>() / (uRms * iRms));
    EXPECT_DOUBLE_EQ(j["fryze"]["S"].get<double>(), uRms * iRms);
    const double i1 = j["ieee1459"]["I1"].get<double>();
    EXPECT_DOUBLE_EQ(j["ieee1459"]["IH"].get<double>(), std::sqrt(iRms * iRms - i1 * i1));
    // Its share of the current's mean square is noted.
    EXPECT_GT(j["current"]["outside_harmonics_percent"].get<double>(), 1.0);
}

// A column in another unit (a data logger's distance) is no current: the voltage is
// analysed alone, and a note says why the other column stays out.
TEST(OneSignalFiles, AColumnInAnotherUnitIsNoSignal) {
    reader_test::TempDir dir;
    measurement::TimeBase time;
    time.step = 1e-4;
    const std::vector<double> u = Sample(kVoltage, 50.0L, time, 2000);
    std::string text = "t / s,Spannung U_A1 / V,Weg s_A1 / m\n";
    for (std::size_t k = 0; k < 2000; ++k) {
        text += Text(static_cast<double>(k) * 1e-4) + "," + Text(u[k]) + ",0.25\n";
    }
    const auto path = dir.Write("logger.csv", text);
    const CommandRun run = Analyze({path.string(), "--harmonics", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectSignal(run.lines[0]["voltage"], kVoltage, 1e-9);
    EXPECT_TRUE(run.lines[0]["current"].is_null());
    EXPECT_EQ(run.lines[0]["notes"][0],
              "Die Spalte „Weg s_A1 / m“ ist in m, weder Spannung noch Strom, und bleibt außer "
              "Acht.");
}
