// SPDX-License-Identifier: GPL-3.0-or-later
// Each vendor's file, written here exactly in the vendor's layout, is recognised from its
// content and read into the record: format, column names and units, which column is u and
// which is i, the time base and the samples.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "measurement/readers/SampledBytes.h"
#include "measurement/readers/SampledFile.h"

namespace {

using measurement::ReadResult;
using measurement::SampledFileKind;
using measurement::SampledRecord;
using reader_test::Format;

// Sample k of channel c: multiples of 1/8, which every printed form below holds exactly.
double Sample(std::size_t k, std::size_t c) {
    // Maps k to (k mod 17) − 8, a value from −8 to 8, times 1/8 and times c+1. For example, k = 3
    // and c = 1 give (3 − 8) · 0.125 · 2 = −1.25. Because every value is an exact binary fraction,
    // the exact ASSERT_EQ checks in ExpectRecord can compare the values read against this
    // function.
    return static_cast<double>(static_cast<int>(k % 17) - 8) * 0.125 * static_cast<double>(c + 1);
}

// The value that a printed number stands for, through the C library (the tests never set a
// locale, so strtod reads a decimal point).
double Printed(const std::string& text) {
    // The listed-time cases build their expectations from the very text they print. An exact
    // EXPECT_EQ on time points therefore checks the parse and not a rounding of the formatter.
    return std::strtod(text.c_str(), nullptr);
}

// One column as the record should name it: the name, and the unit it is read in, which may differ
// from the unit the file prints.
struct ExpectedColumn {
    std::string name;
    std::string unit;
};

// Everything one parameterised case checks. The file text and the reader kind go in; the format
// name, columns, roles, samples, time base and notes are expected out.
struct VendorCase {
    std::string label;
    // Used only by the forced-reader test; the other parameterised tests let the content decide.
    SampledFileKind kind = SampledFileKind::Automatic;
    std::string text;
    std::string format;
    std::vector<ExpectedColumn> columns;
    // Index of the column expected as the voltage role; an empty optional means the record must
    // have none.
    std::optional<std::size_t> voltage;
    std::optional<std::size_t> current;
    std::size_t samples = 0;
    // Nonzero only where leading rows without values are dropped, so record sample k is Sample(k +
    // firstSample, c).
    std::size_t firstSample = 0;     // the k of the record's first sample in Sample(k, c)
    // When set, the record must have an even time base; when empty, it must list exactly
    // listedTimes.
    std::optional<double> gridStart; // even time base: start and step
    double gridStep = 0.0;
    std::vector<double> listedTimes; // listed time base: every point
    std::vector<std::string> notes;  // notes that the record carries, in order
    // Applied in ExpectRecord to every expected sample, for cases that write one channel's values
    // under another's single column.
    double scale = 1.0;              // the samples as read, over Sample()
};

// Equals the 1200 that several preambles below state as their record length.
constexpr std::size_t kRows = 1200;

VendorCase RigolSequence() {
    VendorCase c;
    c.label = "RigolDs1000zSequence";
    c.kind = SampledFileKind::Rigol;
    // The X column is a running index, not a time. The expected grid comes from the Start and
    // Increment cells, −6e-3 s and 2e-6 s, and each data row ends in an empty cell.
    c.text = "X,CH1,CH2,Start,Increment,\nSequence,Volt,Volt,-6.000000e-03,2.000000e-06\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        // %.2e holds multiples of 1/8 up to ±2 exactly; for example −1.25 prints as −1.25e+00.
        c.text += Format("%zu,%.2e,%.2e,\n", k, Sample(k, 0), Sample(k, 1));
    }
    c.format = "Rigol CSV";
    c.columns = {{"CH1", "V"}, {"CH2", "V"}};
    c.voltage = 0;
    c.samples = kRows;
    c.gridStart = -6e-3;
    c.gridStep = 2e-6;
    c.notes = {"Zeitachse aus Start und Increment der Datei: t0 = -0.006 s, Δt = 2e-06 s."};
    return c;
}

VendorCase RigolSeconds() {
    VendorCase c;
    c.label = "RigolDs1000eSecondsCrlf";
    c.kind = SampledFileKind::Rigol;
    // CRLF line ends, and a Second unit on the X column, so the record keeps the listed times
    // instead of a grid.
    c.text = "X,CH1,CH2\r\nSecond,Volt,Volt\r\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        // The time is printed once and reused for both the file and the expectation, so rounding
        // in %.6e cannot split them.
        const std::string t = Format("%.6e", -1.2e-3 + static_cast<double>(k) * 2e-6);
        c.text += Format("%s,%.3e,%.3e\r\n", t.c_str(), Sample(k, 0), Sample(k, 1));
        c.listedTimes.push_back(Printed(t));
    }
    c.format = "Rigol CSV";
    c.columns = {{"CH1", "V"}, {"CH2", "V"}};
    c.voltage = 0;
    c.samples = kRows;
    return c;
}

