// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the text of a coefficient edit: "," becomes ".", the syntax is checked, the
// value is converted correctly rounded to extended precision and the range is checked.

#include <string>
#include <string_view>

#include "SignalCoefficients.h"

namespace analysis {

enum class EntryOutcome {
    Accepted,
    Overflow,   // message 1: the value exceeds the extended range
    NotANumber, // message 2: the text is not a number
    OutOfRange, // message 3: outside [-1e10, 1e10] (an infinite value included)
};

struct EntryResult {
    EntryOutcome outcome = EntryOutcome::NotANumber;
    long double value = 0.0L;   // meaningful when Accepted
    std::string normalizedText; // the text with every "," replaced by "."
    std::string message;        // empty when Accepted; lines are separated by a bare CR
};

inline constexpr long double kEntryLimit = 1e10L;

// `text` is UTF-8. Reads, converts and range-checks; does not store.
EntryResult ReadEntry(std::string_view text);

// The value as the store keeps it: harmonic amplitudes as magnitudes, the rest signed.
long double ValueToStore(CoefficientField field, long double value);

// The three refusal texts, built from the normalized text T.
std::string OverflowMessage(std::string_view normalizedText);
std::string InvalidCharactersMessage(std::string_view normalizedText);
std::string OutOfRangeMessage(std::string_view normalizedText);

} // namespace analysis
