// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableParser.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <thread>
#include <utility>

#include "ReaderText.h"

namespace measurement::detail {
namespace {

constexpr std::size_t kSpanBytes = std::size_t{2} << 20;         // parsed at a time, from memory
constexpr std::size_t kReadBytes = std::size_t{128} << 10;       // read and parsed at a time
constexpr std::uint64_t kParallelBytes = std::uint64_t{8} << 20; // two threads from here on
constexpr double kCountShare = 0.2;         // of the progress: the counting pass, then the parsing
constexpr std::size_t kStepTextBytes = 200; // of a step's description, kept for the user

ReadError Error(std::string message, std::size_t line = 0) {
    return ReadError{std::move(message), line, false};
}

ReadError Cancelled() {
    return ReadError{"Das Lesen wurde abgebrochen.", 0, true};
}

ReadError ReadFailed() {
    return Error("Die Datei lässt sich nicht weiterlesen (Lesefehler).");
}

ReadError LineTooLong(std::size_t line) {
    return Error("Zeile " + std::to_string(line) +
                     " ist länger als 1 MiB; eine Tabelle mit Messwerten hat keine so langen "
                     "Zeilen.",
                 line);
}

// Spans of whole lines from [begin, end): in place when the source lies in memory, else
// through a buffer that holds a span and the unfinished line before it. (A file is read, not
// mapped: a mapped file that another program cuts short kills the reader with SIGBUS.)
class SpanReader {
public:
    SpanReader(const ByteSource& source, std::uint64_t begin, std::uint64_t end)
        : source_(source), position_(begin), end_(end), memory_(source.InMemory()) {}

    // The next span; false at the end, on a read error or at a line longer than the limit.
    bool Next(std::string_view& span) { return memory_ ? NextInMemory(span) : NextFromFile(span); }
    bool ReadError() const { return readError_; }
    bool LineTooLong() const { return lineTooLong_; }

private:
    bool NextInMemory(std::string_view& span) {
        if (position_ >= end_) {
            return false;
        }
        const char* data = memory_->data();
        const auto start = static_cast<std::size_t>(position_);
        const auto stop = static_cast<std::size_t>(end_);
        std::size_t cut = std::min(stop, start + kSpanBytes);
        if (cut < stop) {
            const void* newline = memrchr(data + start, '\n', cut - start);
            if (newline == nullptr) {
                const std::size_t look = std::min(stop - cut, kMaxLineBytes + 2);
                newline = std::memchr(data + cut, '\n', look);
                if (newline == nullptr && cut + look < stop) {
                    lineTooLong_ = true;
                    return false;
                }
            }
            cut = newline == nullptr
                      ? stop
                      : static_cast<std::size_t>(static_cast<const char*>(newline) - data) + 1;
        }
        span = std::string_view(data + start, cut - start);
        position_ = cut;
        return true;
    }

    // Reads in pieces that stay in the processor's cache while they are parsed, and more
    // as long as the buffer holds no whole line.
    bool NextFromFile(std::string_view& span) {
        if (buffer_.empty()) {
            buffer_.resize(kReadBytes + kMaxLineBytes + 2);
        }
        if (given_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + given_, filled_ - given_);
            filled_ -= given_;
            given_ = 0;
        }
        std::size_t searched = 0; // bytes at the buffer's start known to hold no line end
        for (;;) {
            const std::uint64_t wanted =
                std::min<std::uint64_t>({kReadBytes, buffer_.size() - filled_, end_ - position_});
            if (wanted > 0) {
                bool failed = false;
                const std::size_t got = source_.ReadAt(position_, buffer_.data() + filled_,
                                                       static_cast<std::size_t>(wanted), failed);
                if (failed || got != wanted) {
                    readError_ = true;
                    return false;
                }
                filled_ += got;
                position_ += got;
            }
            if (filled_ == 0) {
                return false;
            }
            if (position_ >= end_) {
                span = std::string_view(buffer_.data(), filled_);
                given_ = filled_;
                return true;
            }
            const void* newline = memrchr(buffer_.data() + searched, '\n', filled_ - searched);
            if (newline != nullptr) {
                const auto cut =
                    static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data()) +
                    1;
                span = std::string_view(buffer_.data(), cut);
                given_ = cut;
                return true;
            }
            if (filled_ == buffer_.size()) {
                lineTooLong_ = true;
                return false;
            }
            searched = filled_;
        }
    }

    const ByteSource& source_;
    std::uint64_t position_;
    std::uint64_t end_;
    std::optional<std::string_view> memory_;
    std::vector<char> buffer_;
    std::size_t filled_ = 0;
    std::size_t given_ = 0;
    bool readError_ = false;
    bool lineTooLong_ = false;
};

