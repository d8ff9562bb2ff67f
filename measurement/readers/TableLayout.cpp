// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableLayout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ReaderRegistry.h"
#include "ReaderText.h"
#include "TableBlocks.h"
#include "TextHead.h"

namespace measurement::detail {
namespace {

// A preamble whose "Horizontal Units" are Hz belongs to a spectrum, whatever the layout.
std::optional<Result<TableLayout>> RefuseFrequencyAxis(const std::vector<HeadLine>& lines) {
    // Only the preamble's first kPreambleLines lines are looked at.
    for (std::size_t i = 0; i < std::min(lines.size(), kPreambleLines); ++i) {
        if (!StartsWith(lines[i].text, "Horizontal Units,")) {
            continue;
        }
        // cells[1] is the unit cell after the "Horizontal Units" label.
        const std::vector<std::string_view> cells = SplitFields(lines[i].text, ',');
        if (IsFrequencyUnit(cells[1])) {
            return SpectrumRefused(lines[i], Unquoted(cells[1]));
        }
    }
    return std::nullopt;
}

} // namespace

// Plain unit words give scale 1. Otherwise one prefix plus a base letter V, A or s is accepted.
// Example: "mV" matches "m" and base 'V', giving scale 1e3 with divides set, so ToBase divides by
// 1000. "kA" multiplies by 1000. Anything else gives base 0.
UnitInfo UnitFromToken(std::string_view token) {
    token = Unquoted(token);
    // A unit cell may put the unit in brackets: "(ms)", "[V]".
    if (token.size() >= 2 && ((token.front() == '(' && token.back() == ')') ||
                              (token.front() == '[' && token.back() == ']'))) {
        token = Trim(token.substr(1, token.size() - 2));
    }
    if (EqualsAny(token, {"V", "Volt", "Volts", "volt", "volts", "VOLT"})) {
        return {'V', 1.0, false, {}, {}};
    }
    if (EqualsAny(token, {"A", "Amp", "Amps", "Ampere", "ampere", "AMP", "Amperes"})) {
        return {'A', 1.0, false, {}, {}};
    }
    if (EqualsAny(token, {"s", "S", "sec", "second", "seconds", "Second", "Seconds", "Sekunde",
                          "Sekunden"})) {
        return {'s', 1.0, false, {}, {}};
    }
    struct Prefix {
        std::string_view text;
        double scale;
        bool divides;
    };
    // The micro sign appears in three byte forms, so a multi-byte prefix is matched by its byte
    // length.
    static const std::array<Prefix, 8> kPrefixes{{
        {"m", 1e3, true},
        {"u", 1e6, true},
        {"\xC2\xB5", 1e6, true}, // micro sign
        {"\xCE\xBC", 1e6, true}, // Greek mu
        {"\xB5", 1e6, true},     // micro sign in Latin-1
        {"n", 1e9, true},
        {"p", 1e12, true},
        {"k", 1e3, false},
    }};
    for (const Prefix& prefix : kPrefixes) {
        // The size test allows exactly the prefix plus one base letter, so "mVolt" is not matched
        // here.
        if (token.size() == prefix.text.size() + 1 && StartsWith(token, prefix.text)) {
            const char base = token.back();
            if (base == 'V' || base == 'A' || base == 's') {
                return {base, prefix.scale, prefix.divides, ToDisplayText(token), {}};
            }
        }
    }
    return {};
}

bool IsFrequencyName(std::string_view name) {
    const std::string_view n = Unquoted(name);
    if (IsFrequencyUnit(n)) {
        return true;
    }
    // The word before a unit: "Frequency (Hz)", "f / kHz", "Frequenz in Hz".
    std::string_view word = n;
    // find() returns npos when nothing is found, and npos is the largest size_t, so min keeps
    // whichever separator comes first.
    std::size_t unitAt = n.find_first_of("([/");
    unitAt = std::min(unitAt, n.find(" in "));
    if (unitAt != std::string_view::npos) {
        word = Trim(n.substr(0, unitAt));
        // After " in " the unit starts 4 bytes on; after a bracket or slash it starts 1 byte on.
        // The tail with its separator is tried as well.
        if (IsFrequencyUnit(Trim(n.substr(n[unitAt] == ' ' ? unitAt + 4 : unitAt + 1)))) {
            return true;
        }
        if (IsFrequencyUnit(Trim(n.substr(unitAt)))) {
            return true;
        }
    }
    // With no separator, word is the whole name; it is compared ignoring case.
    for (const std::string_view frequency : {"frequency", "freq", "freq.", "frequenz", "f"}) {
        if (SameLettersIgnoringCase(word, frequency)) {
            return true;
        }
    }
    return false;
}

// Checks run in a fixed order, and the first that finds a unit wins: spice-style names, a
// bracketed unit, a slash, a letter with an underscore, " in ", the whole name as a unit, and last
// bare signal words.
UnitInfo UnitFromName(std::string_view name) {
    const std::string_view n = Unquoted(name);
    // Spice-style "V(out)" and "I(R1)" are voltage and current, whatever the bracket holds.
    if (n.size() >= 2 && n[1] == '(') {
        if (n[0] == 'V' || n[0] == 'v') {
            return {'V', 1.0, false, {}, {}};
        }
        if (n[0] == 'I' || n[0] == 'i') {
            return {'A', 1.0, false, {}, {}};
        }
    }
    // LTspice names device pin currents Ix(U1:A), Ib(Q1), Id(M1).
    if (n.size() >= 3 && (n[0] == 'I' || n[0] == 'i') && n[1] >= 'a' && n[1] <= 'z' &&
        n[2] == '(') {
        return {'A', 1.0, false, {}, {}};
    }
    if (n.size() > 7 && n.substr(n.size() - 7) == "#branch") { // ngspice's source currents
        return {'A', 1.0, false, {}, {}};
    }
    // A unit after the name that is no voltage, current or time ("Weg s_A1 / m", "Temperatur
    // (°C)"): the column is kept with that unit, and is never taken for u or i unasked.
    const auto other = [](std::string_view token) {
        token = Trim(token);
        if (token.empty() || token.size() > 6 || (token[0] >= '0' && token[0] <= '9') ||
            token.find_first_of(" ,;=") != std::string_view::npos || token == "t") {
            return UnitInfo{};
        }
        UnitInfo unit;
        unit.other = ToDisplayText(token);
        return unit;
    };
    // A unit after the name: "u [V]", "i (mA)", "t/ms", "Zeit in s".
    if (!n.empty() && (n.back() == ']' || n.back() == ')')) {
        const char open = n.back() == ']' ? '[' : '(';
        const std::size_t at = n.rfind(open);
        if (at != std::string_view::npos) {
            const UnitInfo unit = UnitFromToken(n.substr(at + 1, n.size() - at - 2));
            if (unit.base != 0) {
                return unit;
            }
            // A non-electrical unit in brackets counts only after a blank. Example: "Temperatur
            // (°C)" gives other "°C", but "x(1)" gives nothing.
            if (at > 0 && n[at - 1] == ' ') {
                UnitInfo named = other(n.substr(at + 1, n.size() - at - 2));
                if (!named.other.empty()) {
                    return named;
                }
            }
        }
    }
    // Example: "t/ms" gives base 's' with scale 1e3, divided.
    const std::size_t slash = n.rfind('/');
    if (slash != std::string_view::npos) {
        const UnitInfo unit = UnitFromToken(n.substr(slash + 1));
        if (unit.base != 0) {
            return unit;
        }
        if (slash > 0 && n[slash - 1] == ' ') {
            UnitInfo named = other(n.substr(slash + 1));
            if (!named.other.empty()) {
                return named;
            }
        }
    }
    // A unit after a signal's letter and an underscore: "u_V", "i_mA", "t_s". Other names
    // with an underscore ("Kanal_A", "i_L1") name no unit.
    if (n.size() >= 3 && n[1] == '_' &&
        std::string_view("uUvViItT").find(n[0]) != std::string_view::npos) {
        const UnitInfo unit = UnitFromToken(n.substr(2));
        const char wanted = n[0] == 'i' || n[0] == 'I'   ? 'A'
                            : n[0] == 't' || n[0] == 'T' ? 's'
                                                         : 'V';
        if (unit.base == wanted) {
            return unit;
        }
    }
    const std::size_t in = n.rfind(" in ");
    if (in != std::string_view::npos) {
        const UnitInfo unit = UnitFromToken(n.substr(in + 4));
        if (unit.base != 0) {
            return unit;
        }
        UnitInfo named = other(n.substr(in + 4));
        if (!named.other.empty()) {
            return named;
        }
    }
    // A header that is only a unit, such as "mV", counts as that unit.
    const UnitInfo unit = UnitFromToken(n);
    if (unit.base != 0) {
        return unit;
    }
    if (EqualsAny(n, {"u", "U", "u(t)", "U(t)", "Spannung", "Voltage", "voltage"})) {
        return {'V', 1.0, false, {}, {}};
    }
    if (EqualsAny(n, {"i", "I", "i(t)", "I(t)", "Strom", "Current", "current"})) {
        return {'A', 1.0, false, {}, {}};
    }
    if (EqualsAny(n, {"t", "time", "Time", "TIME", "Zeit"})) {
        return {'s', 1.0, false, {}, {}};
    }
    return {};
}

std::optional<Fault> CheckTextHead(std::string_view head, bool whole) {
    if (head.empty()) {
        return Fault::Of(FaultKind::NotOfFormat, ShownText("Messung", "Die Datei ist leer."));
    }
    // A byte-order mark, or a second byte of zero after a nonzero first, marks UTF-16.
    if (StartsWith(head, "\xFF\xFE") || StartsWith(head, "\xFE\xFF") ||
        (head.size() >= 2 && head[0] != '\0' && head[1] == '\0')) {
        return Fault::Of(FaultKind::NotOfFormat,
                         ShownText("Messung", "Die Datei ist in UTF-16 geschrieben; bitte als "
                                              "UTF-8- oder ANSI-Text speichern."));
    }
    // The ZIP file signature.
    if (StartsWith(head, "PK\x03\x04")) {
        return Fault::Of(FaultKind::NotOfFormat,
                         ShownText("Messung", "Die Datei ist ein ZIP-Archiv (etwa eine "
                                              "Excel-Arbeitsmappe); bitte als CSV speichern."));
    }
    std::size_t line = 1;
    std::size_t lineStart = 0;
    bool onlyBlank = true;
    // Line counting and the control-character check stop at the first overlong line. The second
    // loop below then reports that line.
    for (std::size_t i = 0; i < head.size(); ++i) {
        const auto c = static_cast<unsigned char>(head[i]);
        if (c == '\n') {
            if (i - lineStart > kMaxLineBytes) {
                break;
            }
            ++line;
            lineStart = i + 1;
            continue;
        }
        // Tab, CR, form feed, vertical tab and 0x1A are allowed. Example: byte 0x07 is reported as
        // "0x07".
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\f' && c != '\v' && c != 0x1A) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            std::string code = "0x";
            code += kHex[c >> 4];
            code += kHex[c & 0xF];
            return Fault::At(FaultKind::NotOfFormat, line, 0,
                             Sentence(ShownText("Messung", "Die Zeile enthält das Steuerzeichen "
                                                           "%1; die Datei ist keine Textdatei."),
                                      {code}));
        }
        if (c != ' ' && c != '\t' && c != '\r') {
            onlyBlank = false;
        }
    }
    // The first line that runs past the limit within the head.
    std::size_t start = 0;
    // A last line without '\n' is checked as well.
    for (std::size_t number = 1; start < head.size(); ++number) {
        const std::size_t newline = head.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? head.size() : newline;
        if (end - start > kMaxLineBytes) {
            return LineTooLong(number);
        }
        if (newline == std::string_view::npos) {
            break;
        }
        start = newline + 1;
    }
    // Blank lines only matter when the head is the entire file, since a cut head may be followed
    // by data.
    if (whole && onlyBlank) {
        return Fault::Of(FaultKind::NotOfFormat,
                         ShownText("Messung", "Die Datei enthält nur Leerzeilen."));
    }
    return std::nullopt;
}

