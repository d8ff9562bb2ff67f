// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerComparisonWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "PowerDefinitionQuantities.h"
#include "ProgramState.h"
#include "QtText.h"
#include "analysis/NumberFormat.h"
#include "analysis/PowerDefinitions.h"
#include "canvas/QtCanvas.h"
#include "diagrams/PowerWaveform.h"
#include "diagrams/PowerWaveformPlot.h"

namespace app {

namespace {

using Quantity = PowerQuantity;

// The order matters. The constructor makes one row per entry in this order, and values_ and
// quantityValues_ use the same index, so values_[i] shows kQuantities[i]. Each entry's group, used
// as an index, selects one of the three kGroups columns.
const std::array<Quantity, 29> kQuantities =
    PowerQuantities({"√(U0² + U1² + U2² + U3²)", "√(I0² + I1² + I2² + I3²)", "√(U0² + U2² + U3²)",
                     "√(I0² + I2² + I3²)", "S0² + S1² + S2² + S3²"});

// German; shown translated with the context "PowerComparisonWindow".
struct Group {
    // Also the group box title; it passes through Translated, which returns the text itself when
    // no translation exists.
    const char* title;
    const char* paragraph;
};

QString Translated(const char* text) {
    return QCoreApplication::translate("PowerComparisonWindow", text);
}

// The order sets the column: indices 0 to 2 match the grids built in the constructor and boxes_
// and paragraphs_ in Retranslate. QT_TRANSLATE_NOOP only marks a text for the translation tools;
// the lookup happens later in Translated, under the same context.
const std::array<Group, 3> kGroups = {{
    {"IEEE Std 1459-2010",
     QT_TRANSLATE_NOOP(
         "PowerComparisonWindow",
         "Die Norm trennt die Grundschwingung (Index 1) vom übrigen Inhalt (Index H: Gleichanteil "
         "und Oberschwingungen), weil Zähler, Kompensation und Netzbetreiber mit der "
         "Grundschwingung rechnen: P1 und Q1 beschreiben sie; SN, DI, DV und SH messen, wie viel "
         "Scheinleistung die Verzerrung zusätzlich belegt.")},
    {"Fryze",
     QT_TRANSLATE_NOOP(
         "PowerComparisonWindow",
         "Fryze teilt den Strom im Zeitbereich in einen Anteil, der zur Spannung proportional ist "
         "und die Wirkleistung P trägt, und den Rest. Dessen Leistung N = √(S² − P²) fasst alles "
         "zusammen, was nicht Wirkleistung ist; für sie braucht man keine Fourier-Zerlegung.")},
    {QT_TRANSLATE_NOOP("PowerComparisonWindow", "Budeanu und die Tabelle"),
     QT_TRANSLATE_NOOP(
         "PowerComparisonWindow",
         "Budeanu summiert die Blindleistungen der einzelnen Frequenzen zu QB (der Spalte Qf der "
         "Tabelle); sie können sich gegenseitig aufheben. Die Tabelle zerlegt S² in ΣSn² und Qd²; "
         "S² = P² + QB² + Qd² gilt nur, wenn der Kreuzterm P² + QB² − ΣSn² null ist.")},
}};

// Plain text keeps characters such as "<" from being read as markup, and selection lets values and
// formulas be copied.
QLabel* SelectableLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

PowerComparisonWindow::PowerComparisonWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("PowerComparison"));
    // Closing only hides the window, so it keeps its values, plot and connections for the next
    // time it is shown.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* outer = new QVBoxLayout(this);
    // Never smaller than what every row and paragraph needs.
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto* groups = new QHBoxLayout;
    outer->addLayout(groups);
    // Filled by the first loop and read by the second, which places each quantity into the grid of
    // its group.
    std::array<QGridLayout*, 3> grids{};
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        auto* box = new QGroupBox(this);
        boxes_.push_back(box);
        auto* column = new QVBoxLayout(box);
        grids[g] = new QGridLayout;
        grids[g]->setHorizontalSpacing(12);
        column->addLayout(grids[g]);
        // The stretch between grid and paragraph keeps the rows at the top and the paragraph at
        // the bottom of each box when the boxes differ in height.
        column->addStretch(1);
        auto* paragraph = SelectableLabel(QString(), box);
        paragraphs_.push_back(paragraph);
        paragraph->setWordWrap(true);
        // Without a minimum width, the wrapped paragraph could make a narrow and very tall column.
        paragraph->setMinimumWidth(300);
        column->addWidget(paragraph);
        // Equal stretch factors give the three boxes equal shares of any spare width.
        groups->addWidget(box, 1);
    }
    // The next free row in each group's grid.
    std::array<int, 3> rows{};
    for (const Quantity& quantity : kQuantities) {
        QGridLayout* grid = grids[static_cast<std::size_t>(quantity.group)];
        int& row = rows[static_cast<std::size_t>(quantity.group)];
        const QString symbol = QString::fromUtf8(quantity.symbol);
        auto* symbolLabel = SelectableLabel(symbol + QStringLiteral(" ="), this);
        auto* formula = SelectableLabel(QString::fromUtf8(quantity.formula), this);
        // The placeholder colour sets the formula apart from the value beside it.
        formula->setForegroundRole(QPalette::PlaceholderText);
        auto* value = SelectableLabel(QString(), this);
        // The name is built from the symbol, so each value label can be found by name.
        value->setObjectName(QStringLiteral("value ") + symbol);
        // A row is never squeezed below its text, whatever the paragraphs ask for.
        for (QLabel* label : {symbolLabel, formula, value}) {
            label->setMinimumHeight(label->fontMetrics().height() + 2);
        }
        // Columns: symbol, value, formula.
        grid->addWidget(symbolLabel, row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(formula, row, 2);
        ++row;
        values_.push_back(value);
    }

    plotTitle_ = new QLabel(this);
    outer->addWidget(plotTitle_);
    plotLabel_ = new QLabel(this);
    plotLabel_->setObjectName(QStringLiteral("PowerPlot"));
    plotLabel_->setFixedSize(diagrams::kPowerPlotWidth, diagrams::kPowerPlotHeight);
    outer->addWidget(plotLabel_);
    // At this point quantityValues_ is empty and plot_ is null, so the values show the text for no
    // value and nothing is drawn.
    Retranslate();
}

