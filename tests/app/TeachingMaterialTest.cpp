// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching material out of the window, reached by the keys and menus a user has: the picture
// and its table on the clipboard, in files and on paper; the example signals; undo and redo
// of entries; the context menus; help and the comparison window. None of them draws a pass
// on its own, and none runs while an entry is refused.
//
// Set TEACHING_MATERIAL_KEEP to keep the written files for a look; their folder is printed.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <cstddef>

#include "FormTestSupport.h"
#include "WindowCommands.h"
#include "analysis/EntryHistory.h"
#include "analysis/ExampleSignals.h"
#include "support/ExportReading.h"

using namespace testing_support;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 128, 0);
const QColor kMoneyGreen(192, 220, 192);

const QString kNothingDrawn =
    QString::fromUtf8("Es ist noch nichts gezeichnet, das ausgegeben werden könnte.\r\r"
                      "Zeichnen Sie zuerst mit „Rechnen“ oder einer der Leistungs-Schaltflächen.");
const QString kAbcRefusal = QString::fromUtf8("Ihre Eingabe   abc\nenthält unzulässige Zeichen!");
// What the clipboard holds before a command that must not touch it.
const QString kUntouched = QStringLiteral("unverändert");

// The start-up example's table: its header and its totals (P, Qf, Qd², S²).
const QStringList kHeader{
    "n (u)", "m (i)", "P in W", "Qf in var", "Qd²-Summand in var²", "S²-Summand in V²A²"};
const QString kStartTotals =
    QStringLiteral("Summe\t\t1.85970E+001\t9.23764E+001\t7.01187E+003\t1.16230E+004");

// A key combination where the window system delivers it: to the window.
void Press(app::TForm1& form, QKeyCombination key) {
    QTest::keyClick(form.windowHandle(), key.key(), key.keyboardModifiers());
}

void Press(app::TForm1& form, const QKeySequence& key) {
    Press(form, key[0]);
}

QPoint CentreIn(QWidget& form, const QWidget* widget) {
    return widget->mapTo(&form, widget->rect().center());
}

// A right click with the mouse pointer where it clicks, as a user clicks: a menu that does
// not fit below the pointer opens above it.
void RightClickAt(app::TForm1& form, QPoint at) {
    QCursor::setPos(form.mapToGlobal(at));
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
}

analysis::Coefficients Store(const app::TForm1& form) {
    return {form.State().Voltage(), form.State().Current()};
}

analysis::Coefficients Example(std::size_t index) {
    const analysis::ExampleSignal& example = analysis::ExampleSignals()[index];
    return {example.Voltage, example.Current};
}

analysis::Coefficients StartUp() {
    return {analysis::DefaultVoltage(), analysis::DefaultCurrent()};
}

// The rows and cells of separated text, as a spreadsheet reads them (no cell is quoted).
QList<QStringList> Cells(const QString& text, QChar separator) {
    QList<QStringList> rows;
    for (const QString& row : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        rows << row.split(separator);
    }
    return rows;
}

using export_reading::PdfText;
using export_reading::SvgTexts;

// The texts of a menu's entries with their shortcuts, "—" for a separator.
QStringList Entries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            entries << QString::fromUtf8("—");
            continue;
        }
        const QString shortcut = action->shortcut().toString(QKeySequence::PortableText);
        entries << (shortcut.isEmpty() ? action->text() : action->text() + " | " + shortcut);
    }
    return entries;
}

const QStringList kExampleEntries =
    QStringList{QString::fromUtf8("Startbeispiel | Ctrl+1"),
                QString::fromUtf8("Reine Sinusgrößen mit Phasenverschiebung | Ctrl+2"),
                QString::fromUtf8("Sinusspannung, verzerrter Strom | Ctrl+3"),
                QString::fromUtf8("Gleichrichterähnlicher Strom | Ctrl+4"),
                QString::fromUtf8("Sich aufhebende Blindleistungen | Ctrl+5"),
                QString::fromUtf8("Nur Gleichanteile | Ctrl+6")};

// The window with its file and printer choices recorded, and a clipboard holding a known text.
struct Fixture {
    explicit Fixture(app::MessageDialogs& dialogs) : form(dialogs) {
        form.ChooseSaveFile = [this] {
            ++saveChoices;
            return savePath;
        };
        form.ChoosePrinter = [this](QPrinter& printer) {
            ++printerChoices;
            if (printPath.isEmpty()) {
                return false;
            }
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printPath);
            return true;
        };
        QGuiApplication::clipboard()->setText(kUntouched);
    }

    app::TForm1 form;
    QString savePath;  // what the file choice returns; empty: cancelled
    QString printPath; // a PDF file the printer writes to; empty: cancelled
    int saveChoices = 0;
    int printerChoices = 0;
};

} // namespace

class TeachingMaterialTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void copyPutsPictureAndTable_data();
    void copyPutsPictureAndTable();
    void saveWritesTheChosenFormat_data();
    void saveWritesTheChosenFormat();
    void saveThatWritesNothing_data();
    void saveThatWritesNothing();
    void printMakesOnePage();
    void nothingDrawnGivesNothingOut_data();
    void nothingDrawnGivesNothingOut();
    void examplesLoadByTheirKeys_data();
    void examplesLoadByTheirKeys();
    void exampleChosenFromTheMenusByKeyboard_data();
    void exampleChosenFromTheMenusByKeyboard();
    void undoAndRedoStepThroughEntriesAndExamples();
    void undoInAnEditTakesBackTypingFirst();
    void refusedEntryStopsEveryCommand_data();
    void refusedEntryStopsEveryCommand();
    void contextMenus_data();
    void contextMenus();
    void menusReadTheSameEveryOpening();
    void helpAboutAndComparison();

