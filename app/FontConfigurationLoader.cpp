// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigurationLoader.h"

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <system_error>

namespace app {

namespace {

// A program started by a launcher with startup feedback has its token in the environment,
// and the window system's plugin removes it while the application starts. Removing a
// variable is not safe while another thread reads the environment, as fontconfig does
// throughout; such a start leaves the configuration to the plugin.
bool EnvironmentChangesDuringStart() {
    return std::getenv("DESKTOP_STARTUP_ID") != nullptr ||
           std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}

void ReadFontConfiguration() {
    // The application sets the desktop's locale while this runs; fontconfig reads numbers
    // in its files by the locale's decimal point, so this thread keeps its own "C" locale.
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t before = c != static_cast<locale_t>(nullptr) ? uselocale(c) : nullptr;
    FcInit();
    if (c != static_cast<locale_t>(nullptr)) {
        uselocale(before);
        freelocale(c);
    }
}

} // namespace

FontConfigurationLoader::FontConfigurationLoader() {
    if (EnvironmentChangesDuringStart()) {
        return;
    }
    try {
        thread_ = std::thread(ReadFontConfiguration);
    } catch (const std::system_error&) {
        // No thread to be had: the window system's font database reads it when first asked.
    }
}

FontConfigurationLoader::~FontConfigurationLoader() {
    Wait();
}

void FontConfigurationLoader::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace app
