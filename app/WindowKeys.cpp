// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowKeys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace app {

WindowKeys::WindowKeys(QWidget& window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

WindowKeys::~WindowKeys() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    auto* focused = qobject_cast<QWidget*>(watched);
    if (key == Qt::Key_F10 && keyEvent->modifiers() == Qt::ShiftModifier && focused &&
        focused->window() == &window_ && focused == QApplication::focusWidget()) {
        // The X11 platform makes a context menu of the menu key only.
        const QPoint centre = focused->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, focused->mapToGlobal(centre));
        QCoreApplication::sendEvent(focused, &menu);
        return true;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && button->window() == &window_ && button->hasFocus() &&
        (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // QPushButton itself takes Enter only when it is auto-default, which a button
        // outside a dialog is not.
        button->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
