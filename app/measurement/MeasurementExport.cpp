// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasurementExport.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cstddef>

#include "QtText.h"
#include "analysis/NumberFormat.h"
#include "canvas/QtCanvas.h"
#include "export/VectorCanvas.h"

namespace app {

namespace {

// Fills the caption strip across the picture's full width with the window colour, pen and brush
// alike so the strip has no edge of another colour. The brush is then set to Clear, and the
// caption text is drawn at (6, 4) in the figures' font and foreground colour.
void DrawCaption(diagrams::Canvas& canvas, const MeasurementPicture& picture) {
    const diagrams::ColorScheme& colors = picture.style.colors;
    canvas.SetBrushColor(colors.WindowColor);
    canvas.SetBrushStyle(diagrams::BrushStyle::Solid);
    canvas.SetPenColor(colors.WindowColor);
    canvas.Rectangle(0, 0, picture.size.width(), kCaptionHeight);
    canvas.SetBrushStyle(diagrams::BrushStyle::Clear);
    canvas.SetFont(figures::kFigureFont, figures::kFigureFontHeight);
    canvas.SetFontColor(colors.ForegroundColor);
    canvas.TextOut(6, 4, picture.caption);
}

// One sentence for each kind of file, `why` in it: "Das Bild konnte nicht geschrieben werden: %1".
QString SaveFailure(const char* sentence, const QSaveFile& file) {
    // The sentence is looked up in the "MeasurementExport" context, so each one handed in must be
    // marked with QT_TRANSLATE_NOOP under that context. The file's errorString fills %1.
    return QCoreApplication::translate("MeasurementExport", sentence).arg(file.errorString());
}

// Used both when the file cannot be opened and when the CSV bytes cannot be written or committed.
const char* const kFileFailure =
    QT_TRANSLATE_NOOP("MeasurementExport", "Die Datei konnte nicht geschrieben werden: %1");

} // namespace

// Only f1 is formatted with the decimal separator; periods and H are whole numbers. Exactly one
// period takes "Periode"; any other count, 0 included, takes "Perioden".
std::string PictureCaption(const figures::MeasurementView& view,
                           const std::string& decimalSeparator) {
    const figures::MeasurementFacts& facts = view.facts;
    const QString fundamental =
        FromUtf8(analysis::FormatExponent(facts.fundamentalHz, decimalSeparator));
    return (facts.periods == 1
                ? QCoreApplication::translate("MeasurementExport",
                                              "Messung – %1 (%2): f1 = %3 Hz, %4 Periode, H = %5")
                : QCoreApplication::translate("MeasurementExport",
                                              "Messung – %1 (%2): f1 = %3 Hz, %4 Perioden, H = %5"))
        .arg(FromUtf8(facts.fileName), FromUtf8(facts.format), fundamental,
             QString::number(facts.periods), QString::number(facts.harmonics))
        .toStdString();
}

// The caption is clipped to its strip. Each figure is moved to its place's top-left and clipped to
// the place's size, so it draws from (0, 0) at its own width and height and cannot spill onto its
// neighbours. Each save/restore pair keeps one figure's translation out of the next.
void PaintMeasurement(QPainter& painter, const MeasurementPicture& picture) {
    {
        painter.save();
        painter.setClipRect(QRect(0, 0, picture.size.width(), kCaptionHeight));
        VectorCanvas canvas(painter);
        DrawCaption(canvas, picture);
        painter.restore();
    }
    for (const PlacedFigure& placed : picture.figures) {
        painter.save();
        painter.translate(placed.place.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), placed.place.size()));
        VectorCanvas canvas(painter);
        placed.figure->Draw(canvas, placed.place.width(), placed.place.height());
        painter.restore();
    }
}

