// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreePhaseWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "FigureView.h"
#include "MeasurementHost.h"
#include "MeasurementWindowParts.h"
#include "QtText.h"
#include "analysis/EntryReader.h"
#include "analysis/NumberFormat.h"
#include "figures/ThreePhaseFigures.h"

namespace app {

namespace {

// The figures' places in Figures().
constexpr std::size_t kVoltages = 0;
// Indices into figures_. They hold only because the constructor pushes the figures in exactly this
// order.
constexpr std::size_t kCurrents = 1;
constexpr std::size_t kNeutralSpectrum = 2;
// Phase k's figures sit at 3 + 3k onward. For L2 (k = 1) that is 6 for the u spectrum, 7 for the i
// spectrum and 8 for the S² grid.
constexpr std::size_t kFirstPhaseFigure = 3; // then u, i and the grid of each phase

FigureView* NewFigure(QWidget* parent, const QString& objectName, const QString& name) {
    auto* figure = new FigureView(parent);
    figure->setObjectName(objectName);
    figure->setAccessibleName(name);
    return figure;
}

} // namespace

ThreePhaseWindow::ThreePhaseWindow(std::shared_ptr<const figures::ThreePhaseView> view,
                                   MeasurementHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), view_(std::move(view)), host_(host) {
    setObjectName(QStringLiteral("ThreePhaseWindow"));
    // The window is a top-level window that deletes itself when closed. Nothing may keep using a
    // pointer to it after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Messung – %1").arg(FromUtf8(view_->facts.fileName)));

    auto* outer = new QVBoxLayout(this);
    auto* factsArea = new QWidget(this);
    // BuildFacts fills facts_ and notes_, which WriteFacts later writes by index.
    BuildFacts(factsArea);
    outer->addWidget(factsArea);

    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);
    auto* left = new QVBoxLayout;
    middle->addLayout(left, 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    left->addLayout(top, 2);
    figures_.push_back(
        NewFigure(this, QStringLiteral("ThreePhaseVoltages"), tr("Spannungen u1, u2, u3")));
    figures_.push_back(
        NewFigure(this, QStringLiteral("ThreePhaseCurrents"), tr("Ströme i1, i2, i3 und iN")));
    figures_.push_back(
        NewFigure(this, QStringLiteral("NeutralSpectrum"), tr("Spektrum des Neutralleiterstroms")));
    top->addWidget(figures_[kVoltages], 3);
    top->addWidget(figures_[kCurrents], 3);
    // The stretch factors 3:3:2 give the two waveforms equal width and the neutral spectrum the
    // narrower share.
    top->addWidget(figures_[kNeutralSpectrum], 2);

    phases_ = new QTabWidget(this);
    phases_->setObjectName(QStringLiteral("PhaseTabs"));
    phases_->setAccessibleName(tr("Phasen"));
    phases_->setDocumentMode(true);
    left->addWidget(phases_, 5);
    // Each tab pushes its u spectrum, its i spectrum and its grid, in that order, which is what
    // kFirstPhaseFigure + 3k and ShowStyle's +1 and +2 depend on.
    for (std::size_t k = 0; k < 3; ++k) {
        const QString phase = QStringLiteral("L%1").arg(k + 1);
        auto* page = new QWidget(phases_);
        page->setObjectName(QStringLiteral("Phase %1").arg(phase));
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(0, 4, 0, 0);
        grid->setSpacing(4);
        FigureView* u = NewFigure(page, QStringLiteral("VoltageSpectrum %1").arg(phase),
                                  tr("Spektrum von u%1").arg(k + 1));
        FigureView* i = NewFigure(page, QStringLiteral("CurrentSpectrum %1").arg(phase),
                                  tr("Spektrum von i%1").arg(k + 1));
        FigureView* s = NewFigure(page, QStringLiteral("PowerGrid %1").arg(phase),
                                  tr("S²-Tabelle von %1").arg(phase));
        grid->addWidget(u, 0, 0);
        grid->addWidget(i, 1, 0);
        // The S² grid spans both rows to the right of the two spectra.
        grid->addWidget(s, 0, 1, 2, 1);
        grid->setColumnStretch(0, 2);
        grid->setColumnStretch(1, 5);
        figures_.push_back(u);
        figures_.push_back(i);
        figures_.push_back(s);
        phases_->addTab(page, phase);
    }
    // Changing the tab rewrites which phase will be taken over and clears the earlier "übernommen"
    // note.
    connect(phases_, &QTabWidget::currentChanged, this, [this] { ShowChosenPhase(); });
    // This creates panel_, panelValues_, neutralBox_ and analysis_. ShowStyle below uses all of
    // them, so it must come first.
    middle->addLayout(BuildSideColumn());

    // Along the bottom: the take-over of the chosen phase.
    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    takeOver_ = new QPushButton(tr("In die Eingabe übernehmen"), this);
    takeOver_->setObjectName(QStringLiteral("TakeOver"));
    connect(takeOver_, &QPushButton::clicked, this, [this] { TakeOver(); });
    bottom->addWidget(takeOver_, 0, Qt::AlignTop);
    chosen_ = SelectableLabel(this);
    chosen_->setObjectName(QStringLiteral("ChosenPhase"));
    chosen_->setWordWrap(true);
    bottom->addWidget(chosen_, 1);
    takenOver_ = SelectableLabel(this);
    takenOver_->setObjectName(QStringLiteral("TakenOver"));
    bottom->addWidget(takenOver_, 0, Qt::AlignTop);

    auto* close = new QAction(tr("Schließen"), this);
    // Ctrl+W closes only this window, because the shortcut is bound to the window.
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    // This runs last, once every figure, label and the analysis box exist: the first drawing,
    // facts and panel values.
    ShowStyle();
    ShowChosenPhase();
    analysis_->ShowHarmonicsAsked(view_->facts.harmonicsRequested);
    // When the host's colours or decimal separator change, everything is redrawn with the new
    // style.
    host_.FollowChanges(this, [this] { ShowStyle(); });

    ResizeWithinScreen(this, parent);
}

ThreePhaseWindow::~ThreePhaseWindow() = default;

void ThreePhaseWindow::ShowView(std::shared_ptr<const figures::ThreePhaseView> view) {
    view_ = std::move(view);
    // The "übernommen" note referred to the earlier analysis. The chosen tab stays as it was.
    Write(takenOver_, QString());
    ShowStyle();
    ShowChosenPhase();
    analysis_->ShowHarmonicsAsked(view_->facts.harmonicsRequested);
}

void ThreePhaseWindow::SetReanalysis(
    std::function<void(std::size_t harmonics, bool ask)> reanalyse) {
    analysis_->SetReanalysis(std::move(reanalyse));
}

void ThreePhaseWindow::SetReanalysing(bool reanalysing) {
    analysis_->SetReanalysing(reanalysing);
    if (!reanalysing) {
        // Once the reanalysis ends, the H field shows again what this view asked for.
        analysis_->ShowHarmonicsAsked(view_->facts.harmonicsRequested);
    }
}

void ThreePhaseWindow::BuildFacts(QWidget* area) {
    // Eight fact labels. WriteFacts fills facts_[0] to facts_[7] in this same order.
    const std::array<const char*, 8> objectNames = {"fact file",    "fact format", "fact system",
                                                    "fact samples", "fact rate",   "fact f1",
                                                    "fact periods", "fact H"};
    notes_ = BuildFactLabels(area, objectNames, facts_);
}

QWidget* ThreePhaseWindow::BuildPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ThreePhaseQuantities"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    // The lines of every group, as the view of a four-wire line names them; the neutral's
    // group stays hidden on a three-wire line.
    figures::ThreePhaseView sample;
    sample.neutral.emplace();
    const std::vector<figures::QuantityGroup> groups = figures::ThreePhaseQuantities(sample, ".");
    for (const figures::QuantityGroup& group : groups) {
        auto* box = new QGroupBox(FromUtf8(group.title), panel);
        box->setObjectName(QStringLiteral("group ") + FromUtf8(group.title));
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(1);
        int row = 0;
        for (const figures::QuantityLine& line : group.lines) {
            const QString symbol = FromUtf8(line.symbol);
            QLabel* symbolLabel = SelectableLabel(box);
            symbolLabel->setText(symbol + QStringLiteral(" ="));
            QLabel* value = SelectableLabel(box);
            value->setObjectName(QStringLiteral("value ") + symbol);
            grid->addWidget(symbolLabel, row, 0);
            grid->addWidget(value, row, 1);
            ++row;
            panelValues_.push_back(value);
        }
        grid->setColumnStretch(1, 1);
        column->addWidget(box);
        // This relies on ThreePhaseQuantities placing the neutral's group last.
        neutralBox_ = box; // the last group is the neutral's
    }
    column->addStretch(1);
    return panel;
}

