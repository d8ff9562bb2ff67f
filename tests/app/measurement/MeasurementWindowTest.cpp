// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window opened as a user opens it: files of each kind written here, the
// column and step dialog answered, the reading on its thread. What the window shows is
// checked as a screen reader finds it, and by its pixels where colour carries meaning.
//
// Set MEASUREMENT_WINDOW_PNG to a folder to keep a picture of each window for a look.

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

#include "FigureView.h"
#include "MeasurementOpening.h"
#include "MeasurementTestSupport.h"
#include "MeasurementWindow.h"
#include "analysis/NumberFormat.h"
#include "canvas/QtCanvas.h"
#include "figures/MeasurementFigures.h"

using namespace measurement_test;

namespace {

constexpr int kOpenTimeout = 20000;

// The window for `path`, once it has opened.
app::MeasurementWindow* AwaitWindow(const QString& path) {
    if (!QTest::qWaitFor(
            [&] { return app::WindowShowing(path) != nullptr || !app::IsOpening(path); },
            kOpenTimeout)) {
        return nullptr;
    }
    return app::WindowShowing(path);
}

void KeepPicture(app::MeasurementWindow& window, const QString& name) {
    const QString folder = qEnvironmentVariable("MEASUREMENT_WINDOW_PNG");
    if (!folder.isEmpty()) {
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
}

QStringList NamesIn(QWidget* widget) {
    return AccessibleNames(QAccessible::queryAccessibleInterface(widget));
}

// How many pixels of the image have exactly `color`.
int CountColor(const QImage& image, const QColor& color) {
    int count = 0;
    const QRgb wanted = color.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            count += (line[x] & 0xFFFFFFU) == (wanted & 0xFFFFFFU) ? 1 : 0;
        }
    }
    return count;
}

QColor PixelAt(app::FigureView* figure, QPoint logical) {
    const QImage& picture = figure->Picture();
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixelColor((QPointF(logical) * ratio).toPoint());
}

const figures::FigureSpot* SpotNamed(app::FigureView* figure, const QString& prefix) {
    for (const figures::FigureSpot& spot : figure->Spots()) {
        if (QString::fromStdString(spot.name).startsWith(prefix)) {
            return &spot;
        }
    }
    return nullptr;
}

} // namespace

class MeasurementWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensEachKindOfFile_data();
    void opensEachKindOfFile();
    void columnDialogTakesTheUsersChoice();
    void steppedRunAsksForItsStep();
    void wavAsksForItsFullScale();
    void factorsAndFundamentalForEveryFormat();
    void shortRecordAsksForItsFundamental();
    void cancellingTheQuestionOpensNothing();
    void cancellingTheReadingOpensNothing();
    void programClosingDuringTheQuestion();
    void unreadableFileTellsTheReadersMessage_data();
    void unreadableFileTellsTheReadersMessage();
    void oneWindowPerFile();
    void oneChannelFileAsksForTheOther();
    void analysedAgainWithOtherHarmonics();
    void analysingAgainKeepsTheAnswersAndStopsWithTheWindow();
    void figuresAreNamedForScreenReaders();
    void gridColoursTellPowerFromDistortion();
    void followsTheProgramsSchemeAndSeparator();
    void drawsOnlyWhenSizeOrContentChanges();
    void arrowKeysWalkTheGrid();
    void exportsPictureAndTable();
    void keysActWhileTheWindowHasTheFocus();

private:
    QString Write(const QString& name, const std::string& bytes);
    app::MeasurementWindow* Open(const QString& path);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<RecordingHost> host_;
};

void MeasurementWindowTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    host_ = std::make_unique<RecordingHost>();
}

void MeasurementWindowTest::cleanup() {
    // Deleting a window deletes its menu, another top-level widget: collected first.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("MeasurementWindow")) {
            windows.emplace_back(widget);
        }
    }
    for (const QPointer<QWidget>& window : windows) {
        delete window.data();
    }
    host_.reset();
    folder_.reset();
}