VendorCase SiglentSampleRate() {
    VendorCase c;
    c.label = "SiglentSds1000xeSampleRate";
    c.kind = SampledFileKind::Siglent;
    // The expected step of 1e-8 s is the inverse of the stated 1e8 sample rate. No interval is
    // given, and the Horizontal Scale row does not take part in the expected grid.
    c.text = "Record Length,Analog:1200\nSample Rate,100000000.0\nVertical Scale,CH1: 0.05\n"
             "Vertical Offset,CH1:0.00000\nHorizontal Scale, 0.000010000\nSecond,Volt\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        // The times are −7e-5 + k·1e-8 s, printed to 11 decimals, and they match the grid derived
        // from the rate.
        c.text += Format("%.11f,%.5f\n", -7e-5 + static_cast<double>(k) * 1e-8, Sample(k, 0));
    }
    c.format = "Siglent CSV";
    c.columns = {{"CH1", "V"}};
    c.voltage = 0;
    c.samples = kRows;
    c.gridStart = -7e-5;
    c.gridStep = 1e-8;
    c.notes = {"Zeitachse aus dem Abtastintervall der Datei: Δt = 1e-08 s."};
    return c;
}

VendorCase SiglentSampleInterval() {
    VendorCase c;
    c.label = "SiglentSampleIntervalValue";
    c.kind = SampledFileKind::Siglent;
    // A one-channel export. Source names CH2, which becomes the column name, and Vertical Units A
    // makes it the current column. Each row ends in a trailing comma.
    c.text = "Record Length,Analog:1200,\r\nSample Interval,2.00E-05,\r\nVertical Units,A,\r\n"
             "Vertical Scale,2.00E+00,\r\nVertical Offset,0.00E+00,\r\nHorizontal Units,S,\r\n"
             "Horizontal Scale,2.00E-03,\r\nTrigger Point,0,\r\n"
             "Firmware Version,8.1.6.1.37R9,\r\nSource,CH2,\r\nSecond,Value\r\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        // The values are Sample(k, 1), while ExpectRecord compares a single column with channel 0,
        // hence scale 2.
        c.text += Format("%.6E,%.2E\r\n", -1.2e-2 + static_cast<double>(k) * 2e-5, Sample(k, 1));
    }
    c.format = "Siglent CSV";
    c.columns = {{"CH2", "A"}};
    c.current = 0;
    c.samples = kRows;
    c.gridStart = -1.2e-2;
    c.gridStep = 2e-5;
    c.notes = {"Zeitachse aus dem Abtastintervall der Datei: Δt = 2e-05 s."};
    c.scale = 2.0; // Sample(k, 1) is twice Sample(k, 0)
    return c;
}

// A SDS1000X-E states the screen's horizontal unit; its time column is in seconds all the same.
VendorCase SiglentHorizontalUnitsOfTheScreen() {
    VendorCase c;
    c.label = "SiglentSds1000xeHorizontalUnitsMicroseconds";
    c.kind = SampledFileKind::Siglent;
    // Horizontal Units us must not scale the time column. The expected step, 2e-8 s, is 1/5e7 from
    // the sample rate, and the rows step by 2e-8 s, not 2e-8 µs.
    c.text = "Record Length,Analog:1200\nSample Rate,50000000.0\nVertical Scale,CH1: 0.5\n"
             "Vertical Offset,CH1:0.00000\nHorizontal Units,us\nHorizontal Scale, 2.000000000\n"
             "Second,Volt\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        c.text += Format("%.11f,%.5f\n", -1.2e-5 + static_cast<double>(k) * 2e-8, Sample(k, 0));
    }
    c.format = "Siglent CSV";
    c.columns = {{"CH1", "V"}};
    c.voltage = 0;
    c.samples = kRows;
    c.gridStart = -1.2e-5;
    c.gridStep = 2e-8;
    c.notes = {"Zeitachse aus dem Abtastintervall der Datei: Δt = 2e-08 s."};
    return c;
}

