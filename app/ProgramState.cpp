// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramState.h"

#include <utility>

namespace app {

namespace {

// The built-in default voltage and current, in that order, the pair the store and the history both
// start from.
analysis::Coefficients StartUpCoefficients() {
    return {analysis::DefaultVoltage(), analysis::DefaultCurrent()};
}

} // namespace

// The initializers run in the members' declared order: coefficients_ is filled first, so both
// effective values are computed from it and the history starts with it as its only entry.
ProgramState::ProgramState(QObject* parent)
    : QObject(parent), coefficients_(StartUpCoefficients()),
      voltageEff_(analysis::ComputeEffectiveValues(coefficients_.Voltage)),
      currentEff_(analysis::ComputeEffectiveValues(coefficients_.Current)),
      history_(coefficients_) {}

void ProgramState::SetCoefficients(const analysis::Coefficients& coefficients) {
    // The history is told first and decides for itself whether this is a new step; Store runs in
    // any case, so CoefficientsChanged follows even for unchanged coefficients.
    history_.Record(coefficients);
    Store(coefficients);
}

bool ProgramState::Undo() {
    // An empty result means the history has no earlier step: nothing is stored and no signal is
    // sent.
    const auto previous = history_.Undo();
    if (previous) {
        Store(*previous);
    }
    return previous.has_value();
}

bool ProgramState::Redo() {
    const auto next = history_.Redo();
    if (next) {
        Store(*next);
    }
    return next.has_value();
}

void ProgramState::Store(const analysis::Coefficients& coefficients) {
    coefficients_ = coefficients;
    voltageEff_ = analysis::ComputeEffectiveValues(coefficients_.Voltage);
    currentEff_ = analysis::ComputeEffectiveValues(coefficients_.Current);
    // The shown pass is dropped before the signal, so a slot that reads ShownPass already finds
    // nothing.
    shownPass_.reset();
    emit CoefficientsChanged();
}

void ProgramState::SetWhiteBackground(bool white) {
    // The same scheme again rebuilds nothing and sends no signal.
    if (white == whiteBackground_) {
        return;
    }
    whiteBackground_ = white;
    colors_ = diagrams::MakeColorScheme(white);
    emit ColorsChanged();
}

void ProgramState::SetDecimalSeparator(std::string separator) {
    if (separator == decimalSeparator_) {
        return;
    }
    decimalSeparator_ = std::move(separator);
    emit DecimalSeparatorChanged();
}

// Built from the current coefficients, colours, highlight and separator, so it always matches what
// the store holds at this moment.
PassRecord ProgramState::PassToDraw() const {
    return {coefficients_.Voltage, coefficients_.Current, colors_, highlight_, decimalSeparator_};
}

} // namespace app
