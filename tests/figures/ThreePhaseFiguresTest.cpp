// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a three-phase record without a window, on a generated four-wire record
// whose harmonics belong to known symmetrical systems: the fundamental to the positive,
// the 3rd to the zero and the 5th to the negative sequence. The spectra must colour and
// sign each bar by that system, the waveforms draw each conductor in its wiring colour,
// and the panel's lines name their values as a screen reader reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "diagrams/ColorScheme.h"
#include "figures/ThreePhaseFigures.h"
#include "figures/ThreePhaseView.h"
#include "measurement/ThreePhase.h"
#include "support/RecordingCanvas.h"

namespace figures {
namespace {

using diagrams::Color;
using diagrams::DrawOp;

constexpr double kPi = std::numbers::pi;
constexpr std::size_t kPerPeriod = 200;

// Conductor k (0, 1, 2) of a balanced set: each harmonic n lags by n·k·120°.
double Balanced(double theta, std::size_t k, double fundamental, double third, double fifth,
                double lag) {
    const double shift = static_cast<double>(k) * 2.0 * kPi / 3.0;
    return fundamental * std::sin(theta - shift - lag) + third * std::sin(3.0 * (theta - shift)) +
           fifth * std::sin(5.0 * (theta - shift));
}

// Eight periods of 50 Hz: the three phase voltages and currents by their headers, and
// (`neutral`) the neutral current in a column of its own.
measurement::SampledRecord FourWireRecord(bool neutral) {
    measurement::SampledRecord record;
    record.format = "Text";
    record.time.step = 0.02 / static_cast<double>(kPerPeriod);
    const std::size_t rows = 8 * kPerPeriod;
    for (const char* name : {"u_L1", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3"}) {
        record.columns.push_back({name, name[0] == 'u' ? "V" : "A", {}});
    }
    if (neutral) {
        record.columns.push_back({"i_N", "A", {}});
    }
    for (std::size_t row = 0; row < rows; ++row) {
        const double theta = 2.0 * kPi * static_cast<double>(row) / kPerPeriod;
        double sum = 0.0;
        for (std::size_t k = 0; k < 3; ++k) {
            record.columns[k].samples.push_back(Balanced(theta, k, 325.0, 8.0, 15.0, 0.0));
            const double current = Balanced(theta, k, 10.0, 4.0, 2.0, kPi / 6.0);
            record.columns[3 + k].samples.push_back(current);
            sum += current;
        }
        if (neutral) {
            record.columns[6].samples.push_back(-sum);
        }
    }
    return record;
}

std::shared_ptr<const ThreePhaseView> ViewOf(bool neutral, bool threeWire = false) {
    measurement::SampledRecord record = FourWireRecord(neutral);
    measurement::ThreePhaseOptions options;
    options.harmonics.fundamentalHz = 50.0L;
    options.harmonics.harmonics = 9;
    if (neutral) {
        options.neutralCurrent = "i_N";
    }
    options.threeWire = threeWire;
    measurement::ThreePhaseResult result = measurement::AnalyzeThreePhase(record, options);
    if (!result.value) {
        ADD_FAILURE() << measurement::FaultMessage(*result.fault);
        return nullptr;
    }
    return std::make_shared<const ThreePhaseView>(
        MakeThreePhaseView(record, *result.value, "drehstrom.csv"));
}

FigureStyle Style(bool white, const char* separator = ".") {
    return {diagrams::MakeColorScheme(white), separator};
}

struct Drawn {
    std::vector<DrawOp> ops;
    std::vector<FigureSpot> spots;
};

Drawn DrawAt(const Figure& figure, int width, int height) {
    diagrams::RecordingCanvas canvas;
    Drawn drawn;
    drawn.spots = figure.Draw(canvas, width, height);
    drawn.ops = canvas.Ops();
    return drawn;
}

const DrawOp* TextOp(const Drawn& drawn, const std::string& text) {
    for (const DrawOp& op : drawn.ops) {
        if (op.kind == DrawOp::Kind::Text && op.text == text) {
            return &op;
        }
    }
    return nullptr;
}

std::set<std::string> LineColors(const Drawn& drawn) {
    std::set<std::string> colors;
    for (const DrawOp& op : drawn.ops) {
        if (op.kind == DrawOp::Kind::Line) {
            colors.insert(std::to_string(op.pen.color.r) + "," + std::to_string(op.pen.color.g) +
                          "," + std::to_string(op.pen.color.b));
        }
    }
    return colors;
}

std::string Key(Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Texts at 6 px a character and 15 px a line: inside the figure and apart from each other.
void ExpectTextsFit(const Drawn& drawn, int width, int height, const std::string& what) {
    struct Box {
        int left, top, right, bottom;
        std::string text;
    };
    std::vector<Box> boxes;
    for (const DrawOp& op : drawn.ops) {
        if (op.kind != DrawOp::Kind::Text) {
            continue;
        }
        int characters = 0;
        for (const char c : op.text) {
            characters += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
        }
        const Box box{op.from.x, op.from.y, op.from.x + characters * kFigureCharWidth,
                      op.from.y + 13, op.text};
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height)
            << what << ": \"" << op.text << "\" at " << box.left << ", " << box.top;
        for (const Box& other : boxes) {
            const bool apart = box.right <= other.left || other.right <= box.left ||
                               box.bottom <= other.top || other.bottom <= box.top;
            EXPECT_TRUE(apart) << what << ": \"" << op.text << "\" over \"" << other.text << "\"";
        }
        boxes.push_back(box);
    }
}

TEST(ThreePhaseView, EveryConductorIsDrawnFromItsSamples) {
    // By the headers the neutral current follows from the three, as a column it is measured:
    // either way its trace holds its samples, −(i1 + i2 + i3) row by row.
    for (const bool measured : {false, true}) {
        SCOPED_TRACE(measured ? "neutral measured" : "neutral derived");
        const measurement::SampledRecord record = FourWireRecord(measured);
        const auto view = ViewOf(measured);
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->neutral);
        EXPECT_EQ(view->neutral->measured, measured);
        const SignalTrace& neutral = view->neutral->trace.whole;
        ASSERT_EQ(neutral.values.size(), 8 * kPerPeriod);
        for (std::size_t row = 0; row < neutral.values.size(); ++row) {
            const double sum = record.columns[3].samples[row] + record.columns[4].samples[row] +
                               record.columns[5].samples[row];
            ASSERT_NEAR(neutral.values[row], -sum, 1e-12) << row;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(view->voltageTraces[k].whole.values, record.columns[k].samples);
            EXPECT_EQ(view->currentTraces[k].whole.values, record.columns[3 + k].samples);
        }
        // The first five periods' part holds their samples.
        ASSERT_TRUE(view->neutral->trace.part);
        EXPECT_EQ(view->neutral->trace.part->values.size(), 5 * kPerPeriod);
        // The neutral carries three times each phase's 3rd harmonic: 12 A.
        EXPECT_NEAR(static_cast<double>(view->neutral->current.spectrum.A[3]), 12.0, 1e-6);
    }

    // Against the virtual star point a voltage follows from all three columns; the record's
    // phase voltages have no common part, so those are the samples.
    const measurement::SampledRecord record = FourWireRecord(false);
    const auto threeWire = ViewOf(false, true);
    ASSERT_TRUE(threeWire);
    EXPECT_FALSE(threeWire->neutral);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<double>& drawn = threeWire->voltageTraces[k].whole.values;
        ASSERT_EQ(drawn.size(), record.columns[k].samples.size());
        for (std::size_t row = 0; row < drawn.size(); ++row) {
            // The 3rd harmonic is common to all three: against their mean it is gone.
            const double theta = 2.0 * kPi * static_cast<double>(row) / kPerPeriod;
            const double withoutThird =
                record.columns[k].samples[row] - 8.0 * std::sin(3.0 * theta);
            ASSERT_NEAR(drawn[row], withoutThird, 1e-9 * 325.0) << "u" << k + 1 << " " << row;
        }
    }

