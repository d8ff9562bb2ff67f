// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement windows as the program reaches them: a module loaded on first use, of
// which the program knows only the C entry and the host interface. This test links none of
// the windows' code, so everything it sees came through the module.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "MeasurementTestSupport.h"
#include "OpenMeasurement.h"

using namespace measurement_test;

namespace {

QWidget* MeasurementWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("MeasurementWindow") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

class MeasurementModuleTest : public QObject {
    Q_OBJECT
private slots:
    void missingModuleIsTold();
    void opensThroughTheModule();
};

// Run first: once loaded, the module stays.
void MeasurementModuleTest::missingModuleIsTold() {
    QTemporaryDir elsewhere;
    RecordingHost host;
    app::OpenMeasurement(QStringLiteral("/tmp/x.csv"), host, nullptr,
                         std::filesystem::path(elsewhere.path().toStdString()) / "tervalonda");
    QCOMPARE(host.errors.size(), 1);
    QVERIFY2(host.errors[0].startsWith(
                 QStringLiteral("Die Datei „/tmp/x.csv“ lässt sich nicht öffnen:\rDas Modul "
                                "libtervalonda-measurement-window.so fehlt")),
             qPrintable(host.errors[0]));
}

void MeasurementModuleTest::opensThroughTheModule() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sine.csv"));
    QVERIFY(WriteFile(path, KeysightCsv(SineCurrent)));
    RecordingHost host;
    host.window.show();
    app::OpenMeasurement(path, host, &host.window, MODULE_PROGRAM_FILE);
    QTRY_VERIFY_WITH_TIMEOUT(MeasurementWindow(), 20000);
    QWidget* window = MeasurementWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Messung – sine.csv"));
    QVERIFY(AccessibleNames(QAccessible::queryAccessibleInterface(window))
                .contains(QStringLiteral("f1 = 5.00000E+001 Hz")));
    // The window follows the host across the module's edge.
    host.Change(true, ",");
    QVERIFY(AccessibleNames(QAccessible::queryAccessibleInterface(window))
                .contains(QStringLiteral("f1 = 5,00000E+001 Hz")));
    // Its take-over reaches the host.
    auto* button = window->findChild<QPushButton*>(QStringLiteral("TakeOver"));
    QVERIFY(button);
    button->click();
    QCOMPARE(host.takenOver.size(), std::size_t{1});
    QVERIFY(std::abs(static_cast<double>(host.takenOver[0].second.A[1]) - 10.0) < 1e-4);
    QVERIFY(host.errors.isEmpty());
    delete window;
}

QTEST_MAIN(MeasurementModuleTest)
#include "MeasurementModuleTest.moc"
