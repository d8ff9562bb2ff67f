// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts under a German locale (ctest runs this with LC_ALL=de_DE.UTF-8): the
// program loads Qt's German translations, so an edit's standard context menu speaks German
// like the rest of the window.

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <memory>

#include "FormLayout.h"
#include "FormTestSupport.h"

using namespace testing_support;

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void editContextMenuIsGerman();
};

void TranslationTest::editContextMenuIsGerman() {
    QCOMPARE(QLocale().language(), QLocale::German);
    QVERIFY(app::InstallQtTranslations());

    RecordingMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    QLineEdit* edit = Edit(form, "EA1u");
    edit->selectAll();
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    // The entries with their accelerators, then the shortcut after a tab.
    QCOMPARE(texts, (QStringList{
                        QString::fromUtf8("&Rückgängig\tStrg+Z"),
                        QString::fromUtf8("Wieder&herstellen\tStrg+Y"),
                        QString::fromUtf8("&Ausschneiden\tStrg+X"),
                        QString::fromUtf8("&Kopieren\tStrg+C"),
                        QString::fromUtf8("Einf&ügen\tStrg+V"),
                        QString::fromUtf8("Löschen"),
                        QString::fromUtf8("Alles auswählen\tStrg+A"),
                    }));
    // The program's own texts are its own.
    QCOMPARE(Button(form, "Bzeichnen_rechnen")->text(), QStringLiteral("Rechnen"));
    QCOMPARE(Label(form, "Lu3")->text(), QStringLiteral("Ueff = "));
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
