// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window on a large record (the command line's benchmark file of 10 million
// rows): how long the engine alone takes to read and analyse it, how long until its window
// stands painted on screen, the longest the window thread's event loop waits meanwhile,
// and a repaint of the window at sizes from small to 4K, after a resize and without one.
//   measurement_window_bench FILE [benchmark options]
// run-measurement-window-benchmark.sh makes the file, runs this and removes the file.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "FigureView.h"
#include "MeasurementOpening.h"
#include "MeasurementTestSupport.h"
#include "MeasurementWindow.h"
#include "canvas/QtCanvas.h"
#include "measurement/RecordAnalysis.h"
#include "measurement/readers/SampledFile.h"

namespace {

QString file;
std::unique_ptr<measurement_test::RecordingHost> host;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The longest gap between two turns of the event loop while it runs: a timer that should
// fire every 2 ms notes how late it comes.
class StallWatch {
public:
    StallWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const Clock::time_point now = Clock::now();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
            if (!progressShown_) {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    progressShown_ = progressShown_ || (widget->objectName() ==
                                                            QLatin1String("MeasurementProgress") &&
                                                        widget->isVisible());
                }
            }
        });
        timer_.setTimerType(Qt::PreciseTimer);
        last_ = Clock::now();
        timer_.start(2);
    }
    double LongestMilliseconds() const { return 1e3 * Seconds(longest_); }
    // Whether the progress dialog came up meanwhile.
    bool ProgressShown() const { return progressShown_; }

private:
    QTimer timer_;
    Clock::time_point last_;
    Clock::duration longest_{};
    bool progressShown_ = false;
};

void EngineAlone(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        measurement::ReadResult read =
            measurement::ReadSampledFile(QFile::encodeName(file).toStdString());
        if (!read.value) {
            state.SkipWithError(measurement::FaultMessage(*read.fault).c_str());
            return;
        }
        const measurement::RecordAnalysisResult result = measurement::AnalyzeRecord(*read.value);
        if (!result.value) {
            state.SkipWithError(measurement::FaultMessage(*result.fault).c_str());
            return;
        }
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
}

// From the command to the window standing painted, as the user waits for it.
void OpenToPaintedWindow(benchmark::State& state) {
    double longestStall = 0.0;
    bool progressShown = true;
    for (auto _ : state) {
        StallWatch watch;
        const Clock::time_point start = Clock::now();
        app::OpenMeasurementFile(file, *host, &host->window);
        if (!QTest::qWaitFor([] { return !app::IsOpening(file); }, 120000)) {
            state.SkipWithError("the file did not open within two minutes");
            return;
        }
        app::MeasurementWindow* window = app::WindowShowing(file);
        if (!window) {
            state.SkipWithError(qPrintable(host->errors.join(QStringLiteral(" | "))));
            return;
        }
        window->repaint();
        state.SetIterationTime(Seconds(Clock::now() - start));
        longestStall = std::max(longestStall, watch.LongestMilliseconds());
        progressShown = progressShown && watch.ProgressShown();
        delete window;
    }
    state.counters["event_loop_stall_ms"] = longestStall;
    state.counters["progress_dialog_shown"] = progressShown ? 1.0 : 0.0;
}

app::MeasurementWindow* OpenOnce() {
    if (app::MeasurementWindow* window = app::WindowShowing(file)) {
        return window;
    }
    app::OpenMeasurementFile(file, *host, &host->window);
    if (!QTest::qWaitFor([] { return !app::IsOpening(file); }, 120000)) {
        return nullptr;
    }
    app::MeasurementWindow* window = app::WindowShowing(file);
    if (window) {
        (void)QTest::qWaitForWindowExposed(window);
    }
    return window;
}