    const auto view = ViewOf(false);
    // Eight periods: u(t) and i(t) show the first five unless asked for all.
    EXPECT_EQ(view->partPeriods, kShownPeriods);
    ASSERT_TRUE(view->currentTraces[2].part);
    EXPECT_NEAR(static_cast<double>(view->currentTraces[2].part->duration), 0.1, 1e-9);
    // Each phase as one u and one i, named by its columns.
    EXPECT_EQ(view->phases[1]->facts.voltageColumn, "u_L2");
    EXPECT_EQ(view->phases[2]->facts.currentColumn, "i_L3");
    EXPECT_NEAR(static_cast<double>(view->phases[1]->current.A[1]), 10.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(view->phases[0]->power.PTotal),
                static_cast<double>(view->phases[0]->power.P[1] + view->phases[0]->power.P[3] +
                                    view->phases[0]->power.P[5]),
                1e-6);
}

TEST(ThreePhaseView, DominantSequenceOfEachHarmonic) {
    const auto view = ViewOf(false);
    struct Case {
        std::size_t n;
        std::optional<Sequence> voltage;
    };
    for (const Case& c : std::vector<Case>{{0, std::nullopt},
                                           {1, Sequence::Positive},
                                           {2, std::nullopt},
                                           {3, Sequence::Zero},
                                           {5, Sequence::Negative},
                                           {40, std::nullopt}}) {
        EXPECT_EQ(DominantSequence(view->voltageSequences, c.n), c.voltage) << "n = " << c.n;
        EXPECT_EQ(DominantSequence(view->currentSequences, c.n), c.voltage) << "n = " << c.n;
    }
}

TEST(ConductorSpectrum, BarsTakeTheirSequencesColourAndSign) {
    const auto view = ViewOf(false);
    for (const bool white : {true, false}) {
        const FigureStyle style = Style(white);
        const auto figure = MakeConductorSpectrumFigure(view, 1, Signal::Current, style);
        const int width = 420;
        const int height = 180;
        const Drawn drawn = DrawAt(*figure, width, height);
        // The bars are the thick lines; bar n stands at the nth of H = 9 steps.
        const int left = 48;
        const int right = width - 64;
        const auto bar = [&](std::size_t n) -> const DrawOp* {
            const int x =
                left + static_cast<int>(std::lround((right - left) * static_cast<double>(n) / 9.0));
            for (const DrawOp& op : drawn.ops) {
                if (op.kind == DrawOp::Kind::Line && op.pen.width == 3 && op.from.x == x &&
                    op.to.x == x) {
                    return &op;
                }
            }
            return nullptr;
        };
        for (const auto& [n, sequence] : std::vector<std::pair<std::size_t, Sequence>>{
                 {1, Sequence::Positive}, {3, Sequence::Zero}, {5, Sequence::Negative}}) {
            const DrawOp* op = bar(n);
            ASSERT_NE(op, nullptr) << "n = " << n;
            EXPECT_EQ(op->pen.color, SequenceColor(sequence, style.colors)) << "n = " << n;
            EXPECT_LT(op->to.y, op->from.y) << "n = " << n;
        }
        // Under the bars the signs, in the bars' colours.
        std::vector<std::string> signs;
        for (const DrawOp& op : drawn.ops) {
            if (op.kind == DrawOp::Kind::Text &&
                (op.text == "+" || op.text == "−" || op.text == "0") &&
                op.font.color != style.colors.ForegroundColor) {
                signs.push_back(op.text);
            }
        }
        EXPECT_EQ(signs, (std::vector<std::string>{"+", "0", "−"}));
        ASSERT_NE(TextOp(drawn, "+ Mitsystem"), nullptr);
        EXPECT_EQ(TextOp(drawn, "− Gegensystem")->font.color,
                  SequenceColor(Sequence::Negative, style.colors));
        ExpectTextsFit(drawn, width, height, "spectrum of i2");
        // The phase's THD as its power definitions take it: √(4² + 2²)/10.
        EXPECT_NE(TextOp(drawn, "THD = 44.7214 %"), nullptr);

        // The 5th's bar names its system for a screen reader.
        const auto named = std::find_if(drawn.spots.begin(), drawn.spots.end(),
                                        [](const FigureSpot& s) { return s.column == 5; });
        ASSERT_NE(named, drawn.spots.end());
        EXPECT_NE(named->name.find("A5 von i2 = "), std::string::npos) << named->name;
        EXPECT_NE(named->name.find("überwiegend Gegensystem"), std::string::npos) << named->name;
    }
}

TEST(ConductorSpectrum, NeutralBarsAreBlueWithoutSigns) {
    const auto view = ViewOf(false);
    const FigureStyle style = Style(true, ",");
    const auto figure = MakeConductorSpectrumFigure(view, kNeutral, Signal::Voltage, style);
    const Drawn drawn = DrawAt(*figure, figure->MinimumWidth(), figure->MinimumHeight());
    bool anyBar = false;
    for (const DrawOp& op : drawn.ops) {
        if (op.kind == DrawOp::Kind::Line && op.pen.width > 1) {
            EXPECT_EQ(op.pen.color, diagrams::kBlue);
            anyBar = true;
        }
        EXPECT_FALSE(op.kind == DrawOp::Kind::Text && op.text == "+ Mitsystem");
    }
    EXPECT_TRUE(anyBar);
    // Always the current's spectrum, its effective value with the decimal comma.
    ASSERT_FALSE(drawn.spots.empty());
    EXPECT_EQ(drawn.spots.front().name.rfind("A0 von iN = ", 0), 0U) << drawn.spots.front().name;
    bool eff = false;
    for (const DrawOp& op : drawn.ops) {
        eff = eff || (op.kind == DrawOp::Kind::Text && op.text.rfind("INeff = 8,48528", 0) == 0);
    }
    EXPECT_TRUE(eff) << "12 A peak of the 3rd harmonic: 8.485 A effective";
    // Without a fundamental the neutral current has no THD.
    EXPECT_NE(figure->Description().find("THD = ENTFÄLLT"), std::string::npos);
    ExpectTextsFit(drawn, figure->MinimumWidth(), figure->MinimumHeight(), "spectrum of iN");
}

TEST(ThreePhaseWaveform, EachConductorInItsWiringColour) {
    const auto view = ViewOf(false);
    struct Case {
        bool white;
        Signal signal;
        std::vector<Color> conductors;
    };
    const Color brown{150, 75, 0};
    const Color grey{128, 128, 128};
    for (const Case& c : std::vector<Case>{
             {true, Signal::Current, {brown, diagrams::kBlack, grey, diagrams::kBlue}},
             {true, Signal::Voltage, {brown, diagrams::kBlack, grey}},
             {false,
              Signal::Current,
              {Color{214, 148, 82}, diagrams::kWhite, Color{150, 150, 150}, Color{90, 160, 255}}},
         }) {
        const FigureStyle style = Style(c.white);
        const auto figure = MakeThreePhaseWaveformFigure(view, c.signal, style);
        for (const auto& [width, height] : std::vector<std::pair<int, int>>{
                 {figure->MinimumWidth(), figure->MinimumHeight()}, {700, 260}}) {
            const Drawn drawn = DrawAt(*figure, width, height);
            const std::set<std::string> colors = LineColors(drawn);
            for (std::size_t k = 0; k < c.conductors.size(); ++k) {
                EXPECT_TRUE(colors.count(Key(c.conductors[k])) == 1)
                    << "conductor " << k << " at " << width;
            }
            // Blue only where the neutral is drawn.
            const Color blue = ConductorColor(kNeutral, style.colors);
            EXPECT_EQ(colors.count(Key(blue)) == 1, c.conductors.size() == 4);
            ExpectTextsFit(drawn, width, height, "waveform");
            const std::vector<std::string> legend =
                c.conductors.size() == 4 ? std::vector<std::string>{"L1", "L2", "L3", "N"}
                                         : std::vector<std::string>{"L1", "L2", "L3"};
            for (const std::string& name : legend) {
                EXPECT_NE(TextOp(drawn, name), nullptr) << name;
            }
            EXPECT_NE(TextOp(drawn, "5 von 8 Perioden"), nullptr);
        }
    }
    // The neutral that follows from the phases has its samples drawn like the phases', in
    // its blue lightened towards the white window (0.6 of the way), under its series.
    const auto currents = MakeThreePhaseWaveformFigure(view, Signal::Current, Style(true));
    const Drawn drawn = DrawAt(*currents, 700, 260);
    const Color lightBlue{153, 153, 255};
    const auto firstOf = [&](Color color) {
        return std::find_if(drawn.ops.begin(), drawn.ops.end(), [&](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Line && op.pen.color == color;
        });
    };
    ASSERT_NE(firstOf(lightBlue), drawn.ops.end());
    EXPECT_LT(firstOf(lightBlue), firstOf(diagrams::kBlue));
    EXPECT_EQ(currents->Description().find("nur"), std::string::npos) << currents->Description();
    EXPECT_NE(currents->Description().find("von i1, i2, i3, iN;"), std::string::npos)
        << currents->Description();
    const auto whole =
        MakeThreePhaseWaveformFigure(view, Signal::Current, Style(true), WaveformSpan::Whole);
    EXPECT_NE(TextOp(DrawAt(*whole, 500, 200), "alle 8 Perioden"), nullptr);
}

TEST(ThreePhaseQuantities, LinesAreNamedWithValueAndUnit) {
    const auto four = ViewOf(true);
    const std::vector<QuantityGroup> groups = ThreePhaseQuantities(*four, ",");
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[0].title, "IEEE Std 1459");
    EXPECT_EQ(groups[1].title, "DIN 40110-2");
    EXPECT_EQ(groups[2].title, "Neutralleiter");
    const auto find = [&](std::size_t group, const std::string& symbol) {
        for (const QuantityLine& line : groups[group].lines) {
            if (line.symbol == symbol) {
                return line;
            }
        }
        ADD_FAILURE() << symbol;
        return QuantityLine{};
    };
    // P of a balanced set: 3 · (325·10/2·cos 30° + 8·4/2 + 15·2/2).
    const double p = 3.0 * (325.0 * 10.0 / 2.0 * std::cos(kPi / 6.0) + 16.0 + 15.0);
    const QuantityLine power = find(0, "P");
    EXPECT_EQ(power.name, "P = " + power.value);
    EXPECT_EQ(power.value.substr(power.value.size() - 2), " W");
    EXPECT_NE(power.value.find(','), std::string::npos);
    EXPECT_NEAR(static_cast<double>(four->ieee1459.P), p, 1e-6 * p);
    EXPECT_EQ(find(0, "Se").name.rfind("Se = ", 0), 0U);
    EXPECT_EQ(find(0, "Se").value.substr(find(0, "Se").value.size() - 3), " VA");
    const QuantityLine lambda = find(1, "λ");
    EXPECT_EQ(lambda.name.rfind("λ = ", 0), 0U) << lambda.name;
    EXPECT_EQ(lambda.value.substr(1, 1), ",") << lambda.value;
    const QuantityLine neutral = find(2, "IN");
    EXPECT_EQ(neutral.name, "IN = 8,48528E+000 A");
    EXPECT_EQ(neutral.meaning, "Effektivwert, gemessen");

    // A three-wire line has no neutral conductor to name.
    EXPECT_EQ(ThreePhaseQuantities(*ViewOf(false, true), ".").size(), 2U);
}

} // namespace
} // namespace figures
