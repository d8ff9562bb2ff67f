// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Messung – <Datei>": one analysed capture. Above, what was read; in the middle u(t) and
// i(t) with their spectra and the grid of S² with its totals; beside them the power
// quantities of IEEE Std 1459, Fryze and Budeanu for these harmonics, and the number of
// harmonics H with the button that analyses the file again with it; below, the button
// that takes the DC part and the harmonics 1 to 3 into the program's edits. The window
// follows the program's colour scheme and decimal separator; copy, save and print work as
// in the main window, with its keys.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "MeasurementExport.h"
#include "figures/MeasurementFigures.h"
#include "figures/MeasurementView.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

namespace app {

class AnalysisBox;
class FigureView;
class MeasurementHost;

class MeasurementWindow final : public QWidget {
    Q_OBJECT
public:
    // `host` must outlive the window; the window belongs to `parent` (the host's window).
    // `figures`, made in `style`, are taken when that is still the host's style.
    MeasurementWindow(std::shared_ptr<const figures::MeasurementView> view, MeasurementHost& host,
                      QWidget* parent, figures::WindowFigures figures = {},
                      const figures::FigureStyle& style = {});
    ~MeasurementWindow() override;

    MeasurementWindow(const MeasurementWindow&) = delete;
    MeasurementWindow& operator=(const MeasurementWindow&) = delete;

    const figures::MeasurementView& View() const { return *view_; }

    // Shows another analysis of the same file (more or fewer harmonics): figures, facts,
    // definitions and the truncation line. `figures`, made in `style`, are taken when that
    // is still the host's style.
    void ShowView(std::shared_ptr<const figures::MeasurementView> view,
                  figures::WindowFigures figures = {}, const figures::FigureStyle& style = {});

    // What "Neu auswerten" does with the H asked for: the file read and analysed again by
    // whoever opened the window; with `ask` ("Spalten, Faktoren, f1 …") the questions of
    // the opening are asked again first. Until it is set the buttons are disabled.
    void SetReanalysis(std::function<void(std::size_t harmonics, bool ask)> reanalyse);
    // While the file is read again the H and the button wait; afterwards H shows what the
    // window shows (the new analysis, or the old one if the new one failed or was stopped).
    void SetReanalysing(bool reanalysing);

    // The figures in the order they stand: u(t), the spectrum of u, i(t), the spectrum of
    // i, the grid of S².
    const std::array<FigureView*, 5>& Figures() const { return figures_; }

    // The figures as they stand now, under their caption.
    MeasurementPicture Picture();

    // The commands, also behind the window's keys and context menu.
    void CopyPicture();
    void SaveAs();
    // Saves in the format the name's suffix asks for; empty on success, else the error
    // (also shown).
    QString SaveTo(const QString& path);
    void PrintPicture();
    // The DC part and the harmonics 1 to 3 of both signals into the 14 edits, one step of
    // the history; false when it did not happen (a refused entry, a value out of range).
    bool TakeOver();

    QAction* CopyAction() const { return copy_; }
    QAction* SaveAction() const { return save_; }
    QAction* PrintAction() const { return print_; }
    QMenu* ContextMenu() const { return menu_; }

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildFacts(QWidget* area);
    QVBoxLayout* BuildSideColumn();
    QWidget* BuildDefinitions();
    void ShowWaveforms();
    void ShowStyle(figures::WindowFigures figures = {}, const figures::FigureStyle& madeIn = {});
    void ShowHarmonicsAsked();
    void WriteFacts();
    void WriteDefinitions();
    QPoint DialogPosition() const;

    std::shared_ptr<const figures::MeasurementView> view_;
    MeasurementHost& host_;
    figures::FigureStyle style_;

    std::vector<QLabel*> facts_;
    QLabel* notes_ = nullptr;
    std::array<FigureView*, 5> figures_{};
    std::vector<QLabel*> definitions_;
    QScrollArea* definitionsArea_ = nullptr;
    AnalysisBox* analysis_ = nullptr;
    QPushButton* takeOver_ = nullptr;
    QLabel* truncation_ = nullptr;
    QLabel* takenOver_ = nullptr;

    QAction* copy_ = nullptr;
    QAction* save_ = nullptr;
    QAction* print_ = nullptr;
    QAction* close_ = nullptr;
    QMenu* menu_ = nullptr;
};

// The window's text for the share of S² that taking only harmonics 1 to 3 leaves out.
QString TruncationText(const measurement::HarmonicPowerDecomposition& power,
                       const std::string& decimalSeparator);

} // namespace app
