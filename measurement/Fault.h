// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One way for reading and analysis to say why they stopped: a Fault (what kind, where in the
// file, and a sentence for people) in one result type, Result<T>. Code decides by the kind and
// the place, never by the sentence's wording; the sentence is written with Sentence() below,
// the one place where the texts of the measurement code are translated, their placeholders
// filled and their numbers written.
//
//     return Result<SampledRecord>::Failed(
//         Fault::At(FaultKind::Malformed, line, column,
//                   Sentence(ShownText("Messung", "„%1“ ist keine Zahl."), {Quoted(field)})));

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/ShownText.h"

namespace measurement {

using analysis::ShownText;

enum class FaultKind {
    CannotRead,    // the file cannot be opened or read (the system's reason in the detail)
    NotOfFormat,   // not a file of the format asked for, or of any format the readers know
    Malformed,     // its content breaks its format (the place says where)
    NotAWaveform,  // a spectrum, a sweep, an operating point: no time course
    CutShort,      // a file that ends before what its header promises
    Mismatch,      // two files of one acquisition that do not fit together
    WrongOptions,  // options that do not fit together or do not fit the record
    MissingColumn, // a column that the record does not have
    NotAnalysable, // samples that cannot be analysed (too few, no fundamental)
    OutOfMemory,
    Cancelled, // the user stopped it; no sentence
    Internal,
};

// Which of the files a fault belongs to, where two files make one record.
enum class FaultFile { First, Second, Both };

struct Fault {
    FaultKind kind = FaultKind::Malformed;
    std::size_t line = 0;   // 1-based; 0 where none applies (a binary file, an analysis)
    std::size_t column = 0; // 1-based signal or text column; 0 where none applies
    std::string detail;     // a sentence in the user's language, without the place
    FaultFile file = FaultFile::First;

    static Fault Of(FaultKind kind, std::string detail) {
        return Fault{kind, 0, 0, std::move(detail), FaultFile::First};
    }
    static Fault At(FaultKind kind, std::size_t line, std::size_t column, std::string detail) {
        return Fault{kind, line, column, std::move(detail), FaultFile::First};
    }
    static Fault Cancel() { return Fault{FaultKind::Cancelled, 0, 0, {}, FaultFile::First}; }
    bool Cancelled() const { return kind == FaultKind::Cancelled; }
};

// What a step gives: its value, or the fault that stopped it.
template <class T> struct [[nodiscard]] Result {
    std::optional<T> value;
    std::optional<Fault> fault; // exactly one of the two is set

    static Result Failed(Fault fault) {
        Result result;
        result.fault = std::move(fault);
        return result;
    }
    static Result Of(T value) {
        Result result;
        result.value = std::move(value);
        return result;
    }
    explicit operator bool() const { return value.has_value(); }
};

// An argument of a sentence: a text as it is, a count, or a measured number.
class TextArgument {
public:
    TextArgument(std::string_view text) : text_(text) {}
    TextArgument(const std::string& text) : text_(text) {}
    TextArgument(const char* text) : text_(text) {}
    TextArgument(int value) : text_(std::to_string(value)) {}
    TextArgument(long value) : text_(std::to_string(value)) {}
    TextArgument(long long value) : text_(std::to_string(value)) {}
    TextArgument(unsigned value) : text_(std::to_string(value)) {}
    TextArgument(unsigned long value) : text_(std::to_string(value)) {}
    TextArgument(unsigned long long value) : text_(std::to_string(value)) {}
    // A measured or computed number: use Number() so that it is written in the one form.
    TextArgument(double) = delete;
    TextArgument(long double) = delete;

    const std::string& Text() const { return text_; }

private:
    friend TextArgument Number(double value);
    friend TextArgument Number(double value, int significantDigits);
    struct Written {};
    TextArgument(Written, std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// A number as every sentence writes it: the shortest digits that read back to the same value
// (or the digits asked for), with the regional decimal separator (ShownDecimalSeparator).
TextArgument Number(double value);
TextArgument Number(double value, int significantDigits);

// The sentence `translated` (from ShownText) with its placeholders %1 … %9 filled in order.
std::string Sentence(const std::string& translated, std::initializer_list<TextArgument> arguments);

// The fault for people: the place in the file first where there is one ("Zeile 12, Spalte 3:
// …"), then the detail.
std::string FaultMessage(const Fault& fault);

} // namespace measurement