QString MeasurementWindowTest::Write(const QString& name, const std::string& bytes) {
    const QString path = folder_->filePath(name);
    if (!WriteFile(path, bytes)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

app::MeasurementWindow* MeasurementWindowTest::Open(const QString& path) {
    app::OpenMeasurementFile(path, *host_, nullptr);
    app::MeasurementWindow* window = AwaitWindow(path);
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void MeasurementWindowTest::opensEachKindOfFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("columns"); // the facts of u and i
    QTest::addColumn<double>("currentPeak");
    const auto bytes = [](const std::string& text) {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    };
    // Each file says which column is which: no question. The current's fundamental
    // amplitude is the file's own, whatever the layout.
    QTest::newRow("Tektronix, rectifier")
        << "rectifier.csv" << bytes(TektronixCsv(RectifierCurrent)) << "Tektronix DPO/MSO CSV"
        << "Spannung u: Spalte „CH1“ in V|Strom i: Spalte „CH2“ in A" << 0.0;
    QTest::newRow("Keysight, dimmer")
        << "dimmer.csv" << bytes(KeysightCsv(DimmerCurrent)) << "Keysight InfiniiVision CSV"
        << "Spannung u: Spalte „Kanal 1“ in V|Strom i: Spalte „Kanal 2“ in A" << 0.0;
    QTest::newRow("ngspice, sine")
        << "sine.txt" << bytes(NgspiceWrdata(SineCurrent)) << "ngspice wrdata"
        << "Spannung u: Spalte „v(in)“ in V|Strom i: Spalte „i(vsupply)“ in A" << 10.0;
}

void MeasurementWindowTest::opensEachKindOfFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(QString, columns);
    QFETCH(double, currentPeak);
    const QString path = Write(name, bytes.toStdString());
    app::MeasurementWindow* window = Open(path);
    QVERIFY2(window, qPrintable(host_->errors.join(QStringLiteral(" | "))));
    KeepPicture(*window, QFileInfo(name).baseName());
    QCOMPARE(window->windowTitle(), QStringLiteral("Messung – ") + name);
    const QStringList names = NamesIn(window);
    for (const QString& fact :
         QStringList{QStringLiteral("Datei: ") + name, QStringLiteral("Format: ") + format,
                     QStringLiteral("f1 = 5.00000E+001 Hz"), QStringLiteral("Ganze Perioden: 4 "),
                     QStringLiteral("H = 50")} +
             columns.split('|')) {
        QVERIFY2(std::any_of(names.begin(), names.end(),
                             [&](const QString& n) { return n.startsWith(fact); }),
                 qPrintable(fact + " not in " + names.mid(0, 20).join(" | ")));
    }
    // 325 V peak at the fundamental, in the spectrum's bar and in the edits' form.
    QVERIFY(std::any_of(names.begin(), names.end(), [](const QString& n) {
        return n.startsWith(QStringLiteral("A1u = 3.2500")) && n.contains(QStringLiteral(" V"));
    }));
    if (currentPeak > 0.0) {
        QVERIFY(std::abs(static_cast<double>(window->View().current.A[1]) - currentPeak) < 1e-3);
        QVERIFY(std::abs(static_cast<double>(window->View().current.Phi[1]) + 30.0) < 1e-2);
    }
    QVERIFY(host_->errors.isEmpty());
}

// Rigol writes both channels in volts: the dialog asks, shows the header, and u and i are
// taken as the user picks them, also the other way round.
void MeasurementWindowTest::columnDialogTakesTheUsersChoice() {
    const QString path = Write(QStringLiteral("plain.csv"), PlainCsv(SineCurrent));
    QString shownLines;
    DialogAnswerer answerer(QStringLiteral("ColumnDialog"), [&](QDialog& dialog) {
        shownLines = dialog.findChild<QPlainTextEdit*>(QStringLiteral("FirstLines"))->toPlainText();
        auto* u = dialog.findChild<QComboBox*>(QStringLiteral("VoltageColumn"));
        auto* i = dialog.findChild<QComboBox*>(QStringLiteral("CurrentColumn"));
        auto* open = dialog.findChild<QPushButton*>(QStringLiteral("Open"));
        // The same column twice cannot be opened.
        u->setCurrentIndex(0);
        i->setCurrentIndex(0);
        QVERIFY(!open->isEnabled());
        u->setCurrentIndex(1);
        QVERIFY(open->isEnabled());
        open->click();
    });
    app::MeasurementWindow* window = Open(path);
    QVERIFY(answerer.answered);
    QVERIFY(window);
    QVERIFY2(shownLines.startsWith(QStringLiteral("time,a,b\n")), qPrintable(shownLines));
    const QStringList names = NamesIn(window);
    QVERIFY(names.contains(QStringLiteral("Spannung u: Spalte „b“")));
    QVERIFY(names.contains(QStringLiteral("Strom i: Spalte „a“")));
    QVERIFY(std::abs(static_cast<double>(window->View().voltage.A[1]) - 325.0) < 1e-3);
    QVERIFY(std::abs(static_cast<double>(window->View().current.A[1]) - 10.0) < 1e-4);
}

void MeasurementWindowTest::steppedRunAsksForItsStep() {
    const QString path = Write(QStringLiteral("stepped.txt"), LtSpiceStepped(SineCurrent, 3));
    QStringList steps;
    DialogAnswerer answerer(QStringLiteral("ColumnDialog"), [&](QDialog& dialog) {
        auto* step = dialog.findChild<QComboBox*>(QStringLiteral("Step"));
        for (int k = 0; k < step->count(); ++k) {
            steps << step->itemText(k);
        }
        // LTspice names u and i by V(…) and I(…): only the step is asked.
        QVERIFY(!dialog.findChild<QComboBox*>(QStringLiteral("VoltageColumn")));
        step->setCurrentIndex(1);
        dialog.findChild<QPushButton*>(QStringLiteral("Open"))->click();
    });
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    QCOMPARE(steps, QStringList({QStringLiteral("1: Rload=1k  (Run: 1/3)"),
                                 QStringLiteral("2: Rload=2k  (Run: 2/3)"),
                                 QStringLiteral("3: Rload=3k  (Run: 3/3)")}));
    // Step 2 carries twice the current.
    QVERIFY(std::abs(static_cast<double>(window->View().current.A[1]) - 20.0) < 1e-3);
}

void MeasurementWindowTest::wavAsksForItsFullScale() {
    const QString path = Write(QStringLiteral("sound.wav"), StereoWav(SineCurrent));
    DialogAnswerer answerer(QStringLiteral("ColumnDialog"), [](QDialog& dialog) {
        auto* u = dialog.findChild<QLineEdit*>(QStringLiteral("VoltageScale"));
        auto* i = dialog.findChild<QLineEdit*>(QStringLiteral("CurrentScale"));
        auto* open = dialog.findChild<QPushButton*>(QStringLiteral("Open"));
        u->setText(QStringLiteral("-1"));
        QVERIFY(!open->isEnabled());
        u->setText(QStringLiteral("400"));
        i->setText(QStringLiteral("20,0")); // a decimal comma as a German user types it
        QVERIFY(open->isEnabled());
        open->click();
    });
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    // 16-bit samples: the amplitudes to a few parts in 10⁴.
    QVERIFY(std::abs(static_cast<double>(window->View().voltage.A[1]) - 325.0) < 0.05);
    QVERIFY(std::abs(static_cast<double>(window->View().current.A[1]) - 10.0) < 0.005);
    QVERIFY(NamesIn(window).contains(QStringLiteral("Format: WAV")));
}

// A CSV whose units say everything opens without a question; "Spalten, Faktoren, f1 …"
// asks for a factor per signal (a current clamp's 10 A/V) and f1, and the file is read again
// with them; analysed again with another H, the answers hold.
void MeasurementWindowTest::factorsAndFundamentalForEveryFormat() {
    const QString path = Write(QStringLiteral("clamp.csv"), TektronixCsv(SineCurrent));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    QVERIFY(std::abs(static_cast<double>(window->View().current.A[1]) - 10.0) < 1e-3);
    QStringList fields;
    DialogAnswerer answerer(QStringLiteral("ColumnDialog"), [&](QDialog& dialog) {
        auto* u = dialog.findChild<QLineEdit*>(QStringLiteral("VoltageScale"));
        auto* i = dialog.findChild<QLineEdit*>(QStringLiteral("CurrentScale"));
        auto* f1 = dialog.findChild<QLineEdit*>(QStringLiteral("Fundamental"));
        auto* open = dialog.findChild<QPushButton*>(QStringLiteral("Open"));
        fields << u->text() << i->text() << f1->text();
        f1->setText(QStringLiteral("fünfzig"));
        QVERIFY(!open->isEnabled());
        f1->setText(QStringLiteral("50"));
        i->setText(QStringLiteral("0"));
        QVERIFY(!open->isEnabled());
        i->setText(QStringLiteral("10"));
        QVERIFY(open->isEnabled());
        open->click();
    });
    window->findChild<QPushButton*>(QStringLiteral("AskAgain"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(answerer.answered && !app::IsOpening(path), kOpenTimeout);
    QCOMPARE(fields, QStringList({QStringLiteral("1"), QStringLiteral("1"), QString()}));
    QCOMPARE(app::WindowShowing(path), window);
    QVERIFY(std::abs(static_cast<double>(window->View().current.A[1]) - 100.0) < 1e-2);
    QVERIFY(std::abs(static_cast<double>(window->View().voltage.A[1]) - 325.0) < 1e-3);
    QVERIFY(window->View().facts.fundamentalGiven);
    QVERIFY(NamesIn(window).contains(QStringLiteral("f1 = 5.00000E+001 Hz (vorgegeben)")));

    window->findChild<QSpinBox*>(QStringLiteral("Harmonics"))->setValue(9);
    window->findChild<QPushButton*>(QStringLiteral("Reanalyse"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(path), kOpenTimeout);
    QCOMPARE(window->View().facts.harmonics, std::size_t{9});
    QVERIFY(std::abs(static_cast<double>(window->View().current.A[1]) - 100.0) < 1e-2);
    QVERIFY(window->View().facts.fundamentalGiven);
    QVERIFY(host_->errors.isEmpty());
}

// A record of 1.5 periods shows no fundamental of its own: the dialog asks for it with what
// the analysis found, the field of f1 ready for typing; with f1 the window opens over one
// whole period. "Abbrechen" opens nothing and says nothing.
void MeasurementWindowTest::shortRecordAsksForItsFundamental() {
    const QString path =
        Write(QStringLiteral("short.csv"), TektronixCsv(SineCurrent, Sampling{300, 1.5}));
    for (const bool answer : {false, true}) {
        QString question;
        bool fundamentalHasFocus = false;
        bool progressShown = false;
        DialogAnswerer answerer(QStringLiteral("ColumnDialog"), [&](QDialog& dialog) {
            question = dialog.findChild<QLabel*>(QStringLiteral("Question"))->text();
            auto* f1 = dialog.findChild<QLineEdit*>(QStringLiteral("Fundamental"));
            fundamentalHasFocus = dialog.focusWidget() == f1;
            // The reading's progress stays hidden while the question waits, also after
            // the progress dialog's own delay.
            QTest::qWait(500);
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                progressShown |= widget->objectName() == QLatin1String("MeasurementProgress") &&
                                 widget->isVisible();
            }
            if (!answer) {
                dialog.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
                return;
            }
            f1->setText(QStringLiteral("50"));
            dialog.findChild<QPushButton*>(QStringLiteral("Open"))->click();
        });
        app::OpenMeasurementFile(path, *host_, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.answered && !app::IsOpening(path), kOpenTimeout);
        QVERIFY(!question.isEmpty());
        QVERIFY(fundamentalHasFocus);
        QVERIFY(!progressShown);
        QVERIFY(host_->errors.isEmpty());
        QCOMPARE(app::WindowShowing(path) != nullptr, answer);
    }
    const figures::MeasurementView& view = app::WindowShowing(path)->View();
    QCOMPARE(view.facts.periods, std::size_t{1});
    QVERIFY(view.facts.fundamentalGiven);
    QVERIFY(std::abs(static_cast<double>(view.voltage.A[1]) - 325.0) < 1e-3);
}

void MeasurementWindowTest::cancellingTheQuestionOpensNothing() {
    const QString path = Write(QStringLiteral("rigol.csv"), RigolCsv(RectifierCurrent));
    DialogAnswerer answerer(QStringLiteral("ColumnDialog"), [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    app::OpenMeasurementFile(path, *host_, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(path), kOpenTimeout);
    QVERIFY(answerer.answered);
    QVERIFY(!app::WindowShowing(path));
    QVERIFY(host_->errors.isEmpty());
}

// The progress dialog's "Abbrechen" while the file is being opened: no window opens,
// nothing is said, and the file can be opened again. The dialog leaves the program's
// windows free to use meanwhile.
void MeasurementWindowTest::cancellingTheReadingOpensNothing() {
    const QString path =
        Write(QStringLiteral("long.csv"), TektronixCsv(DimmerCurrent, Sampling{200'000, 20.0}));
    app::OpenMeasurementFile(path, *host_, nullptr);
    QVERIFY(app::IsOpening(path));
    QProgressDialog* progress = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("MeasurementProgress")) {
            progress = static_cast<QProgressDialog*>(widget);
        }
    }
    QVERIFY(progress);
    QCOMPARE(progress->windowModality(), Qt::NonModal);
    QPushButton* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
    cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(path), kOpenTimeout);
    QVERIFY(!app::WindowShowing(path));
    QVERIFY(host_->errors.isEmpty());
    QVERIFY(Open(path));
}

// The main window goes while the question is up: the question and the opening go with
// it, and nothing is left behind to open a window later.
void MeasurementWindowTest::programClosingDuringTheQuestion() {
    const QString path = Write(QStringLiteral("rigol.csv"), RigolCsv(SineCurrent));
    auto* program = new QWidget;
    program->show();
    QPointer<QWidget> watched(program);
    DialogAnswerer answerer(QStringLiteral("ColumnDialog"),
                            [program](QDialog&) { delete program; });
    app::OpenMeasurementFile(path, *host_, program);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.answered, kOpenTimeout);
    QVERIFY(!watched);
    QTRY_VERIFY(!app::IsOpening(path));
    QTest::qWait(100);
    QVERIFY(!app::WindowShowing(path));
    QVERIFY(host_->errors.isEmpty());
}

void MeasurementWindowTest::unreadableFileTellsTheReadersMessage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The reader's own German words; the line where one applies.
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\x01\0\0\0\0\0",
                                          12)
                            << QStringLiteral("Die Datei „bad.csv“ lässt sich nicht öffnen:\r");
    QTest::newRow("letters amid numbers")
        << QByteArray("time,u,i\n0,1,2\n0.001,x,3\n0.002,3,4\n")
        << QStringLiteral("Die Datei „bad.csv“ lässt sich nicht öffnen:\rZeile 3");
}

void MeasurementWindowTest::unreadableFileTellsTheReadersMessage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = Write(QStringLiteral("bad.csv"), bytes.toStdString());
    // Should the reader ask for columns first, the defaults are taken.
    DialogAnswerer answerer(QStringLiteral("ColumnDialog"), [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("Open"))->click();
    });
    app::OpenMeasurementFile(path, *host_, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(path), kOpenTimeout);
    QVERIFY(!app::WindowShowing(path));
    QCOMPARE(host_->errors.size(), 1);
    QVERIFY2(host_->errors[0].startsWith(message), qPrintable(host_->errors[0]));
    // The message goes on with the reader's text, not a generic failure.
    QVERIFY(host_->errors[0].size() > message.size() + 10);
    QVERIFY(host_->takenOver.empty());
}

