// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "EntryReader.h"
#include "MessageText.h"
#include "ShownText.h"

namespace analysis {
namespace {

// The writer's shortest digits read back bit for bit only into the same long double format, so a
// build whose long double has another significand width stops here.
static_assert(std::numeric_limits<long double>::digits == 64,
              "coefficients are x87 extended values: 64-bit significand, 10 significant bytes");

// One JSON key of the coefficients object, the signal it belongs to (true for the voltage) and the
// field it fills.
struct CoefficientSlot {
    std::string_view Key;
    bool Voltage;
    CoefficientField Field;
};

// The keys are defined only here. Reading looks keys up in this table, writing emits them in this
// order (voltage first, each signal in panel order), and AllowedKeys lists them. Keys compare
// exactly, so case matters.
constexpr std::array<CoefficientSlot, 14> kCoefficientSlots = {{
    {"A0u", true, CoefficientField::A0},
    {"A1u", true, CoefficientField::A1},
    {"Phi1u", true, CoefficientField::Phi1},
    {"A2u", true, CoefficientField::A2},
    {"Phi2u", true, CoefficientField::Phi2},
    {"A3u", true, CoefficientField::A3},
    {"Phi3u", true, CoefficientField::Phi3},
    {"A0i", false, CoefficientField::A0},
    {"A1i", false, CoefficientField::A1},
    {"Phi1i", false, CoefficientField::Phi1},
    {"A2i", false, CoefficientField::A2},
    {"Phi2i", false, CoefficientField::Phi2},
    {"A3i", false, CoefficientField::A3},
    {"Phi3i", false, CoefficientField::Phi3},
}};

// Returns null for a key the format does not know, which ReadSignalFile refuses before
// ReadCoefficient runs.
const CoefficientSlot* SlotNamed(std::string_view key) {
    for (const CoefficientSlot& slot : kCoefficientSlots) {
        if (slot.Key == key) {
            return &slot;
        }
    }
    return nullptr;
}

// ---- Reading: the parser's events, kept only where the format looks ----------------------

enum class ValueKind { String, Integer, Float, Other };

// Numbers are kept as text rather than as the parser's double, so the entry reader sees the digits
// and does its own rounding into long double.
struct RawValue {
    ValueKind Kind = ValueKind::Other;
    std::string Text; // the string, or a number's literal text
};

struct ParseFailure {
    std::size_t Position = 0; // bytes read when the parser stopped, the offending one included
    int Id = 0;               // the parser's error number
    std::string What;         // the parser's own (English) description
};

// Collects the top-level entries that the format defines and the coefficients, in file
// order. Everything else is skipped as it streams past, so no document is ever built.
class SignalFileEvents final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool RootIsObject = false;
    std::optional<std::string> DuplicateEntry;
    // Only the last value seen under each key is kept, but a repeated top-level key is refused
    // before any of these is looked at.
    std::optional<RawValue> Format, Version, Title, Comment;
    // HasCoefficients is set by any value under "coefficients", but CoefficientsAreObject only by
    // an object there, so the reader can tell a missing entry from one of the wrong kind.
    bool HasCoefficients = false;
    bool CoefficientsAreObject = false;
    // Holds every entry of the coefficients object in file order, unknown names and wrong kinds
    // included; the reader judges them after the parse.
    std::vector<std::pair<std::string, RawValue>> Coefficients;
    std::optional<std::string> DuplicateCoefficient;
    std::optional<ParseFailure> Failure;

    bool null() override { return Value({}); }
    bool boolean(bool) override { return Value({}); }
    // Integers arrive already converted, so they are written back as decimal text for the same
    // entry reader as every other number.
    bool number_integer(number_integer_t value) override {
        return Value({ValueKind::Integer, std::to_string(value)});
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Value({ValueKind::Integer, std::to_string(value)});
    }
    // The literal is the number as it stood in the file, so no digits are lost to the parser's
    // double.
    bool number_float(number_float_t, const string_t& literal) override {
        return Value({ValueKind::Float, literal});
    }
    bool string(string_t& value) override { return Value({ValueKind::String, std::move(value)}); }
    bool binary(binary_t&) override { return Value({}); }

