// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportModule.h"

#include <QCoreApplication>
#include <mutex>
#include <string>

#include "measurement/cli/ModuleLoader.h"

// Where the installed modules lie, relative to the installed program.
#ifndef TERVALONDA_MODULE_FOLDER
#define TERVALONDA_MODULE_FOLDER "../lib/tervalonda"
#endif

namespace app::export_module {

const Entries* LoadEntries(const std::string& programFile, const std::string& installedFolder,
                           QString& error) {
    namespace module = measurement::module;
    const module::LoadedSymbol symbol =
        module::LoadModuleSymbol(programFile, installedFolder, kFileName, kEntriesSymbol);
    if (symbol.address == nullptr) {
        error = QString::fromStdString(symbol.error);
        return nullptr;
    }
    const Entries* entries = reinterpret_cast<EntriesFunction>(symbol.address)(kInterfaceVersion);
    if (entries == nullptr) {
        error = QCoreApplication::translate(
                    "ExportModule", "Das Modul %1 gehört zu einer anderen Version des Programms.")
                    .arg(QLatin1String(kFileName));
    }
    return entries;
}

const Entries* LoadedEntries(QString& error) {
    static std::mutex mutex;
    static const Entries* loaded = nullptr;
    const std::lock_guard lock(mutex);
    if (loaded == nullptr) {
        // A module that is missing now may be there on the next try (a package being
        // installed), so only a loaded one is kept.
        loaded = LoadEntries(measurement::module::ProgramFile().string(), TERVALONDA_MODULE_FOLDER,
                             error);
    }
    return loaded;
}

} // namespace app::export_module
