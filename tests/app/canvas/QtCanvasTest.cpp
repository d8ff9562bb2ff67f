// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel tests of the Qt drawing surface: what lands in the image for each primitive.

#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "analysis/ExampleSignals.h"
#include "canvas/QtCanvas.h"
#include "diagrams/DiagramPass.h"

using diagrams::Color;
using diagrams::PenStyle;

// Lets QTest data columns and QFETCH carry diagrams::Point values through QVariant; the line
// tables below depend on it.
Q_DECLARE_METATYPE(diagrams::Point)
using CanvasDrawing = std::function<void(app::QtCanvas&)>;
// Lets a data column hold a whole drawing as a function, so each row of
// eachDrawingThatShowsMakesTheImage can supply its own sequence of canvas calls.
Q_DECLARE_METATYPE(CanvasDrawing)

namespace {

// The same value qRgb(255, 255, 255) returns, alpha bits included. pixel() on a Format_RGB32 image
// reports alpha 0xff, so comparisons against the paper need those bits set.
constexpr QRgb kPaper = 0xffffffu | 0xff000000u;
// Black. Draw sets it as the pen colour before each drawing, so a drawing that never sets a colour
// inks in it.
constexpr Color kInk{0, 0, 0};

// Format_RGB32 keeps pixel() results directly comparable with qRgb values and with kPaper.
QImage Paper(int width = 64, int height = 48, QRgb fill = kPaper) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A paper of `width` x `height` logical pixels at `ratio` device pixels per logical pixel.
QImage PaperAt(qreal ratio, int width = 64, int height = 48) {
    // Rounds up so a fractional ratio still covers the whole logical area. At 1.25, 64 x 48
    // becomes 80 x 60; at 1.75, 120 x 120 becomes 210 x 210.
    QImage image(static_cast<int>(std::ceil(width * ratio)),
                 static_cast<int>(std::ceil(height * ratio)), QImage::Format_RGB32);
    // The ratio is set before any drawing, and the tests pass logical coordinates to the canvas,
    // so the canvas is expected to read the ratio from the image.
    image.setDevicePixelRatio(ratio);
    image.fill(kPaper);
    return image;
}

// Opaque QRgb of a diagrams colour, for comparing with pixel().
QRgb Rgb(Color c) {
    return qRgb(c.r, c.g, c.b);
}

// Draws on `image` through a QtCanvas and finishes, so the image can be read.
void Draw(QImage& image, const std::function<void(app::QtCanvas&)>& draw) {
    // The canvas is built on the caller's image. Finish runs before returning because painting
    // stays active until then (see finishEndsPaintingAndDrawingResumes), and pixels are read only
    // after it.
    app::QtCanvas canvas(image);
    canvas.SetPenColor(kInk);
    draw(canvas);
    canvas.Finish();
}

// Orders points by row, then by column, which is the order Ink scans in. Expected lists can then
// be written in any order, such as from the tip back, and still compare equal as lists.
QList<QPoint> Sorted(QList<QPoint> points) {
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    return points;
}

// Every pixel that differs from `background`, row by row.
QList<QPoint> Ink(const QImage& image, QRgb background = kPaper) {
    // Collects every pixel that is not the background, scanning rows top to bottom and each row
    // left to right.
    QList<QPoint> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ink.append(QPoint(x, y));
            }
        }
    }
    return ink;
}

// Both corners are included, so Block(10, 20, 15, 20) is the six points x 10..15 on row 20.
QList<QPoint> Block(int left, int top, int right, int bottom) { // inclusive
    QList<QPoint> points;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            points.append(QPoint(x, y));
        }
    }
    return points;
}

QList<QPoint> Without(QList<QPoint> points, const QList<QPoint>& removed) {
    // Drops every point that appears in `removed`; points not listed stay in their original order.
    points.removeIf([&](QPoint p) { return removed.contains(p); });
    return points;
}

// One MoveTo and one LineTo with the given width and style, drawn on fresh paper. Far-away tests
// pass a 1024 x 740 image instead of the default 64 x 48.
QImage LineImage(diagrams::Point from, diagrams::Point to, int width,
                 PenStyle style = PenStyle::Solid, int imageWidth = 64, int imageHeight = 48) {
    QImage image = Paper(imageWidth, imageHeight);
    Draw(image, [&](app::QtCanvas& canvas) {
        canvas.SetPenWidth(width);
        canvas.SetPenStyle(style);
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
    });
    return image;
}

} // namespace

// QtTest runs each private slot as a test; a slot with a `_data` partner runs once per row that
// the partner adds, fetching that row's columns with QFETCH. The pixel rules checked here are:
// thin lines include the start and exclude the end; thick lines extend one pixel beyond both ends
// and both sides; rectangles exclude their right and bottom edges; text is placed by its top-left
// corner; coordinates near ±2e9 are drawn as the same lines kept short; and at other device pixel
// ratios the logical raster is reproduced, with kept operations redrawn.
class QtCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void thinLineCoversStartToEndExclusive_data();
    void thinLineCoversStartToEndExclusive();
    void slantedThinLineKeepsItsStartInEitherDirection_data();
    void slantedThinLineKeepsItsStartInEitherDirection();
    void thickLineIsCentredAndReachesOnePixelBeyondBothEnds_data();
    void thickLineIsCentredAndReachesOnePixelBeyondBothEnds();
    void slantedThickLineDoesNotDependOnTheDirection();
    void zeroLengthLineDrawsNothing();
    void dottedLineAlternatesFromItsStart_data();
    void dottedLineAlternatesFromItsStart();
    void rectangleOutlinesLeftToRightMinusOne();
    void thickTipSquareIsCentredOnTheOutline();
    void solidBrushFillsInsideTheOutline();
    void surfaceClearFillsExactlyTheDrawingArea();
    void emptyRectangleDrawsNothing();
    void letterGothicMapsToSixPixelMonospace();
    void installedLetterGothicKeepsItsHeight();
    void textIsPlacedByTopLeftCornerWithoutBackground();
    void tableHeaderFitsItsColumn();
    void utf8TextIsDecoded();
    void farAwayLineIsDrawnAsTheSameLineShort_data();
    void farAwayLineIsDrawnAsTheSameLineShort();
    void farAwayRectangles();
    void stateChangesReachThePainter();
    void finishEndsPaintingAndDrawingResumes();
    void noAntialiasedPixels();
    void wholeRatioDrawsTheLogicalRasterInBlocks();
    void fractionalRatioKeepsEachLineWidth_data();
    void fractionalRatioKeepsEachLineWidth();
    void textKeepsItsPlaceAtEveryRatio_data();
    void textKeepsItsPlaceAtEveryRatio();
    void digitsAtRatioTwoDifferWhereTheyShould();
    void redrawAtAnotherRatio();
    void filledRectangleDropsWhatItCovers();
    void canvasKeepingNothingDrawsTheSamePixels_data();
    void canvasKeepingNothingDrawsTheSamePixels();
    void madeImageAppearsWithTheFirstPass_data();
    void madeImageAppearsWithTheFirstPass();
    void eachDrawingThatShowsMakesTheImage_data();
    void eachDrawingThatShowsMakesTheImage();
    void makeImageForAReader();
};

