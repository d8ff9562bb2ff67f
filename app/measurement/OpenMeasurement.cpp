// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenMeasurement.h"

#include <QCoreApplication>

#include "MeasurementHost.h"
#include "MeasurementWindowModule.h"
#include "measurement/cli/ModuleLoader.h"

// Where the installed modules lie, relative to the installed program.
#ifndef TERVALONDA_MODULE_FOLDER
#define TERVALONDA_MODULE_FOLDER "../lib/tervalonda"
#endif

namespace app {

// The module is looked for relative to the running program's own file.
void OpenMeasurement(const QString& path, MeasurementHost& host, QWidget* parent) {
    OpenMeasurement(path, host, parent, measurement::module::ProgramFile());
}

// A failed load leaves the address null, so each later opening tries again; a successful one is
// kept for the rest of the run.
void OpenMeasurement(const QString& path, MeasurementHost& host, QWidget* parent,
                     const std::filesystem::path& programFile) {
    // Loaded once; the module stays for the rest of the run.
    static measurement::module::LoadedSymbol entry;
    if (entry.address == nullptr) {
        entry = measurement::module::LoadModuleSymbol(programFile, TERVALONDA_MODULE_FOLDER,
                                                      measurement_module::kFileName,
                                                      measurement_module::kOpenEntry);
    }
    // The loader's own error text becomes the reason in the host's error dialog, and the file is
    // not opened.
    if (entry.address == nullptr) {
        const QString why = QString::fromStdString(entry.error);
        host.ShowError(path, [why](const QString& quoted) {
            return QCoreApplication::translate("MeasurementOpening",
                                               "Die Datei „%1“ lässt sich nicht öffnen:\r%2")
                .arg(quoted, why);
        });
        return;
    }
    const QString file = path;
    // The call goes through the signature that the module's static_assert pins down; the entry
    // reports its own failures through the host and returns nothing.
    reinterpret_cast<measurement_module::OpenEntry>(entry.address)(&file, &host, parent);
}

} // namespace app