// The older Siglent layout (SDS1000CML+/CFL/DL): the preamble gives its values per channel,
// "Source,CH1,…" and "Second,Volt,…" head the data. The data follow the preamble, or stand
// beside it from the fourth column on while the preamble fills the first three.
std::string SiglentLegacyFile(std::size_t channels, bool beside, std::size_t rows) {
    // Builds one cell holding a value per channel, such as "CH1:0.05 CH2:0.10"; with one channel
    // only the CH1 part is written.
    const auto perChannel = [&](const char* first, const char* second) {
        return channels == 1 ? Format("CH1:%s", first) : Format("CH1:%s CH2:%s", first, second);
    };
    // Ten preamble rows. The beside layout depends on this count, because data row k sits next to
    // preamble row k + 2.
    const std::vector<std::string> preamble = {
        "Record Length," + perChannel("1200", "1200"),
        "Sample Interval," + perChannel("0.0000080000000", "0.0000080000000"),
        "Vertical Units," + perChannel("V", "V"),
        "Vertical Scale," + perChannel("0.05", "0.10"),
        "Vertical Offset," + perChannel("-0.15000", "0.20000"),
        "Horizontal Units,s",
        "Horizontal Scale,0.0010000000",
        "Model Number,SDS1102CML+",
        "Serial Number,SDS00001121687",
        "Software Version,5.01.02.32",
    };
    const std::string source = channels == 1 ? "Source,CH1" : "Source,CH1,CH2";
    const std::string units = channels == 1 ? "Second,Volt" : "Second,Volt,Volt";
    // Positive times get a blank where the minus sign would stand.
    const auto data = [&](std::size_t k) {
        // The "% " flag puts a blank before non-negative times, for example " 0.00000000000" at k
        // = 600, where −0.0048 + 600 · 8e-6 is zero.
        std::string row = Format("% .11f", -0.0048 + static_cast<double>(k) * 8e-6);
        for (std::size_t ch = 0; ch < channels; ++ch) {
            row += Format(",%.5f", Sample(k, ch));
        }
        return row;
    };
    std::string text;
    // Below layout: each preamble row is padded with ",," to a width of three or more cells, then
    // a blank line, the Source row, the unit row and the data follow.
    if (!beside) {
        for (const std::string& line : preamble) {
            text += line + ",,\r\n";
        }
        text += "\r\n" + source + "\r\n" + units + "\r\n";
        for (std::size_t k = 0; k < rows; ++k) {
            text += data(k) + "\r\n";
        }
        return text;
    }
    // In the beside layout, a preamble row plus a trailing comma gives three cells, and ",," gives
    // three empty cells once the preamble has run out. The extra comma before the data then puts
    // the data in the fourth column.
    const auto meta = [&](std::size_t row) {
        return row < preamble.size() ? preamble[row] + "," : std::string(",,");
    };
    // Rows 0 and 1 carry Source and the units beside preamble rows 0 and 1. Data row k then sits
    // beside preamble row k + 2, so preamble rows 2 to 9 stand next to data rows 0 to 7.
    text += meta(0) + "," + source + "\r\n" + meta(1) + "," + units + "\r\n";
    for (std::size_t k = 0; k < rows; ++k) {
        text += meta(k + 2) + "," + data(k) + "\r\n";
    }
    return text;
}

VendorCase SiglentLegacy(std::size_t channels, bool beside) {
    VendorCase c;
    // Produces four labels, one for each channel count and placement; they must stay unique
    // because they name the gtest instances.
    c.label = Format("SiglentSds1000cml%zuChannel%s", channels,
                     beside ? "DataBesideThePreamble" : "DataBelowThePreamble");
    c.kind = SampledFileKind::SiglentLegacy;
    c.text = SiglentLegacyFile(channels, beside, kRows);
    c.format = "Siglent CSV (SDS1000CML+/CFL/DL)";
    // The expected columns are named CH1 and CH2 from the Source row, in volts from the Volt units
    // row.
    c.columns = {{"CH1", "V"}};
    if (channels == 2) {
        c.columns.push_back({"CH2", "V"});
    }
    c.voltage = 0;
    c.samples = kRows;
    c.gridStart = -0.0048;
    c.gridStep = 8e-6;
    c.notes = {"Zeitachse aus dem Abtastintervall der Datei: Δt = 8e-06 s."};
    return c;
}

VendorCase Digilent() {
    VendorCase c;
    c.label = "DigilentWaveFormsOscilloscope";
    c.kind = SampledFileKind::Digilent;
    // Lines starting with # form the header; the "Time (s),Channel 1 (V),…" row gives names and
    // units in parentheses.
    c.text = "#Digilent WaveForms Oscilloscope Acquisition\r\n#Device Name: Discovery2\r\n"
             "#Serial Number: SN:210321ABCDEF\r\n"
             "#Date Time: 2024-05-01 10:00:00.000.000.000\r\n#Sample rate: 1MHz\r\n"
             "#Samples: 1200\r\n"
             "#Trigger: Source: Channel 1 Type: Edge Condition: Rise Level: 0 V Hysteresis: 10 "
             "mV HoldOff: 0 s\r\n"
             "#Channel 1: Range: 500 mV/div Offset: 0 V\r\n"
             "#Channel 2: Range: 500 mV/div Offset: 0 V\r\n"
             "Time (s),Channel 1 (V),Channel 2 (V)\r\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        c.text += Format("%.6e,%.6f,%.6f\r\n", -6e-4 + static_cast<double>(k) * 1e-6, Sample(k, 0),
                         Sample(k, 1));
    }
    c.format = "Digilent WaveForms CSV";
    // Expected names drop the parenthesised unit, so "Channel 1 (V)" becomes name "Channel 1" with
    // unit "V".
    c.columns = {{"Channel 1", "V"}, {"Channel 2", "V"}};
    c.voltage = 0;
    c.samples = kRows;
    c.gridStart = -6e-4;
    c.gridStep = 1e-6;
    c.notes = {"Zeitachse aus dem Abtastintervall der Datei: Δt = 1e-06 s."};
    return c;
}

