// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens of other device pixel ratios. The layout stays in logical pixels;
// the picture is drawn again at the ratio of the screen the window is on: its lines as the
// same raster in blocks, its texts at the device resolution. Moving the window shows no
// dialog and changes nothing else.
//
// Runs on three screens side by side: 100 % at x 0, 200 % at x 1920, 150 % at x 3840.
// Set HIGH_DPI_TEST_PNG to a file name ending in ".png" to keep what the window shows at
// 200 % and 150 % ("@2x" and "@1.5x" before ".png").

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

#include "FormTestSupport.h"
#include "diagrams/DiagramPass.h"
#include "support/RecordingCanvas.h"

using namespace testing_support;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);

bool MoveToScreen(app::TForm1& form, const QString& name) {
    QScreen* target = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            target = screen;
        }
    }
    if (!target) {
        return false;
    }
    form.move(target->geometry().topLeft() + QPoint(100, 100));
    return QTest::qWaitFor([&] {
        return form.screen() == target && form.devicePixelRatioF() == target->devicePixelRatio();
    });
}

// The cells of the texts the window's last pass drew, a pixel around each.
QList<QRect> TextCells(const app::TForm1& form) {
    diagrams::RecordingCanvas recording;
    diagrams::DrawPass(recording,
                       diagrams::DiagramInputs{form.State().Voltage(), form.State().Current(),
                                               form.State().VoltageEff(), form.State().CurrentEff(),
                                               form.State().Colors(), form.State().Highlight(),
                                               form.State().DecimalSeparator()});
    QList<QRect> cells;
    for (const diagrams::DrawOp& op : recording.Ops()) {
        if (op.kind == diagrams::DrawOp::Kind::Text) {
            const auto characters =
                QString::fromUtf8(op.text.data(), static_cast<qsizetype>(op.text.size())).size();
            cells.append(
                QRect(op.from.x - 1, op.from.y - 1, static_cast<int>(characters) * 6 + 2, 11 + 2) &
                QRect(0, 0, 1024, 740));
        }
    }
    return cells;
}

bool InAnyOf(const QList<QRect>& cells, int x, int y) {
    return std::any_of(cells.cbegin(), cells.cend(),
                       [x, y](const QRect& cell) { return cell.contains(x, y); });
}

// The drawing surface above the buttons, x 222..1019, y 0..684, in device pixels.
QRect DeviceSurface(const QImage& shown, qreal ratio) {
    return QRect(QPoint(static_cast<int>(222 * ratio), 0),
                 QPoint(static_cast<int>(1020 * ratio) - 1,
                        std::min(shown.height(), static_cast<int>(685 * ratio)) - 1));
}

// Whether `shown` (a grab of the window) has the pixels of `picture` on the surface.
bool ShowsPicture(const QImage& shown, const QImage& picture, qreal ratio) {
    const QRect surface = DeviceSurface(shown, ratio);
    for (int y = surface.top(); y <= surface.bottom(); ++y) {
        for (int x = surface.left(); x <= surface.right(); ++x) {
            if (shown.pixel(x, y) != picture.pixel(x, y)) {
                qWarning("shown (%d, %d) differs from the picture", x, y);
                return false;
            }
        }
    }
    return true;
}

void Keep(const QImage& shown, const char* suffix) {
    QString png = QString::fromLocal8Bit(qgetenv("HIGH_DPI_TEST_PNG"));
    if (!png.isEmpty()) {
        shown.save(png.replace(QStringLiteral(".png"), QString::fromLatin1(suffix) + ".png"));
    }
}

