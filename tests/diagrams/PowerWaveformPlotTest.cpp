// SPDX-License-Identifier: GPL-3.0-or-later
// The p(t) plot: its mean line at the active power and the curve's extremes where u·i has
// them, both worked out here without the plot's own sampling.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "DrawingTestSupport.h"
#include "analysis/PowerDecomposition.h"
#include "diagrams/PowerWaveformPlot.h"

namespace diagrams {
namespace {

// u(t) at sample k (240 samples per period), straight from the coefficients.
long double Evaluate(const analysis::SignalSpectrum& signal, int k) {
    long double value = signal.A[0];
    for (std::size_t n = 1; n <= 3; ++n) {
        const long double angle = 2.0L * std::numbers::pi_v<long double> *
                                      static_cast<long double>(n) * static_cast<long double>(k) /
                                      240.0L +
                                  signal.Phi[n] * analysis::kDegreesToRadians;
        value += signal.A[n] * std::sin(angle);
    }
    return value;
}

struct Drawn {
    RecordingCanvas canvas;
    PowerWaveform power;
};

void Draw(Drawn& drawn, const analysis::SignalSpectrum& voltage,
          const analysis::SignalSpectrum& current) {
    drawn.power = SamplePowerWaveform(voltage, current);
    const analysis::PowerDecomposition decomposition = analysis::ComputePowerDecomposition(
        voltage, current, analysis::ComputeEffectiveValues(voltage),
        analysis::ComputeEffectiveValues(current));
    DrawPowerWaveformPlot(drawn.canvas, drawn.power, decomposition.PTotal, MakeColorScheme(true),
                          ".");
}

TEST(PowerWaveformPlot, MeanLineStandsAtTheActivePower) {
    Drawn drawn;
    Draw(drawn, testing::ExampleVoltage(), testing::ExampleCurrent());
    // P of the start-up example, as the power table sums it.
    const PowerPlotScale scale = ScaleOf(drawn.power);
    const int meanY = scale.Y(18.597L);
    int dottedLines = 0;
    for (const DrawOp& op : drawn.canvas.Ops()) {
        if (op.kind == DrawOp::Kind::Line && op.pen.style == PenStyle::Dotted) {
            ++dottedLines;
            EXPECT_EQ(op.from.y, meanY);
            EXPECT_EQ(op.to.y, meanY);
            EXPECT_EQ(op.from.x, PowerPlotScale::X(Waveform::kFirstSample));
        }
    }
    EXPECT_EQ(dottedLines, 1);
    EXPECT_NE(testing::IndexOfText(drawn.canvas.Ops(), "Mittelwert P = 1.85970E+001 W"),
              std::nullopt);
}

TEST(PowerWaveformPlot, MeanLabelIsTheTablesPNotTheSamplesRoundedMean) {
    // Different harmonics carry no power: P is exactly 0, while the mean of the 240 sampled
    // products is a rounding residue.
    Drawn drawn;
    Draw(drawn, testing::Signal({0, 100.0L}), testing::Signal({0, 0, 0, 10.0L}));
    EXPECT_NE(testing::IndexOfText(drawn.canvas.Ops(), "Mittelwert P = 0.00000 W"), std::nullopt);
}

TEST(PowerWaveformPlot, CurveReachesItsExtremesWhereUTimesIHasThem) {
    const analysis::SignalSpectrum voltage = testing::ExampleVoltage();
    const analysis::SignalSpectrum current = testing::ExampleCurrent();
    int maxK = Waveform::kFirstSample;
    int minK = Waveform::kFirstSample;
    long double max = -1e30L;
    long double min = 1e30L;
    for (int k = Waveform::kFirstSample; k <= Waveform::kLastSample; ++k) {
        const long double p = Evaluate(voltage, k) * Evaluate(current, k);
        if (p > max) {
            max = p;
            maxK = k;
        }
        if (p < min) {
            min = p;
            minK = k;
        }
    }
    Drawn drawn;
    Draw(drawn, voltage, current);
    // The curve is the run of 2-px lines, one per sample: the samples where u·i is largest
    // and smallest lie on its top and bottom pixel rows.
    std::map<int, int> curveY; // x -> y
    int topY = 1 << 30;
    int bottomY = -(1 << 30);
    for (const DrawOp& op : drawn.canvas.Ops()) {
        if (op.kind == DrawOp::Kind::Line && op.pen.width == 2) {
            curveY[op.to.x] = op.to.y;
            topY = std::min(topY, op.to.y);
            bottomY = std::max(bottomY, op.to.y);
        }
    }
    EXPECT_EQ(curveY.size(), Waveform::kSampleCount);
    EXPECT_EQ(curveY[PowerPlotScale::X(maxK)], topY);
    EXPECT_EQ(curveY[PowerPlotScale::X(minK)], bottomY);
    EXPECT_EQ(topY, ScaleOf(drawn.power).Y(max));
    EXPECT_EQ(bottomY, ScaleOf(drawn.power).Y(min));
    EXPECT_NE(testing::IndexOfText(drawn.canvas.Ops(), "p max = 2.35289E+002 W"), std::nullopt);
}

TEST(PowerWaveformPlot, ConstantAndZeroPowerStillHaveAScale) {
    for (const auto& [voltage, current] :
         {std::pair{testing::Signal({}), testing::Signal({})},
          std::pair{testing::Signal({50.0L}), testing::Signal({2.0L})},
          std::pair{testing::Signal({-1e10L, 1e10L, 1e10L, 1e10L}, {0, 1e10L, -1e10L, 1e10L}),
                    testing::Signal({1e10L, 1e10L, 1e10L, 1e10L})}}) {
        Drawn drawn;
        Draw(drawn, voltage, current);
        for (const DrawOp& op : drawn.canvas.Ops()) {
            EXPECT_GE(op.from.y, 0);
            EXPECT_LE(op.from.y, kPowerPlotHeight);
        }
    }
}

} // namespace
} // namespace diagrams