// Each row names a start, an end and the exact set of pixels a 1-pixel solid line must ink.
void QtCanvasTest::thinLineCoversStartToEndExclusive_data() {
    QTest::addColumn<diagrams::Point>("from");
    QTest::addColumn<diagrams::Point>("to");
    QTest::addColumn<QList<QPoint>>("pixels");

    // The end x 16 is not drawn, so x 10..15 are inked.
    QTest::newRow("rightwards") << diagrams::Point{10, 20} << diagrams::Point{16, 20}
                                << Block(10, 20, 15, 20);
    // Reversed: the start 16 is drawn and the end 10 is not, giving x 11..16 rather than the
    // rightward row's 10..15.
    QTest::newRow("leftwards") << diagrams::Point{16, 20} << diagrams::Point{10, 20}
                               << Block(11, 20, 16, 20);
    // Vertical lines follow the same rule: y 3..7 going down, y 4..8 going up.
    QTest::newRow("downwards") << diagrams::Point{5, 3} << diagrams::Point{5, 8}
                               << Block(5, 3, 5, 7);
    QTest::newRow("upwards") << diagrams::Point{5, 8} << diagrams::Point{5, 3} << Block(5, 4, 5, 8);
    // The arrow heads: strokes that start at the tip and run back and away from it.
    QTest::newRow("down-left stroke")
        << diagrams::Point{30, 10} << diagrams::Point{24, 16}
        << QList<QPoint>{{30, 10}, {29, 11}, {28, 12}, {27, 13}, {26, 14}, {25, 15}};
    QTest::newRow("up-left stroke")
        << diagrams::Point{30, 10} << diagrams::Point{24, 4}
        << QList<QPoint>{{25, 5}, {26, 6}, {27, 7}, {28, 8}, {29, 9}, {30, 10}};
    QTest::newRow("down-right stroke")
        << diagrams::Point{30, 10} << diagrams::Point{36, 16}
        << QList<QPoint>{{30, 10}, {31, 11}, {32, 12}, {33, 13}, {34, 14}, {35, 15}};
    QTest::newRow("up-right stroke")
        << diagrams::Point{30, 40} << diagrams::Point{36, 34}
        << QList<QPoint>{{35, 35}, {34, 36}, {33, 37}, {32, 38}, {31, 39}, {30, 40}};
    // x = 10 + (30 - y) / 7 rounded: 10 for y 30..27, 11 for 26..20, 12 for 19..13, 13 for
    // 12..10; the end (13, 9) is not drawn.
    QTest::newRow("steep upwards") << diagrams::Point{10, 30} << diagrams::Point{13, 9}
                                   << Block(10, 27, 10, 30) + Block(11, 20, 11, 26) +
                                          Block(12, 13, 12, 19) + Block(13, 10, 13, 12);
    // y = 5 + (x - 2) / 4 with the half at x 4 rounded down the screen to 6.
    QTest::newRow("shallow with a half")
        << diagrams::Point{2, 5} << diagrams::Point{10, 7}
        << QList<QPoint>{{2, 5}, {3, 5}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 7}, {9, 7}};
    // A line one pixel long inks only its start pixel, whichever way it runs.
    QTest::newRow("one pixel rightwards")
        << diagrams::Point{7, 7} << diagrams::Point{8, 7} << QList<QPoint>{{7, 7}};
    QTest::newRow("one pixel leftwards")
        << diagrams::Point{8, 7} << diagrams::Point{7, 7} << QList<QPoint>{{8, 7}};
}

void QtCanvasTest::thinLineCoversStartToEndExclusive() {
    QFETCH(diagrams::Point, from);
    QFETCH(diagrams::Point, to);
    QFETCH(QList<QPoint>, pixels);

    // LineImage draws in kInk on white paper at width 1.
    const QImage image = LineImage(from, to, 1);
    // Checks that the set of inked pixels matches exactly: no pixel is missing and none is extra.
    QCOMPARE(Ink(image), Sorted(pixels));
    // Ink only finds pixels that are not paper; this loop also requires each one to be full ink,
    // with no partial grey.
    for (const QPoint p : pixels) {
        QCOMPARE(image.pixel(p), Rgb(kInk));
    }
}

// Each row is drawn both from a to b and from b to a, so only an endpoint pair is needed per row.
void QtCanvasTest::slantedThinLineKeepsItsStartInEitherDirection_data() {
    QTest::addColumn<diagrams::Point>("a");
    QTest::addColumn<diagrams::Point>("b");
    QTest::newRow("steep") << diagrams::Point{10, 30} << diagrams::Point{13, 9};
    QTest::newRow("shallow") << diagrams::Point{3, 4} << diagrams::Point{40, 17};
    QTest::newRow("shallow falling") << diagrams::Point{60, 2} << diagrams::Point{5, 30};
    QTest::newRow("steep falling") << diagrams::Point{2, 2} << diagrams::Point{9, 45};
    QTest::newRow("curve step") << diagrams::Point{20, 40} << diagrams::Point{21, 5};
}

void QtCanvasTest::slantedThinLineKeepsItsStartInEitherDirection() {
    QFETCH(diagrams::Point, a);
    QFETCH(diagrams::Point, b);
    // QPoint copies of the endpoints, for searching the Ink lists.
    const QPoint pa(a.x, a.y);
    const QPoint pb(b.x, b.y);

    // The forward line must contain a and exclude b; the backward line must do the opposite.
    const QList<QPoint> forward = Ink(LineImage(a, b, 1));
    const QList<QPoint> backward = Ink(LineImage(b, a, 1));
    QVERIFY(forward.contains(pa));
    QVERIFY(!forward.contains(pb));
    QVERIFY(backward.contains(pb));
    QVERIFY(!backward.contains(pa));
    // Apart from which end is drawn, direction changes nothing.
    QCOMPARE(Without(forward, {pa}), Without(backward, {pb}));

    // One pixel per step of the longer axis, each at most half a pixel from the true line.
    const int dx = b.x - a.x;
    // Together with dx, this chooses the major axis; when |dx| equals |dy|, x counts as the major
    // axis.
    const int dy = b.y - a.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    // One pixel per major step, start included and end excluded. For example, steep (10, 30) to
    // (13, 9) has |dy| = 21, so 21 pixels.
    QCOMPARE(forward.size(), xMajor ? std::abs(dx) : std::abs(dy));
    for (const QPoint p : forward) {
        // t is the fraction of the way along the major axis, measured from a.
        const double t = xMajor ? double(p.x() - a.x) / dx : double(p.y() - a.y) / dy;
        // The exact minor coordinate at that fraction. For shallow (3, 4) to (40, 17) at x 10, t =
        // 7/37 and minor = 4 + 91/37 ≈ 6.46. Only y 6 lies within 0.5 of that, since y 7 is 0.54
        // away.
        const double minor = xMajor ? a.y + t * dy : a.x + t * dx;
        QVERIFY2(std::abs((xMajor ? p.y() : p.x()) - minor) <= 0.5,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    }
}

// At width 3 the stroke covers one pixel on each side of the line and one pixel past each end, and
// the end pixel itself is now covered.
void QtCanvasTest::thickLineIsCentredAndReachesOnePixelBeyondBothEnds_data() {
    QTest::addColumn<diagrams::Point>("from");
    QTest::addColumn<diagrams::Point>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    // (10, 20) to (16, 20) grows to x 9..17 and y 19..21. The leftward row covers the same block,
    // so direction does not matter.
    QTest::newRow("rightwards") << diagrams::Point{10, 20} << diagrams::Point{16, 20}
                                << Block(9, 19, 17, 21);
    QTest::newRow("leftwards") << diagrams::Point{16, 20} << diagrams::Point{10, 20}
                               << Block(9, 19, 17, 21);
    // (5, 8) to (5, 3) gives x 4..6 and y 2..9: the ends 3 and 8 each extend by one.
    QTest::newRow("upwards") << diagrams::Point{5, 8} << diagrams::Point{5, 3} << Block(4, 2, 6, 9);
    // A spectral line from the zero line up to its tip.
    QTest::newRow("spectral line")
        << diagrams::Point{40, 45} << diagrams::Point{40, 28} << Block(39, 27, 41, 46);
}

void QtCanvasTest::thickLineIsCentredAndReachesOnePixelBeyondBothEnds() {
    QFETCH(diagrams::Point, from);
    QFETCH(diagrams::Point, to);
    QFETCH(QList<QPoint>, pixels);
    // Compares the exact covered block; colour is not checked here.
    QCOMPARE(Ink(LineImage(from, to, 3)), Sorted(pixels));
}

void QtCanvasTest::slantedThickLineDoesNotDependOnTheDirection() {
    // Only requires the two directions to produce the same pixels; no exact pixel set is given for
    // the slanted thick line.
    QCOMPARE(Ink(LineImage({10, 30}, {13, 9}, 3)), Ink(LineImage({13, 9}, {10, 30}, 3)));
}

void QtCanvasTest::zeroLengthLineDrawsNothing() {
    // A line whose start equals its end inks nothing, at either width, even though a thin line
    // normally inks its start pixel.
    for (const int width : {1, 3}) {
        QVERIFY2(Ink(LineImage({20, 20}, {20, 20}, width)).isEmpty(),
                 qPrintable(QStringLiteral("width %1").arg(width)));
    }
    // The dotted style also leaves a zero-length line empty.
    QVERIFY(Ink(LineImage({20, 20}, {20, 20}, 1, PenStyle::Dotted)).isEmpty());
}

void QtCanvasTest::dottedLineAlternatesFromItsStart_data() {
    QTest::addColumn<diagrams::Point>("from");
    QTest::addColumn<diagrams::Point>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    QList<QPoint> rightwards;
    // Every third pixel starting at 10; 40 is the end and is excluded, so the last dot is 37.
    for (int x = 10; x < 40; x += 3) {
        rightwards.append(QPoint(x, 20));
    }
    QList<QPoint> leftwards;
    // Leftward the pattern starts at 40 and runs 40, 37, ..., 13, so it is not the mirror image of
    // the rightward row.
    for (int x = 40; x > 10; x -= 3) {
        leftwards.append(QPoint(x, 20));
    }
    QList<QPoint> downwards;
    // Vertical line at x 50: dots at y 2, 5, ..., 38.
    for (int y = 2; y < 40; y += 3) {
        downwards.append(QPoint(50, y));
    }
    QList<QPoint> fromOutside;
    // The pattern is counted from the real start at -5, not from the image's left edge, so the
    // first visible dot is at x 1 and not x 0.
    for (int x = 1; x < 40; x += 3) { // -5, -2 lie outside the image
        fromOutside.append(QPoint(x, 20));
    }
    QList<QPoint> leftwardsFromOutside;
    // From 71 the visible dots are 62, 59, ..., 14.
    for (int x = 62; x > 10; x -= 3) { // 71, 68, 65 lie outside the 64-pixel image
        leftwardsFromOutside.append(QPoint(x, 20));
    }
    QTest::newRow("rightwards") << diagrams::Point{10, 20} << diagrams::Point{40, 20} << rightwards;
    QTest::newRow("rightwards from outside")
        << diagrams::Point{-5, 20} << diagrams::Point{40, 20} << fromOutside;
    QTest::newRow("leftwards from outside")
        << diagrams::Point{71, 20} << diagrams::Point{10, 20} << leftwardsFromOutside;
    // Same phase as the start at -5, so the same visible dots must appear: the pattern is counted
    // from a start two billion pixels away without drifting.
    QTest::newRow("from afar") << diagrams::Point{-2000000000, 20} << diagrams::Point{40, 20}
                               << fromOutside; // -2e9 = -5 - 3 * 666666665
    // Every third pixel of the line y = 5 + (x - 2) / 4 rounded: (2, 5), (5, 6), (8, 7).
    QTest::newRow("slanted") << diagrams::Point{2, 5} << diagrams::Point{10, 7}
                             << QList<QPoint>{{2, 5}, {5, 6}, {8, 7}};
    // Horizontal and vertical rows that start inside the image.
    QTest::newRow("leftwards") << diagrams::Point{40, 20} << diagrams::Point{10, 20} << leftwards;
    // The vertical row, whose expected dots are x 50, y 2..38.
    QTest::newRow("downwards") << diagrams::Point{50, 2} << diagrams::Point{50, 40} << downwards;
}

void QtCanvasTest::dottedLineAlternatesFromItsStart() {
    QFETCH(diagrams::Point, from);
    QFETCH(diagrams::Point, to);
    QFETCH(QList<QPoint>, pixels);
    // One pixel on, two off, starting with the start pixel.
    QCOMPARE(Ink(LineImage(from, to, 1, PenStyle::Dotted)), Sorted(pixels));
}

// With a clear brush, Rectangle(left, top, right, bottom) outlines x left..right-1 and y
// top..bottom-1 and leaves the inside untouched.
void QtCanvasTest::rectangleOutlinesLeftToRightMinusOne() {
    QImage image = Paper();
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.Rectangle(10, 20, 16, 25);
    });
    // The outline of (10, 20, 16, 25) is the block x 10..15, y 20..24 with its inside, x 11..14, y
    // 21..23, removed.
    QCOMPARE(Ink(image), Sorted(Without(Block(10, 20, 15, 24), Block(11, 21, 14, 23))));
}

