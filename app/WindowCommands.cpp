// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include <string_view>

#include "HelpWindow.h"
#include "Language.h"
#include "PowerComparisonWindow.h"
#include "ProgramState.h"
#include "QtText.h"
#include "SignalFileCommands.h"
#include "analysis/ExampleSignals.h"
#include "analysis/ShownText.h"
#include "export/PictureExport.h"

namespace app {

namespace {

// A menu that shows the entries' explanations as tooltips.
QMenu* MakeMenu(QWidget* parent, const QString& title = QString()) {
    // The parent may be null, as for the examples menu, which a unique_ptr then owns; the tooltips
    // shown are the ones the actions set in Retranslate.
    auto* menu = new QMenu(title, parent);
    menu->setToolTipsVisible(true);
    return menu;
}

// An entry of `menu` that runs `command`: its text, key, tips and enabled state, and its
// own action, so the entry belongs to this menu alone. The key stays the command's: an
// action that only a context menu holds takes no key.
QAction* AddEntry(QMenu& menu, QAction* command) {
    // The entry is a child of the menu, so it is deleted with the menu; its text and tips are
    // copied once here and kept current by the connection below.
    auto* entry = new QAction(command->text(), &menu);
    entry->setShortcut(command->shortcut());
    entry->setToolTip(command->toolTip());
    entry->setStatusTip(command->statusTip());
    entry->setEnabled(command->isEnabled());
    // When FollowHistory disables undo_ because the history is empty, the panel menu's undo entry
    // greys out with it.
    QObject::connect(command, &QAction::enabledChanged, entry, &QAction::setEnabled);
    // A new language renames the command; its entries follow.
    QObject::connect(command, &QAction::changed, entry, [command, entry] {
        entry->setText(command->text());
        entry->setToolTip(command->toolTip());
        entry->setStatusTip(command->statusTip());
    });
    // The entry has no handler of its own: triggering it triggers the command, whose triggered
    // signal runs the command's function.
    QObject::connect(entry, &QAction::triggered, command, &QAction::trigger);
    menu.addAction(entry);
    return entry;
}

} // namespace

// The order matters: Retranslate needs files_ and the filled examples_, and NewExamplesMenu copies
// the title that Retranslate gives examplesMenu_.
WindowCommands::WindowCommands(QWidget& window, ProgramState& state, CommandScreen& screen)
    : window_(window), state_(state), screen_(screen) {
    // The texts come with Retranslate.
    const auto makeAction = [this](const QKeySequence& shortcut, auto command) {
        // Each action is a child of the window and added to it with WindowShortcut, so its key
        // works anywhere in the window even when no menu is open. Its text stays empty until
        // Retranslate.
        auto* action = new QAction(&window_);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // With this as the context object, the connection ends when this object is destroyed.
        connect(action, &QAction::triggered, this, command);
        window_.addAction(action);
        return action;
    };
    copy_ = makeAction(QKeySequence::Copy, [this] { CopyPicture(); });
    save_ = makeAction(QKeySequence::Save, [this] { SaveAs(); });
    print_ = makeAction(QKeySequence::Print, [this] { PrintPass(); });
    undo_ = makeAction(QKeySequence::Undo, [this] { UndoEntry(); });
    redo_ = makeAction(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { RedoEntry(); });
    comparison_ = makeAction(QKeySequence(Qt::Key_F2), [this] { ShowPowerComparison(); });
    help_ = makeAction(QKeySequence(Qt::Key_F1), [this] { ShowHelp(); });
    // An empty key sequence: the about command has no key.
    about_ = makeAction(QKeySequence(), [this] { ShowAbout(); });

    // This menu has no parent; addMenu below does not take ownership, so examplesMenu_ keeps it
    // alive.
    examplesMenu_.reset(MakeMenu(nullptr));
    const auto examples = analysis::ExampleSignals();
    for (std::size_t i = 0; i < examples.size(); ++i) {
        // Keys are numbered from 1 by position: the example at index 0 gets Ctrl+1, the one at
        // index 2 gets Ctrl+3.
        const auto key = static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(i));
        // The index is captured by value, so each action loads its own example.
        QAction* action = makeAction(QKeySequence(Qt::CTRL | key), [this, i] { LoadExample(i); });
        examplesMenu_->addAction(action);
        examples_.push_back(action);
    }
    // Called once for the state as it is now, then again on every CoefficientsChanged.
    FollowHistory();
    connect(&state_, &ProgramState::CoefficientsChanged, this, &WindowCommands::FollowHistory);
    files_ = std::make_unique<SignalFileCommands>(window_, state_, screen_);
    files_->FollowTeacherExamples(*examplesMenu_);

