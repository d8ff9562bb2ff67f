#include "QtCanvas.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLine>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>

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

} // namespace

QColor ToQColor(diagrams::Color color) {
    return {color.r, color.g, color.b};
}

QtCanvas::QtCanvas(QImage& image) : image_(image) {}

QtCanvas::~QtCanvas() {
    Finish();
}

void QtCanvas::Finish() {
    if (painter_.isActive()) {
        painter_.end();
    }
    painterPen_ = PainterPen::None;
    fontOnPainter_ = false;
}

QFont QtCanvas::MapFont(std::string_view name, int height) {
    QFont font;
    if (name == "Letter Gothic") {
        // Usually not installed, and fontconfig would substitute a proportional face far too
        // wide for the power table, which leaves about 6 pixels per character. DejaVu Sans
        // Mono stands in; at 10 pixels it advances exactly 6, so the 15-pixel cell scales to
        // it by 2/3. A real Letter Gothic keeps the height it is asked for.
        const QString letterGothic = QStringLiteral("Letter Gothic");
        font.setFamilies({letterGothic, QStringLiteral("DejaVu Sans Mono")});
        font.setStyleHint(QFont::TypeWriter);
        if (height > 0) {
            font.setPixelSize(height);
            if (QFontInfo(font).family().compare(letterGothic, Qt::CaseInsensitive) != 0) {
                font.setPixelSize(std::max(1, height * 2 / 3));
            }
        }
    } else {
        if (!name.empty()) {
            font.setFamily(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
        if (height > 0) {
            font.setPixelSize(height);
        }
    }
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

bool QtCanvas::BeginIfNeeded() {
    if (painter_.isActive()) {
        return true;
    }
    if (image_.isNull() || !painter_.begin(&image_)) {
        return false;
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setBrush(Qt::NoBrush);
    painter_.setBackgroundMode(Qt::TransparentMode);
    imageSize_ = {image_.width(), image_.height()};
    painterPen_ = PainterPen::None;
    fontOnPainter_ = false;
    return true;
}

void QtCanvas::UseLinePen() {
    const diagrams::PenState& state = Pen();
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

void QtCanvas::UseTextPen() {
    const diagrams::Color color = Font().color;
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

void QtCanvas::UseFont() {
    const diagrams::FontState& state = Font();
    if (!fontBuilt_ || state.height != fontHeight_ || state.name != fontName_) {
        font_ = MapFont(state.name, state.height);
        fontAscent_ = QFontMetrics(font_, &image_).ascent();
        fontName_ = state.name;
        fontHeight_ = state.height;
        fontBuilt_ = true;
        fontOnPainter_ = false;
    }
    if (!fontOnPainter_) {
        painter_.setFont(font_);
        fontOnPainter_ = true;
    }
}

void QtCanvas::DrawLine(diagrams::Point from, diagrams::Point to) {
    if (from == to || !BeginIfNeeded()) {
        return;
    }
    if (Pen().width > 1) {
        DrawThickLine(from, to);
    } else {
        DrawThinLine(from, to);
    }
}

void QtCanvas::DrawThickLine(diagrams::Point from, diagrams::Point to) {
    UseLinePen();
    if (diagrams::InsideSafeBox(from, imageSize_) && diagrams::InsideSafeBox(to, imageSize_)) {
        painter_.drawLine(from.x, from.y, to.x, to.y);
        return;
    }
    const diagrams::RealSegment whole{
        {static_cast<long double>(from.x), static_cast<long double>(from.y)},
        {static_cast<long double>(to.x), static_cast<long double>(to.y)}};
    if (const auto part = diagrams::ClipToBox(whole, diagrams::SafeBox(imageSize_))) {
        painter_.drawLine(QLineF(static_cast<qreal>(part->from.x), static_cast<qreal>(part->from.y),
                                 static_cast<qreal>(part->to.x), static_cast<qreal>(part->to.y)));
    }
}

// The pixels are worked out exactly and handed to QPainter as runs: QPainter's own stepping
// depends on the direction and, for far-away ends, on where it was clipped, and it would
// restart the dots of a dotted line where it clipped.
void QtCanvas::DrawThinLine(diagrams::Point from, diagrams::Point to) {
    const QColor color = ToQColor(Pen().color);
    for (const diagrams::PixelRun& run :
         diagrams::ThinLineRuns(from, to, Pen().style, imageSize_)) {
        painter_.fillRect(QRect(run.x, run.y, run.width, run.height), color);
    }
}

void QtCanvas::DrawRectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || !BeginIfNeeded()) {
        return;
    }
    const auto drawn = diagrams::RectangleWithinSafeBox({left, top, right, bottom}, imageSize_);
    if (!drawn) {
        return;
    }
    const int width = drawn->right - drawn->left;
    const int height = drawn->bottom - drawn->top;
    if (Brush().style == diagrams::BrushStyle::Solid) {
        painter_.fillRect(QRect(drawn->left, drawn->top, width, height), ToQColor(Brush().color));
    }
    UseLinePen();
    // An aliased QPainter outline of QRect(x, y, w, h) covers x..x+w and y..y+h.
    painter_.drawRect(QRect(drawn->left, drawn->top, width - 1, height - 1));
}

void QtCanvas::DrawText(int x, int y, std::string_view text) {
    if (text.empty() || !BeginIfNeeded()) {
        return;
    }
    // A text cannot reach the image from beyond the safe margin to its left or above it.
    if (x > imageSize_.width || y > imageSize_.height || x < -diagrams::kSafeMargin ||
        y < -diagrams::kSafeMargin) {
        return;
    }
    UseFont();
    UseTextPen();
    painter_.drawText(x, y + fontAscent_,
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace app
