// SPDX-License-Identifier: GPL-3.0-or-later
// What cannot be read is refused with a fault, never with a record: its kind, the line and
// the column where one applies, and a German sentence that says what is wrong there. The
// message puts the place in front of the sentence, so the caller only adds the file's name.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ShownText.h"
#include "measurement/readers/SampledBytes.h"

namespace {

using measurement::FaultKind;

// One refused input and the fault expected for it. A line and column of 0 mean the fault has no
// place, as in Empty or Utf16, and then the expected message starts without a „Zeile …“ prefix.
struct BadCase {
    const char* label;
    std::string text;
    FaultKind kind;
    std::size_t line;
    // A 1-based field number within the line. It is 4 in the Tektronix cases because their time
    // stands in the fourth field.
    std::size_t column;
    std::string message; // as FaultMessage writes it, the place first
};

// Builds a single line of 2^20 + 10 = 1,048,586 digits with no line break, 10 bytes past the 1 MiB
// that the long-line messages name. It holds only digits, so its length is the only reason it can
// be refused.
std::string LongLine() {
    return std::string((std::size_t{1} << 20) + 10, '7');
}

// Joins `times` copies of `line` and gives an empty string for 0. Here 100000 copies of the
// 14-byte "kein Messwert\n" make 1,400,000 bytes, far more than the 400 lines the
// OnlyTextInALargeFile message counts.
std::string Repeated(const std::string& line, std::size_t times) {
    std::string text;
    for (std::size_t k = 0; k < times; ++k) {
        text += line;
    }
    return text;
}

// The cases are built anew on each call. Texts with embedded NUL bytes (Binary, Utf16,
// ExcelWorkbook) pass an explicit length to std::string, because a bare literal would be cut at
// its first NUL.
std::vector<BadCase> Cases() {
    return {
        {"Empty", "", FaultKind::NotOfFormat, 0, 0, "Die Datei ist leer."},
        {"OnlyBlankLines", "\n  \r\n\t\n", FaultKind::NotOfFormat, 0, 0,
         "Die Datei enthält nur Leerzeilen."},
        {"OnlyText", "Zeit,Spannung,Strom\nkeine Werte\n", FaultKind::NotOfFormat, 0, 0,
         "Die Datei enthält nur Text, keine Zeile mit Zahlen."},
        // Longer than the start that the layout is recognised from: its lines are counted.
        {"OnlyTextInALargeFile", Repeated("kein Messwert\n", 100000), FaultKind::NotOfFormat, 0, 0,
         "In den ersten 400 Zeilen der Datei steht keine Zeile mit Zahlen."},
        {"OneColumn", "t\n0\n1\n2\n", FaultKind::Malformed, 2, 0,
         "Zeile 2: Die Tabelle hat nur eine Spalte; gebraucht werden eine Zeitspalte und "
         "mindestens eine Signalspalte."},
        {"NotANumber", "t,u,i\n0,1,2\n1,1,2\nabc,1,2\n", FaultKind::Malformed, 4, 1,
         "Zeile 4, Spalte 1: Die Zeit „abc“ ist keine Zahl."},
        {"NaN", "t,u,i\n0,1,2\n1,nan,2\n", FaultKind::Malformed, 3, 2,
         "Zeile 3, Spalte 2: Der Wert „nan“ der Spalte „u“ ist kein endlicher Zahlenwert (NaN "
         "oder unendlich)."},
        {"Infinity", "t;u;i\n0;1;2\n1;1;-Inf\n", FaultKind::Malformed, 3, 3,
         "Zeile 3, Spalte 3: Der Wert „-Inf“ der Spalte „i“ ist kein endlicher Zahlenwert (NaN "
         "oder unendlich)."},
        {"OutOfRange", "0 1\n1 1e999\n", FaultKind::Malformed, 2, 2,
         "Zeile 2, Spalte 2: „1e999“ liegt außerhalb des Zahlenbereichs."},
        {"TimeOutOfRange", "t,u\n0,1\n1e999,1\n", FaultKind::Malformed, 3, 1,
         "Zeile 3, Spalte 1: Die Zeit „1e999“ liegt außerhalb des Zahlenbereichs."},
        {"TimeBackwards", "t;u\n0,1;1\n0,2;1\n0,15;1\n", FaultKind::Malformed, 4, 1,
         "Zeile 4, Spalte 1: Die Zeit läuft rückwärts (0.2 s, dann 0.15 s)."},
        {"TimeStandingStill", "0 1\n1 2\n1 3\n", FaultKind::Malformed, 3, 1,
         "Zeile 3, Spalte 1: Die Zeit steht still (1 s wie in der Zeile davor)."},
        {"ColumnDisappears", "t,u,i\n0,1,2\n1,1,2\n2,1\n3,1\n", FaultKind::Malformed, 4, 0,
         "Zeile 4: Die Zeile hat 2 statt 3 Spalten; die Spalte „i“ fehlt."},
        {"ColumnAppears", "t,u\n0,1\n1,1,7\n", FaultKind::Malformed, 3, 0,
         "Zeile 3: Die Zeile hat 3 statt 2 Spalten."},
        // Rows as short as rows can be, then a line too short to be one.
        {"ShortLineAfterShortestRows", "t,u,i\n0,1,2\n1,1,2\nx\n", FaultKind::Malformed, 4, 1,
         "Zeile 4, Spalte 1: Die Zeit „x“ ist keine Zahl."},
        {"EmptyValue", "0,1,2\n1,,2\n", FaultKind::Malformed, 2, 2,
         "Zeile 2, Spalte 2: Der Wert fehlt."},
        {"EmptyNamedValue", "t,u,i\n0,1,2\n1,1,\"\"\n", FaultKind::Malformed, 3, 3,
         "Zeile 3, Spalte 3: Der Wert der Spalte „i“ fehlt."},
        {"DecimalMarkChanges", "t;u\n0,1;1\n0,2;1.5\n", FaultKind::Malformed, 3, 2,
         "Zeile 3, Spalte 2: Der Wert „1.5“ der Spalte „u“ ist keine Zahl (die Datei schreibt "
         "sonst ein Dezimalkomma)."},
        {"OneRow", "t,u\n0,1\n", FaultKind::NotAnalysable, 2, 0,
         "Zeile 2: Die Datei enthält nur diese eine Zeile mit Messwerten; gebraucht werden "
         "mindestens zwei."},
        {"HeaderOnly", "time\tV(n001)\tI(R1)\r\n", FaultKind::NotAnalysable, 0, 0,
         "Die Datei enthält keine Messwerte."},
        {"LongFirstLine", LongLine(), FaultKind::NotOfFormat, 1, 0,
         "Zeile 1: Die Zeile ist länger als 1 MiB; eine Tabelle mit Messwerten hat keine so "
         "langen Zeilen."},
        {"LongLineFurtherDown", "t,u\n0,1\n1,2\n" + LongLine() + "\n3,4\n", FaultKind::NotOfFormat,
         4, 0,
         "Zeile 4: Die Zeile ist länger als 1 MiB; eine Tabelle mit Messwerten hat keine so "
         "langen Zeilen."},
        {"Binary",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         FaultKind::NotOfFormat, 1, 0,
         "Zeile 1: Die Zeile enthält das Steuerzeichen 0x02; die Datei ist keine Textdatei."},
        {"BinaryAfterTextLines", std::string("t,u\n0,1\n\x01\x02garbage", 17),
         FaultKind::NotOfFormat, 3, 0,
         "Zeile 3: Die Zeile enthält das Steuerzeichen 0x01; die Datei ist keine Textdatei."},
        {"Utf16", std::string("\xFF\xFEt\0,\0u\0", 8), FaultKind::NotOfFormat, 0, 0,
         "Die Datei ist in UTF-16 geschrieben; bitte als UTF-8- oder ANSI-Text speichern."},
        {"ExcelWorkbook", std::string("PK\x03\x04\x14\0\x06\0", 8), FaultKind::NotOfFormat, 0, 0,
         "Die Datei ist ein ZIP-Archiv (etwa eine Excel-Arbeitsmappe); bitte als CSV speichern."},
        {"LtSpiceAcAnalysis", "Freq.\tV(n002)\n1.00000000000000e+001\t(2.8e+001dB,8.8e+001°)\n",
         FaultKind::NotAWaveform, 1, 0,
         "Zeile 1: Die Datei enthält ein Spektrum, kein Zeitverlauf (waagrechte Achse: "
         "„Freq.“); gelesen werden Abtastwerte über der Zeit."},
        {"RigolWithoutIncrement", "X,CH1,Start,Increment,\nSequence,Volt,-6.0e-03,0\n0,1,\n1,2,\n",
         FaultKind::Malformed, 2, 4,
         "Zeile 2, Spalte 4: Die Schrittweite der Zeitachse „0“ ist keine positive Zahl."},
        {"KeysightGapInside",
         "x-axis,1,2\nsecond,Volt,Ampere\n-1E-3,,\n0E-3,1,2\n1E-3,,\n2E-3,1,2\n",
         FaultKind::Malformed, 5, 0,
         "Zeile 5: Werte fehlen mitten in der Aufzeichnung (leere Felder gibt es nur am Anfang "
         "und am Ende)."},
        {"KeysightWithoutChannels", "x-axis,\nsecond,\n0\n1\n", FaultKind::Malformed, 2, 0,
         "Zeile 2: Die Kopfzeile nennt keine Signalspalte."},
        {"TektronixEnvelope",
         "Record Length,2.5e+03,,-0.025,0.008,\nSample Interval,2e-05,,-0.02498,0.008,\n"
         "Pt Fmt,ENV,,-0.02498,0.01,\n",
         FaultKind::NotAWaveform, 3, 0,
         "Zeile 3: Die Aufzeichnung ist eine Hüllkurve (Pt Fmt ENV) mit Minimum und Maximum je "
         "Zeitpunkt, keine Abtastwerte."},
        // The time of a Tektronix TDS/TBS file stands in the file's fourth column.
        {"TektronixTimeBackwards",
         "Record Length,3,,0.0,1,\nSample Interval,1e-3,,0.002,2,\nSource,CH1,,0.001,3,\n",
         FaultKind::Malformed, 3, 4,
         "Zeile 3, Spalte 4: Die Zeit läuft rückwärts (0.002 s, dann 0.001 s)."},
        // So does the time that stands still, which the time axis finds after the scan.
        {"TektronixTimeStandsStill",
         "Record Length,4,,0.000,1,\nSource,CH1,,0.001,2,\nVertical Units,V,,0.001,3,\n"
         ",,,0.002,4,\n",
         FaultKind::Malformed, 3, 4,
         "Zeile 3, Spalte 4: Die Zeit steht still (0.001 s wie in der Zeile davor)."},
        {"GarbageInTheMiddle", "0,1\n1,2\n\x80\xFF\xFE,3\n2,4\n", FaultKind::Malformed, 3, 1,
         "Zeile 3, Spalte 1: Die Zeit „?ÿþ“ ist keine Zahl."},
    };
}

// gtest names a case by its label, not by its bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.label;
}

