// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line edit for one coefficient. It selects its whole text whenever it is entered
// other than by a mouse press, and reports the events the window handles: a click (on
// release), Enter, and the focus leaving.

#include <QLineEdit>
#include <QString>

#include <functional>
#include <utility>

#include "analysis/SignalCoefficients.h"

class QMenu;

namespace app {

class CoefficientEdit final : public QLineEdit {
    Q_OBJECT
public:
    CoefficientEdit(bool voltage, analysis::CoefficientField field, QWidget* parent);

    bool IsVoltage() const { return voltage_; }
    analysis::CoefficientField Field() const { return field_; }

    // Writes the text the program shows for the stored value and remembers it.
    void SetProgramText(const QString& text);
    // True while the text is still exactly what the program last wrote.
    bool ShowsProgramText() const { return text() == programText_; }

    // Makes the examples' submenu for one opening of the edit's own context menu, a child
    // of that menu, which puts it at its top.
    using SubmenuMaker = std::function<QMenu*(QMenu& owner)>;
    void SetExamplesMenu(SubmenuMaker makeExamples) { makeExamples_ = std::move(makeExamples); }

signals:
    void Clicked(app::CoefficientEdit* edit);
    void EnterPressed(app::CoefficientEdit* edit);
    void Left(app::CoefficientEdit* edit, Qt::FocusReason reason);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool voltage_;
    analysis::CoefficientField field_;
    QString programText_;
    SubmenuMaker makeExamples_;
    // Set while the edit holds the focus. Qt also sends a focus-out to a widget that was
    // about to get the focus when the focus was taken back from inside the old one's
    // focus-out; that edit was never entered and is not left.
    bool entered_ = false;
};

} // namespace app
