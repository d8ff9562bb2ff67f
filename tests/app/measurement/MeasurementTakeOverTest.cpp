// SPDX-License-Identifier: GPL-3.0-or-later
// "In die Eingabe übernehmen" against the real main window: the DC part and harmonics 1 to
// 3 of a capture land in the 14 edits as one step of the history, only after the entry
// gate has let a pending entry through, and never beyond the entry's range.

#include <QTemporaryDir>
#include <QTest>

#include "FormTestSupport.h"
#include "MeasurementOpening.h"
#include "MeasurementTestSupport.h"
#include "MeasurementWindow.h"
#include "MessageDialogs.h"
#include "StateMeasurementHost.h"
#include "analysis/NumberFormat.h"

using namespace measurement_test;
using namespace testing_support;

namespace {

struct Program {
    RecordingMessageDialogs dialogs;
    app::TForm1 form{dialogs};
    app::StateMeasurementHost host{form.State(), dialogs, form,
                                   [this] { return form.CheckPendingEntry(); }};
};

app::MeasurementWindow* OpenIn(Program& program, const QString& path) {
    app::OpenMeasurementFile(path, program.host, &program.form);
    if (!QTest::qWaitFor([&] { return !app::IsOpening(path); }, 20000)) {
        return nullptr;
    }
    app::MeasurementWindow* window = app::WindowShowing(path);
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// An edit's text as the program writes it: a blank, then the number.
QString Shown(long double value) {
    return QStringLiteral(" ") + QString::fromStdString(analysis::FormatNumber(value, "."));
}

} // namespace

class MeasurementTakeOverTest : public QObject {
    Q_OBJECT
private slots:
    void takesTheFirstThreeHarmonicsAsOneStep();
    void refusedEntryStopsIt();
    void valuesBeyondTheEntrysRangeAreRefused();
    void unreadableFileIsNamedInTheRealDialog();
};

void MeasurementTakeOverTest::takesTheFirstThreeHarmonicsAsOneStep() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rectifier.csv"));
    QVERIFY(WriteFile(path, TektronixCsv(RectifierCurrent)));
    Program program;
    QVERIFY(ShowActive(program.form));
    app::MeasurementWindow* window = OpenIn(program, path);
    QVERIFY(window);
    const figures::MeasurementView& view = window->View();

    Click(window->findChild<QPushButton*>(QStringLiteral("TakeOver")));
    const app::ProgramState& state = program.form.State();
    QVERIFY(state.Voltage() == figures::FirstThreeHarmonics(view.voltage));
    QVERIFY(state.Current() == figures::FirstThreeHarmonics(view.current));
    // The 14 edits show what the store holds.
    for (const auto& [edit, value] :
         std::vector<std::pair<const char*, long double>>{{"EA0u", view.voltage.A[0]},
                                                          {"EA1u", view.voltage.A[1]},
                                                          {"EP1u", view.voltage.Phi[1]},
                                                          {"EA2u", view.voltage.A[2]},
                                                          {"EP2u", view.voltage.Phi[2]},
                                                          {"EA3u", view.voltage.A[3]},
                                                          {"EP3u", view.voltage.Phi[3]},
                                                          {"EA0i", view.current.A[0]},
                                                          {"EA1i", view.current.A[1]},
                                                          {"EP1i", view.current.Phi[1]},
                                                          {"EA2i", view.current.A[2]},
                                                          {"EP2i", view.current.Phi[2]},
                                                          {"EA3i", view.current.A[3]},
                                                          {"EP3i", view.current.Phi[3]}}) {
        QCOMPARE(Edit(program.form, edit)->text(), Shown(value));
    }
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("TakenOver"))->text(),
             QStringLiteral("Übernommen."));
    // The rectifier's current has its 5th, 7th, … harmonics: a share of S² left out, told.
    const auto share = figures::ShareAboveThird(view.power);
    QVERIFY(share && *share > 0.01L);
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Truncation"))
                ->text()
                .contains(QString::fromStdString(figures::ShareText(*share, "."))));

    // One undo brings all 14 back.
    program.form.Commands().Undo()->trigger();
    QVERIFY(state.Voltage() == analysis::DefaultVoltage());
    QVERIFY(state.Current() == analysis::DefaultCurrent());
    QVERIFY(program.dialogs.shown.empty());
}

