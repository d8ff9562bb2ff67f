// SPDX-License-Identifier: GPL-3.0-or-later
// Signal files: reading what a teacher writes by hand, refusing what is wrong with a German
// message that says where, and writing the coefficients so that they read back exactly.

#include "analysis/SignalFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

// Compares only the first 10 bytes, which hold the 80-bit extended value, so padding bytes after
// them cannot cause a mismatch. Unlike ==, this tells -0 from 0 and lets one NaN equal another
// with the same bits.
bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// Walks voltage first and then current, and within each every field of kPanelFields. Each field is
// compared bit for bit, so a coefficient that reads back as -0 where 0 was expected fails. A
// failure is reported under the file key from SignalFileKey, with both values in all their digits.
void ExpectSameCoefficients(const SignalFile& actual, const SignalFile& expected) {
    for (const bool voltage : {true, false}) {
        for (const CoefficientField field : kPanelFields) {
            const long double a = FieldOf(voltage ? actual.Voltage : actual.Current, field);
            const long double e = FieldOf(voltage ? expected.Voltage : expected.Current, field);
            EXPECT_TRUE(SameBits(a, e))
                << SignalFileKey(voltage, field) << ": " << test_support::AllDigits(a)
                << " instead of " << test_support::AllDigits(e);
        }
    }
}

// ---- Reading ---------------------------------------------------------------------------

// Written as a teacher would: a decimal comma, an exponent, a negative amplitude, bare JSON
// numbers, coefficients left out, and notes of the teacher's own beside the format's entries.
constexpr std::string_view kHandWritten = R"({
  "format": "tervalonda-signal",
  "version": 1,
  "title": "Gleichrichter, Messung 3",
  "comment": "Von Hand geschrieben",
  "autor": {"name": "Frau Weber", "notizen": [1, 2, {"x": null}]},
  "coefficients": {
    "A1u": "325,27",
    "Phi1u": "-0.5e1",
    "A3u": "-12.5",
    "A0i": 0.25,
    "A1i": 10,
    "Phi3i": "-83.66"
  }
}
)";

// The coefficients kHandWritten must read as. Every field not set here keeps its SignalFile
// default, just as a coefficient left out of the file does.
SignalFile HandWrittenContent() {
    SignalFile expected;
    expected.Title = "Gleichrichter, Messung 3";
    expected.Comment = "Von Hand geschrieben";
    // The text "325,27" uses a decimal comma and still reads as 325.27.
    expected.Voltage.A[1] = 325.27L;
    // "-0.5e1" is -0.5 × 10¹, which is -5.
    expected.Voltage.Phi[1] = -5.0L;
    expected.Voltage.A[3] = 12.5L; // amplitudes are stored as magnitudes
    // A0i and A1i are bare JSON numbers rather than quoted texts, and they are taken all the same.
    expected.Current.A[0] = 0.25L;
    expected.Current.A[1] = 10.0L;
    expected.Current.Phi[3] = -83.66L;
    return expected;
}

// Puts a CR before every LF, so "a\nb" becomes "a\r\nb". An existing CR is not looked for, so text
// that already has CRLF would get a second CR.
std::string WithWindowsLineEnds(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') {
            result += '\r';
        }
        result += c;
    }
    return result;
}

// The second variant adds a UTF-8 byte order mark and CRLF line ends. Both variants must give the
// same title, comment and bits. The teacher's unknown "autor" entry, with its nested list, object
// and null, must be passed over without an error.
TEST(SignalFileReadTest, ReadsAHandWrittenFileAsTheEditsWouldReadItsTexts) {
    const std::string variants[] = {std::string(kHandWritten),
                                    "\xEF\xBB\xBF" + WithWindowsLineEnds(kHandWritten)};
    for (const std::string& text : variants) {
        const SignalFileReading reading = ReadSignalFile(text);
        // ASSERT rather than EXPECT, because the lines after it dereference Signal. If reading
        // fails, the reader's message is printed.
        ASSERT_TRUE(reading.Signal.has_value()) << reading.Error;
        EXPECT_TRUE(reading.Error.empty());
        EXPECT_EQ(reading.Signal->Title, "Gleichrichter, Messung 3");
        EXPECT_EQ(reading.Signal->Comment, "Von Hand geschrieben");
        ExpectSameCoefficients(*reading.Signal, HandWrittenContent());
    }
}

