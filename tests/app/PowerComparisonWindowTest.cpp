// SPDX-License-Identifier: GPL-3.0-or-later
// "Leistungsbegriffe im Vergleich": the figures of the start-up example as a screen reader
// finds them in the accessibility tree, the texts a user can select, and the p(t) plot.
//
// Set POWER_COMPARISON_PNG to a file name to keep a picture of the window for a look.

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "PowerComparisonWindow.h"
#include "ProgramState.h"
#include "analysis/SignalCoefficients.h"

namespace {

// Every name in the accessibility tree below `object`.
QStringList AccessibleNames(QAccessibleInterface* node) {
    QStringList names;
    if (!node) {
        return names;
    }
    names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) {
        names << AccessibleNames(node->child(i));
    }
    return names;
}

} // namespace

class PowerComparisonWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpFiguresInTheAccessibilityTree_data();
    void startUpFiguresInTheAccessibilityTree();
    void ratiosThatCannotBeFormedSaySo();
    void hugeRatiosAreWrittenInExponentForm();
    void valuesCanBeSelected();
    void plotIsDrawn();
    void followsTheProgramState();
};

void PowerComparisonWindowTest::startUpFiguresInTheAccessibilityTree_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"U = 7.90569E+001 V",    "UH = 7.07107E+001 V",    "THD_U = 200.0000 %",
          "I1 = 1.11801E+000 A",   "IH = 7.80858E-001 A",    "P = 1.85970E+001 W",
          "P1 = 1.24997E+001 W",   "Q1 = 3.74991E+001 var",  "S = 1.07810E+002 VA",
          "S1 = 3.95275E+001 VA",  "SN = 1.00302E+002 VA",   "DI = 2.76075E+001 var",
          "DV = 7.90550E+001 var", "SH = 5.52150E+001 VA",   "N = QF = 1.06194E+002 var",
          "PF = 0.172498",         "PF1 = 0.316229",         "QB = 9.23764E+001 var",
          "DB = 5.23807E+001 var", "Qd² = 7.01187E+003 var²"}) {
        QTest::newRow(name) << QString::fromUtf8(name);
    }
}

void PowerComparisonWindowTest::startUpFiguresInTheAccessibilityTree() {
    QFETCH(QString, name);
    app::PowerComparisonWindow window;
    window.ShowSignals(analysis::DefaultVoltage(), analysis::DefaultCurrent(),
                       diagrams::MakeColorScheme(true), ".");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList names = AccessibleNames(QAccessible::queryAccessibleInterface(&window));
    QVERIFY2(names.contains(name), qPrintable(names.join(QStringLiteral(" | "))));
}

void PowerComparisonWindowTest::ratiosThatCannotBeFormedSaySo() {
    // No fundamental in either signal: THD, PF1 and SN/S1 have no value; PF = P/S still has.
    analysis::SignalSpectrum voltage;
    voltage.A = {10.0L, 0.0L, 5.0L, 0.0L};
    analysis::SignalSpectrum current;
    current.A = {2.0L, 0.0L, 1.0L, 0.0L};
    app::PowerComparisonWindow window;
    window.ShowSignals(voltage, current, diagrams::MakeColorScheme(true), ",");
    const QStringList names = AccessibleNames(QAccessible::queryAccessibleInterface(&window));
    for (const char* name :
         {"THD_U = ENTFÄLLT", "THD_I = ENTFÄLLT", "PF1 = ENTFÄLLT", "SN/S1 = ENTFÄLLT"}) {
        QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    }
    // P = 10·2 + 5/√2·1/√2 = 22.5 W with S = √(100 + 12.5)·√(4 + 0.5) = 22.5: PF = 1.
    QVERIFY(names.contains(QStringLiteral("PF = 1,000000")));
}

