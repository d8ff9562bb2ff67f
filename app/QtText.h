// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text and file names between the program's own code, which holds text as UTF-8 and names
// files by std::filesystem::path, and Qt.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <filesystem>
#include <string_view>

namespace app {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A file's name as the file system takes it: its bytes, whatever their encoding.
inline std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

inline QString FromFileSystemPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace app