QVBoxLayout* ThreePhaseWindow::BuildSideColumn() {
    auto* side = new QVBoxLayout;
    auto* area = new ColumnScrollArea(this);
    area->setObjectName(QStringLiteral("QuantitiesArea"));
    panel_ = BuildPanel();
    area->setWidget(panel_);
    side->addWidget(area, 1);

    analysis_ = new AnalysisBox(
        {tr("Auswertung"), tr("&H ="), tr("Harmonische bis H"), tr("Neu auswerten"),
         tr("Die Datei noch einmal lesen und mit so vielen Harmonischen auswerten"),
         tr("&Spalten, Faktoren, f1 …"),
         tr("Spalten, Faktoren der Signale und Grundfrequenz ändern und die "
            "Datei damit noch einmal lesen"),
         tr("Zeitverläufe über die &ganze Aufnahme"),
         tr("Sonst zeigen die Zeitverläufe die ersten %1 Perioden; Spektren "
            "und Leistungen gelten immer für alle analysierten Perioden.")
             .arg(figures::kShownPeriods)},
        [this] { ShowWaveforms(); }, this);
    side->addWidget(analysis_);
    return side;
}

void ThreePhaseWindow::ShowStyle() {
    // The style is read afresh from the host on every call, so a change in the host shows up on
    // the next call.
    style_.colors = host_.Colors();
    style_.decimalSeparator = host_.DecimalSeparator();
    const diagrams::Color focus = style_.colors.HighlightColor;
    // The waveforms come first because they also run alone when the whole-record box toggles.
    ShowWaveforms();
    const bool neutral = view_->neutral.has_value();
    figures_[kNeutralSpectrum]->setVisible(neutral);
    if (neutral) {
        figures_[kNeutralSpectrum]->SetFigure(
            figures::MakeConductorSpectrumFigure(view_, figures::kNeutral, figures::Signal::Current,
                                                 style_),
            focus);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t at = kFirstPhaseFigure + 3 * k;
        figures_[at]->SetFigure(
            figures::MakeConductorSpectrumFigure(view_, k, figures::Signal::Voltage, style_),
            focus);
        figures_[at + 1]->SetFigure(
            figures::MakeConductorSpectrumFigure(view_, k, figures::Signal::Current, style_),
            focus);
        figures_[at + 2]->SetFigure(figures::MakePowerGridFigure(view_->phases[k], style_), focus);
    }
    WriteFacts();
    WritePanel();
    // The whole-record choice is offered only when the view's partPeriods is positive.
    analysis_->WholeRecord()->setEnabled(view_->partPeriods > 0);
    // The same is called after each layout request in event(), so a resize keeps it too.
    KeepEveryLineInSight(this);
}