void QtCanvasTest::thickTipSquareIsCentredOnTheOutline() {
    // The square around a spectral tip (X, Y): Rectangle(X-2, Y-2, X+3, Y+3) with the
    // 3-pixel pen, brush clear. Its 1-pixel outline would be X-2..X+2; the thick pen
    // covers one pixel either side of it, leaving only the tip pixel inside.
    const Color voltage{0, 128, 0};
    QImage image = Paper();
    Draw(image, [&](app::QtCanvas& canvas) {
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.SetPenWidth(3);
        canvas.SetPenColor(voltage);
        canvas.Rectangle(20 - 2, 30 - 2, 20 + 3, 30 + 3);
    });
    // With the tip at (20, 30): the 1-pixel outline would be x 18..22, y 28..32; the 3-pixel pen
    // widens it to x 17..23, y 27..33, and only (20, 30) stays paper.
    QCOMPARE(Ink(image), Sorted(Without(Block(17, 27, 23, 33), {QPoint(20, 30)})));
    // The outer corners must be in the full pen colour: the thick pen's corners are square, not
    // rounded, and have no grey.
    QCOMPARE(image.pixel(17, 27), Rgb(voltage));
    QCOMPARE(image.pixel(23, 33), Rgb(voltage));
}

// With a solid brush, the pen draws the same outline as with a clear brush and the brush fills
// strictly inside it. Nothing outside x 10..15, y 20..24 is touched.
void QtCanvasTest::solidBrushFillsInsideTheOutline() {
    const Color pen{0, 0, 255};
    const Color brush{255, 0, 0};
    QImage image = Paper();
    Draw(image, [&](app::QtCanvas& canvas) {
        canvas.SetPenColor(pen);
        canvas.SetBrushColor(brush);
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        canvas.Rectangle(10, 20, 16, 25);
    });
    // The whole block is inked, so no paper row or column is left between the outline and the
    // fill.
    QCOMPARE(Ink(image), Sorted(Block(10, 20, 15, 24)));
    for (const QPoint p : Block(10, 20, 15, 24)) {
        // Inside means off the outline: x 11..14 and y 21..23.
        const bool inside = p.x() > 10 && p.x() < 15 && p.y() > 20 && p.y() < 24;
        QCOMPARE(image.pixel(p), inside ? Rgb(brush) : Rgb(pen));
    }
}

void QtCanvasTest::surfaceClearFillsExactlyTheDrawingArea() {
    // Pen and brush both in the window colour over a 1024 x 740 window image.
    const QRgb before = qRgb(128, 128, 128);
    // Grey paper, so any pixel the rectangle misses stays grey and can be told apart from white.
    QImage image = Paper(1024, 740, before);
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetPenColor(diagrams::kWhite);
        canvas.SetBrushColor(diagrams::kWhite);
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        // Right edge 1020 is excluded, giving x 222..1019. The bottom 740 equals the image height,
        // so every row is covered.
        canvas.Rectangle(222, 0, 1020, 740);
    });
    for (int y = 0; y < 740; ++y) {
        for (int x = 0; x < 1024; ++x) {
            // Every pixel must be either white, inside the cleared columns, or still grey; QFAIL
            // reports the first wrong pixel's coordinates.
            const bool cleared = x >= 222 && x <= 1019;
            if (image.pixel(x, y) != (cleared ? qRgb(255, 255, 255) : before)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }
}

void QtCanvasTest::emptyRectangleDrawsNothing() {
    QImage image = Paper();
    Draw(image, [](app::QtCanvas& canvas) {
        // A solid red brush is set, so any fill that appeared would show.
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        canvas.SetBrushColor({255, 0, 0});
        // Zero width.
        canvas.Rectangle(10, 10, 10, 20);
        // Zero height.
        canvas.Rectangle(10, 20, 20, 20);
        // Left greater than right: drawn as nothing rather than with the corners swapped.
        canvas.Rectangle(20, 10, 10, 20);
    });
    QVERIFY(Ink(image).isEmpty());
}

void QtCanvasTest::letterGothicMapsToSixPixelMonospace() {
    // The mapped request in the next checks starts from a height of 15.
    const QFont font = app::QtCanvas::MapFont("Letter Gothic", 15);
    // Noto Mono (fonts-noto-mono): its zero has neither dot nor slash, so at 10 pixels it
    // stays apart from 8 and 6. Fully hinted and antialiased in grey levels.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Noto Mono"));
    // Asks for full hinting.
    QCOMPARE(font.hintingPreference(), QFont::PreferFullHinting);
    // Of the two antialias flags, only NoSubpixelAntialias may be set, so glyphs get grey-level
    // antialiasing but no colour fringes.
    QCOMPARE(font.styleStrategy() & (QFont::NoAntialias | QFont::NoSubpixelAntialias),
             QFont::NoSubpixelAntialias);
    const QFontMetrics metrics(font);
    // The widest header of the power table must fit the 165 pixels of its column.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("NUR GLEICHE FREQUENZEN: m=n")), 162);
    // Narrow and wide letters both advance 6 pixels, so the mapped font is monospaced at that
    // width.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("i")), 6);
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("W")), 6);

    // Other fonts keep their name and take the height as pixel size.
    const QFont arial = app::QtCanvas::MapFont("Arial", 15);
    QCOMPARE(arial.family(), QStringLiteral("Arial"));
    QCOMPARE(arial.pixelSize(), 15);
}

