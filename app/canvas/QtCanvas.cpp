// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtCanvas.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLine>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "QtText.h"
#include "diagrams/RasterLine.h"

namespace app {

namespace {

QPen MakeLinePen(const diagrams::PenState& state) {
    const bool thin = state.width <= 1;
    // Thin lines are filled in as runs; the thin pen only outlines rectangles. A thick line
    // gets square caps so that the segments of a curve join without notches.
    QPen pen(ToQColor(state.color), thin ? 1 : state.width,
             state.style == diagrams::PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine,
             thin ? Qt::FlatCap : Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

// The logical pixels [left, right) x [top, bottom) that lie in an image of `size`; the
// edges may lie anywhere a 32-bit coordinate and a pen around it reach.
QRect WithinImage(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  QSize size) {
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, size.width());
    bottom = std::min<std::int64_t>(bottom, size.height());
    if (right <= left || bottom <= top) {
        return {};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// A pixel of the logical raster's scratch image that a stroke has covered.
constexpr QRgb kUncovered = 0xff000000u;

} // namespace

QColor ToQColor(diagrams::Color color) {
    return {color.r, color.g, color.b};
}

QtCanvas::QtCanvas(QImage& image, Keeping keeping) : image_(image), keeping_(keeping) {
    TakeImageGeometry();
}

QtCanvas::QtCanvas(QImage& image, QSize logicalSize) : image_(image), pendingSize_(logicalSize) {
    TakeImageGeometry();
}

QtCanvas::~QtCanvas() {
    Finish();
}

void QtCanvas::Finish() {
    if (logicalPainter_.isActive()) {
        logicalPainter_.end();
    }
    if (painter_.isActive()) {
        painter_.end();
        image_.setDevicePixelRatio(ratio_);
    }
    painterPen_ = PainterPen::None;
    fontOnPainter_ = false;
}

bool QtCanvas::ImagePending() const {
    return image_.isNull() && !pendingSize_.isEmpty();
}

bool QtCanvas::LeavesPendingImageAsItIs(std::initializer_list<diagrams::Color> colors) const {
    return ImagePending() && fill_ &&
           std::all_of(colors.begin(), colors.end(),
                       [this](const diagrams::Color& color) { return color == *fill_; });
}

void QtCanvas::TakeRatio(qreal ratio) {
    ratio_ = ratio;
    wholeRatio_ = ratio_ == std::floor(ratio_) ? static_cast<int>(ratio_) : 0;
}

bool QtCanvas::MakeImage() {
    if (!ImagePending()) {
        return !image_.isNull();
    }
    const QSize deviceSize(static_cast<int>(std::ceil(pendingSize_.width() * ratio_)),
                           static_cast<int>(std::ceil(pendingSize_.height() * ratio_)));
    QImage made(deviceSize, QImage::Format_RGB32);
    if (made.isNull()) {
        return false;
    }
    made.fill(fill_ ? ToQColor(*fill_) : QColor(Qt::white));
    made.setDevicePixelRatio(ratio_);
    image_ = std::move(made);
    logicalSize_ = pendingSize_;
    knownDeviceSize_ = deviceSize;
    return true;
}

void QtCanvas::TakeImageGeometry() {
    if (ImagePending()) {
        // The ratio stays the one set for the image to be made.
        logicalSize_ = pendingSize_;
        knownDeviceSize_ = QSize();
        return;
    }
    // An image that SetDevicePixelRatio made keeps the logical size it was made for; any
    // other image is taken as its ratio says.
    if (image_.size() == knownDeviceSize_ && image_.devicePixelRatio() == ratio_) {
        return;
    }
    TakeRatio(image_.devicePixelRatio());
    const QSizeF logical = image_.deviceIndependentSize();
    logicalSize_ = QSize(qRound(logical.width()), qRound(logical.height()));
    knownDeviceSize_ = image_.size();
}

void QtCanvas::Fill(diagrams::Color color) {
    Finish();
    if (!ImagePending()) {
        image_.fill(ToQColor(color));
    }
    fill_ = color;
    operations_.clear();
}

void QtCanvas::SetDevicePixelRatio(qreal ratio) {
    if (!(ratio > 0.0)) {
        return;
    }
    Finish();
    TakeImageGeometry();
    if (ImagePending()) {
        TakeRatio(ratio);
        return;
    }
    if (ratio == ratio_ || image_.isNull()) {
        return;
    }
    const QSize deviceSize(static_cast<int>(std::ceil(logicalSize_.width() * ratio)),
                           static_cast<int>(std::ceil(logicalSize_.height() * ratio)));
    QImage next;
    if (fill_ && keeping_ == Keeping::Operations) {
        next = QImage(deviceSize, image_.format());
        next.fill(ToQColor(*fill_));
    } else {
        next = image_.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    next.setDevicePixelRatio(ratio);
    image_ = std::move(next);
    TakeRatio(ratio);
    knownDeviceSize_ = deviceSize;
    for (const Operation& operation : operations_) {
        Draw(operation);
    }
    Finish();
}

QFont QtCanvas::MapFont(std::string_view name, int height) {
    QFont font;
    if (name == "Letter Gothic") {
        // Usually not installed, and fontconfig would substitute a proportional face far too
        // wide for the power table, which leaves about 6 pixels per character. Noto Mono
        // stands in, DejaVu Sans Mono where that is missing; at 10 pixels both advance
        // exactly 6, so the 15-pixel cell scales to them by 2/3. Noto Mono's plain zero
        // stays apart from its 8 and 6 at that size, where DejaVu's dotted one does not. A
        // real Letter Gothic keeps the height it is asked for.
        const QString letterGothic = QStringLiteral("Letter Gothic");
        font.setFamilies(
            {letterGothic, QStringLiteral("Noto Mono"), QStringLiteral("DejaVu Sans Mono")});
        font.setStyleHint(QFont::TypeWriter);
        if (height > 0) {
            font.setPixelSize(height);
            if (QFontInfo(font).family().compare(letterGothic, Qt::CaseInsensitive) != 0) {
                font.setPixelSize(std::max(1, height * 2 / 3));
            }
        }
    } else {
        if (!name.empty()) {
            font.setFamily(FromUtf8(name));
        }
        if (height > 0) {
            font.setPixelSize(height);
        }
    }
    // Full hinting puts the stems on whole pixels and keeps the advances whole; grey-level
    // antialiasing, never coloured subpixels, which would fringe the picture.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

bool QtCanvas::BeginIfNeeded() {
    if (painter_.isActive()) {
        return true;
    }
    if (!MakeImage()) {
        return false;
    }
    TakeImageGeometry();
    // The painter works in device pixels; only texts are scaled to them (UseLogicalCoordinates).
    image_.setDevicePixelRatio(1.0);
    if (!painter_.begin(&image_)) {
        image_.setDevicePixelRatio(ratio_);
        return false;
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBrush(Qt::NoBrush);
    painter_.setBackgroundMode(Qt::TransparentMode);
    imageSize_ = {logicalSize_.width(), logicalSize_.height()};
    deviceCoordinates_ = true;
    painterPen_ = PainterPen::None;
    fontOnPainter_ = false;
    return true;
}

void QtCanvas::UseDeviceCoordinates() {
    if (!deviceCoordinates_) {
        painter_.resetTransform();
        deviceCoordinates_ = true;
    }
}

void QtCanvas::UseLogicalCoordinates() {
    if (deviceCoordinates_ && ratio_ != 1.0) {
        painter_.setWorldTransform(QTransform::fromScale(ratio_, ratio_));
        deviceCoordinates_ = false;
    }
}

int QtCanvas::DeviceEdge(int logical) const {
    if (wholeRatio_ != 0) {
        return logical * wholeRatio_;
    }
    return static_cast<int>(std::floor(logical * ratio_ + 0.5));
}

int QtCanvas::DeviceWidth(int logicalWidth) const {
    if (wholeRatio_ != 0) {
        return logicalWidth * wholeRatio_;
    }
    return std::max(1, static_cast<int>(std::floor(logicalWidth * ratio_ + 0.5)));
}

void QtCanvas::FillLogicalRun(int x, int y, int width, int height, const QColor& color) {
    const int left = DeviceEdge(x);
    const int top = DeviceEdge(y);
    painter_.fillRect(QRect(left, top, DeviceEdge(x + width) - left, DeviceEdge(y + height) - top),
                      color);
}

void QtCanvas::UseLinePen(const diagrams::PenState& state) {
    if (!linePenBuilt_ || state != linePenState_) {
        linePen_ = MakeLinePen(state);
        linePenState_ = state;
        linePenBuilt_ = true;
        if (painterPen_ == PainterPen::Line) {
            painterPen_ = PainterPen::None;
        }
    }
    if (painterPen_ != PainterPen::Line) {
        painter_.setPen(linePen_);
        painterPen_ = PainterPen::Line;
    }
}

void QtCanvas::UseTextPen(diagrams::Color color) {
    if (!textPenBuilt_ || color != textColor_) {
        textPen_ = QPen(ToQColor(color));
        textColor_ = color;
        textPenBuilt_ = true;
        if (painterPen_ == PainterPen::Text) {
            painterPen_ = PainterPen::None;
        }
    }
    if (painterPen_ != PainterPen::Text) {
        painter_.setPen(textPen_);
        painterPen_ = PainterPen::Text;
    }
}

void QtCanvas::BuildFont(const diagrams::FontState& state) {
    if (fontBuilt_ && state.height == fontHeight_ && state.name == fontName_) {
        return;
    }
    font_ = MapFont(state.name, state.height);
    const QFontMetrics metrics(font_);
    fontAscent_ = metrics.ascent();
    fontCellWidth_ = metrics.maxWidth();
    fontCellHeight_ = metrics.height();
    fontName_ = state.name;
    fontHeight_ = state.height;
    fontBuilt_ = true;
    fontOnPainter_ = false;
}

void QtCanvas::UseFont(const diagrams::FontState& state) {
    BuildFont(state);
    if (!fontOnPainter_) {
        painter_.setFont(font_);
        fontOnPainter_ = true;
    }
}

void QtCanvas::Keep(Operation operation) {
    if (operation.kind == Operation::Kind::Rectangle &&
        operation.brush.style == diagrams::BrushStyle::Solid) {
        // A filled rectangle paints over all of x left..right-1, y top..bottom-1.
        const QRect covered = WithinImage(operation.from.x, operation.from.y, operation.to.x,
                                          operation.to.y, logicalSize_);
        std::erase_if(operations_, [&covered](const Operation& earlier) {
            return covered.contains(earlier.reach);
        });
    }
    operations_.push_back(std::move(operation));
}

void QtCanvas::Draw(const Operation& operation) {
    if (!BeginIfNeeded()) {
        return;
    }
    switch (operation.kind) {
    case Operation::Kind::Line:
        DrawLineIn(operation.pen, operation.from, operation.to);
        break;
    case Operation::Kind::Rectangle:
        if (const auto drawn = diagrams::RectangleWithinSafeBox(
                {operation.from.x, operation.from.y, operation.to.x, operation.to.y}, imageSize_)) {
            DrawRectangleIn(operation.pen, operation.brush, *drawn);
        }
        break;
    case Operation::Kind::Text:
        DrawTextIn(operation.font, operation.from.x, operation.from.y, FromUtf8(operation.text));
        break;
    }
}

void QtCanvas::DrawLine(diagrams::Point from, diagrams::Point to) {
    if (from == to || LeavesPendingImageAsItIs({Pen().color}) || !BeginIfNeeded()) {
        return;
    }
    const diagrams::PenState& pen = Pen();
    // A thick pen reaches half its width beyond the line, and as far again past its ends.
    const std::int64_t margin = pen.width > 1 ? pen.width : 0;
    const QRect reach =
        WithinImage(std::int64_t{std::min(from.x, to.x)} - margin,
                    std::int64_t{std::min(from.y, to.y)} - margin,
                    std::int64_t{std::max(from.x, to.x)} + 1 + margin,
                    std::int64_t{std::max(from.y, to.y)} + 1 + margin, logicalSize_);
    if (reach.isEmpty()) {
        return;
    }
    DrawLineIn(pen, from, to);
    if (keeping_ == Keeping::Operations) {
        Keep({Operation::Kind::Line, pen, Brush(), {}, from, to, {}, reach});
    }
}

void QtCanvas::DrawLineIn(const diagrams::PenState& pen, diagrams::Point from, diagrams::Point to) {
    if (pen.width > 1) {
        DrawThickLine(pen, from, to);
    } else {
        DrawThinLine(pen, from, to);
    }
}

void QtCanvas::DrawThickLine(const diagrams::PenState& pen, diagrams::Point from,
                             diagrams::Point to) {
    const bool whole =
        diagrams::InsideSafeBox(from, imageSize_) && diagrams::InsideSafeBox(to, imageSize_);
    QLineF line(from.x, from.y, to.x, to.y);
    if (!whole) {
        const diagrams::RealSegment segment{
            {static_cast<long double>(from.x), static_cast<long double>(from.y)},
            {static_cast<long double>(to.x), static_cast<long double>(to.y)}};
        const auto part = diagrams::ClipToBox(segment, diagrams::SafeBox(imageSize_));
        if (!part) {
            return;
        }
        line = QLineF(static_cast<qreal>(part->from.x), static_cast<qreal>(part->from.y),
                      static_cast<qreal>(part->to.x), static_cast<qreal>(part->to.y));
    }
    const auto paint = [&](QPainter& painter) {
        if (whole) {
            painter.drawLine(from.x, from.y, to.x, to.y);
        } else {
            painter.drawLine(line);
        }
    };
    if (ratio_ == 1.0) {
        UseLinePen(pen);
        paint(painter_);
        return;
    }
    UseDeviceCoordinates();
    if (wholeRatio_ != 0) {
        const QRectF extent = QRectF(line.p1(), line.p2()).normalized();
        const int margin = pen.width + 1;
        PaintLogicalPixels(pen,
                           QRect(QPoint(static_cast<int>(std::floor(extent.left())) - margin,
                                        static_cast<int>(std::floor(extent.top())) - margin),
                                 QPoint(static_cast<int>(std::ceil(extent.right())) + margin,
                                        static_cast<int>(std::ceil(extent.bottom())) + margin)),
                           paint);
        return;
    }
    // At a fractional ratio the logical raster would make the line one device pixel wider
    // in some places than in others: the same line at the device resolution, with a pen as
    // wide everywhere, through the centres of its end pixels.
    QPen devicePen = MakeLinePen(pen);
    devicePen.setWidth(DeviceWidth(pen.width));
    painter_.setPen(devicePen);
    painterPen_ = PainterPen::None;
    const auto toDevice = [this](QPointF point) {
        return QPointF((point.x() + 0.5) * ratio_ - 0.5, (point.y() + 0.5) * ratio_ - 0.5);
    };
    painter_.drawLine(QLineF(toDevice(line.p1()), toDevice(line.p2())));
}

// The pixels are worked out exactly and handed to QPainter as runs: QPainter's own stepping
// depends on the direction and, for far-away ends, on where it was clipped, and it would
// restart the dots of a dotted line where it clipped.
void QtCanvas::DrawThinLine(const diagrams::PenState& pen, diagrams::Point from,
                            diagrams::Point to) {
    const QColor color = ToQColor(pen.color);
    const std::vector<diagrams::PixelRun> runs =
        diagrams::ThinLineRuns(from, to, pen.style, imageSize_);
    if (ratio_ == 1.0) {
        for (const diagrams::PixelRun& run : runs) {
            painter_.fillRect(QRect(run.x, run.y, run.width, run.height), color);
        }
        return;
    }
    // Along the line the runs join edge to edge; across it the line is as wide everywhere.
    UseDeviceCoordinates();
    const bool alongX =
        std::abs(std::int64_t{to.x} - from.x) > std::abs(std::int64_t{to.y} - from.y);
    const int across = DeviceWidth(1);
    for (const diagrams::PixelRun& run : runs) {
        const int x = DeviceEdge(run.x);
        const int y = DeviceEdge(run.y);
        if (pen.style == diagrams::PenStyle::Dotted) {
            painter_.fillRect(QRect(x, y, across, across), color);
        } else if (alongX) {
            painter_.fillRect(QRect(x, y, DeviceEdge(run.x + run.width) - x, across), color);
        } else {
            painter_.fillRect(QRect(x, y, across, DeviceEdge(run.y + run.height) - y), color);
        }
    }
}

void QtCanvas::PaintLogicalPixels(const diagrams::PenState& pen, const QRect& bounds,
                                  const std::function<void(QPainter&)>& paint) {
    const QRect area = bounds & QRect(QPoint(0, 0), logicalSize_);
    if (area.isEmpty()) {
        return;
    }
    if (logicalPixels_.size() != logicalSize_) {
        if (logicalPainter_.isActive()) {
            logicalPainter_.end();
        }
        logicalPixels_ = QImage(logicalSize_, QImage::Format_RGB32);
        logicalPixels_.fill(kUncovered);
    }
    if (!logicalPainter_.isActive()) {
        if (!logicalPainter_.begin(&logicalPixels_)) {
            return;
        }
        logicalPainter_.setRenderHint(QPainter::Antialiasing, false);
        logicalPainter_.setBrush(Qt::NoBrush);
    }
    QPen mark = MakeLinePen(pen);
    mark.setColor(Qt::white);
    logicalPainter_.setPen(mark);
    paint(logicalPainter_);

    // Each row's covered pixels as runs, and the scratch image clean again for the next.
    const QColor color = ToQColor(pen.color);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(logicalPixels_.scanLine(y));
        int x = area.left();
        while (x <= area.right()) {
            if (row[x] == kUncovered) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= area.right() && row[x] != kUncovered) {
                row[x] = kUncovered;
                ++x;
            }
            FillLogicalRun(start, y, x - start, 1, color);
        }
    }
}

void QtCanvas::DrawRectangle(int left, int top, int right, int bottom) {
    const diagrams::Color inside =
        Brush().style == diagrams::BrushStyle::Solid ? Brush().color : Pen().color;
    if (right <= left || bottom <= top || LeavesPendingImageAsItIs({Pen().color, inside}) ||
        !BeginIfNeeded()) {
        return;
    }
    const auto drawn = diagrams::RectangleWithinSafeBox({left, top, right, bottom}, imageSize_);
    if (!drawn) {
        return;
    }
    // A thin outline lies on the rectangle's edge pixels, a thick one reaches beyond them.
    const std::int64_t margin = Pen().width > 1 ? Pen().width : 0;
    const QRect reach =
        WithinImage(std::int64_t{left} - margin, std::int64_t{top} - margin,
                    std::int64_t{right} + margin, std::int64_t{bottom} + margin, logicalSize_);
    if (reach.isEmpty()) {
        return;
    }
    DrawRectangleIn(Pen(), Brush(), *drawn);
    if (keeping_ == Keeping::Operations) {
        Keep({Operation::Kind::Rectangle,
              Pen(),
              Brush(),
              {},
              {left, top},
              {right, bottom},
              {},
              reach});
    }
}

void QtCanvas::DrawRectangleIn(const diagrams::PenState& pen, const diagrams::BrushState& brush,
                               const diagrams::PixelRectangle& rectangle) {
    const int width = rectangle.right - rectangle.left;
    const int height = rectangle.bottom - rectangle.top;
    // An aliased QPainter outline of QRect(x, y, w, h) covers x..x+w and y..y+h.
    const QRect outline(rectangle.left, rectangle.top, width - 1, height - 1);
    if (ratio_ == 1.0) {
        if (brush.style == diagrams::BrushStyle::Solid) {
            painter_.fillRect(QRect(rectangle.left, rectangle.top, width, height),
                              ToQColor(brush.color));
        }
        UseLinePen(pen);
        painter_.drawRect(outline);
        return;
    }
    UseDeviceCoordinates();
    const int left = DeviceEdge(rectangle.left);
    const int top = DeviceEdge(rectangle.top);
    const int right = DeviceEdge(rectangle.right);
    const int bottom = DeviceEdge(rectangle.bottom);
    if (brush.style == diagrams::BrushStyle::Solid) {
        painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brush.color));
    }
    if (pen.width <= 1 && pen.style == diagrams::PenStyle::Solid) {
        // Rows top and bottom - 1, columns left and right - 1, as thin lines are drawn.
        const QColor color = ToQColor(pen.color);
        const int across = DeviceWidth(1);
        painter_.fillRect(QRect(left, top, right - left, across), color);
        painter_.fillRect(QRect(left, DeviceEdge(rectangle.bottom - 1), right - left, across),
                          color);
        painter_.fillRect(QRect(left, top, across, bottom - top), color);
        painter_.fillRect(QRect(DeviceEdge(rectangle.right - 1), top, across, bottom - top), color);
        return;
    }
    if (wholeRatio_ != 0) {
        const int margin = pen.width + 1;
        PaintLogicalPixels(pen, outline.adjusted(-margin, -margin, margin, margin),
                           [&outline](QPainter& painter) { painter.drawRect(outline); });
        return;
    }
    QPen devicePen = MakeLinePen(pen);
    devicePen.setWidth(DeviceWidth(pen.width));
    painter_.setPen(devicePen);
    painterPen_ = PainterPen::None;
    const auto toDevice = [this](int x, int y) {
        return QPointF((x + 0.5) * ratio_ - 0.5, (y + 0.5) * ratio_ - 0.5);
    };
    painter_.drawRect(QRectF(toDevice(outline.left(), outline.top()),
                             toDevice(outline.right(), outline.bottom())));
}

void QtCanvas::DrawText(int x, int y, std::string_view text) {
    if (text.empty() || LeavesPendingImageAsItIs({Font().color}) || !BeginIfNeeded()) {
        return;
    }
    // A text cannot reach the image from beyond the safe margin to its left or above it.
    if (x > imageSize_.width || y > imageSize_.height || x < -diagrams::kSafeMargin ||
        y < -diagrams::kSafeMargin) {
        return;
    }
    const QString string = FromUtf8(text);
    BuildFont(Font());
    // Its cell, and the grey edge of a glyph that touches the cell's border.
    constexpr std::int64_t margin = 2;
    const QRect reach =
        WithinImage(std::int64_t{x} - margin, std::int64_t{y} - margin,
                    std::int64_t{x} + std::int64_t{string.size()} * fontCellWidth_ + margin,
                    std::int64_t{y} + fontCellHeight_ + margin, logicalSize_);
    if (reach.isEmpty()) {
        return;
    }
    DrawTextIn(Font(), x, y, string);
    if (keeping_ == Keeping::Operations) {
        Keep({Operation::Kind::Text, Pen(), Brush(), Font(), {x, y}, {}, std::string(text), reach});
    }
}

void QtCanvas::DrawTextIn(const diagrams::FontState& font, int x, int y, const QString& text) {
    UseFont(font);
    UseTextPen(font.color);
    // In logical coordinates, which QPainter lays out with the logical advances and draws
    // at the device resolution.
    UseLogicalCoordinates();
    painter_.drawText(x, y + fontAscent_, text);
}

} // namespace app
