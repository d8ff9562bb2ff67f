// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading exported files as their readers do: the texts of an SVG, and a PDF's text through
// pdftotext (the including test defines PDFTOTEXT_PROGRAM).

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace export_reading {

// The contents of every <text> element; an "XML error: …" entry when the file is not
// well-formed.
inline QStringList SvgTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    if (xml.hasError()) {
        texts << QStringLiteral("XML error: ") + xml.errorString();
    }
    return texts;
}

// The PDF's text laid out as on the page; empty when pdftotext fails.
inline QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(PDFTOTEXT_PROGRAM),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace export_reading
