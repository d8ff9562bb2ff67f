// SPDX-License-Identifier: GPL-3.0-or-later
// SPICE raw files: LTspice's (header in UTF-16LE; time as double, the other vectors as float
// unless "double"; "fastaccess" vector after vector; negative times as marks; stepped runs),
// written here byte for byte in its layouts, and ngspice's own (binary, ASCII, several plots),
// written by ngspice itself. What holds no waveform or lies about itself is refused with the
// reason, and no bytes make the reader crash.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "analysis/ShownText.h"
#include "measurement/readers/ByteSource.h"
#include "measurement/readers/SpiceRawReader.h"

namespace {

using measurement::FaultKind;
using measurement::FilePreview;
using measurement::ReadOptions;
using measurement::ReadResult;
using measurement::detail::MemorySource;
using reader_test::Format;

// The whole file sits in memory as one piece. This is the counterpart to the FileSource used on
// disk further down.
ReadResult Read(const std::string& bytes, const ReadOptions& options = {}) {
    const MemorySource source(bytes);
    return measurement::detail::ReadSpiceRaw(source, options);
}

// The step is 1-based, as in the messages.
ReadResult ReadStep(const std::string& bytes, std::size_t step) {
    ReadOptions options;
    options.step = step;
    return Read(bytes, options);
}

measurement::Result<FilePreview> Preview(const std::string& bytes) {
    const MemorySource source(bytes);
    return measurement::detail::PreviewSpiceRaw(source);
}

// The fault as people read it, its place first.
std::string ErrorOf(const ReadResult& result) {
    // "(gelesen)" stands in for a successful read. A comparison against an expected fault message
    // then fails with text that shows the read succeeded.
    return result.fault ? measurement::FaultMessage(*result.fault) : "(gelesen)";
}

// If no fault is present, the EXPECT fails and Internal is returned, a kind that no test below
// expects.
FaultKind KindOf(const ReadResult& result) {
    EXPECT_TRUE(result.fault);
    return result.fault ? result.fault->kind : FaultKind::Internal;
}

// ---- A writer of raw files in the layouts LTspice writes ----

struct Vector {
    std::string name;
    // The type chooses the unit: in these tests "voltage" gives V, and "device_current",
    // "subckt_current" and "current" give A.
    std::string type;
};

// A description of a raw file that Write turns into the exact bytes LTspice or ngspice would
// store. The tests change single fields to produce each layout or each fault.
struct RawFile {
    std::string plotname = "Transient Analysis";
    std::string flags = "real forward";
    std::vector<Vector> vectors{{"time", "time"},
                                {"V(n001)", "voltage"},
                                {"V(n002)", "voltage"},
                                {"I(R1)", "device_current"}};
    // A negative time is LTspice's mark on a point, and the reader reports its magnitude.
    std::vector<std::vector<double>> points; // per point: the time, then each vector's value
    bool utf16 = true;                       // LTspice's header; false: bytes
    bool ngspice = false;                    // ngspice's header and doubles throughout
    bool ascii = false;                      // "Values:" instead of "Binary:"
    // These two strings let the header claim counts that differ from the vectors and points
    // actually written.
    std::string declaredVariables;           // instead of the count, when not empty
    std::string declaredPoints;