VendorCase Keysight() {
    VendorCase c;
    c.label = "KeysightInfiniiVisionEmptyEdges";
    c.kind = SampledFileKind::Keysight;
    // The header names the channels 1 and 2, with second, Volt and Ampere units; the expectations
    // below call them "Kanal 1" and "Kanal 2", V and A.
    c.text = "x-axis,1,2\nsecond,Volt,Ampere\n";
    // The record starts before the channels have samples and ends after them.
    for (std::size_t k = 0; k < kRows + 3; ++k) {
        // %+.6E always prints a sign, for example +1.000000E-05; only rows with values add to
        // listedTimes.
        const std::string t = Format("%+.6E", -1e-3 + static_cast<double>(k) * 5e-6);
        // Rows 0, 1 and kRows + 2 have a time but empty channels. The 1200 rows with values are k
        // = 2 to 1201, which is why firstSample is 2 and three dropped rows are noted.
        if (k < 2 || k == kRows + 2) {
            c.text += t + ",,\n";
        } else {
            c.text += Format("%s,%+.6E,%+.6E\n", t.c_str(), Sample(k, 0), Sample(k, 1));
            c.listedTimes.push_back(Printed(t));
        }
    }
    c.format = "Keysight InfiniiVision CSV";
    c.columns = {{"Kanal 1", "V"}, {"Kanal 2", "A"}};
    c.voltage = 0;
    c.current = 1;
    c.samples = kRows;
    c.firstSample = 2;
    c.notes = {"3 Zeilen ohne alle Werte am Anfang oder Ende ausgelassen."};
    return c;
}

// A Tektronix TDS2000 file: the metadata in columns A–C of the first 18 rows.
std::string TektronixTdsFile(const char* source, const char* unit, double interval,
                             std::size_t channel, std::size_t rows) {
    // Eighteen rows of three cells each, the last empty. Record Length stays 2500 whatever rows
    // is, a fact the shorter-file check at the end relies on.
    const std::vector<std::string> metadata = {
        "Record Length,2.500000e+03,",
        Format("Sample Interval,%.6e,", interval),
        "Trigger Point,1.250000000000e+03,",
        ",,",
        ",,",
        ",,",
        Format("Source,%s,", source),
        Format("Vertical Units,%s,", unit),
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
    std::string text;
    for (std::size_t k = 0; k < rows; ++k) {
        // Rows past the metadata get three empty cells, so time and value always sit in the fourth
        // and fifth columns.
        text += k < metadata.size() ? metadata[k] : std::string(",,");
        // Time is −0.025 + k·interval; with 2e-5 and 2500 rows it runs to −0.025 + 2499 · 2e-5 =
        // 0.02498 s. The value is Sample(k, channel), so a CH2 file carries channel 1's values.
        text += Format(",%.10f,%.5f,\r\n", -0.025 + static_cast<double>(k) * interval,
                       Sample(k, channel));
    }
    return text;
}

VendorCase TektronixTds() {
    VendorCase c;
    c.label = "TektronixTds2000";
    c.kind = SampledFileKind::TektronixTds;
    c.text = TektronixTdsFile("CH1", "V", 2e-5, 0, 2500);
    c.format = "Tektronix TDS/TBS CSV";
    c.columns = {{"CH1", "V"}};
    c.voltage = 0;
    c.samples = 2500;
    c.gridStart = -0.025;
    c.gridStep = 2e-5;
    c.notes = {"Zeitachse aus dem Abtastintervall der Datei: Δt = 2e-05 s."};
    return c;
}

VendorCase TektronixDpo() {
    VendorCase c;
    c.label = "TektronixMdo3000";
    c.kind = SampledFileKind::TektronixDpo;
    // A preamble with one value column per channel, blank filler rows and an empty Label row, with
    // the TIME,CH1,CH2 header last. Vertical Units V and A decide the voltage and current columns.
    c.text = "Model,MDO3024\nFirmware Version,1.26\n,\nWaveform Type,ANALOG,ANALOG\n"
             "Point Format,Y,Y\nHorizontal Units,s,s\nHorizontal Scale,0.004,0.004\n"
             "Horizontal Delay,0,0\nSample Interval,4e-07,4e-07\nRecord Length,1200,1200\n"
             "Gating,0.0% to 100.0%,0.0% to 100.0%\nProbe Attenuation,10,1\n"
             "Vertical Units,V,A\nVertical Offset,0,0\nVertical Scale,100,2\n"
             "Vertical Position,0,0\n,\n,\n,\nLabel,,\nTIME,CH1,CH2\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        // %g prints the multiples of 1/8 exactly, for example 0.875 or −2.
        c.text += Format("%.7e,%g,%g\n", -2e-4 + static_cast<double>(k) * 4e-7, Sample(k, 0),
                         Sample(k, 1));
    }
    c.format = "Tektronix DPO/MSO CSV";
    c.columns = {{"CH1", "V"}, {"CH2", "A"}};
    c.voltage = 0;
    c.current = 1;
    c.samples = kRows;
    c.gridStart = -2e-4;
    c.gridStep = 4e-7;
    c.notes = {"Zeitachse aus dem Abtastintervall der Datei: Δt = 4e-07 s."};
    return c;
}

