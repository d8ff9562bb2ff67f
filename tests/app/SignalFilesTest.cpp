// SPDX-License-Identifier: GPL-3.0-or-later
// Signal files in the window: "Signal speichern" writes the store so that it reads back bit
// for bit; "Öffnen", a drop and the command line load a signal file as one step of the
// history, or change nothing and say why; files that are no signal files go to the
// measurements' opener; "Zuletzt geöffnet" and the teacher's examples folder keep their
// menus true in place; and a refused entry stops every one of these commands.
//
// The settings and the examples folder live in a temporary home of the test's own.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cfloat>
#include <limits>
#include <memory>
#include <optional>

#include "CommandLine.h"
#include "FormTestSupport.h"
#include "SignalFileCommands.h"
#include "SignalFileDialogs.h"
#include "analysis/ExampleSignals.h"
#include "analysis/SignalFolder.h"

using namespace testing_support;

namespace {

// The start-up example as a signal file written by hand: a decimal comma, a negative
// amplitude (stored as its magnitude), coefficients left out (0).
const char* const kHandWritten = R"({
  "format": "tervalonda-signal", "version": 1,
  "title": "Gleichrichter", "comment": "Brücke mit Glättung",
  "coefficients": {"A0u": "-5", "A1u": "230,5", "Phi1u": "12", "A3u": "-20",
                   "A0i": "0.25", "A1i": "2", "Phi1i": "-30", "A2i": "1e-3", "Phi3i": "1E+10"}
})";

// What the 14 edits show for kHandWritten, voltage edits first, in tab order.
const QStringList kHandWrittenEdits{
    " -5.00000E+000", " 2.30500E+002", " 1.20000E+001", " 0.00000",      " 0.00000",
    " 2.00000E+001",  " 0.00000",      " 2.50000E-001", " 2.00000E+000", " -3.00000E+001",
    " 1.00000E-003",  " 0.00000",      " 0.00000",      " 1.00000E+010"};

const char* const kEditNames[] = {"EA0u", "EA1u", "EP1u", "EA2u", "EP2u", "EA3u", "EP3u",
                                  "EA0i", "EA1i", "EP1i", "EA2i", "EP2i", "EA3i", "EP3i"};

QString SignalText(const QString& a1u) {
    return QStringLiteral(R"({"format": "tervalonda-signal", "version": 1,
                              "coefficients": {"A1u": "%1"}})")
        .arg(a1u);
}

QStringList EditTexts(QWidget& form) {
    QStringList texts;
    for (const char* name : kEditNames) {
        texts << Edit(form, name)->text();
    }
    return texts;
}

analysis::Coefficients Store(const app::TForm1& form) {
    return form.State().Coefficients();
}

analysis::Coefficients StartUp() {
    return {analysis::DefaultVoltage(), analysis::DefaultCurrent()};
}

std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The entries of a menu, "—" for a separator, "(aus)" after a disabled one.
QStringList Entries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        entries << (action->isSeparator() ? QString::fromUtf8("—")
                                          : action->text() + (action->isEnabled() ? "" : " (aus)"));
    }
    return entries;
}