// The number of '\n' in [p, p + n): byte counters that the compiler turns into vector code.
std::size_t CountNewlines(const char* p, std::size_t n) {
    std::size_t count = 0;
    constexpr std::size_t kWidth = 16;
    constexpr std::size_t kRounds = 255; // a byte counter holds 255
    while (n >= kWidth * kRounds) {
        unsigned char counters[kWidth] = {};
        for (std::size_t round = 0; round < kRounds; ++round) {
            for (std::size_t k = 0; k < kWidth; ++k) {
                counters[k] = static_cast<unsigned char>(counters[k] + (p[k] == '\n' ? 1 : 0));
            }
            p += kWidth;
        }
        for (const unsigned char c : counters) {
            count += c;
        }
        n -= kWidth * kRounds;
    }
    for (std::size_t i = 0; i < n; ++i) {
        count += p[i] == '\n' ? 1 : 0;
    }
    return count;
}

struct TimeFault {
    std::size_t line = 0;
    double before = 0.0;
    double after = 0.0;
};

// One thread's share of the data: a range that starts at a line start. Each on its own
// cache lines, as two threads write to two of them.
struct alignas(64) Part {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    std::size_t firstLine = 1;

    // the counting pass
    std::size_t lines = 0;
    std::optional<ReadError> countError;

    // the parsing pass
    std::size_t slots = 0; // rows that the part can hold at most
    std::size_t firstSlot = 0;
    std::size_t rows = 0;
    std::optional<ReadError> error;
    double firstTime = 0.0;
    double lastTime = 0.0;
    std::size_t firstRowLine = 0;
    // Where the listed time first stood still and first went back, kept for later when the
    // file states its sampling interval: times printed with too few digits repeat (never go
    // back), and the grid holds.
    std::optional<TimeFault> timeStill;
    std::optional<TimeFault> timeBack;
    // Rows with empty values (Keysight): how many come before the first complete row and
    // after the last one, and where the trailing run starts.
    bool sawComplete = false;
    std::size_t leadingIncomplete = 0;
    std::size_t trailingIncomplete = 0;
    std::size_t trailingRunLine = 0;

    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> finished{false};
};

void CountPart(const ByteSource& source, Part& part, const std::atomic<bool>& stop) {
    SpanReader reader(source, part.begin, part.end);
    std::string_view span;
    std::size_t lines = 0;
    std::uint64_t sinceNewline = 0; // bytes of the line that is still open
    constexpr std::size_t kBlock = std::size_t{64} << 10;
    while (reader.Next(span)) {
        for (std::size_t at = 0; at < span.size(); at += kBlock) {
            const char* block = span.data() + at;
            const std::size_t size = std::min(kBlock, span.size() - at);
            const std::size_t count = CountNewlines(block, size);
            if (count == 0) {
                sinceNewline += size;
            } else {
                const auto* first = static_cast<const char*>(std::memchr(block, '\n', size));
                if (sinceNewline + static_cast<std::uint64_t>(first - block) > kMaxLineBytes) {
                    part.countError = LineTooLong(part.firstLine + lines);
                    return;
                }
                const auto* last = static_cast<const char*>(memrchr(block, '\n', size));
                sinceNewline = static_cast<std::uint64_t>(block + size - (last + 1));
                lines += count;
            }
            // A block is shorter than the limit, so only a line crossing blocks can exceed it.
            if (sinceNewline > kMaxLineBytes) {
                part.countError = LineTooLong(part.firstLine + lines);
                return;
            }
        }
        part.done.fetch_add(span.size(), std::memory_order_relaxed);
        if (stop.load(std::memory_order_relaxed)) {
            return;
        }
    }
    if (reader.LineTooLong()) {
        part.countError = LineTooLong(part.firstLine + lines);
        return;
    }
    if (reader.ReadError()) {
        part.countError = ReadFailed();
        return;
    }
    if (sinceNewline > 0) {
        ++lines; // the last line has no line end
    }
    part.lines = lines;
}

enum class RowStatus { Ok, Malformed, TimeBackwards, TimeStill, EmptyInside };

class RowParser {
public:
    RowParser(const TableLayout& layout, Part& part, double* time,
              const std::vector<double*>& signals)
        : layout_(layout), fields_(layout.fields), part_(part), time_(time), signals_(signals),
          separator_(layout.separator), blankSeparated_(layout.separator == ' '),
          decimalPoint_(layout.decimalPoint), slot_(part.firstSlot),
          slotEnd_(part.firstSlot + part.slots), line_(part.firstLine) {
        for (const FieldPlan& plan : fields_) {
            targets_.push_back(plan.role == FieldRole::Signal ? signals_[plan.column] : nullptr);
        }
    }

