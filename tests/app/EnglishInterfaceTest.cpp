// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English (ctest runs this with LANG=en_US.UTF-8 and no LC_ALL): the choice of
// language, the main window after "Rechnen" with its notice and the comparison window with no
// German word shown or spoken and no text cut off, the switch in the menu that takes effect
// at once and is kept, and Qt's own texts in the same language. The measurement window with an
// analysed record, its figures, its caption and its column dialog in English too, and the
// three-phase window with its figures, every phase's tab and the panel of the system's figures.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "FigureView.h"
#include "FormTestSupport.h"
#include "Language.h"
#include "MeasurementExport.h"
#include "MeasurementOpening.h"
#include "MeasurementTestSupport.h"
#include "MeasurementWindow.h"
#include "PowerComparisonWindow.h"
#include "ThreePhaseRecords.h"
#include "ThreePhaseWindow.h"
#include "analysis/ShownText.h"
#include "canvas/QtCanvas.h"
#include "diagrams/DiagramPass.h"
#include "support/RecordingCanvas.h"

using namespace testing_support;
using app::UiLanguage;

Q_DECLARE_METATYPE(UiLanguage)

namespace {

// German words that must not stand on an English screen or be spoken there. Whole words, so
// that "Order" does not count as "der".
const QRegularExpression kGermanWord(QString::fromUtf8(
    "\\b(Rechnen|Wirkleistung|Blindleistung|Feld-Blindleistung|Verzerrungs-Blindleistung|"
    "Scheinleistung|WIRKLEISTUNG|BLINDLEISTUNG|SCHEINLEISTUNG|gültig|Grundschwingung|"
    "Effektivwert|Oberschwingung|Gleichanteil|Harmonische|Harmonischen|Spannung|Strom|"
    "Leistung|Leistungstabelle|Laufzahl|Gleichung|Wert|Bezeichnung|Spaltensumme|FREQUENZEN|"
    "NUR|ALLE|ENTFÄLLT|Zeichenfläche|Hinweise|Beachten|Invertieren|Beenden|Summe|keine|"
    "Tabelle|Mittelwert|Augenblicksleistung|Leistungsbegriffe|Vergleich|Fehler|Informationen|"
    "Beispiele|Hilfe|Drucken|Speichern|Öffnen|Zuletzt|Anmerkungen|Eingabe|Grad|und|der|die|"
    "das|ist|für|nicht|bei|mit|Sie|"
    // The measurement window's.
    "Messung|Spalte|Spalten|Periode|Perioden|ganze|ganzen|Abtastwerte|Abtastrate|Datei|"
    "Zeitverlauf|Übernehmen|übernehmen|Übernommen|Auswertung|auswerten|Faktor|Faktoren|"
    "Spektrum|Amplitudenspektrum|Schritt|Vollaussteuerung|Grundfrequenz|Aufnahme|Zeile|über|"
    "von|alle|gezeigt|Terme|Anteil|Abbrechen|Schließen|kopieren|Bild|Farbstufen|Teil|"
    "erbeten|vorgegeben|"
    // The three-phase window's.
    "Leiter|Neutralleiter|Mitsystem|Gegensystem|Nullsystem|überwiegend|Balken|gefärbt|"
    "effektive|effektiver|Verzerrung|Leistungsfaktor|Kollektivspannung|Kollektivstrom|"
    "Kollektivscheinleistung|Kollektivblindleistung|Unsymmetrie)\\b"));

QString GermanWordIn(const QString& text) {
    const QRegularExpressionMatch match = kGermanWord.match(text);
    return match.hasMatch() ? match.captured(0) : QString();
}

// Every text a widget shows or speaks: its own, its window title, its accessible name and
// description.
QStringList TextsOf(const QWidget& widget) {
    QStringList texts{widget.accessibleName(), widget.accessibleDescription()};
    if (widget.isWindow()) {
        texts << widget.windowTitle();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        texts << label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        texts << button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        texts << box->title();
    }
    return texts;
}

// The widget and its children in words: the first German word with where it stands, or
// nothing. The widgets named in `skip` are not read.
QString GermanIn(const QWidget& top, const QStringList& skip = {}) {
    QList<const QWidget*> widgets{&top};
    for (const QWidget* child : top.findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        if (skip.contains(widget->objectName())) {
            continue;
        }
        for (const QString& text : TextsOf(*widget)) {
            if (const QString word = GermanWordIn(text); !word.isEmpty()) {
                return QStringLiteral("%1 in %2: %3").arg(word, widget->objectName(), text);
            }
        }
    }
    return {};
}

// A plain label or button whose text is wider than its room.
QString CutOffIn(const QWidget& top) {
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&top)) {
            continue;
        }
        const QFontMetrics metrics(widget->font());
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && !label->wordWrap() && !label->text().isEmpty()) {
            // A buddy's label shows its mnemonic underlined, not as "&".
            QString shown = label->text();
            if (label->buddy()) {
                shown.remove(shown.indexOf(QLatin1Char('&')), 1);
            }
            if (metrics.horizontalAdvance(shown) > label->contentsRect().width()) {
                return label->objectName() + QStringLiteral(": ") + label->text();
            }
        }
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            // The frame and its margins take about three pixels each side.
            // Its mnemonic is underlined, not shown as "&".
            if (metrics.size(Qt::TextShowMnemonic, button->text()).width() + 6 > button->width()) {
                return button->objectName() + QStringLiteral(": ") + button->text();
            }
        }
    }
    return {};
}

} // namespace

class EnglishInterfaceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void languageOfTheEnvironment_data();
    void languageOfTheEnvironment();
    void fillingInKeepsArguments();
    void mainWindowAfterRechnen();
    void tableWordsKeepToTheirColumns_data();
    void tableWordsKeepToTheirColumns();
    void comparisonWindow();
    void menuSwitchesAtOnceAndIsKept();
    void commandLine();
    void measurementWindow();
    void measurementColumnDialog();
    void threePhaseWindow();
};

void EnglishInterfaceTest::init() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tervalonda"),
              QStringLiteral("tervalonda"))
        .clear();
    QVERIFY(app::SetLanguage(app::StartLanguage()));
}

void EnglishInterfaceTest::cleanup() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tervalonda"),
              QStringLiteral("tervalonda"))
        .clear();
}

void EnglishInterfaceTest::languageOfTheEnvironment_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("messagesLocale");
    QTest::addColumn<UiLanguage>("expected");
    const auto list = [](const char* names) {
        return QString::fromLatin1(names).split(QChar(u','), Qt::SkipEmptyParts);
    };
    QTest::newRow("English desktop") << list("en-US,en") << "en_US.UTF-8" << UiLanguage::English;
    QTest::newRow("German desktop") << list("de-DE,de") << "de_DE.UTF-8" << UiLanguage::German;
    QTest::newRow("British first, German second")
        << list("en-GB,de") << "de_DE.UTF-8" << UiLanguage::English;
    QTest::newRow("French only: German, the source")
        << list("fr-FR,fr") << "fr_FR.UTF-8" << UiLanguage::German;
    QTest::newRow("French, then English") << list("fr,en") << "fr_FR.UTF-8" << UiLanguage::English;
    // LANGUAGE counts for nothing under the C or POSIX message locale, as in gettext.
    QTest::newRow("C locale with LANGUAGE=en") << list("en") << "C.UTF-8" << UiLanguage::German;
    QTest::newRow("POSIX with LANGUAGE=en") << list("en") << "POSIX" << UiLanguage::German;
    QTest::newRow("nothing set") << list("C") << "" << UiLanguage::German;
}

void EnglishInterfaceTest::languageOfTheEnvironment() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, messagesLocale);
    QFETCH(UiLanguage, expected);
    QCOMPARE(app::ChooseLanguage(uiLanguages, messagesLocale), expected);
}

void EnglishInterfaceTest::fillingInKeepsArguments() {
    // An argument that looks like a placeholder is not filled in again.
    QCOMPARE(analysis::FillIn("%1 and %2, %3", {"%2", "b"}), std::string("%2 and b, %3"));
    QCOMPARE(analysis::FillIn("100 %", {"x"}), std::string("100 %"));
}