private:
    QTemporaryDir dir_;
};

void TeachingMaterialTest::initTestCase() {
    QVERIFY(dir_.isValid());
    if (qEnvironmentVariableIsSet("TEACHING_MATERIAL_KEEP")) {
        dir_.setAutoRemove(false);
        qInfo("The files stay in %s", qPrintable(dir_.path()));
    }
}

// Ctrl+C after "Rechnen": the surface as an image and the table as tab-separated text, unless
// the focused edit has a selection of its own to copy.
void TeachingMaterialTest::copyPutsPictureAndTable_data() {
    QTest::addColumn<QString>("focus"); // "" for the button just clicked
    QTest::addColumn<bool>("selected");
    QTest::newRow("focus on Rechnen") << "" << false;
    QTest::newRow("edit without a selection") << "EA1u" << false;
    QTest::newRow("edit with its text selected") << "EA1u" << true;
}

void TeachingMaterialTest::copyPutsPictureAndTable() {
    QFETCH(QString, focus);
    QFETCH(bool, selected);

    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    Click(Button(form, "Bzeichnen_rechnen"));
    QCOMPARE(dialogs.shown.size(), std::size_t{1}); // the notice
    if (!focus.isEmpty()) {
        QLineEdit* edit = Edit(form, qPrintable(focus));
        // Entered from the keyboard, the edit selects its text; by the mouse it does not.
        edit->setFocus(selected ? Qt::TabFocusReason : Qt::MouseFocusReason);
        QCOMPARE(edit->hasSelectedText(), selected);
    }

    Press(form, QKeySequence(QKeySequence::Copy));
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QVERIFY(form.State().ShownPass());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    if (selected) {
        QCOMPARE(data->text(), QStringLiteral(" 5.00000E+001"));
        QVERIFY(!data->hasImage());
        return;
    }

    QVERIFY(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.size(), QSize(798, 740));
    // The u(t) curve at window x 360, y 116 and the time axis at x 236, y 90.
    QCOMPARE(image.pixelColor(kVoltageCurvePoint - QPoint(222, 0)), kGreen);
    QCOMPARE(image.pixelColor(kTimeAxisPoint - QPoint(222, 0)), QColor(Qt::black));
    QCOMPARE(image.pixelColor(0, 0), kWhite);

    const QList<QStringList> rows = Cells(data->text(), '\t');
    QCOMPARE(rows.size(), 18); // the header, 16 pairs of n and m, the totals
    QCOMPARE(rows.front(), kHeader);
    for (const QStringList& row : rows) {
        QCOMPARE(row.size(), 6);
    }
    QCOMPARE(rows[1].mid(0, 3), (QStringList{"0", "0", "0.00000"}));
    QCOMPARE(rows[6], (QStringList{"1", "1", "1.24997E+001", "3.74991E+001", "", "1.56242E+003"}));
    QCOMPARE(rows.back().join('\t'), kStartTotals);
}

// Ctrl+S with the file chosen: each format written as its suffix says and read back as a
// reader of that format reads it.
void TeachingMaterialTest::saveWritesTheChosenFormat_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("texts"); // found in the file's text
    QTest::newRow("PNG") << "bild.png" << QStringList{};
    QTest::newRow("SVG") << "bild.svg"
                         << QStringList{"P1 = 1.24997E+001 W", "u max = 1.26001E+002 V;",
                                        QString::fromUtf8("SCHEINLEISTUNG S²"),
                                        QString::fromUtf8("1.16230E+004 V²A²")};
    QTest::newRow("PDF") << "bild.pdf"
                         << QStringList{"P1 = 1.24997E+001 W", "u max = 1.26001E+002 V;",
                                        QString::fromUtf8("TERVALONDA 8.1 – "),
                                        QString::fromUtf8("Ø_1i = -7.15650E+001°")};
    QTest::newRow("CSV") << "tabelle.csv"
                         << QStringList{"n (u),m (i),P in W,Qf in var,",
                                        "1,1,1.24997E+001,3.74991E+001,,1.56242E+003",
                                        "Summe,,1.85970E+001,9.23764E+001,7.01187E+003,"
                                        "1.16230E+004"};
}

void TeachingMaterialTest::saveWritesTheChosenFormat() {
    QFETCH(QString, fileName);
    QFETCH(QStringList, texts);

    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    Click(Button(form, "Bzeichnen_rechnen"));
    const QString path = dir_.filePath(fileName);
    QFile::remove(path);
    fixture.savePath = path;
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

    Press(form, QKeySequence(QKeySequence::Save));
    QCOMPARE(fixture.saveChoices, 1);
    QCOMPARE(dialogs.shown.size(), std::size_t{1}); // the notice of "Rechnen", no error
    QVERIFY2(QFile::exists(path), qPrintable(path));

    if (fileName.endsWith(QStringLiteral(".png"))) {
        const QImage png(path);
        QCOMPARE(png.size(), QSize(798, 740));
        QCOMPARE(png.pixelColor(kVoltageCurvePoint - QPoint(222, 0)), kGreen);
        QCOMPARE(png.pixelColor(kTimeAxisPoint - QPoint(222, 0)), QColor(Qt::black));
        QCOMPARE(png.pixelColor(kBackgroundPoint - QPoint(222, 0)), kWhite);
        // What the screen shows, pixel for pixel.
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 form.Picture().copy(app::kSurfaceArea).convertToFormat(QImage::Format_RGB32));
        return;
    }
    QString text;
    if (fileName.endsWith(QStringLiteral(".svg"))) {
        const QStringList svgTexts = SvgTexts(path);
        for (const QString& expected : texts) {
            QVERIFY2(svgTexts.contains(expected), qPrintable(expected));
        }
        return;
    }
    if (fileName.endsWith(QStringLiteral(".pdf"))) {
        text = PdfText(path);
        texts << QString::fromUtf8("TERVALONDA 8.1 – ") + today;
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(file.readAll());
        QCOMPARE(Cells(text, ',').size(), 18);
    }
    for (const QString& expected : texts) {
        QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text.left(600)));
    }
}

