// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpiceRawReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

// The size of one read into Bytes' buffer and the most TextLines takes per step; one MiB.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
// A header scan stops after this many bytes (64 MiB) and refuses the file if no "Binary:" or
// "Values:" line came before.
constexpr std::uint64_t kMaxHeaderBytes = std::uint64_t{64} << 20;
// The longest header or value line, counted in raw bytes before any UTF-16 decoding.
constexpr std::size_t kMaxTextLineBytes = std::size_t{1} << 20;
// Bounds the number of plots that ScanPlots collects before it refuses the file.
constexpr std::size_t kMaxPlots = 10000;
constexpr std::size_t kPreviewLines = 10;
constexpr std::size_t kPreviewLineBytes = 400;
constexpr std::size_t kStepsListed = 20;
constexpr double kTimePassShare = 0.3; // of the progress, when a stepped file's times come first

Fault ReadFailed() {
    return Fault::Of(FaultKind::CannotRead,
                     ShownText("Messung", "Die Datei lässt sich nicht lesen (Lesefehler)."));
}

// Where the file does not begin as a raw file does; `line` names a later plot's header.
Fault NotSpiceRaw(std::size_t line) {
    return Fault::At(FaultKind::NotOfFormat, line, 0,
                     ShownText("Messung", "Die Datei ist keine SPICE-Rohdatei: Sie beginnt nicht "
                                          "mit „Title:“."));
}

// Lowercases ASCII letters only; every other byte, UTF-8 included, is left as it is.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// A plain substring test; Classify uses it on lowercased plot names.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The bytes of the source, from memory where it lies there, else read in chunks.
class Bytes {
public:
    explicit Bytes(const ByteSource& source)
        : source_(source), memory_(source.InMemory()), size_(source.Size()) {}

    std::uint64_t Size() const { return size_; }
    bool Failed() const { return failed_; }

    // The bytes [offset, offset + length), or nullptr when the source ends before their end
    // or cannot be read (then Failed() is true).
    const char* Get(std::uint64_t offset, std::size_t length) {
        // Written as length > size_ − offset so that offset + length cannot overflow.
        if (offset > size_ || length > size_ - offset) {
            return nullptr;
        }
        if (memory_) {
            return memory_->data() + offset;
        }
        // A range that lies wholly inside the current buffer is served from it without a read.
        if (offset >= bufferBegin_ && length <= buffer_.size() &&
            offset - bufferBegin_ <= buffer_.size() - length) {
            return buffer_.data() + (offset - bufferBegin_);
        }
        // Reads at least one chunk, or length if that is larger, but never past the source's end;
        // for example, Get(10, 8) on a 3 MiB file reads 1 MiB from byte 10.
        const auto want = static_cast<std::size_t>(
            std::min<std::uint64_t>(std::max(length, kChunkBytes), size_ - offset));
        buffer_.resize(want);
        bool failed = false;
        const std::size_t got = source_.ReadAt(offset, buffer_.data(), want, failed);
        // A read that delivers fewer than length bytes marks the source failed and empties the
        // buffer; a read between length and want is kept.
        if (failed || got < length) {
            failed_ = true;
            buffer_.clear();
            return nullptr;
        }
        buffer_.resize(got);
        bufferBegin_ = offset;
        return buffer_.data();
    }

    // From `offset` on, at least `least` and at most `most` bytes, as many as lie at hand
    // (their number in `got`); nullptr as Get.
    const char* GetSome(std::uint64_t offset, std::size_t least, std::size_t most,
                        std::size_t& got) {
        // Asking at or past the end returns nullptr without setting Failed(), so callers can tell
        // the end from a read error.
        if (offset >= size_) {
            return nullptr;
        }
        most = static_cast<std::size_t>(std::min<std::uint64_t>(most, size_ - offset));
        // The buffer is refilled only when it lacks at least `least` bytes from offset on.
        if (!memory_ && (offset < bufferBegin_ || offset - bufferBegin_ >= buffer_.size() ||
                         buffer_.size() - (offset - bufferBegin_) < least)) {
            // min(least, most) keeps the request within the source's end, where most has already
            // been capped.
            if (Get(offset, std::min(least, most)) == nullptr) {
                return nullptr;
            }
        }
        if (memory_) {
            got = most;
            return memory_->data() + offset;
        }
        // got can be smaller than most when the buffer ends earlier; TextLines loops for the rest.
        got = std::min(most, static_cast<std::size_t>(buffer_.size() - (offset - bufferBegin_)));
        return buffer_.data() + (offset - bufferBegin_);
    }

private:
    const ByteSource& source_;
    std::optional<std::string_view> memory_;
    std::uint64_t size_;
    std::vector<char> buffer_;
    std::uint64_t bufferBegin_ = 0;
    bool failed_ = false;
};

// Bytes means one byte per character; Utf16 means two bytes per unit, little-endian.
enum class Units { Bytes, Utf16 };

// Standard UTF-8 encoding in one to four bytes; for example, U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Little-endian: p[0] is the low byte.
std::uint32_t Unit16(const char* p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8);
}

// UTF-16LE to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() / 2);
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t code = Unit16(bytes.data() + 2 * i);
        // A high surrogate followed by a low one makes one code point; for example, D83D DE00
        // gives 0x1F600, and both units are used up.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < units) {
            const std::uint32_t low = Unit16(bytes.data() + 2 * (i + 1));
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            } else {
                code = 0xFFFD;
            }
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// The lines of [begin, end) in bytes or UTF-16LE units, each without its line end and, for
// UTF-16, as UTF-8.
class TextLines {
public:
    enum class Status { Line, End, TooLong, Failed };

    // A cursor over [begin, end) of Bytes; each Next call reads one line and advances position_
    // past its line end.
    TextLines(Bytes& bytes, std::uint64_t begin, std::uint64_t end, Units units)
        : bytes_(bytes), position_(begin), end_(end), units_(units) {
        // In UTF-16 a last odd byte is left out of the window, so every position stays on a unit
        // boundary.
        if (units_ == Units::Utf16 && (end_ - position_) % 2 != 0) {
            --end_; // a last odd byte is no character
        }
    }

    std::uint64_t Offset() const { return position_; }

    // Collects raw bytes up to the newline, across chunks if needed. In UTF-16 the newline is the
    // unit 0A 00, and the line is decoded to UTF-8 afterwards. One trailing CR is dropped, and the
    // last line is returned even without a newline.
    Status Next(std::string& line) {
        line.clear();
        if (position_ >= end_) {
            return Status::End;
        }
        const std::size_t unit = units_ == Units::Utf16 ? 2 : 1;
        // Byte text goes straight into line; UTF-16 is gathered in utf16_ first and decoded at the
        // end.
        std::string& raw = unit == 1 ? line : utf16_;
        raw.clear();
        while (position_ < end_) {
            std::size_t length = 0;
            const char* p = bytes_.GetSome(
                position_, unit,
                static_cast<std::size_t>(std::min<std::uint64_t>(kChunkBytes, end_ - position_)),
                length);
            if (p == nullptr) {
                return Status::Failed;
            }
            // Only whole units are looked at; an odd byte left in a UTF-16 piece is read again
            // with the next piece.
            length -= length % unit;
            std::size_t stop = length;
            if (unit == 1) {
                const void* found = std::memchr(p, '\n', length);
                if (found != nullptr) {
                    stop = static_cast<std::size_t>(static_cast<const char*>(found) - p);
                }
            } else {
                // Only aligned pairs are tested, so a 0x0A that is the high byte of another unit
                // is not taken for a newline.
                for (std::size_t i = 0; i + 1 < length; i += 2) {
                    if (p[i] == '\n' && p[i + 1] == '\0') {
                        stop = i;
                        break;
                    }
                }
            }
            // The limit counts raw bytes, so a UTF-16 line may hold half as many characters as a
            // byte line.
            if (raw.size() + stop > kMaxTextLineBytes) {
                return Status::TooLong;
            }
            raw.append(p, stop);
            // Newline found: the position moves past the newline unit, so the next line starts
            // after it.
            if (stop < length) {
                position_ += stop + unit;
                break;
            }
            // No newline in this piece: the whole piece is taken, and the loop reads on until a
            // newline or end_.
            position_ += length;
        }
        if (unit == 2) {
            line = Utf16ToUtf8(raw);
        }
        // Only one CR is dropped here; callers' TrimText removes any further ones.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return Status::Line;
    }

private:
    Bytes& bytes_;
    std::uint64_t position_;
    std::uint64_t end_;
    Units units_;
    std::string utf16_; // the line's bytes before they are decoded
};

struct Variable {
    std::string name; // as written, made valid UTF-8
    std::string type; // lower case, without attributes ("voltage", "device_current", ...)
};