// PicoScope writes its units in a row of their own and a blank line before the data; the
// time in ms is read in seconds, so the fundamental of a 50 Hz record comes out at 50 Hz.
VendorCase PicoScopeMilliseconds() {
    VendorCase c;
    c.label = "PicoScopeTimeInMilliseconds";
    c.kind = SampledFileKind::PicoScope;
    // Units stand in a row of their own in parentheses, and a blank line separates them from the
    // data.
    c.text = "Time,Channel A,Channel B\r\n(ms),(V),(V)\r\n\r\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        const std::string t = Format("%.8f", -10.0 + static_cast<double>(k) * 0.02);
        c.text += Format("%s,%.8f,%.8f\r\n", t.c_str(), Sample(k, 0), Sample(k, 1));
        // The expected time is the printed milliseconds divided by 1e3, which the record's points
        // must equal exactly.
        c.listedTimes.push_back(Printed(t) / 1e3);
    }
    c.format = "PicoScope CSV";
    c.columns = {{"Channel A", "V"}, {"Channel B", "V"}};
    c.voltage = 0;
    c.samples = kRows;
    c.notes = {"Die Zeitspalte „Time“ steht in ms; sie wird in s gelesen."};
    return c;
}

// The tab-separated export, a channel in mV and a current probe's channel in A.
VendorCase PicoScopeMicrosecondsTabs() {
    VendorCase c;
    c.label = "PicoScopeTabsMicrosecondsMillivolts";
    c.kind = SampledFileKind::PicoScope;
    // Tab-separated, with "(µs)" as a multibyte unit. Channel A is in mV, and Channel B in A
    // becomes the current column.
    c.text = "Time\tChannel A\tChannel B\r\n(µs)\t(mV)\t(A)\r\n\r\n";
    for (std::size_t k = 0; k < kRows; ++k) {
        const std::string t = Format("%.3f", -500.0 + static_cast<double>(k) * 0.8);
        // Channel A is written as 1000 · Sample, for example 375.000 mV for 0.375 V. Reading it
        // back in V must give Sample(k, 0) exactly, since ExpectRecord compares with ASSERT_EQ.
        c.text += Format("%s\t%.3f\t%.8f\r\n", t.c_str(), 1000.0 * Sample(k, 0), Sample(k, 1));
        // The printed microseconds are divided by 1e6; k = 0 gives −500.000 µs, or −5e-4 s.
        c.listedTimes.push_back(Printed(t) / 1e6);
    }
    c.format = "PicoScope CSV";
    c.columns = {{"Channel A", "V"}, {"Channel B", "A"}};
    c.voltage = 0;
    c.current = 1;
    c.samples = kRows;
    c.notes = {"Die Zeitspalte „Time“ steht in µs; sie wird in s gelesen.",
               "Spalte „Channel A“ steht in mV; sie wird in V gelesen."};
    return c;
}

VendorCase LtSpice() {
    VendorCase c;
    c.label = "LtSpiceExportUnevenSteps";
    c.kind = SampledFileKind::LtSpice;
    // A single tab-separated header row with no units; the expected units and roles go with the V(
    // and I( column names.
    c.text = "time\tV(n001)\tI(R1)\r\n";
    double t = 0.0;
    for (std::size_t k = 0; k < kRows; ++k) {
        // LTspice's own steps: uneven, between 5 µs and 20 µs.
        const std::string time = Format("%.15e", t);
        c.text += time + Format("\t%e\t%e\r\n", Sample(k, 0), Sample(k, 1));
        c.listedTimes.push_back(Printed(time));
        // The step is (5 + (7k mod 16)) µs, that is 5 to 20 µs: k = 0, 1, 2 and 3 give 5, 12, 19
        // and 10 µs. The time base is therefore uneven and listed.
        t += (5.0 + static_cast<double>((k * 7) % 16)) * 1e-6;
    }
    c.format = "LTspice-Text";
    c.columns = {{"V(n001)", "V"}, {"I(R1)", "A"}};
    c.voltage = 0;
    c.current = 1;
    c.samples = kRows;
    return c;
}

VendorCase NgspiceScalePerVector() {
    VendorCase c;
    c.label = "NgspiceWrdataScalePerVector";
    c.kind = SampledFileKind::Ngspice;
    // No header row. Each vector is written as its own time and value pair, and each row ends in a
    // space.
    for (std::size_t k = 0; k < kRows; ++k) {
        const std::string time = Format("% .8e", static_cast<double>(k) * 1.25e-5);
        c.text +=
            Format("%s % .8e %s % .8e \n", time.c_str(), Sample(k, 0), time.c_str(), Sample(k, 1));
        c.listedTimes.push_back(Printed(time));
    }
    c.format = "ngspice wrdata";
    // With no names in the file, the columns are expected to be numbered, with empty units and no
    // voltage or current role.
    c.columns = {{"Vektor 1", ""}, {"Vektor 2", ""}};
    c.samples = kRows;
    return c;
}

