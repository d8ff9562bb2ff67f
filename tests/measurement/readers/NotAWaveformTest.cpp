// SPDX-License-Identifier: GPL-3.0-or-later
// Files that hold no waveform over time are refused with the true reason, in whatever layout
// they come: spectra and frequency responses ("Spektrum, kein Zeitverlauf") and DC sweeps
// ("DC-Sweep, keine Transientenanalyse"). Files that only resemble them are still read.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "measurement/readers/SampledBytes.h"

namespace {

using reader_test::Format;

// Each reason is looked for as a substring of the fault's detail, not as the whole message.
constexpr const char* kSpectrum = "Spektrum, kein Zeitverlauf";
constexpr const char* kDcSweep = "DC-Sweep, keine Transientenanalyse";

struct RefusedCase {
    const char* label;
    std::string text;
    const char* reason;
    // Counted from 1 on the whole text, metadata lines included.
    std::size_t line; // where the file shows what it holds
};

// A Tektronix TDS/TBS FFT: the same layout as a waveform, with the horizontal axis in Hz.
std::string TektronixTdsFft() {
    const std::vector<std::string> metadata = {"Record Length,2.048000e+03,",
                                               "Sample Interval,2.441406e+01,",
                                               "Trigger Point,0.000000000000e+00,",
                                               ",,",
                                               ",,",
                                               ",,",
                                               "Source,MATH,",
                                               "Vertical Units,dB,",
                                               "Vertical Scale,1.000000e+01,",
                                               "Vertical Offset,0.000000e+00,",
                                               "Horizontal Units,Hz,",
                                               "Horizontal Scale,2.500000e+03,"};
    std::string text;
    for (std::size_t k = 0; k < 40; ++k) {
        text += k < metadata.size() ? metadata[k] : std::string(",,");
        text += Format(",%.6e,%.2f,\r\n", static_cast<double>(k) * 24.41406,
                       -40.0 - 0.5 * static_cast<double>(k));
    }
    return text;
}

std::string TektronixDpoFft() {
    std::string text = "Model,MDO3024\nFirmware Version,1.26\n,\nWaveform Type,ANALOG\n"
                       "Point Format,Y\nHorizontal Units,Hz\nHorizontal Scale,5000\n"
                       "Sample Interval,50\nRecord Length,1000\nVertical Units,dB\nLabel,\n"
                       "TIME,MATH\n";
    for (std::size_t k = 0; k < 40; ++k) {
        text += Format("%g,%.2f\n", static_cast<double>(k) * 50.0,
                       -20.0 - 0.25 * static_cast<double>(k));
    }
    return text;
}

std::string DigilentNetworkAnalyzer() {
    std::string text = "#Digilent WaveForms Network Analyzer\r\n#Device Name: Discovery2\r\n"
                       "#Serial Number: SN:210321ABCDEF\r\n#Date Time: 2024-05-01 10:00:00\r\n"
                       "Frequency (Hz),Channel 1 Magnitude (dB),Channel 2 Magnitude (dB),"
                       "Channel 2 Phase (deg)\r\n";
    for (std::size_t k = 0; k < 40; ++k) {
        text += Format("%.6e,%.4f,%.4f,%.3f\r\n", 10.0 * (1.0 + static_cast<double>(k)), 0.0,
                       -0.1 * static_cast<double>(k), -2.0 * static_cast<double>(k));
    }
    return text;
}

std::vector<RefusedCase> RefusedCases() {
    return {
        {"TektronixTdsFft", TektronixTdsFft(), kSpectrum, 11},
        {"TektronixDpoFft", TektronixDpoFft(), kSpectrum, 6},
        {"DigilentNetworkAnalyzer", DigilentNetworkAnalyzer(), kSpectrum, 5},
        {"DigilentSpectrumAnalyzer",
         "#Digilent WaveForms Spectrum Analyzer\n#Device Name: Discovery2\n\n"
         "Frequency (Hz),Trace 1 (dBV)\n0,-80.1\n500,-20.4\n1000,-75.0\n",
         kSpectrum, 4},
        {"PicoScopeSpectrum",
         "Frequency,Channel A\r\n(kHz),(dBV)\r\n\r\n0.00000000,-80.1\r\n0.05000000,-3.2\r\n",
         kSpectrum, 2},
        {"SpreadsheetWithAFrequencyColumn", "Frequenz [Hz];Amplitude [V]\n50;325\n150;30\n",
         kSpectrum, 1},
        {"LtSpiceAcAnalysis",
         "Freq.\tV(n002)\n1.00000000000000e+001\t(2.8e+001dB,8.8e+001°)\n"
         "1.25892541179417e+001\t(2.8e+001dB,8.7e+001°)\n",
         kSpectrum, 1},
        {"LtSpiceSteppedDcSweep",
         "V1\tV(out)\tI(R1)\r\nStep Information: R1=1k  (Run: 1/2)\r\n"
         "0.000000000000000e+000\t0.000000e+000\t0.000000e+000\r\n"
         "1.000000000000000e+000\t5.000000e-001\t5.000000e-004\r\n"
         "Step Information: R1=2k  (Run: 2/2)\r\n"
         "0.000000000000000e+000\t0.000000e+000\t0.000000e+000\r\n"
         "1.000000000000000e+000\t6.666667e-001\t3.333333e-004\r\n",
         kDcSweep, 1},
        {"LtSpiceTemperatureSweep",
         "temp\tV(out)\n-5.000000000000000e+001\t1.0\n0.000000000000000e+000\t1.1\n", kDcSweep, 1},
        {"NgspiceDcSweepWithNames",
         " v-sweep         v(b)            i(V1)          \n"
         " 0.00000000e+00  0.00000000e+00  0.00000000e+00 \n"
         " 1.00000000e+00  1.00000000e+00 -1.00000000e-03 \n",
         kDcSweep, 1},
    };
}

// gtest prints a failing parameter through this, by its label instead of the struct's bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.label;
}

