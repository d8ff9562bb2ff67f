// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalFileDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "SignalFileCommands.h"

namespace app {

namespace {

// Used both as the second filter of the open dialog and as the only filter of the save dialog, so
// both dialogs show the same translated text for signal files.
QString SignalFilter() {
    return QCoreApplication::translate("SignalFileDialogs", "TERVALONDA-Signale (*.tervalonda)");
}

// The teacher's examples folder beside the usual places, where a file saved shows up in the
// "Beispiele" menu; only once it exists.
void OfferExamplesFolder(QFileDialog& dialog) {
    // Checked each time a dialog is built, so a folder created while the program runs shows up in
    // the next dialog; it is appended after the places the dialog already lists.
    const QString folder = SignalFileCommands::TeacherExamplesFolder();
    if (QFileInfo(folder).isDir()) {
        QList<QUrl> places = dialog.sidebarUrls();
        places << QUrl::fromLocalFile(folder);
        dialog.setSidebarUrls(places);
    }
}

} // namespace

QStringList AskForFilesToOpen(QWidget* parent, const QString& folder) {
    // Built as an object rather than through QFileDialog's static helpers, so that
    // OfferExamplesFolder can extend its sidebar before it is shown.
    QFileDialog dialog(parent, QCoreApplication::translate("SignalFileDialogs", "Öffnen"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFiles lets the user choose several files at once, each of which must already exist.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // The first filter is the one preselected: it takes signal files and every measurement suffix
    // together, since the content decides how each file is opened; "Alle Dateien" lets any other
    // name through.
    dialog.setNameFilters({QCoreApplication::translate("SignalFileDialogs",
                                                       "Signale und Messungen (*.tervalonda *.csv "
                                                       "*.txt *.tsv *.dat *.raw *.wav)"),
                           SignalFilter(),
                           QCoreApplication::translate("SignalFileDialogs", "Alle Dateien (*)")});
    OfferExamplesFolder(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

QString AskForSignalFile(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent,
                       QCoreApplication::translate("SignalFileDialogs", "Signal speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({SignalFilter()});
    dialog.setDefaultSuffix(QStringLiteral("tervalonda"));
    OfferExamplesFolder(dialog);
    dialog.selectFile(suggested);
    // An accepted dialog with an empty selection counts as a cancel, so constFirst below never
    // meets an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().constFirst();
    // Another suffix: the signal file's is added, since the examples folder lists only such
    // files; a file of that name is replaced only when the user says so.
    if (!path.endsWith(QStringLiteral(".tervalonda"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".tervalonda");
        // No is the default button, so pressing Enter or closing the question keeps the existing
        // file and the whole save is cancelled.
        if (QFileInfo::exists(path) &&
            QMessageBox::question(
                parent, QCoreApplication::translate("SignalFileDialogs", "Signal speichern"),
                QCoreApplication::translate("SignalFileDialogs", "„%1“ gibt es schon. Ersetzen?")
                    .arg(QFileInfo(path).fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            return {};
        }
    }
    return path;
}

std::optional<SignalDetails> AskForSignalDetails(QWidget* parent, const SignalDetails& suggested) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SignalDetails"));
    dialog.setWindowTitle(QCoreApplication::translate("SignalFileDialogs", "Signal speichern"));
    // Every widget gets the stack dialog as its parent, so all of them are destroyed with it when
    // the function returns; the texts are read out before that happens.
    auto* layout = new QFormLayout(&dialog);
    auto* hint = new QLabel(QCoreApplication::translate("SignalFileDialogs",
                                                        "Der Titel steht im Menü „Beispiele“, wenn "
                                                        "die Datei im Beispielordner liegt;\nder "
                                                        "Kommentar erscheint als Erklärung dazu."),
                            &dialog);
    layout->addRow(hint);
    auto* title = new QLineEdit(suggested.title, &dialog);
    title->setObjectName(QStringLiteral("Title"));
    title->setMinimumWidth(420);
    auto* comment = new QLineEdit(suggested.comment, &dialog);
    comment->setObjectName(QStringLiteral("Comment"));
    comment->setCursorPosition(0); // a long comment shows its beginning
    layout->addRow(QCoreApplication::translate("SignalFileDialogs", "&Titel:"), title);
    layout->addRow(QCoreApplication::translate("SignalFileDialogs", "&Kommentar:"), comment);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("SignalFileDialogs", "Speichern"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("SignalFileDialogs", "Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    // The suggested title is selected and focused, so typing replaces it at once while the comment
    // keeps its suggestion.
    title->selectAll();
    title->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Both texts are returned as typed, also when empty; only Cancel or closing the dialog yields
    // nothing.
    return SignalDetails{title->text(), comment->text()};
}

} // namespace app