    // This is a plain substring search, so "double" is also found inside "real forward double
    // fastaccess".
    bool Has(const char* flag) const { return flags.find(flag) != std::string::npos; }
};

// UTF-8 (of the Basic Multilingual Plane) as UTF-16LE.
std::string Utf16(const std::string& text) {
    // Each character becomes two bytes, low byte first. For example "½" is C2 BD in UTF-8: (0x02
    // << 6) | 0x3D gives 0xBD, which is written as BD 00. Only sequences of one to three bytes are
    // decoded.
    std::string wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        unsigned code = c;
        std::size_t length = 1;
        if (c >= 0xE0) {
            code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                   (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            length = 3;
        } else if (c >= 0xC0) {
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            length = 2;
        }
        wide.push_back(static_cast<char>(code & 0xFF));
        wide.push_back(static_cast<char>(code >> 8));
        i += length;
    }
    return wide;
}

void AppendDouble(std::string& out, double value) {
    char bytes[8];
    // The bytes are copied in the host's byte order, with no conversion.
    std::memcpy(bytes, &value, 8);
    out.append(bytes, 8);
}

void AppendFloat(std::string& out, double value) {
    // The value is rounded to float first, so the reader can only give back
    // static_cast<float>(value). ExpectPoints checks for that.
    const auto single = static_cast<float>(value);
    char bytes[4];
    std::memcpy(bytes, &single, 4);
    out.append(bytes, 4);
}

std::string Write(const RawFile& file) {
    std::string header =
        "Title: * C:\\users\\lab\\Gleichrichter.asc\n"
        "Date: Thu Mar 10 10:58:00 2022\n"
        "Plotname: " +
        file.plotname +
        "\n"
        "Flags: " +
        file.flags +
        "\n"
        "No. Variables: " +
        (file.declaredVariables.empty() ? std::to_string(file.vectors.size())
                                        : file.declaredVariables) +
        "\n"
        "No. Points: " +
        (file.declaredPoints.empty() ? Format("%12zu", file.points.size()) : file.declaredPoints) +
        "\n"
        "Variables:\n";
    if (!file.ngspice) {
        header.insert(header.find("Variables:\n"),
                      "Offset:   0.0000000000000000e+000\n"
                      "Command: Linear Technology Corporation LTspice XVII\n");
    }
    for (std::size_t v = 0; v < file.vectors.size(); ++v) {
        // Each vector line is a tab, its index, its name and its type, separated by tabs.
        header += Format("\t%zu\t%s\t%s\n", v, file.vectors[v].name.c_str(),
                         file.vectors[v].type.c_str());
    }
    header += file.ascii ? "Values:\n" : "Binary:\n";
    std::string data;
    // In ASCII each point begins with its index and time, followed by one tab-led line per value.
    // LTspice puts two tabs after the index. ngspice puts a space before it and an empty line
    // after each point. The fastaccess flag plays no part here.
    if (file.ascii) {
        for (std::size_t k = 0; k < file.points.size(); ++k) {
            for (std::size_t v = 0; v < file.points[k].size(); ++v) {
                data += v > 0          ? Format("\t%.15e\n", file.points[k][v])
                        : file.ngspice ? Format(" %zu\t%.15e\n", k, file.points[k][0])
                                       : Format("%zu\t\t%.15e\n", k, file.points[k][0]);
            }
            if (file.ngspice) {
                data += "\n";
            }
        }
        // Unlike a binary file, an ASCII LTspice file is UTF-16 all the way through, data
        // included.
        return file.utf16 ? Utf16(header) + Utf16(data) : header + data;
    }
    // The time (vector 0) is always a double. Other vectors are doubles only for ngspice or when
    // the flags say "double", and floats otherwise.
    const bool doubles = file.ngspice || file.Has("double");
    auto append = [&](std::size_t v, double value) {
        if (v == 0 || doubles) {
            AppendDouble(data, value);
        } else {
            AppendFloat(data, value);
        }
    };
    // fastaccess stores by vector: every point of vector 0 first, then every point of vector 1,
    // and so on.
    if (file.Has("fastaccess")) {
        for (std::size_t v = 0; v < file.vectors.size(); ++v) {
            for (const auto& point : file.points) {
                append(v, point[v]);
            }
        }
    } else {
        for (const auto& point : file.points) {
            for (std::size_t v = 0; v < point.size(); ++v) {
                append(v, point[v]);
            }
        }
    }
    // Only the header is converted to UTF-16; the binary values follow as raw bytes.
    return (file.utf16 ? Utf16(header) : header) + data;
}

// A rectifier's line voltage, its capacitor voltage and its current at uneven instants; every
// fourth instant carries LTspice's negative mark. `scale` tells the runs of a stepped file apart.
std::vector<std::vector<double>> Waveform(std::size_t count, double scale = 1.0,
                                          bool marks = true) {
    std::vector<std::vector<double>> points;
    for (std::size_t k = 0; k < count; ++k) {
        // The time steps are 1e-4 plus an offset of 0, 1.25e-5 or 2.5e-5, so the spacing is
        // uneven. The largest offset is smaller than one step, so the times still rise. For
        // example, k = 1 gives 1.125e-4.
        const double t = static_cast<double>(k) * 1e-4 + static_cast<double>(k % 3) * 1.25e-5;
        const double u = 325.0 * scale * std::sin(2.0 * M_PI * 50.0 * t);
        // The mark falls on k = 3, 7, 11, …; for 57 points that is k = 3 to 55, which is 14 marks.
        points.push_back(
            {marks && k % 4 == 3 ? -t : t, u, 0.9 * std::fabs(u), 0.01 * scale * std::fabs(u)});
    }
    return points;
}

// The points as an ASCII raw file holds them: printed with 16 digits.
std::vector<std::vector<double>> Printed(std::vector<std::vector<double>> points) {
    for (auto& point : points) {
        for (double& value : point) {
            // %.15e prints 16 significant digits. Reading that text back with strtod gives the
            // double an ASCII file can actually hold.
            value = std::strtod(Format("%.15e", value).c_str(), nullptr);
        }
    }
    return points;
}

bool StartsWith(const std::string& text, const std::string& start) {
    // rfind starting from position 0 can only match at the start.
    return text.rfind(start, 0) == 0;
}

// What the reader must give for the points: magnitudes of the times, values as stored.
void ExpectPoints(const ReadResult& result, const std::vector<std::vector<double>>& points,
                  bool floats) {
    ASSERT_TRUE(result.value) << ErrorOf(result);
    const auto& record = *result.value;
    ASSERT_EQ(record.SampleCount(), points.size());
    ASSERT_EQ(record.time.points.size(), points.size());
    // There is one column for each vector after the time.
    ASSERT_EQ(record.columns.size(), points.front().size() - 1);
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The marks make some stored times negative, and the reader reports their magnitude.
        ASSERT_EQ(record.time.points[k], std::fabs(points[k][0])) << "point " << k;
        for (std::size_t c = 0; c < record.columns.size(); ++c) {
            const double value = points[k][c + 1];
            // For float storage the expected value takes the same round trip through float as
            // AppendFloat, so the comparison stays exact.
            const double stored = floats ? static_cast<double>(static_cast<float>(value)) : value;
            ASSERT_EQ(record.columns[c].samples[k], stored) << "point " << k << ", column " << c;
        }
    }
}

// Four layouts: float or double values, each stored either by point or by vector. All of them must
// give back the same values and the same note about 14 marks.
TEST(SpiceRaw, LtspiceBinaryAsFloatDoubleAndFastAccessIsReadValueForValue) {
    for (const char* flags : {"real forward", "real forward double", "real forward fastaccess",
                              "real forward double fastaccess"}) {
        SCOPED_TRACE(flags);
        RawFile file;
        file.flags = flags;
        file.points = Waveform(57);
        const std::string bytes = Write(file);
        EXPECT_TRUE(measurement::detail::LooksLikeSpiceRaw(bytes));
        const ReadResult result = Read(bytes);
        ExpectPoints(result, file.points, !file.Has("double"));
        ASSERT_TRUE(result.value);
        const auto& record = *result.value;
        EXPECT_EQ(record.format, "LTspice raw");
        ASSERT_EQ(record.columns.size(), 3u);
        EXPECT_EQ(record.columns[0].name, "V(n001)");
        EXPECT_EQ(record.columns[0].unit, "V");
        EXPECT_EQ(record.columns[1].unit, "V");
        EXPECT_EQ(record.columns[2].name, "I(R1)");
        EXPECT_EQ(record.columns[2].unit, "A");
        // With two voltage vectors and one current, only the current column can be picked for the
        // user.
        EXPECT_FALSE(record.voltageColumn); // two voltages: the user picks one
        EXPECT_EQ(record.currentColumn, 2u);
        EXPECT_EQ(record.notes,
                  std::vector<std::string>{"LTspice hat 14 Zeitwerte mit negativem Vorzeichen "
                                           "markiert; gelesen ist ihr Betrag."});
    }

    // One voltage and one current: both found. A header in bytes with a BOM reads alike.
    RawFile file;
    file.utf16 = false;
    // The type subckt_current also gives the unit A.
    file.vectors = {{"time", "time"}, {"V(out)", "voltage"}, {"Ix(u1:+)", "subckt_current"}};
    file.points = Waveform(9, 1.0, false);
    for (auto& point : file.points) {
        // Dropping the fourth value leaves three per point, matching the three vectors.
        point.pop_back();
    }
    // These are UTF-8 BOM bytes in front of a header written in plain bytes.
    const ReadResult result = Read("\xEF\xBB\xBF" + Write(file));
    ExpectPoints(result, file.points, true);
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->voltageColumn, 0u);
    EXPECT_EQ(result.value->currentColumn, 1u);
    EXPECT_EQ(result.value->columns[1].unit, "A");
    // Waveform was called with its marks off, so there is no note.
    EXPECT_TRUE(result.value->notes.empty());
}

