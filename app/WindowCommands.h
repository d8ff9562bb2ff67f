// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's commands beyond its buttons, as actions with their shortcuts, and the
// context menus made of them: the drawing surface's, the input panels' and the examples'
// submenu that the edits put at the top of their own menus.

#include <QKeySequence>
#include <QPoint>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace app {

class TForm1;

class WindowCommands {
public:
    explicit WindowCommands(TForm1& form);
    ~WindowCommands();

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

    // "Beispiele", one entry per example with its explanation as tooltip and status text.
    QMenu* ExamplesMenu() const { return examplesMenu_.get(); }

    // The drawing surface's menu: copy, save, print, the examples, undo and redo, the
    // comparison of power definitions, help and about.
    std::unique_ptr<QMenu> SurfaceMenu() const;
    // An input panel's menu: the examples, undo and redo.
    std::unique_ptr<QMenu> PanelMenu() const;

    // Undo and redo are offered only where there is a step to take.
    void SetUndoRedo(bool canUndo, bool canRedo);

private:
    TForm1& form_;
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
};

} // namespace app