    // Parses the whole lines of `span`; false after an error (in part_.error).
    bool Parse(std::string_view span) {
        const char* p = span.data();
        const char* const end = p + span.size();
        while (p < end) {
            const char c = *p;
            if (c == '\n') {
                ++p;
                ++line_;
                continue;
            }
            if (c == '\r' || c == '#' || IsBlank(c)) {
                const auto* newline = static_cast<const char*>(
                    std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                const char* lineEnd = newline == nullptr ? end : newline;
                if (c == '#' || IsBlankText(p, lineEnd)) {
                    p = newline == nullptr ? end : newline + 1;
                    ++line_;
                    continue;
                }
            }
            if (slot_ >= slotEnd_) { // cannot happen: every row has a line and its bytes
                part_.error = Error("Zeile " + std::to_string(line_) +
                                        ": mehr Zeilen als beim Zählen gefunden (Datei geändert?).",
                                    line_);
                return false;
            }
            const char* lineStart = p;
            const RowStatus status = ParseRow(p, end);
            if (status == RowStatus::EmptyInside) {
                part_.error = EmptyInside(part_.trailingRunLine);
                return false;
            }
            if (status != RowStatus::Ok) {
                part_.error = Diagnose(lineStart, end, status);
                return false;
            }
            ++line_;
        }
        return true;
    }

    std::size_t Rows() const { return slot_ - part_.firstSlot; }
    double LastTime() const { return previousTime_; }

private:
    static bool IsBlankText(const char* p, const char* end) {
        for (; p < end; ++p) {
            if (!IsBlank(*p) && *p != '\r') {
                return false;
            }
        }
        return true;
    }

    bool AtFieldEnd(const char* p, const char* end) const {
        return p == end || *p == '\n' || *p == '\r' || *p == separator_ ||
               (blankSeparated_ && IsBlank(*p));
    }

    RowStatus ParseRow(const char*& p, const char* end) {
        bool incomplete = false;
        double timeValue = 0.0;
        const std::size_t count = fields_.size();
        for (std::size_t f = 0; f < count; ++f) {
            const FieldPlan& plan = fields_[f];
            if (blankSeparated_) {
                while (p < end && IsBlank(*p)) {
                    ++p;
                }
            } else {
                while (p < end && *p == ' ') {
                    ++p;
                }
            }
            if (plan.role == FieldRole::Text) {
                while (p < end && *p != separator_ && *p != '\n') {
                    ++p;
                }
            } else {
                bool quoted = false;
                if (p < end && *p == '"') {
                    quoted = true;
                    ++p;
                }
                double value = 0.0;
                const char* stop = ParseNumberAt(p, end, decimalPoint_, value);
                if (stop == nullptr) {
                    if (!layout_.emptyEdges || plan.role != FieldRole::Signal || quoted ||
                        !AtFieldEnd(p, end)) {
                        return RowStatus::Malformed;
                    }
                    value = std::numeric_limits<double>::quiet_NaN();
                    incomplete = true;
                    stop = p;
                } else if (!(std::fabs(value) <= DBL_MAX)) {
                    return RowStatus::Malformed;
                }
                p = stop;
                if (quoted) {
                    if (p == end || *p != '"') {
                        return RowStatus::Malformed;
                    }
                    ++p;
                }
                if (plan.role == FieldRole::Time) {
                    timeValue = plan.ToBase(value);
                } else if (plan.role == FieldRole::Signal) {
                    targets_[f][slot_] = plan.ToBase(value);
                }
            }
            if (f + 1 < count) {
                if (blankSeparated_) {
                    if (p == end || !IsBlank(*p)) {
                        return RowStatus::Malformed;
                    }
                } else {
                    while (p < end && *p == ' ') {
                        ++p;
                    }
                    if (p == end || *p != separator_) {
                        return RowStatus::Malformed;
                    }
                    ++p;
                }
            }
        }
        if (!blankSeparated_) {
            while (p < end && *p == ' ') {
                ++p;
            }
            if (layout_.trailingSeparator && p < end && *p == separator_) {
                ++p;
            }
        }
        while (p < end && (IsBlank(*p) || *p == '\r')) {
            ++p;
        }
        if (p < end) {
            if (*p != '\n') {
                return RowStatus::Malformed;
            }
            ++p;
        }
        if (time_ != nullptr) {
            if (Rows() > 0 && !(timeValue > previousTime_)) {
                if (!layout_.statedStep) {
                    return timeValue == previousTime_ ? RowStatus::TimeStill
                                                      : RowStatus::TimeBackwards;
                }
                std::optional<TimeFault>& fault =
                    timeValue == previousTime_ ? part_.timeStill : part_.timeBack;
                if (!fault) {
                    fault = TimeFault{line_, previousTime_, timeValue};
                }
            }
            previousTime_ = timeValue;
            time_[slot_] = timeValue;
        }
        if (Rows() == 0) {
            part_.firstTime = timeValue;
            part_.firstRowLine = line_;
        }
        if (layout_.emptyEdges && !TrackEmptyEdges(incomplete)) {
            return RowStatus::EmptyInside;
        }
        ++slot_;
        return RowStatus::Ok;
    }

    // Rows with empty values may only lead or trail; false for one inside.
    bool TrackEmptyEdges(bool incomplete) {
        if (incomplete) {
            if (!part_.sawComplete) {
                ++part_.leadingIncomplete;
            } else {
                if (part_.trailingIncomplete == 0) {
                    part_.trailingRunLine = line_;
                }
                ++part_.trailingIncomplete;
            }
            return true;
        }
        if (part_.sawComplete && part_.trailingIncomplete > 0) {
            return false;
        }
        part_.sawComplete = true;
        return true;
    }

public:
    static ReadError EmptyInside(std::size_t line) {
        return Error("Zeile " + std::to_string(line) +
                         ": Werte fehlen mitten in der Aufzeichnung (leere Felder gibt es nur am "
                         "Anfang und am Ende).",
                     line);
    }

private:
    std::string FieldName(std::size_t field) const {
        const FieldPlan& plan = fields_[field];
        std::string text = "Spalte " + std::to_string(field + 1);
        if (plan.role == FieldRole::Time) {
            text += " (Zeit)";
        } else if (plan.role == FieldRole::Signal && layout_.columns[plan.column].name != text) {
            text += " (" + Quoted(layout_.columns[plan.column].name) + ")";
        }
        return text;
    }

    ReadError Diagnose(const char* lineStart, const char* end, RowStatus status) const {
        const auto* newline = static_cast<const char*>(
            std::memchr(lineStart, '\n', static_cast<std::size_t>(end - lineStart)));
        const std::string_view text = WithoutLineEnd(std::string_view(
            lineStart, static_cast<std::size_t>((newline == nullptr ? end : newline) - lineStart)));
        const std::string at = "Zeile " + std::to_string(line_);
        if (status == RowStatus::TimeBackwards) {
            return Error(at + ": Die Zeit läuft rückwärts (" + NumberText(previousTime_) +
                             " s, dann " + NumberText(RowTime(text)) + " s).",
                         line_);
        }
        if (status == RowStatus::TimeStill) {
            return Error(at + ": Die Zeit steht still (" + NumberText(previousTime_) +
                             " s wie in der Zeile davor).",
                         line_);
        }
        std::vector<std::string_view> cells = SplitFields(text, separator_);
        const std::size_t count = fields_.size();
        if (!blankSeparated_ && layout_.trailingSeparator && cells.size() == count + 1 &&
            Trim(cells.back()).empty()) {
            cells.pop_back();
        }
        for (std::size_t f = 0; f < std::min(count, cells.size()); ++f) {
            if (fields_[f].role == FieldRole::Text) {
                continue;
            }
            std::string_view cell = Trim(cells[f]);
            if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
                cell = Trim(cell.substr(1, cell.size() - 2));
            }
            if (cell.empty()) {
                return Error(at + ", " + FieldName(f) + ": Der Wert fehlt.", line_);
            }
            const auto value = ParseWholeNumber(cell, decimalPoint_);
            if (!value) {
                std::string message =
                    at + ", " + FieldName(f) + ": " + Quoted(cell) + " ist keine Zahl";
                const char other = decimalPoint_ == '.' ? ',' : '.';
                if (!blankSeparated_ && separator_ != other && ParseWholeNumber(cell, other)) {
                    message += decimalPoint_ == '.'
                                   ? " (die Datei schreibt sonst einen Dezimalpunkt)"
                                   : " (die Datei schreibt sonst ein Dezimalkomma)";
                }
                return Error(message + ".", line_);
            }
            if (!std::isfinite(*value)) {
                const char first = cell.front() == '+' || cell.front() == '-' ? cell[1] : cell[0];
                if (first == 'n' || first == 'N' || first == 'i' || first == 'I') {
                    return Error(at + ", " + FieldName(f) + ": " + Quoted(cell) +
                                     " ist kein endlicher Zahlenwert (NaN oder unendlich).",
                                 line_);
                }
                return Error(at + ", " + FieldName(f) + ": " + Quoted(cell) +
                                 " liegt außerhalb des Zahlenbereichs.",
                             line_);
            }
        }
        if (cells.size() < count) {
            std::string message = at + " hat " + std::to_string(cells.size()) + " statt " +
                                  std::to_string(count) + " Spalten";
            for (std::size_t f = cells.size(); f < count; ++f) {
                if (fields_[f].role == FieldRole::Signal) {
                    message += "; die Spalte " + Quoted(layout_.columns[fields_[f].column].name) +
                               " fehlt";
                    break;
                }
            }
            return Error(message + ".", line_);
        }
        if (cells.size() > count) {
            return Error(at + " hat " + std::to_string(cells.size()) + " statt " +
                             std::to_string(count) + " Spalten.",
                         line_);
        }
        return Error(at + " lässt sich nicht lesen: " + Quoted(text) + ".", line_);
    }

