// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence under the measurement window's figures that tells what taking only the DC
// part and the harmonics 1 to 3 into the main window leaves out of S². The figures
// themselves are tested without Qt, in tests/figures.

#include <QTest>

#include "MeasurementWindow.h"
#include "measurement/HarmonicPower.h"

class MeasurementFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void truncationText_data();
    void truncationText();
};

void MeasurementFiguresTest::truncationText_data() {
    QTest::addColumn<int>("voltage1"); // U1 in V
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    // u = U1 only; i = I1 + I5: S² = U1²I1² + U1²I5², and the 5th's term is 4/(1 + 4).
    QTest::newRow("share with the comma")
        << 10 << QStringLiteral(",")
        << QStringLiteral("Die Terme mit Harmonischen über der 3. tragen 80,0000 % von S²; die "
                          "Eingabe nimmt nur den Gleichanteil und die Harmonischen 1 bis 3 auf.");
    QTest::newRow("S² is zero")
        << 0 << QStringLiteral(".")
        << QStringLiteral("S² ist null: die Harmonischen über der 3. tragen nichts bei.");
}

void MeasurementFiguresTest::truncationText() {
    QFETCH(int, voltage1);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    const measurement::HarmonicSpectrum u{{0, static_cast<long double>(voltage1), 0, 0, 0, 0},
                                          {0, 0, 0, 0, 0, 0}};
    const measurement::HarmonicSpectrum i{{0, 1, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0}};
    QCOMPARE(app::TruncationText(measurement::ComputeHarmonicPowerDecomposition(u, i),
                                 separator.toStdString()),
             expected);
}

QTEST_APPLESS_MAIN(MeasurementFiguresTest)
#include "MeasurementFiguresTest.moc"
