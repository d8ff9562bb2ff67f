// SPDX-License-Identifier: GPL-3.0-or-later
// The picture and the power table out of the program: each file format written and read
// back as a reader would (the PNG's pixels, the SVG's and the PDF's texts, the CSV's rows),
// the clipboard entry and the foot line of a page; printing, and the export module that SVG
// and printing need, found beside the program or where it is installed.
//
// Set PICTURE_EXPORT_KEEP to keep the files for a look; their folder is printed.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "canvas/QtCanvas.h"
#include "diagrams/DiagramPass.h"
#include "export/ExportModule.h"
#include "export/PictureExport.h"
#include "support/ExportReading.h"

namespace {

// Builds the pass every test starts from: the default voltage and current with the given decimal
// separator, and every other field left at its default value.
app::PassRecord StartUpPass(std::string separator) {
    app::PassRecord pass;
    pass.Voltage = analysis::DefaultVoltage();
    pass.Current = analysis::DefaultCurrent();
    pass.DecimalSeparator = std::move(separator);
    return pass;
}

// The window's picture after the pass, as the screen shows it.
QImage ScreenPicture(const app::PassRecord& pass) {
    // The window is 1024 by 740 and filled light grey first. The exports are 798 wide, so a PNG
    // that keeps any of this grey has not been cut to the drawing surface.
    QImage picture(1024, 740, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    app::QtCanvas canvas(picture);
    // Draws the cleared pass from the same record fields the exports receive, so the picture and
    // the files show the same values.
    diagrams::DrawClearedPass(canvas, pass.Voltage, pass.Current, pass.Colors, pass.Highlight,
                              pass.DecimalSeparator);
    canvas.Finish();
    return picture;
}

using export_reading::PdfText;
using export_reading::SvgTexts;

} // namespace

// Each private slot is one test. initTestCase runs before all of them and checks that the shared
// folder exists.
class PictureExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pngIsTheSurfaceAsTheScreenShowsIt();
    void svgHoldsTheTextsAsText();
    void pdfHoldsTheTextsAndTheFootLine();
    void csvRowsWithTheRegionalSeparators_data();
    void csvRowsWithTheRegionalSeparators();
    void clipboardEntryHoldsPictureAndTable();
    void formatFollowsTheFileNamesSuffix();
    void unwritablePlaceIsReported();
    void printingGoesThroughTheChosenPrinter_data();
    void printingGoesThroughTheChosenPrinter();
    void moduleIsFoundBesideOrInstalled();

private:
    // One temporary folder serves every test. Names such as tabelle.csv are written again by each
    // data row, and the last write replaces the earlier file.
    QTemporaryDir dir_;
};

void PictureExportTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // With the variable set, the folder is not deleted at exit and its path is printed.
    if (qEnvironmentVariableIsSet("PICTURE_EXPORT_KEEP")) {
        dir_.setAutoRemove(false);
        qInfo("The files stay in %s", qPrintable(dir_.path()));
    }
}

void PictureExportTest::pngIsTheSurfaceAsTheScreenShowsIt() {
    const app::PassRecord pass = StartUpPass(".");
    const QImage picture = ScreenPicture(pass);
    const QString path = dir_.filePath(QStringLiteral("bild.png"));
    // WriteExport returns an empty string on success and an error text otherwise. The fixed date
    // makes the foot line predictable.
    QCOMPARE(app::WriteExport(app::ExportFormat::Png, path, pass, picture, QDate(2026, 12, 14)),
             QString());
    const QImage png(path);
    // The PNG has the surface size and not the window size.
    QCOMPARE(png.size(), QSize(798, 740));
    // The u(t) curve at window x 360, y 116 and the time axis at x 236, y 90.
    QCOMPARE(png.pixelColor(360 - 222, 116), QColor(0, 128, 0));
    QCOMPARE(png.pixelColor(236 - 222, 90), QColor(Qt::black));
    // The corner is white, so the export has its own background and not the grey window fill.
    QCOMPARE(png.pixelColor(0, 0), QColor(Qt::white)); // no panel grey from left of the surface
}

void PictureExportTest::svgHoldsTheTextsAsText() {
    const app::PassRecord pass = StartUpPass(".");
    const QString path = dir_.filePath(QStringLiteral("bild.svg"));
    // The vector formats get an empty image and draw from the pass record alone.
    QCOMPARE(app::WriteExport(app::ExportFormat::Svg, path, pass, {}, QDate(2026, 12, 14)),
             QString());
    const QStringList texts = SvgTexts(path);
    // These texts use the point separator that this pass was built with.
    for (const char* expected :
         {"P1 = 1.24997E+001 W", "u max = 1.26001E+002 V;", "Aumax = 1.00000E+002 V",
          "SCHEINLEISTUNG S²", "1.16230E+004 V²A²"}) {
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    }
    QVERIFY(!texts.join(QString()).contains(QStringLiteral("XML error")));
    // Vector drawing, not an embedded bitmap.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // No embedded bitmap may appear; at least one path or polyline element must.
    QVERIFY(!svg.contains("<image"));
    QVERIFY(svg.contains("<path") || svg.contains("<polyline"));
}

