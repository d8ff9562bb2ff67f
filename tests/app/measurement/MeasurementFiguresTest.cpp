// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window's figures without a window: what the grid of S² and its totals
// say for the program's start-up example (whose table the main window shows with known
// figures), how its cells are coloured, how the spectra name their bars, and how a long
// record is reduced for drawing.

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>

#include "MeasurementFigures.h"
#include "MeasurementView.h"
#include "MeasurementWindow.h"
#include "analysis/SignalCoefficients.h"
#include "measurement/RecordAnalysis.h"
#include "support/RecordingCanvas.h"

namespace {

measurement::HarmonicSpectrum Spectrum(const analysis::SignalSpectrum& signal) {
    return {{signal.A.begin(), signal.A.end()}, {signal.Phi.begin(), signal.Phi.end()}};
}

// A view of the two spectra, with traces of their series sampled over `periods` periods.
std::shared_ptr<app::MeasurementView> ViewOf(const measurement::HarmonicSpectrum& u,
                                             const measurement::HarmonicSpectrum& i,
                                             std::size_t samples = 1000) {
    auto view = std::make_shared<app::MeasurementView>();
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
    view->voltageTrace = app::MakeSignalTrace(time, zeros, 0, samples, 0.0L, 0.04L, u, 50.0L, 0.0L);
    view->currentTrace = app::MakeSignalTrace(time, zeros, 0, samples, 0.0L, 0.04L, i, 50.0L, 0.0L);
    return view;
}

std::vector<std::string> Names(const std::vector<app::FigureSpot>& spots) {
    std::vector<std::string> names;
    for (const app::FigureSpot& spot : spots) {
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

} // namespace

class MeasurementFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void startUpExampleTotalsAndCells();
    void cellsColouredByShare();
    void shareColourRamp();
    void spectrumNamesItsBars();
    void negativeDcPartDrawsBelowTheZeroLine();
    void longRecordKeepsItsEnvelope();
    void seriesFollowsTheSpectrum();
    void denseSamplesShowAroundTheSeries();
    void shareAboveTheThird();
    void firstThreeHarmonicsForTheEdits();
    void shareTexts();
    void roundedTimeColumnIsEven();
    void spectrumTextsStayInsideItsWidth_data();
    void spectrumTextsStayInsideItsWidth();
    void waveformsShowTheFirstPeriodsOfALongRecord();
};

// H = 3 with the start-up example: the figures are the main window's table's own.
void MeasurementFiguresTest::startUpExampleTotalsAndCells() {
    const auto view =
        ViewOf(Spectrum(analysis::DefaultVoltage()), Spectrum(analysis::DefaultCurrent()));
    diagrams::RecordingCanvas canvas;
    const auto figure = app::MakePowerGridFigure(view, {});
    const std::vector<std::string> names = Names(figure->Draw(canvas, 900, 500));
    for (const char* name :
         {"P = 1.85970E+001 W", "Qf = 9.23764E+001 var", "Qd² = 7.01187E+003 var²",
          "S² = 1.16230E+004 V²A²", "S² = P² + Qf² + Qd² nicht gültig"}) {
        QVERIFY2(Has(names, name), name);
    }
    // Row m holds the current's component, column n the voltage's.
    QVERIFY(HasPrefix(names, "U3eff²·I1eff² = 6.24969E+003 var²; "));
    QVERIFY(HasPrefix(names, "U1eff²·I3eff² = 7.62174E+002 var²; "));
    QVERIFY(HasPrefix(names, "U2eff²·I0eff² = 0.00000 var²; 0.0000 % von S²"));
    QVERIFY(HasPrefix(names, "S1² = U1eff²·I1eff² = 1.56242E+003 V²A²; "));
    QVERIFY(HasPrefix(names, "S3² = U3eff²·I3eff² = 3.04870E+003 V²A²; "));
    QVERIFY(std::any_of(names.begin(), names.end(), [](const std::string& n) {
        return n.rfind("S1² = ", 0) == 0 &&
               n.find("; P1 = 1.24997E+001 W, Qf1 = 3.74991E+001 var") != std::string::npos;
    }));
    // Above the 3rd harmonic there is nothing.
    QVERIFY(Has(names, "Terme mit n > 3 oder m > 3: 0.0000 % von S²"));
    // With the comma the names follow.
    const auto comma = app::MakePowerGridFigure(view, {diagrams::MakeColorScheme(true), ","});
    QVERIFY(Has(Names(comma->Draw(canvas, 900, 500)), "P = 1,85970E+001 W"));
}

// Two filled cells of the start-up example's twelve cross terms and four diagonal ones are
// non-zero: only those are filled, each in its own hue and share.
void MeasurementFiguresTest::cellsColouredByShare() {
    const auto view =
        ViewOf(Spectrum(analysis::DefaultVoltage()), Spectrum(analysis::DefaultCurrent()));
    const diagrams::ColorScheme colors = diagrams::MakeColorScheme(false);
    diagrams::RecordingCanvas canvas;
    app::MakePowerGridFigure(view, {colors, "."})->Draw(canvas, 900, 500);
    std::vector<diagrams::DrawOp> filled;
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind == diagrams::DrawOp::Kind::Rectangle &&
            op.brush.style == diagrams::BrushStyle::Solid && op.from.y >= 30 &&
            op.brush.color != colors.WindowColor && op.to.x - op.from.x > 20) {
            filled.push_back(op);
        }
    }
    // S1², S3², U3²·I1² and U1²·I3²: four cells of the 16.
    QCOMPARE(filled.size(), std::size_t{4});
    const long double s2 = view->power.S2Total;
    const diagrams::Color s1 = app::ShareColor(app::DiagonalHue(colors), colors.WindowColor,
                                               view->power.S2Term(1, 1) / s2);
    const diagrams::Color q = app::ShareColor(app::CrossTermHue(colors), colors.WindowColor,
                                              view->power.S2Term(1, 3) / s2);
    QVERIFY(std::any_of(filled.begin(), filled.end(),
                        [&](const diagrams::DrawOp& op) { return op.brush.color == s1; }));
    QVERIFY(std::any_of(filled.begin(), filled.end(),
                        [&](const diagrams::DrawOp& op) { return op.brush.color == q; }));
    // Cells of one row are one cell apart, in the order of n.
    std::sort(filled.begin(), filled.end(), [](const auto& a, const auto& b) {
        return std::pair(a.from.y, a.from.x) < std::pair(b.from.y, b.from.x);
    });
    QCOMPARE(filled[0].from.y, filled[1].from.y); // row m = 1: n = 1 and n = 3
    QCOMPARE(filled[1].from.x - filled[0].from.x, 2 * (filled[0].to.x - filled[0].from.x + 1));
}

