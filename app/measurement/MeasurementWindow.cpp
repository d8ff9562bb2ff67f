// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasurementWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "FigureView.h"
#include "MeasurementHost.h"
#include "MeasurementWindowParts.h"
#include "PowerDefinitionQuantities.h"
#include "QtText.h"
#include "analysis/EntryReader.h"
#include "analysis/NumberFormat.h"

namespace app {

namespace {

using Quantity = PowerQuantity;

// Named and written as the comparison window writes them; U and I are the samples' own
// effective values over the analysed periods (all a record holds, also beyond the
// harmonics up to H), and UH and IH what they hold beside the fundamental.
const std::array<Quantity, 29> kQuantities = PowerQuantities(
    {"√(1/T·∫u² dt)", "√(1/T·∫i² dt)", "√(U² − U1²)", "√(I² − I1²)", "S0² + S1² + … + SH²"});

// Names stay as they are; the third title is translated.
const std::array<const char*, 3> kGroupTitles = {
    "IEEE Std 1459-2010", "Fryze",
    QT_TRANSLATE_NOOP("app::MeasurementWindow", "Budeanu und die Tabelle")};

} // namespace

// Builds the sentence under the figures that says how much of S² the take-over leaves out.
// ShareAboveThird gives the share carried by the terms with harmonics above the 3rd. It is written
// with the host's decimal separator, so a comma setting yields something like "12,5 %".
QString TruncationText(const measurement::HarmonicPowerDecomposition& power,
                       const std::string& decimalSeparator) {
    const std::optional<long double> share = figures::ShareAboveThird(power);
    // An empty share stands for S² being zero, so there is no share to state; the fixed sentence
    // says so instead.
    if (!share) {
        return QCoreApplication::translate(
            "app::MeasurementWindow",
            "S² ist null: die Harmonischen über der 3. tragen nichts bei.");
    }
    return QCoreApplication::translate(
               "app::MeasurementWindow",
               "Die Terme mit Harmonischen über der 3. tragen %1 von S²; die "
               "Eingabe nimmt nur den Gleichanteil und die Harmonischen 1 bis 3 auf.")
        .arg(FromUtf8(figures::ShareText(*share, decimalSeparator)));
}

// Builds the facts, the five figures, the side column, the bottom row and the actions, and only
// then fills them through ShowStyle. ShowStyle needs analysis_ (made in BuildSideColumn),
// truncation_ and takenOver_ to exist, so it has to come after all of them.
MeasurementWindow::MeasurementWindow(std::shared_ptr<const figures::MeasurementView> view,
                                     MeasurementHost& host, QWidget* parent,
                                     figures::WindowFigures figures,
                                     const figures::FigureStyle& style)
    : QWidget(parent, Qt::Window), view_(std::move(view)), host_(host) {
    setObjectName(QStringLiteral("MeasurementWindow"));
    // Closing the window deletes it, so nothing may keep a pointer to it past its close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Messung – %1").arg(FromUtf8(view_->facts.fileName)));

    auto* outer = new QVBoxLayout(this);
    auto* factsArea = new QWidget(this);
    BuildFacts(factsArea);
    outer->addWidget(factsArea);

    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    middle->addLayout(grid, 1);
    const std::array<QString, 5> names = {QStringLiteral("u(t)"), tr("Spektrum u"),
                                          QStringLiteral("i(t)"), tr("Spektrum i"),
                                          tr("S²-Tabelle")};
    const std::array<QString, 5> objectNames = {
        QStringLiteral("VoltageWaveform"), QStringLiteral("VoltageSpectrum"),
        QStringLiteral("CurrentWaveform"), QStringLiteral("CurrentSpectrum"),
        QStringLiteral("PowerGrid")};
    // names and objectNames are read by the same k, so each must hold as many entries as figures_;
    // the later code fixes their order: 0 u(t), 1 spectrum u, 2 i(t), 3 spectrum i, 4 the S²
    // table.
    for (std::size_t k = 0; k < figures_.size(); ++k) {
        figures_[k] = new FigureView(this);
        figures_[k]->setObjectName(objectNames[k]);
        figures_[k]->setAccessibleName(names[k]);
    }
    // The waveforms sit left and their spectra right; the S² table spans both columns below them.
    grid->addWidget(figures_[0], 0, 0);
    grid->addWidget(figures_[1], 0, 1);
    grid->addWidget(figures_[2], 1, 0);
    grid->addWidget(figures_[3], 1, 1);
    grid->addWidget(figures_[4], 2, 0, 1, 2);
    // Waveform column to spectrum column share width 3:2; the table row takes 5 of every 9 parts
    // of the height.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(0, 2);
    grid->setRowStretch(1, 2);
    grid->setRowStretch(2, 5);
    // Creates analysis_ and the definitions labels; ShowStyle further down uses both.
    middle->addLayout(BuildSideColumn());

    // Along the bottom: the take-over, and what it leaves out, wrapped where it is long.
    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    takeOver_ = new QPushButton(tr("In die Eingabe übernehmen"), this);
    takeOver_->setObjectName(QStringLiteral("TakeOver"));
    takeOver_->setToolTip(
        tr("Gleichanteil und Harmonische 1 bis 3 von u und i in die 14 Eingabefelder"));
    // Wrapped in a lambda because TakeOver returns a bool that the button has no use for.
    connect(takeOver_, &QPushButton::clicked, this, [this] { TakeOver(); });
    bottom->addWidget(takeOver_, 0, Qt::AlignTop);
    truncation_ = SelectableLabel(this);
    truncation_->setObjectName(QStringLiteral("Truncation"));
    truncation_->setWordWrap(true);
    bottom->addWidget(truncation_, 1);
    takenOver_ = SelectableLabel(this);
    takenOver_->setObjectName(QStringLiteral("TakenOver"));
    bottom->addWidget(takenOver_, 0, Qt::AlignTop);

    // Each action is added to the window itself so that its shortcut works anywhere in the window
    // even while the context menu is closed. The same action objects are then put into that menu,
    // so the menu and the keys share one command.
    const auto makeAction = [this](const QString& text, const QKeySequence& keys, auto command) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        addAction(action);
        return action;
    };
    copy_ =
        makeAction(tr("Bild und Tabelle kopieren"), QKeySequence::Copy, [this] { CopyPicture(); });
    save_ = makeAction(tr("Speichern unter …"), QKeySequence::Save, [this] { SaveAs(); });
    print_ = makeAction(tr("Drucken …"), QKeySequence::Print, [this] { PrintPicture(); });
    close_ = makeAction(tr("Schließen"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
    menu_ = new QMenu(this);
    menu_->addAction(copy_);
    menu_->addAction(save_);
    menu_->addAction(print_);
    menu_->addSeparator();
    menu_->addAction(close_);

    // The figures made while the file was analysed are reused only if their style still matches
    // the host's. Later changes to the host's settings call ShowStyle again, which re-reads
    // colours and separator.
    ShowStyle(std::move(figures), style);
    ShowHarmonicsAsked();
    host_.FollowChanges(this, [this] { ShowStyle(); });

    ResizeWithinScreen(this, parent);
}

MeasurementWindow::~MeasurementWindow() = default;

// Replaces the shown measurement, e.g. after a new analysis. The "Übernommen." note is cleared
// because it spoke of the previous view.
void MeasurementWindow::ShowView(std::shared_ptr<const figures::MeasurementView> view,
                                 figures::WindowFigures figures,
                                 const figures::FigureStyle& style) {
    view_ = std::move(view);
    Write(takenOver_, QString());
    ShowStyle(std::move(figures), style);
    ShowHarmonicsAsked();
}

// The box calls this back with the H entered and a flag; the window itself never reads the file.
void MeasurementWindow::SetReanalysis(
    std::function<void(std::size_t harmonics, bool ask)> reanalyse) {
    analysis_->SetReanalysis(std::move(reanalyse));
}

// When a new analysis ends, the H field is set back to what the current view asked for. An entry
// that did not lead to a new view therefore does not stay shown.
void MeasurementWindow::SetReanalysing(bool reanalysing) {
    analysis_->SetReanalysing(reanalysing);
    if (!reanalysing) {
        ShowHarmonicsAsked();
    }
}

// WriteFacts writes facts_ by index in this same order (file, format, voltage, current, samples,
// rate, f1, periods, H, rms); the names must keep that order.
void MeasurementWindow::BuildFacts(QWidget* area) {
    const std::array<const char*, 10> objectNames = {
        "fact file", "fact format", "fact voltage", "fact current", "fact samples",
        "fact rate", "fact f1",     "fact periods", "fact H",       "fact rms"};
    notes_ = BuildFactLabels(area, objectNames, facts_);
}

QVBoxLayout* MeasurementWindow::BuildSideColumn() {
    auto* side = new QVBoxLayout;
    // The figures of the definitions scroll where the window is too low for all of them;
    // the analysis and the take-over below them stay in sight.
    definitionsArea_ = new ColumnScrollArea(this);
    definitionsArea_->setObjectName(QStringLiteral("DefinitionsArea"));
    definitionsArea_->setWidget(BuildDefinitions());
    side->addWidget(definitionsArea_, 1);

    // The analysis asked for again with another H: the file is read anew.
    analysis_ = new AnalysisBox(
        {tr("Auswertung"), tr("Harmonische bis &H ="), tr("Harmonische bis H"), tr("Neu auswerten"),
         tr("Die Datei noch einmal lesen und mit so vielen Harmonischen auswerten"),
         tr("&Spalten, Faktoren, f1 …"),
         tr("Spalten, Faktoren der Signale und Grundfrequenz ändern und die "
            "Datei damit noch einmal lesen"),
         tr("u(t) und i(t) über die &ganze Aufnahme"),
         tr("Sonst zeigen u(t) und i(t) die ersten %1 Perioden; Spektren "
            "und Leistungen gelten immer für alle analysierten Perioden.")
             .arg(figures::kShownPeriods)},
        [this] { ShowWaveforms(); }, this);
    side->addWidget(analysis_);

    return side;
}

// Places each quantity in the grid of its group, one row per quantity, as symbol, value and greyed
// formula. The value labels go into definitions_ in kQuantities order, which WriteDefinitions
// relies on when it pairs them by index.
QWidget* MeasurementWindow::BuildDefinitions() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Definitions"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    std::array<QGridLayout*, 3> grids{};
    for (std::size_t g = 0; g < grids.size(); ++g) {
        auto* box = new QGroupBox(tr(kGroupTitles[g]), panel);
        grids[g] = new QGridLayout(box);
        grids[g]->setHorizontalSpacing(10);
        grids[g]->setVerticalSpacing(2);
        column->addWidget(box);
    }
    column->addStretch(1);
    std::array<int, 3> rows{};
    for (const Quantity& quantity : kQuantities) {
        // group picks one of the three boxes, so it must lie in 0..2.
        const auto group = static_cast<std::size_t>(quantity.group);
        QGridLayout* grid = grids[group];
        const QString symbol = QString::fromUtf8(quantity.symbol);
        QLabel* symbolLabel = SelectableLabel(panel);
        symbolLabel->setText(symbol + QStringLiteral(" ="));
        QLabel* value = SelectableLabel(panel);
        value->setObjectName(QStringLiteral("value ") + symbol);
        QLabel* formula = SelectableLabel(panel);
        formula->setText(QString::fromUtf8(quantity.formula));
        formula->setForegroundRole(QPalette::PlaceholderText);
        grid->addWidget(symbolLabel, rows[group], 0);
        grid->addWidget(value, rows[group], 1);
        grid->addWidget(formula, rows[group], 2);
        ++rows[group];
        definitions_.push_back(value);
    }
    return panel;
}

// Takes colours and decimal separator from the host each time. The given figures are kept only if
// there is a first one and they were made in the same style; otherwise all five are made anew from
// view_. Facts, definitions and the truncation sentence are rewritten so that numbers follow a
// changed separator.
void MeasurementWindow::ShowStyle(figures::WindowFigures figures,
                                  const figures::FigureStyle& madeIn) {
    style_.colors = host_.Colors();
    style_.decimalSeparator = host_.DecimalSeparator();
    if (!figures[0] || !figures::SameStyle(madeIn, style_)) {
        figures = figures::MakeWindowFigures(view_, style_);
    }
    const diagrams::Color focus = style_.colors.HighlightColor;
    for (std::size_t k = 0; k < figures_.size(); ++k) {
        figures_[k]->SetFigure(std::move(figures[k]), focus);
    }
    WriteFacts();
    WriteDefinitions();
    Write(truncation_, TruncationText(view_->power, style_.decimalSeparator));
    // The whole-record choice is offered only when partPeriods is positive.
    analysis_->WholeRecord()->setEnabled(view_->partPeriods > 0);
    // The figures just set do not follow the checkbox, so a checked box needs the two waveforms
    // made again.
    if (analysis_->WholeRecord()->isChecked()) {
        ShowWaveforms();
    }
    // New texts may need more room, so the window's least size is brought up to date.
    KeepEveryLineInSight(this);
}

// Remakes only u(t) and i(t) for the chosen span; spectra and powers keep covering all analysed
// periods, as the tooltip says.
void MeasurementWindow::ShowWaveforms() {
    const figures::WaveformSpan span = analysis_->WholeRecord()->isChecked()
                                           ? figures::WaveformSpan::Whole
                                           : figures::WaveformSpan::FirstPeriods;
    const diagrams::Color focus = style_.colors.HighlightColor;
    figures_[0]->SetFigure(
        figures::MakeWaveformFigure(view_, figures::Signal::Voltage, style_, span), focus);
    figures_[2]->SetFigure(
        figures::MakeWaveformFigure(view_, figures::Signal::Current, style_, span), focus);
}

void MeasurementWindow::ShowHarmonicsAsked() {
    analysis_->ShowHarmonicsAsked(view_->facts.harmonicsRequested);
}

void MeasurementWindow::WriteFacts() {
    const figures::MeasurementFacts& facts = view_->facts;
    const std::string& separator = style_.decimalSeparator;
    const auto number = [&separator](long double value) {
        return FromUtf8(analysis::FormatNumber(value, separator));
    };
    // A column and its unit: „U1“ in mV.
    const auto column = [](const char* sentence, const std::string& name, const std::string& unit) {
        return unit.empty() ? tr(sentence).arg(FromUtf8(name))
                            : tr(sentence).arg(FromUtf8(name), FromUtf8(unit));
    };
    Write(facts_[0], tr("Datei: %1").arg(FromUtf8(facts.fileName)));
    Write(facts_[1], tr("Format: %1").arg(FromUtf8(facts.format)));
    Write(facts_[2], facts.voltageUnit.empty()
                         ? column(QT_TR_NOOP("Spannung u: Spalte „%1“"), facts.voltageColumn, {})
                         : column(QT_TR_NOOP("Spannung u: Spalte „%1“ in %2"), facts.voltageColumn,
                                  facts.voltageUnit));
    Write(facts_[3], facts.currentUnit.empty()
                         ? column(QT_TR_NOOP("Strom i: Spalte „%1“"), facts.currentColumn, {})
                         : column(QT_TR_NOOP("Strom i: Spalte „%1“ in %2"), facts.currentColumn,
                                  facts.currentUnit));
    Write(facts_[4], tr("Abtastwerte: %1, davon %2 in den ganzen Perioden")
                         .arg(facts.samples)
                         .arg(facts.analysedSamples));
    Write(facts_[5], (facts.evenSteps ? tr("Abtastrate: %1 Hz")
                                      : tr("Abtastrate: im Mittel %1 Hz (ungleiche Zeitschritte)"))
                         .arg(number(facts.sampleRate)));
    Write(facts_[6], (facts.fundamentalGiven ? tr("f1 = %1 Hz (vorgegeben)") : tr("f1 = %1 Hz"))
                         .arg(number(facts.fundamentalHz)));
    Write(facts_[7], tr("Ganze Perioden: %1 (%2 s bis %3 s)")
                         .arg(facts.periods)
                         .arg(number(facts.windowStart), number(facts.windowEnd)));
    // Notes the requested H only where it differs from the H used, e.g. "H = 25 (50 erbeten)".
    Write(facts_[8],
          facts.harmonics == facts.harmonicsRequested
              ? QStringLiteral("H = %1").arg(facts.harmonics)
              : tr("H = %1 (%2 erbeten)").arg(facts.harmonics).arg(facts.harmonicsRequested));
    Write(facts_[9], tr("Effektivwerte der Abtastwerte: U = %1 V, I = %2 A")
                         .arg(number(view_->voltageSampleRms), number(view_->currentSampleRms)));
    WriteNotes(notes_, facts.notes, tr("Hinweise: %1"));
}

// Each label also gets "symbol = value" as its accessible name and the formula as its description,
// for screen readers.
void MeasurementWindow::WriteDefinitions() {
    for (std::size_t k = 0; k < kQuantities.size(); ++k) {
        const Quantity& quantity = kQuantities[k];
        const QString text = PowerQuantityText(quantity.value(view_->definitions), quantity.form,
                                               quantity.unit, style_.decimalSeparator);
        definitions_[k]->setText(text);
        definitions_[k]->setAccessibleName(QString::fromUtf8(quantity.symbol) +
                                           QStringLiteral(" = ") + text);
        definitions_[k]->setAccessibleDescription(QString::fromUtf8(quantity.formula));
    }
}

// Lays out the five figures as they stand in the window, under a caption strip of kCaptionHeight.
// bounds is the union of their geometries. E.g. with bounds at (10, 60), a figure at (10, 60)
// lands at (0, kCaptionHeight).
MeasurementPicture MeasurementWindow::Picture() {
    MeasurementPicture picture;
    picture.style = style_;
    picture.caption = PictureCaption(*view_, style_.decimalSeparator);
    QRect bounds;
    for (FigureView* figure : figures_) {
        bounds |= figure->geometry();
    }
    picture.size = QSize(bounds.width(), bounds.height() + kCaptionHeight);
    for (FigureView* figure : figures_) {
        const QRect place =
            figure->geometry().translated(-bounds.left(), kCaptionHeight - bounds.top());
        // A copy of its own: the figure's pixels are redrawn in place on the next resize.
        picture.figures.push_back({figure->Shown(), place, figure->Picture().copy()});
    }
    return picture;
}

void MeasurementWindow::CopyPicture() {
    QGuiApplication::clipboard()->setMimeData(MakeMeasurementClipboardData(Picture(), *view_));
}

// An empty path means the choice was cancelled, and nothing is written.
void MeasurementWindow::SaveAs() {
    const QString path = host_.ChooseSaveFile(this);
    if (!path.isEmpty()) {
        SaveTo(path);
    }
}

// Returns the error text, empty on success; a failure is also shown to the user beside the window.
// The format follows from the file name.
QString MeasurementWindow::SaveTo(const QString& path) {
    const QString error = WriteMeasurementExport(FormatOfFileName(path), path, Picture(), *view_,
                                                 QDate::currentDate());
    if (!error.isEmpty()) {
        host_.ShowInformation(error, DialogPosition());
    }
    return error;
}

// Landscape and high resolution for the page. && means a cancelled printer choice neither paints
// nor reports a failure.
void MeasurementWindow::PrintPicture() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("TERVALONDA – Messung"));
    printer.setPageOrientation(QPageLayout::Landscape);
    if (host_.ChoosePrinter(this, printer) &&
        !PaintMeasurementPage(printer, Picture(),
                              MeasurementFooter(*view_, QDate::currentDate()))) {
        host_.ShowInformation(tr("Der Druck ist fehlgeschlagen."), DialogPosition());
    }
}

