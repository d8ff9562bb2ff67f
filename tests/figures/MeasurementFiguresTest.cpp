// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window's figures without a window: what the grid of S² and its totals
// say for the program's start-up example (whose table the main window shows with known
// figures), how its cells are coloured, how the spectra name their bars, and how a long
// record is reduced for drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/SignalCoefficients.h"
#include "figures/MeasurementFigures.h"
#include "figures/MeasurementView.h"
#include "measurement/RecordAnalysis.h"
#include "support/LongDoubleAssertions.h"
#include "support/RecordingCanvas.h"

namespace figures {
namespace {

measurement::HarmonicSpectrum Spectrum(const analysis::SignalSpectrum& signal) {
    return {{signal.A.begin(), signal.A.end()}, {signal.Phi.begin(), signal.Phi.end()}};
}

// A view of the two spectra, with traces of their series sampled over two periods.
std::shared_ptr<MeasurementView> ViewOf(const measurement::HarmonicSpectrum& u,
                                        const measurement::HarmonicSpectrum& i,
                                        std::size_t samples = 1000) {
    auto view = std::make_shared<MeasurementView>();
    view->facts.fileName = "test.csv";
    view->facts.fundamentalHz = 50.0L;
    view->facts.periods = 2;
    view->facts.harmonics = u.Harmonics();
    view->voltage = u;
    view->current = i;
    view->voltageEff = measurement::ComputeHarmonicEffectiveValues(u);
    view->currentEff = measurement::ComputeHarmonicEffectiveValues(i);
    view->power = measurement::ComputeHarmonicPowerDecomposition(u, i);
    view->definitions = measurement::ComputeHarmonicPowerDefinitions(u, i);
    measurement::TimeBase time;
    time.step = 0.04 / static_cast<double>(samples);
    std::vector<double> zeros(samples, 0.0);
    view->voltageTrace = MakeSignalTrace(time, zeros, 0, samples, 0.0L, 0.04L, u, 50.0L, 0.0L);
    view->currentTrace = MakeSignalTrace(time, zeros, 0, samples, 0.0L, 0.04L, i, 50.0L, 0.0L);
    return view;
}

std::vector<std::string> Names(const std::vector<FigureSpot>& spots) {
    std::vector<std::string> names;
    for (const FigureSpot& spot : spots) {
        names.push_back(spot.name);
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool HasPrefix(const std::vector<std::string>& names, const std::string& prefix) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
}

// A sampled record of u and i at 50 Hz, 200 samples a period.
measurement::SampledRecord FiftyHertzRecord(int periods) {
    measurement::SampledRecord made;
    made.format = "CSV";
    made.time.step = 1e-4;
    made.columns = {{"u", "V", {}}, {"i", "A", {}}};
    for (int k = 0; k < periods * 200; ++k) {
        const double w = 2.0 * std::numbers::pi * 50.0 * k * 1e-4;
        made.columns[0].samples.push_back(325.0 * std::sin(w));
        made.columns[1].samples.push_back(5.0 * std::sin(w - 0.5));
    }
    made.voltageColumn = 0;
    made.currentColumn = 1;
    return made;
}

// H = 3 with the start-up example: the figures are the main window's table's own.
TEST(PowerGridFigure, StartUpExampleTotalsAndCells) {
    const auto view =
        ViewOf(Spectrum(analysis::DefaultVoltage()), Spectrum(analysis::DefaultCurrent()));
    diagrams::RecordingCanvas canvas;
    const auto figure = MakePowerGridFigure(view, {});
    const std::vector<std::string> names = Names(figure->Draw(canvas, 900, 500));
    for (const char* name :
         {"P = 1.85970E+001 W", "Qf = 9.23764E+001 var", "Qd² = 7.01187E+003 var²",
          "S² = 1.16230E+004 V²A²", "S² = P² + Qf² + Qd² nicht gültig"}) {
        EXPECT_TRUE(Has(names, name)) << name;
    }
    // Row m holds the current's component, column n the voltage's.
    EXPECT_TRUE(HasPrefix(names, "U3eff²·I1eff² = 6.24969E+003 var²; "));
    EXPECT_TRUE(HasPrefix(names, "U1eff²·I3eff² = 7.62174E+002 var²; "));
    EXPECT_TRUE(HasPrefix(names, "U2eff²·I0eff² = 0.00000 var²; 0.0000 % von S²"));
    EXPECT_TRUE(HasPrefix(names, "S1² = U1eff²·I1eff² = 1.56242E+003 V²A²; "));
    EXPECT_TRUE(HasPrefix(names, "S3² = U3eff²·I3eff² = 3.04870E+003 V²A²; "));
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) {
        return n.rfind("S1² = ", 0) == 0 &&
               n.find("; P1 = 1.24997E+001 W, Qf1 = 3.74991E+001 var") != std::string::npos;
    }));
    // Above the 3rd harmonic there is nothing.
    EXPECT_TRUE(Has(names, "Terme mit n > 3 oder m > 3: 0.0000 % von S²"));
    // With the comma the names follow.
    const auto comma = MakePowerGridFigure(view, {diagrams::MakeColorScheme(true), ","});
    EXPECT_TRUE(Has(Names(comma->Draw(canvas, 900, 500)), "P = 1,85970E+001 W"));
}

