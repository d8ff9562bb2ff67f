// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a measurement window needs from the program that opens it. The windows live in a
// module the program loads on first use, so they reach the program only through this
// interface: its colours and decimal separator (and their changes), its dialogs (messages,
// saving, printing), and the coefficient store that "In die Eingabe übernehmen" writes to.

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <string>

#include "analysis/SignalCoefficients.h"
#include "diagrams/ColorScheme.h"

class QPrinter;
class QWidget;

namespace app {

class MeasurementHost {
public:
    virtual ~MeasurementHost() = default;

    // The program's main window: the measurement windows and their dialogs belong to it.
    virtual QWidget* Window() = 0;

    virtual bool WhiteBackground() const = 0;
    virtual diagrams::ColorScheme Colors() const = 0;
    virtual std::string DecimalSeparator() const = 0;

    // Calls `changed` after every change of the colour scheme or of the decimal separator,
    // for as long as `receiver` lives (a Qt connection with `receiver` as its context).
    virtual void FollowChanges(QObject* receiver, std::function<void()> changed) = 0;

    // An error dialog "Fehler", centred, showing `text(quoted)`: `quoted` (a file's name)
    // may be shortened in its middle to let the dialog fit the screen. Lines are
    // separated by a bare CR.
    using QuotingText = std::function<QString(const QString& quoted)>;
    virtual void ShowError(const QString& quoted, const QuotingText& text) = 0;

    // An information dialog "Informationen" whose frame's top-left corner is at `topLeft`.
    virtual void ShowInformation(const QString& text, QPoint topLeft) = 0;

    // The program's "Speichern unter" (PNG, SVG, PDF or CSV) over `over`: the file to save
    // to, empty when the user cancels.
    virtual QString ChooseSaveFile(QWidget* over) = 0;
    // The program's print dialog over `over`: false when the user cancels.
    virtual bool ChoosePrinter(QWidget* over, QPrinter& printer) = 0;

    // The window of `path` (absolute, as it was asked for) stands on screen: opened now, or
    // brought to the front because it was open already. The program notes it as a file it
    // opened.
    virtual void FileShown(const QString& path) = 0;

    // Puts these coefficients into the 14 edits as one step of the entry history. An
    // entry in an edit that nobody has checked yet is checked first; when it is refused,
    // its error has been shown, nothing is taken over and the result is false.
    virtual bool TakeOver(const analysis::SignalSpectrum& voltage,
                          const analysis::SignalSpectrum& current) = 0;

protected:
    MeasurementHost() = default;
    MeasurementHost(const MeasurementHost&) = default;
    MeasurementHost& operator=(const MeasurementHost&) = default;
};

} // namespace app
