// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryReader.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace analysis {
namespace {

// A scale power at or beyond these bounds makes the value infinite or zero, whatever the digits.
constexpr long long kInfiniteScale = 5120;
constexpr long long kZeroScale = -5120;
// Exponent digits beyond this magnitude cannot change the outcome any more.
constexpr long long kExponentCap = 1'000'000;
// The largest power of ten taken in one scaling step; 10^4096 is well inside the range.
constexpr long long kMaxScaleStep = 4096;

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

// 10^(2^i), each the nearest extended value (the compiler rounds the literals correctly).
constexpr long double kBinaryPowersOfTen[] = {
    1e1L, 1e2L, 1e4L, 1e8L, 1e16L, 1e32L, 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};

// 10^k for 0 <= k <= kMaxScaleStep: exact up to 10^27, since every factor and every partial
// product below that is an integer of at most 64 bits; beyond, a few units in the last place.
long double PowerOfTen(long long k) {
    long double result = 1.0L;
    for (std::size_t bit = 0; k > 0; ++bit, k >>= 1) {
        if ((k & 1) != 0) {
            result *= kBinaryPowersOfTen[bit];
        }
    }
    return result;
}

enum class Conversion { Finite, Infinite, Overflow };

// Accumulates the digits as value × 10 + digit and scales by 10^scale, all in extended
// precision, without ever producing an infinity: an overflow is reported instead.
Conversion Convert(const ParsedNumber& number, long double& value) {
    if (number.scale >= kInfiniteScale) {
        return Conversion::Infinite;
    }
    constexpr long double kAccumulationLimit = (LDBL_MAX - 9.0L) / 10.0L;
    long double v = 0.0L;
    for (const char digit : number.digits) {
        if (v > kAccumulationLimit) {
            return Conversion::Overflow;
        }
        v = v * 10.0L + static_cast<long double>(digit - '0');
    }
    if (number.scale <= kZeroScale) {
        v = 0.0L;
    }
    long long scale = number.scale;
    while (scale > 0 && v != 0.0L) {
        const long long step = scale < kMaxScaleStep ? scale : kMaxScaleStep;
        const long double factor = PowerOfTen(step);
        if (v > LDBL_MAX / factor) {
            return Conversion::Overflow;
        }
        v *= factor;
        scale -= step;
    }
    while (scale < 0 && v != 0.0L) {
        const long long step = -scale < kMaxScaleStep ? -scale : kMaxScaleStep;
        v /= PowerOfTen(step);
        scale += step;
    }
    value = number.negative ? -v : v;
    return Conversion::Finite;
}

constexpr std::string_view kMessageStart = "Ihre Eingabe   ";

} // namespace

std::string OverflowMessage(std::string_view normalizedText) {
    std::string text(kMessageStart);
    text += normalizedText;
    text += "\rist keine zulässige Zahl!";
    return text;
}

std::string InvalidCharactersMessage(std::string_view normalizedText) {
    std::string text(kMessageStart);
    text += normalizedText;
    text += "\renthält unzulässige Zeichen!";
    return text;
}

std::string OutOfRangeMessage(std::string_view normalizedText) {
    std::string text(kMessageStart);
    text += normalizedText;
    text += "   liegt ausserhalb des zulässigen Wertebereiches!\r";
    text += std::string(23, ' ');
    text += "-1.000E+10 <= Zahl <= 1.000€+10";
    return text;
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
