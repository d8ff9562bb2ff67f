// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What leaves a measurement window: its figures as one picture (PNG as the screen shows
// it; SVG, PDF and paper as a vector replay of the same drawing), the table of the
// harmonics as CSV or tab-separated text, and both on the clipboard.

#include <QDate>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "diagrams/PowerTableText.h"
#include "export/PictureExport.h"
#include "figures/MeasurementFigures.h"
#include "figures/MeasurementView.h"

class QMimeData;
class QPagedPaintDevice;
class QPainter;

namespace app {

// A figure at its place in the picture, with what the screen shows of it.
struct PlacedFigure {
    const figures::Figure* figure = nullptr;
    QRect place;  // logical pixels of the picture
    QImage shown; // as drawn on screen, at the screen's resolution
};

// The window's figures as they are arranged, under a caption line that names the file.
struct MeasurementPicture {
    QSize size; // logical pixels, the caption included
    std::string caption;
    figures::FigureStyle style;
    std::vector<PlacedFigure> figures;
};

// Rows of the caption line above the figures.
inline constexpr int kCaptionHeight = 20;

// The caption: file, format, f1, periods and H.
std::string PictureCaption(const figures::MeasurementView& view,
                           const std::string& decimalSeparator);

// Draws the picture with `painter`, whose coordinates are the picture's logical pixels.
void PaintMeasurement(QPainter& painter, const MeasurementPicture& picture);

// The picture as the screen shows it, at the resolution of its figures.
QImage RenderMeasurement(const MeasurementPicture& picture);

// One header row, a row per harmonic n = 0 … H (its frequency, both signals' amplitude,
// phase and effective value, Pn, Qfn and Sn²) and the row of sums; bare numbers in the
// program's text form, the units in the header.
std::vector<diagrams::TextRow> HarmonicTableRows(const figures::MeasurementView& view,
                                                 std::string_view decimalSeparator);
QString HarmonicTableText(const figures::MeasurementView& view, std::string_view decimalSeparator,
                          char separator);

// The line under a printed page: program, date, file.
QString MeasurementFooter(const figures::MeasurementView& view, const QDate& date);

// Writes the picture or the table in `format` to `path`. Empty on success, else what went
// wrong, in German.
QString WriteMeasurementExport(ExportFormat format, const QString& path,
                               const MeasurementPicture& picture,
                               const figures::MeasurementView& view, const QDate& date);

// The picture scaled to the page with the footer under it, as vector drawing; one page.
bool PaintMeasurementPage(QPagedPaintDevice& device, const MeasurementPicture& picture,
                          const QString& footer);

// The picture as an image and the table as tab-separated text in one clipboard entry.
QMimeData* MakeMeasurementClipboardData(const MeasurementPicture& picture,
                                        const figures::MeasurementView& view);

} // namespace app
