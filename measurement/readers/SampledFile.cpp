// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampledFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "ByteSource.h"
#include "ReaderRegistry.h"
#include "ReaderText.h"
#include "SampledBytes.h"
#include "TableLayout.h"
#include "TableParser.h"

namespace measurement {
namespace {

using detail::ByteSource;

// Only lines inside the head that ReadHeadReturns reads are shown, at most this many, so a preview
// never reads further into the file for its lines.
constexpr std::size_t kPreviewLines = 10;
// A longer line is cut to this many bytes and gets "…" appended; for example, a 1000-byte line
// shows its first 400 bytes and the ellipsis.
constexpr std::size_t kPreviewLineBytes = 400;
// Steps past this count are folded into a trailing "; …", so a run with 25 steps lists steps 1 to
// 20 and then the ellipsis.
constexpr std::size_t kStepsListed = 20; // in the message that asks for a step

// This fault stands for an I/O error after the source is open; head reads and a failing fstat both
// report it, so the user sees one message for both.
Fault ReadFailed() {
    return Fault::Of(FaultKind::CannotRead,
                     ShownText("Messung", "Die Datei lässt sich nicht lesen (Lesefehler)."));
}

// Numbers the steps from 1 in "k: description" form and joins them with "; ", which is the list
// that the WrongOptions messages in ChooseStep put in their %3 or %2.
std::string StepList(const std::vector<detail::StepLine>& steps) {
    std::string list;
    for (std::size_t k = 0; k < std::min(steps.size(), kStepsListed); ++k) {
        if (k != 0) {
            list += "; ";
        }
        list += Sentence(ShownText("Messung", "%1: %2"), {k + 1, steps[k].description});
    }
    if (steps.size() > kStepsListed) {
        list += "; …";
    }
    return list;
}

// The part of the file a chosen step covers: the byte range [begin, end) that ParseTable reads,
// the line number of its first data line for fault positions, and the note that tells the user
// which step was read.
struct StepChoice {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    std::size_t firstLine = 0;
    std::string note;
};

// Finds every "Step Information:" line after the table's data start with FindSteps, then takes the
// step the options name. With no step given, a single step is taken silently and several are
// refused with their list, so nothing is guessed.
std::variant<StepChoice, Fault> ChooseStep(const ByteSource& source,
                                           const detail::TableLayout& layout,
                                           const ReadOptions& options) {
    detail::StepScan scan = detail::FindSteps(source, layout.dataBegin, layout.dataLine);
    if (scan.fault) {
        return std::move(*scan.fault);
    }
    const std::vector<detail::StepLine>& steps = scan.steps;
    const std::size_t count = steps.size();
    // A table that RecognizeTable marked as stepped but that has no step line is refused as
    // malformed rather than read whole.
    if (count == 0) {
        return Fault::Of(
            FaultKind::Malformed,
            ShownText("Messung", "Die Datei enthält keine Zeile „Step Information:“."));
    }
    // The default of 1 covers a one-step file read without options.step; the else-branch below
    // refuses the default when there are more steps.
    std::size_t chosen = 1;
    if (options.step) {
        chosen = *options.step;
        // options.step counts from 1, so 0 and anything past the number of steps are both refused,
        // and the message lists the steps that exist.
        if (chosen < 1 || chosen > count) {
            return Fault::Of(
                FaultKind::WrongOptions,
                Sentence(count == 1
                             ? ShownText("Messung", "Schritt %1 gibt es nicht; die Datei enthält "
                                                    "einen Schritt: %3.")
                             : ShownText("Messung", "Schritt %1 gibt es nicht; die Datei enthält "
                                                    "%2 Schritte: %3."),
                         {chosen, count, StepList(steps)}));
        }
    } else if (count > 1) {
        // Several steps and no choice: the read stops here, because taking the first step would
        // silently mix up which run the user analyses.
        return Fault::Of(FaultKind::WrongOptions,
                         Sentence(ShownText("Messung", "Die Datei enthält %1 Schritte (Step "
                                                       "Information); bitte einen wählen: %2."),
                                  {count, StepList(steps)}));
    }
    // chosen lies in [1, count] here, so chosen − 1 indexes steps.
    const detail::StepLine& step = steps[chosen - 1];
    StepChoice choice;
    // The data begin after the step line itself (step.next), not at its offset, so the "Step
    // Information:" text is never parsed as a row.
    choice.begin = step.next;
    // A step ends where the next step line starts, and the last step ends at the source's end; for
    // example, with step lines at offsets 100, 500 and 900, choosing step 2 reads from just after
    // 500 up to 900.
    choice.end = chosen < count ? steps[chosen].offset : source.Size();
    // The step line's number plus one is the first data line, so ParseTable's faults point at the
    // right line of the file.
    choice.firstLine = step.line + 1;
    choice.note =
        Sentence(ShownText("Messung", "Schritt %1 von %2: %3"), {chosen, count, step.description});
    return choice;
}

// The format with a reader of its own that takes the file: the one forced, or the first whose
// first bytes match; nullptr where the file is read as a text table.
const detail::FileFormat* OwnReaderFormat(std::string_view head, SampledFileKind kind) {
    // A forced kind returns its format only if that format has its own read function; otherwise it
    // returns nullptr, and the forced kind reaches RecognizeTable instead.
    if (kind != SampledFileKind::Automatic) {
        const detail::FileFormat* forced = detail::FileFormatOf(kind);
        return forced != nullptr && forced->read != nullptr ? forced : nullptr;
    }
    // The first format in FileFormats() order whose looksLike accepts the head wins, so that order
    // decides between formats whose signatures overlap.
    for (const detail::FileFormat& format : detail::FileFormats()) {
        if (format.read != nullptr && format.looksLike(head)) {
            return &format;
        }
    }
    return nullptr;
}

// Shared by the memory and file entry points. It reads the head, hands the source to a format's
// own reader where one claims it, and otherwise recognises a text table, narrows the data range to
// a step if the table is stepped, and parses that range.
ReadResult ReadFromSource(const ByteSource& source, const ReadOptions& options,
                          SampledFileKind kind) {
    bool failed = false;
    // One byte more than the longest allowed line is read, so recognition can tell a line that
    // exactly fits the limit from one that runs past it.
    const std::string head = detail::ReadHead(source, kMaxLineBytes + 1, failed);
    if (failed) {
        return ReadResult::Failed(ReadFailed());
    }
    if (const detail::FileFormat* format = OwnReaderFormat(head, kind)) {
        // With Automatic the format already passed looksLike in OwnReaderFormat, so this refusal
        // only happens for a forced kind whose content does not match.
        if (!format->looksLike(head)) {
            return ReadResult::Failed(detail::NotOfFormat(*format));
        }
        return format->read(source, options);
    }
    Result<detail::TableLayout> recognized =
        detail::RecognizeTable(head, head.size() == source.Size(), kind);
    if (recognized.fault) {
        return ReadResult::Failed(std::move(*recognized.fault));
    }
    const detail::TableLayout& layout = *recognized.value;
    std::uint64_t begin = layout.dataBegin;
    std::uint64_t end = source.Size();
    std::size_t firstLine = layout.dataLine;
    std::string stepNote;
    // Only a stepped layout narrows [begin, end) and the first line to one step; otherwise the
    // whole data area from dataBegin to the end is parsed.
    if (layout.stepped) {
        auto choice = ChooseStep(source, layout, options);
        if (auto* error = std::get_if<Fault>(&choice)) {
            return ReadResult::Failed(std::move(*error));
        }
        auto& step = std::get<StepChoice>(choice);
        begin = step.begin;
        end = step.end;
        firstLine = step.firstLine;
        stepNote = std::move(step.note);
    } else if (options.step && *options.step != 1) {
        stepNote = Sentence(ShownText("Messung", "Die Datei ist kein Lauf mit Schritten; die "
                                                 "Wahl von Schritt %1 gilt nicht."),
                            {*options.step});
    }
    ReadResult result = detail::ParseTable(source, layout, begin, end, firstLine, options);
    // The step note is put first among the notes, ahead of any that ParseTable added, and only
    // when parsing succeeded.
    if (result.value && !stepNote.empty()) {
        result.value->notes.insert(result.value->notes.begin(), std::move(stepNote));
    }
    return result;
}

// Takes the same path as ReadFromSource to an own reader or a recognised layout, but fills a
// FilePreview from the layout and the head instead of parsing the data. Only a stepped table is
// read further, to list its steps.
Result<FilePreview> PreviewFromSource(const ByteSource& source, SampledFileKind kind) {
    auto fail = [](Fault fault) { return Result<FilePreview>::Failed(std::move(fault)); };
    bool failed = false;
    const std::string head = detail::ReadHead(source, kMaxLineBytes + 1, failed);
    if (failed) {
        return fail(ReadFailed());
    }
    if (const detail::FileFormat* format = OwnReaderFormat(head, kind)) {
        if (!format->looksLike(head)) {
            return fail(detail::NotOfFormat(*format));
        }
        return format->preview(source);
    }
    Result<detail::TableLayout> recognized =
        detail::RecognizeTable(head, head.size() == source.Size(), kind);
    if (recognized.fault) {
        return fail(std::move(*recognized.fault));
    }
    const detail::TableLayout& layout = *recognized.value;
    FilePreview preview;
    preview.format = layout.format;
    for (const SignalColumn& column : layout.columns) {
        preview.columnNames.push_back(column.name);
    }
    preview.voltageColumn = layout.voltageColumn;
    preview.currentColumn = layout.currentColumn;
    if (layout.stepped) {
        // The steps are spread over the file; finding them reads it, without parsing.
        detail::StepScan scan = detail::FindSteps(source, layout.dataBegin, layout.dataLine);
        if (scan.fault) {
            return fail(std::move(*scan.fault));
        }
        for (detail::StepLine& step : scan.steps) {
            preview.stepDescriptions.push_back(std::move(step.description));
        }
    }
    // The first lines come from the head alone, so a file whose first line is longer than
    // kMaxLineBytes shows only what the head holds.
    std::string_view rest = head;
    // A leading UTF-8 byte order mark is dropped, so it does not show at the start of the first
    // line.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") {
        rest.remove_prefix(3);
    }
    // Stops after kPreviewLines lines or at the head's end; a last line without a newline is still
    // shown.
    while (!rest.empty() && preview.firstLines.size() < kPreviewLines) {
        const std::size_t newline = rest.find('\n');
        // With no newline found, substr(0, npos) takes the rest of the head as the line.
        std::string_view line = detail::WithoutLineEnd(rest.substr(0, newline));
        // Programs that write "\r\n" through a text stream end their lines in "\r\r\n".
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Cuts at kPreviewLineBytes bytes before ToDisplayLine converts the line, and marks the
        // cut with "…".
        if (line.size() > kPreviewLineBytes) {
            preview.firstLines.push_back(detail::ToDisplayLine(line.substr(0, kPreviewLineBytes)) +
                                         "…");
        } else {
            preview.firstLines.push_back(detail::ToDisplayLine(line));
        }
        if (newline == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(newline + 1);
    }
    return Result<FilePreview>::Of(std::move(preview));
}

// Opens a file for reading; the descriptor is closed when this goes out of scope.
class OpenFile {
public:
    // Opens read-only with O_CLOEXEC. On failure it maps errno to a user-facing fault and leaves
    // descriptor_ at −1, so the destructor closes nothing.
    explicit OpenFile(const std::filesystem::path& path) {
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor_ < 0) {
            // errno is read right after the failed open, before any other call can overwrite it;
            // ENOENT and ENOTDIR both mean the path names no file.
            switch (errno) {
            case ENOENT:
            case ENOTDIR:
                error_ = Fault::Of(FaultKind::CannotRead,
                                   ShownText("Messung", "Die Datei gibt es nicht."));
                break;
            case EACCES:
            case EPERM:
                error_ = Fault::Of(
                    FaultKind::CannotRead,
                    ShownText("Messung",
                              "Die Datei darf nicht gelesen werden (keine Leseberechtigung)."));
                break;
            default:
                error_ = Fault::Of(
                    FaultKind::CannotRead,
                    Sentence(ShownText("Messung", "Die Datei lässt sich nicht öffnen (Fehler %1)."),
                             {errno}));
                break;
            }
            return;
        }
        // fstat on the open descriptor checks the very file that was opened, not the path again.
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0) {
            error_ = ReadFailed();
        } else if (S_ISDIR(status.st_mode)) {
            error_ = Fault::Of(FaultKind::CannotRead,
                               ShownText("Messung", "Das ist ein Ordner, keine Datei."));
        } else if (!S_ISREG(status.st_mode)) {
            error_ = Fault::Of(FaultKind::CannotRead,
                               ShownText("Messung", "Das ist keine gewöhnliche Datei."));
        } else {
            size_ = static_cast<std::uint64_t>(status.st_size);
            ::posix_fadvise(descriptor_, 0, 0, POSIX_FADV_SEQUENTIAL);
        }
    }
    // Only a descriptor that opened (≥ 0) is closed.
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    // Copying is deleted so that the descriptor is closed exactly once.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Callers check this before Source(); a set fault means the descriptor or size is unusable.
    const std::optional<Fault>& Failure() const { return error_; }
    // The FileSource gets the raw descriptor, which this object closes in its destructor, so the
    // source must not be used after the OpenFile is gone.
    detail::FileSource Source() const { return detail::FileSource(descriptor_, size_); }

private:
    // −1 marks a file that did not open.
    int descriptor_ = -1;
    // The size from fstat; it stays 0 unless the path is a regular file.
    std::uint64_t size_ = 0;
    std::optional<Fault> error_;
};

} // namespace

