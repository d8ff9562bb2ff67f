// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export module: what needs Qt SVG or Qt Print Support (the SVG writer, the printer and
// the print dialog) in a library of the program's own, loaded when a picture is first saved
// as SVG or printed, so the program's start loads neither library. The drawing stays in the
// program: the module opens the device and calls back to draw on it.

#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace app::export_module {

inline constexpr const char* kFileName = "libtervalonda-export.so";

// Raised whenever a type below changes, so a module of another build is refused.
inline constexpr int kInterfaceVersion = 1;

struct SvgDocument {
    QIODevice* device = nullptr; // open for writing
    QSize size;                  // in pixels; the view box is (0, 0) to `size`
    QString title;
    QString description;
    std::function<void(QPainter&)> paint; // draws with the painter open on the document
};

struct PrintJob {
    QString documentName;
    // Sets the printer up (the print dialog); false when the user cancels.
    std::function<bool(QPrinter&)> choosePrinter;
    // Draws the page; false when it could not be drawn or finished.
    std::function<bool(QPagedPaintDevice&)> paint;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

struct Entries {
    // Writes the document to its device; false when it could not be begun or finished.
    bool (*writeSvg)(const SvgDocument& document);
    // A printer at high resolution, set up by the job, then its page.
    PrintOutcome (*print)(const PrintJob& job);
    // The print dialog "Drucken" for `printer` over `parent`; false when the user cancels.
    bool (*askForPrinter)(QWidget* parent, QPrinter& printer);
};

// const Entries* tervalonda_export_entries(int interfaceVersion): the module's entries;
// null when it was built for another interface version.
inline constexpr const char* kEntriesSymbol = "tervalonda_export_entries";
using EntriesFunction = const Entries* (*)(int interfaceVersion);

// The module's entries, loaded on first use from beside the program or from its module folder
// once installed, and kept from then on. Null when it cannot be loaded; `error` then says
// why, in German.
const Entries* LoadedEntries(QString& error);

// Loads the module as LoadedEntries does, for a program at `programFile` whose installed
// modules lie in `installedFolder` relative to it; nothing is kept.
const Entries* LoadEntries(const std::string& programFile, const std::string& installedFolder,
                           QString& error);

} // namespace app::export_module