void MeasurementFiguresTest::shareColourRamp() {
    for (const bool white : {true, false}) {
        const diagrams::ColorScheme colors = diagrams::MakeColorScheme(white);
        for (const diagrams::Color hue : {app::DiagonalHue(colors), app::CrossTermHue(colors)}) {
            QVERIFY(app::ShareColor(hue, colors.WindowColor, 0.0L) == colors.WindowColor);
            QVERIFY(app::ShareColor(hue, colors.WindowColor, 1.0L) == hue);
            // Every decade a visible step towards the hue; below the ramp's start, its start.
            int last = -1;
            for (const long double share : {1e-9L, 1e-5L, 1e-4L, 1e-3L, 1e-2L, 1e-1L, 1.0L}) {
                const diagrams::Color c = app::ShareColor(hue, colors.WindowColor, share);
                const int distance = std::abs(c.r - colors.WindowColor.r) +
                                     std::abs(c.g - colors.WindowColor.g) +
                                     std::abs(c.b - colors.WindowColor.b);
                QVERIFY(distance >= last);
                last = distance;
            }
        }
        QVERIFY(app::DiagonalHue(colors) != app::CrossTermHue(colors));
    }
}

void MeasurementFiguresTest::spectrumNamesItsBars() {
    measurement::HarmonicSpectrum u{{5.0L, 100.0L, 0.0L, 20.0L}, {0.0L, 30.0L, 0.0L, -90.0L}};
    const auto view = ViewOf(u, u);
    diagrams::RecordingCanvas canvas;
    const std::vector<std::string> names =
        Names(app::MakeSpectrumFigure(view, app::Signal::Voltage, {})->Draw(canvas, 400, 200));
    QVERIFY(Has(names, "A0u = 5.00000E+000 V"));
    QVERIFY(Has(names, "A1u = 1.00000E+002 V; Ø_1u = 3.00000E+001°; U1eff = 7.07107E+001 V"));
    QVERIFY(Has(names, "A2u = 0.00000 V; Ø_2u = 0.00000°; U2eff = 0.00000 V"));
    QVERIFY(Has(names, "Aumax = 1.00000E+002 V"));
    // k u = √(U3²/(U1² + U3²)) = 20/√10400; THD_U = √(U0² + U3²)/U1 with the DC part.
    QVERIFY(Has(names, "k u = 19.6116 %"));
    QVERIFY(Has(names, "THD_U = 21.2132 %"));
    // The current's figure names its own.
    const std::vector<std::string> current =
        Names(app::MakeSpectrumFigure(view, app::Signal::Current, {})->Draw(canvas, 400, 200));
    QVERIFY(Has(current, "A0i = 5.00000E+000 A"));
    QVERIFY(Has(current, "k i = 19.6116 %"));
}

