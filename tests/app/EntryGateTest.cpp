// SPDX-License-Identifier: GPL-3.0-or-later
// The gate in front of an entry nobody has checked yet: whatever leaves the edit or acts on
// another control checks the entry first, and a refused entry keeps its text and the focus
// and stops that action, with its error shown once. Input enters through the window, as a
// desktop delivers it; where the dialog's modality matters, the refusals are real message
// boxes closed by a timer.

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTest>

#include "CoefficientEdit.h"
#include "EntryGate.h"
#include "FormTestSupport.h"
#include "ProgramState.h"
#include "analysis/NumberFormat.h"

using namespace testing_support;

namespace {

QPoint CentreIn(QWidget& form, const QWidget* widget) {
    return widget->mapTo(&form, widget->rect().center());
}

// A mouse click (press and release) where the window system delivers it: to the window.
void ClickAt(app::TForm1& form, const QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form.windowHandle(), button, Qt::NoModifier, CentreIn(form, widget));
}

void KeyToWindow(app::TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// An edit's "Paste", known by its shortcut in any language.
QAction* PasteAction(const QMenu& menu) {
    const QString shortcut =
        '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions()) {
        if (action->text().endsWith(shortcut)) {
            return action;
        }
    }
    return nullptr;
}

QStringList Titles(const std::vector<SeenMessageBox>& seen) {
    QStringList titles;
    for (const SeenMessageBox& box : seen) {
        titles << box.title;
    }
    return titles;
}

QStringList EditTexts(QWidget& form) {
    QStringList texts;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        texts << edit->objectName() + "=" + edit->text();
    }
    return texts;
}

bool SameStore(const app::TForm1& form, const analysis::SignalSpectrum& voltage,
               const analysis::SignalSpectrum& current) {
    return form.State().Voltage().A == voltage.A && form.State().Voltage().Phi == voltage.Phi &&
           form.State().Current().A == current.A && form.State().Current().Phi == current.Phi;
}

const QString kAbcRefusal = QString::fromUtf8("Ihre Eingabe   abc\nenthält unzulässige Zeichen!");

} // namespace

class EntryGateTest : public QObject {
    Q_OBJECT
private slots:
    void contextMenuOfAnotherEditWaitsForARefusedEntry();
    void contextMenuOfAnotherEditAfterAnAcceptedEntry();
    void nothingPassesARefusedEntryBeforeTheWindowIsActiveAgain_data();
    void nothingPassesARefusedEntryBeforeTheWindowIsActiveAgain();
    void pressesThatLeaveTheFocusAloneCheckNothing();
    void textDroppedIntoAnotherEdit_data();
    void textDroppedIntoAnotherEdit();
    void checkPendingEntry_data();
    void checkPendingEntry();
    void windowShortcutChecksTheEntryFirst_data();
    void windowShortcutChecksTheEntryFirst();
    void gateOfAWindowOfItsOwn_data();
    void gateOfAWindowOfItsOwn();
};

// "abc" in EA1u, "5" on the clipboard, a right click into EA2u: the refusal, and neither
// EA2u's context menu nor anything pasted into EA2u behind the focus's back.
void EntryGateTest::contextMenuOfAnotherEditWaitsForARefusedEntry() {
    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QLineEdit* ea1u = Edit(form, "EA1u");
    QLineEdit* ea2u = Edit(form, "EA2u");
    Type(ea1u, "abc");
    const analysis::SignalSpectrum voltage = form.State().Voltage();
    const analysis::SignalSpectrum current = form.State().Current();

    MessageBoxCloser closer;
    ClickAt(form, ea2u, Qt::RightButton);
    QTRY_COMPARE(closer.seen.size(), std::size_t{1});
    QCOMPARE(closer.seen[0].text, kAbcRefusal);

    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        // What the user would do with the menu: paste into EA2u.
        if (QAction* paste = PasteAction(*menu)) {
            paste->trigger();
        }
        menu->close();
        QFAIL(qPrintable("a context menu opened on " + menu->parentWidget()->objectName() +
                         ", which now shows '" + ea2u->text() + "'"));
    }
    QCOMPARE(ea2u->text(), QStringLiteral(" 0.00000"));
    QCOMPARE(form.focusWidget(), ea1u);
    QCOMPARE(ea1u->text(), QStringLiteral("abc"));
    QVERIFY(SameStore(form, voltage, current));

    // Corrected, the entry is stored; EA2u still shows what the store holds.
    Type(ea1u, "50");
    KeyToWindow(form, Qt::Key_Tab);
    QCOMPARE(closer.seen.size(), std::size_t{1});
    QCOMPARE(form.State().Voltage().A[1], 50.0L);
    QCOMPARE(form.State().Voltage().A[2], 0.0L);
    QCOMPARE(ea2u->text(), QStringLiteral(" 0.00000"));
    QCOMPARE(Label(form, "LU2eff")->text(), QStringLiteral("0.00000 V"));
}

