// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryGate.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <string>
#include <string_view>
#include <utility>

#include "CoefficientEdit.h"
#include "MessageDialogs.h"
#include "ProgramState.h"
#include "QtText.h"
#include "SignalFileCommands.h"
#include "analysis/EntryReader.h"

namespace app {

namespace {

std::string RefusalText(analysis::EntryOutcome outcome, std::string_view normalizedText) {
    switch (outcome) {
    case analysis::EntryOutcome::Overflow:
        return analysis::OverflowMessage(normalizedText);
    case analysis::EntryOutcome::OutOfRange:
        return analysis::OutOfRangeMessage(normalizedText);
    case analysis::EntryOutcome::NotANumber:
    case analysis::EntryOutcome::Accepted:
        break;
    }
    return analysis::InvalidCharactersMessage(normalizedText);
}

// The widget that a press at `position` of `target` gives the focus to, as Qt decides it
// for the policy (ClickFocus for a button press, WheelFocus for the wheel): the first one
// up from the target that takes the focus that way, short of the window and of a widget
// that holds the focus already. Null when the press leaves the focus where it is.
QWidget* FocusTakerOfPress(QWidget* target, QPoint position, Qt::FocusPolicy policy) {
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        const QWidget* proxy = widget->focusProxy() ? widget->focusProxy() : widget;
        if (widget->isEnabled() && widget->rect().contains(position) &&
            (widget->focusPolicy() & policy) == policy &&
            (proxy->focusPolicy() & policy) == policy) {
            return widget;
        }
        if (widget->isWindow() || proxy->hasFocus()) {
            return nullptr;
        }
        position += widget->pos();
    }
    return nullptr;
}

// Whether `object` is `ancestor` or one of its descendants in the object tree.
bool IsPartOf(const QObject* object, const QObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

EntryGate::EntryGate(QWidget& window, std::vector<CoefficientEdit*> edits, ProgramState& state,
                     MessageDialogs& dialogs)
    : window_(window), edits_(std::move(edits)), state_(state), dialogs_(dialogs) {
    QCoreApplication::instance()->installEventFilter(this);
}

EntryGate::~EntryGate() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EntryGate::AcceptEdit(CoefficientEdit& edit) {
    analysis::Coefficients coefficients = state_.Coefficients();
    if (!edit.ShowsProgramText()) {
        const analysis::EntryResult entry = analysis::ReadEntry(edit.text().toStdString());
        if (entry.outcome != analysis::EntryOutcome::Accepted) {
            refusalShown_ = true;
            dialogs_.ShowError(FromUtf8(entry.normalizedText),
                               [outcome = entry.outcome](const QString& quoted) {
                                   return FromUtf8(RefusalText(outcome, quoted.toStdString()));
                               });
            refusalShown_ = false;
            edit.setFocus(Qt::OtherFocusReason);
            return false;
        }
        analysis::SignalSpectrum& signal =
            edit.IsVoltage() ? coefficients.Voltage : coefficients.Current;
        analysis::FieldOf(signal, edit.Field()) = analysis::ValueToStore(edit.Field(), entry.value);
    }
    state_.SetCoefficients(coefficients);
    return true;
}

CoefficientEdit* EntryGate::PendingEdit() const {
    // Only the edit with the focus takes typing, so at most one holds an entry; the
    // window's focus is asked, which outlives a deactivation.
    CoefficientEdit* pending = nullptr;
    for (CoefficientEdit* edit : edits_) {
        if (!edit->ShowsProgramText() && (!pending || edit == window_.focusWidget())) {
            pending = edit;
        }
    }
    return pending;
}

bool EntryGate::CheckPendingEntry() {
    if (refusalShown_) {
        return false;
    }
    CoefficientEdit* pending = PendingEdit();
    return !pending || AcceptEdit(*pending);
}

void EntryGate::EditLeft(CoefficientEdit& edit, Qt::FocusReason reason) {
    // Another window taking the activation, a popup, or the window closing does not move
    // the focus between the window's controls.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || closing_ ||
        !window_.isVisible()) {
        return;
    }
    // Qt moves the focus for a mouse press delivered straight to a widget before any
    // filter sees the press; refused here, that press is stopped when it arrives.
    if (!AcceptEdit(edit) && reason == Qt::MouseFocusReason) {
        gestureStopped_ = true;
    }
}

bool EntryGate::eventFilter(QObject* watched, QEvent* event) {
    return StopsInput(watched, event) || QObject::eventFilter(watched, event);
}

bool EntryGate::StopsInput(QObject* watched, QEvent* event) {
    if (refusalShown_ || closing_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return StopsPointer(watched, static_cast<QSinglePointEvent*>(event));
    case QEvent::ContextMenu: {
        // A context menu acts on the control it opens on. The pending edit's own menu
        // edits that edit, which has the focus.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_) {
            return false;
        }
        if (gestureStopped_ &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse) {
            return true;
        }
        const CoefficientEdit* pending = PendingEdit();
        if (!pending || pending == widget || pending->isAncestorOf(widget)) {
            return false;
        }
        return !CheckPendingEntry();
    }
    case QEvent::Drop: {
        // Text dropped into an edit is that edit's entry: it takes the focus first, as a
        // click would, after the entry being left has been checked. Files dropped anywhere
        // are opened, which checks the entry itself.
        auto* edit = qobject_cast<CoefficientEdit*>(watched);
        if (!edit || edit->window() != &window_ || edit == window_.focusWidget() ||
            !DroppedFiles(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) {
            return false;
        }
        if (!CheckPendingEntry()) {
            return true;
        }
        edit->setFocus(Qt::MouseFocusReason);
        return false;
    }
    case QEvent::Shortcut:
        // A window command by key. A key that the focused edit claims for itself (Ctrl+C
        // copies its text) arrives as ShortcutOverride and then as a key press in that
        // edit; only a key it leaves to the window becomes this event.
        return IsPartOf(watched, &window_) && !CheckPendingEntry();
    default:
        return false;
    }
}

bool EntryGate::StopsPointer(QObject* watched, QSinglePointEvent* event) {
    // Qt moves the focus for a press before the widget's own filters see it, so the press
    // is caught where it enters the window. One delivered straight to a widget is caught
    // there; if it moved the focus, EditLeft has checked the entry already.
    const bool enteringWindow = watched == window_.windowHandle();
    auto* widget = enteringWindow ? nullptr : qobject_cast<QWidget*>(watched);
    if (!enteringWindow && (!widget || widget->window() != &window_)) {
        return false;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && enteringWindow) {
        gestureStopped_ = false; // a new gesture
    }
    if (gestureStopped_ && type != QEvent::Wheel) {
        if (event->buttons() == Qt::NoButton && type != QEvent::MouseButtonPress) {
            gestureStopped_ = false; // its last button is up
            return type != QEvent::MouseMove;
        }
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::Wheel) {
        return false;
    }
    const CoefficientEdit* pending = PendingEdit();
    if (!pending) {
        return false;
    }
    QPoint position = event->position().toPoint();
    QWidget* target = widget;
    if (enteringWindow) {
        target = window_.childAt(position);
        if (!target) {
            target = &window_;
        }
        position = target->mapFrom(&window_, position);
    }
    // A press that leaves the focus where it is (on a label, a panel or the drawing
    // surface) neither leaves the edit nor reaches a control.
    const QWidget* taker = FocusTakerOfPress(
        target, position, type == QEvent::Wheel ? Qt::WheelFocus : Qt::ClickFocus);
    if (!taker || taker == pending || CheckPendingEntry()) {
        return false;
    }
    gestureStopped_ = type != QEvent::Wheel;
    return true;
}

} // namespace app