// The "coefficients" entry itself is required (see NoCoefficients), but it may be empty. The
// result must then equal a default SignalFile in every member.
TEST(SignalFileReadTest, TitleCommentAndEveryCoefficientMayBeLeftOut) {
    const SignalFileReading reading =
        ReadSignalFile(R"({"format": "tervalonda-signal", "version": 1, "coefficients": {}})");
    ASSERT_TRUE(reading.Signal.has_value()) << reading.Error;
    EXPECT_EQ(*reading.Signal, SignalFile{});
}

// Spaces pad the text to exactly kSignalFileMaxBytes. This shows that whitespace after the object
// is accepted and that the limit is inclusive. OverTheSizeLimit goes past the limit and is
// refused.
TEST(SignalFileReadTest, AFileOfExactlyTheSizeLimitIsRead) {
    std::string text = R"({"format": "tervalonda-signal", "version": 1, "coefficients": {}})";
    text.resize(kSignalFileMaxBytes, ' ');
    EXPECT_TRUE(ReadSignalFile(text).Signal.has_value());
}

// PrintTo prints only Name, so gtest names a failing case by it instead of dumping Text, which can
// be more than 1 MiB.
struct RefusedFile {
    std::string Name;
    std::string Text;
    std::string Message;
    friend void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.Name; }
};

// A file with the format's two header entries and the given further entries.
std::string File(std::string_view entries) {
    return std::string(R"({"format": "tervalonda-signal", "version": 1, )") + std::string(entries) +
           "}";
}

// Wraps the given entries in a "coefficients" object inside File. WithCoefficients("") is 65
// characters long, which fixes the error columns of SomethingAfterTheObject below.
std::string WithCoefficients(std::string_view coefficients) {
    return File(R"("coefficients": {)" + std::string(coefficients) + "}");
}

// The 14 accepted keys in the order the writer uses. No Phi0u or Phi0i is among them.
const std::string kAllowed = "erlaubt sind A0u, A1u, Phi1u, A2u, Phi2u, A3u, Phi3u, A0i, A1i, "
                             "Phi1i, A2i, Phi2i, A3i, Phi3i.";
// The bounds are inclusive: CoefficientText accepts ±1e10 and refuses the next long double beyond
// either one.
const std::string kRange = " liegt außerhalb des zulässigen Bereiches von -1E+10 bis 1E+10.";

class SignalFileRefusalTest : public ::testing::TestWithParam<RefusedFile> {};

// A refusal yields no signal at all, not even the valid part, and the message must match exactly.
TEST_P(SignalFileRefusalTest, RefusesTheWholeFileAndSaysWhatAndWhere) {
    const SignalFileReading reading = ReadSignalFile(GetParam().Text);
    EXPECT_FALSE(reading.Signal.has_value());
    EXPECT_EQ(reading.Error, GetParam().Message);
}

