// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace analysis {
namespace {

constexpr int kSignificantDigits = 18;

// A finite value as 18 significant digits d0.d1...d17 × 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // always kSignificantDigits characters
    int exponent = 0;
};

DecimalDigits ToDecimalDigits(long double x) {
    char buffer[64];
    // Precision 17 in scientific form gives 18 significant digits as d.ddddddddddddddddde±XX; 64
    // bytes hold the sign, the digits and an exponent of up to four digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    DecimalDigits decimal;
    std::size_t pos = 0;
    // −0 also writes a minus sign; the formatters drop it once the kept digits are all zero.
    if (text[pos] == '-') {
        decimal.negative = true;
        ++pos;
    }
    for (; pos < text.size() && text[pos] != 'e'; ++pos) {
        if (text[pos] != '.') {
            decimal.digits.push_back(text[pos]);
        }
    }
    ++pos; // 'e'
    const bool negativeExponent = text[pos] == '-';
    ++pos; // the exponent's sign is always written
    int exponent = 0;
    std::from_chars(text.data() + pos, text.data() + text.size(), exponent);
    decimal.exponent = negativeExponent ? -exponent : exponent;
    return decimal;
}

// Rounds a digit string half-up to its first `keep` digits (keep >= 1). A carry through
// every digit turns 99..9 into 100..0, one digit longer; the result tells whether it did.
bool RoundHalfUp(std::string& digits, std::size_t keep) {
    const bool roundUp = keep < digits.size() && digits[keep] >= '5';
    // resize also pads with '0' when keep exceeds the length, which FormatFixed needs for large
    // values.
    digits.resize(keep, '0');
    if (!roundUp) {
        return false;
    }
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

bool IsAllZeros(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

std::string NonFinite(long double x) {
    if (std::isnan(x)) {
        return "NAN";
    }
    return x < 0 ? "-INF" : "INF";
}

} // namespace

std::string FormatExponent(long double x, std::string_view decimalSeparator) {
    if (!std::isfinite(x)) {
        return NonFinite(x);
    }
    DecimalDigits decimal = ToDecimalDigits(x);
    // A carry makes seven digits: x = 9.9999951 rounds its digits to "1000000", so the last digit
    // is dropped and the exponent raised, giving 1.00000E+001.
    if (RoundHalfUp(decimal.digits, 6)) {
        decimal.digits.pop_back();
        ++decimal.exponent;
    }
    const bool zero = IsAllZeros(decimal.digits);
    // Only ±0 gives all-zero digits, as a finite non-zero value starts with a non-zero digit; its
    // exponent is set to 0.
    if (zero) {
        decimal.exponent = 0;
    }

    std::string text;
    if (decimal.negative && !zero) {
        text += '-';
    }
    text += decimal.digits[0];
    text += decimalSeparator;
    text.append(decimal.digits, 1, 5);
    text += 'E';
    text += decimal.exponent < 0 ? '-' : '+';
    // Exponents of four digits stay whole: 1e-1000 gives 1.00000E-1000.
    std::string exponentDigits = std::to_string(std::abs(decimal.exponent));
    if (exponentDigits.size() < 3) {
        exponentDigits.insert(0, 3 - exponentDigits.size(), '0');
    }
    text += exponentDigits;
    return text;
}

std::string FormatFixed(long double x, int decimals, int width, std::string_view decimalSeparator) {
    if (!std::isfinite(x)) {
        return NonFinite(x);
    }
    const DecimalDigits decimal = ToDecimalDigits(x);
    const auto fractionDigits = static_cast<std::size_t>(decimals);

    // `scaled` holds the digits of round(|x| × 10^decimals), at least one digit.
    std::string scaled;
    // keep counts the digits down to the last decimal shown. For x = 0.0123456 with 5 decimals,
    // the exponent is −2 and keep is 4. Rounding gives "1235", padded below to "001235" and shown
    // as 0.01235.
    const long long keep = static_cast<long long>(decimal.exponent) + 1 + decimals;
    // keep < 0 means |x| < 10^(−decimals−1), which rounds to 0; at keep 0 the first digit decides,
    // so 0.000006 with 5 decimals gives 0.00001.
    if (keep < 0) {
        scaled = "0";
    } else if (keep == 0) {
        scaled = decimal.digits[0] >= '5' ? "1" : "0";
    } else {
        scaled = decimal.digits;
        // The carry's extra digit only lengthens the integer part, so its flag is not needed; x =
        // 1e20 with 5 decimals pads to 26 digits.
        RoundHalfUp(scaled, static_cast<std::size_t>(keep));
    }
    if (scaled.size() < fractionDigits + 1) {
        scaled.insert(0, fractionDigits + 1 - scaled.size(), '0');
    }

    std::string text;
    // −0.000001 with 5 decimals gives "000000", and so "0.00000" with no sign.
    if (decimal.negative && !IsAllZeros(scaled)) {
        text += '-';
    }
    text.append(scaled, 0, scaled.size() - fractionDigits);
    if (decimals > 0) {
        text += decimalSeparator;
        text.append(scaled, scaled.size() - fractionDigits, fractionDigits);
    }
    const auto minimumWidth = static_cast<std::size_t>(width < 0 ? 0 : width);
    // Pad by characters, not bytes: the separator may be a multi-byte character.
    std::size_t characters = 0;
    // Only UTF-8 lead bytes count as characters; 10xxxxxx continuation bytes are skipped.
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++characters;
        }
    }
    if (characters < minimumWidth) {
        text.insert(0, minimumWidth - characters, ' ');
    }
    return text;
}

std::string FormatFixed5(long double x, std::string_view decimalSeparator) {
    return FormatFixed(x, 5, 0, decimalSeparator);
}

std::string FormatPercent(long double fraction, std::string_view decimalSeparator) {
    return FormatFixed(100.0L * fraction, 4, 8, decimalSeparator);
}

std::string FormatNumber(long double x, std::string_view decimalSeparator) {
    // −0 compares equal to 0, and passing +0 prints it as 0.00000 without a sign.
    if (x == 0.0L) {
        return FormatFixed5(0.0L, decimalSeparator);
    }
    return FormatExponent(x, decimalSeparator);
}

} // namespace analysis