TEST(SpiceRaw, LtspiceAsciiInUtf16AndItsExponentWithoutE) {
    RawFile file;
    file.ascii = true;
    file.points = Waveform(12);
    std::string bytes = Write(file);
    // LTspice now and then drops the 'e' of an exponent: "3.905628027355878-006".
    const std::string written = Utf16(Format("\t%.15e\n", file.points[5][2]));
    std::string dropped = Format("\t%.15e\n", file.points[5][2]);
    // Removing the 'e' leaves the mantissa directly followed by its signed exponent.
    dropped.erase(dropped.find('e'), 1);
    bytes.replace(bytes.find(written), written.size(), Utf16(dropped));

    // FF FE is the UTF-16LE byte order mark.
    const ReadResult result = Read("\xFF\xFE" + bytes);
    ASSERT_TRUE(result.value) << ErrorOf(result);
    EXPECT_EQ(result.value->format, "LTspice raw (ASCII)");
    // The file is exact to its printed digits: each value is what the C library reads back.
    ExpectPoints(result, Printed(file.points), false);
}

// Three runs of 5, 6 and 7 points, the time starting again at 0 in each.
RawFile Stepped(const char* flags, bool ascii) {
    // With its scale set to s, each run differs in value from the others. Marks stay on, and each
    // run's fourth point (k = 3) carries exactly one mark.
    RawFile file;
    file.flags = flags;
    file.ascii = ascii;
    for (std::size_t s = 1; s <= 3; ++s) {
        for (auto& point : Waveform(4 + s, static_cast<double>(s))) {
            file.points.push_back(point);
        }
    }
    return file;
}

TEST(SpiceRaw, LtspiceSteppedRunsAreFoundWhereTheTimeStartsAgain) {
    for (const bool ascii : {false, true}) {
        for (const char* flags : {"real forward stepped", "real forward stepped fastaccess"}) {
            // Write's ASCII branch ignores fastaccess, so this combination would only repeat the
            // plain ASCII case.
            if (ascii && std::string(flags).find("fastaccess") != std::string::npos) {
                continue;
            }
            SCOPED_TRACE(std::string(flags) + (ascii ? " ASCII" : " binary"));
            const RawFile file = Stepped(flags, ascii);
            const std::string bytes = Write(file);
            const std::string steps =
                "1: Lauf 1/3 (5 Punkte); 2: Lauf 2/3 (6 Punkte); 3: Lauf 3/3 (7 Punkte)";
            const ReadResult unchosen = Read(bytes);
            EXPECT_EQ(KindOf(unchosen), FaultKind::WrongOptions);
            EXPECT_EQ(ErrorOf(unchosen),
                      "Die Datei enthält 3 Schritte (stepped); bitte einen wählen: " + steps + ".");
            const ReadResult missing = ReadStep(bytes, 4);
            EXPECT_EQ(KindOf(missing), FaultKind::WrongOptions);
            EXPECT_EQ(ErrorOf(missing),
                      "Schritt 4 gibt es nicht; die Datei enthält 3 Schritte: " + steps + ".");

            const ReadResult second = ReadStep(bytes, 2);
            // The first run has 5 points, so the second run is points 5 to 10, six in all.
            const std::vector<std::vector<double>> run(file.points.begin() + 5,
                                                       file.points.begin() + 11);
            // An ASCII run holds the printed doubles, while a binary run holds the values rounded
            // to float.
            ExpectPoints(second, ascii ? Printed(run) : run, !ascii);
            ASSERT_TRUE(second.value);
            EXPECT_EQ(second.value->notes.front(), "Schritt 2 von 3: Lauf 2/3 (6 Punkte).");
            const ReadResult last = ReadStep(bytes, 3);
            ASSERT_TRUE(last.value) << ErrorOf(last);
            EXPECT_EQ(last.value->SampleCount(), 7u);

            const auto preview = Preview(bytes);
            ASSERT_TRUE(preview) << preview.fault->detail;
            EXPECT_EQ(preview.value->stepDescriptions,
                      (std::vector<std::string>{"Lauf 1/3 (5 Punkte)", "Lauf 2/3 (6 Punkte)",
                                                "Lauf 3/3 (7 Punkte)"}));
            EXPECT_EQ(preview.value->columnNames,
                      (std::vector<std::string>{"V(n001)", "V(n002)", "I(R1)"}));
            EXPECT_FALSE(preview.value->voltageColumn);
            EXPECT_EQ(preview.value->currentColumn, 2u);
            EXPECT_EQ(preview.value->format, ascii ? "LTspice raw (ASCII)" : "LTspice raw");
            // The preview's first lines are the header decoded from UTF-16. Title is at index 0
            // and Plotname at index 2, after Date.
            ASSERT_GE(preview.value->firstLines.size(), 3u);
            EXPECT_EQ(preview.value->firstLines[0], "Title: * C:\\users\\lab\\Gleichrichter.asc");
            EXPECT_EQ(preview.value->firstLines[2], "Plotname: Transient Analysis");
        }
    }
}

