// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's dialogs for files of signals and measurements: which files to open, where to
// save a signal, and the title and comment it gets.

#include <QString>
#include <QStringList>

#include <optional>

#include "WindowCommands.h"

class QWidget;

namespace app {

// "Öffnen": one or more existing files, starting in `folder`. Empty when the user cancels.
QStringList AskForFilesToOpen(QWidget* parent, const QString& folder);

// "Signal speichern": the file to write, `suggested` filled in. A name typed without the
// signal file's suffix gets it, and a file already there under that name is replaced only
// when the user says so. Empty when the user cancels.
QString AskForSignalFile(QWidget* parent, const QString& suggested);

// The small dialog after it: title and comment, `suggested` filled in. Nothing when the
// user cancels.
std::optional<SignalDetails> AskForSignalDetails(QWidget* parent, const SignalDetails& suggested);

} // namespace app