// Everything ReadHeader takes from one plot's header: where it starts and where its data start,
// the data's encoding and form, the counts and variables, the flags as booleans, and the first
// lines for a preview.
struct PlotHeader {
    // The byte offset of this plot's "Title:" line, or of the byte order mark before it.
    std::uint64_t begin = 0;
    // The first byte after the "Binary:" or "Values:" line's line end.
    std::uint64_t dataBegin = 0;
    std::size_t dataLine = 0; // the first line after "Values:"
    Units units = Units::Bytes;
    // Set from whichever of "Binary:" and "Values:" ends the header.
    bool binary = true;
    std::string plotname;
    std::string flags;
    std::uint64_t variableCount = 0;
    std::uint64_t pointCount = 0;
    std::vector<Variable> variables;
    // Up to kPreviewLines lines, each cut to kPreviewLineBytes bytes before display conversion.
    std::vector<std::string> lines; // the first lines, for the preview
    // A guess from the header's marks; it decides the float width of binary values and whether
    // negative times are read as their magnitude.
    bool ltspice = false;
    bool complex = false;
    bool fastAccess = false;
    bool stepped = false;
    bool doubles = false;
};

enum class PlotKind {
    Transient,
    Ac,
    DcSweep,
    OperatingPoint,
    Noise,
    Spectrum,
    TransferFunction,
    Other
};

// Classifies by the lowercased plotname first and the first variable's type second. A "transient"
// plot over frequency is not transient and falls through to the later tests, ending as Spectrum
// unless another name matches.
PlotKind Classify(const PlotHeader& header) {
    const std::string name = Lower(header.plotname);
    const bool overFrequency =
        !header.variables.empty() && header.variables.front().type == "frequency";
    if (Contains(name, "transient") && !overFrequency) {
        return PlotKind::Transient;
    }
    // rfind(…, 0) == 0 tests for a name that starts with "ac ".
    if (Contains(name, "ac analysis") || name.rfind("ac ", 0) == 0) {
        return PlotKind::Ac;
    }
    if (Contains(name, "dc transfer") || Contains(name, "dc sweep") ||
        Contains(name, "dc analysis")) {
        return PlotKind::DcSweep;
    }
    if (Contains(name, "operating point")) {
        return PlotKind::OperatingPoint;
    }
    if (Contains(name, "noise")) {
        return PlotKind::Noise;
    }
    if (Contains(name, "fft") || Contains(name, "spectrum") || Contains(name, "fourier")) {
        return PlotKind::Spectrum;
    }
    if (Contains(name, "transfer function")) {
        return PlotKind::TransferFunction;
    }
    // An unnamed plot whose scale is of type "time" counts as transient.
    if (name.empty() && !header.variables.empty() && header.variables.front().type == "time") {
        return PlotKind::Transient;
    }
    if (overFrequency) {
        return PlotKind::Spectrum;
    }
    return PlotKind::Other;
}

std::string PlotName(const PlotHeader& header) {
    return header.plotname.empty() ? Quoted(ShownText("Messung", "ohne Plotname"))
                                   : Quoted(header.plotname);
}

// Why a plot of this kind holds no waveform, as a sentence.
std::string KindRefusal(const PlotHeader& header) {
    const std::string name = PlotName(header);
    switch (Classify(header)) {
    case PlotKind::Ac:
        return Sentence(ShownText("Messung", "Die Datei ist ein Spektrum, kein Zeitverlauf: eine "
                                             "AC-Analyse (%1) über der Frequenz."),
                        {name});
    case PlotKind::Noise:
        return Sentence(ShownText("Messung", "Die Datei ist ein Spektrum, kein Zeitverlauf: eine "
                                             "Rauschanalyse (%1)."),
                        {name});
    case PlotKind::Spectrum:
        return Sentence(ShownText("Messung", "Die Datei ist ein Spektrum, kein Zeitverlauf (%1)."),
                        {name});
    case PlotKind::DcSweep:
        if (header.variables.empty()) {
            return Sentence(ShownText("Messung", "Die Datei ist ein DC-Sweep, keine "
                                                 "Transientenanalyse (%1): kein Zeitverlauf."),
                            {name});
        }
        return Sentence(ShownText("Messung", "Die Datei ist ein DC-Sweep, keine "
                                             "Transientenanalyse (%1 über %2): kein Zeitverlauf."),
                        {name, Quoted(header.variables.front().name)});
    case PlotKind::OperatingPoint:
        return Sentence(ShownText("Messung", "Die Datei enthält einen Arbeitspunkt (%1): einen "
                                             "Wert je Größe, keinen Zeitverlauf."),
                        {name});
    case PlotKind::TransferFunction:
        return Sentence(ShownText("Messung", "Die Datei enthält eine Übertragungsfunktion (%1), "
                                             "keinen Zeitverlauf."),
                        {name});
    case PlotKind::Transient:
    case PlotKind::Other:
        break;
    }
    return Sentence(ShownText("Messung", "Die Datei enthält %1, keine Transientenanalyse; nur "
                                         "sie ist ein Zeitverlauf."),
                    {name});
}

// The same, short, for a list of plots.
std::string KindShort(const PlotHeader& header) {
    const std::string name = PlotName(header);
    switch (Classify(header)) {
    case PlotKind::Ac:
    case PlotKind::Noise:
    case PlotKind::Spectrum:
        return Sentence(ShownText("Messung", "%1 (Spektrum, kein Zeitverlauf)"), {name});
    case PlotKind::DcSweep:
        return Sentence(ShownText("Messung", "%1 (DC-Sweep, keine Transientenanalyse)"), {name});
    case PlotKind::OperatingPoint:
        return Sentence(ShownText("Messung", "%1 (ein Arbeitspunkt, kein Zeitverlauf)"), {name});
    case PlotKind::TransferFunction:
        return Sentence(ShownText("Messung", "%1 (Übertragungsfunktion, kein Zeitverlauf)"),
                        {name});
    case PlotKind::Transient:
    case PlotKind::Other:
        break;
    }
    return name;
}

// Like a trim of blanks, but CR counts as blank too, for lines that end in "\r\r\n".
std::string_view TrimText(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// An unsigned decimal that must fill the whole trimmed text; a sign, other text, an empty field or
// a value that overflows 64 bits gives nullopt.
std::optional<std::uint64_t> ParseCount(std::string_view text) {
    text = TrimText(text);
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Empty fields are dropped, so runs of separators count as one.
std::vector<std::string_view> Fields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (const std::string_view field : SplitFields(line, separator)) {
        const std::string_view trimmed = TrimText(field);
        if (!trimmed.empty()) {
            fields.push_back(trimmed);
        }
    }
    return fields;
}

// "\t<index>\t<name>\t<type>[ attributes]" as the variable at `position`.
std::variant<Variable, Fault> ParseVariable(std::string_view line, std::size_t position,
                                            std::size_t lineNumber) {
    std::vector<std::string_view> fields = Fields(line, '\t');
    if (fields.size() < 3) {
        fields = Fields(line, ' ');
    }
    if (fields.size() < 3) {
        return Fault::At(FaultKind::Malformed, lineNumber, 0,
                         Sentence(ShownText("Messung", "Erwartet wird eine Größe (Nummer, Name, "
                                                       "Art), es steht %1."),
                                  {Quoted(TrimText(line))}));
    }
    const auto index = ParseCount(fields[0]);
    if (!index || *index != position) {
        return Fault::At(
            FaultKind::Malformed, lineNumber, 0,
            Sentence(ShownText("Messung", "Erwartet wird Größe Nummer %1, es steht %2."),
                     {position, Quoted(fields[0])}));
    }
    Variable variable;
    variable.name = ToDisplayText(fields[1]);
    // The type ends at the third field's first blank or tab, so any words after it are dropped.
    const std::string_view type = fields[2].substr(0, fields[2].find_first_of(" \t"));
    variable.type = Lower(type);
    return variable;
}

// At `offset`: a header's text in bytes or UTF-16LE, and the number of bytes of a BOM.
std::optional<std::pair<Units, std::size_t>> HeaderUnits(std::string_view head) {
    static constexpr std::string_view kTitle = "Title:";
    static constexpr std::string_view kTitle16{"T\0i\0t\0l\0e\0:\0", 12};
    if (head.substr(0, 3) == "\xEF\xBB\xBF" && head.substr(3, kTitle.size()) == kTitle) {
        return std::pair{Units::Bytes, std::size_t{3}};
    }
    if (head.substr(0, kTitle.size()) == kTitle) {
        return std::pair{Units::Bytes, std::size_t{0}};
    }
    if (head.substr(0, 2) == "\xFF\xFE" && head.substr(2, kTitle16.size()) == kTitle16) {
        return std::pair{Units::Utf16, std::size_t{2}};
    }
    if (head.substr(0, kTitle16.size()) == kTitle16) {
        return std::pair{Units::Utf16, std::size_t{0}};
    }
    return std::nullopt;
}

// Gives up to count bytes, or an empty string at the end or on a read error; callers tell the two
// apart through Failed().
std::string HeadAt(Bytes& bytes, std::uint64_t offset, std::size_t count) {
    if (offset >= bytes.Size()) {
        return {};
    }
    const auto length =
        static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes.Size() - offset));
    const char* p = bytes.Get(offset, length);
    return p == nullptr ? std::string() : std::string(p, length);
}

// Flags match as whole words only, after lowercasing.
bool HasFlag(const std::vector<std::string>& words, std::string_view flag) {
    return std::find(words.begin(), words.end(), flag) != words.end();
}