// Two filled cells of the start-up example's twelve cross terms and four diagonal ones are
// non-zero: only those are filled, each in its own hue and share.
TEST(PowerGridFigure, CellsColouredByShare) {
    const auto view =
        ViewOf(Spectrum(analysis::DefaultVoltage()), Spectrum(analysis::DefaultCurrent()));
    const diagrams::ColorScheme colors = diagrams::MakeColorScheme(false);
    diagrams::RecordingCanvas canvas;
    MakePowerGridFigure(view, {colors, "."})->Draw(canvas, 900, 500);
    std::vector<diagrams::DrawOp> filled;
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind == diagrams::DrawOp::Kind::Rectangle &&
            op.brush.style == diagrams::BrushStyle::Solid && op.from.y >= 30 &&
            op.brush.color != colors.WindowColor && op.to.x - op.from.x > 20) {
            filled.push_back(op);
        }
    }
    // S1², S3², U3²·I1² and U1²·I3²: four cells of the 16.
    ASSERT_EQ(filled.size(), std::size_t{4});
    const long double s2 = view->power.S2Total;
    const diagrams::Color s1 =
        ShareColor(DiagonalHue(colors), colors.WindowColor, view->power.S2Term(1, 1) / s2);
    const diagrams::Color q =
        ShareColor(CrossTermHue(colors), colors.WindowColor, view->power.S2Term(1, 3) / s2);
    EXPECT_TRUE(std::any_of(filled.begin(), filled.end(),
                            [&](const diagrams::DrawOp& op) { return op.brush.color == s1; }));
    EXPECT_TRUE(std::any_of(filled.begin(), filled.end(),
                            [&](const diagrams::DrawOp& op) { return op.brush.color == q; }));
    // Cells of one row are one cell apart, in the order of n.
    std::sort(filled.begin(), filled.end(), [](const auto& a, const auto& b) {
        return std::pair(a.from.y, a.from.x) < std::pair(b.from.y, b.from.x);
    });
    EXPECT_EQ(filled[0].from.y, filled[1].from.y); // row m = 1: n = 1 and n = 3
    EXPECT_EQ(filled[1].from.x - filled[0].from.x, 2 * (filled[0].to.x - filled[0].from.x + 1));
}

