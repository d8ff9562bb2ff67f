// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files the user opened or saved last, newest first, and the folder of the last one: per
// user, in Qt's settings. The list is read anew on every use, so a program started later, or
// one running beside this one, sees what this one added.

#include <QString>
#include <QStringList>

namespace app {

class RecentFiles {
public:
    static constexpr qsizetype kMaxFiles = 8;

    // Newest first, at most kMaxFiles absolute paths, none twice.
    QStringList Paths() const;
    // `path` becomes the newest; the oldest beyond kMaxFiles drops out.
    void Add(const QString& path);
    // False when `path` was not in the list.
    bool Remove(const QString& path);

    // The folder the file dialogs start in: that of the last file opened or saved, empty
    // before the first.
    QString LastFolder() const;
    void SetLastFolder(const QString& folder);
};

// `path` made absolute against the working folder and cleaned of "." and "..", the form in
// which the list holds it.
QString AbsoluteFilePath(const QString& path);

} // namespace app
