// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryHistory.h"

namespace analysis {

void EntryHistory::Record(const Coefficients& state) {
    // An unchanged state records nothing, so an edit that changes nothing keeps every redo step.
    if (state == states_[current_]) {
        return;
    }
    // Cuts off the undone steps after current_ before appending, which ends the redo path.
    states_.resize(current_ + 1);
    states_.push_back(state);
    ++current_;
}

std::optional<Coefficients> EntryHistory::Undo() {
    if (!CanUndo()) {
        return std::nullopt;
    }
    --current_;
    return states_[current_];
}

std::optional<Coefficients> EntryHistory::Redo() {
    if (!CanRedo()) {
        return std::nullopt;
    }
    ++current_;
    return states_[current_];
}

} // namespace analysis