// The bars stand in the signal's colour from the zero line; a negative DC part reaches
// below it, and the zero line moves up to leave it room.
void MeasurementFiguresTest::negativeDcPartDrawsBelowTheZeroLine() {
    const diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    const auto bars = [&](long double dc) {
        measurement::HarmonicSpectrum u{{dc, 100.0L}, {0.0L, 0.0L}};
        diagrams::RecordingCanvas canvas;
        app::MakeSpectrumFigure(ViewOf(u, u), app::Signal::Voltage, {colors, "."})
            ->Draw(canvas, 400, 200);
        std::vector<diagrams::DrawOp> lines;
        for (const diagrams::DrawOp& op : canvas.Ops()) {
            if (op.kind == diagrams::DrawOp::Kind::Line && op.pen.color == colors.VoltageColor) {
                lines.push_back(op);
            }
        }
        return lines;
    };
    const auto positive = bars(50.0L);
    QCOMPARE(positive.size(), std::size_t{2});
    QVERIFY(positive[0].to.y < positive[0].from.y); // up from the zero line
    QCOMPARE(positive[1].to.y, 30);                 // A1 = Amax: on the dotted line
    const auto negative = bars(-100.0L);
    QVERIFY(negative[0].to.y > negative[0].from.y); // down
    QCOMPARE(negative[0].to.y - negative[0].from.y, negative[0].from.y - negative[1].to.y);
}

// 100 000 samples: per slice the least and the greatest of the samples falling into it.
void MeasurementFiguresTest::longRecordKeepsItsEnvelope() {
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
    const app::SignalTrace trace = app::MakeSignalTrace(
        time, samples, first, count, start, start + 1e-6L * count, {{0.0L}, {0.0L}}, 50.0L, 0.0L);
    QVERIFY(!trace.KeepsSamples());
    QCOMPARE(trace.samples.Slices(), app::kEnvelopeSlices);
    std::vector<double> low(app::kEnvelopeSlices, std::numeric_limits<double>::infinity());
    std::vector<double> high(app::kEnvelopeSlices, -std::numeric_limits<double>::infinity());
    for (std::size_t k = first; k < first + count; ++k) {
        const auto slice =
            std::min(app::kEnvelopeSlices - 1, (k - first) * app::kEnvelopeSlices / count);
        low[slice] = std::min(low[slice], samples[k]);
        high[slice] = std::max(high[slice], samples[k]);
    }
    std::size_t differing = 0;
    for (std::size_t s = 0; s < app::kEnvelopeSlices; ++s) {
        if (low[s] != trace.samples.low[s] || high[s] != trace.samples.high[s]) {
            ++differing;
        }
    }
    // A sample exactly on a slice's edge may fall to either side of it in floating point.
    QVERIFY2(differing < app::kEnvelopeSlices / 100, qPrintable(QString::number(differing)));
    QCOMPARE(trace.greatest,
             *std::max_element(samples.begin() + first, samples.begin() + first + count));
    // A short record keeps its samples, timed from the span's start.
    const app::SignalTrace kept = app::MakeSignalTrace(
        time, samples, first, 100, start, start + 1e-4L, {{0.0L}, {0.0L}}, 50.0L, 0.0L);
    QVERIFY(kept.KeepsSamples());
    QCOMPARE(kept.values.size(), std::size_t{100});
    QVERIFY(std::fabs(kept.times[0]) < 1e-12);
    QVERIFY(std::fabs(kept.times[99] - 99e-6) < 1e-12);
}