void EnglishInterfaceTest::mainWindowAfterRechnen() {
    QCOMPARE(app::EnvironmentLanguage(), UiLanguage::English);
    QCOMPARE(app::CurrentLanguage(), UiLanguage::English);
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    QCOMPARE(Button(form, "Bzeichnen_rechnen")->text(), QStringLiteral("Calculate"));
    QCOMPARE(Button(form, "Bfeld")->text(), QStringLiteral("Displacement power"));
    Click(Button(form, "Bzeichnen_rechnen"));
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    // The symbols and formulas keep their letters; the words are English.
    const QString notice = dialogs.shown[0].text;
    QVERIFY(notice.contains(QString::fromUtf8("S² = P² + Qf² + Qd²      is   n o t   valid")));
    QVERIFY2(GermanWordIn(notice).isEmpty(), qPrintable(notice));
    QVERIFY2(GermanIn(form).isEmpty(), qPrintable(GermanIn(form)));
    QVERIFY2(CutOffIn(form).isEmpty(), qPrintable(CutOffIn(form)));
    // The picture's words for a screen reader, the table included.
    const QString spoken =
        form.findChild<QWidget*>(QStringLiteral("DrawingSurface"))->accessibleDescription();
    QVERIFY(spoken.contains(QStringLiteral("Power table, totals: P = 1.85970E+001 W")));
    QVERIFY(spoken.contains(QStringLiteral("highlighted column: none")));
    // The panel captions are symbols and stay as they are.
    QCOMPARE(Label(form, "Lu3")->text(), QStringLiteral("Ueff = "));

    // The four power buttons: their remarks and the edits' descriptions.
    for (const char* name : {"Bwirk", "Bfeld", "Bverz", "Bschein"}) {
        dialogs.shown.clear();
        Click(Button(form, name));
        QCOMPARE(dialogs.shown.size(), std::size_t{2});
        QVERIFY2(GermanWordIn(dialogs.shown[1].text).isEmpty(), qPrintable(dialogs.shown[1].text));
        QVERIFY2(GermanIn(form).isEmpty(), qPrintable(GermanIn(form)));
    }
    QVERIFY(dialogs.shown[1].text.startsWith(QStringLiteral("Remarks on APPARENT POWER")));
}

// Every word the table draws stays left of the next vertical line at the table font's 6 px
// a character, in both languages (German is the case the layout was made for).
void EnglishInterfaceTest::tableWordsKeepToTheirColumns_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("German") << UiLanguage::German;
    QTest::newRow("English") << UiLanguage::English;
}

void EnglishInterfaceTest::tableWordsKeepToTheirColumns() {
    QFETCH(UiLanguage, language);
    QVERIFY(app::SetLanguage(language));
    diagrams::RecordingCanvas canvas;
    const analysis::SignalSpectrum voltage{{0.0L, 50.0L, 0.0L, 100.0L}, {}};
    const analysis::SignalSpectrum current{{0.0L, 1.5811L, 0.0L, 1.1043L},
                                           {0.0L, -71.565L, 0.0L, -83.66L}};
    diagrams::DrawClearedPass(canvas, voltage, current, diagrams::MakeColorScheme(true), {}, ".");
    // The table's vertical lines, each with where it ends (the line at x 295 stops above the
    // bottom labels).
    std::vector<diagrams::DrawOp> columnLines;
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind == diagrams::DrawOp::Kind::Line && op.from.x == op.to.x && op.from.y == 332) {
            columnLines.push_back(op);
        }
    }
    QCOMPARE(columnLines.size(), std::size_t{13});
    int words = 0;
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind != diagrams::DrawOp::Kind::Text || op.from.y < 332 || op.from.x < 238) {
            continue;
        }
        const QString text = QString::fromStdString(op.text);
        int next = 1020;
        for (const diagrams::DrawOp& line : columnLines) {
            if (line.from.x > op.from.x && line.to.y > op.from.y) {
                next = std::min(next, line.from.x);
            }
        }
        QVERIFY2(
            op.from.x + 6 * text.size() <= next,
            qPrintable(
                QStringLiteral("%1 at x %2 runs past x %3").arg(text).arg(op.from.x).arg(next)));
        if (language == UiLanguage::English) {
            QVERIFY2(GermanWordIn(text).isEmpty(), qPrintable(text));
        }
        words += text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{4,}"))) ? 1 : 0;
    }
    QVERIFY(words >= 20);
    QCOMPARE(QString::fromStdString(diagrams::ValidityNoticeText(false))
                 .startsWith(language == UiLanguage::English ? QStringLiteral("You have entered")
                                                             : QStringLiteral("Sie haben aktuell")),
             true);
}