// One plot's header from its "Title:" line to its "Binary:" or "Values:" line.
std::variant<PlotHeader, Fault> ReadHeader(Bytes& bytes, std::uint64_t begin,
                                           std::size_t& lineNumber) {
    const auto units = HeaderUnits(HeadAt(bytes, begin, 16));
    if (!units) {
        if (bytes.Failed()) {
            return ReadFailed();
        }
        // For the first plot the fault names no line; for a later plot it means the previous
        // plot's data ended at something other than a header.
        return NotSpiceRaw(begin == 0 ? 0 : lineNumber);
    }
    PlotHeader header;
    header.begin = begin;
    header.units = units->first;
    const std::uint64_t textBegin = begin + units->second;
    // The header scan stops at 64 MiB or at the file's end, whichever comes first.
    const std::uint64_t textEnd = std::min(bytes.Size(), textBegin + kMaxHeaderBytes);
    TextLines lines(bytes, textBegin, textEnd, header.units);
    std::optional<std::uint64_t> variableCount;
    std::optional<std::uint64_t> pointCount;
    bool inVariables = false;
    bool hasOffset = false;
    std::string command;
    std::string line;
    bool first = true;
    // first is true only in the first pass, for the "Title:" check below.
    for (;; first = false) {
        const auto status = lines.Next(line);
        if (status == TextLines::Status::Failed) {
            return ReadFailed();
        }
        if (status == TextLines::Status::TooLong) {
            return Fault::At(
                FaultKind::Malformed, lineNumber, 0,
                ShownText("Messung", "Die Zeile im Kopf der SPICE-Datei ist länger als 1 MB."));
        }
        if (status == TextLines::Status::End) {
            // The end came from the 64 MiB limit rather than from the file, so the message names
            // the limit instead of a truncation.
            if (textEnd < bytes.Size()) {
                return Fault::Of(FaultKind::Malformed,
                                 ShownText("Messung", "Der Kopf der SPICE-Datei ist länger als "
                                                      "64 MB; ihm fehlt die Zeile „Binary:“ oder "
                                                      "„Values:“."));
            }
            return Fault::Of(FaultKind::CutShort,
                             ShownText("Messung", "Die SPICE-Datei endet in ihrem Kopf: Die Zeile "
                                                  "„Binary:“ oder „Values:“ fehlt."));
        }
        // thisLine is this line's number; lineNumber then already names the next one.
        const std::size_t thisLine = lineNumber++;
        if (header.lines.size() < kPreviewLines) {
            std::string shown = ToDisplayText(line.substr(0, kPreviewLineBytes));
            header.lines.push_back(std::move(shown));
        }
        const std::string_view text = TrimText(line);
        const std::size_t colon = text.find(':');
        // The key is the text before the first colon, trimmed and lowercased; a line without a
        // colon has an empty key, as variable lines do.
        const std::string key = colon == std::string_view::npos
                                    ? std::string()
                                    : Lower(TrimText(text.substr(0, colon)));
        const std::string_view value =
            colon == std::string_view::npos ? std::string_view() : TrimText(text.substr(colon + 1));
        // Tested before the variable handling, so "Binary:" or "Values:" ends the header even
        // inside the variable list.
        if (key == "binary" || key == "values") {
            header.binary = key == "binary";
            // After Next, Offset() is the first byte past this line's end, which is where the data
            // begin.
            header.dataBegin = lines.Offset();
            header.dataLine = lineNumber;
            break;
        }
        // HeaderUnits has seen "Title:" at the start, so this catches a first line whose key
        // differs after trimming and lowercasing.
        if (first && key != "title") {
            return NotSpiceRaw(begin == 0 ? 0 : thisLine);
        }
        // After "Variables:" every non-empty line is read as a variable, so no other key is looked
        // at past that point.
        if (inVariables) {
            if (text.empty()) {
                continue;
            }
            // variableCount is set here, since "Variables:" is refused without it; a longer list
            // than stated is refused at its first extra line.
            if (header.variables.size() >= *variableCount) {
                return Fault::At(
                    FaultKind::Malformed, thisLine, 0,
                    Sentence(*variableCount == 1
                                 ? ShownText("Messung", "Der Kopf nennt %1 Größe (No. Variables), "
                                                        "die Liste „Variables:“ enthält mehr.")
                                 : ShownText("Messung", "Der Kopf nennt %1 Größen (No. "
                                                        "Variables), die Liste „Variables:“ "
                                                        "enthält mehr."),
                             {*variableCount}));
            }
            auto variable = ParseVariable(text, header.variables.size(), thisLine);
            if (auto* error = std::get_if<Fault>(&variable)) {
                return std::move(*error);
            }
            header.variables.push_back(std::move(std::get<Variable>(variable)));
            continue;
        }
        if (key == "plotname") {
            header.plotname = ToDisplayText(value);
        } else if (key == "flags") {
            header.flags = ToDisplayText(value);
        } else if (key == "command") {
            // Command lines are joined in lowercase only to search them for the LTspice names
            // below.
            command += Lower(value);
        } else if (key == "offset") {
            // The value of "Offset:" is not read; the line only marks the file as LTspice.
            hasOffset = true;
        } else if (key == "no. variables" || key == "no. points") {
            const auto count = ParseCount(value);
            if (!count) {
                return Fault::At(
                    FaultKind::Malformed, thisLine, 0,
                    Sentence(ShownText("Messung", "%1 nennt keine Anzahl, es steht %2."),
                             {Quoted(text.substr(0, colon + 1)), Quoted(value)}));
            }
            (key == "no. points" ? pointCount : variableCount) = *count;
        } else if (key == "variables") {
            if (!variableCount) {
                return Fault::At(
                    FaultKind::Malformed, thisLine, 0,
                    ShownText("Messung", "Vor „Variables:“ fehlt die Zeile „No. Variables:“."));
            }
            inVariables = true;
            if (!value.empty()) { // the first variable may stand on the same line
                auto variable = ParseVariable(value, 0, thisLine);
                if (auto* error = std::get_if<Fault>(&variable)) {
                    return std::move(*error);
                }
                header.variables.push_back(std::move(std::get<Variable>(variable)));
            }
        }
    }
    // The line "Binary:" or "Values:", where the header ends.
    const std::size_t endLine = header.dataLine - 1;
    if (!variableCount || !inVariables) {
        return Fault::At(FaultKind::Malformed, endLine, 0,
                         ShownText("Messung", "Im Kopf der SPICE-Datei fehlen die Zeilen „No. "
                                              "Variables:“ und „Variables:“."));
    }
    if (!pointCount) {
        return Fault::At(
            FaultKind::Malformed, endLine, 0,
            ShownText("Messung", "Im Kopf der SPICE-Datei fehlt die Zeile „No. Points:“."));
    }
    // Catches a list shorter than "No. Variables:" states; a longer list was refused while it was
    // read.
    if (header.variables.size() != *variableCount) {
        return Fault::At(
            FaultKind::Malformed, endLine, 0,
            Sentence(*variableCount == 1
                         ? ShownText("Messung", "Der Kopf nennt %1 Größe (No. Variables), die "
                                                "Liste „Variables:“ enthält %2.")
                         : ShownText("Messung", "Der Kopf nennt %1 Größen (No. Variables), die "
                                                "Liste „Variables:“ enthält %2."),
                     {*variableCount, header.variables.size()}));
    }
    header.variableCount = *variableCount;
    header.pointCount = *pointCount;
    std::vector<std::string> words;
    // The flags split on blanks and lowercased, so each is matched as a whole word.
    for (const std::string_view word : Fields(header.flags, ' ')) {
        words.push_back(Lower(word));
    }
    header.complex = HasFlag(words, "complex");
    header.fastAccess = HasFlag(words, "fastaccess");
    header.stepped = HasFlag(words, "stepped");
    header.doubles = HasFlag(words, "double");
    bool ltspiceTypes = false;
    for (const Variable& variable : header.variables) {
        ltspiceTypes =
            ltspiceTypes || variable.type == "device_current" || variable.type == "subckt_current";
    }
    // Any one of these marks makes the file LTspice: UTF-16 text, the command's wording, an
    // "Offset:" line, LTspice's current types, or the flags forward, stepped, fastaccess or
    // double.
    header.ltspice = header.units == Units::Utf16 || Contains(command, "ltspice") ||
                     Contains(command, "linear technology") || hasOffset || ltspiceTypes ||
                     HasFlag(words, "forward") || header.stepped || header.fastAccess ||
                     header.doubles;
    return header;
}

// How a binary plot stores its points.
struct BinaryLayout {
    std::size_t timeBytes = 8;
    std::size_t valueBytes = 8;
    std::uint64_t pointBytes = 0;
    std::uint64_t dataBytes = 0;
    bool fromSize = false; // the value size taken from the file's size, not from the header
};

