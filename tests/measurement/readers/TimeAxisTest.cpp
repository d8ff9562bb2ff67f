// SPDX-License-Identifier: GPL-3.0-or-later
// The time axis of a table that lists a time on every row: a time column printed with too few
// digits takes the even grid that its rounding explains, with a note; a simulator's repeated
// instant keeps its last row, with a note; a time that stands still beyond any rounding or
// goes back is refused at its line.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "measurement/readers/SampledBytes.h"
#include "measurement/readers/SampledFile.h"
#include "measurement/readers/TimeAxis.h"

namespace {

using measurement::ReadResult;
using measurement::SampledRecord;
using reader_test::Format;

constexpr double kPi = 3.14159265358979323846;

double Printed(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Half a unit of the last digit that a number is printed with: "-2.50E-02" gives 5e-05,
// "0.0123" 5e-05.
double HalfUnitOf(const std::string& text) {
    const std::size_t e = text.find_first_of("eE");
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int fraction =
        point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return 0.5 * std::pow(10.0, exponent - fraction);
}

// The most rows in a row that print the same time.
std::size_t LongestRun(const std::vector<std::string>& times) {
    std::size_t longest = 1;
    std::size_t run = 1;
    for (std::size_t k = 1; k < times.size(); ++k) {
        run = times[k] == times[k - 1] ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// The record's even grid puts every row within half a unit of its printed time's last digit
// (and a few units of the last bit of a double: a scope's own arithmetic prints 3.47E-18
// where the instant is 0), and its step is the true one.
void ExpectGridExplains(const SampledRecord& record, const std::vector<std::string>& times,
                        double step) {
    ASSERT_TRUE(record.time.IsEven());
    ASSERT_EQ(record.SampleCount(), times.size());
    EXPECT_NEAR(record.time.step, step, 1e-5 * step);
    for (std::size_t k = 0; k < times.size(); ++k) {
        const double grid = record.time.start + static_cast<double>(k) * record.time.step;
        ASSERT_LE(std::fabs(grid - Printed(times[k])), HalfUnitOf(times[k]) * (1.0 + 1e-6) + 1e-15)
            << "row " << k << " printed " << times[k];
    }
}

std::string RoundedGridNote(std::size_t longestRun, std::size_t rows) {
    return "Die Zeiten der Datei sind mit zu wenigen Stellen geschrieben (bis zu " +
           std::to_string(longestRun) +
           " Zeilen nacheinander mit derselben Zeit); sie liegen auf einem gleichmäßigen "
           "Raster, gerundet auf die geschriebenen Stellen. Zeitachse aus der "
           "Ausgleichsgeraden über alle " +
           std::to_string(rows) + " Zeilen: Beginn ";
}

// A Keysight InfiniiVision export of 40 ms of 50 Hz mains, 30 ms of them before the trigger,
// its times printed with three digits as the scope prints them ("-2.50E-02" on many rows in
// a row, finer near the trigger). The channels are empty on the first two rows.
struct KeysightCapture {
    std::string text;
    std::vector<std::string> times; // of the rows with values
    std::vector<double> voltage;
    double start = 0.0;
    double step = 0.0;
};

KeysightCapture ThreeDigitKeysight(std::size_t rows) {
    KeysightCapture capture;
    capture.step = 0.04 / static_cast<double>(rows);
    capture.text = "x-axis,1,2\nsecond,Volt,Ampere\n";
    for (std::size_t k = 0; k < rows + 2; ++k) {
        const double t = -0.03 + static_cast<double>(k) * capture.step;
        const std::string time = Format("%.2E", t);
        if (k < 2) {
            capture.text += time + ",,\n";
            continue;
        }
        const std::string u = Format("%+.6E", 325.0 * std::sin(2.0 * kPi * 50.0 * t));
        const std::string i = Format("%+.6E", 10.0 * std::sin(2.0 * kPi * 50.0 * t - 0.5));
        capture.text += time + "," + u + "," + i + "\n";
        capture.times.push_back(time);
        capture.voltage.push_back(Printed(u));
    }
    capture.start = -0.03 + 2.0 * capture.step;
    return capture;
}

class KeysightThreeDigitTimes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(KeysightThreeDigitTimes, TakeTheEvenGridThatTheirRoundingExplains) {
    const KeysightCapture capture = ThreeDigitKeysight(GetParam());
    const ReadResult result = measurement::ReadSampledBytes(capture.text);
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    const SampledRecord& record = *result.value;
    EXPECT_EQ(record.format, "Keysight InfiniiVision CSV");
    ExpectGridExplains(record, capture.times, capture.step);
    EXPECT_NEAR(record.time.start, capture.start, 1e-3 * capture.step);
    EXPECT_EQ(record.columns[0].samples, capture.voltage);
    ASSERT_EQ(record.notes.size(), 2u);
    EXPECT_EQ(record.notes[0], "2 Zeilen ohne alle Werte am Anfang oder Ende ausgelassen.");
    const std::string note = RoundedGridNote(LongestRun(capture.times), capture.times.size());
    EXPECT_EQ(record.notes[1].substr(0, note.size()), note);
}

// 20 000 rows are read on one thread; 300 000 rows (12 MB) on two, cut near -15 ms, where
// 750 rows share a printed time: it stands still across the cut.
INSTANTIATE_TEST_SUITE_P(Readers, KeysightThreeDigitTimes,
                         ::testing::Values(std::size_t{20000}, std::size_t{300000}));

// A time column of a plain CSV, as printed, and what the reader makes of it.
struct TimeColumnCase {
    const char* label;
    std::vector<std::string> times;
    double step = 0.0;         // a grid with this step is expected
    std::size_t errorLine = 0; // or the file is refused at this line
    std::string message;       // with this message, or one that begins so
    bool messageBegins = false;
};

void PrintTo(const TimeColumnCase& c, std::ostream* out) {
    *out << c.label;
}

std::vector<std::string> PrintedGrid(const char* form, double start, double step,
                                     std::size_t rows) {
    std::vector<std::string> times;
    for (std::size_t k = 0; k < rows; ++k) {
        times.push_back(Format(form, start + static_cast<double>(k) * step));
    }
    return times;
}

TimeColumnCase Grid(const char* label, std::vector<std::string> times, double step) {
    TimeColumnCase c{label, std::move(times), step, 0, "", false};
    return c;
}

TimeColumnCase Refused(const char* label, std::vector<std::string> times, std::size_t line,
                       std::string message, bool messageBegins = false) {
    TimeColumnCase c{label, std::move(times), 0.0, line, std::move(message), messageBegins};
    return c;
}

std::vector<TimeColumnCase> TimeColumnCases() {
    std::vector<TimeColumnCase> cases;
    cases.push_back(
        Grid("FixedDecimalsRoundedGrid", PrintedGrid("%.4f", 0.0123, 3.7e-6, 20000), 3.7e-6));
    cases.push_back(Grid("ThreeSignificantDigitsRoundedGrid",
                         PrintedGrid("%.2E", -0.0101, 1.3e-6, 15000), 1.3e-6));
    // Six significant digits without exponent and without the zeros at their end, as a
    // program's default number format writes them: "0.999999", then "1.00001" past 1 s.
    cases.push_back(Grid("SignificantDigitsWithoutExponentRoundedGrid",
                         PrintedGrid("%g", 0.999, 2e-7, 20000), 2e-7));

    // Row 500 repeats row 499's time in a column printed to the nanosecond.
    std::vector<std::string> still = PrintedGrid("%.9f", 0.0, 1e-6, 1000);
    still[500] = still[499];
    cases.push_back(
        Refused("FineTimesStandStillTruly", still, 502,
                "Zeile 502, Spalte 1: Die Zeit steht still (0.000499 s wie in der Zeile "
                "davor), und ein gleichmäßiges Raster, auf die geschriebenen Stellen "
                "gerundet, erklärt die Zeiten nicht: Zeile 502 liegt ",
                true));

    // Three digits that repeat, then one that goes back.
    std::vector<std::string> back = PrintedGrid("%.2E", 1.2, 1e-4, 1000);
    back[300] = "1.22E+00";
    cases.push_back(
        Refused("RoundedTimesRunBack", back, 302,
                "Zeile 302, Spalte 1: Die Zeit läuft rückwärts (1.23 s, dann 1.22 s)."));

    // On every seven rows one instant comes 0.8 of a digit early and prints as the one
    // before, and another 0.8 of a digit late and prints as the one after: the times stand
    // still where no rounding of an even grid explains it. (Early ones alone would be a grid
    // half a digit off whose times all lie on the edge of their rounding.)
    std::vector<std::string> jitter;
    for (std::size_t k = 0; k < 3000; ++k) {
        const double shift = k % 7 == 3 ? -0.8e-5 : k % 7 == 5 ? 0.8e-5 : 0.0;
        jitter.push_back(Format("%.5f", 0.1 + static_cast<double>(k) * 1e-5 + shift));
    }
    cases.push_back(
        Refused("RoundedGridWithJitterBeyondHalfADigit", jitter, 5,
                "Zeile 5, Spalte 1: Die Zeit steht still (0.10002 s wie in der Zeile davor), "
                "und ein gleichmäßiges Raster, auf die geschriebenen Stellen "
                "gerundet, erklärt die Zeiten nicht: Zeile ",
                true));

    // Eight whole seconds at half-second steps are consistent with a rounded grid, but allow
    // steps from a third to two thirds of a second: no grid is taken on so few rows.
    cases.push_back(
        Refused("FewRowsFixNoGrid", {"0", "0", "1", "1", "2", "2", "3", "3"}, 3,
                "Zeile 3, Spalte 1: Die Zeit steht still (0 s wie in der Zeile davor)."));
    return cases;
}

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.label;
}

class TimeColumn : public ::testing::TestWithParam<TimeColumnCase> {};

TEST_P(TimeColumn, IsAnEvenGridOnlyWhereRoundingExplainsItsStandstills) {
    const TimeColumnCase& c = GetParam();
    std::string text = "t,u\n";
    for (std::size_t k = 0; k < c.times.size(); ++k) {
        text += c.times[k] + Format(",%zu\n", k % 5);
    }
    const ReadResult result = measurement::ReadSampledBytes(text);
    if (c.errorLine == 0) {
        ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
        ExpectGridExplains(*result.value, c.times, c.step);
        ASSERT_EQ(result.value->notes.size(), 1u);
        const std::string note = RoundedGridNote(LongestRun(c.times), c.times.size());
        EXPECT_EQ(result.value->notes[0].substr(0, note.size()), note);
        return;
    }
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(result.fault->kind, measurement::FaultKind::Malformed);
    EXPECT_EQ(result.fault->line, c.errorLine);
    EXPECT_EQ(result.fault->column, 1u);
    if (c.messageBegins) {
        EXPECT_EQ(measurement::FaultMessage(*result.fault).substr(0, c.message.size()), c.message)
            << measurement::FaultMessage(*result.fault);
    } else {
        EXPECT_EQ(measurement::FaultMessage(*result.fault), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, TimeColumn, ::testing::ValuesIn(TimeColumnCases()),
                         CaseName<TimeColumnCase>);

// The time axis on its own: a column in milliseconds is rounded in milliseconds, and the
// grid is judged in seconds. Both directions of a wrong scale would show: the rounded grid
// refused, or the jittered one taken.
TEST(TimeAxis, JudgesAColumnInMillisecondsByItsPrintedDigits) {
    using measurement::detail::FieldPlan;
    using measurement::detail::FieldRole;
    const FieldPlan milliseconds{FieldRole::Time, 0, 1000.0, true};
    auto axis = [&](double earlyOnEverySeventh, measurement::TimeBase& time) {
        measurement::detail::TimeColumnFacts facts;
        facts.unit = milliseconds;
        facts.printed.emplace();
        std::vector<double> seconds;
        for (std::size_t k = 0; k < 20000; ++k) {
            const double early = k % 7 == 3 ? earlyOnEverySeventh : 0.0;
            // 1 µs steps printed to 10 µs: ten rows share a time.
            const std::string text = Format("%.2f", -5.0 + static_cast<double>(k) * 1e-3 - early);
            facts.printed->Add(text.data(), text.data() + text.size(), '.');
            seconds.push_back(Printed(text) / 1000.0);
        }
        std::vector<measurement::SignalColumn> columns(1);
        columns[0].samples.assign(seconds.size(), 1.0);
        std::vector<std::string> notes;
        return measurement::detail::MakeTimeAxis(
            seconds, columns, facts, [](std::size_t row) { return row + 2; }, time, notes);
    };
    measurement::TimeBase rounded;
    const auto error = axis(0.0, rounded);
    ASSERT_FALSE(error) << error->detail;
    ASSERT_TRUE(rounded.IsEven());
    EXPECT_NEAR(rounded.step, 1e-6, 1e-11);
    EXPECT_NEAR(rounded.start, -5e-3, 5e-9);

    measurement::TimeBase jittered;
    const auto refused = axis(0.008, jittered);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->detail.find("erklärt die Zeiten nicht"), std::string::npos)
        << refused->detail;
}

// A file whose times start at 0 and follow its stated sampling interval starts at 0, not at
// the "−4E-18 s" that a fit's rounding leaves; a start that is not zero stays as fitted.
TEST(TimeAxis, AStatedGridThatStartsAtZeroStartsAtZero) {
    for (const double first : {0.0, 2.5e-5}) {
        measurement::detail::TimeColumnFacts facts;
        facts.statedStep = 2e-5;
        std::vector<double> seconds;
        for (std::size_t k = 0; k < 5000; ++k) {
            // Printed as a scope prints it: the product rounded to 6 significant digits.
            seconds.push_back(Printed(Format("%.5e", first + static_cast<double>(k) * 2e-5)));
        }
        std::vector<measurement::SignalColumn> columns(1);
        columns[0].samples.assign(seconds.size(), 1.0);
        std::vector<std::string> notes;
        measurement::TimeBase time;
        const auto error = measurement::detail::MakeTimeAxis(
            seconds, columns, facts, [](std::size_t row) { return row + 2; }, time, notes);
        ASSERT_FALSE(error) << error->detail;
        ASSERT_TRUE(time.IsEven());
        if (first == 0.0) {
            EXPECT_EQ(time.start, 0.0);
        } else {
            EXPECT_NEAR(time.start, first, 1e-12);
        }
    }
}

// Simulator output written here by hand: the same instant on several rows with different
// values. A plain table with the same rows is refused, and a time that goes back is refused
// in simulator output too.
struct RepeatCase {
    const char* label;
    std::string text;
    std::vector<double> times;   // the record's listed times
    std::vector<double> voltage; // and its first column
    std::string note;
    std::size_t errorLine = 0;
    std::string message; // how the message begins
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.label;
}

// Row k holds the time times[k], the voltage k and the current -k (each instant's last row
// is told apart from its others by its values).
std::string NgspiceRows(const std::vector<double>& times) {
    std::string text;
    for (std::size_t k = 0; k < times.size(); ++k) {
        text += Format("% .8e % .8e % .8e \n", times[k], static_cast<double>(k),
                       -static_cast<double>(k));
    }
    return text;
}

RepeatCase Kept(const char* label, std::string text, std::vector<double> times,
                std::vector<double> voltage, std::string note) {
    RepeatCase c{label, std::move(text), std::move(times), std::move(voltage), std::move(note), 0,
                 ""};
    return c;
}

RepeatCase RefusedRows(const char* label, std::string text, std::size_t line, std::string message) {
    RepeatCase c{label, std::move(text), {}, {}, "", line, std::move(message)};
    return c;
}

std::vector<RepeatCase> RepeatCases() {
    const std::vector<double> repeated = {0, 1e-4, 2e-4, 2e-4, 2e-4, 3e-4, 4e-4, 4e-4, 5e-4};
    std::vector<RepeatCase> cases;
    cases.push_back(Kept("NgspiceWrdata", NgspiceRows(repeated), {0, 1e-4, 2e-4, 3e-4, 4e-4, 5e-4},
                         {0, 1, 4, 5, 7, 8},
                         "An 2 Zeitpunkten steht dieselbe Zeit in mehreren Zeilen, wie ein "
                         "Simulator sie an Knickstellen schreibt; je Zeitpunkt gilt die letzte "
                         "Zeile, 3 Zeilen sind ausgelassen."));

    std::string ltspice = "time\tV(out)\tI(R1)\n";
    const std::vector<double> ltspiceTimes = {0.0, 1e-3, 1e-3, 2e-3};
    for (std::size_t k = 0; k < ltspiceTimes.size(); ++k) {
        ltspice += Format("%.15e\t%e\t%e\n", ltspiceTimes[k], static_cast<double>(k),
                          -static_cast<double>(k));
    }
    cases.push_back(Kept("LtSpiceText", ltspice, {0, 1e-3, 2e-3}, {0, 2, 3},
                         "An einem Zeitpunkt steht dieselbe Zeit in mehreren Zeilen, wie ein "
                         "Simulator sie an Knickstellen schreibt; je Zeitpunkt gilt die letzte "
                         "Zeile, 1 Zeile ist ausgelassen."));

    std::string plain = "t,u,i\n";
    for (std::size_t k = 0; k < repeated.size(); ++k) {
        plain += Format("%.8e,%zu,-%zu\n", repeated[k], k, k);
    }
    cases.push_back(
        RefusedRows("PlainTableIsNoSimulator", plain, 5,
                    "Zeile 5, Spalte 1: Die Zeit steht still (2e-04 s wie in der Zeile davor), "
                    "und ein gleichmäßiges Raster, auf die geschriebenen Stellen "
                    "gerundet, erklärt die Zeiten nicht: Zeile "));
    cases.push_back(
        RefusedRows("NgspiceTimeGoesBack", NgspiceRows({0, 1e-4, 2e-4, 2e-4, 1.5e-4, 3e-4}), 5,
                    "Zeile 5, Spalte 1: Die Zeit läuft rückwärts (2e-04 s, dann 0.00015 s)."));
    return cases;
}

class RepeatedInstant : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedInstant, KeepsItsLastRowInSimulatorOutput) {
    const RepeatCase& c = GetParam();
    const ReadResult result = measurement::ReadSampledBytes(c.text);
    if (c.errorLine > 0) {
        ASSERT_TRUE(result.fault);
        EXPECT_EQ(result.fault->kind, measurement::FaultKind::Malformed);
        EXPECT_EQ(result.fault->line, c.errorLine);
        EXPECT_EQ(result.fault->column, 1u);
        EXPECT_EQ(measurement::FaultMessage(*result.fault).substr(0, c.message.size()), c.message)
            << measurement::FaultMessage(*result.fault);
        return;
    }
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    const SampledRecord& record = *result.value;
    EXPECT_EQ(record.time.points, c.times);
    EXPECT_EQ(record.columns[0].samples, c.voltage);
    std::vector<double> current;
    for (const double v : c.voltage) {
        current.push_back(-v);
    }
    EXPECT_EQ(record.columns[1].samples, current);
    EXPECT_EQ(record.SampleCount(), c.times.size());
    EXPECT_EQ(record.notes, std::vector<std::string>{c.note});
}

INSTANTIATE_TEST_SUITE_P(Readers, RepeatedInstant, ::testing::ValuesIn(RepeatCases()),
                         CaseName<RepeatCase>);

#ifdef TERVALONDA_NGSPICE
// An RC low-pass driven by pulses with 1 ps edges: ngspice steps through each edge in steps
// far below what its nine printed digits tell apart, so its wrdata file lists each edge's
// instant on many rows.
TEST(RepeatedInstant, NgspiceWritesThemAtItsBreakpointsAndTheLastRowStands) {
    reader_test::TempDir dir;
    dir.Write("pulse.cir", "* RC low-pass driven by pulses\n"
                           "V1 in 0 PULSE(0 10 5m 1p 1p 5m 10m)\n"
                           "R1 in out 1k\nC1 out 0 1u\n"
                           ".control\n"
                           "tran 10u 40m\n"
                           "meas tran vrms RMS v(out) from=0 to=40m\n"
                           "meas tran irms RMS i(V1) from=0 to=40m\n"
                           "wrdata pulse.txt v(out) i(V1)\n"
                           "quit 0\n"
                           ".endc\n.end\n");
    const std::string command = "cd '" + dir.Path().string() +
                                "' && '" TERVALONDA_NGSPICE "' -b pulse.cir > ngspice.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "ngspice failed, see its log";

    // The file's rows, and the last row of each instant.
    std::ifstream in(dir.Path() / "pulse.txt");
    std::vector<std::vector<double>> last;
    std::size_t rows = 0;
    std::size_t instants = 0; // times on more than one row
    std::size_t run = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<double> row;
        std::string field;
        while (fields >> field) {
            row.push_back(std::strtod(field.c_str(), nullptr));
        }
        ASSERT_EQ(row.size(), 4u);
        ++rows;
        if (!last.empty() && last.back()[0] == row[0]) {
            instants += run == 1 ? 1 : 0;
            ++run;
            last.back() = row;
        } else {
            run = 1;
            last.push_back(row);
        }
    }
    ASSERT_GT(instants, 0u) << "ngspice wrote no instant twice";

    const ReadResult result = measurement::ReadSampledFile(dir.Path() / "pulse.txt");
    ASSERT_TRUE(result.value) << measurement::FaultMessage(*result.fault);
    const SampledRecord& record = *result.value;
    ASSERT_EQ(record.SampleCount(), last.size());
    for (std::size_t k = 0; k < last.size(); ++k) {
        ASSERT_EQ(record.time.points[k], last[k][0]) << "row " << k;
        ASSERT_EQ(record.columns[0].samples[k], last[k][1]) << "row " << k;
        ASSERT_EQ(record.columns[1].samples[k], last[k][3]) << "row " << k;
    }
    EXPECT_EQ(record.notes,
              std::vector<std::string>{
                  "An " + std::to_string(instants) +
                  " Zeitpunkten steht dieselbe Zeit in mehreren Zeilen, wie ein Simulator sie an "
                  "Knickstellen schreibt; je Zeitpunkt gilt die letzte Zeile, " +
                  std::to_string(rows - last.size()) + " Zeilen sind ausgelassen."});

    // The RMS values over the record's instants agree with ngspice's own.
    auto rms = [&](const std::vector<double>& samples) {
        double sum = 0.0;
        const std::vector<double>& t = record.time.points;
        for (std::size_t k = 1; k < t.size(); ++k) {
            sum += 0.5 * (samples[k] * samples[k] + samples[k - 1] * samples[k - 1]) *
                   (t[k] - t[k - 1]);
        }
        return std::sqrt(sum / (t.back() - t.front()));
    };
    std::ifstream log(dir.Path() / "ngspice.log");
    double vrms = 0.0;
    double irms = 0.0;
    while (std::getline(log, line)) {
        std::sscanf(line.c_str(), " vrms = %lf", &vrms);
        std::sscanf(line.c_str(), " irms = %lf", &irms);
    }
    ASSERT_GT(vrms, 0.0);
    ASSERT_GT(irms, 0.0);
    EXPECT_NEAR(rms(record.columns[0].samples), vrms, 0.01 * vrms);
    EXPECT_NEAR(rms(record.columns[1].samples), irms, 0.01 * irms);
}
#endif

} // namespace