void QtCanvasTest::installedLetterGothicKeepsItsHeight() {
    // ctest runs this once more with a font configuration that has a "Letter Gothic".
    if (!QFontDatabase::families().contains(QStringLiteral("Letter Gothic"))) {
        QSKIP("no Letter Gothic installed");
    }
    const QFont font = app::QtCanvas::MapFont("Letter Gothic", 15);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Letter Gothic"));
    QCOMPARE(font.pixelSize(), 15);
    // Checked both on the request and on the font actually resolved.
    QCOMPARE(QFontInfo(font).pixelSize(), 15);
}

void QtCanvasTest::textIsPlacedByTopLeftCornerWithoutBackground() {
    // Yellow paper, so any opaque background box behind the text would stand out against it.
    const QRgb paper = qRgb(255, 255, 0);
    const Color blue{0, 0, 255};
    QImage image = Paper(64, 48, paper);
    Draw(image, [&](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.SetFontColor(blue);
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.TextOut(20, 30, "H");
    });

    QFont mono(QStringLiteral("Noto Mono"));
    mono.setPixelSize(10);
    // TextOut's y is the top of the text cell, so the baseline lies one ascent of the 10-pixel
    // mapped font below it.
    const int baseline = 30 + QFontMetrics(mono).ascent();

    const QList<QPoint> ink = Ink(image, paper);
    QVERIFY(!ink.isEmpty());
    // Sentinels beyond any pixel, replaced by the first ink pixel.
    int left = 1000;
    int right = -1;
    int top = 1000;
    int bottom = -1;
    for (const QPoint p : ink) {
        // No background box: every pixel is the blue laid over the paper, at most in full.
        const QRgb pixel = image.pixel(p);
        // Blue blended over yellow at coverage a gives red = green = 255(1 - a) and blue = 255a,
        // so red + blue = 255, with ±1 allowed for rounding. A white or other box behind the text
        // would break this.
        QVERIFY2(qRed(pixel) == qGreen(pixel) && std::abs(qRed(pixel) + qBlue(pixel) - 255) <= 1,
                 qPrintable(QString::number(pixel, 16)));
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        // Faint antialias fringes may fall below the baseline; only pixels with blue above 64
        // count toward the bottom.
        if (qBlue(pixel) > 64) { // more than a faint edge
            bottom = std::max(bottom, p.y());
        }
    }
    // The glyph stays inside its 6-pixel cell, x 20..25.
    QVERIFY2(left >= 20 && right < 26, qPrintable(QStringLiteral("x %1..%2").arg(left).arg(right)));
    QVERIFY2(top >= 30, qPrintable(QString::number(top)));
    // The stems of "H" stand on the baseline.
    QCOMPARE(bottom, baseline - 1);
}

void QtCanvasTest::tableHeaderFitsItsColumn() {
    // Column 3's header starts at x 357; the next column's line is at x 522.
    QImage image = Paper(1024, 400);
    // Draws in kInk on white paper, so Ink finds every glyph pixel.
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.TextOut(357, 341, "NUR GLEICHE FREQUENZEN: m=n");
    });
    const QList<QPoint> ink = Ink(image);
    int right = -1;
    for (const QPoint p : ink) {
        right = std::max(right, p.x());
    }
    // The last ink column must lie from x 507 up to 518, well left of the line at 522.
    QVERIFY2(right >= 357 + 150 && right < 357 + 162, qPrintable(QString::number(right)));
}

void QtCanvasTest::utf8TextIsDecoded() {
    // "Ø_nu", "S1² = " and "Uneff·Ineff" in UTF-8, drawn like Qt draws the same characters.
    const char* const text = "\xC3\x98_nu S1\xC2\xB2 = U\xC2\xB7I";
    // The same bytes drawn through the canvas.
    QImage viaCanvas = Paper(200, 30);
    Draw(viaCanvas, [&](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.TextOut(5, 5, text);
    });

    // The reference: the same characters given to QPainter as UTF-16, with the canvas's mapped
    // font.
    QImage direct = Paper(200, 30);
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = app::QtCanvas::MapFont("Letter Gothic", 15);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 0));
        // drawText takes the baseline, so it adds the ascent to match TextOut's top-left placement
        // at (5, 5).
        painter.drawText(5, 5 + QFontMetrics(font).ascent(),
                         QString::fromUtf16(u"\u00D8_nu S1\u00B2 = U\u00B7I"));
    }
    // Requires ink first, so two blank images cannot pass as equal.
    QVERIFY(!Ink(viaCanvas).isEmpty());
    QCOMPARE(Ink(viaCanvas), Ink(direct));
}

void QtCanvasTest::farAwayLineIsDrawnAsTheSameLineShort_data() {
    QTest::addColumn<diagrams::Point>("farFrom");
    QTest::addColumn<diagrams::Point>("farTo");
    QTest::addColumn<diagrams::Point>("shortFrom");
    QTest::addColumn<diagrams::Point>("shortTo");

    // Phase tips of +-1e10 degrees lie 2e9 pixels from the 0-degree line at y 118.
    QTest::newRow("phase line far above")
        << diagrams::Point{770, 118} << diagrams::Point{770, 118 - 2000000000}
        << diagrams::Point{770, 118} << diagrams::Point{770, -40};
    // The short end at 900 already lies below the 740-pixel image.
    QTest::newRow("phase line far below")
        << diagrams::Point{840, 118} << diagrams::Point{840, 118 + 2000000000}
        << diagrams::Point{840, 118} << diagrams::Point{840, 900};
    // The far end is offset (1e9, 2e9), the same direction as (500, 1000), so (510, 1010) lies on
    // the same line and below the image.
    QTest::newRow("slope 2 leaving the image")
        << diagrams::Point{10, 10} << diagrams::Point{10 + 1000000000, 10 + 2000000000}
        << diagrams::Point{10, 10} << diagrams::Point{510, 1010};
    // Coming from afar, the start pixel is off the image, so only the visible part has to match.
    QTest::newRow("slope 2 coming from afar")
        << diagrams::Point{10 + 1000000000, 10 + 2000000000} << diagrams::Point{10, 10}
        << diagrams::Point{510, 1010} << diagrams::Point{10, 10};
    // Both lines lie on y = x + 30. (-100, -70) and (2000, 2030) are outside the 1024 x 740 image
    // at both ends.
    QTest::newRow("diagonal from afar to afar")
        << diagrams::Point{-1000000000, -999999970} << diagrams::Point{1000000000, 1000000030}
        << diagrams::Point{-100, -70} << diagrams::Point{2000, 2030};
    // y = 20 + (x - 10) / 3, through whole points only where x - 10 is a multiple of 3.
    QTest::newRow("slope 1/3 from afar to afar")
        << diagrams::Point{-1999999988, -666666646} << diagrams::Point{2100000010, 700000020}
        << diagrams::Point{-20, 10} << diagrams::Point{1210, 420};
    // Leftward from x 2e9 to -2e9; the short version runs from 2000 to -10, also beyond both
    // sides.
    QTest::newRow("horizontal across")
        << diagrams::Point{2000000000, 50} << diagrams::Point{-2000000000, 50}
        << diagrams::Point{2000, 50} << diagrams::Point{-10, 50};
}

void QtCanvasTest::farAwayLineIsDrawnAsTheSameLineShort() {
    QFETCH(diagrams::Point, farFrom);
    QFETCH(diagrams::Point, farTo);
    QFETCH(diagrams::Point, shortFrom);
    QFETCH(diagrams::Point, shortTo);
    // Each pair is compared at both pen widths.
    for (const int width : {1, 3}) {
        // Both images are 1024 x 740, the window size the far coordinates come from.
        const QImage far = LineImage(farFrom, farTo, width, PenStyle::Solid, 1024, 740);
        const QImage near = LineImage(shortFrom, shortTo, width, PenStyle::Solid, 1024, 740);
        // The short line must show, so the comparison is not between two blank images.
        QVERIFY(!Ink(near).isEmpty());
        // Whole images are compared, so even the exact pixel steps of the clipped far line must
        // match the short line.
        QVERIFY2(far == near, qPrintable(QStringLiteral("width %1").arg(width)));
    }
}