    // Unlike the panel menu, this menu holds the command actions themselves, so its entries are
    // the same objects the window's keys trigger.
    surfaceMenu_ = MakeMenu(&window_);
    surfaceMenu_->addAction(copy_);
    surfaceMenu_->addAction(save_);
    surfaceMenu_->addAction(print_);
    surfaceMenu_->addSeparator();
    surfaceMenu_->addMenu(examplesMenu_.get());
    surfaceMenu_->addAction(undo_);
    surfaceMenu_->addAction(redo_);
    surfaceMenu_->addSeparator();
    surfaceMenu_->addAction(files_->Open());
    surfaceMenu_->addMenu(files_->NewRecentMenu(surfaceMenu_));
    surfaceMenu_->addAction(files_->SaveSignal());
    surfaceMenu_->addSeparator();
    surfaceMenu_->addAction(comparison_);
    surfaceMenu_->addAction(help_);
    surfaceMenu_->addMenu(MakeLanguageMenu());
    surfaceMenu_->addAction(about_);

    panelMenu_ = MakeMenu(&window_);
    Retranslate(); // the panel's examples menu takes its title from the surface's
    panelExamplesMenu_ = NewExamplesMenu(*panelMenu_);
    panelMenu_->addMenu(panelExamplesMenu_);
    // The panel menu offers only the input-related commands, each as its own entry made by
    // AddEntry.
    AddEntry(*panelMenu_, undo_);
    AddEntry(*panelMenu_, redo_);
    panelMenu_->addSeparator();
    AddEntry(*panelMenu_, files_->Open());
    panelMenu_->addMenu(files_->NewRecentMenu(panelMenu_));
    AddEntry(*panelMenu_, files_->SaveSignal());
}