// Lines and columns count from 1, and columns count characters, not bytes. In
// ColumnsCountCharactersNotBytes, "ö" and "ß" each count 1, so "?" is at column 11, not 13. The
// byte order mark is not counted. CutOff has 30 characters, so its end is at column 31. In
// SomethingAfterTheObject the stray "{" is at column 67, after the 65 characters and a space. For
// 1e400, column 30 is the number's last digit. Text made only of whitespace counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Json, SignalFileRefusalTest,
    ::testing::Values(
        RefusedFile{"TrailingComma",
                    "{\n  \"format\": \"tervalonda-signal\",\n  \"version\": 1,\n"
                    "  \"coefficients\": {\"A1u\": \"50\",}\n}\n",
                    "Die Datei ist kein gültiges JSON: Syntaxfehler in Zeile 4, Spalte 32."},
        RefusedFile{"UnquotedDecimalComma", "{\"coefficients\": {\"A1u\": 12,5}}",
                    "Die Datei ist kein gültiges JSON: Syntaxfehler in Zeile 1, Spalte 29."},
        RefusedFile{"ColumnsCountCharactersNotBytes", "{\"Größe\": ?}",
                    "Die Datei ist kein gültiges JSON: Syntaxfehler in Zeile 1, Spalte 11."},
        RefusedFile{"ColumnsDoNotCountTheByteOrderMark", "\xEF\xBB\xBF{,}",
                    "Die Datei ist kein gültiges JSON: Syntaxfehler in Zeile 1, Spalte 2."},
        RefusedFile{"CutOff", R"({"format": "tervalonda-signal")",
                    "Die Datei ist kein gültiges JSON: unerwartetes Ende in Zeile 1, Spalte 31."},
        RefusedFile{"Empty", "", "Die Datei ist leer."},
        RefusedFile{"OnlyBlanks", " \r\n\t ", "Die Datei ist leer."},
        RefusedFile{"Latin1Umlaut", "{\"title\": \"M\xFCller\"}",
                    "Die Datei ist kein gültiges JSON: ungültiges UTF-8 in Zeile 1, Spalte 13."},
        RefusedFile{"LineBreakInsideAText", "{\"title\": \"a\nb\"}",
                    "Die Datei ist kein gültiges JSON: ein Steuerzeichen in einem Text (ein "
                    "Zeilenumbruch wird als \\n geschrieben) in Zeile 1, Spalte 13."},
        RefusedFile{"NumberBeyondEveryRange", "{\"coefficients\": {\"A1u\": 1e400}}",
                    "Die Datei ist kein gültiges JSON: eine zu große Zahl in Zeile 1, Spalte 30."},
        RefusedFile{"SomethingAfterTheObject", WithCoefficients("") + " {}",
                    "Die Datei ist kein gültiges JSON: Syntaxfehler in Zeile 1, Spalte 67."},
        RefusedFile{"OverTheSizeLimit",
                    WithCoefficients("") + std::string(kSignalFileMaxBytes, ' '),
                    "Die Datei ist größer als 1 MiB und damit keine Signaldatei."}));

