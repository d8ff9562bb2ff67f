// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon from its compiled-in pixels: every size there, the colours of the scalable
// icon in their places, and nothing loaded to make it (no icon engine, no image reader, no
// Qt SVG).

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "icon/WindowIcon.h"

namespace {

// The libraries and plugins the process has mapped.
QByteArray Mapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

class WindowIconTest : public QObject {
    Q_OBJECT
private slots:
    void madeWithoutPluginsOrQtSvg();
    void everySizeIsThere();
    void coloursOfTheScalableIcon_data();
    void coloursOfTheScalableIcon();
};

void WindowIconTest::madeWithoutPluginsOrQtSvg() {
    const QByteArray before = Mapped();
    QVERIFY(before.contains("libQt6Gui"));
    const QIcon icon = app::MakeWindowIcon();
    QVERIFY(!icon.pixmap(32, 32).isNull());
    QVERIFY(!icon.pixmap(48, 48).isNull()); // scaled from a size it has
    const QByteArray after = Mapped();
    for (const char* library : {"libQt6Svg", "iconengines", "imageformats"}) {
        QVERIFY2(!after.contains(library), library);
    }
}

void WindowIconTest::everySizeIsThere() {
    const QIcon icon = app::MakeWindowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
        // The rounded corner is see-through, the middle is not.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
    }
}

void WindowIconTest::coloursOfTheScalableIcon_data() {
    // Places in the 128-pixel icon (its view box is 128 wide) and the colour the drawing has
    // there: the frame and the axes, the paper, the voltage's and the current's ends.
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("frame") << QPoint(64, 5) << QColor(0x2b, 0x3a, 0x55);
    QTest::newRow("vertical axis") << QPoint(24, 100) << QColor(0x2b, 0x3a, 0x55);
    QTest::newRow("paper") << QPoint(100, 20) << QColor(Qt::white);
    QTest::newRow("voltage") << QPoint(111, 63) << QColor(0x00, 0x80, 0x00);
    QTest::newRow("current") << QPoint(111, 51) << QColor(0x00, 0x00, 0xff);
}

void WindowIconTest::coloursOfTheScalableIcon() {
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);
    const QImage image = app::MakeWindowIcon().pixmap(128, 128).toImage();
    QCOMPARE(image.pixelColor(place), colour);
}

QTEST_MAIN(WindowIconTest)
#include "WindowIconTest.moc"
