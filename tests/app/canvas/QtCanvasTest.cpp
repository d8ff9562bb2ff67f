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

#include "canvas/QtCanvas.h"

using diagrams::Color;
using diagrams::PenStyle;

Q_DECLARE_METATYPE(diagrams::Point)

namespace {

constexpr QRgb kPaper = 0xffffffu | 0xff000000u;
constexpr Color kInk{0, 0, 0};

QImage Paper(int width = 64, int height = 48, QRgb fill = kPaper) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QRgb Rgb(Color c) {
    return qRgb(c.r, c.g, c.b);
}

// Draws on `image` through a QtCanvas and finishes, so the image can be read.
void Draw(QImage& image, const std::function<void(app::QtCanvas&)>& draw) {
    app::QtCanvas canvas(image);
    canvas.SetPenColor(kInk);
    draw(canvas);
    canvas.Finish();
}

QList<QPoint> Sorted(QList<QPoint> points) {
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    return points;
}

// Every pixel that differs from `background`, row by row.
QList<QPoint> Ink(const QImage& image, QRgb background = kPaper) {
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
    points.removeIf([&](QPoint p) { return removed.contains(p); });
    return points;
}

QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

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
};

void QtCanvasTest::thinLineCoversStartToEndExclusive_data() {
    QTest::addColumn<diagrams::Point>("from");
    QTest::addColumn<diagrams::Point>("to");
    QTest::addColumn<QList<QPoint>>("pixels");

    QTest::newRow("rightwards") << diagrams::Point{10, 20} << diagrams::Point{16, 20}
                                << Block(10, 20, 15, 20);
    QTest::newRow("leftwards") << diagrams::Point{16, 20} << diagrams::Point{10, 20}
                               << Block(11, 20, 16, 20);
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
    QTest::newRow("one pixel rightwards")
        << diagrams::Point{7, 7} << diagrams::Point{8, 7} << QList<QPoint>{{7, 7}};
    QTest::newRow("one pixel leftwards")
        << diagrams::Point{8, 7} << diagrams::Point{7, 7} << QList<QPoint>{{8, 7}};
}

void QtCanvasTest::thinLineCoversStartToEndExclusive() {
    QFETCH(diagrams::Point, from);
    QFETCH(diagrams::Point, to);
    QFETCH(QList<QPoint>, pixels);

    const QImage image = LineImage(from, to, 1);
    QCOMPARE(Ink(image), Sorted(pixels));
    for (const QPoint p : pixels) {
        QCOMPARE(image.pixel(p), Rgb(kInk));
    }
}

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
    const QPoint pa(a.x, a.y);
    const QPoint pb(b.x, b.y);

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
    const int dy = b.y - a.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    QCOMPARE(forward.size(), xMajor ? std::abs(dx) : std::abs(dy));
    for (const QPoint p : forward) {
        const double t = xMajor ? double(p.x() - a.x) / dx : double(p.y() - a.y) / dy;
        const double minor = xMajor ? a.y + t * dy : a.x + t * dx;
        QVERIFY2(std::abs((xMajor ? p.y() : p.x()) - minor) <= 0.5,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    }
}

void QtCanvasTest::thickLineIsCentredAndReachesOnePixelBeyondBothEnds_data() {
    QTest::addColumn<diagrams::Point>("from");
    QTest::addColumn<diagrams::Point>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    QTest::newRow("rightwards") << diagrams::Point{10, 20} << diagrams::Point{16, 20}
                                << Block(9, 19, 17, 21);
    QTest::newRow("leftwards") << diagrams::Point{16, 20} << diagrams::Point{10, 20}
                               << Block(9, 19, 17, 21);
    QTest::newRow("upwards") << diagrams::Point{5, 8} << diagrams::Point{5, 3} << Block(4, 2, 6, 9);
    // A spectral line from the zero line up to its tip.
    QTest::newRow("spectral line")
        << diagrams::Point{40, 45} << diagrams::Point{40, 28} << Block(39, 27, 41, 46);
}

void QtCanvasTest::thickLineIsCentredAndReachesOnePixelBeyondBothEnds() {
    QFETCH(diagrams::Point, from);
    QFETCH(diagrams::Point, to);
    QFETCH(QList<QPoint>, pixels);
    QCOMPARE(Ink(LineImage(from, to, 3)), Sorted(pixels));
}

void QtCanvasTest::slantedThickLineDoesNotDependOnTheDirection() {
    QCOMPARE(Ink(LineImage({10, 30}, {13, 9}, 3)), Ink(LineImage({13, 9}, {10, 30}, 3)));
}

