// SPDX-License-Identifier: GPL-3.0-or-later
#include "VectorCanvas.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <QString>

#include <optional>

#include "QtText.h"
#include "canvas/QtCanvas.h"
#include "diagrams/DiagramPass.h"
#include "diagrams/RasterLine.h"

namespace app {

namespace {

// Segments are cut to the window's safe box first: a phase of 1e10 degrees puts a line end
// 2e9 pixels away, beyond what a vector painter takes reliably.
constexpr diagrams::ImageSize kWindowArea{diagrams::kSurfaceRight, diagrams::kSurfaceBottom};

qreal ToReal(long double value) {
    return static_cast<qreal>(value);
}

} // namespace

VectorCanvas::VectorCanvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void VectorCanvas::UseLinePen() {
    const diagrams::PenState& state = Pen();
    // A dotted line is one unit on, two off, as on the screen.
    QPen pen(ToQColor(state.color), state.width,
             state.style == diagrams::PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine,
             state.width > 1 ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void VectorCanvas::DrawLine(diagrams::Point from, diagrams::Point to) {
    if (from == to) {
        return;
    }
    const auto real = [](int v) { return static_cast<long double>(v); };
    const std::optional<diagrams::RealSegment> visible = diagrams::ClipToBox(
        {{real(from.x), real(from.y)}, {real(to.x), real(to.y)}}, diagrams::SafeBox(kWindowArea));
    if (!visible) {
        return;
    }
    UseLinePen();
    // Pixel centres: a 1-unit line along y = 90 covers the pixel row 90 as on the screen.
    painter_.drawLine(QLineF(ToReal(visible->from.x) + 0.5, ToReal(visible->from.y) + 0.5,
                             ToReal(visible->to.x) + 0.5, ToReal(visible->to.y) + 0.5));
}

void VectorCanvas::DrawRectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    const QRectF area(left, top, right - left, bottom - top);
    if (Brush().style == diagrams::BrushStyle::Solid) {
        painter_.fillRect(area, ToQColor(Brush().color));
    }
    UseLinePen();
    painter_.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void VectorCanvas::DrawText(int x, int y, std::string_view text) {
    if (text.empty()) {
        return;
    }
    const diagrams::FontState& state = Font();
    if (state.name != fontName_ || state.height != fontHeight_) {
        font_ = QtCanvas::MapFont(state.name, state.height);
        font_.setStyleStrategy(QFont::PreferAntialias);
        fontAscent_ = QFontMetricsF(font_).ascent();
        fontName_ = state.name;
        fontHeight_ = state.height;
    }
    painter_.setFont(font_);
    painter_.setPen(ToQColor(state.color));
    painter_.drawText(QPointF(x, y + fontAscent_), FromUtf8(text));
}

} // namespace app