// pointBytes = timeBytes + (variables − 1)·valueBytes and dataBytes = pointBytes·points, both
// overflow-checked. For example, 3 variables with LTspice floats give 8 + 2·4 = 16 bytes per
// point, so 1000 points take 16000 bytes. Zero variables leaves both sizes at 0.
std::optional<BinaryLayout> LayoutWith(const PlotHeader& header, std::size_t timeBytes,
                                       std::size_t valueBytes) {
    BinaryLayout layout;
    layout.timeBytes = timeBytes;
    layout.valueBytes = valueBytes;
    if (header.variableCount == 0) {
        return layout;
    }
    std::uint64_t others = 0;
    if (__builtin_mul_overflow(header.variableCount - 1, std::uint64_t{valueBytes}, &others) ||
        __builtin_add_overflow(others, std::uint64_t{timeBytes}, &layout.pointBytes) ||
        __builtin_mul_overflow(layout.pointBytes, header.pointCount, &layout.dataBytes)) {
        return std::nullopt;
    }
    return layout;
}

// The layout the header states: LTspice keeps the time as double and the other vectors as
// float unless "double" is among the flags; ngspice writes doubles; complex values take two.
std::optional<BinaryLayout> StatedLayout(const PlotHeader& header) {
    // Complex values are two doubles, both for the scale and for the others.
    if (header.complex) {
        return LayoutWith(header, 16, 16);
    }
    return LayoutWith(header, 8, header.ltspice && !header.doubles ? 4 : 8);
}

// The value width the header does not state, used when the file's size matches it instead; complex
// data have no alternative.
std::optional<BinaryLayout> OtherLayout(const PlotHeader& header, const BinaryLayout& stated) {
    if (header.complex) {
        return std::nullopt;
    }
    auto other = LayoutWith(header, 8, stated.valueBytes == 4 ? 8 : 4);
    if (other) {
        other->fromSize = true;
    }
    return other;
}

// A header with the layout chosen for it and the byte where its data end, which is also where the
// next plot's header would start.
struct Plot {
    PlotHeader header;
    BinaryLayout layout; // binary plots
    std::uint64_t dataEnd = 0;
    bool cutShort = false; // a binary plot that the file ends within
};

// `complete` of the points that the header states, and a part of the next where `partial`.
Fault CutShort(const PlotHeader& header, std::uint64_t complete, bool partial) {
    const std::uint64_t stated = header.pointCount;
    std::string sentence;
    if (complete == 1) { // then the header states more than one
        sentence = partial ? ShownText("Messung", "Die SPICE-Datei ist abgeschnitten: Ihr Kopf "
                                                  "nennt %1 Punkte, sie enthält nur %2 "
                                                  "vollständigen und einen angefangenen.")
                           : ShownText("Messung", "Die SPICE-Datei ist abgeschnitten: Ihr Kopf "
                                                  "nennt %1 Punkte, sie enthält nur %2 "
                                                  "vollständigen.");
    } else if (stated == 1) {
        sentence = partial ? ShownText("Messung", "Die SPICE-Datei ist abgeschnitten: Ihr Kopf "
                                                  "nennt %1 Punkt, sie enthält nur %2 "
                                                  "vollständige und einen angefangenen.")
                           : ShownText("Messung", "Die SPICE-Datei ist abgeschnitten: Ihr Kopf "
                                                  "nennt %1 Punkt, sie enthält nur %2 "
                                                  "vollständige.");
    } else {
        sentence = partial ? ShownText("Messung", "Die SPICE-Datei ist abgeschnitten: Ihr Kopf "
                                                  "nennt %1 Punkte, sie enthält nur %2 "
                                                  "vollständige und einen angefangenen.")
                           : ShownText("Messung", "Die SPICE-Datei ist abgeschnitten: Ihr Kopf "
                                                  "nennt %1 Punkte, sie enthält nur %2 "
                                                  "vollständige.");
    }
    return Fault::Of(FaultKind::CutShort, Sentence(sentence, {stated, complete}));
}

// Hands the callback a fraction clamped to [0, 1]; its false return becomes a Cancel fault.
std::optional<Fault> CheckProgress(const ReadOptions& options, double fraction) {
    if (options.progress && !options.progress(std::clamp(fraction, 0.0, 1.0))) {
        return Fault::Cancel();
    }
    return std::nullopt;
}

// Every plot of the file (ngspice appends one after another), with where its data end.
std::variant<std::vector<Plot>, Fault> ScanPlots(Bytes& bytes, const ReadOptions* options) {
    std::vector<Plot> plots;
    std::uint64_t offset = 0;
    std::size_t lineNumber = 1;
    const std::uint64_t size = bytes.Size();
    while (true) {
        if (plots.size() >= kMaxPlots) {
            return Fault::Of(
                FaultKind::Malformed,
                Sentence(ShownText("Messung", "Die SPICE-Datei enthält mehr als %1 Plots."),
                         {kMaxPlots}));
        }
        auto read = ReadHeader(bytes, offset, lineNumber);
        if (auto* error = std::get_if<Fault>(&read)) {
            return std::move(*error);
        }
        Plot plot;
        plot.header = std::move(std::get<PlotHeader>(read));
        const PlotHeader& header = plot.header;
        if (header.binary) {
            // dataBegin lies within the file, since ReadHeader found it after a line it read
            // there.
            const std::uint64_t available = size - header.dataBegin;
            const auto stated = StatedLayout(header);
            if (!stated) { // so many that their bytes overflow: never one point
                return Fault::Of(
                    FaultKind::Malformed,
                    Sentence(header.variableCount == 1
                                 ? ShownText("Messung", "Der Kopf nennt %1 Punkte zu je %2 Größe; "
                                                        "so viel kann keine Datei enthalten.")
                                 : ShownText("Messung", "Der Kopf nennt %1 Punkte zu je %2 "
                                                        "Größen; so viel kann keine Datei "
                                                        "enthalten."),
                             {header.pointCount, header.variableCount}));
            }
            plot.layout = *stated;
            const auto other = OtherLayout(header, *stated);
            // The other width counts only if it fills the remaining bytes exactly.
            const bool otherFits = other && other->dataBytes == available;
            // Too few bytes for the stated layout: the other width is taken if it fits exactly,
            // else the plot is cut short. Either way it runs to the file's end and is the last
            // plot.
            if (stated->dataBytes > available) {
                if (otherFits) {
                    plot.layout = *other;
                } else {
                    plot.cutShort = true;
                }
                plot.dataEnd = size;
            } else {
                plot.dataEnd = header.dataBegin + stated->dataBytes;
                // After a plot that fits, the next bytes must start another header. If not, the
                // other width is taken if it fills the rest exactly; for example, 2 variables and
                // 10 points stated as LTspice floats need 120 bytes, but 160 remaining bytes fit
                // doubles.
                if (plot.dataEnd < size && !HeaderUnits(HeadAt(bytes, plot.dataEnd, 16))) {
                    if (otherFits) {
                        plot.layout = *other;
                        plot.dataEnd = size;
                    } else {
                        return Fault::Of(
                            FaultKind::Malformed,
                            Sentence(
                                header.pointCount == 1
                                    ? ShownText(
                                          "Messung",
                                          "Nach dem einen Punkt, den der Kopf der SPICE-Datei "
                                          "nennt, stehen noch %2 Byte, die zu keinem Punkt "
                                          "gehören: Der Kopf passt nicht zu den Daten (No. "
                                          "Points, No. Variables oder Flags).")
                                    : ShownText("Messung",
                                                "Nach den %1 Punkten, die der Kopf der SPICE-Datei "
                                                "nennt, stehen noch %2 Byte, die zu keinem Punkt "
                                                "gehören: Der Kopf passt nicht zu den Daten (No. "
                                                "Points, No. Variables oder Flags)."),
                                {header.pointCount, size - plot.dataEnd}));
                    }
                }
            }
        } else {
            // The values as text run to the next plot's "Title:" line or to the end.
            TextLines lines(bytes, header.dataBegin, size, header.units);
            std::string line;
            plot.dataEnd = size;
            // lineBegin trails the cursor, so the start of a "Title:" line is known once that line
            // has been read.
            std::uint64_t lineBegin = lines.Offset();
            for (;;) {
                const auto status = lines.Next(line);
                if (status == TextLines::Status::Failed) {
                    return ReadFailed();
                }
                if (status != TextLines::Status::Line) {
                    // Both TooLong and End stop the scan here; the plot then runs to the file's
                    // end.
                    break; // a line too long is the parser's to name
                }
                // UTF-16 lines arrive decoded, so this test matches a "Title:" in either encoding.
                if (line.rfind("Title:", 0) == 0) {
                    // The next header is read from the start of this "Title:" line.
                    plot.dataEnd = lineBegin;
                    break;
                }
                ++lineNumber;
                lineBegin = lines.Offset();
                // Reports every 65536 lines, within the first 0.2 of the progress, by the byte
                // position reached.
                if (options != nullptr && (lineNumber & 0xFFFF) == 0) {
                    if (auto cancelled = CheckProgress(
                            *options, 0.2 * static_cast<double>(lineBegin) /
                                          static_cast<double>(std::max<std::uint64_t>(size, 1)))) {
                        return std::move(*cancelled);
                    }
                }
            }
        }
        offset = plot.dataEnd;
        // A cut-short plot reaches the file's end, so nothing can follow it.
        const bool last = plot.cutShort || offset >= size;
        plots.push_back(std::move(plot));
        if (last) {
            break;
        }
    }
    return plots;
}