void QtCanvasTest::zeroLengthLineDrawsNothing() {
    for (const int width : {1, 3}) {
        QVERIFY2(Ink(LineImage({20, 20}, {20, 20}, width)).isEmpty(),
                 qPrintable(QStringLiteral("width %1").arg(width)));
    }
    QVERIFY(Ink(LineImage({20, 20}, {20, 20}, 1, PenStyle::Dotted)).isEmpty());
}

void QtCanvasTest::dottedLineAlternatesFromItsStart_data() {
    QTest::addColumn<diagrams::Point>("from");
    QTest::addColumn<diagrams::Point>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    QList<QPoint> rightwards;
    for (int x = 10; x < 40; x += 3) {
        rightwards.append(QPoint(x, 20));
    }
    QList<QPoint> leftwards;
    for (int x = 40; x > 10; x -= 3) {
        leftwards.append(QPoint(x, 20));
    }
    QList<QPoint> downwards;
    for (int y = 2; y < 40; y += 3) {
        downwards.append(QPoint(50, y));
    }
    QList<QPoint> fromOutside;
    for (int x = 1; x < 40; x += 3) { // -5, -2 lie outside the image
        fromOutside.append(QPoint(x, 20));
    }
    QList<QPoint> leftwardsFromOutside;
    for (int x = 62; x > 10; x -= 3) { // 71, 68, 65 lie outside the 64-pixel image
        leftwardsFromOutside.append(QPoint(x, 20));
    }
    QTest::newRow("rightwards") << diagrams::Point{10, 20} << diagrams::Point{40, 20} << rightwards;
    QTest::newRow("rightwards from outside")
        << diagrams::Point{-5, 20} << diagrams::Point{40, 20} << fromOutside;
    QTest::newRow("leftwards from outside")
        << diagrams::Point{71, 20} << diagrams::Point{10, 20} << leftwardsFromOutside;
    QTest::newRow("from afar") << diagrams::Point{-2000000000, 20} << diagrams::Point{40, 20}
                               << fromOutside; // -2e9 = -5 - 3 * 666666665
    // Every third pixel of the line y = 5 + (x - 2) / 4 rounded: (2, 5), (5, 6), (8, 7).
    QTest::newRow("slanted") << diagrams::Point{2, 5} << diagrams::Point{10, 7}
                             << QList<QPoint>{{2, 5}, {5, 6}, {8, 7}};
    QTest::newRow("leftwards") << diagrams::Point{40, 20} << diagrams::Point{10, 20} << leftwards;
    QTest::newRow("downwards") << diagrams::Point{50, 2} << diagrams::Point{50, 40} << downwards;
}

void QtCanvasTest::dottedLineAlternatesFromItsStart() {
    QFETCH(diagrams::Point, from);
    QFETCH(diagrams::Point, to);
    QFETCH(QList<QPoint>, pixels);
    // One pixel on, two off, starting with the start pixel.
    QCOMPARE(Ink(LineImage(from, to, 1, PenStyle::Dotted)), Sorted(pixels));
}

void QtCanvasTest::rectangleOutlinesLeftToRightMinusOne() {
    QImage image = Paper();
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.Rectangle(10, 20, 16, 25);
    });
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
    QCOMPARE(Ink(image), Sorted(Without(Block(17, 27, 23, 33), {QPoint(20, 30)})));
    QCOMPARE(image.pixel(17, 27), Rgb(voltage));
    QCOMPARE(image.pixel(23, 33), Rgb(voltage));
}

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
    QCOMPARE(Ink(image), Sorted(Block(10, 20, 15, 24)));
    for (const QPoint p : Block(10, 20, 15, 24)) {
        const bool inside = p.x() > 10 && p.x() < 15 && p.y() > 20 && p.y() < 24;
        QCOMPARE(image.pixel(p), inside ? Rgb(brush) : Rgb(pen));
    }
}

void QtCanvasTest::surfaceClearFillsExactlyTheDrawingArea() {
    // Pen and brush both in the window colour over a 1024 x 740 window image.
    const QRgb before = qRgb(128, 128, 128);
    QImage image = Paper(1024, 740, before);
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetPenColor(diagrams::kWhite);
        canvas.SetBrushColor(diagrams::kWhite);
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        canvas.Rectangle(222, 0, 1020, 740);
    });
    for (int y = 0; y < 740; ++y) {
        for (int x = 0; x < 1024; ++x) {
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
        canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
        canvas.SetBrushColor({255, 0, 0});
        canvas.Rectangle(10, 10, 10, 20);
        canvas.Rectangle(10, 20, 20, 20);
        canvas.Rectangle(20, 10, 10, 20);
    });
    QVERIFY(Ink(image).isEmpty());
}