VendorCase NgspiceSingleScale() {
    VendorCase c;
    c.label = "NgspiceWrdataSingleScaleWithNames";
    c.kind = SampledFileKind::Ngspice;
    // Names are padded to 15 characters, and the name v(in,out) holds a comma. Columns here are
    // parted by whitespace, so that comma must not split it.
    c.text = Format(" %-15s %-15s %-15s\n", "time", "v(in,out)", "i(vsupply)");
    for (std::size_t k = 0; k < kRows; ++k) {
        const std::string time = Format("% .8e", static_cast<double>(k) * 1.25e-5);
        c.text += Format("%s % .8e % .8e \n", time.c_str(), Sample(k, 0), Sample(k, 1));
        c.listedTimes.push_back(Printed(time));
    }
    c.format = "ngspice wrdata";
    c.columns = {{"v(in,out)", "V"}, {"i(vsupply)", "A"}};
    c.voltage = 0;
    c.current = 1;
    c.samples = kRows;
    return c;
}

// Eighteen cases. The order only decides the order of instantiation; each label becomes part of a
// test name.
std::vector<VendorCase> AllCases() {
    return {RigolSequence(),
            RigolSeconds(),
            SiglentSampleRate(),
            SiglentSampleInterval(),
            Keysight(),
            TektronixTds(),
            TektronixDpo(),
            LtSpice(),
            NgspiceScalePerVector(),
            NgspiceSingleScale(),
            PicoScopeMilliseconds(),
            PicoScopeMicrosecondsTabs(),
            SiglentHorizontalUnitsOfTheScreen(),
            SiglentLegacy(1, false),
            SiglentLegacy(2, false),
            SiglentLegacy(1, true),
            SiglentLegacy(2, true),
            Digilent()};
}

// gtest names a case by its label, not by its bytes.
void PrintTo(const VendorCase& c, std::ostream* out) {
    *out << c.label;
}

// The fixture adds nothing; it lets TEST_P draw each VendorCase through GetParam.
class VendorLayout : public ::testing::TestWithParam<VendorCase> {};

void ExpectRecord(const VendorCase& c, const SampledRecord& record) {
    EXPECT_EQ(record.format, c.format);
    // ASSERT before indexing columns, so a wrong column count stops the check instead of reading
    // out of range.
    ASSERT_EQ(record.columns.size(), c.columns.size());
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
        EXPECT_EQ(record.columns[i].name, c.columns[i].name) << "column " << i;
        EXPECT_EQ(record.columns[i].unit, c.columns[i].unit) << "column " << i;
    }
    EXPECT_EQ(record.voltageColumn, c.voltage);
    EXPECT_EQ(record.currentColumn, c.current);
    // The overall count must match before each column's samples are indexed up to c.samples.
    ASSERT_EQ(record.SampleCount(), c.samples);
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
        ASSERT_EQ(record.columns[i].samples.size(), c.samples);
        for (std::size_t k = 0; k < c.samples; ++k) {
            // A one-column record is compared against channel 0, whichever channel the file wrote;
            // scale covers the CH2 case.
            const std::size_t channel = c.columns.size() == 1 ? 0 : i;
            ASSERT_EQ(record.columns[i].samples[k], c.scale * Sample(k + c.firstSample, channel))
                << "column " << i << ", sample " << k;
        }
    }
    if (c.gridStart) {
        ASSERT_TRUE(record.time.IsEven());
        // The start may differ by a billionth of a step from summing or parsing, while the step
        // must match exactly.
        EXPECT_NEAR(record.time.start, *c.gridStart, 1e-9 * c.gridStep);
        EXPECT_EQ(record.time.step, c.gridStep);
    } else {
        ASSERT_FALSE(record.time.IsEven());
        // Listed points must equal the printed times bit for bit, built by the same strtod as
        // above.
        EXPECT_EQ(record.time.points, c.listedTimes);
    }
    // Notes are compared as a whole vector, so both their order and their exact wording count.
    EXPECT_EQ(record.notes, c.notes);
}

TEST_P(VendorLayout, IsRecognisedFromItsContentAndReadExactly) {
    const VendorCase& c = GetParam();
    // Only the bytes are given, so the format must be found from content alone.
    const ReadResult result = measurement::ReadSampledBytes(c.text);
    // The fault is dereferenced only inside the failure message, which is built only when value is
    // empty.
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    ExpectRecord(c, *result.value);
}

TEST_P(VendorLayout, ReadsTheSameFromAFileWhateverItsName) {
    const VendorCase& c = GetParam();
    reader_test::TempDir dir;
    // A file name with no vendor or extension hint, so recognition on disk also rests on content.
    const ReadResult result = measurement::ReadSampledFile(dir.Write("messung.dat", c.text));
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    ExpectRecord(c, *result.value);
}

