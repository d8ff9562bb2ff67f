// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window: the two input panels on the left, the drawing surface to their
// right and the row of command buttons along the bottom. It owns the program's state,
// shows it, paints the picture of the last pass and runs the buttons' commands; the entry
// gate (EntryGate) and the commands of its menus and keys (WindowCommands, with the file
// commands of SignalFileCommands) are units of their own that it wires up. Files dropped onto
// the window are opened as "Öffnen" opens them.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "FormLayout.h"
#include "ProgramState.h"
#include "WindowCommands.h"
#include "diagrams/ColorScheme.h"

class QPrinter;

namespace app {

class CoefficientEdit;
class EntryGate;
class MessageDialogs;
class QtCanvas;
class WindowKeys;

class TForm1 final : public QWidget, private CommandScreen {
    Q_OBJECT
public:
    explicit TForm1(MessageDialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The program's state; it lives as long as the window.
    ProgramState& State() { return state_; }
    const ProgramState& State() const { return state_; }

    // The drawing surface as it stands, everything drawn so far included.
    const QImage& Picture() override;

    // Writes the value labels and all 14 edits from the store and its effective values,
    // and clears the drawing surface.
    void UpdateEffectiveValues();

    // The drawing pass: brings the window to the front, refreshes the panels and clears the
    // surface, draws, then shows the validity notice; returns when the notice is closed.
    void DrawDiagrams();

    // The entry gate, for a command that input does not reach through it: false, after the
    // refusal has been shown, when the pending entry is refused (EntryGate).
    bool CheckPendingEntry() override;

    // The file "Speichern unter" saves to ("" when the user cancels) and the printer
    // "Drucken" prints on (false when cancelled). The real dialogs by default; tests put
    // their own.
    std::function<QString()> ChooseSaveFile;
    std::function<bool(QPrinter&)> ChoosePrinter;
    // The files "Öffnen" opens (starting in the folder given), the file "Signal speichern"
    // writes (the suggested one given) and the title and comment it asks for after that;
    // empty or nothing when the user cancels. The real dialogs by default.
    std::function<QStringList(const QString& folder)> ChooseOpenFiles;
    std::function<QString(const QString& suggested)> ChooseSignalSaveFile;
    std::function<std::optional<SignalDetails>(const SignalDetails& suggested)> AskTitleAndComment;

    // Opens the files as "Öffnen" does (the command line, a drop): signal files into the
    // edits, the others to the measurements' opener (SignalFileCommands::OpenMeasurements).
    void OpenFiles(const QStringList& paths);

    // The window's commands as actions, with their shortcuts, and its context menus.
    WindowCommands& Commands() { return *commands_; }

    // Button handlers.
    void Bzeichnen_rechnenClick();
    void BwirkClick();
    void BfeldClick();
    void BverzClick();
    void BscheinClick();
    void BinvertierClick();
    void BendeClick();

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void FormCreate();
    void ApplyColorScheme();
    void FitOuterSize();
    void ReadDecimalSeparator();
    // Every text of the window and its menus in the language just set.
    void Retranslate();
    void DescribeEmptySurface();
    // The pass without its notice (a change of language redraws what was shown); returns
    // BalanceValid, which chooses the notice.
    bool DrawWithoutNotice();

    void WritePanel(InputPanel& panel, const analysis::SignalSpectrum& signal,
                    const analysis::EffectiveValues& values, std::string_view unit);

    void click_focus(CoefficientEdit* edit);
    void ext_key(CoefficientEdit* edit);
    void ext_exit(CoefficientEdit* edit, Qt::FocusReason reason);

    void RunPowerCommand(bool diagrams::PowerHighlight::*flag, std::string_view remarks);
    QPoint DialogPosition() const;

    void BringToFront();
    void ShowValidityNotice(bool balanceValid);

    // What the commands need from the screen.
    QString ChooseSaveFileName() override;
    bool ChoosePrinterFor(QPrinter& printer) override;
    QStringList ChooseFilesToOpen(const QString& folder) override;
    QString ChooseSignalFileToSave(const QString& suggested) override;
    std::optional<SignalDetails> AskSignalDetails(const SignalDetails& suggested) override;
    void ShowMessage(const QString& text) override;
    void ShowError(const QString& text) override;

    // A drag that carries files: taken by the window wherever it is dragged to, an edit
    // included; dropped, they are opened once the drop is over. False for other drags.
    bool TakeFileDrag(QEvent* event);

    MessageDialogs& dialogs_;
    ProgramState state_;

    QImage picture_; // null until something is drawn on it
    std::unique_ptr<QtCanvas> canvas_;

    InputPanel voltagePanel_;
    InputPanel currentPanel_;
    CommandButtons buttons_;
    QWidget* surface_ = nullptr; // the drawing surface's place, for screen readers

    std::unique_ptr<EntryGate> gate_;
    std::unique_ptr<WindowKeys> keys_;
    std::unique_ptr<WindowCommands> commands_;

    bool outerSizeFitted_ = false;
};

} // namespace app
