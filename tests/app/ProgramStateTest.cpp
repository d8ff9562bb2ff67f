// SPDX-License-Identifier: GPL-3.0-or-later
// The program's state on its own, without a window: every change of the coefficients goes
// through one function that keeps the history, the effective values and the shown pass true
// and says so, and the colours and the decimal separator say when they change.

#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "ProgramState.h"
#include "analysis/ExampleSignals.h"

namespace {

analysis::Coefficients StartUp() {
    return {analysis::DefaultVoltage(), analysis::DefaultCurrent()};
}

analysis::Coefficients Example(std::size_t index) {
    const analysis::ExampleSignal& example = analysis::ExampleSignals()[index];
    return {example.Voltage, example.Current};
}

// A pass drawn from the state as it stands.
void Draw(app::ProgramState& state) {
    state.SetShownPass(state.PassToDraw());
}

} // namespace

class ProgramStateTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheDefaultExample();
    void everyChangeOfTheCoefficients_data();
    void everyChangeOfTheCoefficients();
    void schemeAndSeparatorSayWhenTheyChange();
};

void ProgramStateTest::startsWithTheDefaultExample() {
    const app::ProgramState state;
    QVERIFY(state.Coefficients() == StartUp());
    // 50 V and 100 V peak: sqrt((50² + 100²) / 2) = 79.0569 V, k = 100 / sqrt(50² + 100²).
    QCOMPARE(std::lround(state.VoltageEff().XeffTotal * 10000.0L), 790569L);
    QVERIFY(state.VoltageEff().DistortionFactor);
    QCOMPARE(std::lround(*state.VoltageEff().DistortionFactor * 1000000.0L), 894427L);
    QVERIFY(state.WhiteBackground());
    QCOMPARE(state.Colors().WindowColor, diagrams::kWhite);
    QVERIFY(!state.Highlight().ActivePower && !state.Highlight().ApparentPower &&
            !state.Highlight().FieldReactive && !state.Highlight().DistortionReactive);
    QVERIFY(!state.CanUndo() && !state.CanRedo());
    QVERIFY(!state.ShownPass());
}

// Each way to change the coefficients, from a drawn pass after one entry (history: start-up,
// the entry): what the store, the history and the surface hold afterwards.
void ProgramStateTest::everyChangeOfTheCoefficients_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("held");     // -1 start-up, -2 the entry, n example n
    QTest::addColumn<bool>("canUndo"); // and
    QTest::addColumn<bool>("canRedo");
    QTest::addColumn<int>("notices");
    QTest::newRow("an example") << "example 5" << 5 << true << false << 1;
    // Stored again as it is: no step of its own, yet the surface is cleared.
    QTest::newRow("the same coefficients again") << "same" << -2 << true << false << 1;
    QTest::newRow("undo") << "undo" << -1 << false << true << 1;
    QTest::newRow("undo, redo") << "undo redo" << -2 << true << false << 2;
    // No step to take: nothing changes, not even the surface.
    QTest::newRow("redo with nothing undone") << "redo" << -2 << true << false << 0;
    QTest::newRow("undo twice") << "undo undo" << -1 << false << true << 1;
    // A new step after an undo drops what was undone.
    QTest::newRow("undo, then an example") << "undo example 2" << 2 << true << false << 2;
}

void ProgramStateTest::everyChangeOfTheCoefficients() {
    QFETCH(QString, change);
    QFETCH(int, held);
    QFETCH(bool, canUndo);
    QFETCH(bool, canRedo);
    QFETCH(int, notices);

    app::ProgramState state;
    analysis::Coefficients entry = StartUp();
    entry.Voltage.A[0] = 25.0L;
    state.SetCoefficients(entry);
    QCOMPARE(state.VoltageEff().Xeff[0], 25.0L);
    Draw(state);
    QSignalSpy changed(&state, &app::ProgramState::CoefficientsChanged);

    const QStringList words = change.split(' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] == "example") {
            state.SetCoefficients(Example(words[++i].toULongLong()));
        } else if (words[i] == "same") {
            state.SetCoefficients(state.Coefficients());
        } else if (words[i] == "undo") {
            state.Undo();
        } else {
            state.Redo();
        }
    }

    const analysis::Coefficients expected = held == -1   ? StartUp()
                                            : held == -2 ? entry
                                                         : Example(static_cast<std::size_t>(held));
    QVERIFY(state.Coefficients() == expected);
    QCOMPARE(state.VoltageEff().Xeff[0], expected.Voltage.A[0]);
    QCOMPARE(state.CurrentEff().Xeff[0], expected.Current.A[0]);
    QCOMPARE(state.CanUndo(), canUndo);
    QCOMPARE(state.CanRedo(), canRedo);
    QCOMPARE(changed.size(), notices);
    QCOMPARE(state.ShownPass().has_value(), notices == 0);
}

void ProgramStateTest::schemeAndSeparatorSayWhenTheyChange() {
    app::ProgramState state;
    QSignalSpy colors(&state, &app::ProgramState::ColorsChanged);
    QSignalSpy separator(&state, &app::ProgramState::DecimalSeparatorChanged);
    QSignalSpy coefficients(&state, &app::ProgramState::CoefficientsChanged);

    state.SetWhiteBackground(true);
    QCOMPARE(colors.size(), 0);
    state.SetWhiteBackground(false);
    QCOMPARE(colors.size(), 1);
    QCOMPARE(state.Colors().WindowColor, diagrams::kBlack);
    QCOMPARE(state.Colors().VoltageColor, diagrams::kLime);

    state.SetDecimalSeparator(".");
    QCOMPARE(separator.size(), 0);
    state.SetDecimalSeparator(",");
    QCOMPARE(separator.size(), 1);
    QCOMPARE(state.DecimalSeparator(), std::string(","));

    // What a pass drawn now is drawn from.
    state.SetHighlight({.FieldReactive = true});
    const app::PassRecord pass = state.PassToDraw();
    QCOMPARE(pass.Colors.WindowColor, diagrams::kBlack);
    QVERIFY(pass.Highlight.FieldReactive && !pass.Highlight.ActivePower);
    QCOMPARE(pass.DecimalSeparator, std::string(","));
    QVERIFY(pass.Voltage == state.Voltage() && pass.Current == state.Current());
    QCOMPARE(coefficients.size(), 0);
}

QTEST_GUILESS_MAIN(ProgramStateTest)
#include "ProgramStateTest.moc"
