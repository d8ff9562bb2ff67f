// SPDX-License-Identifier: GPL-3.0-or-later
// The whole diagram pass of the start-up example drawn through QtCanvas into a window-sized
// image: the pixels that show the canvas honours what the pass asks for.
//
// Set QT_CANVAS_PASS_PNG to a file name to keep the picture for a look; the picture at
// device pixel ratio 2 goes to the same name with "@2x" before ".png".

#include <QImage>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "analysis/SignalCoefficients.h"
#include "canvas/QtCanvas.h"
#include "diagrams/ColorScheme.h"
#include "diagrams/DiagramPass.h"
#include "support/RecordingCanvas.h"

namespace {

constexpr QRgb kPanelGrey = 0xffc0c0c0u;
constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kVoltageGreen = 0xff008000u; // (0, 128, 0)
constexpr QRgb kCurrentBlue = 0xff0000ffu;  // (0, 0, 255)

struct Example {
    analysis::SignalSpectrum voltage = analysis::DefaultVoltage();
    analysis::SignalSpectrum current = analysis::DefaultCurrent();
    diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    diagrams::PowerHighlight highlight;

    // The surface cleared, then the pass, as the window runs it.
    void Draw(diagrams::Canvas& canvas) const {
        diagrams::DrawClearedPass(canvas, voltage, current, colors, highlight, ".");
    }
};

// A window-sized image at `ratio` device pixels per logical pixel with the example's pass.
QImage PassImage(int ratio) {
    QImage image(1024 * ratio, 740 * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kPanelGrey); // stands for the input panels left of the surface
    app::QtCanvas canvas(image);
    Example().Draw(canvas);
    canvas.Finish();
    return image;
}

// The cells of the pass's texts (10-pixel characters 6 wide), with a pixel around them for
// the grey edges of their glyphs.
QList<QRect> TextCells() {
    diagrams::RecordingCanvas recording;
    Example().Draw(recording);
    QList<QRect> cells;
    for (const diagrams::DrawOp& op : recording.Ops()) {
        if (op.kind == diagrams::DrawOp::Kind::Text) {
            const auto characters =
                QString::fromUtf8(op.text.data(), static_cast<qsizetype>(op.text.size())).size();
            cells.append(
                QRect(op.from.x - 1, op.from.y - 1, static_cast<int>(characters) * 6 + 2, 11 + 2));
        }
    }
    return cells;
}

bool InAnyOf(const QList<QRect>& cells, int x, int y) {
    for (const QRect& cell : cells) {
        if (cell.contains(x, y)) {
            return true;
        }
    }
    return false;
}

} // namespace

class DiagramPassPixelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clearsExactlyTheDrawingArea();
    void voltageCurveAtSampleColumns();
    void currentCurveAtItsStart();
    void timeAxisOfVoltagePlot();
    void dottedReferenceLineAlternates();
    void tipSquaresAroundTheVoltageTips();
    void thickTableSeparator();
    void noAntialiasedPixel();
    void ratioTwoIsTheSameRasterInBlocks();
    void ratioTwoTextsAreDrawnAtTheDeviceResolution();
    void redrawAtRatioTwoIsThePassDrawnThere();
    void canvasKeepsOnePassForRedrawing();

private:
    QImage image_;
    QImage image2_; // at device pixel ratio 2
    QList<QRect> textCells_;
};

void DiagramPassPixelTest::initTestCase() {
    image_ = PassImage(1);
    image2_ = PassImage(2);
    textCells_ = TextCells();
    QVERIFY(textCells_.size() > 100);
    const QString png = QString::fromLocal8Bit(qgetenv("QT_CANVAS_PASS_PNG"));
    if (!png.isEmpty()) {
        QVERIFY(image_.save(png, "PNG"));
        QString png2 = png;
        png2.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
        QVERIFY(image2_.save(png2, "PNG"));
    }
}

