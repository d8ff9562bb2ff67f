// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace app {

// Reading the desktop's font configuration and font caches takes about as long as building
// the whole window (4 ms of a 30 ms start). A loader made before the QApplication does it on a
// second thread while the application opens its connection to the window system; the first
// text the window measures then finds the configuration ready. Wait() before any font is used
// only so that the two threads do not both read it; reading it twice would be harmless.
// The thread reads numbers in a locale of its own, since the application sets the desktop's
// meanwhile; and where the application will change the environment as it starts (a launcher's
// startup token), no thread is started and the font database reads the configuration itself.
class FontConfigurationLoader {
public:
    FontConfigurationLoader();
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader&) = delete;
    FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;

    void Wait();

private:
    std::thread thread_;
};

} // namespace app