// The order of checks can be read off the cases. The file must be an object, then carry "format",
// then "version", and only after that are the other entries looked at. That is why NewerVersion is
// refused for its version and not for A4u. A "format" that is not a text gets the same message as
// a wrong format. Only the object and format messages carry the "keine Signaldatei" prefix.
// Version 0, negative versions, fractions and versions given as text are all refused alike. A
// duplicate top-level entry is refused by name.
INSTANTIATE_TEST_SUITE_P(
    Header, SignalFileRefusalTest,
    ::testing::Values(
        RefusedFile{"NotAnObject", "[1, 2]",
                    "Die Datei ist keine Signaldatei: sie enthält kein JSON-Objekt (eine "
                    "Signaldatei beginnt mit „{“)."},
        RefusedFile{"NoFormat", R"({"version": 1, "coefficients": {}})",
                    "Die Datei ist keine Signaldatei: der Eintrag „format“ fehlt."},
        RefusedFile{"OtherFormat",
                    R"({"format": "tervalonda-measurement", "version": 1, "coefficients": {}})",
                    "Die Datei ist keine Signaldatei: „format“ ist nicht „tervalonda-signal“."},
        RefusedFile{"FormatNotAText", R"({"format": ["tervalonda-signal"]})",
                    "Die Datei ist keine Signaldatei: „format“ ist nicht „tervalonda-signal“."},
        RefusedFile{"NoVersion", R"({"format": "tervalonda-signal", "coefficients": {}})",
                    "Der Eintrag „version“ fehlt."},
        RefusedFile{"VersionAsText", R"({"format": "tervalonda-signal", "version": "1"})",
                    "Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."},
        RefusedFile{"VersionZero", R"({"format": "tervalonda-signal", "version": 0})",
                    "Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."},
        RefusedFile{"VersionNegative", R"({"format": "tervalonda-signal", "version": -1})",
                    "Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."},
        RefusedFile{"VersionFraction", R"({"format": "tervalonda-signal", "version": 1.5})",
                    "Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."},
        // A newer version may have other coefficients: the version is what is wrong.
        RefusedFile{
            "NewerVersion",
            R"({"format": "tervalonda-signal", "version": 2, "coefficients": {"A4u": "1"}})",
            "Die Datei hat die Formatversion 2 einer neueren Programmversion; dieses "
            "Programm liest nur Signaldateien der Version 1."},
        RefusedFile{"DuplicateEntry", File(R"("title": "a", "title": "b", "coefficients": {})"),
                    "Der Eintrag „title“ steht mehrmals in der Datei."},
        RefusedFile{"TitleNotAText", File(R"("title": 5, "coefficients": {})"),
                    "Der Eintrag „title“ muss ein Text sein."},
        RefusedFile{"CommentNull", File(R"("comment": null, "coefficients": {})"),
                    "Der Eintrag „comment“ muss ein Text sein."},
        RefusedFile{"NoCoefficients", File(R"("title": "leer")"),
                    "Der Eintrag „coefficients“ fehlt."},
        // Ignoring it as an unknown entry would load a set of zeros.
        RefusedFile{"MisspeltCoefficients", File(R"("coeficients": {"A1u": "50"})"),
                    "Der Eintrag „coefficients“ fehlt."},
        RefusedFile{"CoefficientsAsList", File(R"("coefficients": ["50"])"),
                    "Der Eintrag „coefficients“ muss ein JSON-Objekt sein, etwa {\"A1u\": "
                    "\"50\"}."}));

// Keys are case-sensitive, so A1U is unknown. A control character in a key is shown as U+FFFD. A
// value must be a text or a number; null and objects are refused. Texts may not hold units,
// thousands separators or nothing at all. A value too large even for long double is "keine
// zulässige Zahl", while 2e10 is merely out of range. Values over 40 characters are shortened in
// the message: the 61 characters here (30 ones, an x, 30 twos) become 20 ones, "…" and 19 twos.
INSTANTIATE_TEST_SUITE_P(
    Coefficients, SignalFileRefusalTest,
    ::testing::Values(
        RefusedFile{"Duplicate", WithCoefficients(R"("A1u": "50", "A1u": "60")"),
                    "Der Koeffizient „A1u“ steht mehrmals in der Datei."},
        RefusedFile{"WrongCase", WithCoefficients(R"("A1u": "50", "A1U": "60")"),
                    "Unbekannter Koeffizient „A1U“; " + kAllowed},
        RefusedFile{"DcPhase", WithCoefficients(R"("Phi0u": "0")"),
                    "Unbekannter Koeffizient „Phi0u“; " + kAllowed},
        RefusedFile{"ControlCharacterInAName", WithCoefficients(R"("A1u\n": "0")"),
                    "Unbekannter Koeffizient „A1u\uFFFD“; " + kAllowed},
        RefusedFile{"Null", WithCoefficients(R"("A1u": null)"),
                    "Der Wert von „A1u“ muss eine Zahl sein, als Text geschrieben wie \"50\"."},
        RefusedFile{"Object", WithCoefficients(R"("A1u": {"value": "50"})"),
                    "Der Wert von „A1u“ muss eine Zahl sein, als Text geschrieben wie \"50\"."},
        // The good values before the bad one are not taken either.
        RefusedFile{"NotANumber", WithCoefficients(R"("A0u": "1", "A1u": "50 V")"),
                    "Der Wert „50 V“ von „A1u“ enthält unzulässige Zeichen."},
        RefusedFile{"EmptyText", WithCoefficients(R"("Phi2u": "")"),
                    "Der Wert „“ von „Phi2u“ enthält unzulässige Zeichen."},
        RefusedFile{"ThousandsSeparator", WithCoefficients(R"("A3i": "1,000.5")"),
                    "Der Wert „1,000.5“ von „A3i“ enthält unzulässige Zeichen."},
        RefusedFile{"BeyondExtendedRange", WithCoefficients(R"("Phi2i": "1e4933")"),
                    "Der Wert „1e4933“ von „Phi2i“ ist keine zulässige Zahl."},
        RefusedFile{"OutOfRange", WithCoefficients(R"("A0i": "-10000000001")"),
                    "Der Wert „-10000000001“ von „A0i“" + kRange},
        RefusedFile{"Infinite", WithCoefficients(R"("A0i": "0e5120")"),
                    "Der Wert „0e5120“ von „A0i“" + kRange},
        RefusedFile{"BareNumberOutOfRange", WithCoefficients(R"("A0u": 2e10)"),
                    "Der Wert „2e10“ von „A0u“" + kRange},
        RefusedFile{"LongValueQuotedShortened",
                    WithCoefficients(R"("A1u": ")" + std::string(30, '1') + "x" +
                                     std::string(30, '2') + "\""),
                    "Der Wert „" + std::string(20, '1') + "…" + std::string(19, '2') +
                        "“ von „A1u“ enthält unzulässige Zeichen."}));

