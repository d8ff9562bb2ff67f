// SPDX-License-Identifier: GPL-3.0-or-later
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
// - Lines, rectangles and dots are not antialiased: each of their pixels has exactly the
//   pen or brush colour. Texts are antialiased in grey levels, each character on its
//   whole-pixel advance, so a text is as wide as without antialiasing.
//
// All coordinates are logical pixels. An image with a device pixel ratio r
// (QImage::devicePixelRatio) is r times its logical size, and the canvas draws at that
// resolution: the lines, rectangles and dots are the logical raster above with each
// logical pixel an r x r block at a whole r; at a fractional r a line of width w is
// round(w r) device pixels wide wherever it lies. Texts are drawn at the device
// resolution at their logical places.
//
// The canvas keeps what it drew since the image was last filled, so it can draw it again
// at another ratio (SetDevicePixelRatio). What a later filled rectangle covers is dropped,
// so a window that clears its surface before each pass keeps one pass. A canvas made to
// keep nothing (Keeping::Nothing) scales its image up instead.
//
// A canvas given a size makes its image itself, on the first drawing operation that changes
// a pixel: until then the image stays null, and a fill, a ratio and whatever is drawn in the
// fill's colour alone are only remembered. A window that shows nothing but its colour at
// start (and clears it in its paint event anyway) then holds no picture until it draws.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/Canvas.h"
#include "diagrams/RasterLine.h"

namespace app {

// A colour of the diagrams as Qt takes it.
QColor ToQColor(diagrams::Color color);

class QtCanvas final : public diagrams::Canvas {
public:
    // What the canvas keeps of its drawing for SetDevicePixelRatio. A picture that its
    // owner draws anew whenever its size or ratio changes keeps nothing, and saves recording
    // every line (a waveform at 4K has thousands).
    enum class Keeping { Operations, Nothing };

    // `image` must outlive the canvas. It must not be read, painted or replaced while a
    // drawing is in progress: call Finish() first.
    explicit QtCanvas(QImage& image, Keeping keeping = Keeping::Operations);
    // While `image` is null it stands for an RGB32 image of `logicalSize` that the canvas
    // makes when it is first drawn on (or MakeImage is called), filled with the last Fill's
    // colour (white before any) at the ratio last set.
    QtCanvas(QImage& image, QSize logicalSize);
    ~QtCanvas() override;

    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // Ends the painter, so everything drawn so far is in the image and the image may be
    // read, painted or replaced. The next drawing operation opens the painter again.
    void Finish();

    // True between the first drawing operation and Finish().
    bool IsPainting() const { return painter_.isActive(); }

    // Fills the whole image with `color`; nothing drawn before is drawn again.
    void Fill(diagrams::Color color);

    // Replaces the image by one of the same logical size at `ratio` device pixels per
    // logical pixel, and draws on it what the image showed: the last Fill and everything
    // drawn since (what came before, or an image never filled, is scaled up). Does nothing
    // when the image has that ratio already.
    void SetDevicePixelRatio(qreal ratio);

    // Makes the image now if it is still to be made, for a reader of its pixels. False when
    // there is no image and none could be made.
    bool MakeImage();

    // How many drawing operations SetDevicePixelRatio would draw again: none when the canvas
    // keeps nothing, and SetDevicePixelRatio then scales the image up.
    std::size_t KeptOperations() const { return operations_.size(); }

    // The Qt font a text in font `name` with cell height `height` (pixels) is drawn in.
    static QFont MapFont(std::string_view name, int height);

protected:
    void DrawLine(diagrams::Point from, diagrams::Point to) override;
    void DrawRectangle(int left, int top, int right, int bottom) override;
    void DrawText(int x, int y, std::string_view text) override;

private:
    enum class PainterPen { None, Line, Text };

    // A drawing operation with the state it was drawn in, for drawing it again.
    struct Operation {
        enum class Kind { Line, Rectangle, Text };
        Kind kind = Kind::Line;
        diagrams::PenState pen;
        diagrams::BrushState brush;
        diagrams::FontState font;
        diagrams::Point from; // a rectangle's left and top
        diagrams::Point to;   // its right and bottom
        std::string text;
        QRect reach; // the logical pixels of the image it may change
    };

    bool BeginIfNeeded();
    void TakeImageGeometry();
    void TakeRatio(qreal ratio);
    // The image is null and the canvas is to make it.
    bool ImagePending() const;
    // The image is still to be made and drawing in `colors` would leave it the fill alone.
    bool LeavesPendingImageAsItIs(std::initializer_list<diagrams::Color> colors) const;
    void Keep(Operation operation);
    void Draw(const Operation& operation);

    void DrawLineIn(const diagrams::PenState& pen, diagrams::Point from, diagrams::Point to);
    void DrawThickLine(const diagrams::PenState& pen, diagrams::Point from, diagrams::Point to);
    void DrawThinLine(const diagrams::PenState& pen, diagrams::Point from, diagrams::Point to);
    void DrawRectangleIn(const diagrams::PenState& pen, const diagrams::BrushState& brush,
                         const diagrams::PixelRectangle& rectangle);
    void DrawTextIn(const diagrams::FontState& font, int x, int y, const QString& text);

    void UseLinePen(const diagrams::PenState& state);
    void UseTextPen(diagrams::Color color);
    void UseFont(const diagrams::FontState& state);
    void BuildFont(const diagrams::FontState& state);
    void UseDeviceCoordinates();
    void UseLogicalCoordinates();

    // Device pixels of the logical raster.
    int DeviceEdge(int logical) const;
    int DeviceWidth(int logicalWidth) const;
    void FillLogicalRun(int x, int y, int width, int height, const QColor& color);
    // Draws with `paint` at the logical resolution and fills each logical pixel it covered
    // within `bounds` as a device block in the pen's colour.
    void PaintLogicalPixels(const diagrams::PenState& pen, const QRect& bounds,
                            const std::function<void(QPainter&)>& paint);

    QImage& image_;
    QSize pendingSize_; // the logical size of an image the canvas makes; invalid if none
    QPainter painter_;
    diagrams::ImageSize imageSize_; // logical, taken when the painter begins
    QSize logicalSize_;
    QSize knownDeviceSize_;
    qreal ratio_ = 1.0;
    int wholeRatio_ = 1; // ratio_ when it is a whole number, else 0
    bool deviceCoordinates_ = true;

    // The logical raster of thick lines at a whole ratio other than 1.
    QImage logicalPixels_;
    QPainter logicalPainter_;

    std::optional<diagrams::Color> fill_;
    Keeping keeping_ = Keeping::Operations;
    std::vector<Operation> operations_;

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
    int fontCellWidth_ = 0; // the widest character
    int fontCellHeight_ = 0;
    bool fontBuilt_ = false;
    bool fontOnPainter_ = false;
};

} // namespace app