void PowerComparisonWindowTest::hugeRatiosAreWrittenInExponentForm() {
    // A tiny fundamental beside a large harmonic: THD_U = 1e10/1e-300 = 1e310, which the
    // fixed form would write with 312 digits.
    analysis::SignalSpectrum voltage;
    voltage.A = {0.0L, 1e-300L, 0.0L, 1e10L};
    analysis::SignalSpectrum current;
    current.A = {0.0L, 1.0L, 0.0L, 0.0L};
    app::PowerComparisonWindow window;
    window.ShowSignals(voltage, current, diagrams::MakeColorScheme(true), ".");
    const QStringList names = AccessibleNames(QAccessible::queryAccessibleInterface(&window));
    QVERIFY2(names.contains(QStringLiteral("THD_U = 1.00000E+312 %")),
             qPrintable(names.filter(QStringLiteral("THD_U")).join(QStringLiteral(" | "))));
}

void PowerComparisonWindowTest::valuesCanBeSelected() {
    app::PowerComparisonWindow window;
    window.ShowSignals(analysis::DefaultVoltage(), analysis::DefaultCurrent(),
                       diagrams::MakeColorScheme(true), ".");
    auto* value = window.findChild<QLabel*>(QStringLiteral("value P"));
    QVERIFY(value);
    QCOMPARE(value->text(), QStringLiteral("1.85970E+001 W"));
    QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

void PowerComparisonWindowTest::plotIsDrawn() {
    app::PowerComparisonWindow window;
    window.ShowSignals(analysis::DefaultVoltage(), analysis::DefaultCurrent(),
                       diagrams::MakeColorScheme(true), ".");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray png = qgetenv("POWER_COMPARISON_PNG");
    if (!png.isEmpty()) {
        QVERIFY(window.grab().save(QString::fromLocal8Bit(png)));
    }
    auto* plot = window.findChild<QLabel*>(QStringLiteral("PowerPlot"));
    QVERIFY(plot);
    QVERIFY(
        plot->accessibleDescription().contains(QStringLiteral("Mittelwert P = 1.85970E+001 W")));
    const QImage& image = window.PowerPlot();
    QVERIFY(!image.isNull());
    // Some of the curve in its purple.
    bool purple = false;
    for (int y = 0; y < image.height() && !purple; ++y) {
        for (int x = 0; x < image.width() && !purple; ++x) {
            purple = image.pixelColor(x, y) == QColor(128, 0, 128);
        }
    }
    QVERIFY(purple);
}

// Made for the program's state, the window shows it and follows every change of the
// coefficients, the colours and the decimal separator.
void PowerComparisonWindowTest::followsTheProgramState() {
    app::ProgramState state;
    app::PowerComparisonWindow window(state, nullptr);
    auto* power = window.findChild<QLabel*>(QStringLiteral("value P"));
    QVERIFY(power);
    QCOMPARE(power->text(), QStringLiteral("1.85970E+001 W"));
    const QImage whitePlot = window.PowerPlot();

    // 100 V and 10 A peak, 30 degrees apart: P = 100 · 10 / 2 · cos 30° = 433.013 W.
    analysis::Coefficients sinusoids;
    sinusoids.Voltage.A[1] = 100.0L;
    sinusoids.Current.A[1] = 10.0L;
    sinusoids.Current.Phi[1] = -30.0L;
    state.SetCoefficients(sinusoids);
    QCOMPARE(power->text(), QStringLiteral("4.33013E+002 W"));
    state.SetDecimalSeparator(",");
    QCOMPARE(power->text(), QStringLiteral("4,33013E+002 W"));
    state.Undo();
    QCOMPARE(power->text(), QStringLiteral("1,85970E+001 W"));

    state.SetWhiteBackground(false);
    const QImage blackPlot = window.PowerPlot();
    QCOMPARE(blackPlot.size(), whitePlot.size());
    QCOMPARE(QColor(blackPlot.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(whitePlot.pixel(0, 0)), QColor(Qt::white));
}

QTEST_MAIN(PowerComparisonWindowTest)
#include "PowerComparisonWindowTest.moc"
