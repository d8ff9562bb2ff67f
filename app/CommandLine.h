// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: --help and --version print and end the program; files named on it are
// opened in the window, as "Öffnen" opens them (--analyze goes to the measurement module
// before the window toolkit starts).

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

struct CommandLineOutcome {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// What the arguments ask for before the window opens: an outcome when the program should
// print it and end (help, version, an option it does not know), nothing when it should
// start. `arguments` starts with the program name; options the window toolkit takes itself
// (-platform, -style, ...) may still be among them when `toolkitOptionsRemoved` is false,
// and are then let through, so that a wrong option is refused before the toolkit needs a
// display.
std::optional<CommandLineOutcome> ReadCommandLine(const QStringList& arguments,
                                                  bool toolkitOptionsRemoved);

// The files to open in the window, as absolute paths in their order: the arguments that are
// no options, after the window toolkit took its own (a file: URL, as a desktop may pass
// it, becomes its path). `arguments` starts with the program name.
QStringList FilesToOpen(const QStringList& arguments);

QString CommandLineHelpText();
QString VersionText();

} // namespace app