void ThreePhaseWindow::ShowWaveforms() {
    // With the box unchecked, the waveforms show only the first figures::kShownPeriods periods.
    const figures::WaveformSpan span = analysis_->WholeRecord()->isChecked()
                                           ? figures::WaveformSpan::Whole
                                           : figures::WaveformSpan::FirstPeriods;
    const diagrams::Color focus = style_.colors.HighlightColor;
    figures_[kVoltages]->SetFigure(
        figures::MakeThreePhaseWaveformFigure(view_, figures::Signal::Voltage, style_, span),
        focus);
    figures_[kCurrents]->SetFigure(
        figures::MakeThreePhaseWaveformFigure(view_, figures::Signal::Current, style_, span),
        focus);
}

void ThreePhaseWindow::ShowChosenPhase() {
    // The tab's 0-based index becomes the phase number 1 to 3 in the texts.
    const int phase = phases_->currentIndex() + 1;
    Write(chosen_, tr("Übernommen wird die gewählte Phase L%1: Gleichanteil und Harmonische 1 "
                      "bis 3 von u%1 und i%1.")
                       .arg(phase));
    takeOver_->setToolTip(
        tr("Gleichanteil und Harmonische 1 bis 3 von u%1 und i%1 in die 14 Eingabefelder")
            .arg(phase));
    Write(takenOver_, QString());
}

