// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signal files: the 14 coefficients of a voltage and current pair with a title and a
// one-line comment, as UTF-8 JSON that a teacher can also write by hand:
//
//   {"format": "tervalonda-signal", "version": 1, "title": "…", "comment": "…",
//    "coefficients": {"A0u": "0", "A1u": "50", "Phi1u": "0", …, "Phi3i": "-83.66"}}
//
// Each coefficient is read exactly like a text typed into its edit (a decimal comma or point,
// ±1E+10, harmonic amplitudes stored as magnitudes); one that is left out is 0. A bare JSON
// number is read through the same rules from its literal text. Title and comment may be left
// out. Other top-level entries are ignored, so a file may carry notes of its own; an unknown
// coefficient name is refused, since it is a typing error that would otherwise load a 0.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "SignalCoefficients.h"

namespace analysis {

inline constexpr std::string_view kSignalFileSuffix = ".tervalonda";
inline constexpr std::string_view kSignalFileFormat = "tervalonda-signal";
inline constexpr long long kSignalFileVersion = 1;
// A signal file takes well under a kilobyte; anything beyond this is refused unread.
inline constexpr std::size_t kSignalFileMaxBytes = 1024 * 1024;

struct SignalFile {
    std::string Title;   // empty when the file has none
    std::string Comment; // empty when the file has none
    SignalSpectrum Voltage;
    SignalSpectrum Current;
    friend bool operator==(const SignalFile&, const SignalFile&) = default;
};

// Either the whole file's content or, when anything in it is wrong, why: one German
// sentence that names the entry (or the line and column) at fault.
struct SignalFileReading {
    std::optional<SignalFile> Signal;
    std::string Error; // empty when Signal holds the content
};

SignalFileReading ReadSignalFile(std::string_view text);

// The file's text with every coefficient, "." as decimal point and a final line break.
// Title and comment are written when they are not empty. Empty when the coefficients are
// not ones the store can hold (outside ±1E+10, not finite, a negative harmonic amplitude, a
// DC phase other than 0): such a file would not read back as what was saved.
std::optional<std::string> WriteSignalFile(const SignalFile& signal);

// The shortest text that the entry reader reads back as exactly `value`, bit for bit in
// extended precision ("50", "-83.66", "1E+10", "1E-5", "4E-4951"); empty for a value that
// is not finite or lies outside ±1E+10.
std::optional<std::string> CoefficientText(long double value);

// The key of a coefficient in the file: "A0u", "A1u", "Phi1u", …, "Phi3i".
std::string SignalFileKey(bool voltage, CoefficientField field);

// Whether a file's first bytes look like a signal file rather than a measurement: after an
// optional byte order mark and white space, a JSON object begins.
bool LooksLikeSignalFile(std::string_view start);

// A file name for a title, ASCII letters, digits and "-" only, with the suffix:
// "Reine Sinusgrößen mit Phasenverschiebung" ->
// "Reine-Sinusgroessen-mit-Phasenverschiebung.tervalonda".
std::string SignalFileName(std::string_view title);

} // namespace analysis