// A cancelled choice writes nothing and says nothing; a place that cannot be written is
// said in one information dialog.
void TeachingMaterialTest::saveThatWritesNothing_data() {
    QTest::addColumn<QString>("fileName"); // empty: the choice is cancelled
    QTest::addColumn<QString>("said");     // the start of the dialog's text; empty: none
    QTest::newRow("cancelled") << ""
                               << "";
    QTest::newRow("CSV into a missing folder") << "fehlt/tabelle.csv"
                                               << "Die Datei konnte nicht geschrieben werden: ";
    QTest::newRow("PNG into a missing folder") << "fehlt/bild.png"
                                               << "Das Bild konnte nicht gespeichert werden: ";
}

void TeachingMaterialTest::saveThatWritesNothing() {
    QFETCH(QString, fileName);
    QFETCH(QString, said);

    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    Click(Button(form, "Bzeichnen_rechnen"));
    dialogs.shown.clear();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    fixture.savePath = fileName.isEmpty() ? QString() : folder.filePath(fileName);

    Press(form, QKeySequence(QKeySequence::Save));
    QCOMPARE(fixture.saveChoices, 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    if (said.isEmpty()) {
        QVERIFY(dialogs.shown.empty());
    } else {
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QCOMPARE(dialogs.shown[0].kind, RecordedDialog::Kind::Information);
        QVERIFY2(dialogs.shown[0].text.startsWith(said), qPrintable(dialogs.shown[0].text));
    }
    QVERIFY(form.State().ShownPass()); // the pass stays to be saved elsewhere
}

// Ctrl+P: the printer is asked for, and one page with the picture and its foot line comes out
// (on a printer that writes PDF); a cancelled print dialog prints nothing.
void TeachingMaterialTest::printMakesOnePage() {
    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    Click(Button(form, "Bzeichnen_rechnen"));
    const QString path = dir_.filePath(QStringLiteral("druck.pdf"));
    QFile::remove(path);

    Press(form, QKeySequence(QKeySequence::Print));
    QCOMPARE(fixture.printerChoices, 1);
    QVERIFY(!QFile::exists(path));

    fixture.printPath = path;
    const QString before = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    Press(form, QKeySequence(QKeySequence::Print));
    const QString after = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(fixture.printerChoices, 2);
    QCOMPARE(dialogs.shown.size(), std::size_t{1}); // the notice of "Rechnen" only
    const QString text = PdfText(path);
    QVERIFY2(text.contains(QStringLiteral("P1 = 1.24997E+001 W")), qPrintable(text.left(600)));
    QVERIFY(text.contains(QStringLiteral("1.16230E+004")));
    QVERIFY(text.contains(QString::fromUtf8("TERVALONDA 8.1 – ") + before) ||
            text.contains(QString::fromUtf8("TERVALONDA 8.1 – ") + after));
    QVERIFY(text.contains(QStringLiteral("A1u = 5.00000E+001 V")));
    QCOMPARE(text.count(QChar(u'\f')), 1); // one page
}

// Before anything is drawn, and after whatever cleared the surface, copy, save and print
// give nothing out and say so once; they never draw a pass of their own.
void TeachingMaterialTest::nothingDrawnGivesNothingOut_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("before"); // what happened since the start
    const QList<QPair<const char*, QKeySequence>> keys{{"Ctrl+C", QKeySequence::Copy},
                                                       {"Ctrl+S", QKeySequence::Save},
                                                       {"Ctrl+P", QKeySequence::Print}};
    for (const auto& [name, key] : keys) {
        QTest::addRow("%s at start-up", name) << key << "";
        QTest::addRow("%s after an entry", name) << key << "Rechnen, entry";
        QTest::addRow("%s after an example", name) << key << "Rechnen, example";
        QTest::addRow("%s after an undo", name) << key << "entry, Rechnen, undo";
    }
}

void TeachingMaterialTest::nothingDrawnGivesNothingOut() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, before);

    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    fixture.savePath = dir_.filePath(QStringLiteral("nie.png"));
    fixture.printPath = dir_.filePath(QStringLiteral("nie.pdf"));
    QVERIFY(ShowActive(form));
    for (const QString& step : before.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        if (step == "Rechnen") {
            Click(Button(form, "Bzeichnen_rechnen"));
        } else if (step == "entry") {
            Enter(Edit(form, "EA1u"), QStringLiteral("25"));
        } else if (step == "example") {
            Press(form, QKeyCombination(Qt::CTRL | Qt::Key_2));
        } else if (step == "undo") {
            Press(form, QKeySequence(QKeySequence::Undo));
        }
    }
    QVERIFY(!form.State().ShownPass());
    dialogs.shown.clear();
    // An edit's selected text would be the edit's own to copy: End leaves none.
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        QTest::keyClick(edit, Qt::Key_End);
    }

    Press(form, key);
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QCOMPARE(dialogs.shown[0].kind, RecordedDialog::Kind::Information);
    QCOMPARE(dialogs.shown[0].text, kNothingDrawn);
    QCOMPARE(dialogs.shown[0].topLeft, form.frameGeometry().topLeft() + QPoint(240, 0));
    QCOMPARE(fixture.saveChoices, 0);
    QCOMPARE(fixture.printerChoices, 0);
    QVERIFY(!QFile::exists(fixture.savePath));
    QVERIFY(!QFile::exists(fixture.printPath));
    QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
    QVERIFY(!form.State().ShownPass());
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), kWhite);
    QCOMPARE(Pixel(form, kTimeAxisPoint.x(), kTimeAxisPoint.y()), kWhite);
}

