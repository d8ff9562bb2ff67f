// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signal files on disk: reading one, and listing a folder of them (the teacher's examples).

#include <filesystem>
#include <string>
#include <vector>

#include "SignalFile.h"

namespace analysis {

// Reads and checks the file at `path`. Only a regular file of at most kSignalFileMaxBytes is
// read (a named pipe or a device is refused without blocking); the error says in German
// what is wrong, without the file's name.
SignalFileReading ReadSignalFileFrom(const std::filesystem::path& path);

struct SignalFolderEntry {
    std::filesystem::path Path;
    std::string MenuTitle; // the title, or the file name without suffix when it has none
    SignalFile Signal;
};

struct SignalFolderListing {
    std::vector<SignalFolderEntry> Signals; // by menu title, then by file name
    // One German line for each file that could not be read, naming the file and the reason:
    // „kaputt.tervalonda“: Die Datei ist kein gültiges JSON: Syntaxfehler in Zeile 3, Spalte 1.
    std::vector<std::string> Problems;
};

// Every file named *.tervalonda directly in `folder` (hidden files left out). Files that
// cannot be read are skipped and named in Problems; the rest are listed. A folder that does
// not exist lists nothing and is no problem: it is there only once a teacher made it.
// Titles are compared as in a German dictionary: case and umlauts (ä as a, ß as ss) count
// only where the titles are otherwise equal.
SignalFolderListing ListSignalFolder(const std::filesystem::path& folder);

} // namespace analysis