TEST(PowerGridFigure, ShareColourRamp) {
    for (const bool white : {true, false}) {
        SCOPED_TRACE(white ? "white background" : "black background");
        const diagrams::ColorScheme colors = diagrams::MakeColorScheme(white);
        for (const diagrams::Color hue : {DiagonalHue(colors), CrossTermHue(colors)}) {
            EXPECT_TRUE(ShareColor(hue, colors.WindowColor, 0.0L) == colors.WindowColor);
            EXPECT_TRUE(ShareColor(hue, colors.WindowColor, 1.0L) == hue);
            // Every decade a visible step towards the hue; below the ramp's start, its start.
            int last = -1;
            for (const long double share : {1e-9L, 1e-5L, 1e-4L, 1e-3L, 1e-2L, 1e-1L, 1.0L}) {
                const diagrams::Color c = ShareColor(hue, colors.WindowColor, share);
                const int distance = std::abs(c.r - colors.WindowColor.r) +
                                     std::abs(c.g - colors.WindowColor.g) +
                                     std::abs(c.b - colors.WindowColor.b);
                EXPECT_GE(distance, last) << "share " << static_cast<double>(share);
                last = distance;
            }
        }
        EXPECT_TRUE(DiagonalHue(colors) != CrossTermHue(colors));
    }
}

TEST(SpectrumFigure, NamesItsBars) {
    measurement::HarmonicSpectrum u{{5.0L, 100.0L, 0.0L, 20.0L}, {0.0L, 30.0L, 0.0L, -90.0L}};
    const auto view = ViewOf(u, u);
    diagrams::RecordingCanvas canvas;
    const std::vector<std::string> names =
        Names(MakeSpectrumFigure(view, Signal::Voltage, {})->Draw(canvas, 400, 200));
    EXPECT_TRUE(Has(names, "A0u = 5.00000E+000 V"));
    EXPECT_TRUE(Has(names, "A1u = 1.00000E+002 V; Ø_1u = 3.00000E+001°; U1eff = 7.07107E+001 V"));
    EXPECT_TRUE(Has(names, "A2u = 0.00000 V; Ø_2u = 0.00000°; U2eff = 0.00000 V"));
    EXPECT_TRUE(Has(names, "Aumax = 1.00000E+002 V"));
    // k u = √(U3²/(U1² + U3²)) = 20/√10400; THD_U = √(U0² + U3²)/U1 with the DC part.
    EXPECT_TRUE(Has(names, "k u = 19.6116 %"));
    EXPECT_TRUE(Has(names, "THD_U = 21.2132 %"));
    // The current's figure names its own.
    const std::vector<std::string> current =
        Names(MakeSpectrumFigure(view, Signal::Current, {})->Draw(canvas, 400, 200));
    EXPECT_TRUE(Has(current, "A0i = 5.00000E+000 A"));
    EXPECT_TRUE(Has(current, "k i = 19.6116 %"));
}

// The bars stand in the signal's colour from the zero line; a negative DC part reaches
// below it, and the zero line moves up to leave it room.
TEST(SpectrumFigure, NegativeDcPartDrawsBelowTheZeroLine) {
    const diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    const auto bars = [&](long double dc) {
        measurement::HarmonicSpectrum u{{dc, 100.0L}, {0.0L, 0.0L}};
        diagrams::RecordingCanvas canvas;
        MakeSpectrumFigure(ViewOf(u, u), Signal::Voltage, {colors, "."})->Draw(canvas, 400, 200);
        std::vector<diagrams::DrawOp> lines;
        for (const diagrams::DrawOp& op : canvas.Ops()) {
            if (op.kind == diagrams::DrawOp::Kind::Line && op.pen.color == colors.VoltageColor) {
                lines.push_back(op);
            }
        }
        return lines;
    };
    const auto positive = bars(50.0L);
    ASSERT_EQ(positive.size(), std::size_t{2});
    EXPECT_LT(positive[0].to.y, positive[0].from.y); // up from the zero line
    EXPECT_EQ(positive[1].to.y, 30);                 // A1 = Amax: on the dotted line
    const auto negative = bars(-100.0L);
    ASSERT_EQ(negative.size(), std::size_t{2});
    EXPECT_GT(negative[0].to.y, negative[0].from.y); // down
    EXPECT_EQ(negative[0].to.y - negative[0].from.y, negative[0].from.y - negative[1].to.y);
}