    // Deeper inside skipped content, the skip deepens; with nothing open yet, this is the root.
    // Directly under the root's "coefficients" key, the coefficients container opens. Any other
    // object records an Other value for the current key, and its contents are skipped.
    bool start_object(std::size_t) override {
        if (skippedDepth_ > 0) {
            ++skippedDepth_;
        } else if (open_.empty()) {
            RootIsObject = true;
            open_.push_back(Container::Root);
        } else if (open_.back() == Container::Root && key_ == "coefficients") {
            HasCoefficients = true;
            CoefficientsAreObject = true;
            open_.push_back(Container::Coefficients);
        } else {
            Value({});
            ++skippedDepth_;
        }
        return true;
    }
    // No array is ever read: it is recorded as an Other value for the current key and its contents
    // are skipped. For a root array, Value records nothing, so RootIsObject stays false.
    bool start_array(std::size_t) override {
        if (skippedDepth_ == 0) {
            Value({});
        }
        ++skippedDepth_;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Keys inside skipped content are neither stored nor checked. Top-level and coefficient names
    // are tracked in separate sets, and only the first repeat of each is kept. key_ tells the
    // following value or container where it belongs.
    bool key(string_t& name) override {
        if (skippedDepth_ > 0) {
            return true;
        }
        if (open_.back() == Container::Root) {
            if (!rootKeys_.insert(name).second && !DuplicateEntry) {
                DuplicateEntry = name;
            }
        } else if (!coefficientKeys_.insert(name).second && !DuplicateCoefficient) {
            DuplicateCoefficient = name;
        }
        key_ = std::move(name);
        return true;
    }

    // Returning false stops the parse at the first error; only its position, number and
    // description are kept for SyntaxError.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        Failure = ParseFailure{position, error.id, error.what()};
        return false;
    }

private:
    enum class Container { Root, Coefficients };
    std::vector<Container> open_;
    std::size_t skippedDepth_ = 0; // nesting inside a value that the format does not read
    std::string key_;
    std::set<std::string, std::less<>> rootKeys_, coefficientKeys_;

    // At the top level only the four named keys are stored and other keys are ignored; a
    // non-object value under "coefficients" marks the entry present but unusable. Under the
    // coefficients object every value is kept, whatever its kind.
    bool Value(RawValue value) {
        if (skippedDepth_ > 0 || open_.empty()) {
            return true; // inside skipped content, or a root that is no object
        }
        if (open_.back() == Container::Coefficients) {
            Coefficients.emplace_back(key_, std::move(value));
        } else if (key_ == "format") {
            Format = std::move(value);
        } else if (key_ == "version") {
            Version = std::move(value);
        } else if (key_ == "title") {
            Title = std::move(value);
        } else if (key_ == "comment") {
            Comment = std::move(value);
        } else if (key_ == "coefficients") {
            HasCoefficients = true;
        }
        return true;
    }

    bool Close() {
        if (skippedDepth_ > 0) {
            --skippedDepth_;
        } else {
            open_.pop_back();
        }
        return true;
    }
};

// Line and column (both from 1, the column in characters) of the byte at `index`.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t index) {
    if (index > text.size()) {
        index = text.size();
    }
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    if (line == 1 && text.starts_with("\xEF\xBB\xBF") && index >= 3) {
        lineStart = 3; // the byte order mark is no character of the line
    }
    std::size_t column = 1;
    for (std::size_t i = lineStart; i < index; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            ++column;
        }
    }
    return {line, column};
}

std::string SyntaxError(std::string_view text, const ParseFailure& failure) {
    // The parser counts the byte it stopped at; at the end of the text there is none.
    const std::size_t index = failure.Position == 0 ? 0 : failure.Position - 1;
    const auto [line, column] = LineAndColumn(text, index);
    const std::string_view what = failure.What;
    std::string problem = ShownText("SignalFile", "Syntaxfehler");
    // The failure is classified by its number or by English phrases in the parser's description,
    // and the first match wins; anything else is reported as a plain syntax error.
    if (failure.Id == 406) {
        problem = ShownText("SignalFile", "eine zu große Zahl");
    } else if (what.find("unexpected end of input") != std::string_view::npos) {
        problem = ShownText("SignalFile", "unerwartetes Ende");
    } else if (what.find("UTF-8") != std::string_view::npos) {
        problem = ShownText("SignalFile", "ungültiges UTF-8");
    } else if (what.find("control character") != std::string_view::npos) {
        problem = ShownText(
            "SignalFile",
            "ein Steuerzeichen in einem Text (ein Zeilenumbruch wird als \\n geschrieben)");
    }
    return FillIn(
        ShownText("SignalFile", "Die Datei ist kein gültiges JSON: %1 in Zeile %2, Spalte %3."),
        {problem, std::to_string(line), std::to_string(column)});
}

