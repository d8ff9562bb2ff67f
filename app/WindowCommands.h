// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's commands beyond its buttons: copy, save, print, the examples, undo and redo,
// opening and saving files (SignalFileCommands), help, about and the comparison of power
// definitions. Each is an action with its shortcut in the window, and each works on the
// program's state and on the little it needs from the screen (CommandScreen). The context
// menus are made of them, each menu once.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Language.h"

class QAction;
class QImage;
class QMenu;
class QPrinter;
class QWidget;

namespace app {

class HelpWindow;
class PowerComparisonWindow;
class ProgramState;
class SignalFileCommands;

// The title and the one-line comment written into a signal file.
struct SignalDetails {
    QString title;
    QString comment;
    friend bool operator==(const SignalDetails&, const SignalDetails&) = default;
};

// What the commands need from the screen they run on.
class CommandScreen {
public:
    virtual ~CommandScreen() = default;

    // The entry gate: false, after its refusal has been shown, when an entry nobody has
    // checked yet is refused; the command then does nothing.
    virtual bool CheckPendingEntry() = 0;
    // The file to save to; empty when the user cancels.
    virtual QString ChooseSaveFileName() = 0;
    // Sets `printer` up as the user chooses; false when the user cancels.
    virtual bool ChoosePrinterFor(QPrinter& printer) = 0;
    // The files to open, chosen starting in `folder`; empty when the user cancels.
    virtual QStringList ChooseFilesToOpen(const QString& folder) = 0;
    // The signal file to save to, `suggested` filled in; empty when the user cancels.
    virtual QString ChooseSignalFileToSave(const QString& suggested) = 0;
    // Title and comment for the file about to be written, `suggested` filled in; nothing
    // when the user cancels.
    virtual std::optional<SignalDetails> AskSignalDetails(const SignalDetails& suggested) = 0;
    // An information dialog at the dialogs' place beside the window.
    virtual void ShowMessage(const QString& text) = 0;
    // An error dialog ("Fehler"): a file could not be opened or saved. Lines separated by a
    // bare CR.
    virtual void ShowError(const QString& text) = 0;
    // The drawing surface as it stands, at the screen's resolution.
    virtual const QImage& Picture() = 0;

protected:
    CommandScreen() = default;
    CommandScreen(const CommandScreen&) = default;
    CommandScreen& operator=(const CommandScreen&) = default;
};

class WindowCommands final : public QObject {
    Q_OBJECT
public:
    // The commands of `window`, whose shortcuts they take and over which their windows and
    // boxes open. `state` and `screen` must outlive them.
    WindowCommands(QWidget& window, ProgramState& state, CommandScreen& screen);
    ~WindowCommands() override;

    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    QAction* Copy() const { return copy_; }
    QAction* Save() const { return save_; }
    QAction* Print() const { return print_; }
    QAction* Undo() const { return undo_; }
    QAction* Redo() const { return redo_; }
    QAction* Comparison() const { return comparison_; }
    QAction* Help() const { return help_; }
    QAction* About() const { return about_; }
    const std::vector<QAction*>& Examples() const { return examples_; }
    // Opening and saving files, the recent files and the teacher's own examples.
    SignalFileCommands& Files() const { return *files_; }

    // The context menus. A screen reader finds an entry in the one menu that holds it, so
    // no entry stands in two menus: where a command appears again, the menu has an entry
    // of its own that runs it, enabled when the command is.
    //
    // Menus whose entries change (the recent files, the teacher's examples) are updated in
    // place, never made anew, so a screen reader keeps what it found.
    //
    // The drawing surface's menu: copy, save, print; the examples, undo and redo; open, the
    // recent files, save the signal; the comparison of power definitions, help and about.
    QMenu* SurfaceMenu() const { return surfaceMenu_; }
    // The examples' submenu of the surface's menu: the built-in examples' own actions, then
    // the teacher's examples.
    QMenu* ExamplesMenu() const { return examplesMenu_.get(); }
    // An input panel's menu: the examples, undo and redo; open, the recent files, save the
    // signal.
    QMenu* PanelMenu() const { return panelMenu_; }
    // "Beispiele" for one opening of an edit's menu, a child of `owner` that goes with it.
    QMenu* NewExamplesMenu(QMenu& owner) const;

    // The commands. Each checks a pending entry first and does nothing when it is refused.
    void CopyPicture();                  // picture and table to the clipboard
    void SaveAs();                       // asks for a file, then saves the pass
    void PrintPass();                    // the print dialog, then one page
    void LoadExample(std::size_t index); // replaces all 14 coefficients
    void UndoEntry();                    // the last coefficient change back
    void RedoEntry();
    void ShowHelp();
    void ShowAbout();
    void ShowPowerComparison();

    // The texts of the actions and menus in the language just set (the window calls it on
    // Qt's LanguageChange).
    void Retranslate();

    // "Sprache – Language": the choice of language, kept in the settings and applied at once
    // (after the pending entry is checked, as for every command).
    QMenu* LanguageMenu() const { return languageMenu_; }
    void ChooseLanguage(UiLanguage language);

    // Saves the shown pass; the format follows the name's suffix. Empty on success, else
    // what went wrong (also shown to the user).
    QString SaveTo(const QString& path);

private:
    // False, after saying so, when nothing is drawn to copy, save or print.
    bool HasShownPass();
    // Undo and redo are offered only where there is a step to take.
    void FollowHistory();
    QMenu* MakeLanguageMenu();

    QWidget& window_;
    ProgramState& state_;
    CommandScreen& screen_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
    QAction* undo_;
    QAction* redo_;
    QAction* comparison_;
    QAction* help_;
    QAction* about_;
    std::vector<QAction*> examples_;
    std::unique_ptr<QMenu> examplesMenu_;
    QMenu* surfaceMenu_;
    QMenu* panelMenu_;
    QMenu* panelExamplesMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    std::vector<std::pair<UiLanguage, QAction*>> languages_;
    std::unique_ptr<SignalFileCommands> files_;
    QPointer<HelpWindow> helpWindow_;
    QPointer<PowerComparisonWindow> comparisonWindow_;
};

} // namespace app