void QtCanvasTest::farAwayRectangles() {
    QImage image = Paper(1024, 740);
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        // Both tip squares use the thick pen, as the spectral tips do.
        canvas.SetPenWidth(3);
        // The square around a phase tip 2e9 pixels below the image.
        canvas.Rectangle(768, 2000000116, 773, 2000000121);
        canvas.Rectangle(768, -1999999884, 773, -1999999879);
        canvas.SetPenWidth(1);
        // A band reaching far out on both sides: only its top and bottom edges show.
        canvas.Rectangle(-2000000000, 10, 2000000000, 20);
    });
    // Only the band's outline rows 10 and 19 show (the bottom 20 is excluded), across the full
    // width 0..1023.
    QCOMPARE(Ink(image), Sorted(Block(0, 10, 1023, 10) + Block(0, 19, 1023, 19)));
}

void QtCanvasTest::stateChangesReachThePainter() {
    const Color red{255, 0, 0};
    const Color green{0, 128, 0};
    const Color blue{0, 0, 255};
    QImage image = Paper(200, 60);
    Draw(image, [&](app::QtCanvas& canvas) {
        // Each state setter is followed by a drawing that depends on it, checking that every
        // change takes effect at once.
        canvas.SetFont("Letter Gothic", 15);
        canvas.SetPenColor(red);
        canvas.MoveTo(0, 5);
        canvas.LineTo(100, 5);
        canvas.SetFontColor(blue);
        canvas.TextOut(0, 20, "H");
        canvas.MoveTo(0, 10); // the line after a text keeps the pen's colour
        canvas.LineTo(100, 10);
        canvas.SetPenColor(green);
        canvas.SetPenWidth(3);
        canvas.MoveTo(0, 40);
        canvas.LineTo(100, 40);
        canvas.SetPenWidth(1);
        canvas.SetPenStyle(PenStyle::Dotted);
        canvas.MoveTo(0, 50);
        canvas.LineTo(100, 50);
        canvas.SetFontColor(red);
        canvas.TextOut(120, 20, "H");
    });
    // Red lines at y 5 and, after the blue text, at y 10: a font colour does not change the line
    // colour.
    QCOMPARE(image.pixel(50, 5), Rgb(red));
    QCOMPARE(image.pixel(50, 10), Rgb(red));
    // The green line at y 40 at width 3 covers rows 39..41.
    QCOMPARE(image.pixel(50, 39), Rgb(green));
    QCOMPARE(image.pixel(50, 41), Rgb(green));
    // The dotted line keeps the green pen colour: on at x 0, off at 1, on again at 3.
    QCOMPARE(image.pixel(0, 50), Rgb(green));
    QCOMPARE(image.pixel(1, 50), kPaper);
    QCOMPARE(image.pixel(3, 50), Rgb(green));

    // Text pixels in rows 20..34, split at x 110 between the blue "H" at 0 and the red "H" at 120.
    QSet<QRgb> firstText;
    QSet<QRgb> secondText;
    for (const QPoint p : Ink(image)) {
        if (p.y() >= 20 && p.y() < 35) {
            (p.x() < 110 ? firstText : secondText).insert(image.pixel(p));
        }
    }
    // Antialiased: the font colour over the paper, the more the more a glyph covers a
    // pixel (the paper's 255 at least halved where a stem lies); no other colour.
    int firstDarkest = 255;
    // Blue over white leaves blue at 255 and lowers red and green equally.
    for (const QRgb pixel : firstText) {
        QVERIFY(qRed(pixel) == qGreen(pixel) && qBlue(pixel) == 255);
        firstDarkest = std::min(firstDarkest, qRed(pixel));
    }
    // A stem covers at least half of some pixel, so the text is not drawn too faint.
    QVERIFY(firstDarkest < 128);
    int secondDarkest = 255;
    for (const QRgb pixel : secondText) {
        // Red over white: red stays 255, and green and blue fall together.
        QVERIFY(qGreen(pixel) == qBlue(pixel) && qRed(pixel) == 255);
        secondDarkest = std::min(secondDarkest, qGreen(pixel));
    }
    QVERIFY(secondDarkest < 128);
}

void QtCanvasTest::finishEndsPaintingAndDrawingResumes() {
    const Color red{255, 0, 0};
    QImage image = Paper();
    {
        app::QtCanvas canvas(image);
        // Constructing the canvas does not start painting; the first drawing does.
        QVERIFY(!canvas.IsPainting());
        canvas.SetPenColor(red);
        canvas.MoveTo(0, 5);
        canvas.LineTo(10, 5);
        QVERIFY(canvas.IsPainting());
        // While the canvas paints, the image itself reports active painting, so others cannot yet
        // use it as a finished picture.
        QVERIFY(image.paintingActive());

        // Finish ends painting, and what was drawn is now in the image.
        canvas.Finish();
        QVERIFY(!image.paintingActive());
        QCOMPARE(image.pixel(5, 5), Rgb(red));

        // The window may read or replace the picture between passes.
        image.fill(kPaper);
        // The line continues from (10, 5), where the previous LineTo ended, so the current
        // position survives Finish; drawing also restarts painting.
        canvas.LineTo(10, 15);
        QVERIFY(image.paintingActive());
    }
    // Destroying the canvas ends painting without a call to Finish.
    QVERIFY(!image.paintingActive()); // the destructor ends it too
    // The line before the fill is gone. The new line runs from (10, 5) to (10, 15), end excluded,
    // so it covers y 5..14.
    QCOMPARE(Ink(image), Block(10, 5, 10, 14));
    QCOMPARE(image.pixel(10, 10), Rgb(red));
}

void QtCanvasTest::noAntialiasedPixels() {
    // Lines, rectangles and dots, also those drawn after an (antialiased) text.
    const Color green{0, 128, 0};
    // A light blue used only for the text, so it can appear nowhere outside the text cell.
    const Color blue{166, 202, 240};
    // The region excluded from the colour count: x 18..147 and y 88..102, around 21 cells of 6 ×
    // 11 pixels from (20, 90).
    const QRect textCell(20 - 2, 90 - 2, 21 * 6 + 4, 11 + 4); // 21 characters
    QImage image = Paper(300, 120);
    Draw(image, [&](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.MoveTo(5, 5);
        canvas.LineTo(290, 37);
        canvas.SetPenWidth(3);
        canvas.SetPenColor(green);
        // Many short thick steps of a sine curve, where blended pixels would be most likely to
        // show.
        for (int x = 10; x < 290; ++x) {
            const int y = 60 + static_cast<int>(std::lround(40.0 * std::sin(x / 17.0)));
            canvas.LineTo(x, y);
        }
        canvas.Rectangle(100, 50, 105, 55);
        canvas.SetPenWidth(1);
        canvas.SetPenStyle(PenStyle::Dotted);
        canvas.MoveTo(3, 110);
        canvas.LineTo(297, 80);
        canvas.SetFontColor(blue);
        // The text is drawn in the middle of the sequence; the lines after it must still be drawn
        // without antialiasing.
        canvas.TextOut(20, 90, "S\xC2\xB2 = P\xC2\xB2 + Qf\xC2\xB2 + Qd\xC2\xB2 \xC3\x98");
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.MoveTo(150, 115);
        canvas.LineTo(290, 105);
        canvas.SetPenWidth(3);
        canvas.LineTo(160, 70);
    });
    // Collects every colour outside the text cell.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!textCell.contains(x, y)) {
                colours.insert(image.pixel(x, y));
            }
        }
    }
    // Only paper, black and green appear: no blended shade from lines, dots or rectangles, and no
    // text colour leaks outside its cell.
    QCOMPARE(colours, (QSet<QRgb>{kPaper, Rgb(kInk), Rgb(green)}));
}

