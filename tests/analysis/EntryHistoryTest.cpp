// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of coefficient changes and example loads.

#include <gtest/gtest.h>

#include "analysis/EntryHistory.h"

namespace analysis {
namespace {

// Changes one value of the start-up pair, so the recorded states differ and can be compared with
// ==.
Coefficients WithVoltageDc(long double dc) {
    Coefficients state{DefaultVoltage(), DefaultCurrent()};
    state.Voltage.A[0] = dc;
    return state;
}

// Undo and Redo return the state they move to, and nullopt at either end. After a refused Undo,
// Current is still the start.
TEST(EntryHistoryTest, UndoesBackToTheStartAndRedoesForward) {
    const Coefficients start{DefaultVoltage(), DefaultCurrent()};
    EntryHistory history(start);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), std::nullopt);

    history.Record(WithVoltageDc(1.0L));
    history.Record(WithVoltageDc(2.0L));
    EXPECT_EQ(history.Undo(), WithVoltageDc(1.0L));
    EXPECT_EQ(history.Undo(), start);
    EXPECT_EQ(history.Undo(), std::nullopt);
    EXPECT_EQ(history.Current(), start);
    EXPECT_EQ(history.Redo(), WithVoltageDc(1.0L));
    EXPECT_EQ(history.Redo(), WithVoltageDc(2.0L));
    EXPECT_EQ(history.Redo(), std::nullopt);
}

TEST(EntryHistoryTest, ANewStepAfterUndoDropsWhatWasUndone) {
    EntryHistory history({DefaultVoltage(), DefaultCurrent()});
    history.Record(WithVoltageDc(1.0L));
    history.Record(WithVoltageDc(2.0L));
    history.Undo();
    history.Record(WithVoltageDc(3.0L));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(), WithVoltageDc(1.0L));
}

// A state equal to the current one adds no step. After the second 1.0 record, one Undo therefore
// empties the history.
TEST(EntryHistoryTest, AnEntryThatChangesNothingIsNoStep) {
    EntryHistory history({DefaultVoltage(), DefaultCurrent()});
    history.Record({DefaultVoltage(), DefaultCurrent()});
    EXPECT_FALSE(history.CanUndo());
    history.Record(WithVoltageDc(1.0L));
    history.Record(WithVoltageDc(1.0L));
    history.Undo();
    EXPECT_FALSE(history.CanUndo());
}

} // namespace
} // namespace analysis
