// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of the window on the primary screen.

#include <QTest>

#include "WindowPlacement.h"

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placesTheFrame_data();
    void placesTheFrame();
};

// Each row's expected values fit left = (screenWidth - 1024) / 2 and top = (screenHeight - 768) /
// 2, both truncated toward zero; for example, full HD gives 896 / 2 = 448 and 312 / 2 = 156.
void WindowPlacementTest::placesTheFrame_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("full HD") << 1920 << 1080 << 448 << 156;
    QTest::newRow("1280 x 1024") << 1280 << 1024 << 128 << 128;
    // The negative rows check that the frame may start off screen and that odd negatives are not
    // floored: -37 / 2 gives -18, not -19.
    QTest::newRow("narrower than the window") << 1000 << 1080 << -12 << 156;
    QTest::newRow("lower than the window, -37 halved toward zero") << 1920 << 731 << 448 << -18;
    QTest::newRow("one pixel narrower: -1 halved is 0") << 1023 << 768 << 0 << 0;
    QTest::newRow("exactly the window") << 1024 << 740 << 0 << -14;
    QTest::newRow("odd surplus truncated") << 1025 << 769 << 0 << 0;
    QTest::newRow("height leaving -2") << 1024 << 766 << 0 << -1;
}

void WindowPlacementTest::placesTheFrame() {
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(int, left);
    QFETCH(int, top);
    // The window size stays 1024 x 740 in every row, so only the screen size varies.
    const app::WindowPosition position = app::PlaceWindow(screenWidth, screenHeight, 1024, 740);
    QCOMPARE(position.left, left);
    QCOMPARE(position.top, top);
}

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
