// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryReader.h"

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "ShownText.h"

namespace analysis {
namespace {

// A scale power at or beyond these bounds makes the value infinite or zero, whatever the digits.
constexpr long long kInfiniteScale = 5120;
constexpr long long kZeroScale = -5120;
// Exponent digits beyond this magnitude cannot change the outcome any more.
constexpr long long kExponentCap = 1'000'000;

struct ParsedNumber {
    bool negative = false;
    std::string digits;  // the mantissa's digits before and after the point
    long long scale = 0; // exponent − digits after the point
};

// Accepts: blanks, an optional sign, digits[.digits], an optional exponent
// (E|e, optional sign, at least one digit), and nothing after. At least one character
// must follow the blanks and the sign.
bool Parse(std::string_view t, ParsedNumber& number) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') {
        ++i;
    }
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        number.negative = t[i] == '-';
        ++i;
    }
    if (i == t.size()) {
        return false;
    }
    auto isDigit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };

    while (isDigit(i)) {
        number.digits.push_back(t[i++]);
    }
    long long fractionDigits = 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (isDigit(i)) {
            number.digits.push_back(t[i++]);
            ++fractionDigits;
        }
    }
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negativeExponent = t[i] == '-';
            ++i;
        }
        if (!isDigit(i)) {
            return false;
        }
        while (isDigit(i)) {
            if (exponent < kExponentCap) {
                exponent = exponent * 10 + (t[i] - '0');
            }
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != t.size()) {
        return false;
    }
    number.scale = exponent - fractionDigits;
    return true;
}

// glibc's conversion in the "C" locale: correctly rounded to extended precision for any number
// of digits, and blind to the LC_NUMERIC that Qt sets from the environment at start-up.
locale_t CLocale() {
    // For "C" glibc hands out its built-in locale object; nothing is allocated.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

enum class Conversion { Finite, Infinite, Overflow };

// Digits whose accumulation as value × 10 + digit leaves the extended range: the entry
// refuses them as too large whatever the scale that follows.
bool AccumulationOverflows(const std::string& digits) {
    constexpr long double kAccumulationLimit = (LDBL_MAX - 9.0L) / 10.0L;
    long double v = 0.0L;
    for (const char digit : digits) {
        if (v > kAccumulationLimit) {
            return true;
        }
        v = v * 10.0L + static_cast<long double>(digit - '0');
    }
    return false;
}

// The value of digits × 10^scale, correctly rounded; an overflow is reported, never an
// infinity produced, and the conversion leaves no floating-point flag behind.
Conversion Convert(const ParsedNumber& number, long double& value) {
    if (number.scale >= kInfiniteScale) {
        return Conversion::Infinite;
    }
    if (AccumulationOverflows(number.digits)) {
        return Conversion::Overflow;
    }
    long double magnitude = 0.0L;
    const bool zeroDigits = number.digits.find_first_not_of('0') == std::string::npos;
    if (!zeroDigits && number.scale > kZeroScale) {
        const std::string text = number.digits + 'e' + std::to_string(number.scale);
        std::fenv_t environment;
        std::feholdexcept(&environment);
        errno = 0;
        magnitude = strtold_l(text.c_str(), nullptr, CLocale());
        const bool overflow = errno == ERANGE && std::isinf(magnitude);
        std::fesetenv(&environment);
        if (overflow) {
            return Conversion::Overflow;
        }
    }
    value = number.negative ? -magnitude : magnitude;
    return Conversion::Finite;
}

} // namespace

std::string OverflowMessage(std::string_view normalizedText) {
    return FillIn(ShownText("EntryReader", "Ihre Eingabe   %1\rist keine zulässige Zahl!"),
                  {normalizedText});
}

std::string InvalidCharactersMessage(std::string_view normalizedText) {
    return FillIn(ShownText("EntryReader", "Ihre Eingabe   %1\renthält unzulässige Zeichen!"),
                  {normalizedText});
}

// The range stands on its own line, 23 blanks in.
std::string OutOfRangeMessage(std::string_view normalizedText) {
    return FillIn(ShownText("EntryReader",
                            "Ihre Eingabe   %1   liegt ausserhalb des zulässigen Wertebereiches!\r"
                            "                       -1.000E+10 <= Zahl <= 1.000€+10"),
                  {normalizedText});
}

EntryResult ReadEntry(std::string_view text) {
    EntryResult result;
    result.normalizedText.assign(text);
    for (char& c : result.normalizedText) {
        if (c == ',') {
            c = '.';
        }
    }

    ParsedNumber number;
    if (!Parse(result.normalizedText, number)) {
        result.outcome = EntryOutcome::NotANumber;
        result.message = InvalidCharactersMessage(result.normalizedText);
        return result;
    }

    long double value = 0.0L;
    switch (Convert(number, value)) {
    case Conversion::Overflow:
        result.outcome = EntryOutcome::Overflow;
        result.message = OverflowMessage(result.normalizedText);
        return result;
    case Conversion::Infinite:
        result.outcome = EntryOutcome::OutOfRange;
        result.message = OutOfRangeMessage(result.normalizedText);
        return result;
    case Conversion::Finite:
        break;
    }
    if (value < -kEntryLimit || value > kEntryLimit) {
        result.outcome = EntryOutcome::OutOfRange;
        result.message = OutOfRangeMessage(result.normalizedText);
        return result;
    }
    result.outcome = EntryOutcome::Accepted;
    result.value = value;
    return result;
}

long double ValueToStore(CoefficientField field, long double value) {
    return IsHarmonicAmplitude(field) ? std::fabs(value) : value;
}

} // namespace analysis
