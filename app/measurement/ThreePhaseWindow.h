// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Messung – <Datei>" for a three-phase record. Above, what was read; in the middle the
// three voltages, the three currents with the neutral current and the neutral's spectrum,
// and a tab per phase with its two spectra (each harmonic marked with the symmetrical
// system that carries it) and its grid of S²; beside them the figures of IEEE Std 1459 and
// DIN 40110-2 and the analysis asked for again; below, the button that takes the chosen
// phase's DC part and harmonics 1 to 3 into the program's edits. The window follows the
// program's colour scheme and decimal separator.

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "figures/MeasurementFigures.h"
#include "figures/ThreePhaseView.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

namespace app {

class AnalysisBox;
class FigureView;
class MeasurementHost;

class ThreePhaseWindow final : public QWidget {
    Q_OBJECT
public:
    // `host` must outlive the window; the window belongs to `parent` (the host's window).
    ThreePhaseWindow(std::shared_ptr<const figures::ThreePhaseView> view, MeasurementHost& host,
                     QWidget* parent);
    ~ThreePhaseWindow() override;

    ThreePhaseWindow(const ThreePhaseWindow&) = delete;
    ThreePhaseWindow& operator=(const ThreePhaseWindow&) = delete;

    const figures::ThreePhaseView& View() const { return *view_; }

    // Shows another analysis of the same file (more or fewer harmonics).
    void ShowView(std::shared_ptr<const figures::ThreePhaseView> view);

    // What "Neu auswerten" does with the H asked for, as in the window of one phase.
    void SetReanalysis(std::function<void(std::size_t harmonics, bool ask)> reanalyse);
    void SetReanalysing(bool reanalysing);

    // u(t), i(t), the neutral's spectrum (hidden on a three-wire line), then per phase the
    // spectrum of u, the spectrum of i and the grid of S².
    const std::vector<FigureView*>& Figures() const { return figures_; }
    QTabWidget* PhaseTabs() const { return phases_; }

    // The chosen phase's DC part and harmonics 1 to 3 of u and i into the 14 edits, one step
    // of the history; false when it did not happen.
    bool TakeOver();

protected:
    bool event(QEvent* event) override;

private:
    void BuildFacts(QWidget* area);
    QWidget* BuildPanel();
    QVBoxLayout* BuildSideColumn();
    void ShowStyle();
    void ShowWaveforms();
    void ShowChosenPhase();
    void WriteFacts();
    void WritePanel();

    std::shared_ptr<const figures::ThreePhaseView> view_;
    MeasurementHost& host_;
    figures::FigureStyle style_;

    std::vector<QLabel*> facts_;
    QLabel* notes_ = nullptr;
    std::vector<FigureView*> figures_;
    QTabWidget* phases_ = nullptr;
    QWidget* panel_ = nullptr;
    std::vector<QLabel*> panelValues_;
    QGroupBox* neutralBox_ = nullptr;
    AnalysisBox* analysis_ = nullptr;
    QPushButton* takeOver_ = nullptr;
    QLabel* chosen_ = nullptr;
    QLabel* takenOver_ = nullptr;
};

} // namespace app