void PictureExportTest::pdfHoldsTheTextsAndTheFootLine() {
    // With a comma separator, the numbers use a comma, but the version "8.1" and the date
    // "14.12.2026" keep their points.
    const app::PassRecord pass = StartUpPass(",");
    const QString path = dir_.filePath(QStringLiteral("bild.pdf"));
    QCOMPARE(app::WriteExport(app::ExportFormat::Pdf, path, pass, {}, QDate(2026, 12, 14)),
             QString());
    const QString text = PdfText(path);
    QVERIFY2(text.contains(QStringLiteral("P1 = 1,24997E+001 W")), qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("u max = 1,26001E+002 V;")));
    QVERIFY(text.contains(QStringLiteral("TERVALONDA 8.1")));
    QVERIFY(text.contains(QStringLiteral("14.12.2026")));
    QVERIFY(text.contains(QString::fromUtf8("Ø_1i = -7,15650E+001°")));
}

void PictureExportTest::csvRowsWithTheRegionalSeparators_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("totals");
    // With a decimal comma, fields are split by semicolons; with a decimal point, by commas. The
    // totals row leaves its second and third fields empty.
    QTest::newRow("comma") << ","
                           << "Summe;;1,85970E+001;9,23764E+001;7,01187E+003;1,16230E+004";
    QTest::newRow("point") << "."
                           << "Summe,,1.85970E+001,9.23764E+001,7.01187E+003,1.16230E+004";
}

void PictureExportTest::csvRowsWithTheRegionalSeparators() {
    QFETCH(QString, separator);
    QFETCH(QString, totals);
    const app::PassRecord pass = StartUpPass(separator.toStdString());
    const QString path = dir_.filePath(QStringLiteral("tabelle.csv"));
    QCOMPARE(app::WriteExport(app::ExportFormat::Csv, path, pass, {}, QDate(2026, 12, 14)),
             QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList rows =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // 18 rows in all: the header row "n (u) …" first and the totals row last.
    QCOMPARE(rows.size(), 18);
    QVERIFY(rows.front().startsWith(QStringLiteral("n (u)")));
    QCOMPARE(rows.back(), totals);
}

void PictureExportTest::clipboardEntryHoldsPictureAndTable() {
    const app::PassRecord pass = StartUpPass(",");
    // The caller owns the returned QMimeData; unique_ptr deletes it when the test ends.
    const std::unique_ptr<QMimeData> data(app::MakeClipboardData(ScreenPicture(pass), pass));
    QVERIFY(data->hasImage());
    // The clipboard image is the screen picture cut to the surface, the same 798 by 740 as the
    // PNG.
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(798, 740));
    const QStringList rows = data->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 18);
    // The clipboard table separates fields with tabs while the numbers keep the decimal comma.
    QCOMPARE(rows.back(),
             QStringLiteral("Summe\t\t1,85970E+001\t9,23764E+001\t7,01187E+003\t1,16230E+004"));
}

void PictureExportTest::formatFollowsTheFileNamesSuffix() {
    // The suffix is matched regardless of case, and the folder part of the path plays no role.
    QCOMPARE(app::FormatOfFileName(QStringLiteral("a/b.SVG")), app::ExportFormat::Svg);
    QCOMPARE(app::FormatOfFileName(QStringLiteral("b.pdf")), app::ExportFormat::Pdf);
    QCOMPARE(app::FormatOfFileName(QStringLiteral("b.csv")), app::ExportFormat::Csv);
    QCOMPARE(app::FormatOfFileName(QStringLiteral("b.png")), app::ExportFormat::Png);
}

void PictureExportTest::unwritablePlaceIsReported() {
    const app::PassRecord pass = StartUpPass(".");
    // The folder "fehlt" is never created, so both the CSV and the PNG write must fail with a
    // message.
    const QString path = dir_.filePath(QStringLiteral("fehlt/tabelle.csv"));
    QVERIFY(
        !app::WriteExport(app::ExportFormat::Csv, path, pass, {}, QDate(2026, 12, 14)).isEmpty());
    QVERIFY(!app::WriteExport(app::ExportFormat::Png, path, pass, ScreenPicture(pass),
                              QDate(2026, 12, 14))
                 .isEmpty());
    // A folder where the file should go cannot be replaced by it: the vector formats say so
    // too, and an existing file of the name is never taken for success.
    for (const auto format : {app::ExportFormat::Svg, app::ExportFormat::Pdf}) {
        const QString folder =
            dir_.filePath(format == app::ExportFormat::Svg ? QStringLiteral("ordner.svg")
                                                           : QStringLiteral("ordner.pdf"));
        // A folder takes the file's name, so a write that ends without a file in its place must
        // report an error.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!app::WriteExport(format, folder, pass, {}, QDate(2026, 12, 14)).isEmpty());
    }
}