// Ctrl+1 ... Ctrl+6 over a drawn pass: all 14 coefficients replaced, the panels refreshed as at
// start-up, the surface cleared. "Rechnen" then gives the example's figures as worked out by
// hand.
void TeachingMaterialTest::examplesLoadByTheirKeys_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("voltageEff");
    QTest::addColumn<QString>("currentEff");
    QTest::addColumn<QString>("voltageDistortion");
    QTest::addColumn<QColor>("dcEdit");          // EA0u's colour: white unless it holds 0
    QTest::addColumn<QColor>("fundamentalEdit"); // EA1u's
    QTest::addColumn<QString>("currentDcEdit");  // EA0i's text, 7 before
    QTest::addColumn<QString>("power");          // P of the totals row
    QTest::addColumn<QString>("apparent");       // S² of the totals row

    // U = √((50² + 100²)/2), I = √((1.5811² + 1.1043²)/2); the table's known figures.
    QTest::newRow("Ctrl+1 Startbeispiel") << 0 << "7.90569E+001 V"
                                          << "1.36370E+000 A"
                                          << " 89.4427" << kMoneyGreen << kWhite << " 0.00000"
                                          << "1.85970E+001"
                                          << "1.16230E+004";
    // 100/√2 V, 10/√2 A; P = 500·cos 30°, S² = 500².
    QTest::newRow("Ctrl+2 Reine Sinusgrößen") << 1 << "7.07107E+001 V"
                                              << "7.07107E+000 A"
                                              << "  0.0000" << kMoneyGreen << kWhite << " 0.00000"
                                              << "4.33013E+002"
                                              << "2.50000E+005";
    // I = √((10² + 3²)/2); P = 500·cos 20°, S² = 5000·54.5.
    QTest::newRow("Ctrl+3 Sinusspannung, verzerrter Strom")
        << 2 << "7.07107E+001 V"
        << "7.38241E+000 A"
        << "  0.0000" << kMoneyGreen << kWhite << " 0.00000"
        << "4.69846E+002"
        << "2.72500E+005";
    // U = √((100² + 20²)/2), k = 20/√(100² + 20²), I = √(1 + (3² + 1²)/2); P = 150 + 10,
    // S² = 5200·6.
    QTest::newRow("Ctrl+4 Gleichrichterähnlicher Strom")
        << 3 << "7.21110E+001 V"
        << "2.44949E+000 A"
        << " 19.6116" << kMoneyGreen << kWhite << " 1.00000E+000"
        << "1.60000E+002"
        << "3.12000E+004";
    // U = 100 V, I = 10 A, k = 1/√2; P = 2·500·cos 30°, S² = 100²·10².
    QTest::newRow("Ctrl+5 Sich aufhebende Blindleistungen")
        << 4 << "1.00000E+002 V"
        << "1.00000E+001 A"
        << " 70.7107" << kMoneyGreen << kWhite << " 0.00000"
        << "8.66025E+002"
        << "1.00000E+006";
    // Pure DC: no distortion factor; P = 50·2, S² = P².
    QTest::newRow("Ctrl+6 Nur Gleichanteile") << 5 << "5.00000E+001 V"
                                              << "2.00000E+000 A" << QString::fromUtf8("ENTFÄLLT ")
                                              << kWhite << kMoneyGreen << " 2.00000E+000"
                                              << "1.00000E+002"
                                              << "1.00000E+004";
}

void TeachingMaterialTest::examplesLoadByTheirKeys() {
    QFETCH(int, index);
    QFETCH(QString, voltageEff);
    QFETCH(QString, currentEff);
    QFETCH(QString, voltageDistortion);
    QFETCH(QColor, dcEdit);
    QFETCH(QColor, fundamentalEdit);
    QFETCH(QString, currentDcEdit);
    QFETCH(QString, power);
    QFETCH(QString, apparent);

    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    // Something else in the store, drawn, and the focus in an edit.
    Enter(Edit(form, "EA0i"), QStringLiteral("7"));
    Click(Button(form, "Bzeichnen_rechnen"));
    QLineEdit* focused = Edit(form, "EP2u");
    focused->setFocus(Qt::TabFocusReason);
    dialogs.shown.clear();

    Press(form, QKeyCombination(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index)));
    QVERIFY(dialogs.shown.empty());
    QVERIFY(Store(form) == Example(static_cast<std::size_t>(index)));
    QCOMPARE(Label(form, "LUeff")->text(), voltageEff);
    QCOMPARE(Label(form, "LIeff")->text(), currentEff);
    QCOMPARE(Label(form, "L_ku")->text(), voltageDistortion);
    QCOMPARE(Edit(form, "EA0u")->palette().color(QPalette::Base), dcEdit);
    QCOMPARE(Edit(form, "EA1u")->palette().color(QPalette::Base), fundamentalEdit);
    QCOMPARE(Edit(form, "EA0i")->text(), currentDcEdit);
    QVERIFY(!form.State().ShownPass());
    QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), kWhite);
    QCOMPARE(Pixel(form, kTimeAxisPoint.x(), kTimeAxisPoint.y()), kWhite);
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(form.Commands().Undo()->isEnabled());

    Click(Button(form, "Bzeichnen_rechnen"));
    Press(form, QKeySequence(QKeySequence::Copy));
    const QList<QStringList> rows = Cells(QGuiApplication::clipboard()->text(), '\t');
    QCOMPARE(rows.size(), 18);
    QCOMPARE(rows.back()[0], QStringLiteral("Summe"));
    QCOMPARE(rows.back()[2], power);
    QCOMPARE(rows.back()[5], apparent);
}

