// SPDX-License-Identifier: GPL-3.0-or-later
// Text tables that no instrument wrote: spreadsheets' CSV with a decimal point or comma,
// tab- and blank-separated text, with or without a header, and the header saying which
// column is u and which is i.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "measurement/readers/SampledBytes.h"

namespace {

using measurement::ReadResult;

struct TextCase {
    const char* label;
    std::string text;
    std::string format;
    std::vector<std::string> names;
    std::vector<std::string> units;
    std::optional<std::size_t> voltage;
    std::optional<std::size_t> current;
    std::vector<double> times;
    std::vector<std::vector<double>> columns; // every sample of every signal column
    std::vector<std::string> notes;
};

std::vector<TextCase> Cases() {
    std::vector<TextCase> cases;
    cases.push_back({"CommaWithHeader",
                     "time,u,i\n0,1.5,-0.25\n0.001,2.5,-0.5\n0.002,3.5,-0.75\n",
                     "CSV",
                     {"u", "i"},
                     {"V", "A"},
                     0,
                     1,
                     {0.0, 0.001, 0.002},
                     {{1.5, 2.5, 3.5}, {-0.25, -0.5, -0.75}},
                     {}});
    // German Excel: semicolons, decimal comma, a byte order mark and CRLF.
    cases.push_back({"GermanExcelSemicolonDecimalComma",
                     "\xEF\xBB\xBFZeit;Spannung;Strom\r\n0;0,77;-0,1\r\n0,1;0,78;-0,2\r\n"
                     "0,2;0,79;-0,3\r\n",
                     "CSV (Semikolon, Dezimalkomma)",
                     {"Spannung", "Strom"},
                     {"V", "A"},
                     0,
                     1,
                     {0.0, 0.1, 0.2},
                     {{0.77, 0.78, 0.79}, {-0.1, -0.2, -0.3}},
                     {}});
    // Units after an underscore name u and i; a channel's letter after one is no unit.
    cases.push_back({"UnitsAfterAnUnderscore",
                     "t_ms,u_V,i_mA,Kanal_A\n0,1,2,3\n1,4,5,6\n",
                     "CSV",
                     {"u_V", "i_mA", "Kanal_A"},
                     {"V", "A", ""},
                     0,
                     1,
                     {0.0, 0.001},
                     {{1.0, 4.0}, {0.002, 0.005}, {3.0, 6.0}},
                     {"Die Zeitspalte „t_ms“ steht in ms; sie wird in s gelesen.",
                      "Spalte „i_mA“ steht in mA; sie wird in A gelesen."}});
    // A school data logger's columns: a distance beside the voltage keeps its own unit.
    cases.push_back({"ADistanceBesideTheVoltage",
                     "t / s;Spannung U_A1 / V;Weg s_A1 / m\n0;1;2\n0,5;3;4\n",
                     "CSV (Semikolon, Dezimalkomma)",
                     {"Spannung U_A1 / V", "Weg s_A1 / m"},
                     {"V", "m"},
                     0,
                     std::nullopt,
                     {0.0, 0.5},
                     {{1.0, 3.0}, {2.0, 4.0}},
                     {}});
    cases.push_back({"SemicolonDecimalPoint",
                     "t;a;b\n0.5;1;2\n1.5;3;4\n",
                     "CSV (Semikolon)",
                     {"a", "b"},
                     {"", ""},
                     std::nullopt,
                     std::nullopt,
                     {0.5, 1.5},
                     {{1.0, 3.0}, {2.0, 4.0}},
                     {}});
    cases.push_back({"TabDecimalComma",
                     "t\tu [V]\ti [A]\n0\t1,25\t-2,5\n0,5\t1,5\t-2,75\n",
                     "TSV (Dezimalkomma)",
                     {"u [V]", "i [A]"},
                     {"V", "A"},
                     0,
                     1,
                     {0.0, 0.5},
                     {{1.25, 1.5}, {-2.5, -2.75}},
                     {}});
    // No header; a leading '+', exponents in both cases, blanks and tabs mixed.
    cases.push_back({"BlanksNoHeaderSignsAndExponents",
                     "  +1.0E-3   +2.5e+2\t-3.0e-1\n  +2.0E-3 \t +2.75E2  -3.5E-1  \n",
                     "Text (Leerzeichen)",
                     {"Spalte 2", "Spalte 3"},
                     {"", ""},
                     std::nullopt,
                     std::nullopt,
                     {1e-3, 2e-3},
                     {{250.0, 275.0}, {-0.3, -0.35}},
                     {}});
    // Units with a prefix are read in V, A and s.
    cases.push_back({"PrefixedUnitsAreConverted",
                     "t [ms],u / mV,i (mA)\n0,500,250\n2,1500,-250\n",
                     "CSV",
                     {"u / mV", "i (mA)"},
                     {"V", "A"},
                     0,
                     1,
                     {0.0, 0.002},
                     {{0.5, 1.5}, {0.25, -0.25}},
                     {"Die Zeitspalte „t [ms]“ steht in ms; sie wird in s gelesen.",
                      "Spalte „u / mV“ steht in mV; sie wird in V gelesen.",
                      "Spalte „i (mA)“ steht in mA; sie wird in A gelesen."}});
    // Units in brackets in a row of their own.
    cases.push_back({"UnitsRowInBrackets",
                     "t;u;i\n(ms);(mV);(mA)\n0;500;250\n2;1500;-250\n",
                     "CSV (Semikolon, Dezimalkomma)",
                     {"u", "i"},
                     {"V", "A"},
                     0,
                     1,
                     {0.0, 0.002},
                     {{0.5, 1.5}, {0.25, -0.25}},
                     {"Die Zeitspalte „t“ steht in ms; sie wird in s gelesen.",
                      "Spalte „u“ steht in mV; sie wird in V gelesen.",
                      "Spalte „i“ steht in mA; sie wird in A gelesen."}});
    // Units in the names, and a blank line between the header and the data.
    cases.push_back({"UnitsInNamesAboveABlankLine",
                     "t / ms,Channel A (mV),Channel B (A)\n\n0,500,2\n2,1500,4\n",
                     "CSV",
                     {"Channel A (mV)", "Channel B (A)"},
                     {"V", "A"},
                     0,
                     1,
                     {0.0, 0.002},
                     {{0.5, 1.5}, {2.0, 4.0}},
                     {"Die Zeitspalte „t / ms“ steht in ms; sie wird in s gelesen.",
                      "Spalte „Channel A (mV)“ steht in mV; sie wird in V gelesen."}});
    // Names in one row, units in the next; a preamble line above them.
    cases.push_back({"NamesThenUnitsBelowAPreamble",
                     "Messung vom 3. Mai\nZeit,Netz,Last\ns,V,A\n0,1,2\n1,3,4\n",
                     "CSV",
                     {"Netz", "Last"},
                     {"V", "A"},
                     0,
                     1,
                     {0.0, 1.0},
                     {{1.0, 3.0}, {2.0, 4.0}},
                     {}});
    // numpy's savetxt: the header behind '#'; a comment line further down is passed over.
    cases.push_back({"CommentedHeaderAndComments",
                     "# t u i\n0.0 1.0 2.0\n# Umschaltung\n1.0 3.0 4.0\n",
                     "Text (Leerzeichen)",
                     {"u", "i"},
                     {"V", "A"},
                     0,
                     1,
                     {0.0, 1.0},
                     {{1.0, 3.0}, {2.0, 4.0}},
                     {}});
    cases.push_back({"QuotedFieldsBlanksAfterCommasTrailingComma",
                     "\"t\",\"I(R1)\",\"V(out)\",\n\"0\", 1.5, 2.5,\n\"1\", 3.5, 4.5,\n",
                     "CSV",
                     {"I(R1)", "V(out)"},
                     {"A", "V"},
                     1,
                     0,
                     {0.0, 1.0},
                     {{1.5, 3.5}, {2.5, 4.5}},
                     {}});
    // A blank line at the end and one in between are passed over.
    cases.push_back({"BlankLinesPassedOver",
                     "0,1\n\n1,2\n\n",
                     "CSV",
                     {"Spalte 2"},
                     {""},
                     std::nullopt,
                     std::nullopt,
                     {0.0, 1.0},
                     {{1.0, 2.0}},
                     {}});
    return cases;
}

// gtest names a case by its label, not by its bytes.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.label;
}