struct SpectrumWidthCase {
    const char* name;
    int width;
    bool thdBelow;
    friend void PrintTo(const SpectrumWidthCase& c, std::ostream* os) { *os << c.name; }
};

class SpectrumFigureWidth : public ::testing::TestWithParam<SpectrumWidthCase> {};

// The effective value, k and THD along the bottom, each 6 px a character: THD takes a line
// of its own below the others where the line would pass the figure's right edge, and the
// bars' base moves up by a line for it.
TEST_P(SpectrumFigureWidth, TextsStayInsideItsWidth) {
    const SpectrumWidthCase& c = GetParam();
    // THD_U = 120 %: "THD_U = 120.0000 %", 18 characters.
    measurement::HarmonicSpectrum u{{0.0L, 10.0L, 0.0L, 12.0L}, {0.0L, 0.0L, 0.0L, 0.0L}};
    diagrams::RecordingCanvas canvas;
    const int height = 200;
    MakeSpectrumFigure(ViewOf(u, u), Signal::Voltage, {})->Draw(canvas, c.width, height);
    int thdX = -1;
    int thdY = -1;
    int kY = -1;
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind != diagrams::DrawOp::Kind::Text) {
            continue;
        }
        const int characters =
            static_cast<int>(std::count_if(op.text.begin(), op.text.end(), [](char ch) {
                return (static_cast<unsigned char>(ch) & 0xC0U) != 0x80U;
            }));
        EXPECT_TRUE(op.from.x >= 0 && op.from.x + 6 * characters <= c.width) << op.text;
        if (op.text == "THD_U = 120.0000 %") {
            thdX = op.from.x;
            thdY = op.from.y;
        } else if (op.text.rfind("k u = ", 0) == 0) {
            kY = op.from.y;
        }
    }
    EXPECT_EQ(thdY, height - 18);
    EXPECT_EQ(thdX, c.thdBelow ? 4 : 262);
    EXPECT_EQ(kY, c.thdBelow ? height - 33 : height - 18);
}