TEST(SpiceRaw, ARepeatedInstantKeepsItsLastPointAndTheReadCanBeCancelled) {
    RawFile file;
    file.points = Waveform(8, 1.0, false);
    // Points 3 and 4 now share a time. The reader keeps only point 4, so 8 points become 7, and
    // index 3 holds point 4's values.
    file.points[4][0] = file.points[3][0];
    const ReadResult result = Read(Write(file));
    ASSERT_TRUE(result.value) << ErrorOf(result);
    ASSERT_EQ(result.value->SampleCount(), 7u);
    EXPECT_EQ(result.value->time.points[3], file.points[4][0]);
    EXPECT_EQ(result.value->columns[0].samples[3],
              static_cast<double>(static_cast<float>(file.points[4][1])));
    EXPECT_EQ(result.value->notes,
              std::vector<std::string>{"1 Punkt wiederholt einen Zeitpunkt; je Zeitpunkt gilt "
                                       "der letzte."});

    ReadOptions options;
    std::vector<double> fractions;
    // Returning false from the callback asks the reader to stop. It must stop after the first
    // report, so exactly one fraction is recorded.
    options.progress = [&](double fraction) {
        fractions.push_back(fraction);
        return false;
    };
    const ReadResult cancelled = Read(Write(file), options);
    ASSERT_TRUE(cancelled.fault);
    EXPECT_TRUE(cancelled.fault->Cancelled());
    EXPECT_EQ(fractions.size(), 1u);
}

// change edits the description before writing and damage edits the bytes afterwards. Every case
// starts from six unmarked points and four vectors.
struct BadCase {
    const char* label;
    std::function<void(RawFile&)> change;
    std::function<void(std::string&)> damage;
    FaultKind kind;
    // A header fault has a line; faults found in the data report 0.
    std::size_t line; // 0: none, as in a binary file's data
    std::string detail;
};

