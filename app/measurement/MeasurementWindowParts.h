// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts the window of one phase and the window of three phases both have: selectable
// labels that a screen reader reads as they stand, the facts' grid, the side column's
// scroll area, the box that asks for the analysis again, and the window's size on its
// screen. The texts stay with each window (its own translation context) and come in as
// arguments.

#include <QGroupBox>
#include <QScrollArea>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/SignalCoefficients.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace app {

// The most harmonics the windows analyse: a grid of 101 × 101 terms still shows each cell
// at the window's smallest size.
inline constexpr std::size_t kMostHarmonics = 100;

QLabel* SelectableLabel(QWidget* parent);

// A label that a screen reader reads as it stands.
void Write(QLabel* label, const QString& text);

// The reader's and the analysis's notes in `sentence` ("Hinweise: %1"), the label hidden
// where there are none.
void WriteNotes(QLabel* label, const std::vector<std::string>& notes, const QString& sentence);

// The facts four to a row, a label each (named by `objectNames`, appended to `facts`); a
// fact too long for its column wraps rather than widening the window. Returns the label of
// the notes, on the row under them across all columns.
QLabel* BuildFactLabels(QWidget* area, std::span<const char* const> objectNames,
                        std::vector<QLabel*>& facts);

// Scrolls up and down only, as wide as its contents with the scroll bar beside them,
// whatever font and style the contents get once they are shown.
class ColumnScrollArea final : public QScrollArea {
public:
    explicit ColumnScrollArea(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Width() const;
};

// The analysis asked for again with another H (the file is read anew), or with the
// questions of the opening asked again first; and whether the waveforms show the whole
// record.
class AnalysisBox final : public QGroupBox {
public:
    struct Texts {
        QString title;
        QString harmonicsLabel;
        QString harmonicsName;
        QString reanalyse;
        QString reanalyseTip;
        QString askAgain;
        QString askAgainTip;
        QString wholeRecord;
        QString wholeRecordTip;
    };

    // `showWaveforms` runs when the whole record is asked for or no longer.
    AnalysisBox(const Texts& texts, std::function<void()> showWaveforms, QWidget* parent);

    // Until it is set the buttons are disabled.
    void SetReanalysis(std::function<void(std::size_t harmonics, bool ask)> reanalyse);
    // While the file is read again the H and the buttons wait.
    void SetReanalysing(bool reanalysing);
    // H as the shown analysis asked for it.
    void ShowHarmonicsAsked(std::size_t requested);

    QCheckBox* WholeRecord() const { return wholeRecord_; }

private:
    void Reanalyse(bool ask);

    QSpinBox* harmonics_ = nullptr;
    QPushButton* reanalyse_ = nullptr;
    QPushButton* askAgain_ = nullptr;
    QCheckBox* wholeRecord_ = nullptr;
    std::function<void(std::size_t, bool)> reanalysis_;
};

// The first of the DC part and the harmonics 1 to 3 of u and i that the edits cannot hold,
// written as "A3u = 1,50000E+011 V" (with `index` after the letter: "A3u2"); empty where
// all of them fit.
std::optional<QString> AmplitudeBeyondEntry(const analysis::SignalSpectrum& voltage,
                                            const analysis::SignalSpectrum& current,
                                            const QString& index, const std::string& separator);

// Large enough for every figure, never beyond the screen of `parent` (or the primary one).
void ResizeWithinScreen(QWidget* window, QWidget* parent);

// The layout's own minimum counts each wrapped fact as one line; a window no larger than
// that would squeeze the figures below their least size. The smallest window is as high as
// its narrowest width needs with every fact wrapped.
void KeepEveryLineInSight(QWidget* window);

} // namespace app