    // The time that a row states, for the message (the row parsed up to its time field).
    double RowTime(std::string_view text) const {
        const std::vector<std::string_view> cells = SplitFields(text, separator_);
        for (std::size_t f = 0; f < std::min(cells.size(), fields_.size()); ++f) {
            if (fields_[f].role == FieldRole::Time) {
                const auto value = ParseWholeNumber(cells[f], decimalPoint_);
                return value ? fields_[f].ToBase(*value) : 0.0;
            }
        }
        return 0.0;
    }

    const TableLayout& layout_;
    const std::vector<FieldPlan>& fields_;
    Part& part_;
    double* time_;
    const std::vector<double*>& signals_;
    std::vector<double*> targets_; // per field: where its samples go
    char separator_;
    bool blankSeparated_;
    char decimalPoint_;
    std::size_t slot_;
    std::size_t slotEnd_;
    std::size_t line_;
    double previousTime_ = 0.0;
};

void ParsePart(const ByteSource& source, const TableLayout& layout, Part& part, double* time,
               const std::vector<double*>& signals, const std::atomic<bool>& stop) {
    SpanReader reader(source, part.begin, part.end);
    RowParser parser(layout, part, time, signals);
    std::string_view span;
    while (reader.Next(span)) {
        if (!parser.Parse(span)) {
            part.rows = parser.Rows();
            part.lastTime = parser.LastTime();
            return;
        }
        part.done.fetch_add(span.size(), std::memory_order_relaxed);
        if (stop.load(std::memory_order_relaxed)) {
            break;
        }
    }
    part.rows = parser.Rows();
    part.lastTime = parser.LastTime();
    if (!part.error && reader.ReadError()) {
        part.error = ReadFailed();
    }
}