std::string AllowedKeys() {
    std::string keys;
    for (const CoefficientSlot& slot : kCoefficientSlots) {
        if (!keys.empty()) {
            keys += ", ";
        }
        keys += slot.Key;
    }
    return keys;
}

// Why a coefficient's value is refused, or nothing when it is stored into `signal`.
std::optional<std::string> ReadCoefficient(const std::string& key, const RawValue& raw,
                                           SignalFile& signal) {
    // Only null, booleans, arrays, objects and binary values are refused here: a quoted "50" and a
    // bare 50 both go on as text to ReadEntry.
    if (raw.Kind == ValueKind::Other) {
        return FillIn(
            ShownText("SignalFile",
                      "Der Wert von %1 muss eine Zahl sein, als Text geschrieben wie \"50\"."),
            {Quoted(key)});
    }
    // Never null, because ReadSignalFile refuses unknown keys before calling.
    const CoefficientSlot* slot = SlotNamed(key);
    const EntryResult entry = ReadEntry(raw.Text);
    if (entry.outcome == EntryOutcome::Accepted) {
        // The accepted value is stored as ValueToStore gives it for the field, the same step the
        // writer applies before printing.
        FieldOf(slot->Voltage ? signal.Voltage : signal.Current, slot->Field) =
            ValueToStore(slot->Field, entry.value);
        return std::nullopt;
    }
    if (entry.outcome == EntryOutcome::NotANumber) {
        return FillIn(ShownText("SignalFile", "Der Wert %1 von %2 enthält unzulässige Zeichen."),
                      {Quoted(raw.Text), Quoted(key)});
    }
    if (entry.outcome == EntryOutcome::Overflow) {
        return FillIn(ShownText("SignalFile", "Der Wert %1 von %2 ist keine zulässige Zahl."),
                      {Quoted(raw.Text), Quoted(key)});
    }
    // Any remaining outcome of ReadEntry is reported as out of range.
    return FillIn(
        ShownText("SignalFile",
                  "Der Wert %1 von %2 liegt außerhalb des zulässigen Bereiches von -1E+10 "
                  "bis 1E+10."),
        {Quoted(raw.Text), Quoted(key)});
}

SignalFileReading Refused(std::string why) {
    return SignalFileReading{std::nullopt, std::move(why)};
}

bool IsJsonBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text;
}

} // namespace