// The scale counts as time by its type or, failing that, by its name.
bool IsTimeScale(const Variable& scale) {
    return scale.type == "time" || Lower(scale.name) == "time";
}

// The plots, the index of the chosen transient one, and the indices of all transient plots when
// there are several, which then serve as steps; the list is cleared when there is just one.
struct Chosen {
    std::vector<Plot> plots;
    std::size_t plot = 0;                // index into plots
    std::vector<std::size_t> transients; // when more than one: they are the steps
    std::string plotNote;
};

// A step entry for a transient plot, numbered from 1 and sized by its stated point count.
std::string PlotStepDescription(const std::vector<Plot>& plots, std::size_t index) {
    const std::uint64_t points = plots[index].header.pointCount;
    return Sentence(points == 1 ? ShownText("Messung", "Plot %1 (%2 Punkt)")
                                : ShownText("Messung", "Plot %1 (%2 Punkte)"),
                    {index + 1, points});
}

// Numbers the descriptions from 1, joins them with "; ", and shows only the first kStepsListed,
// with "…" after them.
std::string StepList(const std::vector<std::string>& descriptions) {
    std::string list;
    for (std::size_t k = 0; k < std::min(descriptions.size(), kStepsListed); ++k) {
        if (k != 0) {
            list += "; ";
        }
        list += Sentence(ShownText("Messung", "%1: %2"), {k + 1, descriptions[k]});
    }
    if (descriptions.size() > kStepsListed) {
        list += "; …";
    }
    return list;
}

// The step of `descriptions` that the options choose (0-based), as for LTspice's text export:
// the steps are a stepped run's runs, or where `plots`, the file's transient analyses (always
// more than one).
std::variant<std::size_t, Fault> ChooseStep(const std::vector<std::string>& descriptions,
                                            const ReadOptions& options, bool plots) {
    const std::size_t count = descriptions.size();
    if (count == 0) {
        return std::size_t{0};
    }
    if (options.step) {
        const std::size_t step = *options.step;
        if (step < 1 || step > count) {
            std::string sentence;
            if (plots) {
                sentence = ShownText("Messung", "Schritt %1 gibt es nicht; die Datei enthält %2 "
                                                "Transientenanalysen: %3.");
            } else {
                sentence = count == 1 ? ShownText("Messung", "Schritt %1 gibt es nicht; die "
                                                             "Datei enthält einen Schritt: %3.")
                                      : ShownText("Messung", "Schritt %1 gibt es nicht; die "
                                                             "Datei enthält %2 Schritte: %3.");
            }
            return Fault::Of(FaultKind::WrongOptions,
                             Sentence(sentence, {step, count, StepList(descriptions)}));
        }
        return step - 1;
    }
    if (count > 1) {
        return Fault::Of(
            FaultKind::WrongOptions,
            Sentence(plots ? ShownText("Messung", "Die Datei enthält %1 Transientenanalysen; "
                                                  "bitte eine als Schritt wählen: %2.")
                           : ShownText("Messung", "Die Datei enthält %1 Schritte (stepped); "
                                                  "bitte einen wählen: %2."),
                     {count, StepList(descriptions)}));
    }
    return std::size_t{0};
}

// The transient analysis among the file's plots, or why there is none that can be read.
std::variant<Chosen, Fault> ChoosePlot(std::vector<Plot> plots) {
    Chosen chosen;
    for (std::size_t k = 0; k < plots.size(); ++k) {
        if (Classify(plots[k].header) == PlotKind::Transient) {
            chosen.transients.push_back(k);
        }
    }
    if (chosen.transients.empty()) {
        if (plots.size() == 1) {
            return Fault::Of(FaultKind::NotAWaveform, KindRefusal(plots.front().header));
        }
        std::string list;
        for (std::size_t k = 0; k < plots.size(); ++k) {
            if (k != 0) {
                list += "; ";
            }
            list += Sentence(ShownText("Messung", "%1: %2"), {k + 1, KindShort(plots[k].header)});
        }
        return Fault::Of(FaultKind::NotAWaveform,
                         Sentence(ShownText("Messung", "Die Datei enthält %1 Plots und keine "
                                                       "Transientenanalyse, also keinen "
                                                       "Zeitverlauf: %2."),
                                  {plots.size(), list}));
    }
    // The first transient plot is the default; when there are several, ReadSpiceRaw replaces it
    // through the step choice.
    chosen.plot = chosen.transients.front();
    if (chosen.transients.size() == 1) {
        chosen.transients.clear();
    }
    chosen.plots = std::move(plots);
    return chosen;
}

// What keeps a transient plot from being read as a waveform.
std::optional<Fault> CheckPlot(const Plot& plot) {
    const PlotHeader& header = plot.header;
    if (header.complex) {
        return Fault::Of(FaultKind::NotAWaveform,
                         Sentence(ShownText("Messung", "Die Transientenanalyse der SPICE-Datei hat "
                                                       "komplexe Werte (Flags: %1); ein "
                                                       "Zeitverlauf ist reell."),
                                  {header.flags}));
    }
    if (header.variables.empty()) {
        return Fault::Of(FaultKind::Malformed,
                         ShownText("Messung", "Die Transientenanalyse nennt keine Größe, auch "
                                              "nicht die Zeit."));
    }
    if (!IsTimeScale(header.variables.front())) {
        return Fault::Of(FaultKind::Malformed,
                         Sentence(ShownText("Messung", "Die erste Größe der Transientenanalyse ist "
                                                       "%1, nicht die Zeit."),
                                  {Quoted(header.variables.front().name)}));
    }
    if (header.variables.size() < 2) {
        return Fault::Of(
            FaultKind::NotAnalysable,
            ShownText("Messung", "Die Transientenanalyse enthält außer der Zeit keine Größe."));
    }
    // Counts the complete points the file holds and whether a part of the next one follows; for
    // example, 100 bytes at 16 per point give 6 complete points and a partial one.
    if (header.binary && plot.cutShort) {
        const std::uint64_t available = plot.dataEnd - header.dataBegin;
        // The maximum with 1 keeps the division defined when pointBytes is 0.
        const std::uint64_t pointBytes = std::max<std::uint64_t>(plot.layout.pointBytes, 1);
        return CutShort(header, available / pointBytes, available % pointBytes != 0);
    }
    for (const Variable& variable : header.variables) {
        if (variable.name.empty()) {
            return Fault::Of(
                FaultKind::Malformed,
                ShownText("Messung", "Eine Größe der Transientenanalyse hat keinen Namen."));
        }
    }
    return std::nullopt;
}

// Assembles the eight bytes as little-endian, whatever the host's byte order.
double LoadDouble(const char* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(p[i]);
    }
    return std::bit_cast<double>(bits);
}

// A little-endian float, widened to double.
double LoadFloat(const char* p) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(p[i]);
    }
    return static_cast<double>(std::bit_cast<float>(bits));
}

// `count` values of `width` bytes (4: float, else double), `stride` bytes apart.
void Decode(const char* p, std::size_t width, std::uint64_t stride, std::uint64_t count,
            double* out) {
    if (width == 4) {
        for (std::uint64_t k = 0; k < count; ++k) {
            out[k] = LoadFloat(p + k * stride);
        }
    } else {
        for (std::uint64_t k = 0; k < count; ++k) {
            out[k] = LoadDouble(p + k * stride);
        }
    }
}

// The values of a plot: the time and one column per other vector.
struct Values {
    std::vector<double> time;
    std::vector<std::vector<double>> columns;
};

// Maps done/total into [base, base + share]; for example, base 0.3 and share 0.7 at half done
// report 0.65. options is held by reference and must outlive the span.
struct ProgressSpan {
    const ReadOptions& options;
    double base = 0.0;
    double share = 1.0;

    std::optional<Fault> At(std::uint64_t done, std::uint64_t total) const {
        const double fraction =
            total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
        return CheckProgress(options, base + share * fraction);
    }
};

// Where `points` points of `variables` values each (the time among them) do not fit in memory.
Fault NoMemoryFor(std::uint64_t points, std::size_t variables) {
    return Fault::Of(FaultKind::OutOfMemory,
                     Sentence(points == 1 ? ShownText("Messung", "Für %1 Punkt zu je %2 Größen "
                                                                 "reicht der Arbeitsspeicher "
                                                                 "nicht.")
                                          : ShownText("Messung", "Für %1 Punkte zu je %2 Größen "
                                                                 "reicht der Arbeitsspeicher "
                                                                 "nicht."),
                              {points, variables}));
}