// Runs `work(part)` for each part, the second on its own thread; the calling thread reports
// progress meanwhile. Returns false when the progress callback cancelled.
template <typename Work>
bool RunParts(std::vector<Part>& parts, const ReadOptions& options, double progressBase,
              double progressShare, std::uint64_t total, std::atomic<bool>& stop, Work work) {
    auto report = [&]() {
        if (!options.progress || total == 0) {
            return;
        }
        std::uint64_t done = 0;
        for (const Part& part : parts) {
            done += part.done.load(std::memory_order_relaxed);
        }
        const double fraction =
            progressBase + progressShare * static_cast<double>(done) / static_cast<double>(total);
        if (!options.progress(std::min(fraction, 1.0))) {
            stop.store(true);
        }
    };
    auto guarded = [&](Part& part) {
        try {
            work(part);
        } catch (const std::bad_alloc&) {
            part.error = Error("Für diese Datei reicht der Arbeitsspeicher nicht.");
            part.countError = part.error;
        } catch (const std::exception&) {
            part.error = Error("Beim Lesen ist ein interner Fehler aufgetreten.");
            part.countError = part.error;
        }
        part.finished.store(true);
    };
    std::thread helper;
    if (parts.size() > 1) {
        try {
            helper = std::thread([&]() { guarded(parts[1]); });
        } catch (const std::system_error&) {
            guarded(parts[1]); // no second thread: one after the other
        }
    }
    // The progress callback is called on the caller's thread only; while the parts work,
    // it polls their counters. A small file is read before a report would be due.
    std::thread own;
    if (options.progress && total >= kParallelBytes) {
        try {
            own = std::thread([&]() { guarded(parts[0]); });
        } catch (const std::system_error&) {
        }
    }
    if (own.joinable()) {
        auto running = [&]() {
            return std::any_of(parts.begin(), parts.end(),
                               [](const Part& part) { return !part.finished.load(); });
        };
        while (running()) {
            report();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        own.join();
    } else {
        guarded(parts[0]);
    }
    if (helper.joinable()) {
        helper.join();
    }
    report();
    return !stop.load();
}

ReadError TimeOrderError(double before, double after, std::size_t line) {
    const std::string at = "Zeile " + std::to_string(line);
    if (after == before) {
        return Error(at + ": Die Zeit steht still (" + NumberText(after) +
                         " s wie in der Zeile davor).",
                     line);
    }
    return Error(at + ": Die Zeit läuft rückwärts (" + NumberText(before) + " s, dann " +
                     NumberText(after) + " s).",
                 line);
}

// The even grid that the preamble's interval gives, when the listed times lie on it.
bool FitStatedGrid(const std::vector<double>& points, double step, TimeBase& grid) {
    long double offsetSum = 0.0L;
    const auto n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        offsetSum += static_cast<long double>(points[k]) -
                     static_cast<long double>(k) * static_cast<long double>(step);
    }
    const long double start = offsetSum / static_cast<long double>(n);
    if (!(std::fabs(start) <= static_cast<long double>(DBL_MAX))) {
        return false;
    }
    // Half a step, and the rounding of a time printed with seven significant digits.
    for (std::size_t k = 0; k < n; ++k) {
        const auto point = static_cast<long double>(points[k]);
        const long double expected =
            start + static_cast<long double>(k) * static_cast<long double>(step);
        const long double tolerance =
            0.5L * static_cast<long double>(step) + 1e-6L * std::fabs(point);
        if (std::fabs(point - expected) > tolerance) {
            return false;
        }
    }
    grid.start = static_cast<double>(start);
    grid.step = step;
    return true;
}