class NotAWaveform : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(NotAWaveform, IsRefusedWithTheReasonOnTheLineThatShowsIt) {
    const RefusedCase& c = GetParam();
    const measurement::ReadResult result = measurement::ReadSampledBytes(c.text);
    // The streamed message is evaluated only when the assertion fails, that is when a value exists
    // to dereference.
    ASSERT_FALSE(result.value) << "read as " << result.value->format;
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->kind, measurement::FaultKind::NotAWaveform) << result.fault->detail;
    EXPECT_NE(result.fault->detail.find(c.reason), std::string::npos) << result.fault->detail;
    EXPECT_EQ(result.fault->line, c.line) << result.fault->detail;

    // The preview must refuse with exactly the full read's message, so both paths give the user
    // the same reason.
    const auto preview = measurement::PreviewSampledBytes(c.text);
    EXPECT_FALSE(preview.value);
    ASSERT_TRUE(preview.fault);
    EXPECT_EQ(measurement::FaultMessage(*preview.fault), measurement::FaultMessage(*result.fault));
}

// Each case's label becomes its test name, so labels must stay unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Readers, NotAWaveform, ::testing::ValuesIn(RefusedCases()),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

// What only resembles a spectrum or a sweep is a waveform: a time column named "Zeit" beside
// SPICE names, a column "f" that is not the first, a screen's horizontal unit in µs.
TEST(NotAWaveform, FilesThatOnlyResembleThemAreRead) {
    // Each text holds a feature also seen in the refused cases: a time column named "Zeit" before
    // SPICE-style names, "f" as the second column, and a horizontal unit of "us".
    const std::vector<std::string> waveforms = {
        "Zeit\tV(out)\tI(R1)\n0\t1\t2\n0.001\t3\t4\n",
        "t,f\n0,1\n1,2\n",
        "Record Length,Analog:2\nSample Interval,1.00E-06\nHorizontal Units,us\nSecond,Volt\n"
        "0.000000,1.0\n0.000001,2.0\n",
    };
    for (const std::string& text : waveforms) {
        const measurement::ReadResult result = measurement::ReadSampledBytes(text);
        EXPECT_TRUE(result.value) << text << "\n" << measurement::FaultMessage(*result.fault);
    }
}

} // namespace