// ---- Writing ---------------------------------------------------------------------------

TEST(SignalFileWriteTest, WritesTheStartUpExampleAsATeacherWouldReadIt) {
    // The start-up example: DefaultVoltage and DefaultCurrent, with a title and a comment.
    SignalFile signal;
    signal.Title = "Startbeispiel";
    signal.Comment = "10 Ω in Reihe mit 30 Ω induktiv";
    signal.Voltage = DefaultVoltage();
    signal.Current = DefaultCurrent();
    // The writer uses two-space indentation and ends with a newline. It writes all 14 coefficients
    // as quoted texts, even the zeros, in the order of kAllowed. Each is the shortest text that
    // reads back to the stored bits, so "1.5811" stands for exactly the long double nearest
    // 1.5811.
    EXPECT_EQ(WriteSignalFile(signal), R"({
  "format": "tervalonda-signal",
  "version": 1,
  "title": "Startbeispiel",
  "comment": "10 Ω in Reihe mit 30 Ω induktiv",
  "coefficients": {
    "A0u": "0",
    "A1u": "50",
    "Phi1u": "0",
    "A2u": "0",
    "Phi2u": "0",
    "A3u": "100",
    "Phi3u": "0",
    "A0i": "0",
    "A1i": "1.5811",
    "Phi1i": "-71.565",
    "A2i": "0",
    "Phi2i": "0",
    "A3i": "1.1043",
    "Phi3i": "-83.66"
  }
}
)");
}

// Quotes, a backslash, a tab, a newline and non-ASCII characters must be escaped on writing so
// that reading returns an equal SignalFile.
TEST(SignalFileWriteTest, TitleAndCommentComeBackWhateverTheyHold) {
    SignalFile signal;
    signal.Title = "Zitat \"u\" \\ i\tund\nzweite Zeile";
    signal.Comment = "Ωμ° – “typografisch”";
    // An empty result means the writer refused the coefficients (see
    // RefusesCoefficientsTheStoreCannotHold).
    const std::optional<std::string> text = WriteSignalFile(signal);
    ASSERT_TRUE(text.has_value());
    const SignalFileReading reading = ReadSignalFile(*text);
    ASSERT_TRUE(reading.Signal.has_value()) << reading.Error;
    EXPECT_EQ(*reading.Signal, signal);
}

