// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window, run until it closes, with the files named on the command line
// opened in it; or, with --analyze, the measurement module's command line, which needs no
// display and never starts the window toolkit.

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "CommandLine.h"
#include "FontConfigurationLoader.h"
#include "FormLayout.h"
#include "Language.h"
#include "MessageDialogs.h"
#include "OpenMeasurement.h"
#include "ShownTextThroughQt.h"
#include "SignalFileCommands.h"
#include "StateMeasurementHost.h"
#include "Unit1.h"
#include "icon/WindowIcon.h"
#include "measurement/cli/MeasurementModule.h"
#include "measurement/cli/ModuleLoader.h"

// Where the installed modules lie, relative to the installed program.
#ifndef TERVALONDA_MODULE_FOLDER
#define TERVALONDA_MODULE_FOLDER "../lib/tervalonda"
#endif

namespace {

bool AsksForAnalysis(int argc, char** argv) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--analyze") == 0) {
            return true;
        }
    }
    return false;
}

// The command line's texts in the environment's language (it needs no settings and no
// display).
std::string CommandLineText(const char* context, const char* source) {
    return app::TranslateWithoutApplication(app::EnvironmentLanguage(), context, source)
        .toStdString();
}

// The engine and its libraries are loaded only here, so the window's start pays for none
// of them.
int RunAnalysis(int argc, char** argv) {
    namespace module = measurement::module;
    const module::LoadedSymbol entry = module::LoadModuleSymbol(
        module::ProgramFile(), TERVALONDA_MODULE_FOLDER, module::kFileName, module::kAnalyzeEntry);
    if (entry.address == nullptr) {
        std::fputs(("tervalonda: " + entry.error + "\n").c_str(), stderr);
        return 1;
    }
    return reinterpret_cast<module::AnalyzeEntry>(entry.address)(argc, argv, &CommandLineText,
                                                                 &app::DecimalSeparatorThroughQt);
}

int Finish(const app::CommandLineOutcome& outcome) {
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}

} // namespace

int main(int argc, char** argv) {
    if (AsksForAnalysis(argc, argv)) {
        return RunAnalysis(argc, argv);
    }
    // --help and --version answer without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (const auto outcome = app::ReadCommandLine(arguments, false)) {
        return Finish(*outcome);
    }

    app::FontConfigurationLoader fontConfiguration;
    QApplication application(argc, argv);
    if (const auto outcome = app::ReadCommandLine(QApplication::arguments(), true)) {
        return Finish(*outcome);
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tervalonda.Tervalonda"));
    QApplication::setWindowIcon(app::MakeWindowIcon());
    app::SetLanguage(app::StartLanguage());
    app::QtMessageDialogs dialogs;
    fontConfiguration.Wait();
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    // Files that are not signal files open as measurements, each in a window of its own;
    // the measurement window's module is loaded on the first one.
    app::SignalFileCommands& signalFiles = form.Commands().Files();
    app::StateMeasurementHost measurementHost(
        form.State(), dialogs, form, [&form] { return form.CheckPendingEntry(); },
        [&signalFiles](const QString& path) { signalFiles.NoteOpenedFile(path); });
    signalFiles.OpenMeasurements = [&measurementHost, &form](const QStringList& paths) {
        for (const QString& path : paths) {
            app::OpenMeasurement(path, measurementHost, &form);
        }
        return QStringList(); // each is noted once its window stands
    };
    form.show();
    // Opened once the window is up, so that a message about a file stands over it.
    const QStringList files = app::FilesToOpen(QApplication::arguments());
    if (!files.isEmpty()) {
        QTimer::singleShot(0, &form, [&form, files] { form.OpenFiles(files); });
    }
    return QApplication::exec();
}
