// SPDX-License-Identifier: GPL-3.0-or-later
// Signal files on disk: the teacher's examples folder, odd files in it, and the installed
// examples held to the built-in ones.

#include "analysis/SignalFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "analysis/ExampleSignals.h"
#include "support/LongDoubleAssertions.h"

namespace analysis {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fresh directory under gtest's TempDir, and TearDown removes it with all
// it holds. Errors during that removal are ignored.
class SignalFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "signalfolder-XXXXXX";
        // mkdtemp overwrites the XXXXXX in place, hence the writable pattern.data(). If the call
        // fails, the assertion stops the test before folder_ is used.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Binary mode writes the bytes exactly as given, with no newline conversion.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    // The title is pasted in without escaping, so it must not contain a quote or a backslash.
    // Every file written this way has A1u = 1.
    void WriteSignal(const std::string& name, const std::string& title) const {
        Write(name, R"({"format": "tervalonda-signal", "version": 1, "title": ")" + title +
                        R"(", "coefficients": {"A1u": "1"}})");
    }

    fs::path folder_;
};

// Pairs each menu title with its file name, so a comparison checks both the order and which file
// ended up where.
std::vector<std::string> MenuTitles(const SignalFolderListing& listing) {
    std::vector<std::string> titles;
    for (const SignalFolderEntry& entry : listing.Signals) {
        titles.push_back(entry.MenuTitle + " (" + entry.Path.filename().string() + ")");
    }
    return titles;
}

// Titles are sorted as in a dictionary: case is ignored, Ä files with A and ü with u. Equal titles
// fall back to the file name, so x comes before y even though y was written first. A file without
// a title is listed under its name without the suffix.
TEST_F(SignalFolderTest, ListsTheSignalFilesByTitleAsInADictionaryThenByFileName) {
    WriteSignal("b.tervalonda", "Zweiphasig");
    WriteSignal("c.tervalonda", "Ärger mit Oberschwingungen");
    WriteSignal("d.tervalonda", "Anfang");
    WriteSignal("y.tervalonda", "Gleich");
    WriteSignal("x.tervalonda", "Gleich");
    WriteSignal("a.tervalonda", "übung");
    Write("ohne-titel.tervalonda",
          R"({"format": "tervalonda-signal", "version": 1, "coefficients": {}})");
    // Not signal files by name: other suffixes, hidden files, an editor's backup.
    WriteSignal("notiz.txt", "Notiz");
    WriteSignal(".versteckt.tervalonda", "Versteckt");
    WriteSignal("b.tervalonda~", "Sicherung");
    WriteSignal("b.tervalonda.bak", "Sicherung");

    const SignalFolderListing listing = ListSignalFolder(folder_);
    // front() is evaluated only when the expectation fails, that is, only when Problems is not
    // empty.
    EXPECT_TRUE(listing.Problems.empty()) << listing.Problems.front();
    EXPECT_EQ(MenuTitles(listing),
              (std::vector<std::string>{"Anfang (d.tervalonda)",
                                        "Ärger mit Oberschwingungen (c.tervalonda)",
                                        "Gleich (x.tervalonda)", "Gleich (y.tervalonda)",
                                        "ohne-titel (ohne-titel.tervalonda)",
                                        "übung (a.tervalonda)", "Zweiphasig (b.tervalonda)"}));
    // Asserted before indexing Signals[0] and Signals[4].
    ASSERT_EQ(listing.Signals.size(), 7U);
    EXPECT_EQ(listing.Signals[0].Signal.Title, "Anfang");
    EXPECT_EQ(listing.Signals[0].Signal.Voltage.A[1], 1.0L);
    // Only the menu falls back to the file name; the read title stays empty.
    EXPECT_EQ(listing.Signals[4].Signal.Title, "") << "the menu title is the file's name";
}

// Each unreadable entry is skipped with one message, and the readable one is still listed.
// Messages carry the quoted file name and come in file-name order. The checks cover a FIFO nobody
// writes to, a symlink to nothing and an empty 2 MiB file.
TEST_F(SignalFolderTest, SkipsWhatCannotBeReadAndSaysWhichAndWhy) {
    WriteSignal("gut.tervalonda", "Gut");
    Write("kaputt.tervalonda", "{");
    // Version 3 is refused for the version before the missing "coefficients" entry is noticed.
    Write("neu.tervalonda", R"({"format": "tervalonda-signal", "version": 3})");
    fs::create_directory(folder_ / "ordner.tervalonda");
    // A named pipe nobody writes to: opening it must not wait.
    ASSERT_EQ(::mkfifo((folder_ / "rohr.tervalonda").c_str(), 0600), 0);
    fs::create_symlink(folder_ / "gibt-es-nicht", folder_ / "weg.tervalonda");
    { std::ofstream huge(folder_ / "riesig.tervalonda", std::ios::binary); }
    fs::resize_file(folder_ / "riesig.tervalonda", 2 * kSignalFileMaxBytes);

    const SignalFolderListing listing = ListSignalFolder(folder_);
    EXPECT_EQ(MenuTitles(listing), std::vector<std::string>{"Gut (gut.tervalonda)"});
    EXPECT_EQ(listing.Problems,
              (std::vector<std::string>{
                  "„kaputt.tervalonda“: Die Datei ist kein gültiges JSON: unerwartetes Ende in "
                  "Zeile 1, Spalte 2.",
                  "„neu.tervalonda“: Die Datei hat die Formatversion 3 einer neueren "
                  "Programmversion; dieses Programm liest nur Signaldateien der Version 1.",
                  "„ordner.tervalonda“: Das ist ein Ordner, keine Datei.",
                  "„riesig.tervalonda“: Die Datei ist größer als 1 MiB und damit keine "
                  "Signaldatei.",
                  "„rohr.tervalonda“: Das ist keine gewöhnliche Datei.",
                  "„weg.tervalonda“: Die Datei gibt es nicht (mehr)."}));
}