// A repaint after the window took another size: every figure drawn anew at it.
void RepaintAfterResize(benchmark::State& state) {
    app::MeasurementWindow* window = OpenOnce();
    if (!window) {
        state.SkipWithError("the file did not open");
        return;
    }
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const auto draws = [window] {
        int count = 0;
        for (const app::FigureView* figure : window->Figures()) {
            count += figure->DrawCount();
        }
        return count;
    };
    const int drawsBefore = draws();
    int step = 0;
    for (auto _ : state) {
        // Alternating by a pixel each way, so each repaint follows a change of every
        // figure's size; timed with the layout that the new size sets off.
        const Clock::time_point start = Clock::now();
        window->resize(size - QSize(step % 2, step % 2));
        QApplication::sendPostedEvents();
        window->repaint();
        state.SetIterationTime(Seconds(Clock::now() - start));
        ++step;
    }
    state.counters["width"] = window->width();
    state.counters["height"] = window->height();
    state.counters["figures_drawn_per_repaint"] =
        static_cast<double>(draws() - drawsBefore) / static_cast<double>(step);
}

// A repaint that only shows again what is drawn.
void RepaintUnchanged(benchmark::State& state) {
    app::MeasurementWindow* window = OpenOnce();
    if (!window) {
        state.SkipWithError("the file did not open");
        return;
    }
    window->resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QApplication::sendPostedEvents();
    window->repaint();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        window->repaint();
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
}

// What the window's thread does once the record is analysed: the window built, shown and
// painted the first time. The longest the event loop can wait for it.
void BuildAndPaintWindow(benchmark::State& state) {
    app::MeasurementWindow* opened = OpenOnce();
    if (!opened) {
        state.SkipWithError("the file did not open");
        return;
    }
    const auto view = std::make_shared<const figures::MeasurementView>(opened->View());
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto* window = new app::MeasurementWindow(view, *host, &host->window);
        window->show();
        window->repaint();
        state.SetIterationTime(Seconds(Clock::now() - start));
        delete window;
    }
}

// One figure drawn through the canvas at a size, as a resize has it drawn.
void DrawFigure(benchmark::State& state) {
    app::MeasurementWindow* window = OpenOnce();
    if (!window) {
        state.SkipWithError("the file did not open");
        return;
    }
    const figures::Figure* figure =
        window->Figures()[static_cast<std::size_t>(state.range(0))]->Shown();
    const int width = static_cast<int>(state.range(1));
    const int height = static_cast<int>(state.range(2));
    QImage image(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        app::QtCanvas canvas(image);
        benchmark::DoNotOptimize(figure->Draw(canvas, width, height));
        canvas.Finish();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fputs("usage: measurement_window_bench FILE [benchmark options]\n", stderr);
        return 2;
    }
    file = QString::fromLocal8Bit(argv[1]);
    host = std::make_unique<measurement_test::RecordingHost>();
    host->window.resize(1024, 740);
    host->window.show();

    benchmark::RegisterBenchmark("EngineAlone", EngineAlone)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenToPaintedWindow", OpenToPaintedWindow)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const auto& [width, height] :
         {std::pair{900, 640}, std::pair{1360, 940}, std::pair{1920, 1080}, std::pair{2560, 1440},
          std::pair{3840, 2160}}) {
        benchmark::RegisterBenchmark("RepaintAfterResize", RepaintAfterResize)
            ->Args({width, height})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RepaintUnchanged", RepaintUnchanged)
            ->Args({width, height})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BuildAndPaintWindow", BuildAndPaintWindow)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // The figures at their sizes in a 4K window: u(t), its spectrum, the grid of S².
    for (const auto& [figure, width, height] :
         {std::tuple{0, 2300, 500}, std::tuple{1, 1500, 500}, std::tuple{4, 3400, 1100}}) {
        benchmark::RegisterBenchmark("DrawFigure", DrawFigure)
            ->Args({figure, width, height})
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (app::MeasurementWindow* window = app::WindowShowing(file)) {
        delete window;
    }
    host.reset();
    return 0;
}