// How many pixels of `colour` the device column x has from y `from` up to `to`.
int RunIn(const QImage& image, int x, int from, int to, QRgb colour) {
    int count = 0;
    for (int y = from; y < to; ++y) {
        count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void pictureFollowsTheScreensRatio();
    void fractionalRatioKeepsLineWidths();
};

void HighDpiTest::pictureFollowsTheScreensRatio() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QCOMPARE(form.devicePixelRatioF(), 1.0);
    Click(Button(form, "Bzeichnen_rechnen"));
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    const QImage atOne = form.Picture();
    QCOMPARE(atOne.size(), QSize(1024, 740));
    const QList<QRect> cells = TextCells(form);
    QVERIFY(cells.size() > 100);
    const analysis::SignalSpectrum voltage = form.State().Voltage();
    const QString total = Label(form, "LUeff")->text();

    QVERIFY(MoveToScreen(form, QStringLiteral("200 %")));
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The window paints itself at the new ratio; the picture it shows is this one.
    const QImage shown = form.grab().toImage();
    const QImage atTwo = form.Picture();
    QCOMPARE(atTwo.devicePixelRatio(), 2.0);
    QCOMPARE(atTwo.size(), QSize(2048, 1480));
    // Drawn again from what the pass drew: no pass, no dialog, no change of state.
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QCOMPARE(form.State().Voltage().A, voltage.A);
    QCOMPARE(form.State().Voltage().Phi, voltage.Phi);
    QCOMPARE(Label(form, "LUeff")->text(), total);
    QVERIFY(!form.State().Highlight().ActivePower && !form.State().Highlight().ApparentPower &&
            !form.State().Highlight().FieldReactive &&
            !form.State().Highlight().DistortionReactive);

    // The points the other tests know, as 2 x 2 blocks.
    for (const auto& [point, colour] :
         {std::pair{kTimeAxisPoint, kBlack}, std::pair{kVoltageCurvePoint, kGreen},
          std::pair{kBackgroundPoint, kWhite}}) {
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            QCOMPARE(atTwo.pixel(2 * point + corner), colour);
        }
    }
    // Away from the texts, every logical pixel of the surface is a block of its colour.
    for (int y = 0; y < 740; ++y) {
        for (int x = 222; x < 1020; ++x) {
            if (InAnyOf(cells, x, y)) {
                continue;
            }
            const QRgb colour = atOne.pixel(x, y);
            if (atTwo.pixel(2 * x, 2 * y) != colour || atTwo.pixel(2 * x + 1, 2 * y) != colour ||
                atTwo.pixel(2 * x, 2 * y + 1) != colour ||
                atTwo.pixel(2 * x + 1, 2 * y + 1) != colour) {
                QFAIL(qPrintable(QStringLiteral("logical pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }
    // The texts are drawn at the device resolution: most of their blocks are not of one
    // colour, which a 96-dpi bitmap made twice as big would be.
    int textBlocks = 0;
    int mixedBlocks = 0;
    for (const QRect& cell : cells) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QRgb a = atTwo.pixel(2 * x, 2 * y);
                const bool mixed = atTwo.pixel(2 * x + 1, 2 * y) != a ||
                                   atTwo.pixel(2 * x, 2 * y + 1) != a ||
                                   atTwo.pixel(2 * x + 1, 2 * y + 1) != a;
                textBlocks += a != kWhite || mixed ? 1 : 0;
                mixedBlocks += mixed ? 1 : 0;
            }
        }
    }
    QVERIFY2(mixedBlocks > textBlocks / 2,
             qPrintable(QStringLiteral("%1 of %2").arg(mixedBlocks).arg(textBlocks)));

    // What the window shows is that picture.
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QVERIFY(ShowsPicture(shown, atTwo, 2.0));
    Keep(shown, "@2x");

    // Back on the first screen it is the picture of the pass again, pixel for pixel.
    QVERIFY(MoveToScreen(form, QStringLiteral("primary")));
    QCOMPARE(form.Picture(), atOne);
    QVERIFY(ShowsPicture(form.grab().toImage(), atOne, 1.0));
    QCOMPARE(dialogs.shown.size(), std::size_t{1});

    // A pass on the 200 % screen draws there at once.
    QVERIFY(MoveToScreen(form, QStringLiteral("200 %")));
    Click(Button(form, "Bzeichnen_rechnen"));
    QCOMPARE(dialogs.shown.size(), std::size_t{2});
    QCOMPARE(form.Picture(), atTwo);
}

void HighDpiTest::fractionalRatioKeepsLineWidths() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QVERIFY(MoveToScreen(form, QStringLiteral("150 %")));
    Click(Button(form, "Bzeichnen_rechnen"));
    const QImage picture = form.Picture();
    QCOMPARE(picture.devicePixelRatio(), 1.5);
    QCOMPARE(picture.size(), QSize(1536, 1110));
    const QImage shown = form.grab().toImage();
    QVERIFY(ShowsPicture(shown, picture, 1.5));
    Keep(shown, "@1.5x");

    // Lines 1 pixel wide are 2 device pixels wide, 3 pixels wide 5, wherever they lie:
    // the u(t) time axis at y 90 (device 135) left of the curve, the table's separators at
    // y 391 (3 wide) and 404, 417, 430 (1 wide), at several columns.
    // A logical pixel's first device pixel: where its edge, x * 1.5, rounds to.
    const auto firstDevicePixel = [](int x) { return static_cast<int>(std::floor(x * 1.5 + 0.5)); };
    for (const int x : {235, 236, 237}) {
        const int column = firstDevicePixel(x);
        QCOMPARE(RunIn(picture, column, 130, 141, kBlack), 2);
        QCOMPARE(picture.pixel(column, 135), kBlack);
    }
    for (const int x : {600, 601, 602, 603}) {
        const int column = firstDevicePixel(x);
        QCOMPARE(RunIn(picture, column, 580, 592, kBlack), 5);
        for (const int y : {404, 417, 430}) {
            const int row = firstDevicePixel(y);
            QCOMPARE(RunIn(picture, column, row - 3, row + 4, kBlack), 2);
        }
    }
}

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