Result<TableLayout> RecognizeTable(std::string_view bytes, bool whole, SampledFileKind kind) {
    if (auto error = CheckTextHead(bytes, whole)) {
        return Result<TableLayout>::Failed(std::move(*error));
    }
    const TextHead head = SplitHead(bytes, whole);
    // A frequency axis is refused before any format is tried.
    if (auto refused = RefuseFrequencyAxis(head.lines)) {
        return std::move(*refused);
    }
    // A layout carries the name of its format unless its recognizer named it more closely.
    const auto named = [](Result<TableLayout> result, const FileFormat& format) {
        if (result.value && result.value->format.empty()) {
            result.value->format = std::string(format.name);
        }
        return result;
    };
    // An explicitly chosen kind tries only its own recognizer. An unknown kind, or a recognizer
    // that declines, fails.
    if (kind != SampledFileKind::Automatic) {
        const FileFormat* format = FileFormatOf(kind);
        if (format == nullptr) {
            return Result<TableLayout>::Failed(NoReaderFor());
        }
        if (format->recognizeLayout != nullptr) {
            if (auto result = format->recognizeLayout(head)) {
                return named(std::move(*result), *format);
            }
        }
        return Result<TableLayout>::Failed(NotOfFormat(*format));
    }
    // Formats are tried in FileFormats() order. The first recognizer that returns a result ends
    // the search, even when that result is a failure.
    for (const FileFormat& format : FileFormats()) {
        if (format.recognizeLayout != nullptr) {
            if (auto result = format.recognizeLayout(head)) {
                return named(std::move(*result), format);
            }
        }
    }
    return Result<TableLayout>::Failed(NoReaderFor());
}

} // namespace measurement::detail
