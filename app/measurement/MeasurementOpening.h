// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a measurement: the file is looked at, the user asked what it does not say, and it
// is read and analysed on a thread of its own while a progress dialog offers to cancel and
// the program's windows stay responsive. Then its window opens, one per file: opening a
// file that is shown already brings its window to the front. A file that cannot be read
// or analysed is told with the reader's German message, and nothing else changes.

#include <QString>

#include <cstddef>
#include <string>

class QWidget;

#include "measurement/Fault.h"

namespace app {

class MeasurementHost;
class MeasurementWindow;
class ThreePhaseWindow;

// Returns at once; the window follows when the file is read. `host` must outlive the
// window and the reading; both belong to `parent` (null for none).
void OpenMeasurementFile(const QString& path, MeasurementHost& host, QWidget* parent);

// The window that shows `path`; null when none does.
MeasurementWindow* WindowShowing(const QString& path);

// The window that shows `path` as a three-phase record; null when none does.
ThreePhaseWindow* ThreePhaseWindowShowing(const QString& path);

// True while `path` is being looked at, read or analysed.
bool IsOpening(const QString& path);

// The error text for a file that cannot be read: its name (as quoted by the dialog) and the
// fault's message, with its place in the file where it has one.
QString UnreadableFileText(const QString& quotedName, const measurement::Fault& fault);

} // namespace app
