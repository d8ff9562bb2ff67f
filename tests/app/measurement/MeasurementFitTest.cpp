// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window on a laptop's screen of 1366 × 768 px: at its smallest it leaves
// room for a desktop panel and shows every control, and at every size from its smallest to
// 3840 × 2160 no text is cut, neither a label's (its text against its room) nor one drawn
// into a figure (its extent on the recording canvas against the figure's size). Run at
// QT_SCALE_FACTOR 1 and 2 on a screen of the same logical size. Texts drawn into a figure
// are measured in the font the screen draws them in, and must not run into each other.
// Run in English as well (LANG=en_US.UTF-8): its words are longer in some places.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "FigureView.h"
#include "Language.h"
#include "MeasurementOpening.h"
#include "MeasurementTestSupport.h"
#include "MeasurementWindow.h"
#include "canvas/QtCanvas.h"
#include "figures/MeasurementFigures.h"
#include "support/RecordingCanvas.h"

using namespace measurement_test;

namespace {

// A screen of 768 px less a desktop panel and the room to move the window.
constexpr int kMostFrameHeight = 700;

// A text drawn into a figure as the screen draws it: in the canvas's font for the figures.
QRect DrawnText(const diagrams::DrawOp& op) {
    static const QFontMetrics metrics(
        app::QtCanvas::MapFont(figures::kFigureFont, figures::kFigureFontHeight));
    return {op.from.x, op.from.y, metrics.horizontalAdvance(QString::fromStdString(op.text)),
            metrics.height()};
}

// What of the window's texts does not fit its room, in words; empty when all fit.
QStringList CutTexts(QWidget& window) {
    QStringList cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) {
            continue;
        }
        QString text = label->text();
        if (label->buddy()) {
            text.remove(text.indexOf(QLatin1Char('&')), 1);
        }
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        QSize needed;
        if (label->wordWrap()) {
            needed =
                QSize(0, label->heightForWidth(label->width()) - (label->height() - room.height()));
        } else {
            needed = metrics.size(0, text);
        }
        // What its parents leave of it across: a label scrolled up or down out of sight is
        // not cut, one that a narrower parent hides in part is.
        const QRect seen = label->visibleRegion().boundingRect();
        if (!seen.isEmpty() && seen.width() < label->width()) {
            cut << QStringLiteral("„%1“ shown %2 of %3 px wide")
                       .arg(text)
                       .arg(seen.width())
                       .arg(label->width());
        }
        if (needed.width() > room.width() || needed.height() > room.height()) {
            cut << QStringLiteral("„%1“ needs %2 × %3 in %4 × %5")
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty()) {
            continue;
        }
        if (button->minimumSizeHint().width() > button->width() ||
            button->minimumSizeHint().height() > button->height()) {
            cut << QStringLiteral("button „%1“ is %2 wide, needs %3")
                       .arg(button->text())
                       .arg(button->width())
                       .arg(button->minimumSizeHint().width());
        }
    }
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(&window) && box->minimumSizeHint().width() > box->width()) {
            cut << QStringLiteral("group „%1“").arg(box->title());
        }
    }
    for (app::FigureView* figure : static_cast<app::MeasurementWindow&>(window).Figures()) {
        diagrams::RecordingCanvas canvas;
        const int width = figure->width();
        const int height = figure->height();
        figure->Shown()->Draw(canvas, width, height);
        std::vector<QRect> boxes;
        for (const diagrams::DrawOp& op : canvas.Ops()) {
            if (op.kind != diagrams::DrawOp::Kind::Text) {
                continue;
            }
            const QRect box = DrawnText(op);
            const QString text = QString::fromStdString(op.text);
            if (!QRect(0, 0, width, height).contains(box)) {
                cut << QStringLiteral("„%1“ at %2, %3 beyond %4 × %5 of %6")
                           .arg(text)
                           .arg(box.x())
                           .arg(box.y())
                           .arg(width)
                           .arg(height)
                           .arg(figure->objectName());
            }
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

// Lets every layout take its children's sizes: a label's new text asks its box for room, the
// box its scroll area, and the scroll area the window, each on a turn of the event loop.
void Settle() {
    for (int turn = 0; turn < 8; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

} // namespace

class MeasurementFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void smallestWindowFitsALaptop_data();
    void smallestWindowFitsALaptop();
    void noTextIsCut_data();
    void noTextIsCut();

private:
    app::MeasurementWindow* Open(const QString& name, const std::string& bytes);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<RecordingHost> host_;
};

// In the environment's language where that is English, as the program starts; otherwise no
// translation is loaded at all, as before.
void MeasurementFitTest::initTestCase() {
    if (app::EnvironmentLanguage() == app::UiLanguage::English) {
        QVERIFY(app::SetLanguage(app::UiLanguage::English));
        QVERIFY(QCoreApplication::translate("app::MeasurementWindow", "Auswertung") ==
                QStringLiteral("Analysis"));
    }
}

void MeasurementFitTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    host_ = std::make_unique<RecordingHost>();
}

void MeasurementFitTest::cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("MeasurementWindow")) {
            widget->close();
        }
    }
    QTest::qWait(10);
    host_.reset();
    folder_.reset();
}