// The series of a spectrum drawn over its own samples: the same curve.
void MeasurementFiguresTest::seriesFollowsTheSpectrum() {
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
    const app::SignalTrace trace =
        app::MakeSignalTrace(time, samples, 0, count, 0.0L, 0.1L, u, f1, origin);
    double worst = 0.0;
    for (std::size_t s = 0; s < app::kEnvelopeSlices; ++s) {
        if (trace.samples.Holds(s) && trace.series.Holds(s)) {
            worst = std::max({worst, std::fabs(trace.samples.low[s] - trace.series.low[s]),
                              std::fabs(trace.samples.high[s] - trace.series.high[s])});
        }
    }
    // Within a slice the series is taken at 4 instants, the samples at 24 others: they
    // agree to the curve's change between instants (6000 units/s over 3 µs), a fraction
    // of a pixel of the 26-unit range even 300 pixels high.
    QVERIFY2(worst < 0.03, qPrintable(QString::number(worst)));
}

// A long noisy record: per pixel column the samples' band in the lighter colour shows above
// and below the series, and never lies under it.
void MeasurementFiguresTest::denseSamplesShowAroundTheSeries() {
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
    view->voltageTrace = app::MakeSignalTrace(time, samples, 0, count, 0.0L, 0.04L, u, 50.0L, 0.0L);
    QVERIFY(!view->voltageTrace.KeepsSamples());
    const diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    diagrams::RecordingCanvas canvas;
    app::MakeWaveformFigure(view, app::Signal::Voltage, {colors, "."})->Draw(canvas, 700, 300);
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
    QVERIFY(series.size() > 600);
    int above = 0;
    int below = 0;
    for (const auto& [x, segments] : band) {
        QVERIFY(series.count(x));
        const auto [top, bottom] = series[x];
        for (const auto& [from, to] : segments) {
            QVERIFY2(to <= top || from >= bottom, qPrintable(QString::number(x)));
            above += to <= top ? 1 : 0;
            below += from >= bottom ? 1 : 0;
        }
    }
    // The noise of ±1.5 is about ten pixels of the 23-unit range in 250 rows.
    QVERIFY(above > 500);
    QVERIFY(below > 500);
}