// An entry that is accepted lets the right click through: EA2u takes the focus and opens its
// menu, and what is pasted there is EA2u's own entry, checked when EA2u is left.
void EntryGateTest::contextMenuOfAnotherEditAfterAnAcceptedEntry() {
    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QLineEdit* ea1u = Edit(form, "EA1u");
    QLineEdit* ea2u = Edit(form, "EA2u");
    Type(ea1u, "50");

    MessageBoxCloser closer;
    ClickAt(form, ea2u, Qt::RightButton);
    QCOMPARE(form.State().Voltage().A[1], 50.0L);
    QCOMPARE(form.focusWidget(), ea2u);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = PasteAction(*menu);
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(ea2u->text(), QStringLiteral(" 0.000005"));
    QCOMPARE(form.focusWidget(), ea2u);

    KeyToWindow(form, Qt::Key_Tab);
    QVERIFY(closer.seen.empty());
    QCOMPARE(ea2u->text(), QStringLiteral(" 5.00000E-006"));
    QCOMPARE(Label(form, "LU2eff")->text(), QStringLiteral("3.53553E-006 V"));
    QCOMPARE(Label(form, "LU1eff")->text(), QStringLiteral("3.53553E+001 V"));
}

// Between a refusal's dialog closing and the window manager activating the window again,
// Qt moves the focus without telling the edit it was left. The offscreen platform never
// activates the window again, so it stays in that moment for as long as the test needs.
void EntryGateTest::nothingPassesARefusedEntryBeforeTheWindowIsActiveAgain_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("press into another edit") << "press EA2u";
    QTest::newRow("press into another panel's edit") << "press EP3i";
    QTest::newRow("right press into another edit") << "right EA2u";
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Shift+Tab") << "Backtab";
    QTest::newRow("press on Rechnen") << "press Bzeichnen_rechnen";
    QTest::newRow("press on Beenden") << "press Bende";
}

void EntryGateTest::nothingPassesARefusedEntryBeforeTheWindowIsActiveAgain() {
    QFETCH(QString, action);

    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    QLineEdit* ea1u = Edit(form, "EA1u");
    Type(ea1u, "abc");
    const analysis::SignalSpectrum voltage = form.State().Voltage();
    const analysis::SignalSpectrum current = form.State().Current();
    const QStringList edits = EditTexts(form);

    MessageBoxCloser closer;
    KeyToWindow(form, Qt::Key_Tab);
    QTRY_COMPARE(closer.seen.size(), std::size_t{1});
    QVERIFY(!form.isActiveWindow());
    QCOMPARE(form.focusWidget(), ea1u);

    const QStringList words = action.split(' ');
    if (words[0] == "Tab") {
        KeyToWindow(form, Qt::Key_Tab);
    } else if (words[0] == "Backtab") {
        KeyToWindow(form, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        QWidget* target = Child<QWidget>(form, qPrintable(words[1]));
        const QPoint at = CentreIn(form, target);
        QTest::mouseClick(form.windowHandle(),
                          words[0] == "right" ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                          at);
    }

    // The action checked the entry, was refused once more, and did nothing else.
    QTRY_COMPARE(closer.seen.size(), std::size_t{2});
    QCOMPARE(Titles(closer.seen), (QStringList{"Fehler", "Fehler"}));
    QCOMPARE(closer.seen[1].text, kAbcRefusal);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(form.isVisible());
    QCOMPARE(form.focusWidget(), ea1u);
    QVERIFY(SameStore(form, voltage, current));
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), QColor(Qt::white));

    // Once the window is active again, the entry is still there to be corrected; the other
    // edits show what they showed.
    QVERIFY(ShowActive(form));
    QCOMPARE(QApplication::focusWidget(), ea1u);
    QCOMPARE(EditTexts(form), edits);
    QTest::keyClicks(ea1u, "7");
    KeyToWindow(form, Qt::Key_Tab);
    QCOMPARE(closer.seen.size(), std::size_t{2});
    QCOMPARE(form.State().Voltage().A[1], 7.0L);
    QCOMPARE(QApplication::focusWidget(), Edit(form, "EP1u"));
}