// Only the first failing check is reported, in this order: size, blank, syntax, root, repeated
// entries, format, version, title and comment, coefficients, then each coefficient in file order.
// Nothing of a refused file is returned.
SignalFileReading ReadSignalFile(std::string_view text) {
    if (text.size() > kSignalFileMaxBytes) {
        return Refused(
            ShownText("SignalFile", "Die Datei ist größer als 1 MiB und damit keine Signaldatei."));
    }
    const std::string_view content = WithoutByteOrderMark(text);
    // all_of is true for an empty range, so a zero-length file, or one holding only the byte order
    // mark, is reported as empty rather than as a syntax error.
    if (std::all_of(content.begin(), content.end(), IsJsonBlank)) {
        return Refused(ShownText("SignalFile", "Die Datei ist leer."));
    }

    SignalFileEvents events;
    // The original text, byte order mark included, goes to the parser, and SyntaxError counts line
    // and column in that same text.
    nlohmann::json::sax_parse(text.begin(), text.end(), &events);
    if (events.Failure) {
        return Refused(SyntaxError(text, *events.Failure));
    }
    if (!events.RootIsObject) {
        return Refused(ShownText("SignalFile",
                                 "Die Datei ist keine Signaldatei: sie enthält kein JSON-Objekt "
                                 "(eine Signaldatei beginnt mit „{“)."));
    }
    if (events.DuplicateEntry) {
        return Refused(
            FillIn(ShownText("SignalFile", "Der Eintrag %1 steht mehrmals in der Datei."),
                   {Quoted(*events.DuplicateEntry)}));
    }
    if (!events.Format) {
        return Refused(ShownText("SignalFile",
                                 "Die Datei ist keine Signaldatei: der Eintrag „format“ fehlt."));
    }
    if (events.Format->Kind != ValueKind::String || events.Format->Text != kSignalFileFormat) {
        return Refused(
            ShownText("SignalFile",
                      "Die Datei ist keine Signaldatei: „format“ ist nicht „tervalonda-signal“."));
    }
    if (!events.Version) {
        return Refused(ShownText("SignalFile", "Der Eintrag „version“ fehlt."));
    }
    {
        const RawValue& version = *events.Version;
        // The version must be an integer literal whose text from_chars consumes entirely. So 1.0
        // (a Float) is refused, as are "1" (a String), -1 (stops at the sign) and 0.
        unsigned long long number = 0;
        const char* end = version.Text.data() + version.Text.size();
        const auto [ptr, error] = std::from_chars(version.Text.data(), end, number);
        if (version.Kind != ValueKind::Integer || error != std::errc{} || ptr != end ||
            number < 1) {
            return Refused(
                ShownText("SignalFile", "Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."));
        }
        if (number > static_cast<unsigned long long>(kSignalFileVersion)) {
            return Refused(FillIn(
                ShownText("SignalFile", "Die Datei hat die Formatversion %1 einer neueren "
                                        "Programmversion; dieses Programm liest nur Signaldateien "
                                        "der Version 1."),
                {version.Text}));
        }
    }
    if (events.Title && events.Title->Kind != ValueKind::String) {
        return Refused(ShownText("SignalFile", "Der Eintrag „title“ muss ein Text sein."));
    }
    if (events.Comment && events.Comment->Kind != ValueKind::String) {
        return Refused(ShownText("SignalFile", "Der Eintrag „comment“ muss ein Text sein."));
    }
    if (!events.HasCoefficients) {
        return Refused(ShownText("SignalFile", "Der Eintrag „coefficients“ fehlt."));
    }
    if (!events.CoefficientsAreObject) {
        return Refused(ShownText("SignalFile",
                                 "Der Eintrag „coefficients“ muss ein JSON-Objekt sein, etwa "
                                 "{\"A1u\": \"50\"}."));
    }
    if (events.DuplicateCoefficient) {
        return Refused(
            FillIn(ShownText("SignalFile", "Der Koeffizient %1 steht mehrmals in der Datei."),
                   {Quoted(*events.DuplicateCoefficient)}));
    }

    SignalFile signal;
    // A coefficient absent from the file keeps the value that a default-constructed SignalFile
    // has. The first unknown or unreadable one refuses the whole file.
    for (const auto& [key, raw] : events.Coefficients) {
        if (SlotNamed(key) == nullptr) {
            return Refused(
                FillIn(ShownText("SignalFile", "Unbekannter Koeffizient %1; erlaubt sind %2."),
                       {Quoted(key), AllowedKeys()}));
        }
        if (auto why = ReadCoefficient(key, raw, signal)) {
            return Refused(std::move(*why));
        }
    }
    if (events.Title) {
        signal.Title = std::move(events.Title->Text);
    }
    if (events.Comment) {
        signal.Comment = std::move(events.Comment->Text);
    }
    return SignalFileReading{std::move(signal), {}};
}

// ---- Writing ---------------------------------------------------------------------------

std::optional<std::string> CoefficientText(long double value) {
    // Infinite, NaN and over-limit values have no text, and WriteSignalFile then refuses the whole
    // signal.
    if (!std::isfinite(value) || std::fabs(value) > kEntryLimit) {
        return std::nullopt;
    }
    // The shortest digits that a correctly rounded reading takes back to `value`; the entry
    // reader rounds correctly, so these are read back bit for bit.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // "1e-05" is written "1E-5": a capital E, as in the edits, and no padded exponent.
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
        // For "1e-05", e is at 1 and digits at 3, so the '0' there is erased, giving "1E-5". The
        // loop always keeps the exponent's last digit.
        const std::size_t digits = e + 2; // after the exponent's sign, which is always there
        while (digits + 1 < text.size() && text[digits] == '0') {
            text.erase(digits, 1);
        }
    }
    return text;
}

std::string SignalFileKey(bool voltage, CoefficientField field) {
    for (const CoefficientSlot& slot : kCoefficientSlots) {
        if (slot.Voltage == voltage && slot.Field == field) {
            return std::string(slot.Key);
        }
    }
    return {}; // unreachable: every field of both signals has a slot
}

