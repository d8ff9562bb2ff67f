#include "QtCanvas.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLine>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace app {

namespace {

// How far beyond the image a coordinate may lie when it reaches QPainter. Phases of up to
// 1e10 degrees put line ends 2e9 pixels away, at the limits of QPainter's 32-bit integer
// and fixed-point arithmetic; thick lines and rectangles are cut back to this margin first
// (thin lines closer still). The margin is far wider than any pen, so nothing that could
// touch the image changes.
constexpr std::int64_t kSafeMargin = 1'000'000;

// A dotted line is one pixel on, two off (QPainter's cosmetic Qt::DotLine).
constexpr std::int64_t kDotPeriod = 3;

// Rectangles whose outline stays this far outside the image are not drawn at all.
constexpr std::int64_t kRectangleCullMargin = 16;

__extension__ using Int128 = __int128;

struct Segment {
    long double x1;
    long double y1;
    long double x2;
    long double y2;
};

struct Box {
    long double left;
    long double top;
    long double right;
    long double bottom;
};

// Liang–Barsky: cuts `s` to the part inside `box`, keeping it on the same mathematical
// line (the ends move only along it). False when no part of it lies inside.
bool ClipToBox(Segment& s, const Box& box) {
    const long double dx = s.x2 - s.x1;
    const long double dy = s.y2 - s.y1;
    long double enter = 0.0L;
    long double leave = 1.0L;
    // One boundary: p is the rate at which the segment moves towards the outside of it, q
    // the distance of the start from it on the inside.
    const auto boundary = [&](long double p, long double q) {
        if (p == 0.0L) {
            return q >= 0.0L;
        }
        const long double r = q / p;
        if (p < 0.0L) {
            if (r > leave) {
                return false;
            }
            enter = std::max(enter, r);
        } else {
            if (r < enter) {
                return false;
            }
            leave = std::min(leave, r);
        }
        return true;
    };
    if (!boundary(-dx, s.x1 - box.left) || !boundary(dx, box.right - s.x1) ||
        !boundary(-dy, s.y1 - box.top) || !boundary(dy, box.bottom - s.y1)) {
        return false;
    }
    const Segment whole = s;
    if (enter > 0.0L) {
        s.x1 = whole.x1 + enter * dx;
        s.y1 = whole.y1 + enter * dy;
    }
    if (leave < 1.0L) {
        s.x2 = whole.x1 + leave * dx;
        s.y2 = whole.y1 + leave * dy;
    }
    return true;
}

std::int64_t Clamp(std::int64_t v, std::int64_t low, std::int64_t high) {
    return std::min(std::max(v, low), high);
}

QPen MakeLinePen(const diagrams::PenState& state) {
    const bool thin = state.width <= 1;
    // Flat caps give a thin line exactly the pixels from start to end exclusive; a thick
    // line gets square caps so that the segments of a curve join without notches.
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
    width_ = image_.width();
    height_ = image_.height();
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
        return;
    }
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    if (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) {
        DrawOctilinearThinLine(from, to);
    } else {
        DrawSlantedThinLine(from, to);
    }
}

void QtCanvas::DrawThickLine(diagrams::Point from, diagrams::Point to) {
    UseLinePen();
    const auto inside = [this](diagrams::Point p) {
        return p.x >= -kSafeMargin && p.x <= width_ + kSafeMargin && p.y >= -kSafeMargin &&
               p.y <= height_ + kSafeMargin;
    };
    if (inside(from) && inside(to)) {
        painter_.drawLine(from.x, from.y, to.x, to.y);
        return;
    }
    Segment s{static_cast<long double>(from.x), static_cast<long double>(from.y),
              static_cast<long double>(to.x), static_cast<long double>(to.y)};
    const auto margin = static_cast<long double>(kSafeMargin);
    const Box safe{-margin, -margin, static_cast<long double>(width_) + margin,
                   static_cast<long double>(height_) + margin};
    if (ClipToBox(s, safe)) {
        painter_.drawLine(QLineF(static_cast<qreal>(s.x1), static_cast<qreal>(s.y1),
                                 static_cast<qreal>(s.x2), static_cast<qreal>(s.y2)));
    }
}

// Horizontal, vertical and 45-degree lines: QPainter's pixels are exact for these, and so
// is clipping them in whole steps.
void QtCanvas::DrawOctilinearThinLine(diagrams::Point from, diagrams::Point to) {
    UseLinePen();
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const std::int64_t stepX = (dx > 0) - (dx < 0);
    const std::int64_t stepY = (dy > 0) - (dy < 0);
    const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
    std::int64_t x = from.x;
    std::int64_t y = from.y;
    // QPainter draws a thin line over [low, high) of its major axis whatever its
    // direction, so a line running towards smaller coordinates would lose its start pixel
    // and gain its end pixel. One step back along itself makes it start..end exclusive.
    const bool xMajor = dx != 0;
    if ((xMajor ? stepX : stepY) < 0) {
        x -= stepX;
        y -= stepY;
    }

    // Cut to the steps t in [first, last] that lie in the image or one pixel around it:
    // QPainter then has nothing left to clip. Were it to clip, it would restart the dots of a
    // dotted line where it cut; here the pattern is carried on with the dash offset instead.
    std::int64_t first = 0;
    std::int64_t last = steps;
    const auto within = [&](std::int64_t start, std::int64_t step, std::int64_t low,
                            std::int64_t high) {
        if (step == 0) {
            return start >= low && start <= high;
        }
        const std::int64_t a = (low - start) * step;
        const std::int64_t b = (high - start) * step;
        first = std::max(first, std::min(a, b));
        last = std::min(last, std::max(a, b));
        return first < last;
    };
    if (!within(x, stepX, -1, width_) || !within(y, stepY, -1, height_)) {
        return;
    }
    const std::int64_t phase = first % kDotPeriod;
    if (phase != 0 && Pen().style == diagrams::PenStyle::Dotted) {
        QPen shifted = linePen_;
        shifted.setDashOffset(static_cast<qreal>(phase));
        painter_.setPen(shifted);
        painterPen_ = PainterPen::None;
    }
    painter_.drawLine(QLine(static_cast<int>(x + first * stepX),
                            static_cast<int>(y + first * stepY), static_cast<int>(x + last * stepX),
                            static_cast<int>(y + last * stepY)));
}

