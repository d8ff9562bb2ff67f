// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program keeps for the whole run: the coefficient store with its effective
// values, the colour scheme, the power highlight, the decimal separator, the entry history
// and what the drawing surface shows. No widgets: the windows that show it follow its
// signals, and everything that changes the coefficients (an entry, an example, undo and
// redo, a file, a measurement taken over) goes through SetCoefficients, so the history and
// the rule that a change clears the surface hold for all of them.

#include <QObject>

#include <optional>
#include <string>
#include <utility>

#include "analysis/EntryHistory.h"
#include "analysis/SignalCoefficients.h"
#include "diagrams/ColorScheme.h"
#include "export/PictureExport.h"

namespace app {

class ProgramState final : public QObject {
    Q_OBJECT
public:
    // The start-up state: the default example, the white scheme, no highlight, "." as the
    // decimal separator, a history holding only the start, nothing drawn.
    explicit ProgramState(QObject* parent = nullptr);

    const analysis::SignalSpectrum& Voltage() const { return coefficients_.Voltage; }
    const analysis::SignalSpectrum& Current() const { return coefficients_.Current; }
    const analysis::Coefficients& Coefficients() const { return coefficients_; }
    const analysis::EffectiveValues& VoltageEff() const { return voltageEff_; }
    const analysis::EffectiveValues& CurrentEff() const { return currentEff_; }

    // The one way to new coefficients: recorded as a step of the history (unless they
    // equal the current ones), the effective values recomputed, the shown pass dropped,
    // then CoefficientsChanged, also when nothing differs (leaving an edit clears the
    // surface even then). Every value must lie within the entry's range.
    void SetCoefficients(const analysis::Coefficients& coefficients);

    // A step back or forward in the history, with the effects of SetCoefficients. False,
    // and nothing changed, when there is no such step.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    bool WhiteBackground() const { return whiteBackground_; }
    const diagrams::ColorScheme& Colors() const { return colors_; }
    // Selects the scheme; ColorsChanged when it is another.
    void SetWhiteBackground(bool white);

    // Read by the drawing pass; at most one flag is set.
    const diagrams::PowerHighlight& Highlight() const { return highlight_; }
    void SetHighlight(const diagrams::PowerHighlight& highlight) { highlight_ = highlight; }

    // The user's decimal separator, as the window reads it from the regional settings.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    // DecimalSeparatorChanged when it is another.
    void SetDecimalSeparator(std::string separator);

    // What the drawing surface shows: the last pass, or nothing since it was cleared.
    const std::optional<PassRecord>& ShownPass() const { return shownPass_; }
    void SetShownPass(PassRecord pass) { shownPass_ = std::move(pass); }
    void ClearShownPass() { shownPass_.reset(); }
    // Everything a pass drawn now would be drawn from.
    PassRecord PassToDraw() const;

signals:
    // The store holds new coefficients (or the same ones stored again); the effective
    // values and the history follow them, and the surface shows nothing.
    void CoefficientsChanged();
    void ColorsChanged();
    void DecimalSeparatorChanged();

private:
    void Store(const analysis::Coefficients& coefficients);

    analysis::Coefficients coefficients_;
    analysis::EffectiveValues voltageEff_;
    analysis::EffectiveValues currentEff_;
    analysis::EntryHistory history_;
    bool whiteBackground_ = true;
    diagrams::ColorScheme colors_ = diagrams::MakeColorScheme(true);
    diagrams::PowerHighlight highlight_;
    std::string decimalSeparator_ = ".";
    std::optional<PassRecord> shownPass_;
};

} // namespace app