TEST(SpiceRaw, WhatIsNoWaveformOrLiesAboutItselfIsRefusedWithTheReason) {
    const auto none = [](RawFile&) {};
    const auto intact = [](std::string&) {};
    const std::vector<BadCase> cases = {
        {"DcSweep",
         [](RawFile& f) {
             f.plotname = "DC transfer characteristic";
             f.vectors[0] = {"V1", "voltage"};
         },
         intact, FaultKind::NotAWaveform, 0,
         "Die Datei ist ein DC-Sweep, keine Transientenanalyse („DC transfer characteristic“ "
         "über „V1“): kein Zeitverlauf."},
        {"Ac",
         [](RawFile& f) {
             f.plotname = "AC Analysis";
             f.flags = "complex forward log";
             f.vectors[0] = {"frequency", "frequency"};
         },
         intact, FaultKind::NotAWaveform, 0,
         "Die Datei ist ein Spektrum, kein Zeitverlauf: eine AC-Analyse („AC Analysis“) über "
         "der Frequenz."},
        {"Noise",
         [](RawFile& f) {
             f.plotname = "Noise Spectral Density - (V/Hz½ or A/Hz½)";
             f.vectors[0] = {"frequency", "frequency"};
         },
         intact, FaultKind::NotAWaveform, 0,
         "Die Datei ist ein Spektrum, kein Zeitverlauf: eine Rauschanalyse („Noise Spectral "
         "Density - (V/Hz½ or A/Hz½…“)."}, // the name shortened to 40 characters
        {"OperatingPoint", [](RawFile& f) { f.plotname = "Operating Point"; }, intact,
         FaultKind::NotAWaveform, 0,
         "Die Datei enthält einen Arbeitspunkt („Operating Point“): einen Wert je Größe, "
         "keinen Zeitverlauf."},
        {"Complex", [](RawFile& f) { f.flags = "complex forward"; }, intact,
         FaultKind::NotAWaveform, 0,
         "Die Transientenanalyse der SPICE-Datei hat komplexe Werte (Flags: complex forward); "
         "ein Zeitverlauf ist reell."},
        {"TruncatedPoint", none, [](std::string& b) { b.resize(b.size() - 3); },
         FaultKind::CutShort, 0,
         "Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt 6 Punkte, sie enthält nur 5 "
         "vollständige und einen angefangenen."},
        {"FewerPoints", [](RawFile& f) { f.declaredPoints = "9"; }, intact, FaultKind::CutShort, 0,
         "Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt 9 Punkte, sie enthält nur 6 "
         "vollständige."},
        {"AsciiCutShort",
         [](RawFile& f) {
             // Seven points are declared and six are written, so the file is short by one whole
             // point.
             f.ascii = true;
             f.declaredPoints = "7";
         },
         intact, FaultKind::CutShort, 0,
         "Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt 7 Punkte, sie enthält nur 6 "
         "vollständige."},
        {"AsciiCutInAPoint", [](RawFile& f) { f.ascii = true; },
         [](std::string& b) { b.resize(b.size() - 2 * 24); }, FaultKind::CutShort, 0,
         "Die SPICE-Datei ist abgeschnitten: Ihr Kopf nennt 6 Punkte, sie enthält nur 5 "
         "vollständige und einen angefangenen."},
        {"MorePointsThanSaid", [](RawFile& f) { f.declaredPoints = "4"; }, intact,
         FaultKind::Malformed, 0,
         "Nach den 4 Punkten, die der Kopf der SPICE-Datei nennt, stehen noch 40 Byte, die zu "
         "keinem Punkt gehören: Der Kopf passt nicht zu den Daten (No. Points, No. Variables "
         "oder Flags)."},
        {"AbsurdPoints", [](RawFile& f) { f.declaredPoints = "18446744073709551615"; }, intact,
         FaultKind::Malformed, 0,
         "Der Kopf nennt 18446744073709551615 Punkte zu je 4 Größen; so viel kann keine Datei "
         "enthalten."},
        {"TimeRunsBack",
         [](RawFile& f) {
             // Indices 2 and 3 are points 3 and 4 in the message, which counts from 1.
             f.points[2][0] = 0.5;
             f.points[3][0] = 0.25;
         },
         intact, FaultKind::Malformed, 0,
         "Punkt 4: Die Zeit läuft rückwärts (0.5 s, dann 0.25 s); die Datei ist beschädigt."},
        {"NewRunWithoutStepped",
         [](RawFile& f) {
             f.points[2][0] = 0.5;
             // The fall to exactly 0 is where the reader would see a new run, if the flags said
             // "stepped".
             f.points[3][0] = 0.0;
         },
         intact, FaultKind::Malformed, 0,
         "Punkt 4: Die Zeit läuft rückwärts (0.5 s, dann 0 s); dort beginnt ein neuer Lauf, "
         "aber die Flags der Datei nennen kein „stepped“."},
        {"MoreVariablesSaidThanListed", [](RawFile& f) { f.declaredVariables = "5"; }, intact,
         FaultKind::Malformed, 14,
         "Der Kopf nennt 5 Größen (No. Variables), die Liste „Variables:“ enthält 4."},
        {"FewerVariablesSaidThanListed", [](RawFile& f) { f.declaredVariables = "3"; }, intact,
         FaultKind::Malformed, 13,
         "Der Kopf nennt 3 Größen (No. Variables), die Liste „Variables:“ enthält "
         "mehr."},
        {"AsciiValueTooMany",
         [](RawFile& f) {
             f.ascii = true;
             f.utf16 = false;
             f.declaredVariables = "3";
             // Each point still carries four values while only three vectors are listed. The spare
             // value reads "0.000000000000000e+00" because u = 0 at k = 0.
             f.vectors.pop_back();
         },
         intact, FaultKind::Malformed, 17,
         "Erwartet werden die Nummer von Punkt 2 und seine Zeit, es steht "
         "„0.000000000000000e+00“ (stimmt „No. Variables:“?)."},
        {"NotANumber", [](RawFile& f) { f.declaredPoints = "many"; }, intact, FaultKind::Malformed,
         6, "„No. Points:“ nennt keine Anzahl, es steht „many“."},
        {"NaN", [](RawFile& f) { f.points[2][3] = std::nan(""); }, intact, FaultKind::Malformed, 0,
         "Punkt 3: Der Wert von „I(R1)“ ist kein endlicher Zahlenwert (NaN oder unendlich)."},
        {"OnePoint", [](RawFile& f) { f.points.resize(1); }, intact, FaultKind::NotAnalysable, 0,
         "Die Transientenanalyse enthält weniger als zwei Zeitpunkte."},
        {"TimeOnly",
         [](RawFile& f) {
             f.vectors.resize(1);
             for (auto& p : f.points) {
                 // Only the time is left in each point, for the single vector.
                 p.resize(1);
             }
         },
         intact, FaultKind::NotAnalysable, 0,
         "Die Transientenanalyse enthält außer der Zeit keine Größe."},
        {"HeaderWithoutData", none, [](std::string& b) { b.resize(b.find(Utf16("Variables:"))); },
         FaultKind::CutShort, 0,
         "Die SPICE-Datei endet in ihrem Kopf: Die Zeile „Binary:“ oder „Values:“ fehlt."},
        {"NoTitle", none, [](std::string& b) { b = "time,V(n001)\n0,1\n1,2\n"; },
         FaultKind::NotOfFormat, 0,
         "Die Datei ist keine SPICE-Rohdatei: Sie beginnt nicht mit „Title:“."},
    };
    // Every expected fault: each cut by 3 bytes removes part of the last point's final float. Two
    // extra points of 8 + 3·4 bytes make the 40 bytes. The first "Variables:" in the UTF-16 bytes
    // is the one inside "No. Variables:", so that cut leaves a header with no "Binary:" line. The
    // count 18446744073709551615 is the largest an unsigned 64-bit number can hold.
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.label);
        RawFile file;
        file.points = Waveform(6, 1.0, false);
        bad.change(file);
        std::string bytes = Write(file);
        bad.damage(bytes);
        const ReadResult result = Read(bytes);
        ASSERT_TRUE(result.fault);
        EXPECT_EQ(result.fault->kind, bad.kind);
        EXPECT_EQ(result.fault->line, bad.line);
        EXPECT_EQ(result.fault->detail, bad.detail);
    }

    // The line stands in front of the sentence, where people read it.
    RawFile uncounted;
    uncounted.points = Waveform(6, 1.0, false);
    uncounted.declaredPoints = "many";
    EXPECT_EQ(ErrorOf(Read(Write(uncounted))),
              "Zeile 6: „No. Points:“ nennt keine Anzahl, es steht „many“.");

    // Measured numbers are written with the user's decimal separator.
    RawFile backwards;
    backwards.points = Waveform(6, 1.0, false);
    backwards.points[2][0] = 0.5;
    backwards.points[3][0] = 0.25;
    // The source is reset to nullptr right after the read, so the comma does not carry over into
    // later tests.
    analysis::SetDecimalSeparatorSource([] { return std::string(","); });
    const ReadResult regional = Read(Write(backwards));
    analysis::SetDecimalSeparatorSource(nullptr);
    ASSERT_TRUE(regional.fault);
    EXPECT_NE(regional.fault->detail.find("(0,5 s, dann 0,25 s)"), std::string::npos)
        << regional.fault->detail;

    // The preview refuses what holds no waveform with the same reason.
    RawFile sweep;
    sweep.plotname = "DC transfer characteristic";
    sweep.points = Waveform(3, 1.0, false);
    const auto preview = Preview(Write(sweep));
    ASSERT_TRUE(preview.fault);
    EXPECT_EQ(preview.fault->kind, FaultKind::NotAWaveform);
    EXPECT_NE(preview.fault->detail.find("DC-Sweep, keine Transientenanalyse"), std::string::npos);
}