QMenu* Submenu(const QMenu& menu, const QString& title) {
    for (const QAction* action : menu.actions()) {
        if (action->menu() && action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

// A window with its file choices answered by the test and its choices recorded.
struct Window {
    Window() {
        form.ChooseOpenFiles = [this](const QString& folder) {
            openFolders << folder;
            return toOpen;
        };
        form.ChooseSignalSaveFile = [this](const QString& suggested) {
            suggestedFiles << suggested;
            return saveTo;
        };
        form.AskTitleAndComment = [this](const app::SignalDetails& suggested) {
            suggestedDetails.push_back(suggested);
            return details;
        };
    }

    app::SignalFileCommands& Files() { return form.Commands().Files(); }
    QStringList Recent() { return Files().Recent().Paths(); }
    std::vector<RecordedDialog> Errors() const {
        std::vector<RecordedDialog> errors;
        for (const RecordedDialog& dialog : dialogs.shown) {
            if (dialog.kind == RecordedDialog::Kind::Error) {
                errors.push_back(dialog);
            }
        }
        return errors;
    }
    void Press(QKeyCombination key) {
        QTest::keyClick(form.windowHandle(), key.key(), key.keyboardModifiers());
    }

    RecordingMessageDialogs dialogs;
    app::TForm1 form{dialogs};
    QStringList toOpen;
    QString saveTo;
    std::optional<app::SignalDetails> details;
    QStringList openFolders;
    QStringList suggestedFiles;
    std::vector<app::SignalDetails> suggestedDetails;
};

// Drags `data` onto `target` at its centre and drops it there, as the window system
// delivers a drag: to the first widget up from the target that takes drops. True when the
// drop was taken.
bool Drop(QWidget* target, const QMimeData& data) {
    QPoint at = target->rect().center();
    while (target && !target->acceptDrops()) {
        at = target->mapToParent(at);
        target = target->parentWidget();
    }
    if (!target) {
        return false;
    }
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

QMimeData* FileData(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    data->setUrls(urls);
    data->setText(paths.join('\n')); // as file managers add
    return data;
}

} // namespace

class SignalFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void savedSignalReadsBackBitForBit();
    void saveSuggestsNameTitleAndComment();
    void saveThatWritesNothing_data();
    void saveThatWritesNothing();
    void openedFileIsOneStepOfTheHistory();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void contentDecidesWhatAFileIs();
    void recentFilesNewestFirstAtMostEight();
    void vanishedFileLeavesTheRecentFiles();
    void teacherExamplesFollowTheBuiltInOnes();
    void refusedEntryStopsEveryFileCommand_data();
    void refusedEntryStopsEveryFileCommand();
    void acceptedEntryIsStoredBeforeTheFile();
    void droppedFilesOpen_data();
    void droppedFilesOpen();
    void filesOnTheCommandLine_data();
    void filesOnTheCommandLine();
    void realDialogs();

private:
    QString Path(const QString& name) const { return files_->filePath(name); }
    QString Write(const QString& name, const QByteArray& content) {
        const QString path = Path(name);
        return WriteFile(path, content) ? path : QString();
    }
    QString ExamplesFolder() const { return app::SignalFileCommands::TeacherExamplesFolder(); }

    std::unique_ptr<QTemporaryDir> files_;
};

void SignalFilesTest::init() {
    files_ = std::make_unique<QTemporaryDir>();
    QVERIFY(files_->isValid());
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tervalonda"),
              QStringLiteral("tervalonda"))
        .clear();
    QVERIFY(QDir(ExamplesFolder()).removeRecursively());
}

void SignalFilesTest::cleanup() {
    QVERIFY(!QApplication::activePopupWidget() && !QApplication::activeModalWidget());
}

// Every value the store can hold goes out and comes back with all 64 bits of its
// significand: thirds, the bounds, the smallest subnormal, a phase one step off 90°.
void SignalFilesTest::savedSignalReadsBackBitForBit() {
    Window window;
    QVERIFY(ShowActive(window.form));
    analysis::Coefficients odd;
    odd.Voltage.A = {-1.0L / 3.0L, 1e10L, 2.0L / 7.0L,
                     std::numeric_limits<long double>::denorm_min()};
    odd.Voltage.Phi = {0.0L, -123.456789012345678901L, std::nextafter(90.0L, 100.0L), 1e-300L};
    odd.Current.A = {-1e10L, 0.1L, 0.0L, LDBL_MIN};
    odd.Current.Phi = {0.0L, -1e10L, 359.99999999999999999L, -0.0L};
    window.form.State().SetCoefficients(odd);
    window.saveTo = Path(QStringLiteral("Fall 1.tervalonda"));
    window.details = app::SignalDetails{QString::fromUtf8("Fall 1 – Gleichrichter & Co."),
                                        QString::fromUtf8("Ströme \"krumm\", Spannung glatt")};

    window.Press(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    QVERIFY(window.dialogs.shown.empty());
    const analysis::SignalFileReading back = analysis::ReadSignalFileFrom(FsPath(window.saveTo));
    QVERIFY2(back.Signal, back.Error.c_str());
    QVERIFY(back.Signal->Voltage == odd.Voltage);
    QVERIFY(back.Signal->Current == odd.Current);
    QCOMPARE(back.Signal->Title, std::string("Fall 1 – Gleichrichter & Co."));
    QCOMPARE(back.Signal->Comment, std::string("Ströme \"krumm\", Spannung glatt"));
    // Written in one piece: nothing else left in the folder; and the file is now the newest
    // recent one. Saving changes nothing in the store or its history.
    QCOMPARE(QDir(files_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Fall 1.tervalonda")});
    QCOMPARE(window.Recent(), QStringList{window.saveTo});
    QVERIFY(Store(window.form) == odd);
    QVERIFY(window.form.State().Undo());
    QVERIFY(Store(window.form) == StartUp());
}

// The file's name is the title unless the user gives one; a file replaced keeps its title
// and comment; the file last opened is offered again while the store still holds it.
void SignalFilesTest::saveSuggestsNameTitleAndComment() {
    Window window;
    QVERIFY(ShowActive(window.form));
    window.details = app::SignalDetails{};
    window.saveTo = Path(QStringLiteral("Neu.tervalonda"));
    window.form.Commands().Files().SaveSignal()->trigger();
    // The start-up example is a built-in one: its name and explanation are offered.
    const analysis::ExampleSignal& start = analysis::ExampleSignals()[0];
    QCOMPARE(QFileInfo(window.suggestedFiles.value(0)).fileName(),
             QStringLiteral("Startbeispiel.tervalonda"));
    QCOMPARE(window.suggestedDetails.at(0).title, QStringLiteral("Neu"));
    QCOMPARE(window.suggestedDetails.at(0).comment, QString::fromUtf8(start.Explanation));
    // Written without a title: the file's name stands for it.
    const analysis::SignalFileReading saved = analysis::ReadSignalFileFrom(FsPath(window.saveTo));
    QVERIFY(saved.Signal);
    QCOMPARE(saved.Signal->Title, std::string());

    const QString handWritten = Write(QStringLiteral("Brücke.tervalonda"), kHandWritten);
    window.form.OpenFiles({handWritten});
    window.saveTo = Path(QStringLiteral("Kopie.tervalonda"));
    window.form.Commands().Files().SaveSignal()->trigger();
    QCOMPARE(window.suggestedFiles.value(1), handWritten);
    QCOMPARE(
        window.suggestedDetails.at(1),
        (app::SignalDetails{QStringLiteral("Kopie"), QString::fromUtf8("Brücke mit Glättung")}));

    window.saveTo = handWritten;
    window.form.Commands().Files().SaveSignal()->trigger();
    QCOMPARE(window.suggestedDetails.at(2),
             (app::SignalDetails{QStringLiteral("Gleichrichter"),
                                 QString::fromUtf8("Brücke mit Glättung")}));

    // Changed since: a name in the folder of the last file, no comment.
    Enter(Edit(window.form, "EA0u"), QStringLiteral("1"));
    window.saveTo.clear();
    window.form.Commands().Files().SaveSignal()->trigger();
    QCOMPARE(window.suggestedFiles.value(3), Path(QStringLiteral("Signal.tervalonda")));
    QCOMPARE(window.suggestedDetails.size(), std::size_t{3}); // cancelled at the file
    QVERIFY(window.dialogs.shown.empty());
}

void SignalFilesTest::saveThatWritesNothing_data() {
    QTest::addColumn<QString>("file");    // "" cancels the file dialog
    QTest::addColumn<bool>("details");    // false cancels the title dialog
    QTest::addColumn<QString>("message"); // the error shown, "" for none
    QTest::newRow("file dialog cancelled") << "" << true << "";
    QTest::newRow("title dialog cancelled") << "a.tervalonda" << false << "";
    QTest::newRow("no such folder")
        << "fehlt/a.tervalonda" << true
        << QString::fromUtf8("Die Datei „a.tervalonda“ lässt sich nicht speichern.\r\r");
    QTest::newRow("a folder in the way")
        << "ordner.tervalonda" << true
        << QString::fromUtf8("Die Datei „ordner.tervalonda“ lässt sich nicht speichern.\r\r");
}

void SignalFilesTest::saveThatWritesNothing() {
    QFETCH(QString, file);
    QFETCH(bool, details);
    QFETCH(QString, message);
    QVERIFY(QDir(files_->path()).mkdir(QStringLiteral("ordner.tervalonda")));
    Window window;
    window.saveTo = file.isEmpty() ? QString() : Path(file);
    if (details) {
        window.details = app::SignalDetails{QStringLiteral("T"), QString()};
    }
    window.form.Commands().Files().SaveSignal()->trigger();

    const std::vector<RecordedDialog> errors = window.Errors();
    QCOMPARE(errors.size(), std::size_t(message.isEmpty() ? 0 : 1));
    if (!message.isEmpty()) {
        QVERIFY2(errors[0].text.startsWith(message), qPrintable(errors[0].text));
        QVERIFY(errors[0].text.size() > message.size()); // the system's reason follows
    }
    QCOMPARE(QDir(files_->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(window.Recent().isEmpty());
}

void SignalFilesTest::openedFileIsOneStepOfTheHistory() {
    Window window;
    QVERIFY(ShowActive(window.form));
    window.toOpen = {Write(QStringLiteral("Brücke.tervalonda"), kHandWritten)};
    window.Press(QKeyCombination(Qt::CTRL | Qt::Key_O));

    QVERIFY(window.dialogs.shown.empty());
    QCOMPARE(EditTexts(window.form), kHandWrittenEdits);
    QCOMPARE(Label(window.form, "LU1eff")->text(), QStringLiteral("1.62988E+002 V"));
    QCOMPARE(window.Recent(), window.toOpen);
    window.Press(QKeyCombination(Qt::CTRL | Qt::Key_Z));
    QVERIFY(Store(window.form) == StartUp());
    window.Press(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(EditTexts(window.form), kHandWrittenEdits);
    // The same file again is no new step.
    window.form.OpenFiles(window.toOpen);
    QVERIFY(window.form.State().Undo());
    QVERIFY(Store(window.form) == StartUp());
}

void SignalFilesTest::refusedFileChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // a folder of that name when empty
    QTest::addColumn<QString>("why");        // the reader's reason, after the file's name
    const QByteArray head = R"({"format": "tervalonda-signal", "version": 1, )";
    QTest::newRow("broken JSON") << "kaputt.tervalonda" << head + R"("coefficients": {"A1u": )"
                                 << "Die Datei ist kein gültiges JSON: unerwartetes Ende in "
                                    "Zeile 1, Spalte 71.";
    QTest::newRow("out of range")
        << "gross.tervalonda" << head + R"("coefficients": {"A0u": "1", "A1u": "1e11"}})"
        << "Der Wert „1e11“ von „A1u“ liegt außerhalb des zulässigen Bereiches von -1E+10 bis "
           "1E+10.";
    QTest::newRow("not a number") << "text.tervalonda"
                                  << head + R"("coefficients": {"Phi2i": "12 Grad"}})"
                                  << "Der Wert „12 Grad“ von „Phi2i“ enthält unzulässige Zeichen.";
    QTest::newRow("newer version")
        << "neu.tervalonda"
        << QByteArray(R"({"format": "tervalonda-signal", "version": 2, "coefficients": {}})")
        << "Die Datei hat die Formatversion 2 einer neueren Programmversion; dieses Programm "
           "liest nur Signaldateien der Version 1.";
    QTest::newRow("empty") << "leer.tervalonda" << QByteArray("\n") << "Die Datei ist leer.";
    QTest::newRow("a measurement named as a signal file")
        << "messung.tervalonda" << QByteArray("t,u,i\n0,1,2\n")
        << "Die Datei ist kein gültiges JSON: Syntaxfehler in Zeile 1, Spalte 2.";
    QTest::newRow("too large") << "riesig.json"
                               << "{" + QByteArray(1024 * 1024 + 1, ' ') + "}"
                               << "Die Datei ist größer als 1 MiB und damit keine Signaldatei.";
    QTest::newRow("a folder") << "ordner.tervalonda" << QByteArray()
                              << "Das ist ein Ordner, keine Datei.";
}

// Nothing changes unless the whole file is good: not the store, not its history, not the
// picture on the surface, not the recent files. The reader's reason is shown as an error.
void SignalFilesTest::refusedFileChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    const QString path = Path(name);
    QVERIFY(content.isEmpty() ? QDir(files_->path()).mkdir(name) : WriteFile(path, content));
    Window window;
    QVERIFY(ShowActive(window.form));
    Enter(Edit(window.form, "EA0u"), QStringLiteral("3"));
    window.form.Bzeichnen_rechnenClick();
    window.dialogs.shown.clear();
    const QImage picture = window.form.Picture();

    window.form.OpenFiles({path});

    const std::vector<RecordedDialog> errors = window.Errors();
    QCOMPARE(window.dialogs.shown.size(), std::size_t{1});
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(errors[0].text,
             QString::fromUtf8("Die Datei „%1“ lässt sich nicht öffnen.\r\r%2").arg(name, why));
    QCOMPARE(window.form.State().Voltage().A[0], 3.0L);
    QVERIFY(window.form.State().ShownPass());
    QCOMPARE(window.form.Picture(), picture);
    QVERIFY(window.Recent().isEmpty());
    QVERIFY(window.form.State().Undo());
    QVERIFY(Store(window.form) == StartUp());
    QVERIFY(!window.form.State().CanUndo());
}

// Whatever the name, a file that holds a JSON object is a signal file; anything else goes to
// the measurements' opener, all of one request at once, in their order. By default it
// refuses them with one message; one that opens a file puts it into the recent files.
void SignalFilesTest::contentDecidesWhatAFileIs() {
    const QString csv = Write(QStringLiteral("netz.csv"), "time,u,i\n0,325,10\n");
    const QString wav = Write(QStringLiteral("aufnahme.wav"), QByteArray("RIFF\x24\0\0\0WAVE", 12));
    const QString signal =
        Write(QStringLiteral("signal.txt"), QByteArray("\xEF\xBB\xBF  \n") + kHandWritten);
    Window window;
    window.form.OpenFiles({csv});
    QCOMPARE(window.Errors().size(), std::size_t{1});
    QCOMPARE(window.Errors()[0].text,
             QString::fromUtf8("„netz.csv“ ist keine Signaldatei (.tervalonda).\r\rMessungen "
                               "lassen sich im Programmfenster noch nicht öffnen.\rAuf der "
                               "Kommandozeile wertet „tervalonda --analyze DATEI“ sie aus."));
    window.form.OpenFiles({csv, wav});
    QCOMPARE(window.Errors().size(), std::size_t{2});
    QVERIFY(window.Errors()[1].text.startsWith(
        QString::fromUtf8("„netz.csv“, „aufnahme.wav“ sind keine Signaldateien (.tervalonda).")));
    QVERIFY(Store(window.form) == StartUp());
    QVERIFY(window.Recent().isEmpty());

    std::vector<QStringList> asked;
    window.Files().OpenMeasurements = [&asked](const QStringList& paths) {
        asked.push_back(paths);
        return QStringList{paths.front()};
    };
    window.dialogs.shown.clear();
    window.form.OpenFiles({csv, signal, wav});
    QVERIFY(window.dialogs.shown.empty());
    QCOMPARE(asked.size(), std::size_t{1});
    QCOMPARE(asked[0], (QStringList{csv, wav}));
    QCOMPARE(EditTexts(window.form), kHandWrittenEdits);
    QCOMPARE(window.Recent(), (QStringList{csv, signal}));
}

// The last eight files, newest first, in the surface's and the panels' menus alike (each
// with entries of its own), the same menus throughout; kept for the next start.
void SignalFilesTest::recentFilesNewestFirstAtMostEight() {
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths << Write(QStringLiteral("f%1.tervalonda").arg(i),
                       SignalText(QString::number(i + 1)).toUtf8());
    }
    QVERIFY(!Write(QStringLiteral("R&D.tervalonda"), SignalText("7").toUtf8()).isEmpty());
    Window window;
    QMenu* surface =
        Submenu(*window.form.Commands().SurfaceMenu(), QStringLiteral("Zuletzt geöffnet"));
    QMenu* panel = Submenu(*window.form.Commands().PanelMenu(), QStringLiteral("Zuletzt geöffnet"));
    QVERIFY(surface && panel && surface != panel);
    QVERIFY(!surface->menuAction()->isEnabled() && !panel->menuAction()->isEnabled());
    QVERIFY(surface->actions().isEmpty());

    for (const QString& path : paths) {
        window.form.OpenFiles({path});
    }
    window.form.OpenFiles({paths[4], Path(QStringLiteral("R&D.tervalonda"))});
    const QStringList expected{"&1 R&&D.tervalonda", "&2 f4.tervalonda", "&3 f9.tervalonda",
                               "&4 f8.tervalonda",   "&5 f7.tervalonda", "&6 f6.tervalonda",
                               "&7 f5.tervalonda",   "&8 f3.tervalonda"};
    QVERIFY(window.dialogs.shown.empty());
    QCOMPARE(Entries(*surface), expected);
    QCOMPARE(Entries(*panel), expected);
    QVERIFY(surface->menuAction()->isEnabled() && panel->menuAction()->isEnabled());
    QCOMPARE(surface->actions()[1]->toolTip(), paths[4]);
    QCOMPARE(surface->actions()[1]->statusTip(), paths[4]);
    QVERIFY(Submenu(*window.form.Commands().SurfaceMenu(), QStringLiteral("Zuletzt geöffnet")) ==
            surface);

    // Chosen from the panels' menu: f9 (A1u = 10) again, now the newest.
    panel->actions()[2]->trigger();
    QCOMPARE(window.form.State().Voltage().A[1], 10.0L);
    QCOMPARE(Entries(*surface).mid(0, 3),
             (QStringList{"&1 f9.tervalonda", "&2 R&&D.tervalonda", "&3 f4.tervalonda"}));

    // The next start of the program offers them too.
    Window next;
    QCOMPARE(
        Entries(*Submenu(*next.form.Commands().SurfaceMenu(), QStringLiteral("Zuletzt geöffnet")))
            .mid(0, 3),
        (QStringList{"&1 f9.tervalonda", "&2 R&&D.tervalonda", "&3 f4.tervalonda"}));

    // Read as shown.
    QVERIFY(ShowActive(window.form));
    QTest::mouseClick(window.form.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      QPoint(600, 300));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QMenu* opened = OpenSubmenu(*menu, QStringLiteral("Zuletzt geöffnet"));
    QCOMPARE(opened, surface);
    ExpectMenuReadAsShown(*opened, QStringLiteral("Zuletzt geöffnet"));
    opened->close();
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void SignalFilesTest::vanishedFileLeavesTheRecentFiles() {
    const QString kept = Write(QStringLiteral("bleibt.tervalonda"), SignalText("5").toUtf8());
    const QString gone = Write(QStringLiteral("weg.tervalonda"), SignalText("6").toUtf8());
    Window window;
    window.form.OpenFiles({kept, gone});
    QMenu* recent =
        Submenu(*window.form.Commands().SurfaceMenu(), QStringLiteral("Zuletzt geöffnet"));
    QAction* goneEntry = recent->actions()[0];
    QVERIFY(QFile::remove(gone));
    Enter(Edit(window.form, "EA0u"), QStringLiteral("2"));
    const analysis::Coefficients before = Store(window.form);

    goneEntry->trigger();

    QCOMPARE(window.Errors().size(), std::size_t{1});
    QCOMPARE(window.Errors()[0].text,
             QString::fromUtf8("Die Datei „weg.tervalonda“ im Ordner „%1“ gibt es nicht (mehr)."
                               "\r\rSie ist aus „Zuletzt geöffnet“ entfernt.")
                 .arg(files_->path()));
    QVERIFY(Store(window.form) == before);
    QCOMPARE(window.Recent(), QStringList{kept});
    QCOMPARE(Entries(*recent), QStringList{"&1 bleibt.tervalonda"});
    QCOMPARE(recent,
             Submenu(*window.form.Commands().SurfaceMenu(), QStringLiteral("Zuletzt geöffnet")));

    // A file that was never in the list: the message alone.
    window.form.OpenFiles({Path(QStringLiteral("nie.tervalonda"))});
    QCOMPARE(window.Errors().size(), std::size_t{2});
    QVERIFY(window.Errors()[1].text.endsWith(QStringLiteral("gibt es nicht (mehr).")));
}

// Each signal file of the folder, by title in dictionary order, after the six built-in
// examples; a file that cannot be read stands greyed with its reason. The folder is read
// again whenever the menu opens, and the menu stays the same one.
void SignalFilesTest::teacherExamplesFollowTheBuiltInOnes() {
    QVERIFY(QDir().mkpath(ExamplesFolder()));
    const QDir folder(ExamplesFolder());
    QVERIFY(WriteFile(folder.filePath("b.tervalonda"), kHandWritten));
    QVERIFY(WriteFile(folder.filePath("a.tervalonda"), SignalText("4").toUtf8()));
    QVERIFY(WriteFile(folder.filePath("kaputt.tervalonda"), "{"));
    QVERIFY(WriteFile(folder.filePath("notiz.txt"), SignalText("9").toUtf8()));
    QVERIFY(WriteFile(folder.filePath(".versteckt.tervalonda"), SignalText("9").toUtf8()));
    Window window;
    QVERIFY(ShowActive(window.form));
    QStringList builtIn;
    for (const analysis::ExampleSignal& example : analysis::ExampleSignals()) {
        builtIn << QString::fromUtf8(example.Name);
    }

    QTest::mouseClick(window.form.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      QPoint(600, 300));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QMenu* examples = OpenSubmenu(*menu, QStringLiteral("Beispiele"));
    QCOMPARE(examples, window.form.Commands().ExamplesMenu());
    const QStringList listed{QString::fromUtf8("—"), "a", "Gleichrichter",
                             QString::fromUtf8("„kaputt.tervalonda“ – nicht lesbar (aus)")};
    QCOMPARE(Entries(*examples), builtIn + listed);
    ExpectMenuReadAsShown(*examples, QStringLiteral("Beispiele"));
    const QList<QAction*> entries = examples->actions();
    QCOMPARE(entries[8]->toolTip(), QString::fromUtf8("Brücke mit Glättung"));
    QCOMPARE(entries[8]->statusTip(), QString::fromUtf8("Brücke mit Glättung"));
    QCOMPARE(entries[7]->toolTip(), folder.filePath("a.tervalonda"));
    QVERIFY(entries[9]->toolTip().startsWith(
        QString::fromUtf8("„kaputt.tervalonda“: Die Datei ist kein gültiges JSON")));
    examples->close();
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());

    entries[8]->trigger();
    QCOMPARE(EditTexts(window.form), kHandWrittenEdits);
    QVERIFY(window.Recent().isEmpty()); // examples are no opened files
    QVERIFY(window.form.State().Undo());
    QVERIFY(Store(window.form) == StartUp());

    // The panels' menu has entries of its own; an edit's menu too.
    QMenu* panelExamples =
        Submenu(*window.form.Commands().PanelMenu(), QStringLiteral("Beispiele"));
    emit panelExamples->aboutToShow();
    QCOMPARE(Entries(*panelExamples), Entries(*examples));
    QVERIFY(panelExamples->actions()[8] != entries[8]);

    // Changed on disk: read again when the menu opens.
    QVERIFY(QFile::remove(folder.filePath("kaputt.tervalonda")));
    QVERIFY(QFile::remove(folder.filePath("a.tervalonda")));
    emit examples->aboutToShow();
    const QStringList left{QString::fromUtf8("—"), "Gleichrichter"};
    QCOMPARE(Entries(*examples), builtIn + left);
    QVERIFY(examples->actions()[7] == entries[7]); // the same entry, now for another file
    QVERIFY(QDir(ExamplesFolder()).removeRecursively());
    emit examples->aboutToShow();
    QCOMPARE(Entries(*examples), builtIn);
    QVERIFY(QDir().mkpath(ExamplesFolder()));
    QVERIFY(WriteFile(folder.filePath("c.tervalonda"), SignalText("1").toUtf8()));
    emit examples->aboutToShow();
    const QStringList added{QString::fromUtf8("—"), "c"};
    QCOMPARE(Entries(*examples), builtIn + added);
    QCOMPARE(window.form.Commands().ExamplesMenu(), examples);
    QVERIFY(window.dialogs.shown.empty());
}

void SignalFilesTest::refusedEntryStopsEveryFileCommand_data() {
    QTest::addColumn<QString>("command");
    for (const char* command :
         {"Ctrl+O", "Ctrl+Shift+S", "recent file", "teacher's example", "drop", "command line"}) {
        QTest::newRow(command) << QString::fromLatin1(command);
    }
}

// A refused entry in an edit stops each command before it asks or changes anything: its
// error once, the text and the focus kept.
void SignalFilesTest::refusedEntryStopsEveryFileCommand() {
    QFETCH(QString, command);
    const QString file = Write(QStringLiteral("f.tervalonda"), kHandWritten);
    QVERIFY(QDir().mkpath(ExamplesFolder()));
    QVERIFY(WriteFile(QDir(ExamplesFolder()).filePath("e.tervalonda"), kHandWritten));
    Window window;
    window.Files().Recent().Add(file);
    window.Files().FollowRecentFiles();
    window.Files().RefreshTeacherExamples();
    window.toOpen = {file};
    window.saveTo = Path(QStringLiteral("neu.tervalonda"));
    window.details = app::SignalDetails{};
    QVERIFY(ShowActive(window.form));
    QLineEdit* edit = Edit(window.form, "EA2u");
    Type(edit, QStringLiteral("abc"));

    if (command == "Ctrl+O") {
        window.Press(QKeyCombination(Qt::CTRL | Qt::Key_O));
    } else if (command == "Ctrl+Shift+S") {
        window.Press(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    } else if (command == "recent file") {
        Submenu(*window.form.Commands().PanelMenu(), QStringLiteral("Zuletzt geöffnet"))
            ->actions()[0]
            ->trigger();
    } else if (command == "teacher's example") {
        window.form.Commands().ExamplesMenu()->actions().back()->trigger();
    } else if (command == "drop") {
        const std::unique_ptr<QMimeData> data(FileData({file}));
        QVERIFY(Drop(Child<QWidget>(window.form, "P_I"), *data));
        QTest::qWait(20);
    } else {
        window.form.OpenFiles({file});
    }

    QCOMPARE(window.dialogs.shown.size(), std::size_t{1});
    QCOMPARE(window.Errors().size(), std::size_t{1});
    QVERIFY(window.Errors()[0].text.contains(QString::fromUtf8("enthält unzulässige Zeichen!")));
    QVERIFY(window.openFolders.isEmpty() && window.suggestedFiles.isEmpty());
    QVERIFY(!QFileInfo::exists(window.saveTo));
    QVERIFY(Store(window.form) == StartUp());
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QCOMPARE(QApplication::focusWidget(), edit);
}

// Accepted, the entry is a step of its own before the file's.
void SignalFilesTest::acceptedEntryIsStoredBeforeTheFile() {
    Window window;
    QVERIFY(ShowActive(window.form));
    window.toOpen = {Write(QStringLiteral("f.tervalonda"), kHandWritten)};
    Type(Edit(window.form, "EA2u"), QStringLiteral("7"));
    window.Press(QKeyCombination(Qt::CTRL | Qt::Key_O));
    QCOMPARE(EditTexts(window.form), kHandWrittenEdits);
    QVERIFY(window.form.State().Undo());
    QCOMPARE(window.form.State().Voltage().A[2], 7.0L);
    QVERIFY(window.form.State().Undo());
    QVERIFY(Store(window.form) == StartUp());
}

void SignalFilesTest::droppedFilesOpen_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the drawing surface") << "Form1";
    QTest::newRow("an input panel") << "P_U";
    QTest::newRow("a value label") << "LI1eff";
    QTest::newRow("an edit that has not the focus") << "EA3i";
    QTest::newRow("the edit with the focus") << "EA0u";
    QTest::newRow("a button") << "Bwirk";
}

// Files dropped anywhere on the window are opened in their order, as "Öffnen" opens them;
// an edit takes only dropped text as its entry.
void SignalFilesTest::droppedFilesOpen() {
    QFETCH(QString, target);
    const QString first = Write(QStringLiteral("eins.tervalonda"), SignalText("11").toUtf8());
    const QString second = Write(QStringLiteral("zwei.tervalonda"), kHandWritten);
    Window window;
    QVERIFY(ShowActive(window.form));
    QWidget* widget =
        target == "Form1" ? &window.form : Child<QWidget>(window.form, qPrintable(target));
    QVERIFY(widget);
    const std::unique_ptr<QMimeData> data(FileData({first, second}));
    QVERIFY(Drop(widget, *data));
    QTRY_COMPARE(EditTexts(window.form), kHandWrittenEdits);
    QCOMPARE(window.Recent(), (QStringList{second, first}));
    QVERIFY(window.form.State().Undo());
    QCOMPARE(window.form.State().Voltage().A[1], 11.0L);
    QVERIFY(window.dialogs.shown.empty());

    // Text is an edit's entry still.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QMimeData text;
        text.setText(QStringLiteral("42"));
        QVERIFY(Drop(edit, text));
        QVERIFY(edit->text().contains(QStringLiteral("42")));
    }
}

void SignalFilesTest::filesOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files"); // relative to the working folder
    const QString program = QStringLiteral("tervalonda");
    QTest::newRow("none") << QStringList{program} << QStringList();
    QTest::newRow("one") << QStringList{program, "a.tervalonda"} << QStringList{"a.tervalonda"};
    QTest::newRow("several, in order")
        << QStringList{program, "b.csv", "unter/../a.tervalonda", "/tmp/x"}
        << QStringList{"b.csv", "a.tervalonda", "/tmp/x"};
    QTest::newRow("after --, a name like an option")
        << QStringList{program, "--", "-v.tervalonda"} << QStringList{"-v.tervalonda"};
    QTest::newRow("a file URL") << QStringList{program, "file:///tmp/mit%20Blank.tervalonda"}
                                << QStringList{"/tmp/mit Blank.tervalonda"};
}

// Files on the command line are no error; they are opened, made absolute in their order.
void SignalFilesTest::filesOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QVERIFY(!app::ReadCommandLine(arguments, true));
    QStringList expected;
    for (const QString& file : files) {
        expected << QDir::cleanPath(QDir::current().absoluteFilePath(file));
    }
    QCOMPARE(app::FilesToOpen(arguments), expected);
}

// The real dialogs: the title and comment asked after the file, and a refused file's
// error in a real message box.
void SignalFilesTest::realDialogs() {
    QWidget parent;
    std::optional<app::SignalDetails> answer;
    QString shownTitle;
    for (const bool accept : {true, false}) {
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Signal speichern"));
            auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("Title"));
            auto* comment = dialog->findChild<QLineEdit*>(QStringLiteral("Comment"));
            QVERIFY(title && comment);
            shownTitle = title->text();
            QCOMPARE(comment->text(), QStringLiteral("alt"));
            QVERIFY(title->hasSelectedText()); // typing replaces the name
            QTest::keyClicks(title, QStringLiteral("Fall 2"));
            comment->setText(QStringLiteral("neu"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QAbstractButton* button =
                buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            QCOMPARE(button->text(),
                     accept ? QStringLiteral("Speichern") : QStringLiteral("Abbrechen"));
            QTest::mouseClick(button, Qt::LeftButton);
        });
        answer =
            app::AskForSignalDetails(&parent, {QStringLiteral("Datei"), QStringLiteral("alt")});
        QCOMPARE(shownTitle, QStringLiteral("Datei"));
        QCOMPARE(answer.has_value(), accept);
        if (accept) {
            QCOMPARE(*answer,
                     (app::SignalDetails{QStringLiteral("Fall 2"), QStringLiteral("neu")}));
        }
    }

    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));
    MessageBoxCloser closer;
    form.OpenFiles({Write(QStringLiteral("kaputt.tervalonda"), "[1]")});
    QCOMPARE(closer.seen.size(), std::size_t{1});
    QCOMPARE(closer.seen[0].title, QStringLiteral("Fehler"));
    QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(
        closer.seen[0].text,
        QString::fromUtf8("Die Datei „kaputt.tervalonda“ lässt sich nicht öffnen.\n\nDie Datei "
                          "ist keine Signaldatei: sie enthält kein JSON-Objekt (eine "
                          "Signaldatei beginnt mit „{“)."));
    QVERIFY(Store(form) == StartUp());
}

int main(int argc, char** argv) {
    // A home of the test's own, whoever runs it: the settings and the examples folder.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    SignalFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SignalFilesTest.moc"