// Points [first, last) of a binary plot; only the time when `timeOnly`.
std::optional<Fault> ReadBinaryPoints(Bytes& bytes, const Plot& plot, std::uint64_t first,
                                      std::uint64_t last, bool timeOnly, Values& values,
                                      const ProgressSpan& progress) {
    const PlotHeader& header = plot.header;
    const BinaryLayout& layout = plot.layout;
    const auto count = static_cast<std::size_t>(last - first);
    // With timeOnly no columns are kept; CheckPlot has already ensured at least two variables, so
    // size() − 1 does not wrap.
    const std::size_t others = timeOnly ? 0 : header.variables.size() - 1;
    try {
        values.time.resize(count);
        values.columns.assign(others, {});
        for (auto& column : values.columns) {
            column.resize(count);
        }
    } catch (const std::bad_alloc&) {
        return NoMemoryFor(count, header.variables.size());
    }
    if (header.fastAccess) {
        // Vector after vector: every point of the time, then of the first vector, ...
        const std::uint64_t total = count * (layout.timeBytes + others * layout.valueBytes);
        std::uint64_t done = 0;
        for (std::size_t v = 0; v <= others; ++v) {
            const std::size_t width = v == 0 ? layout.timeBytes : layout.valueBytes;
            // Vector v starts after all pointCount time values and v − 1 other vectors of the
            // whole plot, not just of [first, last). For example, with 100 points, 8-byte time and
            // 4-byte values, vector 2 starts at dataBegin + 800 + 400.
            const std::uint64_t block =
                header.dataBegin + (v == 0 ? 0
                                           : header.pointCount * layout.timeBytes +
                                                 (v - 1) * header.pointCount * layout.valueBytes);
            std::vector<double>& target = v == 0 ? values.time : values.columns[v - 1];
            // The number of values per read, at least one even if a value were wider than a chunk.
            const std::uint64_t perChunk = std::max<std::uint64_t>(1, kChunkBytes / width);
            for (std::uint64_t point = first; point < last;) {
                const std::uint64_t n = std::min(perChunk, last - point);
                const char* p =
                    bytes.Get(block + point * width, static_cast<std::size_t>(n * width));
                if (p == nullptr) {
                    // A gap in fastaccess data cannot be counted in points, so it is reported as
                    // zero complete points with a partial one.
                    return bytes.Failed() ? ReadFailed() : CutShort(header, 0, true);
                }
                Decode(p, width, width, n, target.data() + (point - first));
                point += n;
                done += n * width;
                if (auto cancelled = progress.At(done, total)) {
                    return cancelled;
                }
            }
        }
        return std::nullopt;
    }
    // Each read takes whole points, so a chunk never splits a point.
    const std::uint64_t perChunk = std::max<std::uint64_t>(1, kChunkBytes / layout.pointBytes);
    for (std::uint64_t point = first; point < last;) {
        const std::uint64_t n = std::min(perChunk, last - point);
        const char* p = bytes.Get(header.dataBegin + point * layout.pointBytes,
                                  static_cast<std::size_t>(n * layout.pointBytes));
        if (p == nullptr) {
            // point is the number of complete points before the missing bytes.
            return bytes.Failed() ? ReadFailed() : CutShort(header, point, true);
        }
        // Column by column: the chunk stays in the cache while each vector is taken from it.
        const auto at = static_cast<std::size_t>(point - first);
        Decode(p, layout.timeBytes, layout.pointBytes, n, values.time.data() + at);
        for (std::size_t v = 0; v < others; ++v) {
            Decode(p + layout.timeBytes + v * layout.valueBytes, layout.valueBytes,
                   layout.pointBytes, n, values.columns[v].data() + at);
        }
        point += n;
        if (auto cancelled = progress.At(point - first, last - first)) {
            return cancelled;
        }
    }
    return std::nullopt;
}