namespace {

// Drawings that exercise every raster rule, for drawing at several ratios.
const std::vector<std::pair<const char*, std::function<void(app::QtCanvas&)>>>& Scenes() {
    // Built once and shared by the ratio tests. A scene can leave pen, brush and style changed for
    // whatever is drawn after it on the same canvas.
    static const std::vector<std::pair<const char*, std::function<void(app::QtCanvas&)>>> scenes{
        {"thin lines",
         [](app::QtCanvas& canvas) {
             canvas.Line(10, 30, 13, 9);
             canvas.Line(2, 5, 10, 7);
             canvas.Line(30, 10, 24, 16);
             canvas.Line(30, 40, 36, 34);
             canvas.Line(60, 2, 5, 30);
             canvas.Line(7, 7, 8, 7);
         }},
        {"dotted lines",
         [](app::QtCanvas& canvas) {
             canvas.SetPenStyle(PenStyle::Dotted);
             canvas.Line(2, 5, 10, 7);
             // A dotted line from two billion pixels away, to check that its phase is kept at
             // other ratios.
             canvas.Line(-2000000000, 20, 40, 20);
             canvas.Line(50, 2, 50, 40);
             canvas.Line(3, 45, 60, 30);
         }},
        {"thick lines",
         [](app::QtCanvas& canvas) {
             canvas.SetPenWidth(3);
             canvas.SetPenColor({0, 128, 0});
             canvas.Line(40, 45, 40, 28);
             canvas.Line(10, 30, 13, 9);
             canvas.MoveTo(2, 24);
             for (int x = 3; x < 62; ++x) {
                 canvas.LineTo(x, 24 + static_cast<int>(std::lround(15.0 * std::sin(x / 7.0))));
             }
             // A thick line running two billion pixels below the image.
             canvas.Line(20, 20, 20, 2000000000);
         }},
        {"rectangles",
         [](app::QtCanvas& canvas) {
             canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
             canvas.Rectangle(10, 20, 16, 25);
             canvas.SetPenWidth(3);
             canvas.SetPenColor({0, 0, 255});
             canvas.Rectangle(18, 28, 23, 33);
             canvas.SetPenWidth(1);
             canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
             canvas.SetBrushColor({255, 0, 0});
             canvas.Rectangle(30, 5, 41, 12);
             // A filled band reaching far beyond both sides.
             canvas.Rectangle(-2000000000, 40, 2000000000, 44);
             canvas.SetPenStyle(PenStyle::Dotted);
             canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
             // A dotted outline, to check how the dot pattern runs around corners.
             canvas.Rectangle(44, 15, 60, 30);
         }},
    };
    return scenes;
}

} // namespace

void QtCanvasTest::wholeRatioDrawsTheLogicalRasterInBlocks() {
    // At 2 and 3 device pixels per logical pixel, each logical pixel of a line, a
    // rectangle or a dot becomes a solid block: the picture at ratio 1, enlarged.
    for (const auto& [name, scene] : Scenes()) {
        // The reference at ratio 1 on 64 x 48 paper.
        QImage logical = Paper();
        Draw(logical, scene);
        for (const int ratio : {2, 3}) {
            // 128 x 96 at ratio 2 and 192 x 144 at ratio 3, with the same scene drawn in logical
            // coordinates.
            QImage device = PaperAt(ratio);
            Draw(device, scene);
            // Drawing must not change the image's ratio.
            QCOMPARE(device.devicePixelRatio(), qreal(ratio));
            // The comparison is then between device pixels, against the copy enlarged by the next
            // line.
            device.setDevicePixelRatio(1.0);
            // FastTransformation scales by nearest neighbour, so each logical pixel becomes a
            // block of ratio × ratio device pixels.
            const QImage enlarged = logical.scaled(logical.size() * ratio, Qt::IgnoreAspectRatio,
                                                   Qt::FastTransformation);
            QVERIFY2(device == enlarged,
                     qPrintable(QStringLiteral("%1 at %2").arg(name).arg(ratio)));
        }
    }
}

void QtCanvasTest::fractionalRatioKeepsEachLineWidth_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("175 %") << 1.75;
}

void QtCanvasTest::fractionalRatioKeepsEachLineWidth() {
    QFETCH(qreal, ratio);
    // Lines 1 and 3 pixels wide at every position modulo the ratio's period.
    QImage image = PaperAt(ratio, 120, 120);
    Draw(image, [](app::QtCanvas& canvas) {
        // Steps of 5 and 7 logical pixels place the eight lines of each kind at every fractional
        // device offset: the fractional offset repeats every 4 logical pixels at 1.25 and 1.75 and
        // every 2 at 1.5, and 5 and 7 are both odd.
        for (int i = 0; i < 8; ++i) {
            canvas.SetPenWidth(1);
            canvas.Line(2, 2 + 5 * i, 50, 2 + 5 * i);   // horizontal, y 2, 7, ..
            canvas.Line(60 + 5 * i, 2, 60 + 5 * i, 50); // vertical, x 60, 65, ..
            canvas.SetPenWidth(3);
            canvas.Line(4, 62 + 7 * i, 50, 62 + 7 * i);   // horizontal, y 62, 69, ..
            canvas.Line(62 + 7 * i, 62, 62 + 7 * i, 110); // vertical, x 62, 69, ..
        }
    });
    // Expected device widths, with halves rounded up. Thin: 1.25 → 1, 1.5 → 2, 1.75 → 2. Thick:
    // 3.75 → 4, 4.5 → 5, 5.25 → 5.
    const int thin = static_cast<int>(std::floor(ratio + 0.5));
    const int thick = static_cast<int>(std::floor(3 * ratio + 0.5));
    // The ink pixels across a line, or -1 where a pixel is neither ink nor paper.
    const auto inkAcross = [&image](int fixed, int from, int to, bool down) {
        int count = 0;
        for (int i = from; i < to; ++i) {
            const QRgb pixel = down ? image.pixel(fixed, i) : image.pixel(i, fixed);
            if (pixel != kPaper && pixel != Rgb(kInk)) {
                return -1;
            }
            count += pixel == Rgb(kInk) ? 1 : 0;
        }
        return count;
    };
    // Truncating conversion from logical to device coordinates.
    const auto device = [ratio](qreal logical) { return static_cast<int>(logical * ratio); };
    for (int i = 0; i < 8; ++i) {
        // A horizontal thin line at logical y is crossed down column 25, from 2 above it to 3
        // below. At 1.5 with i 0, that is device rows 0..6, which must hold 2 ink pixels.
        QCOMPARE(inkAcross(device(25), device(2 + 5 * i - 2), device(2 + 5 * i + 3), true), thin);
        QCOMPARE(inkAcross(device(25), device(60 + 5 * i - 2), device(60 + 5 * i + 3), false),
                 thin);
        // Thick lines get 3 logical pixels of margin above and 4 below, to include their wider
        // stroke.
        QCOMPARE(inkAcross(device(25), device(62 + 7 * i - 3), device(62 + 7 * i + 4), true),
                 thick);
        // Thick vertical lines are crossed along row 85, below the thin vertical lines, which end
        // at y 50.
        QCOMPARE(inkAcross(device(85), device(62 + 7 * i - 3), device(62 + 7 * i + 4), false),
                 thick);
    }
}

void QtCanvasTest::textKeepsItsPlaceAtEveryRatio_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        // Names each row by its ratio, such as 1.25.
        QTest::addRow("%g", ratio) << ratio;
    }
}

void QtCanvasTest::textKeepsItsPlaceAtEveryRatio() {
    QFETCH(qreal, ratio);
    // Column 3's header of the power table: 27 characters from x 357, 6 pixels each, so
    // it ends before the next column's line at x 522 whatever the ratio.
    QImage image = PaperAt(ratio, 540, 360);
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.TextOut(357, 341, "NUR GLEICHE FREQUENZEN: m=n");
    });
    // Bounds of the ink, gathered in device pixels.
    int left = image.width();
    int right = -1;
    int bottom = -1;
    for (const QPoint p : Ink(image)) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    // In logical pixels; a glyph's grey edge may reach a device pixel beyond its cell.
    const auto logical = [ratio](int device) { return device / ratio; };
    // The first ink lies within the first cell from 357; a grey edge may reach up to 0.6 pixel
    // before it.
    QVERIFY2(logical(left) > 356.4 && logical(left) < 359, qPrintable(QString::number(left)));
    // The right edge of the last ink must lie between 513 and 519 logical, inside the 162-pixel
    // text width.
    QVERIFY2(logical(right + 1) > 357 + 156 && logical(right + 1) <= 357 + 162,
             qPrintable(QString::number(right)));
    // Capitals stand on the baseline at 341 + 9; the tail of "Q" reaches below it, within
    // a pixel of the cell's bottom, 11 pixels down.
    QVERIFY2(logical(bottom + 1) > 341 + 9 && logical(bottom + 1) <= 341 + 12,
             qPrintable(QString::number(bottom)));
}