// Other slopes are rasterised here, exactly, and handed to QPainter as runs: QPainter's own
// stepping depends on the direction and, for far-away ends, on where it was clipped.
void QtCanvas::DrawSlantedThinLine(diagrams::Point from, diagrams::Point to) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool xMajor = std::abs(dx) > std::abs(dy);
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t step = majorDelta > 0 ? 1 : -1;
    const std::int64_t length = std::abs(majorDelta);
    const std::int64_t majorLimit = xMajor ? width_ : height_;
    const std::int64_t minorLimit = xMajor ? height_ : width_;

    // Only the steps k (0 <= k < length) whose pixel lies inside the image on the major
    // axis are visited: at most the image's width or height.
    std::int64_t firstStep = 0;
    std::int64_t lastStep = length - 1;
    if (step > 0) {
        firstStep = std::max(firstStep, -majorStart);
        lastStep = std::min(lastStep, majorLimit - 1 - majorStart);
    } else {
        firstStep = std::max(firstStep, majorStart - (majorLimit - 1));
        lastStep = std::min(lastStep, majorStart);
    }
    if (firstStep > lastStep) {
        return;
    }

    // The minor coordinate at step k is minorStart + k * minorDelta / length, rounded to
    // the nearest whole pixel, halves upwards: floor((2 k minorDelta + length) / (2 length)).
    // The product needs more than 64 bits for ends 2e9 pixels apart.
    const auto minorAt = [&](std::int64_t k) {
        const Int128 numerator = Int128{2} * k * minorDelta + length;
        const Int128 denominator = Int128{2} * length;
        Int128 quotient = numerator / denominator;
        if (numerator % denominator != 0 && numerator < 0) {
            --quotient;
        }
        return minorStart + static_cast<std::int64_t>(quotient);
    };

    const QColor color = ToQColor(Pen().color);
    const bool dotted = Pen().style == diagrams::PenStyle::Dotted;
    const auto fill = [&](std::int64_t majorFrom, std::int64_t majorTo, std::int64_t minor) {
        if (minor < 0 || minor >= minorLimit) {
            return;
        }
        const std::int64_t low = std::min(majorFrom, majorTo);
        const auto span = static_cast<int>(std::abs(majorTo - majorFrom) + 1);
        const QRect run = xMajor ? QRect(static_cast<int>(low), static_cast<int>(minor), span, 1)
                                 : QRect(static_cast<int>(minor), static_cast<int>(low), 1, span);
        painter_.fillRect(run, color);
    };

    std::int64_t runStart = firstStep;
    std::int64_t runMinor = minorAt(firstStep);
    for (std::int64_t k = firstStep; k <= lastStep; ++k) {
        const std::int64_t minor = minorAt(k);
        if (dotted) {
            // One pixel on, two off, counted from the line's start.
            if (k % kDotPeriod == 0) {
                fill(majorStart + step * k, majorStart + step * k, minor);
            }
            continue;
        }
        if (minor != runMinor) {
            fill(majorStart + step * runStart, majorStart + step * (k - 1), runMinor);
            runStart = k;
            runMinor = minor;
        }
    }
    if (!dotted) {
        fill(majorStart + step * runStart, majorStart + step * lastStep, runMinor);
    }
}

void QtCanvas::DrawRectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || !BeginIfNeeded()) {
        return;
    }
    const std::int64_t w = width_;
    const std::int64_t h = height_;
    if (left > w + kRectangleCullMargin || right < -kRectangleCullMargin ||
        top > h + kRectangleCullMargin || bottom < -kRectangleCullMargin) {
        return;
    }
    // Edges far outside are pulled in to the safe margin; they stay outside the image, so
    // the visible outline and fill are unchanged.
    const std::int64_t l = Clamp(left, -kSafeMargin, w + kSafeMargin);
    const std::int64_t t = Clamp(top, -kSafeMargin, h + kSafeMargin);
    const std::int64_t r = Clamp(right, -kSafeMargin, w + kSafeMargin);
    const std::int64_t b = Clamp(bottom, -kSafeMargin, h + kSafeMargin);

    if (Brush().style == diagrams::BrushStyle::Solid) {
        painter_.fillRect(QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
                                static_cast<int>(b - t)),
                          ToQColor(Brush().color));
    }
    UseLinePen();
    // An aliased QPainter outline of QRect(x, y, w, h) covers x..x+w and y..y+h.
    painter_.drawRect(QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l - 1),
                            static_cast<int>(b - t - 1)));
}

void QtCanvas::DrawText(int x, int y, std::string_view text) {
    if (text.empty() || !BeginIfNeeded()) {
        return;
    }
    // A text cannot reach the image from beyond the safe margin to its left or above it.
    if (x > width_ || y > height_ || x < -kSafeMargin || y < -kSafeMargin) {
        return;
    }
    UseFont();
    UseTextPen();
    painter_.drawText(x, y + fontAscent_,
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace app