void PictureExportTest::printingGoesThroughTheChosenPrinter_data() {
    // The PDF file the chosen printer writes to; none when the user cancels the dialog.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("error");
    // "printed" writes a PDF. "cancelled" has no file name, so the callback declines the dialog,
    // and that counts as no error. "printer fails" points into a missing folder and expects the
    // German failure message.
    QTest::newRow("printed") << "seite.pdf" << QString();
    QTest::newRow("cancelled") << QString() << QString();
    QTest::newRow("printer fails")
        << "fehlt/seite.pdf" << QStringLiteral("Der Druck ist fehlgeschlagen.");
}

void PictureExportTest::printingGoesThroughTheChosenPrinter() {
    QFETCH(QString, fileName);
    QFETCH(QString, error);
    const app::PassRecord pass = StartUpPass(",");
    // An empty file name stands for a cancelled dialog; any other name is placed in the shared
    // folder.
    const QString path = fileName.isEmpty() ? QString() : dir_.filePath(fileName);
    int asked = 0;
    QString documentName;
    int resolution = 0;
    // The callback plays the printer dialog. Returning false means cancel; returning true means
    // print to the printer as it was set up. It records the document name and resolution that
    // PrintOnePage set before asking.
    const QString result = app::PrintOnePage(pass, QDate(2026, 12, 14), [&](QPrinter& printer) {
        ++asked;
        documentName = printer.docName();
        resolution = printer.resolution();
        if (path.isEmpty()) {
            return false;
        }
        // PDF output lets the printed page be read back as text.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    QCOMPARE(result, error);
    // The dialog is asked exactly once in every row, including when it is cancelled.
    QCOMPARE(asked, 1);
    QCOMPARE(documentName, QStringLiteral("TERVALONDA"));
    // PrintOnePage has set at least 600 dpi before the dialog sees the printer.
    QVERIFY2(resolution >= 600, qPrintable(QString::number(resolution)));
    if (path.isEmpty() || !error.isEmpty()) {
        // A cancelled or failed print leaves no file behind.
        QVERIFY(path.isEmpty() || !QFile::exists(path));
        return;
    }
    const QString text = PdfText(path);
    QVERIFY2(text.contains(QStringLiteral("P1 = 1,24997E+001 W")), qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("TERVALONDA 8.1")));
    QVERIFY(text.contains(QStringLiteral("14.12.2026")));
}

void PictureExportTest::moduleIsFoundBesideOrInstalled() {
    // Builds a small install tree: the program at root/bin/tervalonda, and the module folder at
    // ../lib/tervalonda relative to the program's folder.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("lib/tervalonda")));
    const std::string program = root.filePath(QStringLiteral("bin/tervalonda")).toStdString();
    const std::string installed = "../lib/tervalonda";
    const QString beside = root.filePath(QStringLiteral("bin/libtervalonda-export.so"));

    QString error;
    // With no module beside the program or in the module folder, loading returns null and names
    // the missing file.
    QVERIFY(app::export_module::LoadEntries(program, installed, error) == nullptr);
    QVERIFY2(error.startsWith(QStringLiteral("Das Modul libtervalonda-export.so fehlt")),
             qPrintable(error));

    // A file of the module's name that is not a library makes loading fail with a message that it
    // cannot be loaded.
    QFile damaged(beside);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("kein Modul");
    damaged.close();
    error.clear();
    QVERIFY(app::export_module::LoadEntries(program, installed, error) == nullptr);
    QVERIFY2(error.contains(QStringLiteral("lässt sich nicht laden")), qPrintable(error));

    // Installed: in the module folder relative to the program.
    QVERIFY(QFile::remove(beside));
    // The module that was built lies beside the test program. A link to it in the installed folder
    // stands for an installed copy.
    const QString built =
        QCoreApplication::applicationDirPath() + QStringLiteral("/libtervalonda-export.so");
    QVERIFY(QFile::link(built,
                        root.filePath(QStringLiteral("lib/tervalonda/libtervalonda-export.so"))));
    error.clear();
    const app::export_module::Entries* entries =
        app::export_module::LoadEntries(program, installed, error);
    QVERIFY2(entries != nullptr, qPrintable(error));
    // All three entry points must be resolved, since SVG writing and printing both go through
    // them.
    QVERIFY(entries->writeSvg != nullptr && entries->print != nullptr &&
            entries->askForPrinter != nullptr);
}

// QTEST_MAIN supplies main and a QGuiApplication, because QtGui is included, and runs the slots in
// order.
QTEST_MAIN(PictureExportTest)
#include "PictureExportTest.moc"