void MeasurementWindowTest::oneWindowPerFile() {
    const QString path = Write(QStringLiteral("dimmer.csv"), TektronixCsv(DimmerCurrent));
    app::MeasurementWindow* first = Open(path);
    QVERIFY(first);
    // The same file again, also by another spelling of its path: the same window.
    app::OpenMeasurementFile(folder_->path() + QStringLiteral("/./dimmer.csv"), *host_, nullptr);
    QTest::qWait(200);
    QVERIFY(!app::IsOpening(path));
    QCOMPARE(app::WindowShowing(path), first);
    // Both requests were answered by a window on screen: the program notes the file twice.
    QCOMPARE(host_->shown, QStringList({path, folder_->path() + QStringLiteral("/./dimmer.csv")}));
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        windows += widget->objectName() == QLatin1String("MeasurementWindow") ? 1 : 0;
    }
    QCOMPARE(windows, 1);
    // Closed, it opens anew.
    first->close();
    QTRY_VERIFY(!app::WindowShowing(path));
    QVERIFY(Open(path));
}

// "Neu auswerten" reads the file again with the H asked for; the same window shows the new
// analysis. Over whole periods of even samples the harmonics are orthogonal, so the first
// five come out as before; what lies above them is gone from the grid and the truncation.
void MeasurementWindowTest::analysedAgainWithOtherHarmonics() {
    const QString path =
        Write(QStringLiteral("rectifier.csv"), TektronixCsv(RectifierCurrent, {}, FlatTopMains));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    auto* harmonics = window->findChild<QSpinBox*>(QStringLiteral("Harmonics"));
    auto* again = window->findChild<QPushButton*>(QStringLiteral("Reanalyse"));
    QVERIFY(harmonics && again);
    QCOMPARE(harmonics->value(), 50);
    QVERIFY(again->isEnabled());
    const figures::MeasurementView before = window->View();
    const QString truncationBefore =
        window->findChild<QLabel*>(QStringLiteral("Truncation"))->text();

    harmonics->setValue(5);
    again->click();
    // While it is read again, H and the button wait: a second click cannot go astray.
    QVERIFY(app::IsOpening(path));
    QVERIFY(!harmonics->isEnabled() && !again->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(path), kOpenTimeout);
    QVERIFY(harmonics->isEnabled() && again->isEnabled());
    QCOMPARE(app::WindowShowing(path), window);
    QVERIFY2(host_->errors.isEmpty(), qPrintable(host_->errors.join('|')));
    const figures::MeasurementView& after = window->View();
    QCOMPARE(after.facts.harmonics, std::size_t{5});
    QCOMPARE(after.voltage.A.size(), std::size_t{6});
    QCOMPARE(harmonics->value(), 5);
    for (std::size_t n = 0; n <= 5; ++n) {
        QVERIFY(std::abs(static_cast<double>(after.current.A[n] - before.current.A[n])) <=
                1e-9 * static_cast<double>(before.current.A[1]));
        QVERIFY(std::abs(static_cast<double>(after.voltage.A[n] - before.voltage.A[n])) <=
                1e-9 * static_cast<double>(before.voltage.A[1]));
    }
    QVERIFY(after.power.S2Total < before.power.S2Total);
    const QStringList names = NamesIn(window);
    QVERIFY(names.contains(QStringLiteral("H = 5")));
    QVERIFY(window->Figures()[4]->accessibleDescription().startsWith(
        QStringLiteral("S²-Tabelle: 6 × 6 Terme")));
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Truncation"))->text() != truncationBefore);
    // Only one window, and the program was not told of another file shown.
    QCOMPARE(host_->shown, QStringList{path});

    // A file gone since: the reader's message, and the window keeps what it shows.
    QVERIFY(QFile::remove(path));
    harmonics->setValue(7);
    again->click();
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(path), kOpenTimeout);
    QCOMPARE(host_->errors.size(), 1);
    QVERIFY2(host_->errors[0].contains(QStringLiteral("rectifier.csv")),
             qPrintable(host_->errors[0]));
    QCOMPARE(window->View().facts.harmonics, std::size_t{5});
    QCOMPARE(harmonics->value(), 5);
    QVERIFY(harmonics->isEnabled() && again->isEnabled());
}

