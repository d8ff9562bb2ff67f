// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoefficientEdit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <limits>

namespace app {

CoefficientEdit::CoefficientEdit(bool voltage, analysis::CoefficientField field, QWidget* parent)
    : QLineEdit(parent), voltage_(voltage), field_(field) {
    // An entry is never cut: QLineEdit's own limit of 32767 characters would shorten a long
    // paste before its check could quote it.
    setMaxLength(std::numeric_limits<int>::max());
}

void CoefficientEdit::SetProgramText(const QString& text) {
    programText_ = text;
    setText(text);
}

bool CoefficientEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The edit keeps copy, undo and redo only while it has something of its own to
        // copy, undo or redo; otherwise the keys are the window's commands.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->matches(QKeySequence::Copy) && !hasSelectedText()) ||
            (key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
            (key->matches(QKeySequence::Redo) && !isRedoAvailable())) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CoefficientEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (makeExamples_) {
        QAction* first = menu->actions().value(0);
        menu->insertMenu(first, makeExamples_(*menu));
        menu->insertSeparator(first);
    }
    menu->popup(event->globalPos());
}

void CoefficientEdit::focusInEvent(QFocusEvent* event) {
    entered_ = true;
    QLineEdit::focusInEvent(event);
    // Entered from the keyboard, by a focus move of the program or on activation: the next
    // keystroke replaces the whole value. A mouse press places the cursor instead.
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}

void CoefficientEdit::focusOutEvent(QFocusEvent* event) {
    QPointer<CoefficientEdit> alive(this);
    QLineEdit::focusOutEvent(event);
    if (alive && entered_) {
        // Switching windows keeps the edit entered; the focus comes back to it.
        if (event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason) {
            entered_ = false;
        }
        emit Left(this, event->reason());
    }
}

void CoefficientEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The edit never sees Enter; it moves on like Tab.
        event->accept();
        emit EnterPressed(this);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CoefficientEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit Clicked(this);
    }
}

} // namespace app
