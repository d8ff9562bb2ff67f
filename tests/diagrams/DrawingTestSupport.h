// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up example's signals and small queries over a RecordingCanvas's operations.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/SignalCoefficients.h"
#include "diagrams/Canvas.h"
#include "diagrams/ColorScheme.h"
#include "support/RecordingCanvas.h"

namespace diagrams::testing {

inline analysis::SignalSpectrum Signal(std::array<long double, 4> amplitudes,
                                       std::array<long double, 4> phases = {}) {
    analysis::SignalSpectrum signal;
    signal.A = amplitudes;
    signal.Phi = phases;
    return signal;
}

// u = 50·sin(w1·t) + 100·sin(3·w1·t) and the current it drives through 10 ohm + j30 ohm.
inline analysis::SignalSpectrum ExampleVoltage() {
    return Signal({0.0L, 50.0L, 0.0L, 100.0L});
}
inline analysis::SignalSpectrum ExampleCurrent() {
    return Signal({0.0L, 1.5811L, 0.0L, 1.1043L}, {0.0L, -71.565L, 0.0L, -83.66L});
}

// Puts a fresh canvas (its pen thin and solid) in the state in which every section of the
// pass finds it: pen and text in the foreground colour, the brush clear, the pass's font.
inline void SetUpAsThePassDoes(Canvas& canvas, const ColorScheme& colors) {
    canvas.SetPenColor(colors.ForegroundColor);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFont("Letter Gothic", 15);
    canvas.SetFontColor(colors.ForegroundColor);
}

inline std::vector<DrawOp> OpsOfKind(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
    std::vector<DrawOp> result;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(result),
                 [kind](const DrawOp& op) { return op.kind == kind; });
    return result;
}

inline std::optional<std::size_t> IndexOfText(const std::vector<DrawOp>& ops,
                                              std::string_view text) {
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == DrawOp::Kind::Text && ops[i].text == text) {
            return i;
        }
    }
    return std::nullopt;
}

inline std::optional<std::size_t> IndexOfLine(const std::vector<DrawOp>& ops, Point from,
                                              Point to) {
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == DrawOp::Kind::Line && ops[i].from == from && ops[i].to == to) {
            return i;
        }
    }
    return std::nullopt;
}

// The text drawn with its top-left corner at `at`, or "" when there is none.
inline std::string TextAt(const std::vector<DrawOp>& ops, Point at) {
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Kind::Text && op.from == at) {
            return op.text;
        }
    }
    return {};
}

// Names each case of a parameterised test by the case's own `name`.
struct CaseName {
    template <typename ParamInfo> std::string operator()(const ParamInfo& info) const {
        return std::string(info.param.name);
    }
};

inline std::size_t CodePoints(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

} // namespace diagrams::testing
