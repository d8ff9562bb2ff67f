// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram pass of the start-up example into a window-sized image through QtCanvas,
// against the same operations replayed straight on a QPainter as hand-written drawing code
// would issue them. Their ratio is the price of the Canvas layer and QtCanvas's raster rules.
// The pass through QtCanvas runs at device pixel ratios 1, 1.5 and 2 (the argument is the
// ratio in per cent), and the window's redraw when its ratio changes is timed too.
//
//   diagram_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/SignalCoefficients.h"
#include "canvas/QtCanvas.h"
#include "diagrams/ColorScheme.h"
#include "diagrams/DiagramPass.h"
#include "diagrams/Waveform.h"
#include "support/RecordingCanvas.h"

namespace {

constexpr int kImageWidth = 1024;
constexpr int kImageHeight = 713;

struct Example {
    analysis::SignalSpectrum voltage = analysis::DefaultVoltage();
    analysis::SignalSpectrum current = analysis::DefaultCurrent();
    diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    diagrams::PowerHighlight highlight;

    // What the window does for one pass: the surface cleared, the effective values worked
    // out for the panels, then the drawing.
    void Draw(diagrams::Canvas& canvas) const {
        benchmark::DoNotOptimize(
            diagrams::DrawClearedPass(canvas, voltage, current, colors, highlight, ","));
    }
};

QImage WindowImage(qreal ratio = 1.0) {
    QImage image(static_cast<int>(std::ceil(kImageWidth * ratio)),
                 static_cast<int>(std::ceil(kImageHeight * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::lightGray);
    return image;
}

qreal RatioOf(const benchmark::State& state) {
    return static_cast<qreal>(state.range(0)) / 100.0;
}

void PassThroughQtCanvas(benchmark::State& state) {
    const Example example;
    QImage image = WindowImage(RatioOf(state));
    app::QtCanvas canvas(image);
    for (auto _ : state) {
        example.Draw(canvas);
        canvas.Finish(); // the window does this before it paints the image
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PassThroughQtCanvas)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// The window moved to a screen of another ratio: the picture of one pass drawn again at
// that ratio from what the canvas kept, back and forth between 1 and the argument.
void RedrawAtAnotherRatio(benchmark::State& state) {
    const Example example;
    QImage image = WindowImage();
    app::QtCanvas canvas(image);
    canvas.Fill(diagrams::kWhite);
    example.Draw(canvas);
    canvas.Finish();
    qreal ratio = RatioOf(state);
    for (auto _ : state) {
        canvas.SetDevicePixelRatio(ratio);
        benchmark::DoNotOptimize(image.constBits());
        ratio = ratio == 1.0 ? RatioOf(state) : 1.0;
    }
    state.counters["kept ops"] = static_cast<double>(canvas.KeptOperations());
}
BENCHMARK(RedrawAtAnotherRatio)->Arg(200)->Unit(benchmark::kMicrosecond);

// The pass's own work (sampling, scaling, number texts, the decomposition) without any
// drawing: what the pass through QtCanvas and the replay on QPainter below differ by
// besides QtCanvas itself.
void PassIntoRecordingCanvas(benchmark::State& state) {
    const Example example;
    diagrams::RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.ClearOps();
        example.Draw(canvas);
        benchmark::DoNotOptimize(canvas.Ops().data());
    }
}
BENCHMARK(PassIntoRecordingCanvas)->Unit(benchmark::kMicrosecond);

// Of that, the sampling of both signals: 2 x 361 x 3 sines in extended precision.
void SampleBothWaveforms(benchmark::State& state) {
    const Example example;
    for (auto _ : state) {
        benchmark::DoNotOptimize(diagrams::SampleWaveform(example.voltage));
        benchmark::DoNotOptimize(diagrams::SampleWaveform(example.current));
    }
}
BENCHMARK(SampleBothWaveforms)->Unit(benchmark::kMicrosecond);

QPen LinePen(const diagrams::PenState& pen) {
    QPen qpen(app::ToQColor(pen.color), pen.width,
              pen.style == diagrams::PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine,
              pen.width > 1 ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
    qpen.setCosmetic(true);
    return qpen;
}

void ReplayOnQPainter(benchmark::State& state) {
    const Example example;
    diagrams::RecordingCanvas recording;
    example.Draw(recording);
    const std::vector<diagrams::DrawOp> ops = recording.Ops();

    // The one font of the pass, prepared once as a hand-written window would.
    const QFont font = app::QtCanvas::MapFont("Letter Gothic", 15);
    const int ascent = QFontMetrics(font).ascent();

    QImage image = WindowImage();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);

        enum class Held { None, LinePen, TextPen } held = Held::None;
        diagrams::PenState linePen;
        diagrams::Color textColor;
        bool brushSolid = false;
        diagrams::Color brushColor;
        painter.setBrush(Qt::NoBrush);

        for (const diagrams::DrawOp& op : ops) {
            if (op.kind == diagrams::DrawOp::Kind::Text) {
                if (held != Held::TextPen || op.font.color != textColor) {
                    painter.setPen(app::ToQColor(op.font.color));
                    held = Held::TextPen;
                    textColor = op.font.color;
                }
                painter.drawText(op.from.x, op.from.y + ascent, QString::fromUtf8(op.text));
                continue;
            }
            if (held != Held::LinePen || op.pen != linePen) {
                painter.setPen(LinePen(op.pen));
                held = Held::LinePen;
                linePen = op.pen;
            }
            if (op.kind == diagrams::DrawOp::Kind::Line) {
                painter.drawLine(op.from.x, op.from.y, op.to.x, op.to.y);
                continue;
            }
            const bool solid = op.brush.style == diagrams::BrushStyle::Solid;
            if (solid != brushSolid || (solid && op.brush.color != brushColor)) {
                painter.setBrush(solid ? QBrush(app::ToQColor(op.brush.color))
                                       : QBrush(Qt::NoBrush));
                brushSolid = solid;
                brushColor = op.brush.color;
            }
            painter.drawRect(op.from.x, op.from.y, op.to.x - op.from.x - 1,
                             op.to.y - op.from.y - 1);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["ops"] = static_cast<double>(ops.size());
}
BENCHMARK(ReplayOnQPainter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a QGuiApplication; no display is needed for drawing into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