void PowerComparisonWindow::Retranslate() {
    setWindowTitle(
        QCoreApplication::translate("PowerComparisonWindow", "Leistungsbegriffe im Vergleich"));
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        boxes_[g]->setTitle(Translated(kGroups[g].title));
        paragraphs_[g]->setText(Translated(kGroups[g].paragraph));
    }
    plotTitle_->setText(QCoreApplication::translate("PowerComparisonWindow",
                                                    "Augenblicksleistung p(t) = u(t)·i(t)"));
    plotLabel_->setAccessibleName(
        QCoreApplication::translate("PowerComparisonWindow", "Augenblicksleistung p(t)"));
    for (std::size_t i = 0; i < kQuantities.size() && i < values_.size(); ++i) {
        // An empty cache means no signal has been shown yet; every value is then passed as
        // nullopt.
        values_[i]->setText(
            PowerQuantityText(quantityValues_.empty() ? std::nullopt : quantityValues_[i],
                              kQuantities[i].form, kQuantities[i].unit, decimalSeparator_));
        values_[i]->setAccessibleName(QString::fromUtf8(kQuantities[i].symbol) +
                                      QStringLiteral(" = ") + values_[i]->text());
    }
    // plot_ stays null until ShowSignals has drawn once, so a window that has shown no signals
    // draws nothing here.
    if (!plot_.isNull()) {
        DrawPlot(); // its words are drawn
    }
}

void PowerComparisonWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QWidget::changeEvent(event);
}

