// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's way into the measurement windows: their module is loaded on the first
// measurement opened, from beside the program or from its installed module folder, so the
// program's start pays for none of it.

#include <QString>

#include <filesystem>

class QWidget;

namespace app {

class MeasurementHost;

// Opens `path` in a measurement window over `parent` (see the module's entry). When the
// module cannot be loaded, says so through the host's error dialog.
void OpenMeasurement(const QString& path, MeasurementHost& host, QWidget* parent);

// The same with the module looked for beside `programFile` (tests; the program passes its
// own file).
void OpenMeasurement(const QString& path, MeasurementHost& host, QWidget* parent,
                     const std::filesystem::path& programFile);

} // namespace app
