// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis against ngspice, an oracle no one here wrote: a bridge rectifier with a
// capacitor load and a phase-cut dimmer are simulated, written with `wrdata` (uneven time
// steps, as the simulator takes them), read and analysed as a user's file would be, and
// compared with ngspice's own `fourier` of the last period and with its mean of u·i.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "SyntheticSignals.h"
#include "measurement/RecordAnalysis.h"
#include "measurement/readers/SampledFile.h"
#include "readers/ReaderTestSupport.h"

namespace {

struct Harmonic {
    double magnitude = 0.0;
    double phase = 0.0; // degrees, sine convention like ours
};

struct NgspiceRun {
    std::map<std::string, std::vector<Harmonic>> fourier; // by vector name, n = 0..
    double meanPower = 0.0;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

double Number(const std::string& text) {
    double value = 0.0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("not a number in ngspice's output: " + text);
    }
    return value;
}

// The tables that `fourier` prints ("Fourier analysis for uin:" … one row per harmonic)
// and the line that `meas … pmean` prints.
NgspiceRun ParseOutput(const std::string& log) {
    NgspiceRun run;
    std::istringstream lines(log);
    std::string vector;
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        if (line.rfind("Fourier analysis for ", 0) == 0) {
            vector = line.substr(21, line.find(':') - 21);
            inTable = false;
        } else if (!vector.empty() && line.rfind("--------", 0) == 0) {
            inTable = true;
        } else if (inTable && words.size() >= 4) {
            run.fourier[vector].push_back({Number(words[2]), Number(words[3])});
        } else if (inTable) {
            inTable = false;
            vector.clear();
        }
        if (words.size() >= 3 && words[0] == "pmean" && words[1] == "=") {
            run.meanPower = Number(words[2]);
        }
    }
    return run;
}

struct Circuit {
    const char* name;
    const char* netlist;       // writes DATA and measures pmean over the saved span
    double amplitudeTolerance; // share of the signal's fundamental
    double phaseTolerance;     // degrees, components above 1 % of the fundamental
    double powerTolerance;     // share of ngspice's mean of u·i
};