// Where the data may be split for a second thread: just after a line end near the middle.
std::optional<std::uint64_t> SplitPoint(const ByteSource& source, std::uint64_t begin,
                                        std::uint64_t end) {
    const std::uint64_t middle = begin + (end - begin) / 2;
    std::vector<char> window(
        static_cast<std::size_t>(std::min<std::uint64_t>(kMaxLineBytes + 2, end - middle)));
    bool failed = false;
    const std::size_t got = source.ReadAt(middle, window.data(), window.size(), failed);
    if (failed) {
        return std::nullopt;
    }
    const void* newline = std::memchr(window.data(), '\n', got);
    if (newline == nullptr) {
        return std::nullopt;
    }
    const std::uint64_t split =
        middle + static_cast<std::uint64_t>(static_cast<const char*>(newline) - window.data()) + 1;
    if (split >= end) {
        return std::nullopt;
    }
    return split;
}

// The fewest bytes that a data row of the layout takes with its line end: a character for
// every number that may not be left empty, one separator between fields and the line end.
// Blank and comment lines are counted as lines but hold no row, so a file of nothing else
// would otherwise have columns allocated for rows it does not hold.
std::uint64_t SmallestRowBytes(const TableLayout& layout) {
    std::uint64_t bytes = 0;
    for (const FieldPlan& plan : layout.fields) {
        const bool mayBeEmpty =
            plan.role == FieldRole::Text || (plan.role == FieldRole::Signal && layout.emptyEdges);
        bytes += mayBeEmpty ? 1 : 2;
    }
    return std::max<std::uint64_t>(bytes, 1);
}

// The rows that `part` can hold: its lines, and no more than its bytes leave room for (the
// last row may lack its line end). One slot more takes a line too short to be a row, so that
// it is diagnosed as it stands.
std::size_t RowsThatFit(const Part& part, std::uint64_t smallestRow) {
    const std::uint64_t byBytes = (part.end - part.begin + 1) / smallestRow + 1;
    return static_cast<std::size_t>(std::min<std::uint64_t>(part.lines, byBytes));
}

ReadResult Fail(ReadError error) {
    ReadResult result;
    result.error = std::move(error);
    return result;
}

// Gives every column `count` samples. Filling a large column with zeros costs a page fault
// per 4 KiB; two threads share that work.
bool AllocateColumns(const std::vector<std::vector<double>*>& columns, std::size_t count,
                     bool twoThreads) {
    std::atomic<bool> failed{false};
    auto allocate = [&](std::size_t first, std::size_t stride) {
        for (std::size_t c = first; c < columns.size(); c += stride) {
            try {
                columns[c]->resize(count);
            } catch (const std::bad_alloc&) {
                failed.store(true);
            }
        }
    };
    std::thread helper;
    if (twoThreads && columns.size() > 1) {
        try {
            helper = std::thread(allocate, 1, 2);
        } catch (const std::system_error&) {
        }
    }
    if (helper.joinable()) {
        allocate(0, 2);
        helper.join();
    } else {
        allocate(0, 1);
    }
    return !failed.load();
}

} // namespace