// A default SignalFile has an empty title and comment. The writer leaves both entries out, and the
// reader accepts that.
TEST(SignalFileWriteTest, EmptyTitleAndCommentAreLeftOut) {
    const std::optional<std::string> text = WriteSignalFile(SignalFile{});
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->find("title"), std::string::npos);
    EXPECT_EQ(text->find("comment"), std::string::npos);
}

// The byte 0xFC on its own is not UTF-8. The writer replaces it with U+FFFD, so the file stays
// valid JSON instead of being refused on reading as in Latin1Umlaut.
TEST(SignalFileWriteTest, InvalidUtf8InATitleIsReplacedNotThrown) {
    SignalFile signal;
    signal.Title = "M\xFCller";
    const std::optional<std::string> text = WriteSignalFile(signal);
    ASSERT_TRUE(text.has_value());
    const SignalFileReading reading = ReadSignalFile(*text);
    ASSERT_TRUE(reading.Signal.has_value()) << reading.Error;
    EXPECT_EQ(reading.Signal->Title, "M\uFFFDller");
}

// The writer produces nothing when any coefficient is NaN or infinite, when it lies outside ±1e10,
// or when it is a negative amplitude. nextafter(1e10L, 2e10L) is the smallest long double above
// the bound, so it shows the bound is exact.
TEST(SignalFileWriteTest, RefusesCoefficientsTheStoreCannotHold) {
    const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
    const long double kInfinity = std::numeric_limits<long double>::infinity();
    struct Case {
        const char* what;
        bool voltage;
        CoefficientField field;
        long double value;
    };
    for (const Case& c :
         {Case{"NaN", true, CoefficientField::A0, kNaN},
          Case{"infinite phase", false, CoefficientField::Phi2, -kInfinity},
          Case{"just above 1e10", true, CoefficientField::Phi1, std::nextafter(1e10L, 2e10L)},
          Case{"negative amplitude", false, CoefficientField::A3, -1.0L}}) {
        SignalFile signal;
        // FieldOf returns an assignable reference to the field named by c.field, in whichever
        // spectrum c.voltage picks.
        FieldOf(c.voltage ? signal.Voltage : signal.Current, c.field) = c.value;
        EXPECT_FALSE(WriteSignalFile(signal).has_value()) << c.what;
    }
    // The file has no key for a DC phase (Phi0i is unknown), so a nonzero Phi[0] cannot be written
    // and is refused.
    SignalFile withDcPhase;
    withDcPhase.Current.Phi[0] = 5.0L;
    EXPECT_FALSE(WriteSignalFile(withDcPhase).has_value()) << "a DC phase";
}

// -0 is not refused as a negative amplitude, and it is written as "0" even though
// CoefficientText(-0.0L) gives "-0".
TEST(SignalFileWriteTest, ANegativeZeroAmplitudeIsWrittenAsZero) {
    SignalFile signal;
    signal.Voltage.A[2] = -0.0L;
    const std::optional<std::string> text = WriteSignalFile(signal);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"A2u\": \"0\""), std::string::npos) << *text;
}

// PrintTo shows the expected text, which names the case better than a long double would.
struct CoefficientCase {
    long double Value;
    std::string Text;
    friend void PrintTo(const CoefficientCase& c, std::ostream* os) { *os << c.Text; }
};

class CoefficientTextTest : public ::testing::TestWithParam<CoefficientCase> {};

// The text must be the shortest decimal that reads back to the same long double, as the cases
// below show.
TEST_P(CoefficientTextTest, IsTheShortestTextThatReadsBackExactly) {
    EXPECT_EQ(CoefficientText(GetParam().Value), GetParam().Text);
}

