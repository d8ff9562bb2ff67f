// SPDX-License-Identifier: GPL-3.0-or-later
// The commands over the program's state and a screen of their own (a recording fake): no
// main window is needed. They wait for the entry gate, change the coefficients only through
// the state, follow changes made elsewhere, and give out only a pass that is drawn.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>

#include "ProgramState.h"
#include "SignalFileCommands.h"
#include "WindowCommands.h"
#include "analysis/ExampleSignals.h"

namespace {

class RecordingScreen final : public app::CommandScreen {
public:
    bool CheckPendingEntry() override {
        ++checks;
        return entryAccepted;
    }
    QString ChooseSaveFileName() override {
        ++saveChoices;
        return savePath;
    }
    bool ChoosePrinterFor(QPrinter&) override {
        ++printerChoices;
        return false;
    }
    QStringList ChooseFilesToOpen(const QString&) override {
        ++openChoices;
        return {};
    }
    QString ChooseSignalFileToSave(const QString&) override {
        ++saveChoices;
        return {};
    }
    std::optional<app::SignalDetails> AskSignalDetails(const app::SignalDetails&) override {
        return std::nullopt;
    }
    void ShowMessage(const QString& text) override { messages << text; }
    void ShowError(const QString& text) override { messages << text; }
    const QImage& Picture() override { return picture; }

    bool entryAccepted = true;
    QString savePath;
    int checks = 0;
    int saveChoices = 0;
    int printerChoices = 0;
    int openChoices = 0;
    QStringList messages;
    QImage picture{1024, 740, QImage::Format_RGB32};
};

analysis::Coefficients Example(std::size_t index) {
    const analysis::ExampleSignal& example = analysis::ExampleSignals()[index];
    return {example.Voltage, example.Current};
}

const QString kUntouched = QStringLiteral("unverändert");

} // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void nothingRunsPastARefusedEntry_data();
    void nothingRunsPastARefusedEntry();
    void examplesUndoAndRedoGoThroughTheState();
    void outputNeedsADrawnPass();

private:
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<app::ProgramState> state_;
    std::unique_ptr<RecordingScreen> screen_;
    std::unique_ptr<app::WindowCommands> commands_;
};

void WindowCommandsTest::init() {
    commands_.reset();
    window_ = std::make_unique<QWidget>();
    state_ = std::make_unique<app::ProgramState>();
    screen_ = std::make_unique<RecordingScreen>();
    commands_ = std::make_unique<app::WindowCommands>(*window_, *state_, *screen_);
    QGuiApplication::clipboard()->setText(kUntouched);
}

void WindowCommandsTest::nothingRunsPastARefusedEntry_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"copy", "save", "print", "example", "undo", "redo", "help", "about",
                                "comparison", "open", "save signal"}) {
        QTest::newRow(command) << QString::fromLatin1(command);
    }
}

void WindowCommandsTest::nothingRunsPastARefusedEntry() {
    QFETCH(QString, command);
    // Something to copy, save and print, and a step to undo and one to redo.
    state_->SetCoefficients(Example(1));
    state_->SetCoefficients(Example(2));
    state_->Undo();
    state_->SetShownPass(state_->PassToDraw());
    const analysis::Coefficients before = state_->Coefficients();
    screen_->entryAccepted = false;

    app::WindowCommands& c = *commands_;
    const std::map<QString, QAction*> actions{{"copy", c.Copy()},
                                              {"save", c.Save()},
                                              {"print", c.Print()},
                                              {"example", c.Examples()[3]},
                                              {"undo", c.Undo()},
                                              {"redo", c.Redo()},
                                              {"help", c.Help()},
                                              {"about", c.About()},
                                              {"comparison", c.Comparison()},
                                              {"open", c.Files().Open()},
                                              {"save signal", c.Files().SaveSignal()}};
    QVERIFY(actions.at(command)->isEnabled());
    actions.at(command)->trigger();

    QCOMPARE(screen_->checks, 1);
    QVERIFY(state_->Coefficients() == before);
    QVERIFY(state_->ShownPass());
    QVERIFY(screen_->messages.isEmpty());
    QCOMPARE(screen_->saveChoices + screen_->printerChoices + screen_->openChoices, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);
    QVERIFY(!window_->findChild<QWidget*>(QStringLiteral("Help")));
    QVERIFY(!window_->findChild<QWidget*>(QStringLiteral("PowerComparison")));
}

