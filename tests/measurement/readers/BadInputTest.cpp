// SPDX-License-Identifier: GPL-3.0-or-later
// What cannot be read is refused with a German message that names the line and what is
// wrong there, never with a record. A message with a line starts with "Zeile N", so the
// caller only adds the file's name.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "measurement/readers/SampledBytes.h"

namespace {

struct BadCase {
    const char* label;
    std::string text;
    std::string message;
    std::size_t line;
};

std::string LongLine() {
    return std::string((std::size_t{1} << 20) + 10, '7');
}

std::vector<BadCase> Cases() {
    return {
        {"Empty", "", "Die Datei ist leer.", 0},
        {"OnlyBlankLines", "\n  \r\n\t\n", "Die Datei enthält nur Leerzeilen.", 0},
        {"OnlyText", "Zeit,Spannung,Strom\nkeine Werte\n",
         "Die Datei enthält nur Text, keine Zeile mit Zahlen.", 0},
        {"OneColumn", "t\n0\n1\n2\n",
         "Zeile 2: Die Tabelle hat nur eine Spalte; gebraucht werden eine Zeitspalte und "
         "mindestens eine Signalspalte.",
         2},
        {"NotANumber", "t,u,i\n0,1,2\n1,1,2\nabc,1,2\n",
         "Zeile 4, Spalte 1 (Zeit): „abc“ ist keine Zahl.", 4},
        {"NaN", "t,u,i\n0,1,2\n1,nan,2\n",
         "Zeile 3, Spalte 2 („u“): „nan“ ist kein endlicher Zahlenwert (NaN oder unendlich).", 3},
        {"Infinity", "t;u;i\n0;1;2\n1;1;-Inf\n",
         "Zeile 3, Spalte 3 („i“): „-Inf“ ist kein endlicher Zahlenwert (NaN oder unendlich).", 3},
        {"OutOfRange", "0 1\n1 1e999\n",
         "Zeile 2, Spalte 2: „1e999“ liegt außerhalb des Zahlenbereichs.", 2},
        {"TimeBackwards", "t;u\n0,1;1\n0,2;1\n0,15;1\n",
         "Zeile 4: Die Zeit läuft rückwärts (0.2 s, dann 0.15 s).", 4},
        {"TimeStandingStill", "0 1\n1 2\n1 3\n",
         "Zeile 3: Die Zeit steht still (1 s wie in der Zeile davor).", 3},
        {"ColumnDisappears", "t,u,i\n0,1,2\n1,1,2\n2,1\n3,1\n",
         "Zeile 4 hat 2 statt 3 Spalten; die Spalte „i“ fehlt.", 4},
        {"ColumnAppears", "t,u\n0,1\n1,1,7\n", "Zeile 3 hat 3 statt 2 Spalten.", 3},
        // Rows as short as rows can be, then a line too short to be one.
        {"ShortLineAfterShortestRows", "t,u,i\n0,1,2\n1,1,2\nx\n",
         "Zeile 4, Spalte 1 (Zeit): „x“ ist keine Zahl.", 4},
        {"EmptyValue", "0,1,2\n1,,2\n", "Zeile 2, Spalte 2: Der Wert fehlt.", 2},
        {"DecimalMarkChanges", "t;u\n0,1;1\n0,2;1.5\n",
         "Zeile 3, Spalte 2 („u“): „1.5“ ist keine Zahl (die Datei schreibt sonst ein "
         "Dezimalkomma).",
         3},
        {"OneRow", "t,u\n0,1\n",
         "Zeile 2: Die Datei enthält nur diese eine Zeile mit Messwerten; gebraucht werden "
         "mindestens zwei.",
         2},
        {"HeaderOnly", "time\tV(n001)\tI(R1)\r\n", "Die Datei enthält keine Messwerte.", 0},
        {"LongFirstLine", LongLine(),
         "Zeile 1 ist länger als 1 MiB; eine Tabelle mit Messwerten hat keine so langen Zeilen.",
         1},
        {"LongLineFurtherDown", "t,u\n0,1\n1,2\n" + LongLine() + "\n3,4\n",
         "Zeile 4 ist länger als 1 MiB; eine Tabelle mit Messwerten hat keine so langen Zeilen.",
         4},
        {"Binary",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         "Zeile 1 enthält das Steuerzeichen 0x02; die Datei ist keine Textdatei.", 1},
        {"BinaryAfterTextLines", std::string("t,u\n0,1\n\x01\x02garbage", 17),
         "Zeile 3 enthält das Steuerzeichen 0x01; die Datei ist keine Textdatei.", 3},
        {"Utf16", std::string("\xFF\xFEt\0,\0u\0", 8),
         "Die Datei ist in UTF-16 geschrieben; bitte als UTF-8- oder ANSI-Text speichern.", 0},
        {"ExcelWorkbook", std::string("PK\x03\x04\x14\0\x06\0", 8),
         "Die Datei ist ein ZIP-Archiv (etwa eine Excel-Arbeitsmappe); bitte als CSV speichern.",
         0},
        {"LtSpiceAcAnalysis", "Freq.\tV(n002)\n1.00000000000000e+001\t(2.8e+001dB,8.8e+001°)\n",
         "Zeile 1: Die Datei enthält ein Spektrum, kein Zeitverlauf (waagrechte Achse: "
         "„Freq.“); gelesen werden Abtastwerte über der Zeit.",
         1},
        {"RigolWithoutIncrement", "X,CH1,Start,Increment,\nSequence,Volt,-6.0e-03,0\n0,1,\n1,2,\n",
         "Zeile 2: Die Schrittweite der Zeitachse „0“ ist keine positive Zahl.", 2},
        {"KeysightGapInside",
         "x-axis,1,2\nsecond,Volt,Ampere\n-1E-3,,\n0E-3,1,2\n1E-3,,\n2E-3,1,2\n",
         "Zeile 5: Werte fehlen mitten in der Aufzeichnung (leere Felder gibt es nur am Anfang "
         "und am Ende).",
         5},
        {"KeysightWithoutChannels", "x-axis,\nsecond,\n0\n1\n",
         "Zeile 2: Die Kopfzeile nennt keine Signalspalte.", 2},
        {"TektronixEnvelope",
         "Record Length,2.5e+03,,-0.025,0.008,\nSample Interval,2e-05,,-0.02498,0.008,\n"
         "Pt Fmt,ENV,,-0.02498,0.01,\n",
         "Zeile 3: Die Aufzeichnung ist eine Hüllkurve (Pt Fmt ENV) mit Minimum und Maximum je "
         "Zeitpunkt, keine Abtastwerte.",
         3},
        {"GarbageInTheMiddle", "0,1\n1,2\n\x80\xFF\xFE,3\n2,4\n",
         "Zeile 3, Spalte 1 (Zeit): „?ÿþ“ ist keine Zahl.", 3},
    };
}

// gtest names a case by its label, not by its bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.label;
}

class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsRefusedWithAGermanMessageNamingTheLine) {
    const BadCase& c = GetParam();
    const measurement::ReadResult result = measurement::ReadSampledBytes(c.text);
    ASSERT_FALSE(result.record);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->message, c.message);
    EXPECT_EQ(result.error->line, c.line);
    EXPECT_FALSE(result.error->cancelled);
}

INSTANTIATE_TEST_SUITE_P(Readers, BadInput, ::testing::ValuesIn(Cases()),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(BadInput, AFileThatIsMissingOrAFolderIsNamedAsSuch) {
    const auto missing = measurement::ReadSampledFile("/nonexistent/messung.csv");
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->message, "Die Datei gibt es nicht.");
    const auto folder = measurement::ReadSampledFile("/tmp");
    ASSERT_TRUE(folder.error);
    EXPECT_EQ(folder.error->message, "Das ist ein Ordner, keine Datei.");
    measurement::ReadError error;
    EXPECT_FALSE(measurement::PreviewSampledFile("/nonexistent/messung.csv", &error));
    EXPECT_EQ(error.message, "Die Datei gibt es nicht.");
}

} // namespace
