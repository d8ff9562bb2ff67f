// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a three-phase record: a file whose headers name the six signals opens in it
// without a question, one whose columns are unnamed after the column dialog's "Drehstrom";
// its panel names the system's figures for a screen reader in the program's decimal
// separator, "In die Eingabe übernehmen" takes the phase whose tab is chosen, and on a
// laptop's screen of 1366 × 768 it fits with every text whole.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ColumnDialog.h"
#include "FigureView.h"
#include "MeasurementOpening.h"
#include "MeasurementWindow.h"
#include "ThreePhaseChoice.h"
#include "ThreePhaseRecords.h"
#include "ThreePhaseWindow.h"
#include "canvas/QtCanvas.h"
#include "figures/MeasurementView.h"
#include "support/RecordingCanvas.h"

using namespace measurement_test;

namespace {

// Every top-level window of the kind `name`.
QList<QWidget*> WindowsNamed(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A closed window stays among the top-level widgets until it is deleted, so the visibility
        // check keeps it out of the result.
        if (widget->objectName() == name && widget->isVisible()) {
            found << widget;
        }
    }
    return found;
}

// Each turn first sends the posted layout requests and then handles the remaining events.
// Repeating this eight times lets a layout change that posts a new request settle as well, before
// any size is read.
void Settle() {
    for (int turn = 0; turn < 8; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// What of the window's texts does not fit its room; empty when all fit.
QStringList CutTexts(app::ThreePhaseWindow& window) {
    QStringList cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Labels hidden within the window, such as those on a tab not chosen, are skipped, and so
        // are empty ones. isVisibleTo judges against the window, not the screen.
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) {
            continue;
        }
        QString text = label->text();
        // A label with a buddy shows its mnemonic '&' as an underline rather than a character, so
        // the first '&' is dropped before measuring; for example, "&Open" is measured as "Open".
        if (label->buddy()) {
            text.remove(text.indexOf(QLatin1Char('&')), 1);
        }
        // For a wrapping label, the height it needs at its present width is reduced by its margins
        // (its height less its contents height), so that it compares with the contents rect. Its
        // width counts as 0 because wrapping never asks for more. A single-line label needs its
        // text's full size in its font.
        const QRect room = label->contentsRect();
        const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()) -
                                                              (label->height() - room.height()))
                                               : QFontMetrics(label->font()).size(0, text);
        // Too little room in either direction counts, and the entry gives the needed and the
        // available size.
        if (needed.width() > room.width() || needed.height() > room.height()) {
            cut << QStringLiteral("„%1“ needs %2 × %3 in %4 × %5")
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
        }
    }
    // A button is cut when its minimum size hint, which covers its whole text, is wider than its
    // laid-out width.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && !button->text().isEmpty() &&
            button->minimumSizeHint().width() > button->width()) {
            cut << QStringLiteral("button „%1“").arg(button->text());
        }
    }
    // This is built on the first call from the font figures draw with, mapped as the Qt canvas
    // maps it, so recorded texts are measured in the font the screen would use.
    static const QFontMetrics metrics(
        app::QtCanvas::MapFont(figures::kFigureFont, figures::kFigureFontHeight));
    for (app::FigureView* figure : window.Figures()) {
        // The tabs not chosen are looked at when they are.
        if (!figure->isVisible() || !figure->Shown()) {
            continue;
        }
        // The figure's shown view is drawn again into a recording canvas at the figure's own size.
        // This yields each text and where it starts, instead of pixels.
        diagrams::RecordingCanvas canvas;
        const QSize size = figure->size();
        figure->Shown()->Draw(canvas, size.width(), size.height());
        std::vector<QRect> boxes;
        for (const diagrams::DrawOp& op : canvas.Ops()) {
            if (op.kind != diagrams::DrawOp::Kind::Text) {
                continue;
            }
            const QString text = QString::fromStdString(op.text);
            // Each text's box starts at its draw point and spans its advance and the font's full
            // height.
            const QRect box(op.from.x, op.from.y, metrics.horizontalAdvance(text),
                            metrics.height());
            // A box that leaves the figure's rectangle is reported as lying beyond that figure.
            if (!QRect(QPoint(0, 0), size).contains(box)) {
                cut << QStringLiteral("„%1“ beyond %2").arg(text, figure->objectName());
            }
            // Each text is compared with all earlier ones, so an overlapping pair is reported
            // once, under the later text; n texts take n·(n−1)/2 comparisons.
            for (const QRect& other : boxes) {
                if (other.intersects(box)) {
                    cut << QStringLiteral("„%1“ over another text in %2")
                               .arg(text, figure->objectName());
                }
            }
            boxes.push_back(box);
        }
    }
    return cut;
}

} // namespace