// A file whose columns the user chose is analysed again with that choice, without asking;
// a window closed while its file is read again is not opened anew, and nothing is told.
void MeasurementWindowTest::analysingAgainKeepsTheAnswersAndStopsWithTheWindow() {
    const QString path = Write(QStringLiteral("plain.csv"), PlainCsv(SineCurrent));
    int questions = 0;
    auto answer = [&](QDialog& dialog) {
        ++questions;
        dialog.findChild<QComboBox*>(QStringLiteral("VoltageColumn"))->setCurrentIndex(1);
        dialog.findChild<QComboBox*>(QStringLiteral("CurrentColumn"))->setCurrentIndex(0);
        dialog.findChild<QPushButton*>(QStringLiteral("Open"))->click();
    };
    auto answerer = std::make_unique<DialogAnswerer>(QStringLiteral("ColumnDialog"), answer);
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    QCOMPARE(questions, 1);
    answerer = std::make_unique<DialogAnswerer>(QStringLiteral("ColumnDialog"), answer);
    window->findChild<QSpinBox*>(QStringLiteral("Harmonics"))->setValue(3);
    window->findChild<QPushButton*>(QStringLiteral("Reanalyse"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(path), kOpenTimeout);
    QCOMPARE(questions, 1);
    QCOMPARE(window->View().facts.harmonics, std::size_t{3});
    const QStringList names = NamesIn(window);
    QVERIFY(names.contains(QStringLiteral("Spannung u: Spalte „b“")));
    QVERIFY(names.contains(QStringLiteral("Strom i: Spalte „a“")));
    QVERIFY(std::abs(static_cast<double>(window->View().voltage.A[1]) - 325.0) < 1e-3);

    window->findChild<QSpinBox*>(QStringLiteral("Harmonics"))->setValue(20);
    window->findChild<QPushButton*>(QStringLiteral("Reanalyse"))->click();
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(path) && !app::WindowShowing(path), kOpenTimeout);
    QTest::qWait(100);
    QVERIFY(!app::WindowShowing(path));
    QVERIFY(host_->errors.isEmpty());
}

