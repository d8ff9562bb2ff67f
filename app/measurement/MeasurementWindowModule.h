// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement window's module: the windows, their dialogs and the engine with its
// readers in a shared library that the program loads when the first measurement is opened,
// so the program's start pays for none of it. Its one entry is a C function.

class QString;
class QWidget;

namespace app {

class MeasurementHost;

namespace measurement_module {

inline constexpr const char* kFileName = "libtervalonda-measurement-window.so";

// void tervalonda_open_measurement(const QString* path, app::MeasurementHost* host,
//                                  QWidget* parent)
// Opens the file for `host`: asks what the file does not say, reads and analyses it off
// the window's thread, then shows its window over `parent` (or raises the one already
// showing it). Every failure is told through the host's dialogs; nothing escapes.
inline constexpr const char* kOpenEntry = "tervalonda_open_measurement";
using OpenEntry = void (*)(const QString* path, MeasurementHost* host, QWidget* parent);

} // namespace measurement_module
} // namespace app