// The byte 0xFC in the file name is shown as U+FFFD in the message.
TEST_F(SignalFolderTest, AFileNameThatIsNoUtf8IsQuotedReadably) {
    Write("M\xFCller.tervalonda", "[]");
    const SignalFolderListing listing = ListSignalFolder(folder_);
    EXPECT_EQ(listing.Problems,
              std::vector<std::string>{"„M\uFFFDller.tervalonda“: Die Datei ist keine "
                                       "Signaldatei: sie enthält kein JSON-Objekt (eine "
                                       "Signaldatei beginnt mit „{“)."});
}

// A folder that does not exist gives an empty listing and no problem.
TEST_F(SignalFolderTest, AMissingFolderListsNothingAndIsNoProblem) {
    const SignalFolderListing listing = ListSignalFolder(folder_ / "Beispiele");
    EXPECT_TRUE(listing.Signals.empty());
    EXPECT_TRUE(listing.Problems.empty());
}

// If the path names a file instead of a folder, there is a single problem, and it quotes the
// folder's full path.
TEST_F(SignalFolderTest, AFileInPlaceOfTheFolderIsAProblem) {
    WriteSignal("Beispiele", "Eine Datei");
    const SignalFolderListing listing = ListSignalFolder(folder_ / "Beispiele");
    EXPECT_TRUE(listing.Signals.empty());
    EXPECT_EQ(listing.Problems,
              std::vector<std::string>{"Der Ordner „" + (folder_ / "Beispiele").string() +
                                       "“ lässt sich nicht lesen: Das ist kein Ordner."});
}

// Reading a single file turns a missing file and a refused permission into their own German
// messages.
TEST_F(SignalFolderTest, ReadingAFileSaysWhyItCannot) {
    EXPECT_EQ(ReadSignalFileFrom(folder_ / "fehlt.tervalonda").Error,
              "Die Datei gibt es nicht (mehr).");
    if (::geteuid() != 0) { // the superuser reads every file
        WriteSignal("gesperrt.tervalonda", "Gesperrt");
        fs::permissions(folder_ / "gesperrt.tervalonda", fs::perms::none);
        EXPECT_EQ(ReadSignalFileFrom(folder_ / "gesperrt.tervalonda").Error,
                  "Keine Berechtigung, die Datei zu lesen.");
    }
}

// The installed example files and the built-in examples are one set: same titles, comments
// and coefficients to the last bit, each file named after its example.
TEST(ExampleFilesTest, AreTheBuiltInExamples) {
    // TERVALONDA_EXAMPLES_DIR is defined outside this file. The folder must list exactly as many
    // signals as there are built-in examples, and must report no problems.
    const SignalFolderListing listing = ListSignalFolder(TERVALONDA_EXAMPLES_DIR);
    EXPECT_TRUE(listing.Problems.empty()) << listing.Problems.front();
    ASSERT_EQ(listing.Signals.size(), ExampleSignals().size());
    for (const ExampleSignal& example : ExampleSignals()) {
        // Aggregate order: Title, Comment, Voltage, Current.
        const SignalFile expected{std::string(example.Name), std::string(example.Explanation),
                                  example.Voltage, example.Current};
        // Each file is found through SignalFileName of the example's name, so renaming an example
        // also changes which file it expects.
        const fs::path path = fs::path(TERVALONDA_EXAMPLES_DIR) / SignalFileName(example.Name);
        const SignalFileReading reading = ReadSignalFileFrom(path);
        // On failure, this prints the text WriteSignalFile would produce for the example, or
        // nothing if the writer refuses it.
        ASSERT_TRUE(reading.Signal.has_value())
            << path << ": " << reading.Error << "\nIt should read:\n"
            << WriteSignalFile(expected).value_or("");
        EXPECT_EQ(reading.Signal->Title, expected.Title);
        EXPECT_EQ(reading.Signal->Comment, expected.Comment);
        for (const bool voltage : {true, false}) {
            const SignalSpectrum& read =
                voltage ? reading.Signal->Voltage : reading.Signal->Current;
            const SignalSpectrum& built = voltage ? example.Voltage : example.Current;
            // Harmonics 0 to 3, compared on their 10 value bytes as in SameBits.
            for (std::size_t n = 0; n < 4; ++n) {
                EXPECT_EQ(std::memcmp(&read.A[n], &built.A[n], 10), 0)
                    << path << " A[" << n << "] " << test_support::AllDigits(read.A[n]);
                EXPECT_EQ(std::memcmp(&read.Phi[n], &built.Phi[n], 10), 0)
                    << path << " Phi[" << n << "] " << test_support::AllDigits(read.Phi[n]);
            }
        }
    }
}

} // namespace
} // namespace analysis