void EnglishInterfaceTest::comparisonWindow() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    app::PowerComparisonWindow window(form.State(), &form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Power definitions compared"));
    QVERIFY2(GermanIn(window).isEmpty(), qPrintable(GermanIn(window)));
    QVERIFY2(CutOffIn(window).isEmpty(), qPrintable(CutOffIn(window)));

    // The help (F1): its text, less the examples folder's name, which is a path.
    form.Commands().Help()->trigger();
    auto* help = form.findChild<QWidget*>(QStringLiteral("Help"));
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QString::fromUtf8("TERVALONDA – Help"));
    QString helpText = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText();
    helpText.remove(QStringLiteral("/Beispiele"));
    QVERIFY2(GermanWordIn(helpText).isEmpty(), qPrintable(GermanWordIn(helpText)));
    QVERIFY2(GermanIn(*help).isEmpty(), qPrintable(GermanIn(*help)));
}

void EnglishInterfaceTest::menuSwitchesAtOnceAndIsKept() {
    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QVERIFY(ShowActive(form));
    Click(Button(form, "Bzeichnen_rechnen"));
    app::PowerComparisonWindow window(form.State(), &form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenu* languages = form.Commands().LanguageMenu();
    QCOMPARE(languages->title(), QString::fromUtf8("Sprache – Language"));
    QStringList entries;
    for (const QAction* action : languages->actions()) {
        entries << action->text();
    }
    QCOMPARE(entries, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));

    // German: every text as it was, the drawn pass included, without a second notice.
    const QImage englishPicture = form.Picture().copy();
    languages->actions().at(0)->trigger();
    QCOMPARE(app::CurrentLanguage(), UiLanguage::German);
    QCOMPARE(app::StoredLanguage(), std::optional<UiLanguage>(UiLanguage::German));
    // Qt tells the windows on its next turn of the event loop.
    QTRY_COMPARE(Button(form, "Bzeichnen_rechnen")->text(), QStringLiteral("Rechnen"));
    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QCOMPARE(Button(form, "Bende")->text(), QStringLiteral("Beenden"));
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("    PROGRAMM    TERVALONDA")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Leistungsbegriffe im Vergleich"));
    QVERIFY(form.State().ShownPass().has_value());
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("DrawingSurface"))
                ->accessibleDescription()
                .contains(QStringLiteral("Leistungstabelle, Summen: P = 1.85970E+001 W")));
    QVERIFY(form.Picture() != englishPicture); // the table's words were drawn anew
    QCOMPARE(form.Commands().Copy()->text(), QStringLiteral("Bild und Tabelle kopieren"));
    // Qt's own texts follow: an edit's menu.
    {
        const std::unique_ptr<QMenu> menu(Edit(form, "EA1u")->createStandardContextMenu());
        QCOMPARE(menu->actions().first()->text(), QString::fromUtf8("&Rückgängig\tStrg+Z"));
    }

    // Kept: the stored choice wins over the English environment at the next start.
    QCOMPARE(app::StartLanguage(), UiLanguage::German);

    languages->actions().at(1)->trigger();
    QCOMPARE(app::CurrentLanguage(), UiLanguage::English);
    QCOMPARE(app::StartLanguage(), UiLanguage::English);
    QTRY_COMPARE(Button(form, "Bzeichnen_rechnen")->text(), QStringLiteral("Calculate"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Power definitions compared"));
    QCOMPARE(form.Commands().Copy()->text(), QStringLiteral("Copy picture and table"));
    QCOMPARE(form.Picture(), englishPicture);
    {
        const std::unique_ptr<QMenu> menu(Edit(form, "EA1u")->createStandardContextMenu());
        QCOMPARE(menu->actions().first()->text(), QString::fromUtf8("&Undo\tCtrl+Z"));
    }
    QVERIFY2(GermanIn(form).isEmpty(), qPrintable(GermanIn(form)));
    QCOMPARE(dialogs.shown.size(), std::size_t{1});

    // A refused entry stops the switch, as it stops every command, and keeps its text.
    QLineEdit* edit = Edit(form, "EA1u");
    window.close();
    QVERIFY(ShowActive(form));
    Type(edit, QStringLiteral("abc"));
    QVERIFY(edit->hasFocus());
    languages->actions().at(0)->trigger();
    QCOMPARE(dialogs.shown.size(), std::size_t{2});
    QCOMPARE(dialogs.shown[1].kind, RecordedDialog::Kind::Error);
    QCOMPARE(app::CurrentLanguage(), UiLanguage::English);
    QCOMPARE(app::StoredLanguage(), std::optional<UiLanguage>(UiLanguage::English));
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

void EnglishInterfaceTest::commandLine() {
    QVERIFY(app::CommandLineHelpText().startsWith(
        QStringLiteral("Usage: tervalonda [options] [FILE…]\n")));
    QVERIFY(app::VersionText().startsWith(QStringLiteral("TERVALONDA 8.1")));
    QVERIFY2(GermanWordIn(app::VersionText()).isEmpty(), qPrintable(app::VersionText()));
}

namespace {

constexpr int kOpenTimeout = 20000;

// The measurement window for `path` once it has opened, nothing when it did not.
app::MeasurementWindow* OpenMeasurement(const QString& path, app::MeasurementHost& host) {
    app::OpenMeasurementFile(path, host, nullptr);
    if (!QTest::qWaitFor(
            [&] { return app::WindowShowing(path) != nullptr || !app::IsOpening(path); },
            kOpenTimeout)) {
        return nullptr;
    }
    app::MeasurementWindow* window = app::WindowShowing(path);
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        return nullptr;
    }
    // Every layout takes its children's sizes, each on a turn of the event loop: a label's
    // text asks its box for room, the box its scroll area, the scroll area the window.
    for (int turn = 0; turn < 8; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    return window;
}

// Every text the figure draws at `width` × `height`, each on a line of its own.
QStringList DrawnTexts(const figures::Figure& figure, int width, int height) {
    diagrams::RecordingCanvas canvas;
    figure.Draw(canvas, width, height);
    QStringList texts;
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind == diagrams::DrawOp::Kind::Text) {
            texts << QString::fromStdString(op.text);
        }
    }
    return texts;
}

QString GermanWordInAny(const QStringList& texts) {
    for (const QString& text : texts) {
        if (const QString word = GermanWordIn(text); !word.isEmpty()) {
            return word + QStringLiteral(": ") + text;
        }
    }
    return {};
}

// The measurement window's notes hold the readers' own sentences (what the reading had to
// guess), which the measurement engine translates with its other messages; only their
// heading is the window's.
const QStringList kReadersNotes{QStringLiteral("notes")};

QString GermanInMeasurementWindow(const QWidget& window) {
    const auto* notes = window.findChild<QLabel*>(QStringLiteral("notes"));
    if (notes && !notes->text().isEmpty() && !notes->text().startsWith(QStringLiteral("Notes: "))) {
        return QStringLiteral("notes: ") + notes->text();
    }
    return GermanIn(window, kReadersNotes);
}

} // namespace