// Every sentence the reader writes (faults, notes, the steps' descriptions) goes through the
// translation as a whole, its numbers and names filled in afterwards.
TEST(SpiceRaw, ItsSentencesGoThroughTheTranslation) {
    // Each translated sentence comes back wrapped in angle brackets. The nesting in the expected
    // text shows which pieces are translated on their own and then filled into a larger sentence.
    analysis::SetTextTranslator(
        [](const char*, const char* source) { return "<" + std::string(source) + ">"; });
    const std::string bytes = Write(Stepped("real forward stepped", false));
    const ReadResult unchosen = Read(bytes);
    const ReadResult second = ReadStep(bytes, 2);
    const auto preview = Preview(bytes);
    RawFile repeated;
    repeated.points = Waveform(8);
    // Point 3 (k = 3) is marked and stored negative, so its magnitude must be taken to repeat its
    // instant at point 4.
    repeated.points[4][0] = std::fabs(repeated.points[3][0]); // marks at points 4 and 8
    const ReadResult marked = Read(Write(repeated));
    analysis::SetTextTranslator(nullptr);

    ASSERT_TRUE(unchosen.fault);
    EXPECT_EQ(unchosen.fault->detail,
              "<Die Datei enthält 3 Schritte (stepped); bitte einen wählen: <1: <Lauf 1/3 (5 "
              "Punkte)>>; <2: <Lauf 2/3 (6 Punkte)>>; <3: <Lauf 3/3 (7 Punkte)>>.>");
    ASSERT_TRUE(second.value) << ErrorOf(second);
    // Run 2 has one mark, at its k = 3, so the note uses the singular sentence.
    EXPECT_EQ(second.value->notes,
              (std::vector<std::string>{"<Schritt 2 von 3: <Lauf 2/3 (6 Punkte)>.>",
                                        "<LTspice hat 1 Zeitwert mit negativem Vorzeichen "
                                        "markiert; gelesen ist sein Betrag.>"}));
    ASSERT_TRUE(preview.value);
    for (const std::string& step : preview.value->stepDescriptions) {
        EXPECT_EQ(step.front(), '<') << step;
    }
    ASSERT_TRUE(marked.value) << ErrorOf(marked);
    EXPECT_EQ(marked.value->notes,
              (std::vector<std::string>{"<LTspice hat 2 Zeitwerte mit negativem Vorzeichen "
                                        "markiert; gelesen ist ihr Betrag.>",
                                        "<1 Punkt wiederholt einen Zeitpunkt; je Zeitpunkt gilt "
                                        "der letzte.>"}));
}

// Every accepted header has a "Plotname:" line after its title, in bytes, in UTF-8 with a BOM, or
// in UTF-16 with or without FF FE. The refused inputs have no such line.
TEST(SpiceRaw, TheHeaderIsRecognisedInBytesAndInUtf16) {
    using measurement::detail::LooksLikeSpiceRaw;
    EXPECT_TRUE(LooksLikeSpiceRaw("Title: * test\nDate: x\nPlotname: Transient Analysis\n"));
    EXPECT_TRUE(LooksLikeSpiceRaw("\xEF\xBB\xBFTitle: * test\r\nPlotname: x\r\n"));
    EXPECT_TRUE(LooksLikeSpiceRaw(Utf16("Title: * test\nPlotname: x\n")));
    EXPECT_TRUE(LooksLikeSpiceRaw("\xFF\xFE" + Utf16("Title: * test\nPlotname: x\n")));
    // A table that merely begins with a title line stays the text readers'.
    EXPECT_FALSE(LooksLikeSpiceRaw("Title: Gleichrichter\ntime,u,i\n0,1,2\n"));
    EXPECT_FALSE(LooksLikeSpiceRaw(Utf16("Title: Gleichrichter\ntime\tu\n")));
    EXPECT_FALSE(LooksLikeSpiceRaw("Time,V(n001)\n0,1\n"));
    EXPECT_FALSE(LooksLikeSpiceRaw(Utf16("time\tV(out)\n")));
    // Three bytes are too short to hold even "Title:".
    EXPECT_FALSE(LooksLikeSpiceRaw("Tit"));
}

// Checks every promise of a record, as the fuzz target does.
void ExpectSound(const ReadResult& result) {
    // Exactly one of value and fault is present. A read without a progress callback must never
    // report that it was cancelled.
    ASSERT_NE(result.value.has_value(), result.fault.has_value());
    if (result.fault) {
        ASSERT_FALSE(result.fault->detail.empty());
        ASSERT_NE(result.fault->kind, FaultKind::Cancelled);
        return;
    }
    const auto& record = *result.value;
    const std::size_t count = record.SampleCount();
    // A record needs at least two instants, and the times must rise strictly and be finite.
    ASSERT_GE(count, 2u);
    ASSERT_EQ(record.time.points.size(), count);
    for (std::size_t k = 0; k < count; ++k) {
        ASSERT_TRUE(std::isfinite(record.time.points[k]));
        ASSERT_TRUE(k == 0 || record.time.points[k] > record.time.points[k - 1]);
    }
    for (const auto& column : record.columns) {
        ASSERT_EQ(column.samples.size(), count);
        ASSERT_FALSE(column.name.empty());
        for (const double value : column.samples) {
            ASSERT_TRUE(std::isfinite(value));
        }
    }
    // A picked column, if there is one, must index an existing column.
    ASSERT_TRUE(!record.voltageColumn || *record.voltageColumn < record.columns.size());
    ASSERT_TRUE(!record.currentColumn || *record.currentColumn < record.columns.size());
}

