#pragma once
// The diagrams' drawing surface on a QImage owned by the window. A QPainter is opened on
// the first drawing operation and kept open until Finish(), so a whole pass costs one
// begin/end; pen, brush and font reach the painter only when they changed.
//
// Raster rules kept here, whatever QPainter's own conventions are:
// - A pen of width 1 draws a line from its start up to, not including, its end point, in
//   either direction: one pixel per step along the longer axis, on the true line rounded
//   to the nearest pixel (halves towards larger coordinates). A line of length zero draws
//   nothing, at any width. A dotted line is one pixel on, two off, from its start. Its
//   pixels come from diagrams::ThinLineRuns.
// - A pen of width 3 is centred on that line and reaches 1 pixel beyond both ends.
// - Rectangle(l, t, r, b) outlines x l..r-1, y t..b-1 with the pen (a 3-pixel pen is
//   centred on that outline) and fills the rectangle with the brush unless it is clear;
//   an empty rectangle (r <= l or b <= t) draws nothing.
// - A text is placed by the top-left corner of its cell (baseline at y + ascent) and has
//   no background.
// - No antialiasing anywhere: every pixel drawn has exactly the pen, brush or font colour.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <string>
#include <string_view>

#include "diagrams/Canvas.h"
#include "diagrams/RasterLine.h"

namespace app {

// A colour of the diagrams as Qt takes it.
QColor ToQColor(diagrams::Color color);

class QtCanvas final : public diagrams::Canvas {
public:
    // `image` must outlive the canvas. It must not be read, painted or replaced while a
    // drawing is in progress: call Finish() first.
    explicit QtCanvas(QImage& image);
    ~QtCanvas() override;

    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // Ends the painter, so everything drawn so far is in the image and the image may be
    // read, painted or replaced. The next drawing operation opens the painter again.
    void Finish();

    // True between the first drawing operation and Finish().
    bool IsPainting() const { return painter_.isActive(); }

    // The Qt font a text in font `name` with cell height `height` (pixels) is drawn in.
    static QFont MapFont(std::string_view name, int height);

protected:
    void DrawLine(diagrams::Point from, diagrams::Point to) override;
    void DrawRectangle(int left, int top, int right, int bottom) override;
    void DrawText(int x, int y, std::string_view text) override;

private:
    enum class PainterPen { None, Line, Text };

    bool BeginIfNeeded();
    void UseLinePen();
    void UseTextPen();
    void UseFont();
    void DrawThickLine(diagrams::Point from, diagrams::Point to);
    void DrawThinLine(diagrams::Point from, diagrams::Point to);

    QImage& image_;
    QPainter painter_;
    diagrams::ImageSize imageSize_; // taken when the painter begins

    // Which of the two cached pens the painter holds.
    PainterPen painterPen_ = PainterPen::None;

    diagrams::PenState linePenState_;
    QPen linePen_;
    bool linePenBuilt_ = false;

    diagrams::Color textColor_;
    QPen textPen_;
    bool textPenBuilt_ = false;

    std::string fontName_;
    int fontHeight_ = 0;
    QFont font_;
    int fontAscent_ = 0;
    bool fontBuilt_ = false;
    bool fontOnPainter_ = false;
};

} // namespace app