ReadResult ParseTable(const ByteSource& source, const TableLayout& layout, std::uint64_t begin,
                      std::uint64_t end, std::size_t firstLine, const ReadOptions& options) {
    const std::uint64_t total = end > begin ? end - begin : 0;
    std::optional<std::uint64_t> split;
    if (total >= kParallelBytes && std::thread::hardware_concurrency() >= 2) {
        split = SplitPoint(source, begin, end);
    }
    std::vector<Part> parts(split ? 2 : 1); // constructed in place: a Part holds atomics
    parts[0].begin = begin;
    parts[0].end = split ? *split : std::max(begin, end);
    parts[0].firstLine = firstLine;
    if (split) {
        parts[1].begin = *split;
        parts[1].end = end;
    }

    std::atomic<bool> stop{false};
    // Counting: the second part's first line number comes from the first part's count, so
    // both count on their own and the numbers are put together afterwards.
    if (!RunParts(parts, options, 0.0, kCountShare, total, stop,
                  [&](Part& part) { CountPart(source, part, stop); })) {
        return Fail(Cancelled());
    }
    if (parts.size() > 1) {
        parts[1].firstLine = firstLine + parts[0].lines;
        if (parts[1].countError && parts[1].countError->line > 0) {
            // CountPart numbered from 1 before the first part's count was known.
            const std::size_t line = parts[1].countError->line - 1 + parts[1].firstLine;
            parts[1].countError = LineTooLong(line);
        }
    }
    for (const Part& part : parts) {
        if (part.countError) {
            return Fail(*part.countError);
        }
    }
    std::size_t slots = 0;
    const std::uint64_t smallestRow = SmallestRowBytes(layout);
    for (Part& part : parts) {
        part.slots = RowsThatFit(part, smallestRow);
        part.firstSlot = slots;
        slots += part.slots;
        part.done.store(0);
        part.finished.store(false);
    }
    if (slots == 0) {
        return Fail(Error("Die Datei enthält keine Messwerte."));
    }

    SampledRecord record;
    record.format = layout.format;
    record.columns = layout.columns;
    record.voltageColumn = layout.voltageColumn;
    record.currentColumn = layout.currentColumn;
    record.notes = layout.notes;
    std::vector<double> times;
    std::vector<std::vector<double>*> columns;
    if (layout.timeListed) {
        columns.push_back(&times);
    }
    for (SignalColumn& column : record.columns) {
        columns.push_back(&column.samples);
    }
    if (!AllocateColumns(columns, slots, parts.size() > 1)) {
        return Fail(Error("Für " + std::to_string(slots) +
                          " Zeilen mit Messwerten reicht der Arbeitsspeicher nicht."));
    }
    std::vector<double*> signals;
    for (SignalColumn& column : record.columns) {
        signals.push_back(column.samples.data());
    }
    double* time = layout.timeListed ? times.data() : nullptr;

    if (!RunParts(parts, options, kCountShare, 1.0 - kCountShare, total, stop,
                  [&](Part& part) { ParsePart(source, layout, part, time, signals, stop); })) {
        return Fail(Cancelled());
    }
    for (const Part& part : parts) {
        if (part.error) {
            return Fail(*part.error);
        }
    }

    // The two parts meet: the time goes on increasing, and rows with empty values stay at
    // the edges.
    std::optional<TimeFault> timeStill = parts[0].timeStill;
    std::optional<TimeFault> timeBack = parts[0].timeBack;
    if (parts.size() > 1 && parts[0].rows > 0 && parts[1].rows > 0) {
        if (layout.timeListed && !(parts[1].firstTime > parts[0].lastTime)) {
            const TimeFault seam{parts[1].firstRowLine, parts[0].lastTime, parts[1].firstTime};
            if (!layout.statedStep) {
                return Fail(TimeOrderError(seam.before, seam.after, seam.line));
            }
            std::optional<TimeFault>& fault = seam.after == seam.before ? timeStill : timeBack;
            if (!fault) {
                fault = seam;
            }
        }
        if (layout.emptyEdges && parts[0].sawComplete && parts[0].trailingIncomplete > 0 &&
            parts[1].sawComplete) {
            return Fail(RowParser::EmptyInside(parts[0].trailingRunLine));
        }
    }
    if (parts.size() > 1) {
        timeStill = timeStill ? timeStill : parts[1].timeStill;
        timeBack = timeBack ? timeBack : parts[1].timeBack;
    }
    std::size_t rows = 0;
    std::vector<double*> targets = signals;
    if (time != nullptr) {
        targets.push_back(time);
    }
    for (const Part& part : parts) {
        if (part.firstSlot != rows) {
            for (double* target : targets) {
                std::memmove(target + rows, target + part.firstSlot, part.rows * sizeof(double));
            }
        }
        rows += part.rows;
    }
    std::size_t leading = 0;
    std::size_t trailing = 0;
    if (layout.emptyEdges) {
        bool sawComplete = false;
        for (const Part& part : parts) {
            if (!sawComplete) {
                leading += part.sawComplete ? part.leadingIncomplete : part.rows;
            }
            sawComplete = sawComplete || part.sawComplete;
        }
        if (!sawComplete) {
            return Fail(Error("Die Datei enthält keine Zeile, in der alle Werte stehen."));
        }
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            trailing += part->sawComplete ? part->trailingIncomplete : part->rows;
            if (part->sawComplete) {
                break;
            }
        }
        if (leading > 0) {
            for (double* target : targets) {
                std::memmove(target, target + leading, (rows - leading) * sizeof(double));
            }
        }
        rows -= leading + trailing;
        if (leading + trailing > 0) {
            record.notes.push_back(std::to_string(leading + trailing) +
                                   " Zeilen ohne alle Werte am Anfang oder Ende ausgelassen.");
        }
    }
    if (rows == 0) {
        return Fail(Error("Die Datei enthält keine Messwerte."));
    }
    if (rows < 2) {
        const std::size_t line =
            parts[0].rows > 0 ? parts[0].firstRowLine : parts.back().firstRowLine;
        return Fail(Error("Zeile " + std::to_string(line) +
                              ": Die Datei enthält nur diese eine Zeile mit Messwerten; "
                              "gebraucht werden mindestens zwei.",
                          line));
    }
    for (SignalColumn& column : record.columns) {
        column.samples.resize(rows);
    }
    if (layout.timeListed) {
        times.resize(rows);
        TimeBase grid;
        if (layout.statedStep && FitStatedGrid(times, *layout.statedStep, grid)) {
            record.time = grid;
            std::vector<double>().swap(times);
            record.notes.push_back("Zeitachse aus dem Abtastintervall der Datei: Δt = " +
                                   NumberText(grid.step) + " s.");
        } else {
            if (const auto& fault = timeBack ? timeBack : timeStill) {
                return Fail(TimeOrderError(fault->before, fault->after, fault->line));
            }
            if (layout.statedStep) {
                record.notes.push_back(
                    "Die Zeiten der Datei liegen nicht im angegebenen Abtastintervall (Δt = " +
                    NumberText(*layout.statedStep) + " s); die Zeiten der Datei gelten.");
            }
            record.time.points = std::move(times);
        }
    } else {
        record.time.start = layout.gridStart;
        record.time.step = layout.gridStep;
    }
    ReadResult result;
    result.record = std::move(record);
    return result;
}