void QtCanvasTest::digitsAtRatioTwoDifferWhereTheyShould() {
    // At 200 % a digit is drawn from the font at 20 pixels, not as the 10-pixel glyph
    // doubled; and 0, 8 and 6 keep the features that tell them apart. In the digit's ink
    // box: the middle is empty only in 0, the upper right only in 6.
    struct Features {
        // Ink in the central strip of the digit's ink box.
        bool middle;
        // Ink near the right edge in the upper part of the box.
        bool upperRight;
    };
    // Finds the ink box first, so the regions scale with the glyph at any size.
    const auto features = [](const QImage& image) {
        int left = image.width();
        int right = -1;
        int top = image.height();
        int bottom = -1;
        for (const QPoint p : Ink(image)) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        // The fractions are of the box's width and height. A pixel counts as ink when its red is
        // below 128, which for black on white means at least half covered.
        const auto inkIn = [&](double x0, double x1, double y0, double y1) {
            const int width = right - left + 1;
            const int height = bottom - top + 1;
            for (int y = top + static_cast<int>(y0 * height); y < top + y1 * height; ++y) {
                for (int x = left + static_cast<int>(x0 * width); x < left + x1 * width; ++x) {
                    if (qRed(image.pixel(x, y)) < 128) {
                        return true;
                    }
                }
            }
            return false;
        };
        // Middle: 40..60 % across and 45..55 % down. Upper right: 70..100 % across and 20..35 %
        // down.
        return Features{inkIn(0.4, 0.6, 0.45, 0.55), inkIn(0.7, 1.0, 0.2, 0.35)};
    };
    const auto digit = [](qreal ratio, const char* text) {
        // 20 x 20 logical paper with the digit at (5, 5); at ratio 2 that is 40 x 40 device
        // pixels.
        QImage image = PaperAt(ratio, 20, 20);
        Draw(image, [text](app::QtCanvas& canvas) {
            canvas.SetFont("Letter Gothic", 15);
            canvas.TextOut(5, 5, text);
        });
        return image;
    };
    const QImage zero = digit(2.0, "0");
    const QImage eight = digit(2.0, "8");
    const QImage six = digit(2.0, "6");
    // The three digits must render differently.
    QVERIFY(zero != eight && eight != six && six != zero);
    QVERIFY(!features(zero).middle && features(zero).upperRight);
    QVERIFY(features(eight).middle && features(eight).upperRight);
    QVERIFY(features(six).middle && !features(six).upperRight);

    for (const char* text : {"0", "8", "6"}) {
        QImage doubled = digit(2.0, text);
        // Compared as plain 40 x 40 pixels with the nearest-neighbour enlargement of the ratio-1
        // digit.
        doubled.setDevicePixelRatio(1.0);
        const QImage enlarged =
            digit(1.0, text).scaled(40, 40, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Rendering at 20 pixels must not produce the 10-pixel glyph doubled.
        QVERIFY2(doubled != enlarged, text);
        // Finer than the enlarged bitmap: more grey levels along the outline.
        QSet<QRgb> fine;
        QSet<QRgb> coarse;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                fine.insert(doubled.pixel(x, y));
                coarse.insert(enlarged.pixel(x, y));
            }
        }
        // An enlarged bitmap keeps the grey levels it had at 10 pixels; a glyph rendered at 20
        // pixels should have more.
        QVERIFY2(fine.size() > coarse.size(), text);
    }
}

void QtCanvasTest::redrawAtAnotherRatio() {
    // Pen width, style and colour are reset after each scene, as Draw would leave them for the
    // next; brush and font state carry over.
    const auto scene = [](app::QtCanvas& canvas) {
        for (const auto& [name, draw] : Scenes()) {
            draw(canvas);
            canvas.SetPenWidth(1);
            canvas.SetPenStyle(PenStyle::Solid);
            canvas.SetPenColor(kInk);
        }
        canvas.SetFont("Letter Gothic", 15);
        canvas.TextOut(3, 33, "U0eff");
    };
    QImage image = Paper();
    // The canvas outlives several passes, so what it kept can be redrawn at new ratios.
    app::QtCanvas canvas(image);
    canvas.Fill({255, 255, 0});
    scene(canvas);
    canvas.Finish();
    // A copy of the result at ratio 1, for the return trip.
    const QImage atOne = image;

    // The reference drawn directly at ratio 2; the destructor ends its painting.
    QImage direct = PaperAt(2.0);
    {
        app::QtCanvas directCanvas(direct);
        directCanvas.Fill({255, 255, 0});
        scene(directCanvas);
    }
    // Changing the ratio redraws everything kept at ratio 2 and does not leave the image being
    // painted. The result must match a picture drawn at ratio 2 from the start, fill colour
    // included.
    canvas.SetDevicePixelRatio(2.0);
    QVERIFY(!image.paintingActive());
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image, direct);
    // Returning to 1 redraws the original pixels exactly.
    canvas.SetDevicePixelRatio(1.0);
    QCOMPARE(image, atOne);

    // Drawing goes on at the new ratio.
    canvas.SetDevicePixelRatio(2.0);
    // Logical row 47, x 0..63, becomes device rows 94..95 and columns 0..127.
    canvas.Line(0, 47, 64, 47);
    canvas.Finish();
    QCOMPARE(image.pixel(0, 94), Rgb(kInk));
    QCOMPARE(image.pixel(127, 95), Rgb(kInk));

    // What was there before the canvas drew is scaled, what it drew is drawn again.
    QImage grey = Paper(64, 48, qRgb(128, 128, 128));
    {
        app::QtCanvas greyCanvas(grey);
        // Logical x 10..19 on row 10 becomes device x 20..39 on rows 20..21; x 40 stays grey
        // because the end 20 is excluded.
        greyCanvas.Line(10, 10, 20, 10);
        greyCanvas.SetDevicePixelRatio(2.0);
    }
    QCOMPARE(grey.size(), QSize(128, 96));
    QCOMPARE(grey.pixel(0, 0), qRgb(128, 128, 128));
    QCOMPARE(grey.pixel(127, 95), qRgb(128, 128, 128));
    QCOMPARE(grey.pixel(20, 20), Rgb(kInk));
    QCOMPARE(grey.pixel(39, 21), Rgb(kInk));
    QCOMPARE(grey.pixel(40, 20), qRgb(128, 128, 128));
}

void QtCanvasTest::filledRectangleDropsWhatItCovers() {
    QImage image = Paper(200, 100);
    app::QtCanvas canvas(image);
    // Each Fill discards what was kept before it (see the count after the second Fill).
    canvas.Fill(diagrams::kWhite);
    canvas.SetFont("Letter Gothic", 15);
    canvas.TextOut(40, 40, "inside");
    canvas.Line(30, 30, 90, 60);
    canvas.TextOut(5, 40, "outside");
    canvas.SetPenWidth(3);
    // x 149..151 on the image, from row 10 down, lies within the rectangle's 20..159 by 0..99.
    canvas.Line(150, 10, 150, 2000000000); // far below, but within the band on the image
    canvas.SetPenWidth(1);
    // The count is four after these four drawings on top of the fill.
    QCOMPARE(canvas.KeptOperations(), std::size_t{4});

    canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
    // An opaque rectangle drops every kept operation it covers entirely: the "inside" text, both
    // lines, and the far-reaching thick line, whose visible part it covers. The "outside" text
    // starts at x 5, before the rectangle's left edge, so it stays.
    canvas.Rectangle(20, 0, 160, 100);
    // The text left of it is kept, and the rectangle itself.
    QCOMPARE(canvas.KeptOperations(), std::size_t{2});
    // A Fill discards everything kept, the rectangle included.
    canvas.Fill(diagrams::kWhite);
    QCOMPARE(canvas.KeptOperations(), std::size_t{0});
}

void QtCanvasTest::canvasKeepingNothingDrawsTheSamePixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5") << 1.5;
}

// A picture drawn anew at every size keeps nothing for a later ratio, and looks exactly as
// one drawn by a canvas that keeps everything.
void QtCanvasTest::canvasKeepingNothingDrawsTheSamePixels() {
    QFETCH(qreal, ratio);
    // The shared scenes plus a solid rectangle, text and a line far beyond both ends, over a
    // yellow fill.
    const auto scene = [](app::QtCanvas& canvas) {
        canvas.Fill({255, 255, 0});
        for (const auto& [name, draw] : Scenes()) {
            draw(canvas);
            canvas.SetPenWidth(1);
            canvas.SetPenStyle(PenStyle::Solid);
            canvas.SetPenColor(kInk);
        }
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        canvas.Rectangle(40, 30, 60, 44);
        canvas.SetFont("Letter Gothic", 15);
        canvas.TextOut(3, 33, "U0eff");
        canvas.Line(10, -2000000000, 12, 2000000000);
    };
    QImage kept = PaperAt(ratio);
    QImage notKept = PaperAt(ratio);
    // The default keeping mode, which keeps operations for later redrawing.
    app::QtCanvas keeping(kept);
    scene(keeping);
    keeping.Finish();
    QVERIFY(keeping.KeptOperations() > 0);
    // Draws the same way but keeps nothing.
    app::QtCanvas keepingNothing(notKept, app::QtCanvas::Keeping::Nothing);
    scene(keepingNothing);
    keepingNothing.Finish();
    QCOMPARE(keepingNothing.KeptOperations(), std::size_t{0});
    // Keeping or not makes no difference to the pixels drawn.
    QCOMPARE(notKept, kept);

    // At another ratio it has nothing to draw again: what it drew is scaled, not lost.
    keepingNothing.SetDevicePixelRatio(ratio * 2.0);
    // The expected result: the kept picture scaled by nearest neighbour to the canvas's new image
    // size, at the doubled ratio.
    QImage scaled = kept.scaled(notKept.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio * 2.0);
    // Both sides are converted to one format, so only pixel values decide the comparison.
    QCOMPARE(notKept.convertToFormat(QImage::Format_RGB32),
             scaled.convertToFormat(QImage::Format_RGB32));
}