// A number as SPICE writes it; LTspice now and then leaves out the 'e' before a signed
// exponent ("3.905628027355878-006").
std::optional<double> ParseValue(std::string_view token) {
    double value = 0.0;
    const char* end = token.data() + token.size();
    const char* stop = ParseNumberAt(token.data(), end, '.', value);
    if (stop == end) {
        return value;
    }
    // end − stop < 2 requires at least one digit after the sign.
    if (stop == nullptr || end - stop < 2 || (*stop != '+' && *stop != '-')) {
        return std::nullopt;
    }
    const std::string_view mantissa(token.data(), static_cast<std::size_t>(stop - token.data()));
    if (mantissa.find_first_of("eE") != std::string_view::npos ||
        !std::all_of(stop + 1, end, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::string joined = std::string(mantissa) + "e" + std::string(stop, end);
    if (ParseNumberAt(joined.data(), joined.data() + joined.size(), '.', value) !=
        joined.data() + joined.size()) {
        return std::nullopt;
    }
    return value;
}

// Up to three fields of a line separated by blanks, tabs or a CR; returns how many there
// are, 3 standing for three or more.
std::size_t Tokens(std::string_view line, std::string_view (&fields)[3]) {
    std::size_t count = 0;
    std::size_t at = 0;
    while (count < 3) {
        while (at < line.size() && (IsBlank(line[at]) || line[at] == '\r')) {
            ++at;
        }
        if (at == line.size()) {
            break;
        }
        const std::size_t begin = at;
        while (at < line.size() && !IsBlank(line[at]) && line[at] != '\r') {
            ++at;
        }
        fields[count++] = line.substr(begin, at - begin);
    }
    return count;
}

// Every point of a plot written as text ("Values:"): "<index>\t<time>" on one line, then
// one value per line for the other vectors.
std::optional<Fault> ReadAsciiPoints(Bytes& bytes, const Plot& plot, Values& values,
                                     const ProgressSpan& progress) {
    const PlotHeader& header = plot.header;
    const std::size_t variables = header.variables.size();
    Units units = Units::Bytes;
    if (header.units == Units::Utf16) {
        // LTspice may write the values in UTF-16 like its header, or in bytes.
        const std::string head = HeadAt(bytes, header.dataBegin, 64);
        // The values count as UTF-16 only if every odd byte among the first 64 is zero and at
        // least two bytes exist.
        bool utf16 = head.size() >= 2;
        for (std::size_t i = 1; i < head.size(); i += 2) {
            utf16 = utf16 && head[i] == '\0';
        }
        units = utf16 ? Units::Utf16 : Units::Bytes;
    }
    const std::uint64_t span = plot.dataEnd - header.dataBegin;
    // Each value takes at least two characters, so the text bounds what to reserve.
    const std::uint64_t fits = span / (2 * static_cast<std::uint64_t>(variables));
    const auto reserve = static_cast<std::size_t>(std::min(header.pointCount, fits));
    try {
        values.time.reserve(reserve);
        values.columns.assign(variables - 1, {});
        for (auto& column : values.columns) {
            column.reserve(reserve);
        }
    } catch (const std::bad_alloc&) {
        return NoMemoryFor(reserve, variables);
    }
    TextLines lines(bytes, header.dataBegin, plot.dataEnd, units);
    std::string line;
    std::size_t lineNumber = header.dataLine;
    std::uint64_t point = 0;
    std::size_t variable = 0;
    // lineNumber advances on every line, blank ones included, so it matches the file's numbering.
    for (;; ++lineNumber) {
        const auto status = lines.Next(line);
        if (status == TextLines::Status::Failed) {
            return ReadFailed();
        }
        if (status == TextLines::Status::TooLong) {
            return Fault::At(FaultKind::Malformed, lineNumber, 0,
                             ShownText("Messung", "Die Zeile ist länger als 1 MB."));
        }
        if (status == TextLines::Status::End) {
            break;
        }
        std::string_view fields[3];
        const std::size_t found = Tokens(line, fields);
        if (found == 0) {
            continue;
        }
        std::string_view number;
        if (variable == 0) {
            // A new point beyond the stated count means the header does not match the data.
            if (point == header.pointCount) {
                return Fault::At(
                    FaultKind::Malformed, lineNumber, 0,
                    Sentence(point == 1 ? ShownText("Messung", "Nach dem einen Punkt, den der "
                                                               "Kopf nennt, folgen weitere Werte: "
                                                               "Der Kopf passt nicht zu den Daten.")
                                        : ShownText("Messung", "Nach den %1 Punkten, die der Kopf "
                                                               "nennt, folgen weitere Werte: Der "
                                                               "Kopf passt nicht zu den Daten."),
                             {point}));
            }
            // A point's first line needs exactly two tokens, a count and the time; the index's
            // value is not compared with the point number.
            if (found != 2 || !ParseCount(fields[0])) {
                return Fault::At(
                    FaultKind::Malformed, lineNumber, 0,
                    Sentence(ShownText("Messung", "Erwartet werden die Nummer von Punkt %1 und "
                                                  "seine Zeit, es steht %2 (stimmt „No. "
                                                  "Variables:“?)."),
                             {point + 1, Quoted(TrimText(line))}));
            }
            number = fields[1];
        } else {
            // Every other line of a point holds exactly one value; more or none suggests a wrong
            // "No. Variables:".
            if (found != 1) {
                return Fault::At(FaultKind::Malformed, lineNumber, 0,
                                 Sentence(ShownText("Messung", "Punkt %1 hat nur %2 von %3 Werten "
                                                               "(stimmt „No. Variables:“?)."),
                                          {point + 1, variable, variables}));
            }
            number = fields[0];
        }
        const auto value = ParseValue(number);
        if (!value) {
            return Fault::At(
                FaultKind::Malformed, lineNumber, 0,
                Sentence(ShownText("Messung", "%1 ist keine Zahl."), {Quoted(number)}));
        }
        (variable == 0 ? values.time : values.columns[variable - 1]).push_back(*value);
        // The last variable completes the point, and the next line starts the next point's index
        // line.
        if (++variable == variables) {
            variable = 0;
            ++point;
            // Reports every 16384 points, by the bytes consumed of the span.
            if ((point & 0x3FFF) == 0) {
                if (auto cancelled = progress.At(lines.Offset() - header.dataBegin, span)) {
                    return cancelled;
                }
            }
        }
    }
    // Fewer points than stated is a truncation, and a partial point if the last one stopped
    // midway.
    if (point < header.pointCount) {
        return CutShort(header, point, variable != 0);
    }
    return std::nullopt;
}

// The points where a stepped run starts again: the time falls back to where the first
// step began. Returns the first point of every step.
std::vector<std::uint64_t> StepStarts(const std::vector<double>& time, bool magnitudes) {
    std::vector<std::uint64_t> starts;
    if (time.empty()) {
        return starts;
    }
    auto at = [&](std::size_t k) { return magnitudes ? std::fabs(time[k]) : time[k]; };
    starts.push_back(0);
    const double origin = at(0);
    for (std::size_t k = 1; k < time.size(); ++k) {
        if (at(k) < at(k - 1) && at(k) <= origin) {
            starts.push_back(k);
        }
    }
    return starts;
}

// Each run spans from its start to the next start, or to `points`; for example, starts {0, 3} with
// 6 points give "Lauf 1/2 (3 Punkte)" and "Lauf 2/2 (3 Punkte)".
std::vector<std::string> StepDescriptions(const std::vector<std::uint64_t>& starts,
                                          std::uint64_t points) {
    std::vector<std::string> descriptions;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::uint64_t end = k + 1 < starts.size() ? starts[k + 1] : points;
        const std::uint64_t length = end - starts[k];
        descriptions.push_back(Sentence(length == 1
                                            ? ShownText("Messung", "Lauf %1/%2 (%3 Punkt)")
                                            : ShownText("Messung", "Lauf %1/%2 (%3 Punkte)"),
                                        {k + 1, starts.size(), length}));
    }
    return descriptions;
}

std::string FormatName(const PlotHeader& header) {
    return std::string(header.ltspice ? "LTspice raw" : "ngspice raw") +
           (header.binary ? "" : " (ASCII)");
}

// True for any type ending in "current", such as "device_current" and "subckt_current".
bool IsCurrentType(const std::string& type) {
    return type.size() >= 7 && type.compare(type.size() - 7, 7, "current") == 0;
}

// u and i where exactly one vector is of each kind (by type, else by the name's V(…)/I(…)).
void GuessRoles(const std::vector<Variable>& variables, std::optional<std::size_t>& voltage,
                std::optional<std::size_t>& current) {
    std::vector<std::size_t> voltages;
    std::vector<std::size_t> currents;
    for (std::size_t k = 1; k < variables.size(); ++k) {
        const Variable& variable = variables[k];
        const char initial = variable.name.empty() ? '\0' : variable.name.front();
        // "Named" means a second character '(' with more after it, as in "V(n001)".
        const bool named = variable.name.size() > 2 && variable.name[1] == '(';
        if (variable.type == "voltage" ||
            (!IsCurrentType(variable.type) && named && (initial == 'V' || initial == 'v'))) {
            voltages.push_back(k - 1);
        } else if (IsCurrentType(variable.type) ||
                   (variable.type != "voltage" && named && (initial == 'I' || initial == 'i'))) {
            currents.push_back(k - 1);
        }
    }
    if (voltages.size() == 1) {
        voltage = voltages.front();
    }
    if (currents.size() == 1) {
        current = currents.front();
    }
}

// The points of the chosen step made a record: LTspice's negative times as their magnitude,
// a repeated instant as its last point, time running back refused.
ReadResult MakeRecord(const PlotHeader& header, Values values, std::uint64_t firstPoint,
                      std::vector<std::string> notes) {
    const std::size_t count = values.time.size();
    std::size_t negatives = 0;
    std::size_t repeated = 0;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // A 1-based point number within the whole plot, so messages match the file even for a
        // later step.
        const std::uint64_t point = firstPoint + k + 1;
        double t = values.time[k];
        // signbit also catches −0.0, but only times below zero are counted for the note.
        if (header.ltspice && std::signbit(t)) {
            negatives += t < 0.0 ? 1 : 0;
            t = std::fabs(t);
        }
        if (!std::isfinite(t)) {
            return ReadResult::Failed(Fault::Of(
                FaultKind::Malformed,
                Sentence(ShownText("Messung", "Punkt %1: Die Zeit ist kein endlicher Zahlenwert "
                                              "(NaN oder unendlich)."),
                         {point})));
        }
        for (std::size_t c = 0; c < values.columns.size(); ++c) {
            if (!std::isfinite(values.columns[c][k])) {
                return ReadResult::Failed(Fault::Of(
                    FaultKind::Malformed,
                    Sentence(ShownText("Messung", "Punkt %1: Der Wert von %2 ist kein endlicher "
                                                  "Zahlenwert (NaN oder unendlich)."),
                             {point, Quoted(header.variables[c + 1].name)})));
            }
        }
        std::size_t target = kept;
        // The stored times are magnitudes already, so the comparison is between values as they
        // will be kept.
        if (kept > 0 && t <= values.time[kept - 1]) {
            const double before = values.time[kept - 1];
            if (t < before) {
                return ReadResult::Failed(Fault::Of(
                    FaultKind::Malformed,
                    Sentence(t <= values.time[0]
                                 ? ShownText("Messung", "Punkt %1: Die Zeit läuft rückwärts (%2 s, "
                                                        "dann %3 s); dort beginnt ein neuer Lauf, "
                                                        "aber die Flags der Datei nennen kein "
                                                        "„stepped“.")
                                 : ShownText("Messung", "Punkt %1: Die Zeit läuft rückwärts (%2 s, "
                                                        "dann %3 s); die Datei ist beschädigt."),
                             {point, Number(before), Number(t)})));
            }
            target = kept - 1; // the same instant again: the last point of it stands
            ++repeated;
        } else {
            ++kept;
        }
        // The magnitude is written back, so no negative time reaches the record.
        values.time[target] = t;
        if (target != k) {
            for (auto& column : values.columns) {
                column[target] = column[k];
            }
        }
    }
    // Counted after merging repeats, so a plot whose times all coincide is refused too.
    if (kept < 2) {
        return ReadResult::Failed(Fault::Of(
            FaultKind::NotAnalysable,
            ShownText("Messung", "Die Transientenanalyse enthält weniger als zwei Zeitpunkte.")));
    }
    values.time.resize(kept);
    for (auto& column : values.columns) {
        column.resize(kept);
    }
    if (negatives > 0) {
        notes.push_back(
            Sentence(negatives == 1 ? ShownText("Messung", "LTspice hat %1 Zeitwert mit negativem "
                                                           "Vorzeichen markiert; gelesen ist sein "
                                                           "Betrag.")
                                    : ShownText("Messung", "LTspice hat %1 Zeitwerte mit negativem "
                                                           "Vorzeichen markiert; gelesen ist ihr "
                                                           "Betrag."),
                     {negatives}));
    }
    if (repeated > 0) {
        notes.push_back(Sentence(repeated == 1 ? ShownText("Messung", "%1 Punkt wiederholt einen "
                                                                      "Zeitpunkt; je Zeitpunkt "
                                                                      "gilt der letzte.")
                                               : ShownText("Messung", "%1 Punkte wiederholen einen "
                                                                      "Zeitpunkt; je Zeitpunkt "
                                                                      "gilt der letzte."),
                                 {repeated}));
    }
    // The time base is always the list of instants, since simulator steps are uneven.
    SampledRecord record;
    record.format = FormatName(header);
    record.time.points = std::move(values.time);
    record.columns.resize(values.columns.size());
    for (std::size_t c = 0; c < values.columns.size(); ++c) {
        const Variable& variable = header.variables[c + 1];
        SignalColumn& column = record.columns[c];
        column.name = variable.name;
        // Only voltage and current types get a unit; any other type leaves it empty.
        column.unit = variable.type == "voltage" ? "V" : IsCurrentType(variable.type) ? "A" : "";
        column.samples = std::move(values.columns[c]);
    }
    GuessRoles(header.variables, record.voltageColumn, record.currentColumn);
    record.notes = std::move(notes);
    return ReadResult::Of(std::move(record));
}

// The chosen plot, plus one description per transient plot when several serve as steps.
struct Opened {
    Chosen chosen;
    std::vector<std::string> plotSteps; // several transient plots: they are the steps
};