// "Ueff = …" (21 characters) at 4, "k u = …" at 154, THD_U beside it from 262 to 370.
INSTANTIATE_TEST_SUITE_P(Widths, SpectrumFigureWidth,
                         ::testing::Values(SpectrumWidthCase{"RoomForTheLine", 376, false},
                                           SpectrumWidthCase{"OnePixelShort", 373, true},
                                           SpectrumWidthCase{"LeastWidth", 250, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// 100 000 samples: per slice the least and the greatest of the samples falling into it.
TEST(SignalTrace, LongRecordKeepsItsEnvelope) {
    constexpr std::size_t kSamples = 100'000;
    measurement::TimeBase time;
    time.start = -0.01;
    time.step = 1e-6;
    std::vector<double> samples(kSamples);
    for (std::size_t k = 0; k < kSamples; ++k) {
        samples[k] = std::sin(0.01 * static_cast<double>(k)) + ((k % 7) == 0 ? 0.25 : 0.0);
    }
    const std::size_t first = 10'000;
    const std::size_t count = 80'000;
    const long double start = -0.01L + 1e-6L * first;
    const SignalTrace trace = MakeSignalTrace(time, samples, first, count, start,
                                              start + 1e-6L * count, {{0.0L}, {0.0L}}, 50.0L, 0.0L);
    EXPECT_FALSE(trace.KeepsSamples());
    ASSERT_EQ(trace.samples.Slices(), kEnvelopeSlices);
    std::vector<double> low(kEnvelopeSlices, std::numeric_limits<double>::infinity());
    std::vector<double> high(kEnvelopeSlices, -std::numeric_limits<double>::infinity());
    for (std::size_t k = first; k < first + count; ++k) {
        const auto slice = std::min(kEnvelopeSlices - 1, (k - first) * kEnvelopeSlices / count);
        low[slice] = std::min(low[slice], samples[k]);
        high[slice] = std::max(high[slice], samples[k]);
    }
    std::size_t differing = 0;
    for (std::size_t s = 0; s < kEnvelopeSlices; ++s) {
        if (low[s] != trace.samples.low[s] || high[s] != trace.samples.high[s]) {
            ++differing;
        }
    }
    // A sample exactly on a slice's edge may fall to either side of it in floating point.
    EXPECT_LT(differing, kEnvelopeSlices / 100);
    EXPECT_EQ(trace.greatest,
              *std::max_element(samples.begin() + first, samples.begin() + first + count));
    // A short record keeps its samples, timed from the span's start.
    const SignalTrace kept = MakeSignalTrace(time, samples, first, 100, start, start + 1e-4L,
                                             {{0.0L}, {0.0L}}, 50.0L, 0.0L);
    EXPECT_TRUE(kept.KeepsSamples());
    EXPECT_EQ(kept.values.size(), std::size_t{100});
    ASSERT_EQ(kept.times.size(), std::size_t{100});
    EXPECT_LT(std::fabs(kept.times[0]), 1e-12);
    EXPECT_LT(std::fabs(kept.times[99] - 99e-6), 1e-12);
}

// The series of a spectrum drawn over its own samples: the same curve.
TEST(SignalTrace, SeriesFollowsTheSpectrum) {
    const measurement::HarmonicSpectrum u{{1.0L, 10.0L, 0.0L, 3.0L}, {0.0L, 40.0L, 0.0L, -75.0L}};
    const std::size_t count = 200'000;
    const long double f1 = 49.98L;
    const long double origin = 0.0013L;
    measurement::TimeBase time;
    time.step = 5e-7;
    std::vector<double> samples(count);
    for (std::size_t k = 0; k < count; ++k) {
        const long double t = static_cast<long double>(k) * 5e-7L;
        long double x = u.A[0];
        for (std::size_t n = 1; n <= 3; ++n) {
            x += u.A[n] * std::sin(2.0L * std::numbers::pi_v<long double> * n * f1 * (t - origin) +
                                   u.Phi[n] * analysis::kDegreesToRadians);
        }
        samples[k] = static_cast<double>(x);
    }
    const SignalTrace trace = MakeSignalTrace(time, samples, 0, count, 0.0L, 0.1L, u, f1, origin);
    double worst = 0.0;
    for (std::size_t s = 0; s < kEnvelopeSlices; ++s) {
        if (trace.samples.Holds(s) && trace.series.Holds(s)) {
            worst = std::max({worst, std::fabs(trace.samples.low[s] - trace.series.low[s]),
                              std::fabs(trace.samples.high[s] - trace.series.high[s])});
        }
    }
    // Within a slice the series is taken at 4 instants, the samples at 24 others: they
    // agree to the curve's change between instants (6000 units/s over 3 µs), a fraction
    // of a pixel of the 26-unit range even 300 pixels high.
    EXPECT_LT(worst, 0.03);
}

// A long noisy record: per pixel column the samples' band in the lighter colour shows above
// and below the series, and never lies under it.
TEST(WaveformFigure, DenseSamplesShowAroundTheSeries) {
    const measurement::HarmonicSpectrum u{{0.0L, 10.0L}, {0.0L, 0.0L}};
    const std::size_t count = 100'000;
    measurement::TimeBase time;
    time.step = 0.04 / static_cast<double>(count);
    std::vector<double> samples(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double theta = 2.0 * std::numbers::pi * 50.0 * static_cast<double>(k) * time.step;
        samples[k] = 10.0 * std::sin(theta) + ((k % 2) == 0 ? 1.5 : -1.5);
    }
    const auto view = ViewOf(u, u);
    view->voltageTrace = MakeSignalTrace(time, samples, 0, count, 0.0L, 0.04L, u, 50.0L, 0.0L);
    EXPECT_FALSE(view->voltageTrace.KeepsSamples());
    const diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    diagrams::RecordingCanvas canvas;
    MakeWaveformFigure(view, Signal::Voltage, {colors, "."})->Draw(canvas, 700, 300);
    std::map<int, std::vector<std::pair<int, int>>> band; // x -> [top, bottom) of samples
    std::map<int, std::pair<int, int>> series;            // x -> [top, bottom) of the series
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind != diagrams::DrawOp::Kind::Line || op.from.x != op.to.x || op.pen.width != 1) {
            continue;
        }
        if (op.pen.color == colors.VoltageColor) {
            series[op.from.x] = {op.from.y, op.to.y};
        } else if (op.pen.color != colors.ForegroundColor) {
            band[op.from.x].emplace_back(op.from.y, op.to.y);
        }
    }
    EXPECT_GT(series.size(), std::size_t{600});
    int above = 0;
    int below = 0;
    for (const auto& [x, segments] : band) {
        ASSERT_TRUE(series.count(x)) << "column " << x;
        const auto [top, bottom] = series[x];
        for (const auto& [from, to] : segments) {
            EXPECT_TRUE(to <= top || from >= bottom) << "column " << x;
            above += to <= top ? 1 : 0;
            below += from >= bottom ? 1 : 0;
        }
    }
    // The noise of ±1.5 is about ten pixels of the 23-unit range in 250 rows.
    EXPECT_GT(above, 500);
    EXPECT_GT(below, 500);
}

// 149 periods drawn whole fill the plot as a band: u(t) and i(t) show the first five and
// say so, the time scale in ms; on request all of them, in s. The spectra and the figures
// stay those of all periods. A record of four periods is shown whole.
TEST(WaveformFigure, ShowsTheFirstPeriodsOfALongRecord) {
    measurement::SampledRecord longRecord = FiftyHertzRecord(149);
    const measurement::RecordAnalysisResult result = measurement::AnalyzeRecord(longRecord);
    ASSERT_TRUE(result.value);
    const auto view = std::make_shared<const MeasurementView>(
        MakeMeasurementView(longRecord, *result.value, "x.csv"));
    EXPECT_EQ(view->facts.periods, std::size_t{149});
    EXPECT_EQ(view->partPeriods, std::size_t{5});
    ASSERT_TRUE(view->voltagePart && view->currentPart);
    EXPECT_LD_NEAR(view->voltagePart->duration, 0.1L, 1e-9L);
    EXPECT_LD_NEAR(view->voltageTrace.duration, 2.98L, 1e-9L);
    // The part keeps its 1000 samples to be joined by lines.
    EXPECT_TRUE(view->voltagePart->KeepsSamples());
    EXPECT_EQ(view->voltagePart->values.size(), std::size_t{1000});

    const auto drawn = [&](WaveformSpan span) {
        diagrams::RecordingCanvas canvas;
        const std::vector<std::string> names =
            Names(MakeWaveformFigure(view, Signal::Current, {}, span)->Draw(canvas, 700, 300));
        std::vector<std::string> texts;
        for (const diagrams::DrawOp& op : canvas.Ops()) {
            if (op.kind == diagrams::DrawOp::Kind::Text) {
                texts.push_back(op.text);
            }
        }
        return std::pair{names, texts};
    };
    const auto [partNames, partTexts] = drawn(WaveformSpan::FirstPeriods);
    EXPECT_TRUE(Has(partNames, "gezeigt: 5 von 149 Perioden"));
    EXPECT_TRUE(Has(partTexts, "t / ms"));
    EXPECT_TRUE(Has(partTexts, "80")); // 20 ms a step up to the part's end at 100 ms
    const auto [wholeNames, wholeTexts] = drawn(WaveformSpan::Whole);
    EXPECT_TRUE(Has(wholeNames, "gezeigt: alle 149 Perioden"));
    EXPECT_TRUE(Has(wholeTexts, "t / s"));

    measurement::SampledRecord shortRecord = FiftyHertzRecord(4);
    const measurement::RecordAnalysisResult shortResult = measurement::AnalyzeRecord(shortRecord);
    ASSERT_TRUE(shortResult.value);
    const auto shortView = std::make_shared<const MeasurementView>(
        MakeMeasurementView(shortRecord, *shortResult.value, "y.csv"));
    EXPECT_EQ(shortView->partPeriods, std::size_t{0});
    EXPECT_FALSE(shortView->voltagePart);
    diagrams::RecordingCanvas canvas;
    EXPECT_TRUE(
        Has(Names(MakeWaveformFigure(shortView, Signal::Voltage, {})->Draw(canvas, 700, 300)),
            "gezeigt: 4 Perioden"));
}

TEST(MeasurementView, ShareAboveTheThird) {
    // u = U1 only; i = I1 + I5: S² = U1²I1² + U1²I5², and the 5th's term is 4/(1 + 4).
    const measurement::HarmonicSpectrum u{{0, 10, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    const measurement::HarmonicSpectrum i{{0, 1, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0}};
    const auto share = ShareAboveThird(measurement::ComputeHarmonicPowerDecomposition(u, i));
    ASSERT_TRUE(share);
    EXPECT_LD_NEAR(*share, 0.8L, 1e-15L);
    // S² = 0: there is no share to tell.
    const measurement::HarmonicSpectrum none{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    EXPECT_FALSE(ShareAboveThird(measurement::ComputeHarmonicPowerDecomposition(none, i)));
}

TEST(MeasurementView, FirstThreeHarmonicsForTheEdits) {
    const measurement::HarmonicSpectrum many{{-2, 5, 4, 3, 2, 1}, {0, 10, 20, 30, 40, 50}};
    const analysis::SignalSpectrum edits = FirstThreeHarmonics(many);
    EXPECT_EQ(edits.A, (std::array<long double, 4>{-2, 5, 4, 3}));
    EXPECT_EQ(edits.Phi, (std::array<long double, 4>{0, 10, 20, 30}));
    // H = 1: the 2nd and 3rd are zeros.
    const analysis::SignalSpectrum one = FirstThreeHarmonics({{1, 2}, {0, 45}});
    EXPECT_EQ(one.A, (std::array<long double, 4>{1, 2, 0, 0}));
    EXPECT_EQ(one.Phi, (std::array<long double, 4>{0, 45, 0, 0}));
}

TEST(MeasurementView, ShareTexts) {
    EXPECT_EQ(ShareText(0.123456789L, "."), "12.3457 %");
    EXPECT_EQ(ShareText(0.0L, ","), "0,0000 %");
    // Below a ten-thousandth of a per cent the digits would vanish: the exponent form.
    EXPECT_EQ(ShareText(2.5e-9L, "."), "2.50000E-007 %");
    EXPECT_EQ(ShareText(1.0L, "."), "100.0000 %");
}

// Instants k/10000 s written with six decimals are listed, not a grid, yet even: the facts
// must not call the sampling uneven.
TEST(MeasurementView, RoundedTimeColumnIsEven) {
    measurement::SampledRecord record;
    record.format = "CSV";
    record.columns = {{"u", "", {}}, {"i", "", {}}};
    for (int k = 0; k < 4000; ++k) {
        const double t = std::round(k * 100.0) / 1e6; // k/10000 to six decimals
        const double w = 2.0 * std::numbers::pi * 50.0 * t;
        record.time.points.push_back(t);
        record.columns[0].samples.push_back(325.0 * std::sin(w));
        record.columns[1].samples.push_back(5.0 * std::sin(w - 0.5));
    }
    const measurement::RecordAnalysisResult result = measurement::AnalyzeRecord(record);
    ASSERT_TRUE(result.value);
    EXPECT_TRUE(result.value->harmonics.evenSteps);
    const MeasurementView view = MakeMeasurementView(record, *result.value, "x.csv");
    EXPECT_TRUE(view.facts.evenSteps);
    EXPECT_LD_NEAR(view.facts.sampleRate, 1e4L, 1e-6L);
}

} // namespace
} // namespace figures