class GenericText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GenericText, IsReadAsItsHeaderAndSeparatorSay) {
    const TextCase& c = GetParam();
    const ReadResult result = measurement::ReadSampledBytes(c.text);
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    const auto& record = *result.value;
    EXPECT_EQ(record.format, c.format);
    ASSERT_EQ(record.columns.size(), c.names.size());
    for (std::size_t i = 0; i < c.names.size(); ++i) {
        EXPECT_EQ(record.columns[i].name, c.names[i]);
        EXPECT_EQ(record.columns[i].unit, c.units[i]);
        EXPECT_EQ(record.columns[i].samples, c.columns[i]);
    }
    EXPECT_EQ(record.voltageColumn, c.voltage);
    EXPECT_EQ(record.currentColumn, c.current);
    ASSERT_FALSE(record.time.IsEven());
    EXPECT_EQ(record.time.points, c.times);
    EXPECT_EQ(record.notes, c.notes);
}

INSTANTIATE_TEST_SUITE_P(Readers, GenericText, ::testing::ValuesIn(Cases()),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(GenericText, ForcedGenericReadingIgnoresAVendorsLayout) {
    const std::string text = "time\tV(n001)\n0\t1\n1\t2\n";
    EXPECT_EQ(measurement::ReadSampledBytes(text).value->format, "LTspice-Text");
    EXPECT_EQ(
        measurement::ReadSampledBytes(text, {}, measurement::SampledFileKind::Text).value->format,
        "TSV");
}

TEST(GenericText, PreviewShowsColumnsAndFirstLinesWithoutReadingTheData) {
    // The data further down are broken; the preview only looks at the start.
    std::string text = "\xEF\xBB\xBFZeit;u;i\r\n";
    for (int k = 0; k < 20; ++k) {
        text += std::to_string(k) + ";1,5;2,5\r\n";
    }
    text += "kaputt\r\n";
    const auto preview = measurement::PreviewSampledBytes(text);
    ASSERT_TRUE(preview.value) << measurement::FaultMessage(*preview.fault);
    EXPECT_EQ(preview.value->format, "CSV (Semikolon, Dezimalkomma)");
    EXPECT_EQ(preview.value->columnNames, (std::vector<std::string>{"u", "i"}));
    EXPECT_EQ(preview.value->voltageColumn, 0u);
    EXPECT_EQ(preview.value->currentColumn, 1u);
    EXPECT_TRUE(preview.value->stepDescriptions.empty());
    ASSERT_EQ(preview.value->firstLines.size(), 10u);
    EXPECT_EQ(preview.value->firstLines[0], "Zeit;u;i");
    EXPECT_EQ(preview.value->firstLines[9], "8;1,5;2,5");
}

// The preview shows a tab-separated file's tabs, and no trace of lines that end in
// "\r\r\n" (a "\r\n" written through a text stream).
TEST(GenericText, PreviewKeepsTabsAndDropsDoubledCarriageReturns) {
    const auto preview =
        measurement::PreviewSampledBytes("time\tu\ti\r\r\n0\t1\t2\r\r\n1\t3\t4\r\r\n");
    ASSERT_TRUE(preview.value) << measurement::FaultMessage(*preview.fault);
    EXPECT_EQ(preview.value->firstLines,
              (std::vector<std::string>{"time\tu\ti", "0\t1\t2", "1\t3\t4"}));
}

TEST(GenericText, NamesInLatin1AreShownAsUtf8) {
    // A Windows program wrote "Strom in µA" in its code page.
    const auto result = measurement::ReadSampledBytes("t;Spannung;Strom \xB5"
                                                      "A\n0;1;2\n1;3;4\n");
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->columns[1].name, "Strom µA");
}

} // namespace