// Both circuits keep their data from the steady state on: 10 periods of 50 Hz. `quit 0`
// ends the batch run with success, which otherwise reports that no analysis line ran.
const Circuit kCircuits[] = {
    {"bridge rectifier with a capacitor load",
     "* bridge rectifier with a capacitor load, fed through a line resistance\n"
     "V1 s b SIN(0 325 50)\n"
     "Rs s a 0.5\n"
     "D1 a p DM\n"
     "D2 b p DM\n"
     "D3 0 a DM\n"
     "D4 0 b DM\n"
     "C1 p 0 220u\n"
     "Rload p 0 100\n"
     "Rb b 0 1e6\n"
     ".model DM D(Is=1e-12 N=1.5 Rs=0.01)\n"
     ".tran 10u 1 0.8 10u\n"
     ".control\n"
     "set fourgridsize=8192\n"
     "set nfreqs=51\n"
     "run\n"
     "let uin = v(a)-v(b)\n"
     "let iin = -i(v1)\n"
     "let p = uin*iin\n"
     "wrdata DATA uin iin\n"
     "fourier 50 uin iin\n"
     "meas tran pmean avg p from=0.8 to=1\n"
     "quit 0\n"
     ".endc\n"
     ".end\n",
     1e-4, 0.02, 1e-4},
    {"phase-cut dimmer",
     "* leading-edge phase-cut dimmer fired at 90 degrees, a 100 ohm lamp, line impedance\n"
     "V1 s 0 SIN(0 325 50)\n"
     "Rline s l 0.3\n"
     "Lline l a 200u\n"
     "S1 a m c 0 SWM\n"
     "Rlamp m 0 100\n"
     "Vc c 0 PULSE(0 1 5m 1u 1u 4.95m 10m)\n"
     ".model SWM SW(Ron=0.01 Roff=1e7 Vt=0.5 Vh=0.1)\n"
     ".tran 5u 0.3 0.1 5u\n"
     ".control\n"
     "set fourgridsize=8192\n"
     "set nfreqs=51\n"
     "run\n"
     "let uin = v(a)\n"
     "let iin = -i(v1)\n"
     "let p = uin*iin\n"
     "wrdata DATA uin iin\n"
     "fourier 50 uin iin\n"
     "meas tran pmean avg p from=0.1 to=0.3\n"
     "quit 0\n"
     ".endc\n"
     ".end\n",
     // The switching spikes of the line inductance's voltage shift u1's phase a little
     // differently in a one-period grid than over the record: current phases differ by
     // about 0.001° per harmonic order.
     5e-4, 0.1, 1e-4},
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

class NgspiceComparison : public ::testing::TestWithParam<Circuit> {};

TEST_P(NgspiceComparison, AgreesWithNgspicesFourierAndMeanPower) {
    const std::string ngspice = TERVALONDA_NGSPICE;
    if (ngspice.empty() || !std::filesystem::exists(ngspice)) {
        if (std::getenv("CI") != nullptr && std::string(std::getenv("CI")) != "") {
            FAIL() << "ngspice is needed in CI (Debian package ngspice)";
        }
        GTEST_SKIP()
            << "ngspice is not installed (Debian package ngspice, scripts/install-deps.sh): "
               "the comparison with it is left out";
    }
    const Circuit& circuit = GetParam();
    reader_test::TempDir dir;
    const std::filesystem::path data = dir.Path() / "data.txt";
    std::string netlist = circuit.netlist;
    netlist.replace(netlist.find("DATA"), 4, data.string());
    const auto input = dir.Write("circuit.cir", netlist);
    const std::string command = "'" + ngspice + "' -b '" + input.string() + "' >'" +
                                (dir.Path() / "out.log").string() + "' 2>'" +
                                (dir.Path() / "err.log").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir.Path() / "err.log");
    const NgspiceRun run = ParseOutput(ReadAll(dir.Path() / "out.log"));
    ASSERT_EQ(run.fourier.count("uin"), 1U) << ReadAll(dir.Path() / "out.log");
    ASSERT_EQ(run.fourier.at("uin").size(), 51U);
    ASSERT_EQ(run.fourier.at("iin").size(), 51U);
    ASSERT_NE(run.meanPower, 0.0);

    measurement::ReadResult read = measurement::ReadSampledFile(data);
    ASSERT_TRUE(read.value) << measurement::FaultMessage(*read.fault);
    EXPECT_EQ(read.value->format, "ngspice wrdata");
    const measurement::RecordAnalysisResult result = measurement::AnalyzeRecord(*read.value);
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    const measurement::RecordAnalysis& a = *result.value;
    EXPECT_FALSE(a.harmonics.evenSteps);
    EXPECT_EQ(a.harmonics.harmonics, 50U);
    EXPECT_NEAR(static_cast<double>(a.harmonics.fundamentalHz), 50.0, 50.0 * 1e-6);

    // ngspice's phases refer to the start of its last period; ours to the voltage's
    // fundamental: both as phase differences to u1.
    const double voltagePhase = run.fourier.at("uin")[1].phase;
    double worstAmplitude = 0.0;
    double worstPhase = 0.0;
    for (const auto& [vector, ours] :
         {std::pair{"uin", &a.harmonics.voltage}, std::pair{"iin", &a.harmonics.current}}) {
        const std::vector<Harmonic>& theirs = run.fourier.at(vector);
        const double fundamental = theirs[1].magnitude;
        for (std::size_t n = 0; n <= 50; ++n) {
            // ngspice writes |A0| as the magnitude of the DC part.
            const double amplitude = n == 0 ? std::fabs(static_cast<double>(ours->spectrum.A[0]))
                                            : static_cast<double>(ours->spectrum.A[n]);
            const double amplitudeError = std::fabs(amplitude - theirs[n].magnitude) / fundamental;
            worstAmplitude = std::max(worstAmplitude, amplitudeError);
            EXPECT_LE(amplitudeError, circuit.amplitudeTolerance) << vector << " n = " << n;
            if (n > 0 && theirs[n].magnitude > 0.01 * fundamental) {
                const long double expected =
                    measurement::test_support::ExpectedPhase(theirs[n].phase, n, voltagePhase);
                const double phaseError = static_cast<double>(
                    measurement::test_support::PhaseDistance(ours->spectrum.Phi[n], expected));
                worstPhase = std::max(worstPhase, phaseError);
                EXPECT_LE(phaseError, circuit.phaseTolerance) << vector << " n = " << n;
            }
        }
    }
    const double power = static_cast<double>(a.power->PTotal);
    const double powerError = std::fabs(power - run.meanPower) / std::fabs(run.meanPower);
    EXPECT_LE(powerError, circuit.powerTolerance) << power << " W against " << run.meanPower;
    std::cout << circuit.name << ": f1 " << static_cast<double>(a.harmonics.fundamentalHz)
              << " Hz over " << a.harmonics.periods << " periods; largest amplitude difference "
              << worstAmplitude << " of the fundamental, largest phase difference " << worstPhase
              << "°; P " << power << " W, ngspice's mean of u·i " << run.meanPower << " W ("
              << powerError << ")\n";
}

INSTANTIATE_TEST_SUITE_P(Circuits, NgspiceComparison, ::testing::ValuesIn(kCircuits),
                         [](const ::testing::TestParamInfo<Circuit>& circuit) {
                             return circuit.index == 0 ? std::string("BridgeRectifier")
                                                       : std::string("PhaseCutDimmer");
                         });
