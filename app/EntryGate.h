// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gate in front of an entry nobody has checked yet. An edit whose text is not the text
// the program wrote holds such an entry; whatever leaves that edit or acts elsewhere in the
// window checks it first, as leaving the edit would (AcceptEdit). A refused entry shows its
// error once, keeps its text and the focus, and stops the action that ran into it.
//
// The gate watches every input event of the application before Qt moves the focus for it:
// presses that move the focus, context menus, text dropped into an edit and shortcuts of the
// window. A command
// that input does not reach that way calls CheckPendingEntry first itself.

#include <QObject>
#include <QPoint>

#include <vector>

class QSinglePointEvent;
class QWidget;

namespace app {

class CoefficientEdit;
class MessageDialogs;
class ProgramState;

class EntryGate final : public QObject {
    Q_OBJECT
public:
    // The gate of `window`, whose coefficient edits are `edits`; accepted entries go into
    // `state`, refusals are shown through `dialogs`. Everything must outlive the gate.
    EntryGate(QWidget& window, std::vector<CoefficientEdit*> edits, ProgramState& state,
              MessageDialogs& dialogs);
    ~EntryGate() override;

    EntryGate(const EntryGate&) = delete;
    EntryGate& operator=(const EntryGate&) = delete;

    // Checks the pending entry, if there is one. False when it was refused: its error has
    // been shown, the focus is back in its edit, and the caller must not act. True when the
    // entry was stored or there was none.
    bool CheckPendingEntry();

    // Reads, checks and stores the edit's entry. An edit that shows the program's text
    // stores the value it shows as it is held: re-reading six digits would quietly round
    // what the user entered. Either way the store is refreshed, which clears the surface.
    // A refusal shows its error and gives the focus back to the edit. True when stored.
    bool AcceptEdit(CoefficientEdit& edit);

    // The focus left `edit` for `reason`: its entry is accepted or refused, unless the
    // focus only went to another window or a popup, or the window is closing or hidden.
    void EditLeft(CoefficientEdit& edit, Qt::FocusReason reason);

    // The window closes: nothing is checked from now on.
    void WindowClosing() { closing_ = true; }

    // The edit that holds an entry nobody has checked yet; null when there is none.
    CoefficientEdit* PendingEdit() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool StopsInput(QObject* watched, QEvent* event);
    bool StopsPointer(QObject* watched, QSinglePointEvent* event);

    QWidget& window_;
    std::vector<CoefficientEdit*> edits_;
    ProgramState& state_;
    MessageDialogs& dialogs_;

    // A refusal's dialog is up: nothing else is checked meanwhile.
    bool refusalShown_ = false;
    // A refusal stopped the mouse press of the gesture under way: the rest of it (release,
    // moves, the double click, the context menu it opens) is swallowed, not checked again.
    bool gestureStopped_ = false;
    bool closing_ = false;
};

} // namespace app