void DiagramPassPixelTest::clearsExactlyTheDrawingArea() {
    // x 222..1019, y 0..739 in the window colour; the corners are free of drawing.
    for (const int y : {0, 739}) {
        QCOMPARE(image_.pixel(221, y), kPanelGrey);
        QCOMPARE(image_.pixel(222, y), kWhite);
        QCOMPARE(image_.pixel(1019, y), kWhite);
        QCOMPARE(image_.pixel(1020, y), kPanelGrey);
    }
    for (int y = 0; y < 740; ++y) {
        QCOMPARE(image_.pixel(100, y), kPanelGrey);
        QCOMPARE(image_.pixel(1021, y), kPanelGrey);
    }
}

void DiagramPassPixelTest::voltageCurveAtSampleColumns() {
    // u = 50 sin t + 100 sin 3t between its sample extremes +-126.001 V, mapped to
    // y = 155 - nearest((u + 126.001) / 252.002 * 130):
    //   x 320 (t = 30 deg): u = 125  -> y 155 - nearest(129.48) = 26
    //   x 360 (t = 90 deg): u = -50  -> y 155 - nearest(39.21) = 116
    //   x 480 (t = 270 deg): u = 50  -> y 155 - nearest(90.79) = 64
    QCOMPARE(image_.pixel(320, 26), kVoltageGreen);
    QCOMPARE(image_.pixel(360, 116), kVoltageGreen);
    QCOMPARE(image_.pixel(480, 64), kVoltageGreen);
    // The 3-pixel pen covers one pixel either side across the curve at its turning point.
    QCOMPARE(image_.pixel(360, 115), kVoltageGreen);
    QCOMPARE(image_.pixel(360, 117), kVoltageGreen);
    QCOMPARE(image_.pixel(360, 119), kWhite);
}

void DiagramPassPixelTest::currentCurveAtItsStart() {
    // i(0) = 1.5811 sin(-71.565 deg) + 1.1043 sin(-83.66 deg) = -2.5975 A, just above the
    // minimum -2.63026 A: y = 325 - nearest(0.81) = 324, drawn over the value axis at x 300.
    QCOMPARE(image_.pixel(300, 324), kCurrentBlue);
    // The zero line of i(t) is at y 260, seen where the curve is far from it (x 270,
    // t = -45 deg: i = -0.724 A, y 278).
    QCOMPARE(image_.pixel(270, 259), kWhite);
    QCOMPARE(image_.pixel(270, 260), kBlack);
    QCOMPARE(image_.pixel(270, 261), kWhite);
}

void DiagramPassPixelTest::timeAxisOfVoltagePlot() {
    // The time axis at y 90 in the foreground colour, where the curve is far away (y 75..82).
    QCOMPARE(image_.pixel(250, 89), kWhite);
    QCOMPARE(image_.pixel(250, 90), kBlack);
    QCOMPARE(image_.pixel(250, 91), kWhite);
    QCOMPARE(image_.pixel(235, 90), kBlack); // its start at x 235
    QCOMPARE(image_.pixel(234, 90), kWhite);
    // The arrow tip (610, 90) is the end of the axis, so only the arrow strokes that start
    // there draw it.
    QCOMPARE(image_.pixel(610, 90), kBlack);
    QCOMPARE(image_.pixel(611, 90), kWhite);
    QCOMPARE(image_.pixel(609, 89), kBlack);
    QCOMPARE(image_.pixel(605, 85), kBlack);
    QCOMPARE(image_.pixel(604, 84), kWhite);
    QCOMPARE(image_.pixel(609, 91), kBlack);
}

void DiagramPassPixelTest::dottedReferenceLineAlternates() {
    // The +R line of the voltage's amplitude diagram, dotted from (698, 23) to (945, 23).
    for (int x = 712; x <= 760; ++x) {
        const QRgb expected = (x - 698) % 3 == 0 ? kBlack : kWhite;
        QVERIFY2(image_.pixel(x, 23) == expected, qPrintable(QString::number(x)));
    }
    // The -90 degree line of the voltage's phase diagram, from (768, 136) to (945, 136).
    for (int x = 780; x <= 830; ++x) {
        const QRgb expected = (x - 768) % 3 == 0 ? kBlack : kWhite;
        QVERIFY2(image_.pixel(x, 136) == expected, qPrintable(QString::number(x)));
    }
}