// An example chosen from a context menu with the keyboard, as a person without a mouse
// wheel would: the surface's menu and an edit's menu.
void TeachingMaterialTest::exampleChosenFromTheMenusByKeyboard_data() {
    QTest::addColumn<QString>("where");        // an edit's name, or "" for the surface
    QTest::addColumn<int>("downs");            // Down presses in the menu to reach "Beispiele"
    QTest::newRow("surface menu") << "" << 4;  // past copy, save and print
    QTest::newRow("edit menu") << "EP3i" << 1; // the first entry
}

void TeachingMaterialTest::exampleChosenFromTheMenusByKeyboard() {
    QFETCH(QString, where);
    QFETCH(int, downs);

    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    RightClickAt(form, where.isEmpty() ? QPoint(600, 300)
                                       : CentreIn(form, Edit(form, qPrintable(where))));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (int i = 0; i < downs; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Beispiele"));
    QTest::keyClick(menu, Qt::Key_Right); // opens the submenu on its first entry
    auto* examples = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(examples);
    QCOMPARE(Entries(*examples), kExampleEntries);
    QTest::keyClick(examples, Qt::Key_Down);
    QTest::keyClick(examples, Qt::Key_Down);
    QTest::keyClick(examples, Qt::Key_Down);
    QCOMPARE(examples->activeAction()->text(), QString::fromUtf8("Gleichrichterähnlicher Strom"));
    QTest::keyClick(examples, Qt::Key_Return);

    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(Store(form) == Example(3));
    QCOMPARE(Label(form, "LUeff")->text(), QStringLiteral("7.21110E+001 V"));
    QCOMPARE(Edit(form, "EA0i")->text(), QStringLiteral(" 1.00000E+000"));
    QCOMPARE(Edit(form, "EP3i")->text(), QStringLiteral(" 0.00000"));
    QVERIFY(dialogs.shown.empty());
}

// Ctrl+Z takes back accepted entries and example loads one at a time, down to the start-up
// state; Ctrl+Shift+Z brings them back; a new step drops what was undone.
void TeachingMaterialTest::undoAndRedoStepThroughEntriesAndExamples() {
    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    const QKeySequence undo(QKeySequence::Undo);
    const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

    analysis::Coefficients entered = StartUp();
    entered.Voltage.A[1] = 25.0L;
    struct State {
        analysis::Coefficients coefficients;
        QString voltageEff; // √((A1² + A3²)/2)
        QString fundamentalEdit;
    };
    const State start{StartUp(), "7.90569E+001 V", " 5.00000E+001"};
    const State entry{entered, "7.28869E+001 V", " 2.50000E+001"};
    const State example{Example(2), "7.07107E+001 V", " 1.00000E+002"};

    const auto expect = [&](const State& state, bool canUndo, bool canRedo) {
        QVERIFY(Store(form) == state.coefficients);
        QCOMPARE(Label(form, "LUeff")->text(), state.voltageEff);
        QCOMPARE(Edit(form, "EA1u")->text(), state.fundamentalEdit);
        QCOMPARE(form.Commands().Undo()->isEnabled(), canUndo);
        QCOMPARE(form.Commands().Redo()->isEnabled(), canRedo);
    };

    expect(start, false, false);
    Enter(Edit(form, "EA1u"), QStringLiteral("25"));
    expect(entry, true, false);
    Press(form, QKeyCombination(Qt::CTRL | Qt::Key_3));
    expect(example, true, false);

    // Drawn, then undone: the surface is cleared as by any change of the coefficients.
    Click(Button(form, "Bzeichnen_rechnen"));
    QVERIFY(form.State().ShownPass());
    struct Step {
        QKeySequence key;
        const State* state;
        bool canUndo;
        bool canRedo;
    };
    const std::vector<Step> steps{
        {undo, &entry, true, true}, {undo, &start, false, true},   {undo, &start, false, true},
        {redo, &entry, true, true}, {redo, &example, true, false}, {redo, &example, true, false},
        {undo, &entry, true, true},
    };
    for (const Step& step : steps) {
        Press(form, step.key);
        expect(*step.state, step.canUndo, step.canRedo);
        QVERIFY(!form.State().ShownPass());
        QCOMPARE(Pixel(form, kVoltageCurvePoint.x(), kVoltageCurvePoint.y()), kWhite);
    }

    // A new entry after an undo: what was undone is gone.
    Enter(Edit(form, "EA2u"), QStringLiteral("10"));
    QCOMPARE(form.State().Voltage().A[2], 10.0L);
    QVERIFY(!form.Commands().Redo()->isEnabled());
    Press(form, redo);
    QCOMPARE(form.State().Voltage().A[2], 10.0L);
    QCOMPARE(form.State().Voltage().A[1], 25.0L);
    Press(form, undo);
    expect(entry, true, true);
    QCOMPARE(dialogs.shown.size(), std::size_t{1}); // the notice of "Rechnen"
}

// In an edit with typing of its own, Ctrl+Z and Ctrl+Shift+Z edit that typing and leave the
// store alone; once the edit has nothing of its own to undo, Ctrl+Z is the window's again.
void TeachingMaterialTest::undoInAnEditTakesBackTypingFirst() {
    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    const QKeySequence undo(QKeySequence::Undo);
    const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    Enter(Edit(form, "EA1u"), QStringLiteral("25"));
    Enter(Edit(form, "EA3u"), QStringLiteral("0"));
    Press(form, undo); // the window's: A3u is 100 again, and there is a step to redo
    analysis::Coefficients entered = StartUp();
    entered.Voltage.A[1] = 25.0L;
    QVERIFY(Store(form) == entered);
    QVERIFY(form.Commands().Redo()->isEnabled());

    QLineEdit* edit = Edit(form, "EA2u");
    Type(edit, QStringLiteral("7"));
    Press(form, undo);
    QVERIFY(edit->text() != QStringLiteral("7"));
    QVERIFY(Store(form) == entered);
    Press(form, redo);
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QVERIFY(Store(form) == entered); // not the window's redo, which would set A3u to 0

    // Back through the typing to the program's text, never touching the store.
    for (int press = 0; press < 5 && edit->text() != QStringLiteral(" 0.00000"); ++press) {
        Press(form, undo);
        QVERIFY(Store(form) == entered);
    }
    QCOMPARE(edit->text(), QStringLiteral(" 0.00000"));
    QCOMPARE(QApplication::focusWidget(), edit);

    // Nothing of the edit's own is left: the window takes back the entry of 25.
    Press(form, undo);
    QVERIFY(Store(form) == StartUp());
    QCOMPARE(Label(form, "LU1eff")->text(), QStringLiteral("3.53553E+001 V"));
    QCOMPARE(Edit(form, "EA1u")->text(), QStringLiteral(" 5.00000E+001"));
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(dialogs.shown.empty());
}

// An entry refused and still in its edit (the focus given back): every command, by its key or
// its menu, shows the refusal once more and does nothing else, as the buttons do.
void TeachingMaterialTest::refusedEntryStopsEveryCommand_data() {
    QTest::addColumn<QKeySequence>("key"); // empty for a command without one
    QTest::addColumn<QString>("other");    // "about", or a right click "surface" / "panel"
    QTest::addColumn<bool>("typed");       // false: the edit has no typing of its own to undo
    QTest::newRow("Ctrl+C") << QKeySequence(QKeySequence::Copy) << "" << true;
    QTest::newRow("Ctrl+S") << QKeySequence(QKeySequence::Save) << "" << true;
    QTest::newRow("Ctrl+P") << QKeySequence(QKeySequence::Print) << "" << true;
    for (int n = 1; n <= 6; ++n) {
        QTest::addRow("Ctrl+%d", n)
            << QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n)) << "" << true;
    }
    QTest::newRow("Ctrl+Z") << QKeySequence(QKeySequence::Undo) << "" << false;
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "" << true;
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "" << true;
    QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << "" << true;
    QTest::newRow("Über TERVALONDA") << QKeySequence() << "about" << true;
    QTest::newRow("surface menu") << QKeySequence() << "surface" << true;
    QTest::newRow("panel menu") << QKeySequence() << "panel" << true;
}