// An empty fixture: each case reaches the test only through GetParam().
class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsRefusedWithAFaultThatNamesTheLineAndTheColumn) {
    const BadCase& c = GetParam();
    // Every case goes through the byte reader, so no file system is involved.
    const measurement::ReadResult result = measurement::ReadSampledBytes(c.text);
    // A refused input must give no record at all, not a partial record beside the fault.
    ASSERT_FALSE(result.value);
    // ASSERT stops the test here when no fault was returned, so the dereferences below never touch
    // an empty fault.
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->kind, c.kind);
    EXPECT_EQ(result.fault->line, c.line);
    EXPECT_EQ(result.fault->column, c.column);
    // FaultMessage joins the place prefix and the sentence. Comparing the whole string checks both
    // the prefix's form and the wording, including how it leaves out an absent column (OneColumn)
    // or line (Empty).
    EXPECT_EQ(measurement::FaultMessage(*result.fault), c.message);
}

// The generator names each instantiated test after its case label. Labels must therefore be unique
// and use only letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Readers, BadInput, ::testing::ValuesIn(Cases()),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

// The sentence is the translation's, its numbers are written with the user's decimal
// separator, and the place comes in front in the user's language too.
TEST(BadInput, TheSentenceIsTranslatedAndItsNumbersTakeTheRegionalSeparator) {
    // Installs a process-wide translator. The lambda ignores its first argument and maps two
    // German templates to English; every other source comes back unchanged, which is why the Rigol
    // note below stays German.
    analysis::SetTextTranslator([](const char*, const char* source) {
        const std::string_view text = source;
        // The lookup key is the template with its %1/%2 placeholders. Translation therefore
        // happens before the numbers are put in.
        if (text == "Die Zeit läuft rückwärts (%1 s, dann %2 s).") {
            return std::string("The time runs back (%1 s, then %2 s).");
        }
        if (text == "Zeile %1, Spalte %2: %3") {
            return std::string("Line %1, column %2: %3");
        }
        return std::string(source);
    });
    // Makes every number written into a message use a comma, so 0.5 is shown as "0,5".
    analysis::SetDecimalSeparatorSource([] { return std::string(","); });
    const auto result = measurement::ReadSampledBytes("t,u\n0.5,1\n0.25,2\n");
    // The message is built while both hooks are still set, because FaultMessage translates and
    // formats when it is called. An empty string stands in when no fault came back, so the EXPECT
    // below fails instead of crashing.
    const std::string message = result.fault ? measurement::FaultMessage(*result.fault) : "";
    // A Rigol file with a valid Increment reads successfully. Its note shows that the separator
    // also reaches notes: -6.0e-03 is written as -0,006 and 2.5e-06 as 2,5e-06.
    const auto note = measurement::ReadSampledBytes(
        "X,CH1,Start,Increment,\nSequence,Volt,-6.0e-03,2.5e-06\n0,1,\n1,2,\n");
    // Both hooks are reset before the first ASSERT, because ASSERT_TRUE returns early on failure
    // and would otherwise leave global hooks set for later tests.
    analysis::SetDecimalSeparatorSource(nullptr);
    analysis::SetTextTranslator(nullptr);
    EXPECT_EQ(message, "Line 3, column 1: The time runs back (0,5 s, then 0,25 s).");
    ASSERT_TRUE(note.value);
    // The note is a stored string, so its numbers were formatted with the comma when the file was
    // read, not when the note is shown. Its text stays German because the translator passes
    // unknown sources through.
    EXPECT_EQ(note.value->notes,
              std::vector<std::string>{
                  "Zeitachse aus Start und Increment der Datei: t0 = -0,006 s, Δt = 2,5e-06 s."});
}