void MeasurementTakeOverTest::refusedEntryStopsIt() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dimmer.csv"));
    QVERIFY(WriteFile(path, TektronixCsv(DimmerCurrent)));
    Program program;
    QVERIFY(ShowActive(program.form));
    app::MeasurementWindow* window = OpenIn(program, path);
    QVERIFY(window);
    Type(Edit(program.form, "EA1u"), QStringLiteral("abc"));
    QVERIFY(!window->TakeOver());
    QCOMPARE(program.dialogs.shown.size(), std::size_t{1});
    QCOMPARE(program.dialogs.shown[0].kind, RecordedDialog::Kind::Error);
    QVERIFY(program.dialogs.shown[0].text.contains(QStringLiteral("abc")));
    QVERIFY(program.form.State().Voltage() == analysis::DefaultVoltage());
    QVERIFY(!program.form.State().CanUndo());
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("TakenOver"))->text().isEmpty());
    // The entry corrected, the take-over goes through.
    Edit(program.form, "EA1u")->setText(QStringLiteral("50"));
    QVERIFY(window->TakeOver());
    QVERIFY(program.form.State().Current() == figures::FirstThreeHarmonics(window->View().current));
}

// Volts read as nanovolts' count: 3.25E+011 V does not fit an edit, and nothing changes.
void MeasurementTakeOverTest::valuesBeyondTheEntrysRangeAreRefused() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.csv"));
    QVERIFY(WriteFile(path, KeysightCsv(SineCurrent, {}, 1e9)));
    Program program;
    app::MeasurementWindow* window = OpenIn(program, path);
    QVERIFY(window);
    QVERIFY(!window->TakeOver());
    QCOMPARE(program.dialogs.shown.size(), std::size_t{1});
    QVERIFY2(program.dialogs.shown[0].text.startsWith(
                 QStringLiteral("Die Messung lässt sich nicht übernehmen:\rA1u = 3.25000E+011 V "
                                "liegt außerhalb")),
             qPrintable(program.dialogs.shown[0].text));
    QVERIFY(program.form.State().Voltage() == analysis::DefaultVoltage());
}

// The real error dialog for a file that cannot be opened names the file, also beside a
// reader's message wider than the dialog's lines may be: only the line that holds the name
// may shorten it.
void MeasurementTakeOverTest::unreadableFileIsNamedInTheRealDialog() {
    app::QtMessageDialogs dialogs;
    MessageBoxCloser closer;
    const measurement::Fault fault = measurement::Fault::At(
        measurement::FaultKind::Malformed, 3, 2,
        "„0,5e-3x“ ist keine Zahl; erwartet werden Zahlen mit Punkt oder Komma als "
        "Dezimalzeichen, getrennt durch Komma, Semikolon, Tabulator oder Leerzeichen, in jeder "
        "Zeile gleich viele.");
    dialogs.ShowError(QStringLiteral("gleichrichter.csv"), [&](const QString& quoted) {
        return app::UnreadableFileText(quoted, fault);
    });
    QCOMPARE(closer.seen.size(), std::size_t{1});
    QVERIFY2(closer.seen[0].text.contains(QStringLiteral("„gleichrichter.csv“")),
             qPrintable(closer.seen[0].text));
    QVERIFY2(closer.seen[0].text.contains(QStringLiteral("Zeile 3, Spalte 2: „0,5e-3x“")),
             qPrintable(closer.seen[0].text));
}

QTEST_MAIN(MeasurementTakeOverTest)
#include "MeasurementTakeOverTest.moc"