// A scope that writes one file per channel: opening one asks for the other (the next
// channel's file chosen already), and u and i come from the two. A current's file asks for
// the voltage's. Analysed again, nothing is asked; a file of another acquisition is refused.
void MeasurementWindowTest::oneChannelFileAsksForTheOther() {
    const QString voltage =
        Write(QStringLiteral("F0000CH1.CSV"), TektronixTdsCsv("CH1", "V", FlatTopMains));
    const QString current =
        Write(QStringLiteral("F0000CH2.CSV"), TektronixTdsCsv("CH2", "A", RectifierCurrent));
    QStringList titles;
    QString offered;
    QString answer = current;
    auto choose = [&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        titles << files.windowTitle();
        offered = files.selectedFiles().value(0);
        if (answer.isEmpty()) {
            dialog.reject();
        } else {
            // Typed into the name field, as a user answers: once the offered file stands
            // selected in the listed folder, which takes a moment after the dialog shows.
            auto* list = files.findChild<QListView*>(QStringLiteral("listView"));
            QVERIFY(
                QTest::qWaitFor([list] { return list && list->selectionModel()->hasSelection(); }));
            // The field has the keyboard, as it has for a user who types: only then does the
            // dialog drop the offered file from its selection.
            auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            files.activateWindow();
            name->setFocus();
            QVERIFY(QTest::qWaitFor([name] { return name->hasFocus(); }));
            name->selectAll();
            QTest::keyClicks(name, QFileInfo(answer).fileName());
            dialog.accept(); // through QFileDialog's own check of the selection
        }
    };
    auto answerer = std::make_unique<DialogAnswerer>(QStringLiteral("SecondFileDialog"), choose);
    app::MeasurementWindow* window = Open(voltage);
    QVERIFY(window);
    QCOMPARE(titles, QStringList{QStringLiteral("Strom i zu „F0000CH1.CSV“")});
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("F0000CH2.CSV"));
    const figures::MeasurementView& view = window->View();
    QCOMPARE(view.facts.fileName, std::string("F0000CH1.CSV + F0000CH2.CSV"));
    QVERIFY(std::abs(static_cast<double>(view.voltage.A[1]) - 325.0) < 1e-3);
    QVERIFY(std::abs(static_cast<double>(view.voltage.A[5]) - 6.0) < 1e-3);
    QVERIFY(view.current.A[1] > 1.0L);
    const QStringList names = NamesIn(window);
    QVERIFY(names.contains(QStringLiteral("Spannung u: Spalte „CH1“ in V")));
    QVERIFY(names.contains(QStringLiteral("Strom i: Spalte „CH2“ in A")));

    // Analysed again: the second file is read again, not asked for.
    answerer = std::make_unique<DialogAnswerer>(QStringLiteral("SecondFileDialog"), choose);
    window->findChild<QSpinBox*>(QStringLiteral("Harmonics"))->setValue(7);
    window->findChild<QPushButton*>(QStringLiteral("Reanalyse"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(voltage), kOpenTimeout);
    QCOMPARE(titles.size(), 1);
    QCOMPARE(window->View().facts.harmonics, std::size_t{7});
    QVERIFY(std::abs(static_cast<double>(window->View().voltage.A[5]) - 6.0) < 1e-3);
    window->close();
    QTRY_VERIFY(!app::WindowShowing(voltage));

    // The current's file asks for the voltage's; "Abbrechen" opens nothing and says nothing.
    answerer = std::make_unique<DialogAnswerer>(QStringLiteral("SecondFileDialog"), choose);
    answer.clear();
    app::OpenMeasurementFile(current, *host_, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(current), kOpenTimeout);
    QCOMPARE(titles.last(), QStringLiteral("Spannung u zu „F0000CH2.CSV“"));
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("F0000CH1.CSV"));
    QVERIFY(!app::WindowShowing(current));
    QVERIFY(host_->errors.isEmpty());

    // A file of another length is not the same acquisition.
    const QString other = Write(QStringLiteral("other.csv"),
                                TektronixTdsCsv("CH2", "A", RectifierCurrent, Sampling{1500}));
    answerer = std::make_unique<DialogAnswerer>(QStringLiteral("SecondFileDialog"), choose);
    answer = other;
    app::OpenMeasurementFile(voltage, *host_, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!app::IsOpening(voltage), kOpenTimeout);
    QVERIFY(!app::WindowShowing(voltage));
    QCOMPARE(host_->errors.size(), 1);
    QVERIFY2(host_->errors[0].contains(QStringLiteral("verschieden viele Abtastwerte")),
             qPrintable(host_->errors[0]));
}

