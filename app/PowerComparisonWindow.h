// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Leistungsbegriffe im Vergleich": the power quantities of IEEE Std 1459, Fryze and
// Budeanu for the signals on screen, side by side with the power table's own split, and
// the instantaneous power p(t). Every value is a real label, so a screen reader reads it
// and a user can select and copy it.

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "analysis/SignalCoefficients.h"
#include "diagrams/ColorScheme.h"
#include "diagrams/PowerWaveform.h"

class QGroupBox;
class QLabel;

namespace app {

class ProgramState;

class PowerComparisonWindow final : public QWidget {
    Q_OBJECT
public:
    explicit PowerComparisonWindow(QWidget* parent = nullptr);
    // Shows the figures of the program's signals and follows every change of them, of the
    // colours and of the decimal separator. `state` must outlive the window.
    PowerComparisonWindow(const ProgramState& state, QWidget* parent);

    // Shows the figures of these signals at once, with the given decimal separator.
    void ShowSignals(const analysis::SignalSpectrum& voltage,
                     const analysis::SignalSpectrum& current, const diagrams::ColorScheme& colors,
                     std::string decimalSeparator);

    // The p(t) plot as drawn last, at the screen's resolution.
    const QImage& PowerPlot() const { return plot_; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DrawPlot();
    // Every word of the window in the language just set; the plot is drawn anew.
    void Retranslate();

    QLabel* plotLabel_ = nullptr;
    QImage plot_;
    // What the plot shows, worked out once per ShowSignals and drawn again at another
    // screen's resolution.
    diagrams::PowerWaveform power_;
    long double activePower_ = 0.0L;
    diagrams::ColorScheme colors_ = diagrams::MakeColorScheme(true);
    std::string decimalSeparator_ = ".";
    std::vector<QLabel*> values_; // one per quantity, in the order of the quantity table
    std::vector<std::optional<long double>> quantityValues_; // as last shown
    std::vector<QGroupBox*> boxes_;
    std::vector<QLabel*> paragraphs_;
    QLabel* plotTitle_ = nullptr;
};

} // namespace app
