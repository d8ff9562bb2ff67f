// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagrams' drawing surface on any QPainter, for vector output (SVG, PDF, the printer):
// lines stay lines and texts stay text, so a reader can search and select them. The
// painter's coordinates are the window's client pixels; whoever opens it scales them to the
// page. Lines run to their end points: the raster rule of leaving the end pixel out has no
// meaning for a line of no fixed pixel size.

#include <QFont>
#include <QPainter>

#include <string>
#include <string_view>

#include "diagrams/Canvas.h"

namespace app {

class VectorCanvas final : public diagrams::Canvas {
public:
    // `painter` must be active and outlive the canvas.
    explicit VectorCanvas(QPainter& painter);

protected:
    void DrawLine(diagrams::Point from, diagrams::Point to) override;
    void DrawRectangle(int left, int top, int right, int bottom) override;
    void DrawText(int x, int y, std::string_view text) override;

private:
    void UseLinePen();

    QPainter& painter_;
    std::string fontName_;
    int fontHeight_ = -1;
    QFont font_;
    qreal fontAscent_ = 0.0;
};

} // namespace app