// The figures as a screen reader finds them: the totals as the comparison window names
// them, the verdict, every cell of the grid and every bar of the spectra, the definitions.
void MeasurementWindowTest::figuresAreNamedForScreenReaders() {
    // The grid's voltage has a flat top: neither signal is a pure sinusoid.
    const QString path =
        Write(QStringLiteral("rectifier.csv"), TektronixCsv(RectifierCurrent, {}, FlatTopMains));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    const figures::MeasurementView& view = window->View();
    const QStringList names = NamesIn(window);
    const auto number = [](long double value) {
        return QString::fromStdString(analysis::FormatNumber(value, "."));
    };
    for (const QString& name :
         {QStringLiteral("P = ") + number(view.power.PTotal) + QStringLiteral(" W"),
          QStringLiteral("Qf = ") + number(view.power.QfTotal) + QStringLiteral(" var"),
          QStringLiteral("Qd² = ") + number(view.power.Qd2Total) + QStringLiteral(" var²"),
          QStringLiteral("S² = ") + number(view.power.S2Total) + QStringLiteral(" V²A²"),
          QStringLiteral("S² = P² + Qf² + Qd² nicht gültig"),
          QStringLiteral("P = ") + number(view.definitions.P) + QStringLiteral(" W"),
          QStringLiteral("S = ") + number(view.definitions.S) + QStringLiteral(" VA"),
          QStringLiteral("QB = ") + number(view.definitions.QB) + QStringLiteral(" var")}) {
        QVERIFY2(names.contains(name), qPrintable(name));
    }
    // The rectifier's current holds only odd harmonics: its 3rd carries a share of S², its
    // 2nd none worth a colour. Cell (m 3, n 1) is a Qd² term.
    const QString cross = QStringLiteral("U1eff²·I3eff² = ") + number(view.power.S2Term(3, 1)) +
                          QStringLiteral(" var²; ");
    QVERIFY2(std::any_of(names.begin(), names.end(),
                         [&](const QString& n) { return n.startsWith(cross); }),
             qPrintable(cross));
    QVERIFY(std::any_of(names.begin(), names.end(), [&](const QString& n) {
        return n.startsWith(QStringLiteral("S1² = U1eff²·I1eff² = ")) &&
               n.contains(QStringLiteral("; P1 = ") + number(view.power.P[1]) + " W");
    }));
    // One cell per term, one bar per component.
    auto* grid = window->findChild<app::FigureView*>(QStringLiteral("PowerGrid"));
    int cells = 0;
    for (const figures::FigureSpot& spot : grid->Spots()) {
        cells += spot.row >= 0 ? 1 : 0;
    }
    QCOMPARE(cells, 51 * 51);
    QVERIFY(names.contains(QStringLiteral("A0i = ") + number(view.current.A[0]) +
                           QStringLiteral(" A")));
    // The cell under the mouse names itself in the tooltip: the same text.
    const figures::FigureSpot* cell = SpotNamed(grid, cross);
    QVERIFY(cell);
    QCOMPARE(grid->SpotAt(QPoint(cell->left + 1, cell->top + 1)),
             static_cast<int>(cell - grid->Spots().data()));
}