// A record of 149.5 periods (drawn in part, half a period left over) from a scope that names
// its columns: the window, its figures as drawn and as a screen reader hears them, its menu,
// its caption and the share the take-over leaves out.
void EnglishInterfaceTest::measurementWindow() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rectifier.csv"));
    QVERIFY(measurement_test::WriteFile(
        path, measurement_test::TektronixCsv(measurement_test::RectifierCurrent,
                                             measurement_test::Sampling{29900, 149.5},
                                             measurement_test::FlatTopMains)));
    measurement_test::RecordingHost host;
    const std::unique_ptr<app::MeasurementWindow> window(OpenMeasurement(path, host));
    QVERIFY2(window, qPrintable(host.errors.join(QStringLiteral(" | "))));
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Measurement – rectifier.csv"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("fact voltage"))->text(),
             QString::fromUtf8("Voltage u: column “CH1” in V"));
    const QString periods = window->findChild<QLabel*>(QStringLiteral("fact periods"))->text();
    QVERIFY2(periods.startsWith(QStringLiteral("Whole periods: 149 (")) &&
                 periods.endsWith(QStringLiteral(" s to 2.98000E+000 s)")),
             qPrintable(periods));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("TakeOver"))->text(),
             QStringLiteral("Transfer to the input fields"));
    QVERIFY2(GermanInMeasurementWindow(*window).isEmpty(),
             qPrintable(GermanInMeasurementWindow(*window)));
    QVERIFY2(CutOffIn(*window).isEmpty(), qPrintable(CutOffIn(*window)));

    // What a screen reader finds: the figures' names, their descriptions and their spots.
    QStringList spoken =
        measurement_test::AccessibleNames(QAccessible::queryAccessibleInterface(window.get()));
    spoken.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("Notes: ")); });
    QVERIFY2(GermanWordInAny(spoken).isEmpty(), qPrintable(GermanWordInAny(spoken)));
    QVERIFY(spoken.contains(QStringLiteral("shown: 5 of 149 periods")));
    QVERIFY(spoken.contains(QStringLiteral("Spectrum of u")));

    // Drawn, the first periods and the whole record: the words are English, the symbols
    // keep their letters.
    QStringList drawn;
    for (const app::FigureView* figure : window->Figures()) {
        drawn << DrawnTexts(*figure->Shown(), 900, 600);
    }
    auto* wholeRecord = window->findChild<QCheckBox*>(QStringLiteral("WholeRecord"));
    QVERIFY2(GermanWordIn(wholeRecord->toolTip()).isEmpty(), qPrintable(wholeRecord->toolTip()));
    wholeRecord->setChecked(true);
    drawn << DrawnTexts(*window->Figures()[0]->Shown(), 900, 600);
    QVERIFY2(GermanWordInAny(drawn).isEmpty(), qPrintable(GermanWordInAny(drawn)));
    for (const char* text : {"5 of 149 periods", "all 149 periods", "samples",
                             "Fourier series, H = 50", "ACTIVE POWER P", "APPARENT POWER S²",
                             "m = n: P and Qf", "Terms with n > 3 or m > 3:", "u max = "}) {
        QVERIFY2(
            std::any_of(drawn.begin(), drawn.end(),
                        [&](const QString& t) { return t.startsWith(QString::fromUtf8(text)); }),
            text);
    }

    QStringList menu;
    for (const QAction* action : window->ContextMenu()->actions()) {
        menu << action->text();
    }
    QCOMPARE(menu,
             (QStringList{QStringLiteral("Copy picture and table"), QString::fromUtf8("Save as …"),
                          QString::fromUtf8("Print …"), QString(), QStringLiteral("Close")}));
    const QString caption = QString::fromStdString(app::PictureCaption(window->View(), "."));
    QVERIFY2(caption.startsWith(QString::fromUtf8("Measurement – rectifier.csv (")),
             qPrintable(caption));
    QVERIFY2(caption.contains(QStringLiteral(" Hz, 149 periods, H = 50")), qPrintable(caption));
    const QString truncation = app::TruncationText(window->View().power, ".");
    QVERIFY2(truncation.startsWith(QStringLiteral("The terms with harmonics above the 3rd carry ")),
             qPrintable(truncation));
    QVERIFY(host.errors.isEmpty());
}