// Checks that the file starts as a raw file, scans every plot, chooses the transient one, and
// describes the transient plots as steps when there are several. options is passed on only for the
// scan's progress.
std::variant<Opened, Fault> Open(Bytes& bytes, const ReadOptions* options) {
    const auto units = HeaderUnits(HeadAt(bytes, 0, 16));
    if (!units) {
        if (bytes.Failed()) {
            return ReadFailed();
        }
        return NotSpiceRaw(0);
    }
    auto scanned = ScanPlots(bytes, options);
    if (auto* error = std::get_if<Fault>(&scanned)) {
        return std::move(*error);
    }
    auto chosen = ChoosePlot(std::move(std::get<std::vector<Plot>>(scanned)));
    if (auto* error = std::get_if<Fault>(&chosen)) {
        return std::move(*error);
    }
    Opened opened;
    opened.chosen = std::move(std::get<Chosen>(chosen));
    for (const std::size_t k : opened.chosen.transients) {
        opened.plotSteps.push_back(PlotStepDescription(opened.chosen.plots, k));
    }
    return opened;
}

// The note that names the step read: `k` of `descriptions`.
std::string StepNote(std::size_t k, const std::vector<std::string>& descriptions) {
    return Sentence(ShownText("Messung", "Schritt %1 von %2: %3."),
                    {k + 1, descriptions.size(), descriptions[k]});
}

// Names every plot except the chosen one, joined with ", ".
std::string PlotNote(const std::vector<Plot>& plots, std::size_t chosen) {
    std::string others;
    for (std::size_t k = 0; k < plots.size(); ++k) {
        if (k != chosen) {
            others += (others.empty() ? "" : ", ") + PlotName(plots[k].header);
        }
    }
    return Sentence(ShownText("Messung", "Die Datei enthält %1 Plots; gelesen ist Plot %2, die "
                                         "Transientenanalyse (die übrigen: %3)."),
                    {plots.size(), chosen + 1, others});
}

} // namespace

// "Title:" first and a "Plotname:" line after it: a text table that happens to begin with a
// title line stays the text readers'.
bool LooksLikeSpiceRaw(std::string_view head) {
    const auto units = HeaderUnits(head);
    if (!units) {
        return false;
    }
    if (units->first == Units::Bytes) {
        return head.find("\nPlotname:") != std::string_view::npos;
    }
    // The UTF-16 form includes the newline unit before "Plotname:", so the key must start a line
    // there as well.
    static constexpr std::string_view kPlotname16{"\n\0P\0l\0o\0t\0n\0a\0m\0e\0:\0", 20};
    return head.find(kPlotname16) != std::string_view::npos;
}

// Opens and scans the file and chooses a plot, among several transient ones by the step option. It
// checks the plot, finds the runs of a stepped plot and chooses one, then reads only that run's
// points and makes the record.
ReadResult ReadSpiceRaw(const ByteSource& source, const ReadOptions& options) {
    Bytes bytes(source);
    auto opened = Open(bytes, &options);
    if (auto* error = std::get_if<Fault>(&opened)) {
        return ReadResult::Failed(std::move(*error));
    }
    Opened& file = std::get<Opened>(opened);
    std::vector<std::string> notes;
    std::size_t plotIndex = file.chosen.plot;
    bool stepUsed = false;
    // Several transient plots use up the step option, so a stepped run inside the chosen plot is
    // then read whole, without asking for a run.
    if (!file.plotSteps.empty()) {
        auto step = ChooseStep(file.plotSteps, options, true);
        if (auto* error = std::get_if<Fault>(&step)) {
            return ReadResult::Failed(std::move(*error));
        }
        const std::size_t k = std::get<std::size_t>(step);
        plotIndex = file.chosen.transients[k];
        notes.push_back(StepNote(k, file.plotSteps));
        stepUsed = true;
    }
    const std::vector<Plot>& plots = file.chosen.plots;
    const Plot& plot = plots[plotIndex];
    const PlotHeader& header = plot.header;
    if (auto error = CheckPlot(plot)) {
        return ReadResult::Failed(std::move(*error));
    }
    if (plots.size() > 1) {
        notes.push_back(PlotNote(plots, plotIndex));
    }
    // fromSize is only set for binary layouts; the note says which width the file's size chose.
    if (plot.layout.fromSize && header.binary) {
        notes.push_back(Sentence(ShownText("Messung", "Die Werte stehen als %1 in der Datei, wie "
                                                      "ihre Größe zeigt, nicht wie ihr Kopf sagt."),
                                 {plot.layout.valueBytes == 8 ? "double" : "float"}));
    }

    Values values;
    std::uint64_t first = 0;
    std::uint64_t last = header.pointCount;
    std::optional<std::vector<std::string>> steps;
    std::vector<std::uint64_t> starts;
    if (!header.binary) {
        // ASCII plots are read whole, in the 0.2–1.0 part of the progress after the scan's first
        // 0.2; a run is then cut from the values in memory.
        if (auto error = ReadAsciiPoints(bytes, plot, values, ProgressSpan{options, 0.2, 0.8})) {
            return ReadResult::Failed(std::move(*error));
        }
        if (header.stepped) {
            starts = StepStarts(values.time, header.ltspice);
        }
    } else if (header.stepped) {
        if (auto error = ReadBinaryPoints(bytes, plot, 0, header.pointCount, true, values,
                                          ProgressSpan{options, 0.0, kTimePassShare})) {
            return ReadResult::Failed(std::move(*error));
        }
        starts = StepStarts(values.time, header.ltspice);
    }
    if (header.stepped && !stepUsed) {
        const std::vector<std::string> descriptions = StepDescriptions(starts, header.pointCount);
        auto step = ChooseStep(descriptions, options, false);
        if (auto* error = std::get_if<Fault>(&step)) {
            return ReadResult::Failed(std::move(*error));
        }
        const std::size_t k = std::get<std::size_t>(step);
        // starts is empty only when there are no times, and then first stays 0.
        first = starts.empty() ? 0 : starts[k];
        last = k + 1 < starts.size() ? starts[k + 1] : header.pointCount;
        // The run note goes before the plot notes already gathered.
        notes.insert(notes.begin(), StepNote(k, descriptions));
        stepUsed = true;
    } else if (options.step && *options.step != 1 && !stepUsed) {
        notes.insert(notes.begin(),
                     Sentence(ShownText("Messung", "Die Datei ist kein Lauf mit Schritten; die "
                                                   "Wahl von Schritt %1 gilt nicht."),
                              {*options.step}));
    }
    if (header.binary) {
        // A stepped binary read continues the progress after the times pass; otherwise it fills
        // the whole range.
        const double base = header.stepped ? kTimePassShare : 0.0;
        if (auto error = ReadBinaryPoints(bytes, plot, first, last, false, values,
                                          ProgressSpan{options, base, 1.0 - base})) {
            return ReadResult::Failed(std::move(*error));
        }
    } else if (first > 0 || last < values.time.size()) {
        const auto from = static_cast<std::ptrdiff_t>(first);
        const auto to = static_cast<std::ptrdiff_t>(last);
        values.time = std::vector<double>(values.time.begin() + from, values.time.begin() + to);
        for (auto& column : values.columns) {
            column = std::vector<double>(column.begin() + from, column.begin() + to);
        }
    }
    // first is passed so that fault messages number points from the plot's start.
    return MakeRecord(header, std::move(values), first, std::move(notes));
}

// Previews the first transient plot. It lists its columns and roles and its steps, from several
// transient plots or by reading a stepped plot's times, and it shows the first lines of the file's
// first header.
Result<FilePreview> PreviewSpiceRaw(const ByteSource& source) {
    auto fail = [](Fault fault) { return Result<FilePreview>::Failed(std::move(fault)); };
    Bytes bytes(source);
    auto opened = Open(bytes, nullptr);
    if (auto* fault = std::get_if<Fault>(&opened)) {
        return fail(std::move(*fault));
    }
    const Opened& file = std::get<Opened>(opened);
    const Plot& plot = file.chosen.plots[file.chosen.plot];
    const PlotHeader& header = plot.header;
    if (auto fault = CheckPlot(plot)) {
        return fail(std::move(*fault));
    }
    FilePreview preview;
    preview.format = FormatName(header);
    for (std::size_t k = 1; k < header.variables.size(); ++k) {
        preview.columnNames.push_back(header.variables[k].name);
    }
    GuessRoles(header.variables, preview.voltageColumn, preview.currentColumn);
    if (!file.plotSteps.empty()) {
        preview.stepDescriptions = file.plotSteps;
    } else if (header.stepped) {
        // The steps are where the time starts again: finding them reads the times.
        Values values;
        // Options without a callback, so this read reports no progress and cannot be cancelled.
        const ReadOptions none;
        const ProgressSpan progress{none, 0.0, 1.0};
        auto fault = header.binary ? ReadBinaryPoints(bytes, plot, 0, header.pointCount, true,
                                                      values, progress)
                                   : ReadAsciiPoints(bytes, plot, values, progress);
        if (fault) {
            return fail(std::move(*fault));
        }
        preview.stepDescriptions =
            StepDescriptions(StepStarts(values.time, header.ltspice), header.pointCount);
    }
    // The lines shown come from the file's first plot header, whichever plot was chosen.
    preview.firstLines = file.chosen.plots.front().header.lines;
    return Result<FilePreview>::Of(std::move(preview));
}

} // namespace measurement::detail