QImage RenderMeasurement(const MeasurementPicture& picture) {
    // The image takes the highest resolution among the figures' screen pictures, at least 1.
    // Example: an 800×600 picture with figures at 1.0 and 1.5 becomes 1200×900 device pixels with
    // a ratio of 1.5.
    qreal ratio = 1.0;
    for (const PlacedFigure& placed : picture.figures) {
        ratio = std::max(ratio, placed.shown.devicePixelRatio());
    }
    QImage image((QSizeF(picture.size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // The fill shows wherever no figure is placed.
    image.fill(ToQColor(picture.style.colors.WindowColor));
    // The caption is drawn afresh at the chosen ratio rather than copied from the screen; its
    // canvas finishes inside the block before the painter reads the image.
    QImage caption((QSizeF(picture.size.width(), kCaptionHeight) * ratio).toSize(),
                   QImage::Format_RGB32);
    caption.setDevicePixelRatio(ratio);
    {
        QtCanvas canvas(caption);
        DrawCaption(canvas, picture);
        canvas.Finish();
    }
    QPainter painter(&image);
    painter.drawImage(QPointF(0.0, 0.0), caption);
    for (const PlacedFigure& placed : picture.figures) {
        // Each screen picture is drawn into its logical place, so a figure drawn at a lower ratio
        // than the image is scaled up.
        painter.drawImage(QRectF(placed.place), placed.shown);
    }
    painter.end();
    return image;
}

// Gives H + 3 rows: the header, n = 0 … H, and the sums; H = 3 gives 6 rows. The frequency is
// n·f1, so n = 3 at f1 = 50 gives 150. `at` yields 0 where a signal's vector is shorter than n,
// while P and Qf are indexed directly. Row n = 0 leaves its phases and Qfn empty. The sum row
// fills only the effective values and the power columns.
std::vector<diagrams::TextRow> HarmonicTableRows(const figures::MeasurementView& view,
                                                 std::string_view decimalSeparator) {
    const auto figure = [decimalSeparator](long double value) {
        return analysis::FormatNumber(value, decimalSeparator);
    };
    const measurement::HarmonicPowerDecomposition& power = view.power;
    std::vector<diagrams::TextRow> rows;
    rows.push_back({"n", "f in Hz", "Anu in V", "Ø_nu in °", "Uneff in V", "Ani in A", "Ø_ni in °",
                    "Ineff in A", "Pn in W", "Qfn in var", "Sn² in V²A²"});
    const auto at = [](const std::vector<long double>& values, std::size_t n) {
        return n < values.size() ? values[n] : 0.0L;
    };
    for (std::size_t n = 0; n <= power.harmonics; ++n) {
        rows.push_back(
            {std::to_string(n), figure(static_cast<long double>(n) * view.facts.fundamentalHz),
             figure(at(view.voltage.A, n)), n == 0 ? "" : figure(at(view.voltage.Phi, n)),
             figure(at(view.voltageEff.Xeff, n)), figure(at(view.current.A, n)),
             n == 0 ? "" : figure(at(view.current.Phi, n)), figure(at(view.currentEff.Xeff, n)),
             figure(power.P[n]), n == 0 ? "" : figure(power.Qf[n]), figure(power.S2Term(n, n))});
    }
    rows.push_back({"Summe", "", "", "", figure(view.voltageEff.XeffTotal), "", "",
                    figure(view.currentEff.XeffTotal), figure(power.PTotal), figure(power.QfTotal),
                    figure(power.SumSn2)});
    return rows;
}

QString HarmonicTableText(const figures::MeasurementView& view, std::string_view decimalSeparator,
                          char separator) {
    return FromUtf8(diagrams::JoinRows(HarmonicTableRows(view, decimalSeparator), separator));
}

// The date is always written as dd.MM.yyyy, whatever the locale.
QString MeasurementFooter(const figures::MeasurementView& view, const QDate& date) {
    return QCoreApplication::translate("MeasurementExport", "TERVALONDA 8.1 – %1 – Messung %2")
        .arg(date.toString(QStringLiteral("dd.MM.yyyy")), FromUtf8(view.facts.fileName));
}

// Returns false when the painter cannot start on the device; otherwise it returns the result of
// ending the painter.
bool PaintMeasurementPage(QPagedPaintDevice& device, const MeasurementPicture& picture,
                          const QString& footer) {
    QPainter painter(&device);
    if (!painter.isActive()) {
        return false;
    }
    // With A4 landscape, 15 mm margins and 1200 dpi, as the PDF case below sets them, this is
    // 267×180 mm, about 12614×8504 pixels.
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QFont footerFont(QStringLiteral("Liberation Sans"));
    footerFont.setPointSizeF(7.0);
    painter.setFont(footerFont);
    const QFontMetricsF metrics(footerFont, &device);
    // The footer is measured in 7 pt at the device's resolution and wrapped to the page width. One
    // line height then separates it from the picture, which gets the rest of the height.
    const QRectF footerNeeds =
        metrics.boundingRect(QRectF(0, 0, page.width(), 0), Qt::TextWordWrap, footer);
    const qreal gap = metrics.height();
    const qreal pictureHeight = page.height() - footerNeeds.height() - gap;
    // The smaller fit wins. Example: page 10000×7000, footer 150 and gap 120 leave 6730; a
    // 1000×700 picture scales by min(10, 9.61) = 9.61 and is centred with (10000 − 9614) / 2 = 193
    // on each side, top-aligned.
    const qreal scale =
        std::min(page.width() / picture.size.width(), pictureHeight / picture.size.height());
    painter.save();
    painter.translate((page.width() - picture.size.width() * scale) / 2.0, 0.0);
    painter.scale(scale, scale);
    PaintMeasurement(painter, picture);
    painter.restore();
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(0.0, picture.size.height() * scale + gap, page.width(), footerNeeds.height() + gap),
        Qt::TextWordWrap, footer);
    return painter.end();
}

QString WriteMeasurementExport(ExportFormat format, const QString& path,
                               const MeasurementPicture& picture,
                               const figures::MeasurementView& view, const QDate& date) {
    // QSaveFile replaces `path` only on commit. Each case below commits only after its drawing or
    // writing succeeded, so a failed export leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return SaveFailure(kFileFailure, file);
    }
    switch (format) {
    case ExportFormat::Png:
        // PNG is the raster as the screen shows it; commit is attempted only when the image was
        // saved.
        if (!RenderMeasurement(picture).save(&file, "PNG") || !file.commit()) {
            return SaveFailure(QT_TRANSLATE_NOOP("MeasurementExport",
                                                 "Das Bild konnte nicht geschrieben werden: %1"),
                               file);
        }
        return {};
    case ExportFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        // Size and view box are both the picture's logical size, so one SVG unit is one logical
        // pixel.
        generator.setSize(picture.size);
        generator.setViewBox(QRect(QPoint(0, 0), picture.size));
        generator.setTitle(FromUtf8(picture.caption));
        generator.setDescription(MeasurementFooter(view, date));
        QPainter painter;
        bool drawn = painter.begin(&generator);
        if (drawn) {
            PaintMeasurement(painter, picture);
            drawn = painter.end();
        }
        if (!drawn || !file.commit()) {
            return SaveFailure(
                QT_TRANSLATE_NOOP("MeasurementExport",
                                  "Die SVG-Datei konnte nicht geschrieben werden: %1"),
                file);
        }
        return {};
    }
    case ExportFormat::Pdf: {
        bool drawn = false;
        {
            QPdfWriter writer(&file);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
            writer.setResolution(1200);
            writer.setTitle(FromUtf8(picture.caption));
            writer.setCreator(QStringLiteral("TERVALONDA 8.1"));
            drawn = PaintMeasurementPage(writer, picture, MeasurementFooter(view, date));
        }
        if (!drawn || !file.commit()) {
            return SaveFailure(
                QT_TRANSLATE_NOOP("MeasurementExport",
                                  "Die PDF-Datei konnte nicht geschrieben werden: %1"),
                file);
        }
        return {};
    }
    case ExportFormat::Csv: {
        // The decimal separator of the figures' style also chooses the column separator.
        const QByteArray bytes = HarmonicTableText(view, picture.style.decimalSeparator,
                                                   CsvSeparator(picture.style.decimalSeparator))
                                     .toUtf8();
        // Comparing the byte count catches a partial write.
        if (file.write(bytes) != bytes.size() || !file.commit()) {
            return SaveFailure(kFileFailure, file);
        }
        return {};
    }
    }
    return {};
}

// The QMimeData is made with new and returned to the caller. Its text always uses tabs, whatever
// separator the CSV export would pick.
QMimeData* MakeMeasurementClipboardData(const MeasurementPicture& picture,
                                        const figures::MeasurementView& view) {
    auto* data = new QMimeData;
    data->setImageData(RenderMeasurement(picture));
    data->setText(HarmonicTableText(view, picture.style.decimalSeparator, '\t'));
    return data;
}

} // namespace app
