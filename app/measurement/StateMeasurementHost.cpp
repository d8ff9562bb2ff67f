// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateMeasurementHost.h"

#include <utility>

#include "MessageDialogs.h"
#include "ProgramState.h"
#include "SaveAndPrintDialogs.h"

namespace app {

StateMeasurementHost::StateMeasurementHost(ProgramState& state, MessageDialogs& dialogs,
                                           QWidget& window, std::function<bool()> checkPendingEntry,
                                           std::function<void(const QString&)> fileShown)
    : state_(state), dialogs_(dialogs), window_(window),
      checkPendingEntry_(std::move(checkPendingEntry)), fileShown_(std::move(fileShown)) {}

bool StateMeasurementHost::WhiteBackground() const {
    return state_.WhiteBackground();
}

diagrams::ColorScheme StateMeasurementHost::Colors() const {
    return state_.Colors();
}

std::string StateMeasurementHost::DecimalSeparator() const {
    return state_.DecimalSeparator();
}

// The same callback is connected to both signals: the first connect copies it, the second moves
// it, so swapping the two would connect an empty function first. With `receiver` as context, both
// connections end when it is destroyed.
void StateMeasurementHost::FollowChanges(QObject* receiver, std::function<void()> changed) {
    QObject::connect(&state_, &ProgramState::ColorsChanged, receiver, changed);
    QObject::connect(&state_, &ProgramState::DecimalSeparatorChanged, receiver, std::move(changed));
}

void StateMeasurementHost::ShowError(const QString& quoted, const QuotingText& text) {
    dialogs_.ShowError(quoted, text);
}

void StateMeasurementHost::ShowInformation(const QString& text, QPoint topLeft) {
    dialogs_.ShowInformation(text, topLeft);
}

// Saving and printing from a measurement window use the same dialogs as the main window.
QString StateMeasurementHost::ChooseSaveFile(QWidget* over) {
    return AskForSaveFile(over);
}

bool StateMeasurementHost::ChoosePrinter(QWidget* over, QPrinter& printer) {
    return AskForPrinter(over, printer);
}

// Without a `fileShown` function nothing is recorded.
void StateMeasurementHost::FileShown(const QString& path) {
    if (fileShown_) {
        fileShown_(path);
    }
}

// The entry gate is asked first; when it refuses, the program's coefficients stay untouched and
// false is returned. Without a gate the takeover always goes ahead, and both spectra are passed
// together in a single SetCoefficients call.
bool StateMeasurementHost::TakeOver(const analysis::SignalSpectrum& voltage,
                                    const analysis::SignalSpectrum& current) {
    if (checkPendingEntry_ && !checkPendingEntry_()) {
        return false;
    }
    state_.SetCoefficients({voltage, current});
    return true;
}

} // namespace app