// Diagonal cells (P, Qf) in the power hue, cross terms (Qd²) in the other, both the
// stronger the larger their share of S²; a term of no share keeps the window colour.
void MeasurementWindowTest::gridColoursTellPowerFromDistortion() {
    const QString path = Write(QStringLiteral("dimmer.csv"), TektronixCsv(DimmerCurrent));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    auto* grid = window->findChild<app::FigureView*>(QStringLiteral("PowerGrid"));
    const auto& spots = grid->Spots();
    const diagrams::ColorScheme colors = diagrams::MakeColorScheme(true);
    const figures::MeasurementView& view = window->View();
    const auto cellColor = [&](int m, int n) {
        for (const figures::FigureSpot& spot : spots) {
            if (spot.row == m && spot.column == n) {
                return PixelAt(grid, QPoint(spot.left + 1, spot.top + 1));
            }
        }
        return QColor();
    };
    const auto share = [&](std::size_t m, std::size_t n) {
        return view.power.S2Term(m, n) / view.power.S2Total;
    };
    const QColor s1 = cellColor(1, 1);
    QCOMPARE(s1, app::ToQColor(figures::ShareColor(figures::DiagonalHue(colors), colors.WindowColor,
                                                   share(1, 1))));
    const QColor q31 = cellColor(3, 1);
    QCOMPARE(q31, app::ToQColor(figures::ShareColor(figures::CrossTermHue(colors),
                                                    colors.WindowColor, share(3, 1))));
    // The voltage is a pure sine: of the cross terms only U1²·Im² count, in column n = 1.
    QCOMPARE(cellColor(1, 3), QColor(Qt::white));
    // The hues differ: purple against orange.
    QVERIFY(s1.blue() > s1.green());
    QVERIFY(q31.red() > q31.blue());
    // The fundamental's own term is the largest share: the strongest colour in the grid.
    QVERIFY(share(1, 1) > share(3, 3));
    QVERIFY(s1.lightness() < cellColor(3, 3).lightness());
}

void MeasurementWindowTest::followsTheProgramsSchemeAndSeparator() {
    const QString path = Write(QStringLiteral("sine.csv"), KeysightCsv(SineCurrent));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    auto* waveform = window->findChild<app::FigureView*>(QStringLiteral("VoltageWaveform"));
    QCOMPARE(PixelAt(waveform, QPoint(2, waveform->height() - 2)), QColor(Qt::white));
    host_->Change(false, ",");
    KeepPicture(*window, QStringLiteral("sine-black"));
    QCOMPARE(PixelAt(waveform, QPoint(2, waveform->height() - 2)), QColor(Qt::black));
    // The series of u in the black scheme's voltage colour, lime.
    QVERIFY(CountColor(waveform->Picture(), QColor(0, 255, 0)) > 100);
    const QStringList names = NamesIn(window);
    QVERIFY(names.contains(QStringLiteral("f1 = 5,00000E+001 Hz")));
    QVERIFY(std::any_of(names.begin(), names.end(), [](const QString& n) {
        return n.startsWith(QStringLiteral("A1u = 3,25"));
    }));
    // The window's own texts follow too.
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Truncation"))->text().contains(','));
}