std::optional<std::string> WriteSignalFile(const SignalFile& signal) {
    // The file has no key for Phi[0], so a non-zero value there could not come back, and no text
    // is given.
    if (signal.Voltage.Phi[0] != 0.0L || signal.Current.Phi[0] != 0.0L) {
        return std::nullopt;
    }
    auto jsonString = [](const std::string& s) {
        // error_handler_t::replace puts U+FFFD in place of invalid UTF-8 instead of throwing, and
        // ensure_ascii false keeps other characters as they are.
        return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string text = "{\n  \"format\": \"";
    text += kSignalFileFormat;
    text += "\",\n  \"version\": " + std::to_string(kSignalFileVersion) + ",\n";
    if (!signal.Title.empty()) {
        text += "  \"title\": " + jsonString(signal.Title) + ",\n";
    }
    if (!signal.Comment.empty()) {
        text += "  \"comment\": " + jsonString(signal.Comment) + ",\n";
    }
    text += "  \"coefficients\": {\n";
    for (std::size_t i = 0; i < kCoefficientSlots.size(); ++i) {
        const CoefficientSlot& slot = kCoefficientSlots[i];
        const long double value =
            FieldOf(slot.Voltage ? signal.Voltage : signal.Current, slot.Field);
        if (IsHarmonicAmplitude(slot.Field) && value < 0.0L) {
            return std::nullopt; // it would come back as its magnitude
        }
        const std::optional<std::string> number = CoefficientText(ValueToStore(slot.Field, value));
        if (!number) {
            return std::nullopt;
        }
        text += "    \"";
        text += slot.Key;
        // No comma follows the last coefficient, since JSON allows none before the closing brace.
        text += "\": \"" + *number + (i + 1 < kCoefficientSlots.size() ? "\",\n" : "\"\n");
    }
    text += "  }\n}\n";
    return text;
}

// A quick look at a file's start, not a validation. After an optional byte order mark and JSON
// blanks, the first character must be '{'; an empty or all-blank start gives false.
bool LooksLikeSignalFile(std::string_view start) {
    start = WithoutByteOrderMark(start);
    const auto first = std::find_if_not(start.begin(), start.end(), IsJsonBlank);
    return first != start.end() && *first == '{';
}

// ASCII letters and digits are kept, and German umlauts and ß become their ASCII spelling. Every
// run of other characters becomes one '-', never at the start or end. "Ström & Spannung" gives
// "Stroem-Spannung" before the suffix.
std::string SignalFileName(std::string_view title) {
    constexpr std::size_t kMaxStem = 100;
    std::string stem;
    bool separator = false;
    auto append = [&](std::string_view piece) {
        if (separator && !stem.empty()) {
            stem += '-';
        }
        separator = false;
        stem += piece;
    };
    for (std::size_t i = 0; i < title.size(); ++i) {
        const char c = title[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            append(std::string_view(&title[i], 1));
            continue;
        }
        static constexpr std::pair<std::string_view, std::string_view> kUmlauts[] = {
            {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"},
            {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}, {"ẞ", "SS"}};
        bool transliterated = false;
        for (const auto& [umlaut, ascii] : kUmlauts) {
            // The umlauts are compared as UTF-8 byte sequences, so i skips the rest of the matched
            // letter.
            if (title.substr(i).starts_with(umlaut)) {
                append(ascii);
                i += umlaut.size() - 1;
                transliterated = true;
                break;
            }
        }
        if (!transliterated) {
            separator = true;
            // Skip the rest of a multi-byte character: it is one separator.
            while (i + 1 < title.size() &&
                   (static_cast<unsigned char>(title[i + 1]) & 0xC0U) == 0x80U) {
                ++i;
            }
        }
    }
    // The stem holds only ASCII, so cutting at 100 bytes splits no character; a '-' left at the
    // cut is removed.
    if (stem.size() > kMaxStem) {
        stem.resize(kMaxStem);
        while (!stem.empty() && stem.back() == '-') {
            stem.pop_back();
        }
    }
    // A title with no usable character, or no title at all, gives "Signal".
    if (stem.empty()) {
        stem = "Signal";
    }
    return stem + std::string(kSignalFileSuffix);
}

} // namespace analysis