// QTest runs init before each slot and cleanup after it, so every test starts with a fresh folder
// and a fresh host.
class ThreePhaseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headersNamingSixSignalsOpenWithoutAQuestion();
    void unnamedColumnsAreChosenInTheDialog_data();
    void unnamedColumnsAreChosenInTheDialog();
    void askingAgainMovesBetweenOneAndThreePhases();
    void choiceGivesTheAnalysisItsColumns_data();
    void choiceGivesTheAnalysisItsColumns();
    void panelNamesTheFiguresForAScreenReader();
    void takeOverTakesTheChosenPhase();
    void smallestWindowFitsALaptop();

private:
    app::ThreePhaseWindow* Open(const QString& name, const std::string& bytes);

    // This holds the CSV files of one test. It is created in init and dropped in cleanup only
    // after the windows have been closed.
    std::unique_ptr<QTemporaryDir> folder_;
    // The host is passed to every opening. The tests read shown, errors and takenOver from it, and
    // change its separator through Change.
    std::unique_ptr<RecordingHost> host_;
};

void ThreePhaseWindowTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    host_ = std::make_unique<RecordingHost>();
}

void ThreePhaseWindowTest::cleanup() {
    // The windows were opened with *host_, so both kinds are closed and given 10 ms of event
    // handling before the host and the folder are dropped, in that order.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("ThreePhaseWindow") ||
            widget->objectName() == QLatin1String("MeasurementWindow")) {
            widget->close();
        }
    }
    QTest::qWait(10);
    host_.reset();
    folder_.reset();
}

