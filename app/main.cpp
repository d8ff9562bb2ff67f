// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window, run until it closes. Only --help and --version are read from
// the command line; no files or settings are read.

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <cstdio>

#include "CommandLine.h"
#include "FormLayout.h"
#include "MessageDialogs.h"
#include "Unit1.h"

namespace {

int Finish(const app::CommandLineOutcome& outcome) {
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (const auto outcome = app::ReadCommandLine(arguments, false)) {
        return Finish(*outcome);
    }

    QApplication application(argc, argv);
    if (const auto outcome = app::ReadCommandLine(QApplication::arguments(), true)) {
        return Finish(*outcome);
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tervalonda.Tervalonda"));
    QApplication::setWindowIcon(
        QIcon(QStringLiteral(":/icons/io.github.tervalonda.Tervalonda.svg")));
    app::InstallQtTranslations();
    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    form.show();
    return QApplication::exec();
}
