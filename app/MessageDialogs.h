// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal message dialogs of the program. The window gets the service by injection, so
// tests can record the dialogs instead of showing them.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace app {

class MessageDialogs {
public:
    virtual ~MessageDialogs() = default;

    // A refusal's text around the entry it quotes; lines separated by a bare CR.
    using QuotingText = std::function<QString(const QString& quotedEntry)>;

    // An entry refused: error dialog "Fehler", centred on the screen, showing `text(entry)`.
    // An entry too long for the dialog to fit on the screen is quoted shortened in its
    // middle (ShortenedInTheMiddle), as long as the dialog needs it to fit.
    virtual void ShowError(const QString& entry, const QuotingText& text) = 0;

    // Remarks and the validity notice: information dialog "Informationen" whose frame's
    // top-left corner is at `topLeft` in screen pixels. Lines separated by a bare CR.
    virtual void ShowInformation(const QString& text, QPoint topLeft) = 0;

protected:
    MessageDialogs() = default;
    MessageDialogs(const MessageDialogs&) = default;
    MessageDialogs& operator=(const MessageDialogs&) = default;
};

// The real dialogs: QMessageBox with a single "OK" button, modal over `parentWindow`.
class QtMessageDialogs final : public MessageDialogs {
public:
    explicit QtMessageDialogs(QWidget* parentWindow = nullptr) : parentWindow_(parentWindow) {}

    // The window the dialogs belong to; activation returns to it when a dialog closes.
    void SetParentWindow(QWidget* parentWindow) { parentWindow_ = parentWindow; }

    void ShowError(const QString& entry, const QuotingText& text) override;
    void ShowInformation(const QString& text, QPoint topLeft) override;

private:
    QPointer<QWidget> parentWindow_;
};

// Qt's label breaks lines at "\n"; the program's texts use a bare CR.
QString DialogText(const QString& text);

// `text` with only `kept` of its characters: the first half of them, "…", the second half
// (the odd one at the front). A character made of two UTF-16 units is kept or cut whole.
QString ShortenedInTheMiddle(const QString& text, qsizetype kept);

} // namespace app
