// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>

#include "MessageText.h"
#include "ShownText.h"

namespace analysis {
namespace {

// Closes the descriptor it holds.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // A negative descriptor, as ::open returns on failure, is held without being closed, so the
    // holder can be built straight from the call's result and checked afterwards.
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Turns an errno value from stat, open, fstat or read into one German sentence about a file.
// ENOENT and ENOTDIR both mean that some part of the path is not there. Any other value is named
// by its symbolic name from strerrorname_np (such as EIO), or by its bare number when no name is
// known.
std::string SystemError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ShownText("SignalFolder", "Die Datei gibt es nicht (mehr).");
    case EACCES:
    case EPERM:
        return ShownText("SignalFolder", "Keine Berechtigung, die Datei zu lesen.");
    case EISDIR:
        return ShownText("SignalFolder", "Das ist ein Ordner, keine Datei.");
    default: {
        const char* name = strerrorname_np(error);
        return FillIn(ShownText("SignalFolder", "Die Datei lässt sich nicht lesen (%1)."),
                      {name != nullptr ? std::string(name) : std::to_string(error)});
    }
    }
}

// The same for listing a folder. It takes the number of the std::error_code that
// directory_iterator reports, which is compared here with errno values.
std::string FolderError(int error) {
    switch (error) {
    case ENOTDIR:
        return ShownText("SignalFolder", "Das ist kein Ordner.");
    case EACCES:
    case EPERM:
        return ShownText("SignalFolder", "Keine Berechtigung, den Ordner zu lesen.");
    default: {
        const char* name = strerrorname_np(error);
        return FillIn(ShownText("SignalFolder", "Systemfehler %1."),
                      {name != nullptr ? std::string(name) : std::to_string(error)});
    }
    }
}

SignalFileReading Refused(std::string why) {
    return SignalFileReading{std::nullopt, std::move(why)};
}

// The stated 1 MiB is kSignalFileMaxBytes, 1024 × 1024 bytes.
std::string TooLarge() {
    return ShownText("SignalFile", "Die Datei ist größer als 1 MiB und damit keine Signaldatei.");
}

// A dictionary order key: ASCII letters in lower case, ä ö ü as a o u, ß as ss.
std::string DictionaryKey(std::string_view title) {
    // These two-byte UTF-8 sequences are matched before any single byte is looked at. An umlaut is
    // therefore never split into its bytes. Example: "Größe" becomes "grosse".
    static constexpr std::pair<std::string_view, std::string_view> kFolded[] = {
        {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "a"}, {"Ö", "o"}, {"Ü", "u"}, {"ß", "ss"}};
    std::string key;
    for (std::size_t i = 0; i < title.size();) {
        bool folded = false;
        for (const auto& [from, to] : kFolded) {
            if (title.substr(i).starts_with(from)) {
                key += to;
                i += from.size();
                folded = true;
                break;
            }
        }
        if (!folded) {
            const char c = title[i++];
            // Only ASCII capitals are lowered. The bytes of any other non-ASCII character are
            // copied as they are.
            key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return key;
}

// Why `status` is not that of a regular file of a signal file's size, or nothing.
std::optional<std::string> UnfitFile(const struct stat& status) {
    // A directory is tested first so that it gets its own message rather than the one for any file
    // that is not regular.
    if (S_ISDIR(status.st_mode)) {
        return SystemError(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return ShownText("SignalFolder", "Das ist keine gewöhnliche Datei.");
    }
    if (status.st_size > static_cast<off_t>(kSignalFileMaxBytes)) {
        return TooLarge();
    }
    return std::nullopt;
}

} // namespace

SignalFileReading ReadSignalFileFrom(const std::filesystem::path& path) {
    // A device is never opened: opening one can start something. What is opened is checked
    // again, since the name may point elsewhere by then.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return Refused(SystemError(errno));
    }
    if (auto why = UnfitFile(status)) {
        return Refused(std::move(*why));
    }
    // O_NONBLOCK: should a named pipe take the file's place, opening it does not wait.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        return Refused(SystemError(errno));
    }
    if (::fstat(file.get(), &status) != 0) {
        return Refused(SystemError(errno));
    }
    // The second check applies the same rules to what the descriptor really refers to. A name that
    // now leads to a directory, a pipe or a larger file is refused with the same messages as
    // before opening.
    if (auto why = UnfitFile(status)) {
        return Refused(std::move(*why));
    }
    // The size may change while reading: never more than the bound, plus a little to notice.
    std::string text;
    // Reading goes on until end of file rather than stopping at the size fstat gave, since the
    // file may grow in between. The text never holds more than 1 MiB plus one chunk of 16 KiB.
    std::array<char, 16384> chunk{};
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got < 0) {
            // A read cut short by a signal before it got any data is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            return Refused(SystemError(errno));
        }
        if (got == 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
        // Example: a file that grew to 1,048,577 bytes after fstat is refused by the append that
        // passes 1,048,576 bytes, whatever its content.
        if (text.size() > kSignalFileMaxBytes) {
            return Refused(TooLarge());
        }
    }
    // Everything about the content (JSON, keys, values) is judged by ReadSignalFile. Only the file
    // as such is judged here.
    return ReadSignalFile(text);
}

