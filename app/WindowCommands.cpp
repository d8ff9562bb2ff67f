// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowCommands.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include <cstddef>

#include "Unit1.h"
#include "analysis/ExampleSignals.h"

namespace app {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Handler>
QAction* MakeAction(TForm1& form, const QString& text, const QKeySequence& shortcut,
                    Handler handler) {
    auto* action = new QAction(text, &form);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &form, handler);
    form.addAction(action);
    return action;
}

} // namespace

WindowCommands::WindowCommands(TForm1& form)
    : form_(form), copy_(MakeAction(form, QStringLiteral("Bild und Tabelle kopieren"),
                                    QKeySequence::Copy, [&form] { form.CopyPicture(); })),
      save_(MakeAction(form, QStringLiteral("Speichern unter …"), QKeySequence::Save,
                       [&form] { form.SaveAs(); })),
      print_(MakeAction(form, QStringLiteral("Drucken …"), QKeySequence::Print,
                        [&form] { form.Print(); })),
      undo_(MakeAction(form, QStringLiteral("Eingabe rückgängig"), QKeySequence::Undo,
                       [&form] { form.UndoEntry(); })),
      redo_(MakeAction(form, QStringLiteral("Eingabe wiederherstellen"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                       [&form] { form.RedoEntry(); })),
      comparison_(MakeAction(form, QStringLiteral("Leistungsbegriffe im Vergleich"),
                             QKeySequence(Qt::Key_F2), [&form] { form.ShowPowerComparison(); })),
      help_(MakeAction(form, QStringLiteral("Hilfe"), QKeySequence(Qt::Key_F1),
                       [&form] { form.ShowHelp(); })),
      about_(MakeAction(form, QStringLiteral("Über TERVALONDA"), QKeySequence(),
                        [&form] { form.ShowAbout(); })),
      examplesMenu_(std::make_unique<QMenu>(QStringLiteral("Beispiele"))) {
    examplesMenu_->setToolTipsVisible(true);
    const auto examples = analysis::ExampleSignals();
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const auto key = static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(i));
        QAction* action = MakeAction(form, FromUtf8(examples[i].Name), QKeySequence(Qt::CTRL | key),
                                     [&form, i] { form.LoadExample(i); });
        action->setToolTip(FromUtf8(examples[i].Explanation));
        action->setStatusTip(FromUtf8(examples[i].Explanation));
        examplesMenu_->addAction(action);
        examples_.push_back(action);
    }
    SetUndoRedo(false, false);
}

WindowCommands::~WindowCommands() = default;

std::unique_ptr<QMenu> WindowCommands::SurfaceMenu() const {
    auto menu = std::make_unique<QMenu>(&form_);
    menu->setToolTipsVisible(true);
    menu->addAction(copy_);
    menu->addAction(save_);
    menu->addAction(print_);
    menu->addSeparator();
    menu->addMenu(examplesMenu_.get());
    menu->addAction(undo_);
    menu->addAction(redo_);
    menu->addSeparator();
    menu->addAction(comparison_);
    menu->addAction(help_);
    menu->addAction(about_);
    return menu;
}

std::unique_ptr<QMenu> WindowCommands::PanelMenu() const {
    auto menu = std::make_unique<QMenu>(&form_);
    menu->setToolTipsVisible(true);
    menu->addMenu(examplesMenu_.get());
    menu->addAction(undo_);
    menu->addAction(redo_);
    return menu;
}

void WindowCommands::SetUndoRedo(bool canUndo, bool canRedo) {
    undo_->setEnabled(canUndo);
    redo_->setEnabled(canRedo);
}

} // namespace app