// A press on a label, a panel or the drawing surface neither leaves the edit nor reaches a
// control: the entry stays as it is, unchecked, and typing goes on.
void EntryGateTest::pressesThatLeaveTheFocusAloneCheckNothing() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* ea1u = Edit(form, "EA1u");
    Type(ea1u, "1");
    // A value label, the voltage panel, one of its separators, the drawing surface.
    for (const QPoint at : {CentreIn(form, Label(form, "LU1eff")), QPoint(10, 150),
                            QPoint(111, 124), QPoint(600, 300)}) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(form.windowHandle(), Qt::MiddleButton, Qt::NoModifier, at);
    }

    QCOMPARE(QApplication::focusWidget(), ea1u);
    QCOMPARE(ea1u->text(), QStringLiteral("1"));
    QCOMPARE(form.State().Voltage().A[1], 50.0L);
    QTest::keyClicks(ea1u, "2");
    KeyToWindow(form, Qt::Key_Tab);
    QCOMPARE(form.State().Voltage().A[1], 12.0L);
    QVERIFY(dialogs.shown.empty());
}

// Text dragged onto another edit is that edit's entry: the entry being left is checked
// first, and the edit the text lands in takes the focus with it.
void EntryGateTest::textDroppedIntoAnotherEdit_data() {
    QTest::addColumn<QString>("typed"); // into EA1u; empty: nothing typed
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing entered") << "" << false;
    QTest::newRow("accepted") << "50" << false;
    QTest::newRow("refused") << "abc" << true;
}

void EntryGateTest::textDroppedIntoAnotherEdit() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* ea1u = Edit(form, "EA1u");
    QLineEdit* ea2u = Edit(form, "EA2u");
    ea1u->setFocus(Qt::TabFocusReason);
    if (!typed.isEmpty()) {
        Type(ea1u, typed);
    }

    // Dropped at the end of EA2u's text.
    QMimeData data;
    data.setText(QStringLiteral("77"));
    const QPoint at(ea2u->width() - 3, ea2u->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ea2u, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ea2u, &drop);

    if (refused) {
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QCOMPARE(ea2u->text(), QStringLiteral(" 0.00000"));
        QCOMPARE(QApplication::focusWidget(), ea1u);
        QCOMPARE(ea1u->text(), typed);
        return;
    }
    QVERIFY(dialogs.shown.empty());
    QCOMPARE(form.State().Voltage().A[1], 50.0L);
    QCOMPARE(QApplication::focusWidget(), ea2u);
    QCOMPARE(ea2u->text(), QStringLiteral(" 0.0000077"));
    KeyToWindow(form, Qt::Key_Tab);
    QCOMPARE(Label(form, "LU2eff")->text(), QStringLiteral("5.44472E-006 V"));
}

// The gate as later commands call it.
void EntryGateTest::checkPendingEntry_data() {
    QTest::addColumn<QString>("typed"); // empty: nothing typed
    QTest::addColumn<bool>("passes");
    QTest::addColumn<double>("stored");
    QTest::newRow("nothing entered") << "" << true << 50.0;
    QTest::newRow("accepted") << "12,5" << true << 12.5;
    QTest::newRow("refused") << "1e4933" << false << 50.0;
}

void EntryGateTest::checkPendingEntry() {
    QFETCH(QString, typed);
    QFETCH(bool, passes);
    QFETCH(double, stored);

    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QLineEdit* edit = Edit(form, "EA1u");
    edit->setFocus(Qt::TabFocusReason);
    form.Bzeichnen_rechnenClick();
    dialogs.shown.clear();
    if (!typed.isEmpty()) {
        Type(edit, typed);
    }

    QCOMPARE(form.CheckPendingEntry(), passes);
    QCOMPARE(form.State().Voltage().A[1], static_cast<long double>(stored));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(dialogs.shown.size(), std::size_t{passes ? 0u : 1u});
    // Nothing entered, nothing to store: the diagrams stay. A stored entry clears them, as
    // leaving its edit does; a refused one leaves them.
    const bool cleared = typed == "12,5";
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()),
             cleared ? QColor(Qt::white) : QColor(0, 128, 0));
    if (!passes) {
        QCOMPARE(edit->text(), typed);
        QCOMPARE(dialogs.shown[0].text,
                 QString::fromUtf8("Ihre Eingabe   1e4933\rist keine zulässige Zahl!"));
    }
}

// A shortcut of the window (F9 here, which no command of the window takes) is a command like a
// button: it runs after the entry is stored, and not at all when the entry is refused. Ctrl+C stays
// the edit's own copy.
void EntryGateTest::windowShortcutChecksTheEntryFirst_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("runs");
    QTest::newRow("accepted") << "25" << 1;
    QTest::newRow("refused") << "abc" << 0;
}