TEST_P(VendorLayout, ItsOwnReaderReadsItWhenForced) {
    const VendorCase& c = GetParam();
    // Forcing the case's own kind must give the same format and count; the other fields are left
    // to the content test.
    const ReadResult result = measurement::ReadSampledBytes(c.text, {}, c.kind);
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    EXPECT_EQ(result.value->format, c.format);
    EXPECT_EQ(result.value->SampleCount(), c.samples);
}

// Each instance is named by its label, so the labels must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(Readers, VendorLayout, ::testing::ValuesIn(AllCases()),
                         [](const auto& testCase) { return testCase.param.label; });

TEST(VendorLayout, AForcedReaderRefusesAnotherVendorsFile) {
    // A file read as ready under its own kind is forced into another vendor's reader, which must
    // refuse it as NotOfFormat and not read it loosely.
    const ReadResult result =
        measurement::ReadSampledBytes(RigolSequence().text, {}, SampledFileKind::Keysight);
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->kind, measurement::FaultKind::NotOfFormat);
    EXPECT_EQ(measurement::FaultMessage(*result.fault),
              "Die Datei hat nicht den Aufbau einer Datei im Format „Keysight InfiniiVision "
              "CSV“.");
}

// Files that a general reader could take as well go to the reader of their maker: forced,
// the general reader reads them too, under its own name.
TEST(VendorLayout, TheMoreSpecificReaderWinsWhereTwoCouldTakeAFile) {
    struct Overlap {
        std::string text;
        std::string specific;
        SampledFileKind general;
        std::string generalFormat;
    };
    // Each entry pairs a file, the format that automatic detection must pick, a general kind to
    // force, and the format that kind reports.
    const std::vector<Overlap> overlaps = {
        {PicoScopeMilliseconds().text, "PicoScope CSV", SampledFileKind::Text, "CSV"},
        {Digilent().text, "Digilent WaveForms CSV", SampledFileKind::Text, "CSV"},
        {SiglentLegacyFile(2, false, kRows), "Siglent CSV (SDS1000CML+/CFL/DL)",
         SampledFileKind::Siglent, "Siglent CSV"},
    };
    for (const Overlap& overlap : overlaps) {
        // Detection without a forced kind must choose the specific reader.
        const ReadResult automatic = measurement::ReadSampledBytes(overlap.text);
        ASSERT_TRUE(automatic.value) << measurement::FaultMessage(*automatic.fault);
        EXPECT_EQ(automatic.value->format, overlap.specific);
        // Forcing the general kind must still read the file, under the general format name.
        const ReadResult forced = measurement::ReadSampledBytes(overlap.text, {}, overlap.general);
        ASSERT_TRUE(forced.value) << overlap.specific << ": "
                                  << measurement::FaultMessage(*forced.fault);
        EXPECT_EQ(forced.value->format, overlap.generalFormat);
    }
}

// "CH1" without a colon and a value is no value per channel: the file is the newer Siglent
// layout's, and a value as short as a channel's name is looked at no further than its end.
TEST(VendorLayout, APreambleValueWithoutAChannelsColonIsNotPerChannel) {
    const ReadResult result = measurement::ReadSampledBytes(
        "Record Length,CH1\nSample Interval,CH12\nSource,CH1\nSecond,Volt\n0,1\n1,2\n");
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    EXPECT_EQ(result.value->format, "Siglent CSV");
}

TEST(VendorLayout, ListedTimesOffTheStatedIntervalAreKeptAsTheyAre) {
    std::string text = TektronixTdsFile("CH1", "V", 2e-5, 0, 100);
    // The preamble claims 1e-5 s; the listed times step by 2e-5 s.
    const std::string claimed = "Sample Interval,2.000000e-05,";
    // Only the stated interval changes. The data rows are left unchanged, since find matches the
    // metadata cell and not the data.
    text.replace(text.find(claimed), claimed.size(), "Sample Interval,1.000000e-05,");
    const ReadResult result = measurement::ReadSampledBytes(text);
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    EXPECT_FALSE(result.value->time.IsEven());
    // All 100 listed times are kept, and the note names the stated interval that did not match.
    EXPECT_EQ(result.value->time.points.size(), 100u);
    EXPECT_EQ(result.value->notes,
              std::vector<std::string>{"Die Zeiten der Datei liegen nicht im angegebenen "
                                       "Abtastintervall (Δt = 1e-05 s); die Zeiten der Datei "
                                       "gelten."});
}