void MeasurementFiguresTest::shareAboveTheThird() {
    // u = U1 only; i = I1 + I5: S² = U1²I1² + U1²I5², and the 5th's term is 4/(1 + 4).
    const measurement::HarmonicSpectrum u{{0, 10, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    const measurement::HarmonicSpectrum i{{0, 1, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0}};
    const auto share = app::ShareAboveThird(measurement::ComputeHarmonicPowerDecomposition(u, i));
    QVERIFY(share);
    QVERIFY(std::fabs(*share - 0.8L) < 1e-15L);
    const measurement::HarmonicSpectrum none{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    QVERIFY(!app::ShareAboveThird(measurement::ComputeHarmonicPowerDecomposition(none, i)));
    QCOMPARE(app::TruncationText(measurement::ComputeHarmonicPowerDecomposition(u, i), ","),
             QStringLiteral("Die Terme mit Harmonischen über der 3. tragen 80,0000 % von S²; die "
                            "Eingabe nimmt nur den Gleichanteil und die Harmonischen 1 bis 3 "
                            "auf."));
}

void MeasurementFiguresTest::firstThreeHarmonicsForTheEdits() {
    const measurement::HarmonicSpectrum many{{-2, 5, 4, 3, 2, 1}, {0, 10, 20, 30, 40, 50}};
    const analysis::SignalSpectrum edits = app::FirstThreeHarmonics(many);
    QVERIFY((edits.A == std::array<long double, 4>{-2, 5, 4, 3}));
    QVERIFY((edits.Phi == std::array<long double, 4>{0, 10, 20, 30}));
    // H = 1: the 2nd and 3rd are zeros.
    const analysis::SignalSpectrum one = app::FirstThreeHarmonics({{1, 2}, {0, 45}});
    QVERIFY((one.A == std::array<long double, 4>{1, 2, 0, 0}));
    QVERIFY((one.Phi == std::array<long double, 4>{0, 45, 0, 0}));
}

void MeasurementFiguresTest::shareTexts() {
    QCOMPARE(app::ShareText(0.123456789L, "."), std::string("12.3457 %"));
    QCOMPARE(app::ShareText(0.0L, ","), std::string("0,0000 %"));
    // Below a ten-thousandth of a per cent the digits would vanish: the exponent form.
    QCOMPARE(app::ShareText(2.5e-9L, "."), std::string("2.50000E-007 %"));
    QCOMPARE(app::ShareText(1.0L, "."), std::string("100.0000 %"));
}

// Instants k/10000 s written with six decimals are listed, not a grid, yet even: the facts
// must not call the sampling uneven.
void MeasurementFiguresTest::roundedTimeColumnIsEven() {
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
    QVERIFY(result.analysis);
    QVERIFY(result.analysis->harmonics.evenSteps);
    const app::MeasurementView view = app::MakeMeasurementView(record, *result.analysis, "x.csv");
    QVERIFY(view.facts.evenSteps);
    QVERIFY(std::fabs(view.facts.sampleRate - 1e4L) < 1e-6L);
}

void MeasurementFiguresTest::spectrumTextsStayInsideItsWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("thdBelow");
    // "Ueff = …" (21 characters) at 4, "k u = …" at 154, THD_U beside it from 262 to 370.
    QTest::newRow("room for the line") << 376 << false;
    QTest::newRow("one pixel short") << 373 << true;
    QTest::newRow("least width") << 250 << true;
}

// The effective value, k and THD along the bottom, each 6 px a character: THD takes a line
// of its own below the others where the line would pass the figure's right edge, and the
// bars' base moves up by a line for it.
void MeasurementFiguresTest::spectrumTextsStayInsideItsWidth() {
    QFETCH(int, width);
    QFETCH(bool, thdBelow);
    // THD_U = 120 %: "THD_U = 120.0000 %", 18 characters.
    measurement::HarmonicSpectrum u{{0.0L, 10.0L, 0.0L, 12.0L}, {0.0L, 0.0L, 0.0L, 0.0L}};
    diagrams::RecordingCanvas canvas;
    const int height = 200;
    app::MakeSpectrumFigure(ViewOf(u, u), app::Signal::Voltage, {})->Draw(canvas, width, height);
    int thdX = -1;
    int thdY = -1;
    int kY = -1;
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind != diagrams::DrawOp::Kind::Text) {
            continue;
        }
        const int characters =
            static_cast<int>(std::count_if(op.text.begin(), op.text.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
            }));
        QVERIFY2(op.from.x >= 0 && op.from.x + 6 * characters <= width, op.text.c_str());
        if (op.text == "THD_U = 120.0000 %") {
            thdX = op.from.x;
            thdY = op.from.y;
        } else if (op.text.rfind("k u = ", 0) == 0) {
            kY = op.from.y;
        }
    }
    QCOMPARE(thdY, height - 18);
    QCOMPARE(thdX, thdBelow ? 4 : 262);
    QCOMPARE(kY, thdBelow ? height - 33 : height - 18);
}

