// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>

#include "ExportModule.h"
#include "QtText.h"
#include "VectorCanvas.h"
#include "analysis/NumberFormat.h"
#include "diagrams/DiagramPass.h"
#include "diagrams/PowerTableText.h"

namespace app {

namespace {

// Gives the amplitudes A0..A3 with `unit`, and phases only for n = 1..3, so each signal has 7
// entries and both signals have 14. For example, name 'u' at n = 1 gives "A1u = … V" and then
// "Ø_1u = …°".
QString CoefficientsText(const analysis::SignalSpectrum& signal, char name, const char* unit,
                         std::string_view separator) {
    QStringList parts;
    for (std::size_t n = 0; n < 4; ++n) {
        const QString number = FromUtf8(analysis::FormatNumber(signal.A[n], separator));
        // The two-argument arg fills %3 with the number and %4 with the unit in a single step.
        parts << QStringLiteral("A%1%2 = %3 %4").arg(n).arg(QChar(name)).arg(number, unit);
        if (n > 0) {
            parts << QStringLiteral("Ø_%1%2 = %3°")
                         .arg(n)
                         .arg(QChar(name))
                         .arg(FromUtf8(analysis::FormatNumber(signal.Phi[n], separator)));
        }
    }
    return parts.join(QStringLiteral(", "));
}

// A QSaveFile replaces the target only on commit. A short write also counts as a failure. An empty
// result means success.
QString WriteText(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return QCoreApplication::translate("PictureExport",
                                           "Die Datei konnte nicht geschrieben werden: %1")
            .arg(file.errorString());
    }
    return {};
}

// The surface part of the window's picture, at the picture's resolution.
QImage SurfaceImage(const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    // Scales the logical surface area to device pixels and rounds it. At ratio 1.5 the area
    // becomes x 333, y 0, 1197 x 1110.
    const QRect device(qRound(kSurfaceArea.left() * ratio), qRound(kSurfaceArea.top() * ratio),
                       qRound(kSurfaceArea.width() * ratio), qRound(kSurfaceArea.height() * ratio));
    QImage surface = picture.copy(device);
    // With the ratio set again, the copy reports the logical size of the surface, 798 x 740.
    surface.setDevicePixelRatio(ratio);
    return surface;
}

} // namespace

void PaintPass(QPainter& painter, const PassRecord& pass) {
    // The clip lives between save and restore, so it never reaches the caller's later drawing.
    painter.save();
    painter.setClipRect(kSurfaceArea);
    VectorCanvas canvas(painter);
    diagrams::DrawClearedPass(canvas, pass.Voltage, pass.Current, pass.Colors, pass.Highlight,
                              pass.DecimalSeparator);
    painter.restore();
}

analysis::PowerDecomposition DecompositionOf(const PassRecord& pass) {
    // Computes the effective values of each signal first, because the decomposition is built from
    // them.
    return analysis::ComputePowerDecomposition(pass.Voltage, pass.Current,
                                               analysis::ComputeEffectiveValues(pass.Voltage),
                                               analysis::ComputeEffectiveValues(pass.Current));
}

QString TableText(const PassRecord& pass, char separator) {
    return FromUtf8(diagrams::JoinRows(
        diagrams::PowerTableRows(DecompositionOf(pass), pass.DecimalSeparator), separator));
}

char CsvSeparator(std::string_view decimalSeparator) {
    // A decimal comma would split CSV fields, so that case uses ';'. Any other separator gives
    // ','.
    return decimalSeparator == "," ? ';' : ',';
}

QString FooterLine(const PassRecord& pass, const QDate& date) {
    return QStringLiteral("TERVALONDA 8.1 – %1 – %2; %3")
        .arg(date.toString(QStringLiteral("dd.MM.yyyy")),
             CoefficientsText(pass.Voltage, 'u', "V", pass.DecimalSeparator),
             CoefficientsText(pass.Current, 'i', "A", pass.DecimalSeparator));
}

// The suffix is whatever follows the last dot, in lower case. So "Plot.SVG" gives Svg, "a.tar.csv"
// gives Csv, and a name without a suffix gives Png.
ExportFormat FormatOfFileName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg")) {
        return ExportFormat::Svg;
    }
    if (suffix == QLatin1String("pdf")) {
        return ExportFormat::Pdf;
    }
    if (suffix == QLatin1String("csv")) {
        return ExportFormat::Csv;
    }
    return ExportFormat::Png;
}

bool PaintPage(QPagedPaintDevice& device, const PassRecord& pass, const QDate& date) {
    QPainter painter(&device);
    // An inactive painter means begin failed on the device.
    if (!painter.isActive()) {
        return false;
    }
    // Only the size of the paint rectangle is used, placed at (0, 0), where the painter's
    // coordinates begin.
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRectF area(0, 0, page.width(), page.height());

    QFont footerFont(QStringLiteral("Liberation Sans"));
    footerFont.setPointSizeF(7.0);
    painter.setFont(footerFont);
    const QFontMetricsF metrics(footerFont, &device);
    const QRectF footerBox(area.left(), 0, area.width(), 0);
    const QString footer = FooterLine(pass, date);
    // The box has height 0, so the result is the height the footer needs when wrapped to the
    // page's width.
    const QRectF footerNeeds = metrics.boundingRect(footerBox, Qt::TextWordWrap, footer);
    const qreal gap = metrics.height();

    // The surface scaled to the page's width, or to what height the footer leaves.
    const qreal pictureHeight = area.height() - footerNeeds.height() - gap;
    // For A4 with 15 mm margins at 1200 dpi, the width is about 8504 pixels, giving a scale of
    // about 10.66. The height of about 12614 pixels, minus footer and gap, allows about 17, so the
    // width decides.
    const qreal scale =
        std::min(area.width() / kSurfaceArea.width(), pictureHeight / kSurfaceArea.height());
    // Centres the picture horizontally; it stays at the top of the page.
    const qreal left = (area.width() - kSurfaceArea.width() * scale) / 2.0;
    painter.save();
    // The order matters: move to the page's left edge, scale, then shift the surface's corner to
    // the origin, so window client coordinates land on the page.
    painter.translate(left, 0.0);
    painter.scale(scale, scale);
    painter.translate(-kSurfaceArea.left(), -kSurfaceArea.top());
    PaintPass(painter, pass);
    painter.restore();

    painter.setPen(Qt::black);
    // The footer starts one gap below the scaled picture.
    painter.drawText(QRectF(area.left(), kSurfaceArea.height() * scale + gap, area.width(),
                            footerNeeds.height() + gap),
                     Qt::TextWordWrap, footer);
    return painter.end();
}