// The examples, undo and redo change the store only through the state, and undo and redo
// are offered by what the state's history holds, also after a change made elsewhere (a
// measurement taken over, a file loaded).
void WindowCommandsTest::examplesUndoAndRedoGoThroughTheState() {
    app::WindowCommands& c = *commands_;
    QVERIFY(!c.Undo()->isEnabled() && !c.Redo()->isEnabled());

    c.Examples()[4]->trigger();
    QVERIFY(state_->Coefficients() == Example(4));
    QVERIFY(c.Undo()->isEnabled() && !c.Redo()->isEnabled());

    c.Undo()->trigger();
    QVERIFY(state_->Coefficients() == Example(0)); // the start-up example
    QVERIFY(!c.Undo()->isEnabled() && c.Redo()->isEnabled());

    // From elsewhere: a new step, and nothing left to redo.
    state_->SetCoefficients(Example(5));
    QVERIFY(c.Undo()->isEnabled() && !c.Redo()->isEnabled());
    c.Undo()->trigger();
    QVERIFY(state_->Coefficients() == Example(0));
    QCOMPARE(screen_->checks, 3);

    // The panels' menu offers undo and redo by entries of its own that follow the commands.
    QMenu* panel = c.PanelMenu();
    const QList<QAction*> entries = panel->actions();
    QStringList texts;
    for (const QAction* entry : entries) {
        texts << entry->text();
    }
    QCOMPARE(texts, QStringList({"Beispiele", "Eingabe rückgängig", "Eingabe wiederherstellen", "",
                                 "Öffnen …", "Zuletzt geöffnet", "Signal speichern …"}));
    QCOMPARE(entries[1]->text(), c.Undo()->text());
    QVERIFY(entries[1] != c.Undo());
    QVERIFY(!entries[1]->isEnabled() && entries[2]->isEnabled());
    entries[2]->trigger();
    QVERIFY(state_->Coefficients() == Example(5));
    QVERIFY(entries[1]->isEnabled() && !entries[2]->isEnabled());
}

void WindowCommandsTest::outputNeedsADrawnPass() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    screen_->savePath = dir.filePath(QStringLiteral("tabelle.csv"));
    const QString nothingDrawn =
        QString::fromUtf8("Es ist noch nichts gezeichnet, das ausgegeben werden könnte.\r\r"
                          "Zeichnen Sie zuerst mit „Rechnen“ oder einer der Leistungs-"
                          "Schaltflächen.");
    for (QAction* action : {commands_->Copy(), commands_->Save(), commands_->Print()}) {
        action->trigger();
    }
    QCOMPARE(screen_->messages, QStringList(3, nothingDrawn));
    QCOMPARE(screen_->saveChoices + screen_->printerChoices, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);

    // Drawn: the pass the state records is what goes out.
    screen_->messages.clear();
    state_->SetShownPass(state_->PassToDraw());
    commands_->Save()->trigger();
    QCOMPARE(screen_->saveChoices, 1);
    QVERIFY(screen_->messages.isEmpty());
    QFile file(screen_->savePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(file.readAll());
    QVERIFY2(table.contains(QStringLiteral("Summe,,1.85970E+001,9.23764E+001,7.01187E+003,"
                                           "1.16230E+004")),
             qPrintable(table));

    // A change of the coefficients clears the surface: nothing to give out again.
    state_->SetCoefficients(Example(1));
    commands_->Copy()->trigger();
    QCOMPARE(screen_->messages, QStringList{nothingDrawn});
}

QTEST_MAIN(WindowCommandsTest)
#include "WindowCommandsTest.moc"