// 149 periods drawn whole fill the plot as a band: u(t) and i(t) show the first five and
// say so, the time scale in ms; on request all of them, in s. The spectra and the figures
// stay those of all periods. A record of four periods is shown whole.
void MeasurementFiguresTest::waveformsShowTheFirstPeriodsOfALongRecord() {
    const auto record = [](int periods) {
        measurement::SampledRecord made;
        made.format = "CSV";
        made.time.step = 1e-4; // 200 samples a period of 50 Hz
        made.columns = {{"u", "V", {}}, {"i", "A", {}}};
        for (int k = 0; k < periods * 200; ++k) {
            const double w = 2.0 * std::numbers::pi * 50.0 * k * 1e-4;
            made.columns[0].samples.push_back(325.0 * std::sin(w));
            made.columns[1].samples.push_back(5.0 * std::sin(w - 0.5));
        }
        made.voltageColumn = 0;
        made.currentColumn = 1;
        return made;
    };
    measurement::SampledRecord longRecord = record(149);
    const measurement::RecordAnalysisResult result = measurement::AnalyzeRecord(longRecord);
    QVERIFY(result.analysis);
    const auto view = std::make_shared<const app::MeasurementView>(
        app::MakeMeasurementView(longRecord, *result.analysis, "x.csv"));
    QCOMPARE(view->facts.periods, std::size_t{149});
    QCOMPARE(view->partPeriods, std::size_t{5});
    QVERIFY(view->voltagePart && view->currentPart);
    QVERIFY(std::fabs(view->voltagePart->duration - 0.1L) < 1e-9L);
    QVERIFY(std::fabs(view->voltageTrace.duration - 2.98L) < 1e-9L);
    // The part keeps its 1000 samples to be joined by lines.
    QVERIFY(view->voltagePart->KeepsSamples());
    QCOMPARE(view->voltagePart->values.size(), std::size_t{1000});

    const auto drawn = [&](app::WaveformSpan span) {
        diagrams::RecordingCanvas canvas;
        const std::vector<std::string> names = Names(
            app::MakeWaveformFigure(view, app::Signal::Current, {}, span)->Draw(canvas, 700, 300));
        std::vector<std::string> texts;
        for (const diagrams::DrawOp& op : canvas.Ops()) {
            if (op.kind == diagrams::DrawOp::Kind::Text) {
                texts.push_back(op.text);
            }
        }
        return std::pair{names, texts};
    };
    const auto [partNames, partTexts] = drawn(app::WaveformSpan::FirstPeriods);
    QVERIFY(Has(partNames, "gezeigt: 5 von 149 Perioden"));
    QVERIFY(Has(partTexts, "t / ms"));
    QVERIFY(Has(partTexts, "80")); // 20 ms a step up to the part's end at 100 ms
    const auto [wholeNames, wholeTexts] = drawn(app::WaveformSpan::Whole);
    QVERIFY(Has(wholeNames, "gezeigt: alle 149 Perioden"));
    QVERIFY(Has(wholeTexts, "t / s"));

    measurement::SampledRecord shortRecord = record(4);
    const measurement::RecordAnalysisResult shortResult = measurement::AnalyzeRecord(shortRecord);
    QVERIFY(shortResult.analysis);
    const auto shortView = std::make_shared<const app::MeasurementView>(
        app::MakeMeasurementView(shortRecord, *shortResult.analysis, "y.csv"));
    QCOMPARE(shortView->partPeriods, std::size_t{0});
    QVERIFY(!shortView->voltagePart);
    diagrams::RecordingCanvas canvas;
    QVERIFY(Has(
        Names(app::MakeWaveformFigure(shortView, app::Signal::Voltage, {})->Draw(canvas, 700, 300)),
        "gezeigt: 4 Perioden"));
}

QTEST_APPLESS_MAIN(MeasurementFiguresTest)
#include "MeasurementFiguresTest.moc"
