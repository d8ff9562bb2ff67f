// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's side of the measurement windows: its state, its entry gate and its
// dialogs behind the interface the windows' module knows.

#include <QObject>

#include <functional>

#include "MeasurementHost.h"

namespace app {

class MessageDialogs;
class ProgramState;

class StateMeasurementHost final : public MeasurementHost {
public:
    // `checkPendingEntry` is the main window's entry gate (TForm1::CheckPendingEntry): false,
    // after its refusal was shown, when an entry nobody has checked yet is refused.
    // `fileShown` hears of every measurement window shown (the recent files). Everything
    // must outlive the host.
    StateMeasurementHost(ProgramState& state, MessageDialogs& dialogs, QWidget& window,
                         std::function<bool()> checkPendingEntry,
                         std::function<void(const QString&)> fileShown = {});

    QWidget* Window() override { return &window_; }
    bool WhiteBackground() const override;
    diagrams::ColorScheme Colors() const override;
    std::string DecimalSeparator() const override;
    void FollowChanges(QObject* receiver, std::function<void()> changed) override;
    void ShowError(const QString& quoted, const QuotingText& text) override;
    void ShowInformation(const QString& text, QPoint topLeft) override;
    QString ChooseSaveFile(QWidget* over) override;
    bool ChoosePrinter(QWidget* over, QPrinter& printer) override;
    void FileShown(const QString& path) override;
    bool TakeOver(const analysis::SignalSpectrum& voltage,
                  const analysis::SignalSpectrum& current) override;

private:
    ProgramState& state_;
    MessageDialogs& dialogs_;
    QWidget& window_;
    std::function<bool()> checkPendingEntry_;
    std::function<void(const QString&)> fileShown_;
};

} // namespace app
