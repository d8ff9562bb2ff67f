// The program: one window, run until it closes. No arguments, files or settings are read.

#include <QApplication>

#include "FormLayout.h"
#include "MessageDialogs.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    app::InstallQtTranslations();
    app::QtMessageDialogs dialogs;
    app::TForm1 form(dialogs);
    dialogs.SetParentWindow(&form);
    form.show();
    return QApplication::exec();
}