StepScan FindSteps(const ByteSource& source, std::uint64_t begin, std::size_t firstLine) {
    StepScan scan;
    static constexpr std::string_view kMarker = "Step Information:";
    SpanReader reader(source, begin, source.Size());
    std::string_view span;
    std::uint64_t offset = begin;
    std::size_t line = firstLine;
    while (reader.Next(span)) {
        std::size_t at = 0;
        while (at < span.size()) {
            const std::size_t newline = span.find('\n', at);
            const std::size_t stop = newline == std::string_view::npos ? span.size() : newline;
            const std::string_view text = span.substr(at, stop - at);
            if (text.substr(0, kMarker.size()) == kMarker) {
                if (scan.steps.size() == kMaxSteps) {
                    scan.error = Error("Zeile " + std::to_string(line) + ": mehr als " +
                                           std::to_string(kMaxSteps) +
                                           " Schritte (Step Information) liest das Programm "
                                           "nicht.",
                                       line);
                    return scan;
                }
                StepLine step;
                step.description =
                    ToDisplayText(Trim(text.substr(kMarker.size())).substr(0, kStepTextBytes));
                step.offset = offset + at;
                step.next = offset + (newline == std::string_view::npos ? stop : stop + 1);
                step.line = line;
                scan.steps.push_back(std::move(step));
            }
            at = newline == std::string_view::npos ? span.size() : newline + 1;
            ++line;
        }
        offset += span.size();
    }
    if (reader.LineTooLong()) {
        scan.error = LineTooLong(line);
    } else if (reader.ReadError()) {
        scan.error = ReadFailed();
    }
    return scan;
}

} // namespace measurement::detail