// Open writes the bytes under name, opens the file and waits up to 20 s for the opening to end. It
// returns null on a failed write, a timeout, a window of another kind, or one never exposed, so
// callers check the result with QVERIFY.
app::ThreePhaseWindow* ThreePhaseWindowTest::Open(const QString& name, const std::string& bytes) {
    const QString path = folder_->filePath(name);
    if (!WriteFile(path, bytes)) {
        return nullptr;
    }
    app::OpenMeasurementFile(path, *host_, nullptr);
    // The opening ends on its own after the call returns. IsOpening(path) turning false marks that
    // end, whatever the opening showed.
    if (!QTest::qWaitFor([&] { return !app::IsOpening(path); }, 20000)) {
        return nullptr;
    }
    auto* window = qobject_cast<app::ThreePhaseWindow*>(app::ThreePhaseWindowShowing(path));
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void ThreePhaseWindowTest::headersNamingSixSignalsOpenWithoutAQuestion() {
    // Any dialog that came up would stay open: the opening would never end.
    Sampling s;
    // 4000 rows over 8 periods give 500 samples per period.
    s.rows = 4000;
    s.periods = 8.0;
    app::ThreePhaseWindow* window =
        Open(QStringLiteral("drehstrom.csv"), ThreePhaseCsv(kNamedHeaders, s));
    QVERIFY(window);
    // No column dialog is left open: the headers alone were enough.
    QVERIFY(WindowsNamed(QStringLiteral("ColumnDialog")).isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral("Messung – drehstrom.csv"));
    QVERIFY(WindowsNamed(QStringLiteral("MeasurementWindow")).isEmpty());
    // The host was told of exactly one shown window.
    QCOMPARE(host_->shown.size(), 1);
    // Opened again, the same window comes to the front.
    const QString path = folder_->filePath(QStringLiteral("drehstrom.csv"));
    app::OpenMeasurementFile(path, *host_, nullptr);
    QCOMPARE(app::ThreePhaseWindowShowing(path), window);
    QCOMPARE(WindowsNamed(QStringLiteral("ThreePhaseWindow")).size(), 1);

    const figures::ThreePhaseView& view = window->View();
    // kNamedHeaders has seven entries, so ThreePhaseCsv writes no neutral column. The neutral is
    // still present, but it is derived rather than measured.
    QVERIFY(view.neutral);
    QVERIFY(!view.neutral->measured);
    // Index 2 is L3; its current comes from the column named for it.
    QCOMPARE(view.phases[2]->facts.currentColumn, std::string("i_L3"));
    QCOMPARE(window->PhaseTabs()->count(), 3);
    QCOMPARE(window->PhaseTabs()->tabText(1), QStringLiteral("L2"));
    // Every figure drawn: the three at the top, and the chosen phase's three.
    for (app::FigureView* figure : window->Figures()) {
        QVERIFY2(figure->Shown(), qPrintable(figure->objectName()));
    }
    // The top figures are visible, but of the per-phase ones only those of the chosen tab, L1 at
    // first.
    QVERIFY(window->findChild<app::FigureView*>(QStringLiteral("NeutralSpectrum"))->isVisible());
    QVERIFY(window->findChild<app::FigureView*>(QStringLiteral("PowerGrid L1"))->isVisible());
    QVERIFY(!window->findChild<app::FigureView*>(QStringLiteral("PowerGrid L3"))->isVisible());
    window->PhaseTabs()->setCurrentIndex(2);
    QVERIFY(window->findChild<app::FigureView*>(QStringLiteral("PowerGrid L3"))->isVisible());
}

void ThreePhaseWindowTest::unnamedColumnsAreChosenInTheDialog_data() {
    QTest::addColumn<bool>("threePhase");
    // Each row answers the dialog with the box checked or unchecked.
    QTest::newRow("Drehstrom") << true;
    QTest::newRow("one phase, as before") << false;
}

// Columns "CH1" … "CH6" say nothing: the dialog asks, and offers "Drehstrom" with the
// columns in the file's order; left unchecked, the file opens as one phase.
void ThreePhaseWindowTest::unnamedColumnsAreChosenInTheDialog() {
    QFETCH(bool, threePhase);
    const QString path = folder_->filePath(QStringLiteral("kanaele.csv"));
    QVERIFY(WriteFile(path, ThreePhaseCsv({"t", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6"})));
    // The answerer acts when a dialog named ColumnDialog appears. The box must be visible and
    // unchecked at first; then it is set as the row says, and Open is clicked.
    DialogAnswerer answer(QStringLiteral("ColumnDialog"), [threePhase](QDialog& dialog) {
        auto* choice = dialog.findChild<app::ThreePhaseChoice*>(QStringLiteral("ThreePhase"));
        QVERIFY(choice && choice->isVisible() && !choice->isChecked());
        choice->setChecked(threePhase);
        dialog.findChild<QPushButton*>(QStringLiteral("Open"))->click();
    });
    app::OpenMeasurementFile(path, *host_, nullptr);
    QVERIFY(QTest::qWaitFor([&] { return !app::IsOpening(path); }, 20000));
    QVERIFY(answer.answered);
    QVERIFY(host_->errors.isEmpty());
    if (threePhase) {
        app::ThreePhaseWindow* window = app::ThreePhaseWindowShowing(path);
        QVERIFY(window);
        // Columns are taken in the file's order, u1 u2 u3 i1 i2 i3, so CH1 is L1's voltage and CH6
        // is L3's current.
        QVERIFY(window->View().phases[0]->facts.voltageColumn == "CH1");
        QVERIFY(window->View().phases[2]->facts.currentColumn == "CH6");
        // For a path, only the window of the kind chosen is showing.
        QVERIFY(!app::WindowShowing(path));
    } else {
        QVERIFY(app::WindowShowing(path));
        QVERIFY(!app::ThreePhaseWindowShowing(path));
    }
}

// "Spalten, Faktoren, f1 …" with "Drehstrom" unchecked shows the file in the window of one
// phase, and checked again in that of three; the window it leaves closes.
void ThreePhaseWindowTest::askingAgainMovesBetweenOneAndThreePhases() {
    const QString path = folder_->filePath(QStringLiteral("kanaele.csv"));
    QVERIFY(WriteFile(path, ThreePhaseCsv({"t", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6"})));
    // answerWith builds an answerer that sets the box to threePhase and clicks Open.
    const auto answerWith = [](bool threePhase) {
        return [threePhase](QDialog& dialog) {
            auto* choice = dialog.findChild<app::ThreePhaseChoice*>(QStringLiteral("ThreePhase"));
            QVERIFY(choice);
            choice->setChecked(threePhase);
            dialog.findChild<QPushButton*>(QStringLiteral("Open"))->click();
        };
    };
    {
        DialogAnswerer answer(QStringLiteral("ColumnDialog"), answerWith(true));
        app::OpenMeasurementFile(path, *host_, nullptr);
        QVERIFY(QTest::qWaitFor([&] { return !app::IsOpening(path); }, 20000));
    }
    // A QPointer becomes null when its window is deleted; that is how the closing is seen at the
    // later wait.
    QPointer<app::ThreePhaseWindow> three = app::ThreePhaseWindowShowing(path);
    QVERIFY(three);
    {
        // Before it answers, the dialog must still show "Drehstrom" checked from the first answer.
        DialogAnswerer answer(QStringLiteral("ColumnDialog"), [&](QDialog& dialog) {
            // The last answers stand in the dialog.
            QVERIFY(dialog.findChild<app::ThreePhaseChoice*>(QStringLiteral("ThreePhase"))
                        ->isChecked());
            answerWith(false)(dialog);
        });
        three->findChild<QPushButton*>(QStringLiteral("AskAgain"))->click();
        // This waits for both the answer and the end of the opening, since the dialog comes up
        // within the opening.
        QVERIFY(QTest::qWaitFor([&] { return answer.answered && !app::IsOpening(path); }, 20000));
    }
    // Without a timeout argument, qWaitFor uses its default timeout.
    QVERIFY(QTest::qWaitFor([&] { return three.isNull(); }));
    QPointer<app::MeasurementWindow> one = app::WindowShowing(path);
    QVERIFY(one && one->isVisible());
    QVERIFY(!app::ThreePhaseWindowShowing(path));
    {
        DialogAnswerer answer(QStringLiteral("ColumnDialog"), answerWith(true));
        // The same question is asked from the one-phase window, this time back to three phases.
        one->findChild<QPushButton*>(QStringLiteral("AskAgain"))->click();
        QVERIFY(QTest::qWaitFor([&] { return answer.answered && !app::IsOpening(path); }, 20000));
    }
    QVERIFY(QTest::qWaitFor([&] { return one.isNull(); }));
    QVERIFY(app::ThreePhaseWindowShowing(path));
    QVERIFY(app::ThreePhaseWindowShowing(path)->isVisible());
    QVERIFY(host_->errors.isEmpty());
}

void ThreePhaseWindowTest::choiceGivesTheAnalysisItsColumns_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("neutral");
    QTest::addColumn<bool>("threeWire");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("fits");
    // Columns 1 … 7 of the dialog in order: u1 u2 u3 i1 i2 i3 iN.
    QTest::newRow("phase voltages, iN derived") << 0 << 0 << false << "V 1,2,3 I 4,5,6" << true;
    QTest::newRow("phase voltages, iN measured")
        << 0 << 7 << false << "V 1,2,3 I 4,5,6 N 7" << true;
    QTest::newRow("three-wire against the star point")
        << 0 << 0 << true << "V 1,2,3 I 4,5,6 3W" << true;
    QTest::newRow("line voltages") << 1 << 0 << false << "L 1,2,3 I 4,5,6" << true;
    // With two wattmeters only the aron list is filled, four columns long, and no current list is
    // shown.
    QTest::newRow("two wattmeters") << 2 << 0 << false << "A 1,2,4,5" << true;
    // N 2 takes the column that already holds u2, so the box reports a problem.
    QTest::newRow("iN on a voltage's column") << 0 << 2 << false << "V 1,2,3 I 4,5,6 N 2" << false;
}

namespace {

QString Describe(const measurement::ThreePhaseOptions& options) {
    const auto join = [](const std::vector<std::string>& list) {
        QStringList parts;
        for (const std::string& item : list) {
            parts << QString::fromStdString(item);
        }
        return parts.join(QLatin1Char(','));
    };
    QStringList text;
    if (!options.voltages.empty()) {
        text << QStringLiteral("V ") + join(options.voltages);
    }
    if (!options.lineVoltages.empty()) {
        text << QStringLiteral("L ") + join(options.lineVoltages);
    }
    if (!options.aron.empty()) {
        text << QStringLiteral("A ") + join(options.aron);
    }
    if (!options.currents.empty()) {
        text << QStringLiteral("I ") + join(options.currents);
    }
    if (options.neutralCurrent) {
        text << QStringLiteral("N ") + QString::fromStdString(*options.neutralCurrent);
    }
    if (options.threeWire) {
        text << QStringLiteral("3W");
    }
    return text.join(QLatin1Char(' '));
}

} // namespace

// The box's choices as the analysis takes them; a column taken twice is refused before
// the file is read.
void ThreePhaseWindowTest::choiceGivesTheAnalysisItsColumns() {
    QFETCH(int, kind);
    QFETCH(int, neutral);
    QFETCH(bool, threeWire);
    QFETCH(QString, options);
    QFETCH(bool, fits);
    measurement::FilePreview preview;
    preview.format = "CSV";
    preview.columnNames = {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7"};
    // With seven unnamed columns, the headers name no phases.
    QVERIFY(!app::HeadersNameThreePhases(preview));
    app::ThreePhaseChoice choice(preview, std::nullopt, nullptr);
    // While unchecked, the box gives no options at all.
    QVERIFY(!choice.Options());
    choice.setChecked(true);
    choice.findChild<QComboBox*>(QStringLiteral("ThreePhaseVoltages"))->setCurrentIndex(kind);
    choice.findChild<QComboBox*>(QStringLiteral("ThreePhaseNeutral"))->setCurrentIndex(neutral);
    choice.findChild<QCheckBox*>(QStringLiteral("ThreeWire"))->setChecked(threeWire);
    const std::optional<measurement::ThreePhaseOptions> chosen = choice.Options();
    QVERIFY(chosen);
    QCOMPARE(Describe(*chosen), options);
    // The problem text is empty exactly for the rows that fit.
    QCOMPARE(choice.Problem().isEmpty(), fits);
    if (fits) {
        // The analysis's own check refuses nothing that the box accepted.
        QVERIFY(!measurement::CheckThreePhaseOptions(*chosen));
        // Given again, the box shows the same choice.
        app::ThreePhaseChoice again(preview, chosen, nullptr);
        QVERIFY(again.isChecked());
        QCOMPARE(Describe(*again.Options()), options);
    }
    // Headers that name the six signals are recognised as such.
    preview.columnNames = {"u_L1", "u_L2", "u_L3", "i_L1", "i_L2", "i_L3"};
    QVERIFY(app::HeadersNameThreePhases(preview));
}

void ThreePhaseWindowTest::panelNamesTheFiguresForAScreenReader() {
    app::ThreePhaseWindow* window =
        Open(QStringLiteral("drehstrom.csv"), ThreePhaseCsv(kNamedHeaders));
    QVERIFY(window);
    for (const bool comma : {false, true}) {
        // The first pass uses "." with the first argument true, and the second uses "," with
        // false. The colour check below pairs true with a white window colour and false with
        // black.
        host_->Change(!comma, comma ? "," : ".");
        const QStringList names = AccessibleNames(QAccessible::queryAccessibleInterface(window));
        const QString separator = comma ? QStringLiteral(",") : QStringLiteral(".");
        for (const QString& start : {QStringLiteral("Se = "), QStringLiteral("P = "),
                                     QStringLiteral("IN = "), QStringLiteral("SΣ = ")}) {
            // Each figure's name starts with its symbol, " = " and a digit. The first such name
            // must contain the separator, for example "P = 12.5" in the first pass and "P = 12,5"
            // in the second.
            const QStringList found = names.filter(QRegularExpression(
                QStringLiteral("^") + QRegularExpression::escape(start) + QStringLiteral("\\d")));
            QVERIFY2(!found.isEmpty(), qPrintable(start));
            QVERIFY2(found.first().contains(separator), qPrintable(found.first()));
        }
        const QString neutral = names.filter(QRegularExpression(QStringLiteral("^IN = "))).first();
        // The neutral current's name ends in its unit, A.
        QVERIFY2(neutral.endsWith(QStringLiteral(" A")), qPrintable(neutral));
        // The figures follow the scheme: the voltages' picture is drawn on its window colour.
        const QImage picture =
            window->findChild<app::FigureView*>(QStringLiteral("ThreePhaseVoltages"))->Picture();
        // Pixel (1, 1) lies in the picture's corner, on its background.
        QCOMPARE(picture.pixelColor(1, 1), comma ? QColor(Qt::black) : QColor(Qt::white));
    }
}

void ThreePhaseWindowTest::takeOverTakesTheChosenPhase() {
    app::ThreePhaseWindow* window =
        Open(QStringLiteral("drehstrom.csv"), ThreePhaseCsv(kNamedHeaders));
    QVERIFY(window);
    auto* takeOver = window->findChild<QPushButton*>(QStringLiteral("TakeOver"));
    QCOMPARE(takeOver->text(), QStringLiteral("In die Eingabe übernehmen"));
    // The order 1, 2, 0 makes each click follow a change of tab, with L1 last, after it has been
    // left.
    for (const int phase : {1, 2, 0}) {
        window->PhaseTabs()->setCurrentIndex(phase);
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("ChosenPhase"))
                    ->text()
                    .contains(QStringLiteral("L%1").arg(phase + 1)));
        // The list is cleared so that a size of 1 counts only this click.
        host_->takenOver.clear();
        QTest::mouseClick(takeOver, Qt::LeftButton);
        QCOMPARE(host_->takenOver.size(), std::size_t{1});
        const figures::MeasurementView& one =
            *window->View().phases[static_cast<std::size_t>(phase)];
        const analysis::SignalSpectrum& u = host_->takenOver.front().first;
        const analysis::SignalSpectrum& i = host_->takenOver.front().second;
        // The amplitudes of orders 0 to 3 must equal those of the chosen phase exactly.
        for (std::size_t n = 0; n <= 3; ++n) {
            QCOMPARE(u.A[n], one.voltage.A[n]);
            QCOMPARE(i.A[n], one.current.A[n]);
        }
        // Phase k lags by k·120°: its fundamental's phase says which one was taken.
        const long double expected = std::remainder(
            one.voltage.Phi[1] - window->View().phases[0]->voltage.Phi[1] + 120.0L * phase, 360.0L);
        QVERIFY2(std::fabs(expected) < 1e-3L,
                 qPrintable(QString::number(static_cast<double>(expected))));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("TakenOver"))->text(),
                 QStringLiteral("L%1 übernommen.").arg(phase + 1));
    }
}

// At its smallest the window fits a laptop's screen with a desktop panel, every control
// inside it, every text whole; each phase's tab as well.
void ThreePhaseWindowTest::smallestWindowFitsALaptop() {
    Sampling s;
    // 29900 rows over 149.5 periods give 200 samples per period, ending halfway through a period.
    // The long file name makes a long window title.
    s.rows = 29900;
    s.periods = 149.5;
    app::ThreePhaseWindow* window =
        Open(QStringLiteral("Drehstrom an drei Gleichrichtern, Messung vom 14. Dezember.csv"),
             ThreePhaseCsv(kNamedHeaders, s));
    QVERIFY(window);
    Settle();
    // The minimum size is read only after the layouts have settled.
    window->resize(window->minimumSize());
    Settle();
    qInfo("smallest with its frame: %d × %d", window->frameGeometry().width(),
          window->frameGeometry().height());
    // At most 700 in height leaves 68 of a 768-high screen for a desktop panel.
    QVERIFY(window->frameGeometry().height() <= 700);
    QVERIFY(window->frameGeometry().width() <= 1366);
    for (const char* name : {"Harmonics", "Reanalyse", "AskAgain", "WholeRecord", "TakeOver"}) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(control && control->isVisible(), name);
        // mapTo(window, QPoint()) gives the control's top-left corner in the window's coordinates.
        QVERIFY2(window->rect().contains(QRect(control->mapTo(window, QPoint()), control->size())),
                 name);
    }
    // Each tab is checked in turn, because CutTexts skips the figures and labels that are hidden.
    for (int phase = 0; phase < 3; ++phase) {
        window->PhaseTabs()->setCurrentIndex(phase);
        Settle();
        const QStringList cut = CutTexts(*window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }
    // Texts must also stay whole at the screen's full size.
    window->resize(1366, 768);
    Settle();
    const QStringList cut = CutTexts(*window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

// QTEST_MAIN creates the application object and runs the slots in their declared order.
QTEST_MAIN(ThreePhaseWindowTest)
#include "ThreePhaseWindowTest.moc"
