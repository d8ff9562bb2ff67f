// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo for the coefficients: every accepted change of a coefficient and every
// example loaded is one step, back to the start-up state.

#include <cstddef>
#include <optional>
#include <vector>

#include "SignalCoefficients.h"

namespace analysis {

struct Coefficients {
    SignalSpectrum Voltage;
    SignalSpectrum Current;
    friend bool operator==(const Coefficients&, const Coefficients&) = default;
};

class EntryHistory {
public:
    explicit EntryHistory(const Coefficients& start) : states_{start} {}

    // Records `state` as the newest step, unless it equals the current one; whatever was
    // undone before is gone then.
    void Record(const Coefficients& state);

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < states_.size(); }

    // The state one step back or forward, which becomes the current one; nothing when
    // there is no such step.
    std::optional<Coefficients> Undo();
    std::optional<Coefficients> Redo();

    const Coefficients& Current() const { return states_[current_]; }

private:
    std::vector<Coefficients> states_;
    std::size_t current_ = 0;
};

} // namespace analysis