QString PrintOnePage(const PassRecord& pass, const QDate& date,
                     const std::function<bool(QPrinter&)>& choosePrinter) {
    QString moduleError;
    const export_module::Entries* module = export_module::LoadedEntries(moduleError);
    // If the module cannot be loaded, the message gives the loader's reason.
    if (module == nullptr) {
        return QCoreApplication::translate("PictureExport", "Der Druck ist nicht möglich: %1")
            .arg(moduleError);
    }
    export_module::PrintJob job;
    job.documentName = QStringLiteral("TERVALONDA");
    job.choosePrinter = choosePrinter;
    // Captures by reference, which holds because print runs within this call.
    job.paint = [&pass, &date](QPagedPaintDevice& device) { return PaintPage(device, pass, date); };
    // A cancelled job returns an empty text, just like a printed one.
    if (module->print(job) == export_module::PrintOutcome::Failed) {
        return QCoreApplication::translate("PictureExport", "Der Druck ist fehlgeschlagen.");
    }
    return {};
}

QString WriteExport(ExportFormat format, const QString& path, const PassRecord& pass,
                    const QImage& picture, const QDate& date) {
    switch (format) {
    case ExportFormat::Png: {
        QSaveFile file(path);
        // The PNG holds only the surface, at the screen's resolution.
        if (!file.open(QIODevice::WriteOnly) || !SurfaceImage(picture).save(&file, "PNG") ||
            !file.commit()) {
            return QCoreApplication::translate("PictureExport",
                                               "Das Bild konnte nicht gespeichert werden: %1")
                .arg(file.errorString());
        }
        return {};
    }
    case ExportFormat::Svg: {
        // Through a save file: the target is replaced only by a whole, committed file.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return QCoreApplication::translate("PictureExport",
                                               "Die SVG-Datei konnte nicht geschrieben werden: %1")
                .arg(file.errorString());
        }
        QString moduleError;
        // Loaded after the file is opened. If loading fails, the file is dropped uncommitted, so
        // the target is left as it was.
        const export_module::Entries* module = export_module::LoadedEntries(moduleError);
        if (module == nullptr) {
            return QCoreApplication::translate("PictureExport",
                                               "Die SVG-Datei konnte nicht geschrieben werden: %1")
                .arg(moduleError);
        }
        export_module::SvgDocument document;
        document.device = &file;
        document.size = kSurfaceArea.size();
        document.title = QStringLiteral("TERVALONDA");
        document.description = FooterLine(pass, date);
        document.paint = [&pass](QPainter& painter) {
            // Moves the surface's left edge to 0, so the view box 0..798 covers exactly the
            // surface.
            painter.translate(-kSurfaceArea.left(), -kSurfaceArea.top());
            PaintPass(painter, pass);
        };
        if (!module->writeSvg(document) || !file.commit()) {
            return QCoreApplication::translate("PictureExport",
                                               "Die SVG-Datei konnte nicht geschrieben werden: %1")
                .arg(file.errorString());
        }
        return {};
    }
    case ExportFormat::Pdf: {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return QCoreApplication::translate("PictureExport",
                                               "Die PDF-Datei konnte nicht geschrieben werden: %1")
                .arg(file.errorString());
        }
        // The writer lives in its own block so it is gone before the file is committed.
        bool drawn = false;
        {
            QPdfWriter writer(&file);
            // A4 portrait with 15 mm margins on each side, at 1200 dpi.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
            writer.setResolution(1200);
            writer.setTitle(QStringLiteral("TERVALONDA"));
            writer.setCreator(QStringLiteral("TERVALONDA 8.1"));
            drawn = PaintPage(writer, pass, date);
        }
        if (!drawn || !file.commit()) {
            return QCoreApplication::translate("PictureExport",
                                               "Die PDF-Datei konnte nicht geschrieben werden: %1")
                .arg(file.errorString());
        }
        return {};
    }
    case ExportFormat::Csv:
        // The table is written as UTF-8, with the separator chosen to suit the decimal separator.
        return WriteText(path, TableText(pass, CsvSeparator(pass.DecimalSeparator)).toUtf8());
    }
    return {};
}

QMimeData* MakeClipboardData(const QImage& picture, const PassRecord& pass) {
    // The caller takes ownership of the returned object, for example by handing it to the
    // clipboard.
    auto* data = new QMimeData;
    data->setImageData(SurfaceImage(picture));
    data->setText(TableText(pass, '\t'));
    return data;
}

} // namespace app