void ThreePhaseWindow::WriteFacts() {
    const figures::MeasurementFacts& facts = view_->facts;
    const std::string& separator = style_.decimalSeparator;
    // Every number in the facts uses the host's decimal separator.
    const auto number = [&separator](long double value) {
        return FromUtf8(analysis::FormatNumber(value, separator));
    };
    Write(facts_[0], tr("Datei: %1").arg(FromUtf8(facts.fileName)));
    Write(facts_[1], tr("Format: %1").arg(FromUtf8(facts.format)));
    QString system;
    // Only phase voltages tell four-wire from three-wire. The other two sources are always
    // three-wire.
    switch (view_->source) {
    case measurement::ThreePhaseSource::PhaseVoltages:
        system = view_->fourWire ? tr("Vierleitersystem, Sternspannungen")
                                 : tr("Dreileitersystem, Spannungen gegen den Sternpunkt");
        break;
    case measurement::ThreePhaseSource::LineVoltages:
        system = tr("Dreileitersystem, Außenleiterspannungen");
        break;
    case measurement::ThreePhaseSource::Aron:
        system = tr("Dreileitersystem, Zwei-Wattmeter-Schaltung");
        break;
    }
    Write(facts_[2], system);
    Write(facts_[3], tr("Abtastwerte: %1, davon %2 in den ganzen Perioden")
                         .arg(facts.samples)
                         .arg(facts.analysedSamples));
    Write(facts_[4], facts.evenSteps ? tr("Abtastrate: %1 Hz").arg(number(facts.sampleRate))
                                     : tr("Abtastrate: im Mittel %1 Hz (ungleiche Zeitschritte)")
                                           .arg(number(facts.sampleRate)));
    Write(facts_[5], facts.fundamentalGiven
                         ? tr("f1 = %1 Hz (vorgegeben)").arg(number(facts.fundamentalHz))
                         : tr("f1 = %1 Hz").arg(number(facts.fundamentalHz)));
    Write(facts_[6], tr("Ganze Perioden: %1 (%2 s bis %3 s)")
                         .arg(facts.periods)
                         .arg(number(facts.windowStart), number(facts.windowEnd)));
    // When fewer harmonics were analysed than asked for, both are shown, for example "H = 40 (50
    // erbeten)".
    Write(facts_[7],
          facts.harmonics == facts.harmonicsRequested
              ? tr("H = %1").arg(facts.harmonics)
              : tr("H = %1 (%2 erbeten)").arg(facts.harmonics).arg(facts.harmonicsRequested));
    WriteNotes(notes_, facts.notes, tr("Hinweise: %1"));
}

void ThreePhaseWindow::WritePanel() {
    // k runs across all groups at once, matching the single flat list BuildPanel filled.
    std::size_t k = 0;
    const std::vector<figures::QuantityGroup> groups =
        figures::ThreePhaseQuantities(*view_, style_.decimalSeparator);
    for (const figures::QuantityGroup& group : groups) {
        for (const figures::QuantityLine& line : group.lines) {
            QLabel* value = panelValues_[k++];
            value->setText(FromUtf8(line.value));
            value->setAccessibleName(FromUtf8(line.name));
            value->setAccessibleDescription(FromUtf8(line.meaning));
            value->setToolTip(FromUtf8(line.meaning));
        }
    }
    // The neutral's group: its box, shown only where the line has a neutral conductor.
    neutralBox_->setVisible(view_->neutral.has_value());
}

bool ThreePhaseWindow::TakeOver() {
    // With no tab current the index is -1, which is clamped to L1.
    const auto phase = static_cast<std::size_t>(std::max(0, phases_->currentIndex()));
    const figures::MeasurementView& one = *view_->phases[phase];
    const analysis::SignalSpectrum voltage = figures::FirstThreeHarmonics(one.voltage);
    const analysis::SignalSpectrum current = figures::FirstThreeHarmonics(one.current);
    // The edits hold nothing beyond the entry's range.
    if (const std::optional<QString> figure = AmplitudeBeyondEntry(
            voltage, current, QString::number(phase + 1), style_.decimalSeparator)) {
        // The error names the offending figure. Nothing reaches the host's edits and no note is
        // written.
        host_.ShowError(*figure, [](const QString& quoted) {
            return tr("Die Messung lässt sich nicht übernehmen:\r%1 liegt außerhalb des "
                      "Bereichs der Eingabe (±1E+010).")
                .arg(quoted);
        });
        return false;
    }
    // The host may still refuse the take-over. Then the "übernommen" note stays empty and false is
    // returned.
    if (!host_.TakeOver(voltage, current)) {
        return false;
    }
    Write(takenOver_, tr("L%1 übernommen.").arg(phase + 1));
    return true;
}

bool ThreePhaseWindow::event(QEvent* event) {
    // The base class lays out first. Then, on a layout request, every line is kept in sight within
    // the new sizes.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        KeepEveryLineInSight(this);
    }
    return handled;
}

} // namespace app