// Reading by path: a missing file and a directory both count as CannotRead but get different
// sentences. Neither sentence has a place prefix, because there is no line to point at.
TEST(BadInput, AFileThatIsMissingOrAFolderIsNamedAsSuch) {
    const auto missing = measurement::ReadSampledFile("/nonexistent/messung.csv");
    ASSERT_TRUE(missing.fault);
    EXPECT_EQ(missing.fault->kind, FaultKind::CannotRead);
    EXPECT_EQ(measurement::FaultMessage(*missing.fault), "Die Datei gibt es nicht.");
    // This relies on /tmp existing as a directory, as on POSIX systems.
    const auto folder = measurement::ReadSampledFile("/tmp");
    ASSERT_TRUE(folder.fault);
    EXPECT_EQ(folder.fault->kind, FaultKind::CannotRead);
    EXPECT_EQ(measurement::FaultMessage(*folder.fault), "Das ist ein Ordner, keine Datei.");
    // The preview by path refuses a missing file the same way a full read does, with no value and
    // the same sentence.
    const auto preview = measurement::PreviewSampledFile("/nonexistent/messung.csv");
    EXPECT_FALSE(preview.value);
    ASSERT_TRUE(preview.fault);
    EXPECT_EQ(measurement::FaultMessage(*preview.fault), "Die Datei gibt es nicht.");
}

} // namespace
