// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window module's C entry: no exception crosses it.

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <new>
#include <type_traits>

#include "MeasurementHost.h"
#include "MeasurementOpening.h"
#include "MeasurementWindowModule.h"
#include "ShownTextThroughQt.h"

// Null arguments return at once, with nothing shown.
extern "C" __attribute__((visibility("default"))) void
tervalonda_open_measurement(const QString* path, app::MeasurementHost* host, QWidget* parent) {
    // The loader casts the looked-up address to OpenEntry; this fails the build if this function's
    // signature drifts from it.
    static_assert(
        std::is_same_v<decltype(&tervalonda_open_measurement), app::measurement_module::OpenEntry>);
    if (path == nullptr || host == nullptr) {
        return;
    }
    // The module's own copy of the code without Qt shows its texts in the program's language.
    static const bool connected = [] {
        app::ConnectShownTextToQt();
        return true;
    }();
    (void)connected;
    // Failures go through the host's error dialog with the same sentence as a failed module load:
    // the quoted file in %1, the reason after a line break.
    const auto tell = [host, path](const QString& why) {
        host->ShowError(*path, [why](const QString& quoted) {
            return QCoreApplication::translate("MeasurementOpening",
                                               "Die Datei „%1“ lässt sich nicht öffnen:\r%2")
                .arg(quoted, why);
        });
    };
    // bad_alloc is caught ahead of std::exception, which it derives from; in the other order it
    // would be reported as an internal error.
    try {
        app::OpenMeasurementFile(*path, *host, parent);
    } catch (const std::bad_alloc&) {
        tell(
            QCoreApplication::translate("MeasurementOpening", "Der Arbeitsspeicher reicht nicht."));
    } catch (const std::exception& e) {
        tell(QCoreApplication::translate("MeasurementOpening", "Interner Fehler (%1).")
                 .arg(QString::fromUtf8(e.what())));
    }
}