// Every prefix and thousands of random mutations of files in each layout: a record that
// keeps its promises or a message, never a crash (run under the sanitizers too).
TEST(SpiceRaw, CutAndMutatedFilesNeverBreakTheReader) {
    // The files cover five layouts: LTspice binary by point, stepped fastaccess, stepped ASCII,
    // two ngspice binary plots in one file, and ngspice ASCII.
    std::vector<std::string> files;
    RawFile plain;
    plain.points = Waveform(7);
    files.push_back(Write(plain));
    files.push_back(Write(Stepped("real forward stepped fastaccess", false)));
    files.push_back(Write(Stepped("real forward stepped", true)));
    RawFile ngspice;
    ngspice.utf16 = false;
    ngspice.ngspice = true;
    ngspice.flags = "real";
    ngspice.vectors = {{"time", "time"}, {"v(out)", "voltage"}, {"i(v1)", "current"}};
    ngspice.points = Waveform(5, 1.0, false);
    for (auto& point : ngspice.points) {
        point.pop_back();
    }
    // Joining two complete ngspice files gives one file with two plots.
    files.push_back(Write(ngspice) + Write(ngspice));
    ngspice.ascii = true;
    files.push_back(Write(ngspice));
    // A fixed seed makes every run draw the same mutations.
    std::mt19937 random(24);
    for (const std::string& original : files) {
        // The step size keeps each file to about 600 prefixes or fewer: a 3000-byte file gives a
        // step of 6 and 501 prefixes.
        const std::size_t stride = 1 + original.size() / 600;
        for (std::size_t length = 0; length <= original.size(); length += stride) {
            const std::string cut = original.substr(0, length);
            ExpectSound(Read(cut));
            ExpectSound(ReadStep(cut, 2));
        }
        for (int trial = 0; trial < 1500; ++trial) {
            std::string mutated = original;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < changes; ++c) {
                // mutated is never empty here, because of the check below, so the modulo never
                // divides by zero.
                const std::size_t at = random() % mutated.size();
                switch (random() % 4) {
                case 0:
                    mutated[at] = static_cast<char>(random());
                    break;
                case 1:
                    // The literal has 16 characters, so random() % 16 reaches each of them. They
                    // are the characters that numbers, lines and header fields are built from.
                    mutated[at] = "0123456789\t\n-:e."[random() % 16];
                    break;
                case 2:
                    mutated.erase(at, 1 + random() % 8);
                    break;
                default:
                    mutated.insert(at, 1 + random() % 4, static_cast<char>(random()));
                    break;
                }
                if (mutated.empty()) {
                    // An emptied buffer is refilled so that the next random() % mutated.size() has
                    // something to divide by.
                    mutated = "T";
                }
            }
            ExpectSound(Read(mutated));
            // The chosen step cycles through 1, 2 and 3 across the trials.
            ExpectSound(ReadStep(mutated, 1 + static_cast<std::size_t>(trial % 3)));
            const MemorySource source(mutated);
            const auto preview = measurement::detail::PreviewSpiceRaw(source);
            ASSERT_NE(preview.value.has_value(), preview.fault.has_value());
            if (preview.fault) {
                ASSERT_FALSE(preview.fault->detail.empty());
            }
        }
    }
}

// Files of several megabytes read from disk, in chunks, give what the same bytes give from
// memory, where the reader sees them whole.
TEST(SpiceRaw, FilesLargerThanAChunkReadFromDiskAsFromMemory) {
    reader_test::TempDir dir;
    // Each run is scaled by its index plus one, so the runs differ in value.
    auto runs = [](std::vector<std::size_t> lengths) {
        std::vector<std::vector<double>> points;
        for (std::size_t s = 0; s < lengths.size(); ++s) {
            for (auto& point : Waveform(lengths[s], 1.0 + static_cast<double>(s))) {
                points.push_back(point);
            }
        }
        return points;
    };
    RawFile binary;
    binary.flags = "real forward stepped";
    // Three runs make 186000 points of 8 + 3·4 bytes each, about 3.7 MB.
    binary.points = runs({61000, 62000, 63000});
    RawFile fast = binary;
    fast.flags = "real forward stepped fastaccess";
    RawFile ascii;
    ascii.flags = "real forward stepped";
    ascii.ascii = true;
    ascii.points = runs({12000, 8000});
    RawFile ngspice;
    ngspice.utf16 = false;
    ngspice.ngspice = true;
    ngspice.ascii = true;
    ngspice.flags = "real";
    ngspice.points = Waveform(40000, 1.0, false);
    for (const RawFile* file : {&binary, &fast, &ascii, &ngspice}) {
        SCOPED_TRACE(file->flags + (file->ascii ? " ASCII" : ""));
        const std::string bytes = Write(*file);
        // 3 << 20 bytes is 3 MiB, so each file spans more than one chunk.
        ASSERT_GT(bytes.size(), std::size_t{3} << 20);
        const auto path = dir.Write("large.raw", bytes);
        const int descriptor = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(descriptor, 0);
        // This source reads from the open descriptor and needs the file's size. The preview below
        // uses it too, so the descriptor is closed only afterwards.
        const measurement::detail::FileSource source(descriptor, bytes.size());
        ReadOptions options;
        // The ngspice file has no steps, so it asks for step 1; the stepped files ask for their
        // second run.
        options.step = file == &ngspice ? 1 : 2;
        const ReadResult fromDisk = measurement::detail::ReadSpiceRaw(source, options);
        const ReadResult fromMemory = Read(bytes, options);
        const auto preview = measurement::detail::PreviewSpiceRaw(source);
        ::close(descriptor);
        ASSERT_TRUE(fromDisk.value) << ErrorOf(fromDisk);
        ASSERT_TRUE(fromMemory.value) << ErrorOf(fromMemory);
        EXPECT_GE(fromDisk.value->SampleCount(), 8000u);
        EXPECT_EQ(fromDisk.value->time.points, fromMemory.value->time.points);
        ASSERT_EQ(fromDisk.value->columns.size(), fromMemory.value->columns.size());
        for (std::size_t c = 0; c < fromDisk.value->columns.size(); ++c) {
            EXPECT_EQ(fromDisk.value->columns[c].samples, fromMemory.value->columns[c].samples);
        }
        EXPECT_EQ(fromDisk.value->notes, fromMemory.value->notes);
        ASSERT_TRUE(preview) << preview.fault->detail;
        // Only the stepped LTspice files list runs: two for the ASCII file and three for the
        // binary files.
        EXPECT_EQ(preview.value->stepDescriptions.size(),
                  file == &ngspice ? 0u : (file == &ascii ? 2u : 3u));
    }
}

#ifdef TERVALONDA_NGSPICE
// The points of an ASCII raw file as the C library reads its text: per point the index,
// then one value per vector.
std::vector<std::vector<double>> AsciiPoints(const std::string& text, std::size_t vectors) {
    // "Values:\n" is 8 characters long, and the points are read from the text after it.
    std::istringstream in(text.substr(text.find("Values:\n") + 8));
    std::vector<std::vector<double>> points;
    std::string index;
    while (in >> index) {
        std::vector<double> point;
        std::string value;
        // The first token of a point is its index. It is followed by one value for each vector,
        // here the time, v(p) and i(V1).
        for (std::size_t v = 0; v < vectors && in >> value; ++v) {
            point.push_back(std::strtod(value.c_str(), nullptr));
        }
        points.push_back(point);
    }
    return points;
}

