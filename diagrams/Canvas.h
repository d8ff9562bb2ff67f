// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface as the diagram pass sees it. The state (pen, brush, font) lives
// here; a concrete surface implements the primitives and reads the state it needs.
//
// Raster rules the layout relies on: a line does not draw its end point; Rectangle(l, t,
// r, b) covers x l..r-1 and y t..b-1, outlined with the pen and filled with the brush
// unless the brush is clear; a text is placed by the top-left corner of its cell and is
// drawn without background.

#include <string>
#include <string_view>

#include "ColorScheme.h"

namespace diagrams {

enum class PenStyle { Solid, Dotted };
enum class BrushStyle { Solid, Clear };

struct PenState {
    Color color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const PenState&, const PenState&) = default;
};

struct BrushState {
    Color color = kWhite;
    BrushStyle style = BrushStyle::Solid;
    friend bool operator==(const BrushState&, const BrushState&) = default;
};

struct FontState {
    std::string name;
    int height = 0; // character cell height in pixels, internal leading included
    Color color = kBlack;
    friend bool operator==(const FontState&, const FontState&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    void SetPenColor(Color c) { pen_.color = c; }
    void SetPenWidth(int w) { pen_.width = w; }
    void SetPenStyle(PenStyle s) { pen_.style = s; }
    void SetBrushColor(Color c) { brush_.color = c; }
    void SetBrushStyle(BrushStyle s) { brush_.style = s; }
    void SetFont(std::string_view name, int height) {
        font_.name = name;
        font_.height = height;
    }
    void SetFontColor(Color c) { font_.color = c; }

    const PenState& Pen() const { return pen_; }
    const BrushState& Brush() const { return brush_; }
    const FontState& Font() const { return font_; }
    Point PenPosition() const { return position_; }

    void MoveTo(int x, int y) { position_ = {x, y}; }
    void LineTo(int x, int y) {
        const Point from = position_;
        position_ = {x, y};
        DrawLine(from, position_);
    }
    // A segment from (x1, y1) to (x2, y2): move-to, then line-to.
    void Line(int x1, int y1, int x2, int y2) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    void Rectangle(int left, int top, int right, int bottom) {
        DrawRectangle(left, top, right, bottom);
    }
    // `text` is UTF-8.
    void TextOut(int x, int y, std::string_view text) { DrawText(x, y, text); }

protected:
    virtual void DrawLine(Point from, Point to) = 0;
    virtual void DrawRectangle(int left, int top, int right, int bottom) = 0;
    virtual void DrawText(int x, int y, std::string_view text) = 0;

private:
    PenState pen_;
    BrushState brush_;
    FontState font_;
    Point position_;
};

} // namespace diagrams