// A scope that writes both channels in volts: the dialog asks which is the current, in
// English, and every text has its room.
void EnglishInterfaceTest::measurementColumnDialog() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plain.csv"));
    QVERIFY(measurement_test::WriteFile(path,
                                        measurement_test::RigolCsv(measurement_test::SineCurrent)));
    measurement_test::RecordingHost host;
    QString title;
    QString german;
    QString cutOff;
    QString question;
    measurement_test::DialogAnswerer answerer(QStringLiteral("ColumnDialog"), [&](QDialog& dialog) {
        title = dialog.windowTitle();
        german = GermanIn(dialog);
        cutOff = CutOffIn(dialog);
        question = dialog.findChild<QLabel*>(QStringLiteral("Question"))->text();
        auto* u = dialog.findChild<QComboBox*>(QStringLiteral("VoltageColumn"));
        auto* i = dialog.findChild<QComboBox*>(QStringLiteral("CurrentColumn"));
        u->setCurrentIndex(i->currentIndex());
        german += GermanWordIn(dialog.findChild<QLabel*>(QStringLiteral("Problem"))->text());
        u->setCurrentIndex(i->currentIndex() == 0 ? 1 : 0);
        dialog.findChild<QPushButton*>(QStringLiteral("Open"))->click();
    });
    const std::unique_ptr<app::MeasurementWindow> window(OpenMeasurement(path, host));
    QVERIFY(answerer.answered);
    QVERIFY2(window, qPrintable(host.errors.join(QStringLiteral(" | "))));
    QCOMPARE(title, QString::fromUtf8("Open measurement – plain.csv"));
    QCOMPARE(question, QStringLiteral("The file does not say which column is the voltage u "
                                      "and which the current i."));
    QVERIFY2(german.isEmpty(), qPrintable(german));
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff));
    QVERIFY2(GermanInMeasurementWindow(*window).isEmpty(),
             qPrintable(GermanInMeasurementWindow(*window)));
}

