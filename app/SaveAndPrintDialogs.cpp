// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveAndPrintDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "export/ExportModule.h"

namespace app {

QString AskForSaveFile(QWidget* parent) {
    QFileDialog dialog(parent,
                       QCoreApplication::translate("SaveAndPrintDialogs", "Speichern unter"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(
        {QCoreApplication::translate("SaveAndPrintDialogs", "PNG-Bild (*.png)"),
         QCoreApplication::translate("SaveAndPrintDialogs", "SVG-Grafik (*.svg)"),
         QCoreApplication::translate("SaveAndPrintDialogs", "PDF-Dokument (*.pdf)"),
         QCoreApplication::translate("SaveAndPrintDialogs", "CSV-Tabelle (*.csv)")});
    // A name typed without a suffix takes the chosen type's, before the dialog asks
    // whether to replace an existing file of that name.
    const auto suffixOf = [](const QString& filter) {
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        return filter.mid(star + 2, filter.size() - star - 3);
    };
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    dialog.selectFile(QStringLiteral("tervalonda.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    QString path = dialog.selectedFiles().constFirst();
    // Another suffix than the four: the chosen type's is added, and a file already there
    // under that name is replaced only when the user says so.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!QStringList{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf"),
                     QStringLiteral("csv")}
             .contains(suffix)) {
        path += QStringLiteral(".") + suffixOf(dialog.selectedNameFilter());
        if (QFileInfo::exists(path) &&
            QMessageBox::question(
                parent, QCoreApplication::translate("SaveAndPrintDialogs", "Speichern unter"),
                QCoreApplication::translate("SaveAndPrintDialogs", "„%1“ gibt es schon. Ersetzen?")
                    .arg(QFileInfo(path).fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            return QString();
        }
    }
    return path;
}

bool AskForPrinter(QWidget* parent, QPrinter& printer) {
    // A printer is made by the export module, so the module is there by now.
    QString error;
    const export_module::Entries* module = export_module::LoadedEntries(error);
    return module != nullptr && module->askForPrinter(parent, printer);
}

} // namespace app
