// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's number text forms. They are independent of the C locale: the decimal
// separator is always passed in. Every form first takes the value to 18 significant
// digits (rounded to nearest) and then rounds that digit string half-up to the digits shown.

#include <string>
#include <string_view>

namespace analysis {

// One digit, separator, five digits, "E", sign, at least three exponent digits:
// 50 -> "5.00000E+001", 0 -> "0.00000E+000".
std::string FormatExponent(long double x, std::string_view decimalSeparator);

// Integer part, separator, exactly `decimals` digits; no minus sign on a value that
// rounds to zero; padded on the left with blanks to `width` characters (never cut).
std::string FormatFixed(long double x, int decimals, int width, std::string_view decimalSeparator);

// "%.5f" form: FormatFixed(x, 5, 0, ...).
std::string FormatFixed5(long double x, std::string_view decimalSeparator);

// A fraction in per cent: 100 × fraction with four decimals, padded on the left to eight
// characters ("%8.4f"), as the distortion factor is shown: 0.894427191 -> " 89.4427".
std::string FormatPercent(long double fraction, std::string_view decimalSeparator);

// The fixed form for an exact zero (also -0), the exponent form otherwise.
std::string FormatNumber(long double x, std::string_view decimalSeparator);

} // namespace analysis