namespace {

// The texts the figure draws at its size on the screen that run past its edge or into
// another text, measured in the figures' font.
QStringList DrawnTextsCutOff(const app::FigureView& view) {
    static const QFontMetrics metrics(
        app::QtCanvas::MapFont(figures::kFigureFont, figures::kFigureFontHeight));
    diagrams::RecordingCanvas canvas;
    const QSize size = view.size();
    view.Shown()->Draw(canvas, size.width(), size.height());
    QStringList cut;
    std::vector<QRect> boxes;
    for (const diagrams::DrawOp& op : canvas.Ops()) {
        if (op.kind != diagrams::DrawOp::Kind::Text) {
            continue;
        }
        const QString text = QString::fromStdString(op.text);
        const QRect box(op.from.x, op.from.y, metrics.horizontalAdvance(text), metrics.height());
        if (!QRect(QPoint(0, 0), size).contains(box)) {
            cut << QStringLiteral("%1 beyond %2").arg(text, view.objectName());
        }
        for (const QRect& other : boxes) {
            if (other.intersects(box)) {
                cut << QStringLiteral("%1 over another text in %2").arg(text, view.objectName());
            }
        }
        boxes.push_back(box);
    }
    return cut;
}

} // namespace

// A four-wire record whose headers name the six signals (u_L1 … i_L3), 149.5 periods: the
// three-phase window with the waveforms of the first periods and of the whole record, the
// neutral's spectrum, each phase's tab with its two spectra and its grid, and the panel of
// IEEE Std 1459, DIN 40110-2 and the neutral conductor, as shown, drawn and spoken.
void EnglishInterfaceTest::threePhaseWindow() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("threephase.csv"));
    QVERIFY(measurement_test::WriteFile(
        path, measurement_test::ThreePhaseCsv(measurement_test::kNamedHeaders,
                                              measurement_test::Sampling{29900, 149.5})));
    measurement_test::RecordingHost host;
    app::OpenMeasurementFile(path, host, nullptr);
    QVERIFY(QTest::qWaitFor([&] { return !app::IsOpening(path); }, kOpenTimeout));
    const std::unique_ptr<app::ThreePhaseWindow> window(app::ThreePhaseWindowShowing(path));
    QVERIFY2(window, qPrintable(host.errors.join(QStringLiteral(" | "))));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Measurement – threephase.csv"));
    QVERIFY(window->View().neutral);

    QStringList drawn;
    QStringList drawnAtSize; // as the window shows them
    QStringList spoken;
    QStringList cut;
    for (int phase = 0; phase < 3; ++phase) {
        window->PhaseTabs()->setCurrentIndex(phase);
        for (int turn = 0; turn < 8; ++turn) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        const QString shown = GermanInMeasurementWindow(*window);
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("L%1: ").arg(phase + 1) + shown));
        QVERIFY2(CutOffIn(*window).isEmpty(), qPrintable(CutOffIn(*window)));
        spoken << measurement_test::AccessibleNames(
            QAccessible::queryAccessibleInterface(window.get()));
        for (const app::FigureView* figure : window->Figures()) {
            QVERIFY2(figure->Shown(), qPrintable(figure->objectName()));
            drawn << DrawnTexts(*figure->Shown(), 900, 600);
            if (figure->isVisible()) {
                cut << DrawnTextsCutOff(*figure);
                drawnAtSize << DrawnTexts(*figure->Shown(), figure->width(), figure->height());
            }
        }
    }
    auto* wholeRecord = window->findChild<QCheckBox*>(QStringLiteral("WholeRecord"));
    wholeRecord->setChecked(true);
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}}) {
        drawn << DrawnTexts(*window->Figures()[k]->Shown(), 900, 600);
        cut << DrawnTextsCutOff(*window->Figures()[k]);
    }
    spoken << measurement_test::AccessibleNames(
        QAccessible::queryAccessibleInterface(window.get()));
    spoken.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("Notes: ")); });
    QVERIFY2(GermanWordInAny(drawn).isEmpty(), qPrintable(GermanWordInAny(drawn)));
    QVERIFY2(GermanWordInAny(spoken).isEmpty(), qPrintable(GermanWordInAny(spoken)));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));

    QStringList groups;
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        groups << box->title();
    }
    QVERIFY2(groups.contains(QStringLiteral("Neutral conductor")), qPrintable(groups.join('|')));

    // The words in English, the symbols with their letters, on every phase's tab.
    for (const char* text :
         {"5 of 149 periods", "all 149 periods", "An of u1", "An of i2", "An of u3", "An of iN",
          "Amax = ", "U1eff = ", "I3eff = ", "INeff = ", "THD = "}) {
        QVERIFY2(
            std::any_of(drawn.begin(), drawn.end(),
                        [&](const QString& t) { return t.startsWith(QString::fromUtf8(text)); }),
            text);
    }
    // The spectra's legend names the three sequences in full at the size the window gives
    // them (the full names, "Positive sequence", are spoken).
    for (const char* text : {"+ positive", "− negative", "0 zero"}) {
        QVERIFY2(drawnAtSize.contains(QString::fromUtf8(text)), text);
    }
    for (const char* text : {"Positive sequence", "Negative sequence", "Zero sequence"}) {
        QVERIFY2(spoken.contains(QString::fromUtf8(text)), text);
    }
    for (const char* text : {"shown: 5 of 149 periods", "shown: all 149 periods"}) {
        QVERIFY2(spoken.contains(QString::fromUtf8(text)), text);
    }
    // The flat top's 5th harmonic turns against the phases' order.
    QVERIFY(std::any_of(spoken.begin(), spoken.end(), [](const QString& name) {
        return name.startsWith(QStringLiteral("A5 of u1 = ")) &&
               name.contains(
                   QStringLiteral("; Negative sequence predominates (positive sequence "));
    }));
    QVERIFY(host.errors.isEmpty());
}

QTEST_MAIN(EnglishInterfaceTest)
#include "EnglishInterfaceTest.moc"