// Plain notation is used for 0.001 and for 1234567890. At 1e10 and at 1e-5 the text switches to
// exponent form, with a capital E, a sign only on negative exponents and no leading zeros in the
// exponent. Zero keeps its sign here.
INSTANTIATE_TEST_SUITE_P(
    Values, CoefficientTextTest,
    ::testing::Values(CoefficientCase{50.0L, "50"}, CoefficientCase{-83.66L, "-83.66"},
                      CoefficientCase{0.1L, "0.1"}, CoefficientCase{0.001L, "0.001"},
                      CoefficientCase{1234567890.0L, "1234567890"}, CoefficientCase{1e10L, "1E+10"},
                      CoefficientCase{-1e10L, "-1E+10"}, CoefficientCase{1e-5L, "1E-5"},
                      CoefficientCase{0.0L, "0"}, CoefficientCase{-0.0L, "-0"},
                      // 1 + 2^-63: the 20th digit tells it from 1.
                      CoefficientCase{std::nextafter(1.0L, 2.0L), "1.0000000000000000001"},
                      // 1e10 - 2^-30
                      CoefficientCase{std::nextafter(1e10L, 0.0L), "9999999999.999999999"},
                      // 2^-16445: 2, 3 and 4 E-4951 all round to it, 4 is nearest.
                      CoefficientCase{std::numeric_limits<long double>::denorm_min(), "4E-4951"}));

// These have no text, the same set the writer refuses: NaN, infinity, and the long double just
// below -1e10.
TEST(CoefficientTextTest, HasNoTextForWhatNoEntryGives) {
    EXPECT_FALSE(CoefficientText(std::numeric_limits<long double>::quiet_NaN()).has_value());
    EXPECT_FALSE(CoefficientText(std::numeric_limits<long double>::infinity()).has_value());
    EXPECT_FALSE(CoefficientText(std::nextafter(-1e10L, -2e10L)).has_value());
}

// ---- Recognising and naming ------------------------------------------------------------

TEST(SignalFileTest, TellsASignalFileFromAMeasurementByItsFirstBytes) {
    // Only a leading byte order mark and whitespace may come before the "{".
    for (const char* start : {"{", "  \r\n\t{\"format\"", "\xEF\xBB\xBF{"}) {
        EXPECT_TRUE(LooksLikeSignalFile(start)) << start;
    }
    // Each of these is refused: nothing, whitespace only, a byte order mark alone, CSV, a WAV
    // header, a JSON array, and text before the brace.
    for (const char* start :
         {"", "   ", "\xEF\xBB\xBF", "t;u;i\n0;1;2", "RIFF\x24\x08WAVE", "[{}]", "x{"}) {
        EXPECT_FALSE(LooksLikeSignalFile(start)) << start;
    }
}

// The name is built from the title. Umlauts and ß become Ae, Oe, Ue, ae, oe, ue and ss. Each run
// of anything else becomes a single dash, and dashes at either end are dropped, so "
// ../../etc/passwd " turns into "etc-passwd" with no slash or dot left. An empty result becomes
// "Signal". The name part is cut to 100 characters before ".tervalonda" is added.
TEST(SignalFileTest, FileNamesForTitlesAreAsciiLettersDigitsAndDashes) {
    struct Case {
        std::string title;
        std::string name;
    };
    for (const Case& c : {
             Case{"Startbeispiel", "Startbeispiel.tervalonda"},
             Case{"Reine Sinusgrößen mit Phasenverschiebung",
                  "Reine-Sinusgroessen-mit-Phasenverschiebung.tervalonda"},
             Case{"Sinusspannung, verzerrter Strom", "Sinusspannung-verzerrter-Strom.tervalonda"},
             Case{"Übung: Öfen & Ärger", "Uebung-Oefen-Aerger.tervalonda"},
             Case{"10 Ω in Reihe", "10-in-Reihe.tervalonda"},
             Case{"  ../../etc/passwd ", "etc-passwd.tervalonda"},
             Case{"", "Signal.tervalonda"},
             Case{"— ° —", "Signal.tervalonda"},
             Case{std::string(150, 'a'), std::string(100, 'a') + ".tervalonda"},
         }) {
        EXPECT_EQ(SignalFileName(c.title), c.name) << c.title;
    }
}

} // namespace
} // namespace analysis