QMenu* WindowCommands::MakeLanguageMenu() {
    // Its title and entries read the same in every language.
    languageMenu_ = MakeMenu(&window_, LanguageMenuTitle());
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    // A QActionGroup is exclusive by default, so at most one language is checked.
    auto* group = new QActionGroup(languageMenu_);
    for (const UiLanguage language : {UiLanguage::German, UiLanguage::English}) {
        QAction* entry = languageMenu_->addAction(LanguageName(language));
        entry->setCheckable(true);
        entry->setActionGroup(group);
        connect(entry, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
        languages_.push_back({language, entry});
    }
    // The check marks are set from CurrentLanguage each time the menu opens, so they are right
    // however the language was last changed.
    connect(languageMenu_, &QMenu::aboutToShow, this, [this] {
        for (const auto& [language, entry] : languages_) {
            entry->setChecked(language == CurrentLanguage());
        }
    });
    return languageMenu_;
}

void WindowCommands::ChooseLanguage(UiLanguage language) {
    // The window is written anew in the new language: a refused entry keeps it as it is.
    if (!screen_.CheckPendingEntry()) {
        return;
    }
    // The choice is stored even when it matches the current language; SetLanguage runs only on a
    // real change, so choosing German while German is current only stores it.
    StoreLanguage(language);
    if (language != CurrentLanguage()) {
        SetLanguage(language); // every window hears of it and speaks anew
    }
}

void WindowCommands::Retranslate() {
    copy_->setText(QCoreApplication::translate("WindowCommands", "Bild und Tabelle kopieren"));
    save_->setText(QCoreApplication::translate("WindowCommands", "Speichern unter …"));
    print_->setText(QCoreApplication::translate("WindowCommands", "Drucken …"));
    undo_->setText(QCoreApplication::translate("WindowCommands", "Eingabe rückgängig"));
    redo_->setText(QCoreApplication::translate("WindowCommands", "Eingabe wiederherstellen"));
    comparison_->setText(
        QCoreApplication::translate("WindowCommands", "Leistungsbegriffe im Vergleich"));
    help_->setText(QCoreApplication::translate("WindowCommands", "Hilfe"));
    about_->setText(QCoreApplication::translate("WindowCommands", "Über TERVALONDA"));
    examplesMenu_->setTitle(QCoreApplication::translate("WindowCommands", "Beispiele"));
    // This is null on the call from the constructor, which runs before the panel's examples menu
    // exists; later calls copy the surface menu's title.
    if (panelExamplesMenu_) {
        panelExamplesMenu_->setTitle(examplesMenu_->title());
    }
    const auto examples = analysis::ExampleSignals();
    // The loop is bounded by both lists, so texts are only set for actions that were made.
    for (std::size_t i = 0; i < examples.size() && i < examples_.size(); ++i) {
        // ShownText takes C strings, so each field is first copied into a std::string to get a
        // null-terminated one.
        const std::string name(examples[i].Name);
        const std::string explanation(examples[i].Explanation);
        // Setting text or tips emits the action's changed signal, which AddEntry's connection
        // passes on to the entries copied from it.
        examples_[i]->setText(FromUtf8(analysis::ShownText("ExampleSignals", name.c_str())));
        const QString tip = FromUtf8(analysis::ShownText("ExampleSignals", explanation.c_str()));
        examples_[i]->setToolTip(tip);
        examples_[i]->setStatusTip(tip);
    }
    files_->Retranslate();
}

WindowCommands::~WindowCommands() = default;

// Each call builds a new menu owned by owner, with its own entries that follow the example
// actions.
QMenu* WindowCommands::NewExamplesMenu(QMenu& owner) const {
    QMenu* menu = MakeMenu(&owner, examplesMenu_->title());
    for (QAction* example : examples_) {
        AddEntry(*menu, example);
    }
    files_->FollowTeacherExamples(*menu);
    return menu;
}

void WindowCommands::FollowHistory() {
    undo_->setEnabled(state_.CanUndo());
    redo_->setEnabled(state_.CanRedo());
}

// Copy, save and print go through this check; without a drawn pass they show the explanation and
// do nothing.
bool WindowCommands::HasShownPass() {
    if (state_.ShownPass()) {
        return true;
    }
    screen_.ShowMessage(QCoreApplication::translate(
        "WindowCommands", "Es ist noch nichts gezeichnet, das ausgegeben werden "
                          "könnte.\r\rZeichnen Sie zuerst mit „Rechnen“ oder einer "
                          "der Leistungs-Schaltflächen."));
    return false;
}

void WindowCommands::CopyPicture() {
    // The entry gate runs first, and the || stops at a refusal, so the user sees only the refusal
    // and not also the nothing-drawn message.
    if (!screen_.CheckPendingEntry() || !HasShownPass()) {
        return;
    }
    QGuiApplication::clipboard()->setMimeData(
        MakeClipboardData(screen_.Picture(), *state_.ShownPass()));
}

void WindowCommands::SaveAs() {
    if (!screen_.CheckPendingEntry() || !HasShownPass()) {
        return;
    }
    const QString path = screen_.ChooseSaveFileName();
    if (!path.isEmpty()) {
        SaveTo(path);
    }
}

// Unlike SaveAs, this asks nothing and passes no entry gate; it returns the error text, empty on
// success. An error from the export is also shown, while the nothing-drawn text is only returned.
QString WindowCommands::SaveTo(const QString& path) {
    if (!state_.ShownPass()) {
        return QCoreApplication::translate("WindowCommands", "Es ist noch nichts gezeichnet.");
    }
    // The export format is chosen from the path's file name, and the export gets today's date.
    const QString error = WriteExport(FormatOfFileName(path), path, *state_.ShownPass(),
                                      screen_.Picture(), QDate::currentDate());
    if (!error.isEmpty()) {
        screen_.ShowMessage(error);
    }
    return error;
}

void WindowCommands::PrintPass() {
    if (!screen_.CheckPendingEntry() || !HasShownPass()) {
        return;
    }
    // The printer dialog is passed in as a callback, so PrintOnePage asks the screen for the
    // printer and gets false when the user cancels.
    const QString error =
        PrintOnePage(*state_.ShownPass(), QDate::currentDate(),
                     [this](QPrinter& printer) { return screen_.ChoosePrinterFor(printer); });
    if (!error.isEmpty()) {
        screen_.ShowMessage(error);
    }
}

void WindowCommands::LoadExample(std::size_t index) {
    const auto examples = analysis::ExampleSignals();
    // An index out of range returns before the gate is asked, so no refusal is shown for it.
    if (index >= examples.size() || !screen_.CheckPendingEntry()) {
        return;
    }
    state_.SetCoefficients({examples[index].Voltage, examples[index].Current});
}

void WindowCommands::UndoEntry() {
    if (screen_.CheckPendingEntry()) {
        state_.Undo();
    }
}

void WindowCommands::RedoEntry() {
    if (screen_.CheckPendingEntry()) {
        state_.Redo();
    }
}

void WindowCommands::ShowHelp() {
    if (!screen_.CheckPendingEntry()) {
        return;
    }
    // The help window is made on first use as a child of the window; later calls show the same one
    // again, raised and activated.
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(&window_);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void WindowCommands::ShowAbout() {
    if (!screen_.CheckPendingEntry()) {
        return;
    }
    // QMessageBox::about is modal and returns once the box is closed.
    QMessageBox::about(&window_, QCoreApplication::translate("WindowCommands", "Über TERVALONDA"),
                       AboutText());
}

void WindowCommands::ShowPowerComparison() {
    if (!screen_.CheckPendingEntry()) {
        return;
    }
    // Made once with the program state and reused, like the help window.
    if (!comparisonWindow_) {
        comparisonWindow_ = new PowerComparisonWindow(state_, &window_);
    }
    comparisonWindow_->show();
    comparisonWindow_->raise();
    comparisonWindow_->activateWindow();
}

} // namespace app
