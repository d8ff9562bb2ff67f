// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace app {

namespace {

// The names under which the list and the folder stand in the settings file; another name would no
// longer find entries stored before.
const QString kRecentKey = QStringLiteral("ZuletztGeoeffnet");
const QString kFolderKey = QStringLiteral("LetzterOrdner");

// tervalonda/tervalonda.ini in the user's configuration folder (XDG_CONFIG_HOME), read
// afresh each time.
class Settings final : public QSettings {
public:
    // A fresh object for each read or write, so every call sees the file as it is on disk now,
    // including changes made by another running program.
    Settings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tervalonda"),
                    QStringLiteral("tervalonda")) {}
};

// What the settings hold, as far as it makes sense: a hand-edited or damaged file gives no
// empty, relative or repeated entries.
QStringList Sanitized(const QStringList& stored) {
    // Order is kept and the first occurrence wins. For example, "/a/x", "rel", "/a/./x" gives just
    // "/a/x": "rel" is relative, and "/a/./x" cleans to the same path.
    QStringList paths;
    for (const QString& entry : stored) {
        if (entry.isEmpty() || !QDir::isAbsolutePath(entry)) {
            continue;
        }
        const QString path = AbsoluteFilePath(entry);
        if (!paths.contains(path)) {
            paths << path;
        }
        if (paths.size() == RecentFiles::kMaxFiles) {
            break;
        }
    }
    return paths;
}

void Store(const QStringList& paths) {
    // The temporary object writes the value back when it is destroyed at the end of this
    // statement.
    Settings().setValue(kRecentKey, paths);
}

} // namespace

QString AbsoluteFilePath(const QString& path) {
    // The cleaning is textual, so "/home/u/../v/f" becomes "/home/v/f".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList RecentFiles::Paths() const {
    return Sanitized(Settings().value(kRecentKey).toStringList());
}

void RecentFiles::Add(const QString& path) {
    // Re-reading the list also sanitizes it, so a damaged file is repaired by the next write.
    QStringList paths = Paths();
    const QString absolute = AbsoluteFilePath(path);
    // Removing first moves an existing entry to the front instead of repeating it. With eight
    // entries and a new path, mid cuts off the ninth, the oldest.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    Store(paths.mid(0, kMaxFiles));
}

bool RecentFiles::Remove(const QString& path) {
    QStringList paths = Paths();
    // Compared in the absolute form the list holds. When nothing is removed, the file is not
    // written at all.
    if (paths.removeAll(AbsoluteFilePath(path)) == 0) {
        return false;
    }
    Store(paths);
    return true;
}

QString RecentFiles::LastFolder() const {
    // This may name a folder that no longer exists; the file dialogs' callers check it with isDir
    // before use.
    return Settings().value(kFolderKey).toString();
}

void RecentFiles::SetLastFolder(const QString& folder) {
    Settings().setValue(kFolderKey, folder);
}

} // namespace app
