#include "CoefficientEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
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