void DiagramPassPixelTest::tipSquaresAroundTheVoltageTips() {
    // n = 1: tip (770, 41); Rectangle(768, 39, 773, 44) with the 3-pixel pen covers
    // x 767..773, y 38..44.
    QCOMPARE(image_.pixel(767, 38), kVoltageGreen);
    QCOMPARE(image_.pixel(773, 38), kVoltageGreen);
    QCOMPARE(image_.pixel(767, 44), kVoltageGreen);
    QCOMPARE(image_.pixel(773, 44), kVoltageGreen);
    QCOMPARE(image_.pixel(766, 41), kWhite);
    QCOMPARE(image_.pixel(774, 41), kWhite);
    // n = 3 reaches the +R line: tip (910, 23).
    QCOMPARE(image_.pixel(907, 20), kVoltageGreen);
    QCOMPARE(image_.pixel(913, 26), kVoltageGreen);
    // n = 0 and n = 2 are zero: lines of length zero draw nothing, so inside their squares
    // around (700, 58) and (840, 58) the axes drawn before still show.
    QCOMPARE(image_.pixel(697, 55), kVoltageGreen);
    QCOMPARE(image_.pixel(700, 58), kBlack);
    QCOMPARE(image_.pixel(840, 58), kBlack);
    QCOMPARE(image_.pixel(843, 61), kVoltageGreen);
}

void DiagramPassPixelTest::thickTableSeparator() {
    // The 3-pixel separator above row (m 0, n 0) at y 391, and the 1-pixel one at y 404.
    for (const int x : {241, 600, 990}) {
        QCOMPARE(image_.pixel(x, 389), kWhite);
        QCOMPARE(image_.pixel(x, 390), kBlack);
        QCOMPARE(image_.pixel(x, 391), kBlack);
        QCOMPARE(image_.pixel(x, 392), kBlack);
        QCOMPARE(image_.pixel(x, 404), kBlack);
        QCOMPARE(image_.pixel(x, 403), kWhite);
        QCOMPARE(image_.pixel(x, 405), kWhite);
    }
    // The double frame: x 238 and 240, 995 and 997.
    QCOMPARE(image_.pixel(238, 500), kBlack);
    QCOMPARE(image_.pixel(239, 500), kWhite);
    QCOMPARE(image_.pixel(240, 500), kBlack);
    QCOMPARE(image_.pixel(997, 500), kBlack);
    QCOMPARE(image_.pixel(998, 500), kWhite);
}

void DiagramPassPixelTest::noAntialiasedPixel() {
    // Texts are antialiased; everything else has exactly its colour.
    QSet<QRgb> colours;
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            if (!InAnyOf(textCells_, x, y)) {
                colours.insert(image_.pixel(x, y));
            }
        }
    }
    QCOMPARE(colours, (QSet<QRgb>{kPanelGrey, kWhite, kBlack, kVoltageGreen, kCurrentBlue}));
}

void DiagramPassPixelTest::ratioTwoIsTheSameRasterInBlocks() {
    // Away from the texts every device pixel (X, Y) at ratio 2 has the colour of the
    // logical pixel (X / 2, Y / 2) at ratio 1: every coordinate above holds, doubled.
    QCOMPARE(image2_.size(), QSize(2048, 1480));
    QCOMPARE(image2_.devicePixelRatio(), 2.0);
    int checked = 0;
    for (int y = 0; y < 1480; ++y) {
        for (int x = 0; x < 2048; ++x) {
            if (InAnyOf(textCells_, x / 2, y / 2)) {
                continue;
            }
            if (image2_.pixel(x, y) != image_.pixel(x / 2, y / 2)) {
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2)").arg(x).arg(y)));
            }
            ++checked;
        }
    }
    QVERIFY(checked > 2048 * 1480 * 3 / 4);
}