void QtCanvasTest::letterGothicMapsToSixPixelMonospace() {
    const QFont font = app::QtCanvas::MapFont("Letter Gothic", 15);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Mono"));
    const QFontMetrics metrics(font);
    // The widest header of the power table must fit the 165 pixels of its column.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("NUR GLEICHE FREQUENZEN: m=n")), 162);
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
    QCOMPARE(QFontInfo(font).pixelSize(), 15);
}

void QtCanvasTest::textIsPlacedByTopLeftCornerWithoutBackground() {
    const QRgb paper = qRgb(255, 255, 0);
    const Color blue{0, 0, 255};
    QImage image = Paper(64, 48, paper);
    Draw(image, [&](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.SetFontColor(blue);
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.TextOut(20, 30, "H");
    });

    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(10);
    const int baseline = 30 + QFontMetrics(mono).ascent();

    const QList<QPoint> ink = Ink(image, paper);
    QVERIFY(!ink.isEmpty());
    int left = 1000;
    int right = -1;
    int top = 1000;
    int bottom = -1;
    for (const QPoint p : ink) {
        QCOMPARE(image.pixel(p), Rgb(blue)); // no background box, no grey edge
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    QVERIFY2(left >= 20 && right < 26, qPrintable(QStringLiteral("x %1..%2").arg(left).arg(right)));
    QVERIFY2(top >= 30, qPrintable(QString::number(top)));
    // "H" stands on the baseline.
    QCOMPARE(bottom, baseline - 1);
}

void QtCanvasTest::tableHeaderFitsItsColumn() {
    // Column 3's header starts at x 357; the next column's line is at x 522.
    QImage image = Paper(1024, 400);
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.TextOut(357, 341, "NUR GLEICHE FREQUENZEN: m=n");
    });
    const QList<QPoint> ink = Ink(image);
    int right = -1;
    for (const QPoint p : ink) {
        right = std::max(right, p.x());
    }
    QVERIFY2(right >= 357 + 150 && right < 357 + 162, qPrintable(QString::number(right)));
}

void QtCanvasTest::utf8TextIsDecoded() {
    // "Ø_nu", "S1² = " and "Uneff·Ineff" in UTF-8, drawn like Qt draws the same characters.
    const char* const text = "\xC3\x98_nu S1\xC2\xB2 = U\xC2\xB7I";
    QImage viaCanvas = Paper(200, 30);
    Draw(viaCanvas, [&](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.TextOut(5, 5, text);
    });

    QImage direct = Paper(200, 30);
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = app::QtCanvas::MapFont("Letter Gothic", 15);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(5, 5 + QFontMetrics(font).ascent(),
                         QString::fromUtf16(u"\u00D8_nu S1\u00B2 = U\u00B7I"));
    }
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
    QTest::newRow("phase line far below")
        << diagrams::Point{840, 118} << diagrams::Point{840, 118 + 2000000000}
        << diagrams::Point{840, 118} << diagrams::Point{840, 900};
    QTest::newRow("slope 2 leaving the image")
        << diagrams::Point{10, 10} << diagrams::Point{10 + 1000000000, 10 + 2000000000}
        << diagrams::Point{10, 10} << diagrams::Point{510, 1010};
    QTest::newRow("slope 2 coming from afar")
        << diagrams::Point{10 + 1000000000, 10 + 2000000000} << diagrams::Point{10, 10}
        << diagrams::Point{510, 1010} << diagrams::Point{10, 10};
    QTest::newRow("diagonal from afar to afar")
        << diagrams::Point{-1000000000, -999999970} << diagrams::Point{1000000000, 1000000030}
        << diagrams::Point{-100, -70} << diagrams::Point{2000, 2030};
    // y = 20 + (x - 10) / 3, through whole points only where x - 10 is a multiple of 3.
    QTest::newRow("slope 1/3 from afar to afar")
        << diagrams::Point{-1999999988, -666666646} << diagrams::Point{2100000010, 700000020}
        << diagrams::Point{-20, 10} << diagrams::Point{1210, 420};
    QTest::newRow("horizontal across")
        << diagrams::Point{2000000000, 50} << diagrams::Point{-2000000000, 50}
        << diagrams::Point{2000, 50} << diagrams::Point{-10, 50};
}

