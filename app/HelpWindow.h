// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's short help (F1): how to enter values, what each button does, the
// shortcuts and the context menus. Non-modal, read from the program itself (no network),
// and plain widgets a screen reader reads.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace app {

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QTextBrowser* browser_ = nullptr;
};

// The help text (HTML).
QString HelpText();

// The text of "Über TERVALONDA": name, version, licence and the credit line.
QString AboutText();

} // namespace app
