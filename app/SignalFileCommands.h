// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files: saving the 14 coefficients as a signal file, opening a signal file or a measurement
// (the content decides), the recently opened files and the teacher's own examples. One
// opening command serves the "Öffnen" dialog, the recent files, a drop onto the window and
// the command line; like every command it waits for the entry gate first.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "RecentFiles.h"
#include "WindowCommands.h"
#include "analysis/SignalFile.h"
#include "analysis/SignalFolder.h"

class QAction;
class QMenu;
class QMimeData;
class QWidget;

namespace app {

class ProgramState;

class SignalFileCommands final : public QObject {
    Q_OBJECT
public:
    // The commands of `window`, whose shortcuts they take. `state` and `screen` must outlive
    // them.
    SignalFileCommands(QWidget& window, ProgramState& state, CommandScreen& screen);
    ~SignalFileCommands() override;

    // The texts of the actions and menus in the language just set.
    void Retranslate();

    SignalFileCommands(const SignalFileCommands&) = delete;
    SignalFileCommands& operator=(const SignalFileCommands&) = delete;

    QAction* Open() const { return open_; }             // "Öffnen …", Ctrl+O
    QAction* SaveSignal() const { return saveSignal_; } // "Signal speichern …", Ctrl+Shift+S

    // Where files that are not signal files go: called with the files of one request (the
    // dialog's choice, a drop, the command line, a recent file), in their order, each an
    // existing file given by its absolute path, after the entry gate has let the request
    // through. Returns those it has opened, which go into the recent files at once; it
    // tells the user about the others itself. One that opens a file later (read on a
    // thread) returns nothing for it and calls NoteOpenedFile once it is shown. By default
    // all are refused with one message.
    std::function<QStringList(const QStringList& paths)> OpenMeasurements;
    // A file opened by other means than these commands: it becomes the newest recent file.
    void NoteOpenedFile(const QString& path);

    // "Zuletzt geöffnet" for a menu of `parent`: up to eight entries, kept true in place as
    // the list changes. Disabled while the list is empty.
    QMenu* NewRecentMenu(QWidget* parent);
    // Puts the teacher's examples at the end of `examples`, after a separator, and keeps
    // them there up to date (read again whenever the menu opens) for as long as it lives.
    void FollowTeacherExamples(QMenu& examples);

    // The commands. Each checks a pending entry first and does nothing when it is refused.
    void OpenChosenFiles();                     // the "Öffnen" dialog, then OpenFiles
    void OpenFiles(const QStringList& paths);   // each path in turn
    void SaveSignalAs();                        // file dialog, title and comment, then save
    void LoadTeacherExample(std::size_t index); // as listed in TeacherExamples()

    // Writes the store's coefficients to `path` at once (QSaveFile: the old file stays
    // whole until the new one is complete). Empty on success, else what went wrong (also
    // shown to the user).
    QString SaveSignalTo(const QString& path, const SignalDetails& details);

    // The user's own examples folder: tervalonda/Beispiele in the user's data folder
    // (XDG_DATA_HOME). Only this one folder is listed: the examples installed with the
    // program are the built-in ones again, for copying.
    static QString TeacherExamplesFolder();
    // The folder read afresh and every menu that follows it brought up to date.
    void RefreshTeacherExamples();
    // As last read.
    const analysis::SignalFolderListing& TeacherExamples() const { return teacherExamples_; }

    RecentFiles& Recent() { return recent_; }
    // Every recent menu shows the list as it stands.
    void FollowRecentFiles();

private:
    // A menu whose last entries follow a changing list.
    struct FollowingMenu {
        QPointer<QMenu> menu;
        QAction* separator = nullptr;
        std::vector<QAction*> entries;
    };

    void OpenFilesPastTheGate(const QStringList& paths);
    bool IsSignalFile(const QString& path) const;
    void LoadSignalFile(const QString& path);
    void FileGone(const QString& path);
    QStringList RefuseMeasurements(const QStringList& paths);
    void Remember(const QString& path, const analysis::SignalFile& content);
    QString SuggestedSaveFile() const;
    SignalDetails SuggestedDetails(const QString& path) const;
    // The last file opened or saved, while the store still holds what it held.
    const analysis::SignalFile* UnchangedDocument() const;
    void ShowTeacherExamples(FollowingMenu& following);
    void ShowRecentFiles(FollowingMenu& following, const QStringList& paths);
    // The first `count` entries in the menu, after the separator, the others out of it: a
    // screen reader finds every entry of a menu shown, and the same entry every time.
    static void ShowFirstEntries(FollowingMenu& following, std::size_t count);

    QWidget& window_;
    ProgramState& state_;
    CommandScreen& screen_;
    QAction* open_;
    QAction* saveSignal_;
    RecentFiles recent_;
    analysis::SignalFolderListing teacherExamples_;
    std::vector<FollowingMenu> recentMenus_;
    std::vector<FollowingMenu> exampleMenus_;
    QString documentPath_;
    std::optional<analysis::SignalFile> document_;
};

// The local files among dropped data (file URLs, in order); empty when there are none, as
// for dropped text.
QStringList DroppedFiles(const QMimeData* data);

// A text as a menu entry shows it: "&" kept as it is, control characters as blanks, and a
// long text shortened in its middle.
QString MenuEntryText(const QString& text);

} // namespace app