// Wraps the caller's bytes in a MemorySource and reads them like a file, so the bytes must stay
// alive for the whole call; kind may force a reader.
ReadResult ReadSampledBytes(std::string_view bytes, const ReadOptions& options,
                            SampledFileKind kind) {
    const detail::MemorySource source(bytes);
    return ReadFromSource(source, options, kind);
}

// The preview counterpart of ReadSampledBytes, with the same lifetime rule for bytes.
Result<FilePreview> PreviewSampledBytes(std::string_view bytes, SampledFileKind kind) {
    const detail::MemorySource source(bytes);
    return PreviewFromSource(source, kind);
}

// A file read always recognises its kind from the content; only the in-memory entry points can
// force one.
ReadResult ReadSampledFile(const std::filesystem::path& path, const ReadOptions& options) {
    OpenFile file(path);
    if (file.Failure()) {
        return ReadResult::Failed(*file.Failure());
    }
    const detail::FileSource source = file.Source();
    // file outlives source here, since both live until the return.
    return ReadFromSource(source, options, SampledFileKind::Automatic);
}

Result<FilePreview> PreviewSampledFile(const std::filesystem::path& path) {
    OpenFile file(path);
    if (file.Failure()) {
        return Result<FilePreview>::Failed(*file.Failure());
    }
    const detail::FileSource source = file.Source();
    return PreviewFromSource(source, SampledFileKind::Automatic);
}

} // namespace measurement