// Hands the DC part and harmonics 1 to 3 of u and i to the host's 14 entry fields. Returns true
// only when the host accepted them. Only then does the "Übernommen." note appear.
bool MeasurementWindow::TakeOver() {
    const analysis::SignalSpectrum voltage = figures::FirstThreeHarmonics(view_->voltage);
    const analysis::SignalSpectrum current = figures::FirstThreeHarmonics(view_->current);
    // The edits hold nothing beyond the entry's range; a capture in microvolts read as
    // volts could exceed it.
    if (const std::optional<QString> figure =
            AmplitudeBeyondEntry(voltage, current, QString(), style_.decimalSeparator)) {
        // The host gets the value out of range, not a finished text, and quotes it itself; the
        // lambda builds the sentence around that quoted value.
        host_.ShowError(*figure, [](const QString& quoted) {
            return tr("Die Messung lässt sich nicht übernehmen:\r%1 liegt "
                      "außerhalb des Bereichs der Eingabe (±1E+010).")
                .arg(quoted);
        });
        return false;
    }
    // A refusal by the host leaves the note unchanged; showing why is left to the host.
    if (!host_.TakeOver(voltage, current)) {
        return false;
    }
    Write(takenOver_, tr("Übernommen."));
    return true;
}

// Messages open 240 pixels right of the window's outer top-left corner, clear of its title bar
// corner.
QPoint MeasurementWindow::DialogPosition() const {
    return frameGeometry().topLeft() + QPoint(240, 0);
}

// The base class handles the event first, so the layout has already applied the new sizes when the
// least size is taken up again. Its result is passed on unchanged.
bool MeasurementWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The layout has taken its children's new sizes (fonts and style once shown, other
    // figures): the least size follows.
    if (event->type() == QEvent::LayoutRequest) {
        KeepEveryLineInSight(this);
    }
    return handled;
}

// The same actions as the shortcuts. Accepting the event keeps it from reaching the parent.
void MeasurementWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
    event->accept();
}

} // namespace app
