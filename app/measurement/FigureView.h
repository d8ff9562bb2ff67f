// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A figure of the measurement window on screen: drawn through the canvas onto a picture
// the widget keeps at the screen's resolution, drawn again only when its size, its
// resolution or its content changes, never on a mere repaint. Its spots are what a tooltip
// shows under the mouse and what a screen reader finds as the figure's children; the arrow
// keys walk through them.

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

#include "diagrams/ColorScheme.h"
#include "figures/MeasurementFigures.h"

class QAccessibleInterface;

namespace app {

class FigureView final : public QWidget {
    Q_OBJECT
public:
    explicit FigureView(QWidget* parent = nullptr);
    ~FigureView() override;

    FigureView(const FigureView&) = delete;
    FigureView& operator=(const FigureView&) = delete;

    // Shows `figure`; the spot that has the keyboard is framed in `focusColor`.
    void SetFigure(std::unique_ptr<figures::Figure> figure, diagrams::Color focusColor);
    const figures::Figure* Shown() const { return figure_.get(); }

    // The figure as drawn at the widget's size and resolution (drawn now if it is not). Its
    // pixels are drawn over in place when the figure is drawn again: keep a copy().
    const QImage& Picture();
    const std::vector<figures::FigureSpot>& Spots();
    // The spots as last drawn, without drawing: for a spot's own interface, which a new
    // drawing may replace.
    const std::vector<figures::FigureSpot>& DrawnSpots() const { return spots_; }

    // The spot the arrow keys are on; -1 for none.
    int CurrentSpot() const { return current_; }
    void SetCurrentSpot(int index);

    // The spot at `position` (widget pixels), the one drawn last where spots overlap; -1
    // for none.
    int SpotAt(QPoint position);

    // For the accessibility interface: the spot's child interface, made on first use.
    QAccessibleInterface* SpotInterface(int index);
    int IndexOfSpotInterface(const QAccessibleInterface* child) const;

    // How many times the figure has been drawn, for the tests of the redrawing rule.
    int DrawCount() const { return drawCount_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void EnsureDrawn();
    void ForgetSpotInterfaces();
    void ShowSpotTip(int index);

    std::unique_ptr<figures::Figure> figure_;
    diagrams::Color focusColor_ = diagrams::kRed;
    std::vector<uchar> pixels_; // the picture's, never smaller than it
    QImage picture_;
    std::vector<figures::FigureSpot> spots_;
    QSize drawnSize_;
    qreal drawnRatio_ = 0.0;
    bool stale_ = true;
    int current_ = -1;
    int drawCount_ = 0;
    std::vector<unsigned> spotInterfaces_; // QAccessible::Id per spot, 0 where none is made
};

} // namespace app