void DiagramPassPixelTest::ratioTwoTextsAreDrawnAtTheDeviceResolution() {
    // A text is not the ratio-1 bitmap doubled: many of its 2 x 2 blocks are not of one
    // colour, and it has grey levels of its own.
    int mixedBlocks = 0;
    int textBlocks = 0;
    QSet<QRgb> textColours1;
    QSet<QRgb> textColours2;
    for (const QRect& cell : textCells_) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QRgb a = image2_.pixel(2 * x, 2 * y);
                const bool mixed = image2_.pixel(2 * x + 1, 2 * y) != a ||
                                   image2_.pixel(2 * x, 2 * y + 1) != a ||
                                   image2_.pixel(2 * x + 1, 2 * y + 1) != a;
                mixedBlocks += mixed ? 1 : 0;
                textBlocks += a != kWhite || mixed ? 1 : 0;
                textColours1.insert(image_.pixel(x, y));
                textColours2.insert(a);
            }
        }
    }
    QVERIFY2(mixedBlocks > textBlocks / 2,
             qPrintable(QStringLiteral("%1 of %2").arg(mixedBlocks).arg(textBlocks)));
    QVERIFY(!textColours1.contains(textColours2));

    // Each text stands where it stands at ratio 1: its ink spans the same columns, to
    // within a logical pixel.
    for (const QRect& cell : textCells_) {
        int left1 = 100000;
        int right1 = -1;
        int left2 = 100000;
        int right2 = -1;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (image_.pixel(x, y) != kWhite) {
                    left1 = std::min(left1, x);
                    right1 = std::max(right1, x);
                }
            }
            for (int x = 2 * cell.left(); x <= 2 * cell.right() + 1; ++x) {
                if (image2_.pixel(x, 2 * y) != kWhite || image2_.pixel(x, 2 * y + 1) != kWhite) {
                    left2 = std::min(left2, x / 2);
                    right2 = std::max(right2, x / 2);
                }
            }
        }
        QVERIFY2(std::abs(left1 - left2) <= 1 && std::abs(right1 - right2) <= 1,
                 qPrintable(QStringLiteral("text at (%1, %2): %3..%4 against %5..%6")
                                .arg(cell.left() + 1)
                                .arg(cell.top() + 1)
                                .arg(left1)
                                .arg(right1)
                                .arg(left2)
                                .arg(right2)));
    }
}

void DiagramPassPixelTest::redrawAtRatioTwoIsThePassDrawnThere() {
    // The window keeps its canvas and has it draw the picture again when the window moves
    // to a screen with another ratio: no dialog, no new pass, the same picture.
    QImage image(1024, 740, QImage::Format_RGB32);
    app::QtCanvas canvas(image);
    canvas.Fill(diagrams::Color{192, 192, 192});
    Example().Draw(canvas);
    canvas.Finish();
    QCOMPARE(image, image_);

    canvas.SetDevicePixelRatio(2.0);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image, image2_);
    canvas.SetDevicePixelRatio(1.0);
    QCOMPARE(image, image_);
}

void DiagramPassPixelTest::canvasKeepsOnePassForRedrawing() {
    QImage image(1024, 740, QImage::Format_RGB32);
    app::QtCanvas canvas(image);
    canvas.Fill(diagrams::kWhite);
    Example().Draw(canvas);
    const std::size_t onePass = canvas.KeptOperations();
    QVERIFY(onePass > 100);
    for (int pass = 0; pass < 3; ++pass) {
        Example().Draw(canvas);
    }
    QCOMPARE(canvas.KeptOperations(), onePass);
}

QTEST_MAIN(DiagramPassPixelTest)
#include "DiagramPassPixelTest.moc"
