// SPDX-License-Identifier: GPL-3.0-or-later
// The export module's entries: Qt SVG's generator, Qt Print Support's printer and its dialog.

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QSvgGenerator>

#include <type_traits>

#include "ExportModule.h"

namespace {

using app::export_module::Entries;
using app::export_module::PrintJob;
using app::export_module::PrintOutcome;
using app::export_module::SvgDocument;

// Sets the view box to the same size as the document, so one SVG user unit is one pixel of the
// surface. If `paint` is empty, an empty document is still written. The result comes from
// painter.end(), so a document that begins but cannot be finished also reports false.
bool WriteSvg(const SvgDocument& document) {
    QSvgGenerator generator;
    generator.setOutputDevice(document.device);
    generator.setSize(document.size);
    generator.setViewBox(QRect(QPoint(0, 0), document.size));
    generator.setTitle(document.title);
    generator.setDescription(document.description);
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    if (document.paint) {
        document.paint(painter);
    }
    return painter.end();
}

// A job without `choosePrinter` counts as cancelled. A job without `paint` counts as failed.
PrintOutcome Print(const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.documentName);
    if (!job.choosePrinter || !job.choosePrinter(printer)) {
        return PrintOutcome::Cancelled;
    }
    return job.paint && job.paint(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool AskForPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ExportModuleEntry", "Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

// Initialised in the order of the fields of Entries: writeSvg, print, askForPrinter.
constexpr Entries kEntries{WriteSvg, Print, AskForPrinter};

} // namespace

// Has C linkage and default visibility so the loader can find it unmangled under kEntriesSymbol.
// The static_assert keeps its type the same as the EntriesFunction the loader casts to. Any other
// interface version gets null, which LoadEntries reports as a module of another version.
extern "C" __attribute__((visibility("default"))) const Entries*
tervalonda_export_entries(int interfaceVersion) {
    static_assert(
        std::is_same_v<decltype(&tervalonda_export_entries), app::export_module::EntriesFunction>);
    return interfaceVersion == app::export_module::kInterfaceVersion ? &kEntries : nullptr;
}