// A Siglent capture at 1 GSa/s whose times have seven significant digits: ten samples share
// one printed time. Row `back` (if any) states -0.015 s instead.
std::string CoarseSiglent(std::size_t rows, std::size_t back = 0) {
    std::string text = "Record Length,Analog:1000,\nSample Interval,1.00E-09,\n"
                       "Vertical Units,V,\nSource,CH1,\nSecond,Value\n";
    for (std::size_t k = 0; k < rows; ++k) {
        // Row `back` goes to −0.015 s only when back is above zero, so the default 0 leaves every
        // row on the grid. Otherwise the time is −0.014 + k·1e-9 s.
        const double t = k == back && back > 0 ? -1.5e-2 : -1.4e-2 + static_cast<double>(k) * 1e-9;
        // %.6E keeps seven significant digits, a last digit of 1e-8 s, so ten consecutive 1e-9 s
        // samples print the same time.
        text += Format("%.6E,%.2E\n", t, Sample(k, 0));
    }
    return text;
}

TEST(VendorLayout, CoarselyPrintedTimesThatRepeatTakeTheStatedGrid) {
    // 1000 rows whose printed times repeat in runs of ten; the expected result is the stated 1e-9
    // s grid.
    const ReadResult result = measurement::ReadSampledBytes(CoarseSiglent(1000));
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    ASSERT_TRUE(result.value->time.IsEven());
    EXPECT_EQ(result.value->time.step, 1e-9);
    // The tolerance, 1e-8, is one printed digit of the time column.
    EXPECT_NEAR(result.value->time.start, -1.4e-2, 1e-8);

    // A time that goes back is no rounding: that file is refused at that line, row 500 on
    // line 506 below five lines of preamble and header.
    const ReadResult back = measurement::ReadSampledBytes(CoarseSiglent(1000, 500));
    ASSERT_TRUE(back.fault);
    EXPECT_EQ(back.fault->kind, measurement::FaultKind::Malformed);
    EXPECT_EQ(back.fault->line, 506u);
    EXPECT_EQ(back.fault->column, 1u);
    EXPECT_EQ(measurement::FaultMessage(*back.fault),
              "Zeile 506, Spalte 1: Die Zeit läuft rückwärts (-0.0139995 s, dann -0.015 s).");
}

TEST(VendorLayout, TwoTektronixChannelFilesMakeOneRecord) {
    reader_test::TempDir dir;
    const auto voltage = measurement::ReadSampledFile(
        dir.Write("F0000CH1.CSV", TektronixTdsFile("CH1", "V", 2e-5, 0, 2500)));
    const auto current = measurement::ReadSampledFile(
        dir.Write("F0000CH2.CSV", TektronixTdsFile("CH2", "A", 2e-5, 1, 2500)));
    ASSERT_TRUE(voltage.value && current.value);
    // The two records are merged in argument order, so the CH1 file becomes column 0 and the CH2
    // file column 1.
    const ReadResult combined = measurement::CombineChannelFiles(*voltage.value, *current.value);
    ASSERT_TRUE(combined.value) << measurement::FaultMessage(*combined.fault);
    const SampledRecord& record = *combined.value;
    EXPECT_EQ(record.format, "Tektronix TDS/TBS CSV");
    ASSERT_EQ(record.columns.size(), 2u);
    EXPECT_EQ(record.columns[0].name, "CH1");
    EXPECT_EQ(record.columns[1].name, "CH2");
    EXPECT_EQ(record.columns[1].unit, "A");
    EXPECT_EQ(record.voltageColumn, 0u);
    EXPECT_EQ(record.currentColumn, 1u);
    EXPECT_TRUE(record.time.IsEven());
    EXPECT_EQ(record.time.step, 2e-5);
    // Sample 7 of column 1 must come from the second file, channel 1, which shows the merged
    // columns keep their source.
    EXPECT_EQ(record.columns[1].samples[7], Sample(7, 1));

    // A capture with another interval is not the same acquisition.
    const auto other = measurement::ReadSampledBytes(TektronixTdsFile("CH2", "A", 4e-5, 1, 2500));
    ASSERT_TRUE(other.value);
    const ReadResult mismatch = measurement::CombineChannelFiles(*voltage.value, *other.value);
    ASSERT_TRUE(mismatch.fault);
    EXPECT_EQ(mismatch.fault->kind, measurement::FaultKind::Mismatch);
    EXPECT_EQ(measurement::FaultMessage(*mismatch.fault),
              "Die beiden Dateien haben verschiedene Zeitachsen; sie "
              "stammen nicht aus derselben Aufzeichnung.");
    // With 2000 rows the preamble still states 2500. The message counts the samples read, 2500
    // against 2000.
    const auto shorter = measurement::ReadSampledBytes(TektronixTdsFile("CH2", "A", 2e-5, 1, 2000));
    ASSERT_TRUE(shorter.value);
    const ReadResult unequal = measurement::CombineChannelFiles(*voltage.value, *shorter.value);
    ASSERT_TRUE(unequal.fault);
    EXPECT_EQ(unequal.fault->kind, measurement::FaultKind::Mismatch);
    EXPECT_EQ(measurement::FaultMessage(*unequal.fault),
              "Die beiden Dateien haben verschieden viele Abtastwerte (2500 und 2000).");
}

} // namespace