void TeachingMaterialTest::refusedEntryStopsEveryCommand() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, other);
    QFETCH(bool, typed);

    app::QtMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    dialogs.SetParentWindow(&form);
    fixture.savePath = dir_.filePath(QStringLiteral("nie.png"));
    fixture.printPath = dir_.filePath(QStringLiteral("nie.pdf"));
    QVERIFY(ShowActive(form));
    MessageBoxCloser closer;
    // Steps to undo and to redo, and a pass drawn.
    Enter(Edit(form, "EA1u"), QStringLiteral("25"));
    Enter(Edit(form, "EA1u"), QStringLiteral("30"));
    Press(form, QKeySequence(QKeySequence::Undo));
    Click(Button(form, "Bzeichnen_rechnen"));
    QTRY_COMPARE(closer.seen.size(), std::size_t{1}); // the notice
    closer.seen.clear();
    QVERIFY(ShowActive(form));
    QVERIFY(form.Commands().Undo()->isEnabled());
    QVERIFY(form.Commands().Redo()->isEnabled());
    QGuiApplication::clipboard()->setText(kUntouched);

    QLineEdit* edit = Edit(form, "EA2u");
    if (typed) {
        Type(edit, QStringLiteral("abc"));
    } else {
        edit->setFocus(Qt::TabFocusReason);
        edit->setText(QStringLiteral("abc"));
        QVERIFY(!edit->isUndoAvailable());
    }
    QVERIFY(!edit->hasSelectedText());
    const analysis::Coefficients store = Store(form);

    const auto command = [&] {
        if (!key.isEmpty()) {
            Press(form, key);
        } else if (other == "about") {
            form.Commands().About()->trigger();
        } else {
            RightClickAt(form, other == "surface" ? QPoint(600, 300) : QPoint(10, 150));
        }
    };
    const auto nothingElseHappened = [&] {
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(form.focusWidget(), edit);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QVERIFY(Store(form) == store);
        QVERIFY(form.State().ShownPass());
        QCOMPARE(Pixel(form, kTimeAxisPoint.x(), kTimeAxisPoint.y()), QColor(Qt::black));
        QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);
        QCOMPARE(fixture.saveChoices, 0);
        QCOMPARE(fixture.printerChoices, 0);
        QVERIFY(!QFile::exists(fixture.savePath));
        QVERIFY(!QFile::exists(fixture.printPath));
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("Help")));
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("PowerComparison")));
    };

    command();
    QTRY_COMPARE(closer.seen.size(), std::size_t{1});
    QCOMPARE(closer.seen[0].title, QStringLiteral("Fehler"));
    QCOMPARE(closer.seen[0].text, kAbcRefusal);
    nothingElseHappened();

    // Again, once the window is active and the refused text (selected on the way back in)
    // no longer selected: refused once more.
    QVERIFY(ShowActive(form));
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_End);
    command();
    QTRY_COMPARE(closer.seen.size(), std::size_t{2});
    QCOMPARE(closer.seen[1].title, QStringLiteral("Fehler"));
    QCOMPARE(closer.seen[1].text, kAbcRefusal);
    nothingElseHappened();
}