void MeasurementWindowTest::drawsOnlyWhenSizeOrContentChanges() {
    const QString path = Write(QStringLiteral("rectifier.csv"), KeysightCsv(RectifierCurrent));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    auto* grid = window->findChild<app::FigureView*>(QStringLiteral("PowerGrid"));
    grid->repaint();
    const int drawn = grid->DrawCount();
    for (int k = 0; k < 3; ++k) {
        window->repaint();
    }
    QCOMPARE(grid->DrawCount(), drawn);
    window->resize(window->size() + QSize(120, 80));
    QTRY_VERIFY(grid->DrawCount() > drawn);
    // The picture always has the widget's size at the screen's resolution.
    QCOMPARE(grid->Picture().deviceIndependentSize().toSize(), grid->size());
}

void MeasurementWindowTest::arrowKeysWalkTheGrid() {
    const QString path = Write(QStringLiteral("sine.csv"), KeysightCsv(SineCurrent));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* grid = window->findChild<app::FigureView*>(QStringLiteral("PowerGrid"));
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Home);
    const auto here = [&] {
        const figures::FigureSpot& spot =
            grid->Spots()[static_cast<std::size_t>(grid->CurrentSpot())];
        return QPoint(spot.column, spot.row);
    };
    QCOMPARE(here(), QPoint(0, 0));
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(here(), QPoint(2, 1));
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up); // the edge holds
    QCOMPARE(here(), QPoint(2, 0));
    // The screen reader hears the cell the keys are on.
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* focused = figure->focusChild();
    QVERIFY(focused);
    QVERIFY(focused->text(QAccessible::Name).startsWith(QStringLiteral("U2eff²·I0eff² = ")));
    QVERIFY(focused->state().focused);
}

void MeasurementWindowTest::exportsPictureAndTable() {
    const QString path = Write(QStringLiteral("rectifier.csv"), TektronixCsv(RectifierCurrent));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    const figures::MeasurementView& view = window->View();

    // CSV: one row per harmonic and the sums, the decimal point's neighbour "," apart.
    const QString csv = folder_->filePath(QStringLiteral("table.csv"));
    QCOMPARE(window->SaveTo(csv), QString());
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QStringList rows =
        QString::fromUtf8(csvFile.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 1 + 51 + 1);
    QCOMPARE(rows[0], QStringLiteral("n,f in Hz,Anu in V,Ø_nu in °,Uneff in V,Ani in A,Ø_ni in "
                                     "°,Ineff in A,Pn in W,Qfn in var,Sn² in V²A²"));
    QVERIFY(
        rows[2].startsWith(QStringLiteral("1,5.00000E+001,") +
                           QString::fromStdString(analysis::FormatNumber(view.voltage.A[1], "."))));
    QVERIFY(rows.last().startsWith(QStringLiteral("Summe,")));
    QVERIFY(rows.last().contains(
        QString::fromStdString(analysis::FormatNumber(view.power.PTotal, "."))));

    // PNG as the screen shows it, under its caption line.
    const QString png = folder_->filePath(QStringLiteral("picture.png"));
    QCOMPARE(window->SaveTo(png), QString());
    const QImage image(png);
    const app::MeasurementPicture picture = window->Picture();
    QCOMPARE(image.size(), picture.size * window->devicePixelRatio());
    const app::PlacedFigure& grid = picture.figures.back();
    QCOMPARE(image.copy(grid.place.translated(0, 0)).size(), grid.place.size());

    // SVG and PDF: the same drawing, its texts searchable.
    const QString svg = folder_->filePath(QStringLiteral("picture.svg"));
    QCOMPARE(window->SaveTo(svg), QString());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svgFile.readAll());
    QVERIFY(svgText.contains(QStringLiteral("WIRKLEISTUNG P")));
    QVERIFY(svgText.contains(QStringLiteral("Messung – rectifier.csv")));
    const QString pdf = folder_->filePath(QStringLiteral("picture.pdf"));
    QCOMPARE(window->SaveTo(pdf), QString());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(PDFTOTEXT_PROGRAM), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(20000));
    const QString pdfText = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(pdfText.contains(QStringLiteral("SCHEINLEISTUNG S")), qPrintable(pdfText.left(400)));
    QVERIFY(pdfText.contains(QStringLiteral("Messung rectifier.csv")));

    // A failed save says why and writes nothing.
    QVERIFY(!window->SaveTo(folder_->filePath(QStringLiteral("missing/picture.png"))).isEmpty());
    QCOMPARE(host_->information.size(), 1);

    // Printing goes to the printer the host's dialog set up.
    host_->printTo = folder_->filePath(QStringLiteral("printed.pdf"));
    window->PrintPicture();
    QVERIFY(QFileInfo(host_->printTo).size() > 1000);

    // The clipboard: the picture for a word processor, the table for a spreadsheet.
    window->CopyPicture();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage());
    QVERIFY(data->text().startsWith(QStringLiteral("n\tf in Hz\t")));
}

void MeasurementWindowTest::keysActWhileTheWindowHasTheFocus() {
    const QString path = Write(QStringLiteral("sine.csv"), KeysightCsv(SineCurrent));
    app::MeasurementWindow* window = Open(path);
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    host_->saveTo = folder_->filePath(QStringLiteral("by-key.csv"));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(host_->saveTo));
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!app::WindowShowing(path));
}

QTEST_MAIN(MeasurementWindowTest)
#include "MeasurementWindowTest.moc"
