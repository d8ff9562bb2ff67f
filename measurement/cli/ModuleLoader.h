// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading one of the program's modules on first use: beside the program in the build tree,
// or in the program's module folder once installed. Header-only, so a program that loads
// a module links nothing of it.

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace measurement::module {

// The running program's file as the kernel knows it; empty where it cannot say.
inline std::filesystem::path ProgramFile() {
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : file;
}

struct LoadedSymbol {
    void* address = nullptr;
    std::string error; // German, when address is null
};

// Looks for `fileName` in the program's folder, then in `installedFolder` relative to it
// (the installed layout, e.g. "../lib/x86_64-linux-gnu/tervalonda"), loads the first found
// and returns its `symbol`. The module stays loaded until the program ends.
inline LoadedSymbol LoadModuleSymbol(const std::filesystem::path& programFile,
                                     std::string_view installedFolder, std::string_view fileName,
                                     const char* symbol) {
    const std::filesystem::path folder = programFile.parent_path();
    const std::filesystem::path candidates[] = {
        folder / fileName, (folder / installedFolder / fileName).lexically_normal()};
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) {
            continue;
        }
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            return {nullptr, "Das Modul " + candidate.string() +
                                 " lässt sich nicht laden: " + (why != nullptr ? why : "")};
        }
        void* address = ::dlsym(handle, symbol);
        if (address == nullptr) {
            return {nullptr,
                    "Dem Modul " + candidate.string() + " fehlt der Einstieg " + symbol + "."};
        }
        return {address, {}};
    }
    return {nullptr, "Das Modul " + std::string(fileName) + " fehlt (gesucht in " +
                         candidates[0].parent_path().string() + " und " +
                         candidates[1].parent_path().string() + ")."};
}

} // namespace measurement::module