// The lambda keeps a reference to state. Connecting with this as the context ends the connections
// when the window is destroyed. Any change of coefficients, colours or decimal separator
// recomputes every value and the plot.
PowerComparisonWindow::PowerComparisonWindow(const ProgramState& state, QWidget* parent)
    : PowerComparisonWindow(parent) {
    const auto showState = [this, &state] {
        ShowSignals(state.Voltage(), state.Current(), state.Colors(), state.DecimalSeparator());
    };
    // Shows the current state at once instead of waiting for the first change.
    showState();
    connect(&state, &ProgramState::CoefficientsChanged, this, showState);
    connect(&state, &ProgramState::ColorsChanged, this, showState);
    connect(&state, &ProgramState::DecimalSeparatorChanged, this, showState);
}

void PowerComparisonWindow::ShowSignals(const analysis::SignalSpectrum& voltage,
                                        const analysis::SignalSpectrum& current,
                                        const diagrams::ColorScheme& colors,
                                        std::string decimalSeparator) {
    // Colours and separator are stored first because PowerQuantityText and DrawPlot below read
    // these members.
    colors_ = colors;
    decimalSeparator_ = std::move(decimalSeparator);
    const analysis::PowerDefinitions definitions =
        analysis::ComputePowerDefinitions(voltage, current);
    power_ = diagrams::SamplePowerWaveform(voltage, current);
    // P is kept for the plot and its accessible description as the mean of p(t).
    activePower_ = definitions.P;
    quantityValues_.clear();
    for (std::size_t i = 0; i < kQuantities.size(); ++i) {
        const Quantity& quantity = kQuantities[i];
        // Cached so that Retranslate can write the values again in the new language without
        // recomputing them.
        quantityValues_.push_back(quantity.value(definitions));
        const QString text = PowerQuantityText(quantity.value(definitions), quantity.form,
                                               quantity.unit, decimalSeparator_);
        values_[i]->setText(text);
        values_[i]->setAccessibleName(QString::fromUtf8(quantity.symbol) + QStringLiteral(" = ") +
                                      text);
        values_[i]->setAccessibleDescription(QString::fromUtf8(quantity.formula));
    }
    DrawPlot();
}

void PowerComparisonWindow::DrawPlot() {
    // The image is made in device pixels and tagged with the ratio, so it is sharp yet shown at
    // the label's fixed logical size. For instance, a 600-pixel width at ratio 1.5 gives 900 image
    // pixels.
    const qreal ratio = plotLabel_->devicePixelRatioF();
    plot_ = QImage(qRound(diagrams::kPowerPlotWidth * ratio),
                   qRound(diagrams::kPowerPlotHeight * ratio), QImage::Format_RGB32);
    plot_.setDevicePixelRatio(ratio);
    {
        // The block ends the canvas before the image becomes a pixmap.
        QtCanvas canvas(plot_);
        diagrams::DrawPowerWaveformPlot(canvas, power_, activePower_, colors_, decimalSeparator_);
        canvas.Finish();
    }
    plotLabel_->setPixmap(QPixmap::fromImage(plot_));
    // The extremes are written in exponent form and the mean as a plain number, each with the
    // chosen decimal separator.
    plotLabel_->setAccessibleDescription(
        QCoreApplication::translate("PowerComparisonWindow",
                                    "p max = %1 W, p min = %2 W, Mittelwert P = %3 W")
            .arg(FromUtf8(analysis::FormatExponent(power_.Max, decimalSeparator_)),
                 FromUtf8(analysis::FormatExponent(power_.Min, decimalSeparator_)),
                 FromUtf8(analysis::FormatNumber(activePower_, decimalSeparator_))));
}

bool PowerComparisonWindow::event(QEvent* event) {
    // Moved to a screen of another scale: the plot is drawn again at its resolution.
    const QEvent::Type type = event->type();
    // Also checked on Show, since the screen's ratio can change while the window is hidden.
    // Nothing happens before the first drawing or when the ratio is unchanged.
    if ((type == QEvent::ScreenChangeInternal || type == QEvent::Show) && !plot_.isNull() &&
        plot_.devicePixelRatio() != plotLabel_->devicePixelRatioF()) {
        DrawPlot();
    }
    // The event always goes on to QWidget, so its own handling is kept.
    return QWidget::event(event);
}

} // namespace app