// The context menus: the surface's (by a right click on it, or from the keyboard anywhere but
// in an edit), the input panels', and an edit's own with the examples at its top.
void TeachingMaterialTest::contextMenus_data() {
    QTest::addColumn<QString>("how"); // "right click", "menu key" or "Shift+F10"
    QTest::addColumn<QString>("on");  // a client point "x,y" or a control's name
    QTest::addColumn<QPoint>(
        "menuAt"); // client point of the menu's top-left; none: the edit's centre
    QTest::addColumn<QStringList>("entries");
    const QStringList surface{QString::fromUtf8("Bild und Tabelle kopieren | Ctrl+C"),
                              QString::fromUtf8("Speichern unter … | Ctrl+S"),
                              QString::fromUtf8("Drucken … | Ctrl+P"),
                              QString::fromUtf8("—"),
                              QString::fromUtf8("Beispiele"),
                              QString::fromUtf8("Eingabe rückgängig | Ctrl+Z"),
                              QString::fromUtf8("Eingabe wiederherstellen | Ctrl+Shift+Z"),
                              QString::fromUtf8("—"),
                              QString::fromUtf8("Öffnen … | Ctrl+O"),
                              QString::fromUtf8("Zuletzt geöffnet"),
                              QString::fromUtf8("Signal speichern … | Ctrl+Shift+S"),
                              QString::fromUtf8("—"),
                              QString::fromUtf8("Leistungsbegriffe im Vergleich | F2"),
                              QString::fromUtf8("Hilfe | F1"),
                              QString::fromUtf8("Sprache – Language"),
                              QString::fromUtf8("Über TERVALONDA")};
    const QStringList panel{QString::fromUtf8("Beispiele"),
                            QString::fromUtf8("Eingabe rückgängig | Ctrl+Z"),
                            QString::fromUtf8("Eingabe wiederherstellen | Ctrl+Shift+Z"),
                            QString::fromUtf8("—"),
                            QString::fromUtf8("Öffnen … | Ctrl+O"),
                            QString::fromUtf8("Zuletzt geöffnet"),
                            QString::fromUtf8("Signal speichern … | Ctrl+Shift+S")};
    // The edit's own entries follow (undo, cut, copy, paste ... in Qt's words).
    const QStringList edit{QStringLiteral("Beispiele"), QString::fromUtf8("—")};
    // From the keyboard, the surface's menu opens 20 pixels into the surface.
    const QPoint keyboardPlace(222 + 20, 20);
    QTest::newRow("right click on the surface") << "right click"
                                                << "600,300" << QPoint(600, 300) << surface;
    QTest::newRow("right click on the surface above the buttons")
        << "right click"
        << "500,675" << QPoint(500, 675) << surface;
    QTest::newRow("menu key on Rechnen") << "menu key"
                                         << "Bzeichnen_rechnen" << keyboardPlace << surface;
    QTest::newRow("Shift+F10 on Rechnen") << "Shift+F10"
                                          << "Bzeichnen_rechnen" << keyboardPlace << surface;
    QTest::newRow("right click on the voltage panel") << "right click"
                                                      << "10,150" << QPoint(10, 150) << panel;
    QTest::newRow("right click on the current panel") << "right click"
                                                      << "10,600" << QPoint(10, 600) << panel;
    QTest::newRow("right click on an edit") << "right click"
                                            << "EA2i" << QPoint() << edit;
    QTest::newRow("Shift+F10 in an edit") << "Shift+F10"
                                          << "EA2i" << QPoint() << edit;
}

void TeachingMaterialTest::contextMenus() {
    QFETCH(QString, how);
    QFETCH(QString, on);
    QFETCH(QPoint, menuAt);
    QFETCH(QStringList, entries);

    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    const QStringList xy = on.split(',');
    QWidget* control = xy.size() == 2 ? nullptr : Child<QWidget>(form, qPrintable(on));
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit) {
        menuAt = CentreIn(form, edit);
    }
    if (how == "right click") {
        RightClickAt(form,
                     control ? CentreIn(form, control) : QPoint(xy[0].toInt(), xy[1].toInt()));
    } else {
        control->setFocus(Qt::TabFocusReason);
        if (how == "menu key") {
            // As the window system delivers the menu key: a context menu event from the
            // keyboard to the focused control.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    control->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(control, &event);
        } else {
            Press(form, QKeyCombination(Qt::SHIFT | Qt::Key_F10));
        }
    }

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QStringList shown = Entries(*menu);
    const qsizetype examplesAt = shown.indexOf(QStringLiteral("Beispiele"));
    QVERIFY(examplesAt >= 0);
    const QMenu* examples = menu->actions()[examplesAt]->menu();
    QVERIFY(examples);
    QCOMPARE(Entries(*examples), kExampleEntries);
    if (edit) {
        QCOMPARE(shown.mid(0, 2), entries);
        QVERIFY(shown.size() > 8);
        QCOMPARE(form.focusWidget(), edit);
    } else {
        QCOMPARE(shown, entries);
    }
    // At the point, or above it where the screen ends below.
    const QPoint at = form.mapToGlobal(menuAt);
    QCOMPARE(menu->x(), at.x());
    QVERIFY2(menu->y() == at.y() || menu->geometry().bottom() < at.y(),
             qPrintable(QStringLiteral("menu at y %1, point at y %2").arg(menu->y()).arg(at.y())));
    menu->close();
    QVERIFY(dialogs.shown.empty());
}

