// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigurationLoader.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace app {

FontConfigurationLoader::FontConfigurationLoader() {
    try {
        thread_ = std::thread([] { FcInit(); });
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