void EntryGateTest::windowShortcutChecksTheEntryFirst() {
    QFETCH(QString, typed);
    QFETCH(int, runs);

    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    QShortcut command(QKeySequence(Qt::Key_F9), &form);
    std::vector<long double> storedWhenRun;
    connect(&command, &QShortcut::activated, &form,
            [&] { storedWhenRun.push_back(form.State().Voltage().A[1]); });
    QShortcut copy(QKeySequence(QKeySequence::Copy), &form);
    int copies = 0;
    connect(&copy, &QShortcut::activated, &form, [&] { ++copies; });

    QLineEdit* edit = Edit(form, "EA1u");
    Type(edit, typed);
    edit->selectAll();
    KeyToWindow(form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), typed);

    MessageBoxCloser closer;
    KeyToWindow(form, Qt::Key_F9);
    QTRY_COMPARE(closer.seen.size(), std::size_t{runs == 0 ? 1u : 0u});
    QCOMPARE(storedWhenRun.size(), static_cast<std::size_t>(runs));
    if (runs == 1) {
        QCOMPARE(storedWhenRun[0], 25.0L);
    } else {
        QCOMPARE(closer.seen[0].text, kAbcRefusal);
        QCOMPARE(form.focusWidget(), edit);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(form.State().Voltage().A[1], 50.0L);
    }
}

// The gate needs no main window: a plain window with two edits and a button, the state, and
// a follower that writes the edits from the state, as a window showing the state does.
void EntryGateTest::gateOfAWindowOfItsOwn_data() {
    QTest::addColumn<QString>("typed"); // into the voltage's amplitude 1; empty: nothing typed
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("stored");
    QTest::newRow("nothing entered") << "" << false << 50.0;
    QTest::newRow("accepted") << "-12,5" << false << 12.5;
    QTest::newRow("refused") << "abc" << true << 50.0;
}

void EntryGateTest::gateOfAWindowOfItsOwn() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(double, stored);

    QWidget window;
    window.resize(300, 100);
    auto* amplitude = new app::CoefficientEdit(true, analysis::CoefficientField::A1, &window);
    auto* phase = new app::CoefficientEdit(false, analysis::CoefficientField::Phi1, &window);
    auto* button = new QPushButton(QStringLiteral("Los"), &window);
    amplitude->setGeometry(0, 0, 100, 24);
    phase->setGeometry(0, 30, 100, 24);
    button->setGeometry(0, 60, 100, 24);
    app::ProgramState state;
    RecordingMessageDialogs dialogs;
    app::EntryGate gate(window, {amplitude, phase}, state, dialogs);
    const auto show = [&] {
        for (app::CoefficientEdit* edit : {amplitude, phase}) {
            const analysis::SignalSpectrum& signal =
                edit->IsVoltage() ? state.Voltage() : state.Current();
            edit->SetProgramText(QString::fromStdString(
                " " + analysis::FormatNumber(analysis::FieldOf(signal, edit->Field()), ".")));
        }
    };
    show();
    connect(&state, &app::ProgramState::CoefficientsChanged, &window, show);
    connect(amplitude, &app::CoefficientEdit::Left, &gate,
            [&gate](app::CoefficientEdit* edit, Qt::FocusReason reason) {
                gate.EditLeft(*edit, reason);
            });
    int clicks = 0;
    connect(button, &QPushButton::clicked, &window, [&clicks] { ++clicks; });
    QVERIFY(ShowActive(window));
    amplitude->setFocus(Qt::TabFocusReason);
    if (!typed.isEmpty()) {
        Type(amplitude, typed);
    }
    QCOMPARE(gate.PendingEdit(), typed.isEmpty() ? nullptr : amplitude);

    Click(button);
    QCOMPARE(state.Voltage().A[1], static_cast<long double>(stored));
    QCOMPARE(state.Current().Phi[1], analysis::DefaultCurrent().Phi[1]);
    if (refused) {
        QCOMPARE(clicks, 0);
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QCOMPARE(dialogs.shown[0].text,
                 QString::fromUtf8("Ihre Eingabe   abc\renthält unzulässige Zeichen!"));
        QCOMPARE(QApplication::focusWidget(), amplitude);
        QCOMPARE(amplitude->text(), typed);
        QVERIFY(!state.CanUndo());
        return;
    }
    QCOMPARE(clicks, 1);
    QVERIFY(dialogs.shown.empty());
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(amplitude->text(),
             QStringLiteral(" %1").arg(stored == 50.0 ? "5.00000E+001" : "1.25000E+001"));
    QCOMPARE(state.CanUndo(), !typed.isEmpty());
    QVERIFY(!gate.PendingEdit());
}

QTEST_MAIN(EntryGateTest)
#include "EntryGateTest.moc"