// A screen reader reads a menu through accessible objects of its entries, which Qt makes
// once for each action and ties to the menu that first showed it. Every opening, in any
// order, must give the reader the menu as it is: each entry (and each entry of the
// examples' submenu) a visible child of the menu it stands in, with its text, and that
// action in no other menu.
void TeachingMaterialTest::menusReadTheSameEveryOpening() {
    RecordingMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    QVERIFY(ShowActive(form));
    const QPoint surface(600, 300);
    const QPoint panel(10, 150);
    const QPoint edit = CentreIn(form, Edit(form, "EA2i"));
    QPointer<QMenu> firstSurfaceMenu;
    for (const QPoint at : {surface, surface, panel, edit, edit, panel, surface}) {
        RightClickAt(form, at);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QString where = QStringLiteral("menu at %1,%2").arg(at.x()).arg(at.y());
        ExpectMenuReadAsShown(*menu, where);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The examples' submenu, opened from the keyboard.
        QMenu* submenu = OpenSubmenu(*menu, QStringLiteral("Beispiele"));
        QVERIFY(submenu);
        ExpectMenuReadAsShown(*submenu, where + " > Beispiele");
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(submenu)->parent(),
                 QAccessible::queryAccessibleInterface(menu)->child(
                     static_cast<int>(menu->actions().indexOf(submenu->menuAction()))));
        submenu->close();
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (at == surface) {
            // Made once: the same menu every time.
            if (!firstSurfaceMenu) {
                firstSurfaceMenu = menu;
            }
            QCOMPARE(menu, firstSurfaceMenu.data());
        }
    }
    QVERIFY(dialogs.shown.empty());
}

// F1 opens the help beside the window and F2 the comparison of power definitions, which
// follows every change of the coefficients; "Über TERVALONDA" from the surface's menu.
void TeachingMaterialTest::helpAboutAndComparison() {
    app::QtMessageDialogs dialogs;
    Fixture fixture(dialogs);
    app::TForm1& form = fixture.form;
    dialogs.SetParentWindow(&form);
    QVERIFY(ShowActive(form));

    Press(form, QKeySequence(Qt::Key_F1));
    auto* help = form.findChild<QWidget*>(QStringLiteral("Help"));
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(help->windowTitle(), QString::fromUtf8("TERVALONDA – Hilfe"));
    QVERIFY(help->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Strg+S")));
    // The window goes on taking entries while the help is open.
    QVERIFY(ShowActive(form));
    Enter(Edit(form, "EA3u"), QStringLiteral("0"));
    QCOMPARE(form.State().Voltage().A[3], 0.0L);
    Press(form, QKeySequence(Qt::Key_F1));
    QCOMPARE(form.findChildren<QWidget*>(QStringLiteral("Help")).size(), 1);

    QVERIFY(ShowActive(form));
    Press(form, QKeySequence(Qt::Key_F2));
    auto* comparison = form.findChild<QWidget*>(QStringLiteral("PowerComparison"));
    QVERIFY(comparison);
    QVERIFY(comparison->isVisible());
    QCOMPARE(comparison->windowModality(), Qt::NonModal);
    auto* power = comparison->findChild<QLabel*>(QStringLiteral("value P"));
    QVERIFY(power);
    // Only the fundamental is left in u: P = P1 of the start-up table.
    QCOMPARE(power->text(), QStringLiteral("1.24997E+001 W"));

    QVERIFY(ShowActive(form));
    Enter(Edit(form, "EA3u"), QStringLiteral("100"));
    QCOMPARE(power->text(), QStringLiteral("1.85970E+001 W"));
    Press(form, QKeyCombination(Qt::CTRL | Qt::Key_5));
    QCOMPARE(power->text(), QStringLiteral("8.66025E+002 W")); // 2·500·cos 30°
    Press(form, QKeySequence(QKeySequence::Undo));
    QCOMPARE(power->text(), QStringLiteral("1.85970E+001 W"));

    // "Über TERVALONDA", the last entry of the surface's menu.
    MessageBoxCloser closer;
    RightClickAt(form, QPoint(600, 300));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction()->text(), QString::fromUtf8("Über TERVALONDA"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_COMPARE(closer.seen.size(), std::size_t{1});
    QCOMPARE(closer.seen[0].title, QString::fromUtf8("Über TERVALONDA"));
    QVERIFY(closer.seen[0].text.startsWith(QStringLiteral("TERVALONDA\nVersion 08.01 (8.1)")));
    QVERIFY(closer.seen[0].text.contains(QStringLiteral("GPL-3.0-or-later")));
}

QTEST_MAIN(TeachingMaterialTest)
#include "TeachingMaterialTest.moc"