void QtCanvasTest::farAwayLineIsDrawnAsTheSameLineShort() {
    QFETCH(diagrams::Point, farFrom);
    QFETCH(diagrams::Point, farTo);
    QFETCH(diagrams::Point, shortFrom);
    QFETCH(diagrams::Point, shortTo);
    for (const int width : {1, 3}) {
        const QImage far = LineImage(farFrom, farTo, width, PenStyle::Solid, 1024, 740);
        const QImage near = LineImage(shortFrom, shortTo, width, PenStyle::Solid, 1024, 740);
        QVERIFY(!Ink(near).isEmpty());
        QVERIFY2(far == near, qPrintable(QStringLiteral("width %1").arg(width)));
    }
}

void QtCanvasTest::farAwayRectangles() {
    QImage image = Paper(1024, 740);
    Draw(image, [](app::QtCanvas& canvas) {
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.SetPenWidth(3);
        // The square around a phase tip 2e9 pixels below the image.
        canvas.Rectangle(768, 2000000116, 773, 2000000121);
        canvas.Rectangle(768, -1999999884, 773, -1999999879);
        canvas.SetPenWidth(1);
        // A band reaching far out on both sides: only its top and bottom edges show.
        canvas.Rectangle(-2000000000, 10, 2000000000, 20);
    });
    QCOMPARE(Ink(image), Sorted(Block(0, 10, 1023, 10) + Block(0, 19, 1023, 19)));
}

void QtCanvasTest::stateChangesReachThePainter() {
    const Color red{255, 0, 0};
    const Color green{0, 128, 0};
    const Color blue{0, 0, 255};
    QImage image = Paper(200, 60);
    Draw(image, [&](app::QtCanvas& canvas) {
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
    QCOMPARE(image.pixel(50, 5), Rgb(red));
    QCOMPARE(image.pixel(50, 10), Rgb(red));
    QCOMPARE(image.pixel(50, 39), Rgb(green));
    QCOMPARE(image.pixel(50, 41), Rgb(green));
    QCOMPARE(image.pixel(0, 50), Rgb(green));
    QCOMPARE(image.pixel(1, 50), kPaper);
    QCOMPARE(image.pixel(3, 50), Rgb(green));

    QSet<QRgb> firstText;
    QSet<QRgb> secondText;
    for (const QPoint p : Ink(image)) {
        if (p.y() >= 20 && p.y() < 35) {
            (p.x() < 110 ? firstText : secondText).insert(image.pixel(p));
        }
    }
    QCOMPARE(firstText, QSet<QRgb>{Rgb(blue)});
    QCOMPARE(secondText, QSet<QRgb>{Rgb(red)});
}

void QtCanvasTest::finishEndsPaintingAndDrawingResumes() {
    const Color red{255, 0, 0};
    QImage image = Paper();
    {
        app::QtCanvas canvas(image);
        QVERIFY(!canvas.IsPainting());
        canvas.SetPenColor(red);
        canvas.MoveTo(0, 5);
        canvas.LineTo(10, 5);
        QVERIFY(canvas.IsPainting());
        QVERIFY(image.paintingActive());

        canvas.Finish();
        QVERIFY(!image.paintingActive());
        QCOMPARE(image.pixel(5, 5), Rgb(red));

        // The window may read or replace the picture between passes.
        image.fill(kPaper);
        canvas.LineTo(10, 15);
        QVERIFY(image.paintingActive());
    }
    QVERIFY(!image.paintingActive()); // the destructor ends it too
    QCOMPARE(Ink(image), Block(10, 5, 10, 14));
    QCOMPARE(image.pixel(10, 10), Rgb(red));
}

void QtCanvasTest::noAntialiasedPixels() {
    const Color green{0, 128, 0};
    const Color blue{166, 202, 240};
    QImage image = Paper(300, 120);
    Draw(image, [&](app::QtCanvas& canvas) {
        canvas.SetFont("Letter Gothic", 15);
        canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
        canvas.MoveTo(5, 5);
        canvas.LineTo(290, 37);
        canvas.SetPenWidth(3);
        canvas.SetPenColor(green);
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
        canvas.TextOut(20, 90, "S\xC2\xB2 = P\xC2\xB2 + Qf\xC2\xB2 + Qd\xC2\xB2 \xC3\x98");
    });
    QCOMPARE(Colours(image), (QSet<QRgb>{kPaper, Rgb(kInk), Rgb(green), Rgb(blue)}));
}

QTEST_MAIN(QtCanvasTest)
#include "QtCanvasTest.moc"
