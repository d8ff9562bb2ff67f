// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that keeps every drawing operation with the pen, brush and font in force at
// that moment, so a test can check exact coordinates, colours and their order.

#include <string>
#include <utility>
#include <vector>

#include "diagrams/Canvas.h"

namespace diagrams {

struct DrawOp {
    enum class Kind { Line, Rectangle, Text };
    Kind kind = Kind::Line;
    Point from; // line start, rectangle (left, top), text top-left corner
    Point to;   // line end, rectangle (right, bottom) exclusive; unused for text
    std::string text;
    PenState pen;
    BrushState brush;
    FontState font;
};

class RecordingCanvas : public Canvas {
public:
    const std::vector<DrawOp>& Ops() const { return ops_; }
    void ClearOps() { ops_.clear(); }

protected:
    void DrawLine(Point from, Point to) override { Record(DrawOp::Kind::Line, from, to, {}); }
    void DrawRectangle(int left, int top, int right, int bottom) override {
        Record(DrawOp::Kind::Rectangle, {left, top}, {right, bottom}, {});
    }
    void DrawText(int x, int y, std::string_view text) override {
        Record(DrawOp::Kind::Text, {x, y}, {x, y}, std::string(text));
    }

private:
    void Record(DrawOp::Kind kind, Point from, Point to, std::string text) {
        ops_.push_back({kind, from, to, std::move(text), Pen(), Brush(), Font()});
    }

    std::vector<DrawOp> ops_;
};

} // namespace diagrams