SignalFolderListing ListSignalFolder(const std::filesystem::path& folder) {
    SignalFolderListing listing;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        // A missing folder gives an empty listing without a problem line. Any other failure gives
        // one line and no signals.
        if (error != std::errc::no_such_file_or_directory) {
            listing.Problems.push_back(
                FillIn(ShownText("SignalFolder", "Der Ordner %1 lässt sich nicht lesen: %2"),
                       {Quoted(folder.string(), 80), FolderError(error.value())}));
        }
        return listing;
    }
    std::vector<std::filesystem::path> paths;
    // increment with an error_code does not throw. On an error the loop stops, and the paths
    // gathered so far are still read and listed below.
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (error) {
            break;
        }
        const std::filesystem::path& path = entries->path();
        const std::string name = path.filename().string();
        // Only the name is tested here. A folder or pipe named like a signal file is read below
        // and so ends up in Problems. A hidden name such as ".entwurf.tervalonda" is left out
        // although its extension matches.
        if (path.extension() == kSignalFileSuffix && !name.starts_with('.')) {
            paths.push_back(path);
        }
    }
    if (error) {
        listing.Problems.push_back(
            FillIn(ShownText("SignalFolder", "Der Ordner %1 ließ sich nicht ganz lesen: %2"),
                   {Quoted(folder.string(), 80), FolderError(error.value())}));
    }

    // Every file is read only after the whole folder has been walked.
    for (const std::filesystem::path& path : paths) {
        SignalFileReading reading = ReadSignalFileFrom(path);
        const std::string name = path.filename().string();
        if (!reading.Signal) {
            listing.Problems.push_back(Quoted(name, 80) + ": " + reading.Error);
            continue;
        }
        std::string title = reading.Signal->Title;
        if (title.empty()) {
            // Example: an empty title in "Oberschwingungen.tervalonda" gives the menu title
            // "Oberschwingungen".
            title = path.stem().string();
        }
        listing.Signals.push_back({path, std::move(title), std::move(*reading.Signal)});
    }
    std::sort(listing.Signals.begin(), listing.Signals.end(),
              [](const SignalFolderEntry& a, const SignalFolderEntry& b) {
                  // Sorting is by the folded key first, then by the exact title bytes, then by
                  // file name. Example: "Übung" and "Ubung" share the key "ubung", and "Ubung"
                  // comes first because the byte 'U' is below the first byte of "Ü". Two files
                  // with the same title keep a fixed order by name.
                  return std::forward_as_tuple(DictionaryKey(a.MenuTitle), a.MenuTitle,
                                               a.Path.filename()) <
                         std::forward_as_tuple(DictionaryKey(b.MenuTitle), b.MenuTitle,
                                               b.Path.filename());
              });
    // Problem lines are sorted as plain byte strings, so their order does not depend on the order
    // in which the system lists the folder.
    std::sort(listing.Problems.begin(), listing.Problems.end());
    return listing;
}

} // namespace analysis