void QtCanvasTest::madeImageAppearsWithTheFirstPass_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5") << 1.5;
}

// A window's start: filled with its colour, the surface cleared in it, shown at the screen's
// ratio. No picture is held until the first pass, which then looks as on a picture held
// from the start.
void QtCanvasTest::madeImageAppearsWithTheFirstPass() {
    QFETCH(qreal, ratio);
    const diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    const QSize window(1024, 740);
    const auto pass = [&colors](app::QtCanvas& canvas) {
        // The second example signal, drawn as a full pass after the surface is cleared.
        const analysis::ExampleSignal& example = analysis::ExampleSignals()[1];
        diagrams::DrawClearedPass(canvas, example.Voltage, example.Current, colors, {}, ".");
    };

    // A null image with a window size: the canvas has to make the picture itself.
    QImage image;
    app::QtCanvas canvas(image, window);
    // The fill, the surface clear, the ratio and Finish together make no image and keep nothing.
    canvas.Fill(colors.WindowColor);
    diagrams::ClearDrawingSurface(canvas, colors);
    canvas.SetDevicePixelRatio(ratio);
    canvas.Finish();
    QVERIFY(image.isNull());
    QVERIFY(!canvas.IsPainting());
    QCOMPARE(canvas.KeptOperations(), std::size_t{0});

    // The first pass makes the image, at the ratio set earlier.
    pass(canvas);
    canvas.Finish();

    // The same sequence drawn on an image that exists from the start; its pixels are left for the
    // fill to set.
    QImage held(window, QImage::Format_RGB32);
    app::QtCanvas heldCanvas(held);
    heldCanvas.Fill(colors.WindowColor);
    diagrams::ClearDrawingSurface(heldCanvas, colors);
    heldCanvas.SetDevicePixelRatio(ratio);
    pass(heldCanvas);
    heldCanvas.Finish();

    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.size(), held.size());
    // Deferring the image must not change the result: same ratio, size and pixels.
    QCOMPARE(image, held);

    // From then on it is the image of a canvas like any other: filled, it stays.
    canvas.Fill(colors.WindowColor);
    QVERIFY(!image.isNull());
    // Once made, a fill paints the window colour into the existing image.
    QCOMPARE(image.pixelColor(0, 0), app::ToQColor(colors.WindowColor));
}

void QtCanvasTest::eachDrawingThatShowsMakesTheImage_data() {
    QTest::addColumn<CanvasDrawing>("draw");
    QTest::addColumn<bool>("shows");
    // The window colour, the same grey that eachDrawingThatShowsMakesTheImage fills with.
    constexpr Color kWindow{192, 192, 192};
    constexpr Color kRed{255, 0, 0};
    // Adds a row with its name, its drawing, and whether that drawing should make the image.
    const auto row = [](const char* name, bool shows, CanvasDrawing draw) {
        QTest::newRow(name) << std::move(draw) << shows;
    };
    // A thick line in the window colour would look the same as the fill, so no image is made.
    row("line in the window colour", false, [](app::QtCanvas& canvas) {
        canvas.SetPenColor(kWindow);
        canvas.SetPenWidth(3);
        canvas.Line(1, 1, 30, 20);
    });
    row("line in ink", true, [](app::QtCanvas& canvas) { canvas.Line(1, 1, 30, 20); });
    // The default ink pen outlines a fill in the window colour, so the outline shows.
    row("outline in ink around a fill in the window colour", true, [](app::QtCanvas& canvas) {
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        canvas.SetBrushColor(kWindow);
        canvas.Rectangle(2, 2, 20, 20);
    });
    // The red fill shows even though the outline is invisible.
    row("red fill in a window-coloured outline", true, [](app::QtCanvas& canvas) {
        canvas.SetPenColor(kWindow);
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        canvas.SetBrushColor(kRed);
        canvas.Rectangle(2, 2, 20, 20);
    });
    // The brush is clear, so its red colour is never used.
    row("window-coloured outline, red brush but clear", false, [](app::QtCanvas& canvas) {
        canvas.SetPenColor(kWindow);
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.SetBrushColor(kRed);
        canvas.Rectangle(2, 2, 20, 20);
    });
    row("text in ink", true, [](app::QtCanvas& canvas) { canvas.TextOut(2, 2, "U"); });
    row("text in the window colour", false, [](app::QtCanvas& canvas) {
        canvas.SetFontColor(kWindow);
        canvas.TextOut(2, 2, "U");
    });
}

void QtCanvasTest::eachDrawingThatShowsMakesTheImage() {
    QFETCH(CanvasDrawing, draw);
    QFETCH(bool, shows);
    constexpr QRgb kWindow = qRgb(192, 192, 192);
    // Null image with a 64 x 48 window size; pen and font colours are set to ink before the
    // window-colour fill.
    QImage image;
    app::QtCanvas canvas(image, QSize(64, 48));
    canvas.SetPenColor(kInk);
    canvas.SetFontColor(kInk);
    canvas.SetFont("Liberation Sans", 13);
    canvas.Fill({192, 192, 192});
    draw(canvas);
    canvas.Finish();
    // The image is made exactly when the drawing would change something visible against the fill.
    QCOMPARE(!image.isNull(), shows);
    if (shows) {
        QCOMPARE(image.size(), QSize(64, 48));
        QVERIFY(!Ink(image, kWindow).isEmpty());
        // The corner is untouched by every drawing, so it shows that the made image was filled
        // with the window colour at full size.
        QCOMPARE(image.pixel(63, 47), kWindow);
    }
}

void QtCanvasTest::makeImageForAReader() {
    // Never filled: white, at the ratio set.
    QImage white;
    // A canvas over a null image with a 10 x 7 size and no fill.
    app::QtCanvas whiteCanvas(white, QSize(10, 7));
    whiteCanvas.SetDevicePixelRatio(2.0);
    // MakeImage reports success and makes 20 x 14 device pixels at ratio 2, all white.
    QVERIFY(whiteCanvas.MakeImage());
    QCOMPARE(white.size(), QSize(20, 14));
    QCOMPARE(white.devicePixelRatio(), 2.0);
    QVERIFY(Ink(white).isEmpty());

    // Filled: the last fill's colour, and drawing goes on on it.
    QImage image;
    app::QtCanvas canvas(image, QSize(64, 48));
    // Two fills: the made image takes only the last colour.
    canvas.Fill({0, 0, 255});
    canvas.Fill({255, 255, 0});
    QVERIFY(canvas.MakeImage());
    QCOMPARE(image.size(), QSize(64, 48));
    QVERIFY(Ink(image, qRgb(255, 255, 0)).isEmpty());
    // Drawing after MakeImage goes onto the made image: x 0..4, with the end 5 excluded.
    canvas.Line(0, 0, 5, 0);
    canvas.Finish();
    QCOMPARE(Ink(image, qRgb(255, 255, 0)), Block(0, 0, 4, 0));

    // An image handed over is left as it is; a null one without a size has nothing to make.
    QImage paper = Paper();
    app::QtCanvas paperCanvas(paper);
    // A non-null image handed over already exists, so MakeImage succeeds and leaves its size
    // unchanged.
    QVERIFY(paperCanvas.MakeImage());
    QCOMPARE(paper.size(), QSize(64, 48));
    QImage none;
    app::QtCanvas noneCanvas(none);
    // With neither an image nor a size, MakeImage fails, and drawing still leaves the image null.
    QVERIFY(!noneCanvas.MakeImage());
    noneCanvas.Line(0, 0, 5, 5);
    QVERIFY(none.isNull());
}

// Generates main to run every slot. The moc include is needed because the Q_OBJECT class is
// defined in this file.
QTEST_MAIN(QtCanvasTest)
#include "QtCanvasTest.moc"