// The file is opened in binary mode, so its bytes come back unchanged.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// several.raw holds the DC sweep, the transient and the operating point, in that order, so the
// transient is plot 2. twice.raw first holds the run with RL = 500 and then the original transient
// appended after it.
TEST(SpiceRaw, NgspiceWritesTheFilesItself) {
    reader_test::TempDir dir;
    // A bridge rectifier with a capacitor load: uneven steps around the diodes' switching.
    // rawfileprec=16 prints 17 digits, so the ASCII file holds the doubles exactly.
    dir.Write("bridge.cir", "* bridge rectifier\n"
                            "V1 a b SIN(0 325 50)\n"
                            "D1 a p dmod\nD2 b p dmod\nD3 0 a dmod\nD4 0 b dmod\n"
                            "Rb b 0 1meg\nC1 p 0 100u\nRL p 0 1k\n"
                            ".model dmod D(IS=1e-14 N=1.5)\n"
                            ".control\n"
                            "set rawfileprec=16\n"
                            "tran 50u 40m\n"
                            "write tran.raw v(p) i(V1)\n"
                            "op\n"
                            "write op.raw\n"
                            "ac dec 5 10 1k\n"
                            "write ac.raw\n"
                            "dc V1 0 10 1\n"
                            "write dc.raw\n"
                            "set appendwrite\n"
                            "write several.raw\n" // the DC sweep
                            "setplot tran1\n"
                            "write several.raw v(p) i(V1)\n"
                            "setplot op1\n"
                            "write several.raw\n"
                            "unset appendwrite\n"
                            "set filetype=ascii\n"
                            "setplot tran1\n"
                            "write tran.txt v(p) i(V1)\n"
                            "alter RL = 500\n"
                            "tran 50u 40m\n"
                            "write twice.raw v(p) i(V1)\n"
                            "set appendwrite\n"
                            "setplot tran1\n"
                            "write twice.raw v(p) i(V1)\n"
                            "quit 0\n"
                            ".endc\n.end\n");
    const std::string command = "cd '" + dir.Path().string() +
                                "' && '" TERVALONDA_NGSPICE "' -b bridge.cir > ngspice.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "ngspice failed, see its log";

    const std::string text = Slurp(dir.Path() / "tran.txt");
    // Three vectors: the time, v(p) and i(V1).
    const auto points = AsciiPoints(text, 3);
    ASSERT_GT(points.size(), 800u);
    for (const char* name : {"tran.raw", "tran.txt", "several.raw"}) {
        SCOPED_TRACE(name);
        const ReadResult result = Read(Slurp(dir.Path() / name));
        // With 17 printed digits the ASCII text and the binary doubles agree exactly, so no
        // tolerance is needed.
        ExpectPoints(result, points, false);
        ASSERT_TRUE(result.value);
        const auto& record = *result.value;
        EXPECT_EQ(record.format,
                  std::string(name) == "tran.txt" ? "ngspice raw (ASCII)" : "ngspice raw");
        // ngspice writes the names in lower case, so i(V1) is listed as i(v1).
        EXPECT_EQ(record.columns[0].name, "v(p)");
        EXPECT_EQ(record.columns[0].unit, "V");
        EXPECT_EQ(record.columns[1].name, "i(v1)");
        EXPECT_EQ(record.columns[1].unit, "A");
        EXPECT_EQ(record.voltageColumn, 0u);
        EXPECT_EQ(record.currentColumn, 1u);
        if (std::string(name) == "several.raw") {
            EXPECT_EQ(record.notes,
                      std::vector<std::string>{
                          "Die Datei enthält 3 Plots; gelesen ist Plot 2, die "
                          "Transientenanalyse (die übrigen: „DC transfer characteristic“, "
                          "„Operating Point“)."});
        } else {
            EXPECT_TRUE(record.notes.empty());
        }
    }

    EXPECT_EQ(ErrorOf(Read(Slurp(dir.Path() / "dc.raw"))),
              "Die Datei ist ein DC-Sweep, keine Transientenanalyse („DC transfer "
              "characteristic“ über „v(v-sweep)“): kein Zeitverlauf.");
    EXPECT_EQ(ErrorOf(Read(Slurp(dir.Path() / "ac.raw"))),
              "Die Datei ist ein Spektrum, kein Zeitverlauf: eine AC-Analyse („AC Analysis“) "
              "über der Frequenz.");
    EXPECT_EQ(ErrorOf(Read(Slurp(dir.Path() / "op.raw"))),
              "Die Datei enthält einen Arbeitspunkt („Operating Point“): einen Wert je Größe, "
              "keinen Zeitverlauf.");
    // The concatenated files hold two plots and no transient, so the reader must refuse them and
    // describe each plot.
    const ReadResult noTransient =
        Read(Slurp(dir.Path() / "dc.raw") + Slurp(dir.Path() / "op.raw"));
    EXPECT_EQ(KindOf(noTransient), FaultKind::NotAWaveform);
    EXPECT_EQ(ErrorOf(noTransient),
              "Die Datei enthält 2 Plots und keine Transientenanalyse, also keinen Zeitverlauf: "
              "1: „DC transfer characteristic“ (DC-Sweep, keine Transientenanalyse); 2: "
              "„Operating Point“ (ein Arbeitspunkt, kein Zeitverlauf).");

    // Two transient analyses in one file (the load altered between them) are its steps.
    const std::string twice = Slurp(dir.Path() / "twice.raw");
    EXPECT_EQ(KindOf(Read(twice)), FaultKind::WrongOptions);
    const std::string unchosen = ErrorOf(Read(twice));
    EXPECT_TRUE(StartsWith(unchosen, "Die Datei enthält 2 Transientenanalysen; bitte eine als "
                                     "Schritt wählen: 1: Plot 1 ("))
        << unchosen;
    // Step 2 is the original transient, appended after the run with 500 Ω, so it matches tran.txt
    // exactly.
    const ReadResult first = ReadStep(twice, 2);
    ExpectPoints(first, points, false); // appended after the run with 500 Ω
    ASSERT_TRUE(first.value);
    EXPECT_TRUE(StartsWith(first.value->notes.front(), "Schritt 2 von 2: Plot 2 ("));
    const ReadResult altered = ReadStep(twice, 1);
    ASSERT_TRUE(altered.value) << ErrorOf(altered);
    // With the heavier 500 Ω load, v(p) ends lower than in the original run.
    EXPECT_LT(altered.value->columns[0].samples.back(), points.back()[1]);
}
#endif

} // namespace