app::MeasurementWindow* MeasurementFitTest::Open(const QString& name, const std::string& bytes) {
    const QString path = folder_->filePath(name);
    if (!WriteFile(path, bytes)) {
        return nullptr;
    }
    app::OpenMeasurementFile(path, *host_, nullptr);
    if (!QTest::qWaitFor([&] { return app::WindowShowing(path) || !app::IsOpening(path); },
                         20000)) {
        return nullptr;
    }
    app::MeasurementWindow* window = app::WindowShowing(path);
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

namespace {

void AddFiles() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const auto bytes = [](const std::string& text) {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    };
    QTest::newRow("rectifier, 4 periods")
        << "rectifier.csv" << bytes(TektronixCsv(RectifierCurrent, {}, FlatTopMains));
    // Wrapped facts under a long name; 149 periods, drawn in part; half a period left over.
    QTest::newRow("long name, 149.5 periods")
        << "Gleichrichter mit Glättungskondensator, Messung vom 14. Dezember.csv"
        << bytes(TektronixCsv(RectifierCurrent, Sampling{29900, 149.5}, FlatTopMains));
}

} // namespace

void MeasurementFitTest::smallestWindowFitsALaptop_data() {
    AddFiles();
}

// The window opens within the screen, no larger than its smallest size asks where that is
// all the screen has, and at that size every control lies inside it.
void MeasurementFitTest::smallestWindowFitsALaptop() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    app::MeasurementWindow* window = Open(name, bytes.toStdString());
    QVERIFY(window);
    Settle();
    window->resize(window->minimumSize());
    Settle();
    qInfo("%s, smallest with its frame: %d × %d; %d notes", qPrintable(window->windowTitle()),
          window->frameGeometry().width(), window->frameGeometry().height(),
          static_cast<int>(window->View().facts.notes.size()));
    QVERIFY2(window->frameGeometry().height() <= kMostFrameHeight,
             qPrintable(QStringLiteral("%1 × %2")
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));
    QVERIFY(window->frameGeometry().width() <= 1366);
    QCOMPARE(window->size(), window->minimumSize());
    const auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("DefinitionsArea"));
    QVERIFY(scroll);
    for (QWidget* control :
         {static_cast<QWidget*>(window->findChild<QSpinBox*>(QStringLiteral("Harmonics"))),
          static_cast<QWidget*>(window->findChild<QPushButton*>(QStringLiteral("Reanalyse"))),
          static_cast<QWidget*>(window->findChild<QPushButton*>(QStringLiteral("AskAgain"))),
          static_cast<QWidget*>(window->findChild<QCheckBox*>(QStringLiteral("WholeRecord"))),
          static_cast<QWidget*>(window->findChild<QPushButton*>(QStringLiteral("TakeOver")))}) {
        QVERIFY(control);
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        QVERIFY2(window->rect().contains(place), qPrintable(control->objectName()));
        // Not behind the definitions' scrolling.
        QVERIFY(!scroll->isAncestorOf(control));
    }
    // The definitions reach every line by scrolling.
    QVERIFY(scroll->widget()->height() <= scroll->viewport()->height() ||
            scroll->verticalScrollBar()->maximum() > 0);
}

void MeasurementFitTest::noTextIsCut_data() {
    AddFiles();
}

void MeasurementFitTest::noTextIsCut() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    app::MeasurementWindow* window = Open(name, bytes.toStdString());
    QVERIFY(window);
    auto* whole = window->findChild<QCheckBox*>(QStringLiteral("WholeRecord"));
    for (const bool wholeRecord : {false, true}) {
        whole->setChecked(wholeRecord);
        Settle();
        for (const QSize size : {window->minimumSize(), QSize(1366, 700), QSize(1366, 1000),
                                 QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)}) {
            window->resize(size);
            Settle();
            const QStringList cut = CutTexts(*window);
            QVERIFY2(cut.isEmpty(),
                     qPrintable(
                         QStringLiteral("at %1 × %2: ").arg(window->width()).arg(window->height()) +
                         cut.join(QStringLiteral(" | "))));
        }
    }
}

QTEST_MAIN(MeasurementFitTest)
#include "MeasurementFitTest.moc"
