// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text helpers shared by the readers: numbers through fast_float (never the locale),
// fields of a line, and names made safe for display.

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fast_float/fast_float.h>

namespace measurement::detail {

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A number at `p` (no leading blanks), with an optional leading '+'. Returns the end of the
// number, or nullptr when there is none. Non-finite values are returned as they are.
inline const char* ParseNumberAt(const char* p, const char* end, char decimalPoint, double& value) {
    if (p != end && *p == '+') {
        ++p;
        if (p == end || *p == '+' || *p == '-') {
            return nullptr;
        }
    }
    const fast_float::parse_options options(fast_float::chars_format::general, decimalPoint);
    const auto result = fast_float::from_chars_advanced(p, end, value, options);
    if (result.ec != std::errc()) {
        return nullptr;
    }
    return result.ptr;
}

std::string_view Trim(std::string_view text);

// A field that is one number and nothing else (blanks and double quotes around it allowed).
std::optional<double> ParseWholeNumber(std::string_view field, char decimalPoint);

// The fields of a line; separator ' ' means runs of blanks and tabs (leading and trailing
// blanks then make no field). Fields are not trimmed.
std::vector<std::string_view> SplitFields(std::string_view line, char separator);

// Valid UTF-8 as it is; otherwise read as Latin-1 (Windows programs write their code page).
// Control characters become '?'.
std::string ToDisplayText(std::string_view text);
// The same for a line shown as it stands (a file's first lines): its tabs are kept, so the
// columns of a tab-separated file still show.
std::string ToDisplayLine(std::string_view text);

// „text“ for a message, shortened to about 40 characters.
std::string Quoted(std::string_view text);

// The line's text without its line end ('\n', "\r\n").
std::string_view WithoutLineEnd(std::string_view line);

} // namespace measurement::detail
