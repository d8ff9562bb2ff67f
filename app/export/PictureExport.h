// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What leaves the program: the picture of the last drawing pass and its power table, as
// files (PNG, SVG, PDF, CSV), on the clipboard and on paper. The vector forms replay the
// same pass on a vector painter, so their lines are lines and their texts are text. SVG and
// printing go through the export module (ExportModule.h), loaded when first used.

#include <QDate>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

#include "analysis/PowerDecomposition.h"
#include "analysis/SignalCoefficients.h"
#include "diagrams/ColorScheme.h"

class QMimeData;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace app {

// Everything a pass was drawn from: enough to draw it again anywhere.
struct PassRecord {
    analysis::SignalSpectrum Voltage;
    analysis::SignalSpectrum Current;
    diagrams::ColorScheme Colors = diagrams::MakeColorScheme(true);
    diagrams::PowerHighlight Highlight;
    std::string DecimalSeparator = ".";
};

// The drawing surface in window client pixels: x 222..1019, y 0..739.
inline constexpr QRect kSurfaceArea(222, 0, 798, 740);

// Draws the surface cleared and the pass on it with `painter`, whose coordinates are the
// window's client pixels.
void PaintPass(QPainter& painter, const PassRecord& pass);

analysis::PowerDecomposition DecompositionOf(const PassRecord& pass);

// The power table as separated text: tab-separated for the clipboard; for CSV ";" where
// the decimal separator is "," and "," otherwise.
QString TableText(const PassRecord& pass, char separator);
char CsvSeparator(std::string_view decimalSeparator);

// One line naming the program, the date and the 14 coefficients, for the foot of a page.
QString FooterLine(const PassRecord& pass, const QDate& date);

enum class ExportFormat { Png, Svg, Pdf, Csv };

// The format a file name asks for by its suffix (case-insensitive); Png for no known one.
ExportFormat FormatOfFileName(const QString& fileName);

// Writes the pass in `format` to `path`. `picture` is the surface as the screen shows it,
// at the screen's resolution (only PNG uses it). Returns an empty text on success, else
// what went wrong, in German (for SVG also when the export module cannot be loaded).
QString WriteExport(ExportFormat format, const QString& path, const PassRecord& pass,
                    const QImage& picture, const QDate& date);

// The picture scaled to the page with the footer line under it, as vector drawing; one
// page. `device` is a printer or a PDF writer, already set up. False when the page could
// not be drawn or finished.
bool PaintPage(QPagedPaintDevice& device, const PassRecord& pass, const QDate& date);

// Prints the pass on one page: a printer at high resolution for the document "TERVALONDA",
// set up by `choosePrinter` (false when the user cancels), then PaintPage on it. Empty when
// printed or cancelled, else what went wrong, in German.
QString PrintOnePage(const PassRecord& pass, const QDate& date,
                     const std::function<bool(QPrinter&)>& choosePrinter);

// For the clipboard: the picture as an image and the table as tab-separated text in one
// entry, so a word processor takes the picture and a spreadsheet the table.
QMimeData* MakeClipboardData(const QImage& picture, const PassRecord& pass);

} // namespace app
