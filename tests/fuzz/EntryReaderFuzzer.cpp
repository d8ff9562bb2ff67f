// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes typed into an edit: no crash or sanitizer report, an accepted value lies in
// [-1e10, 1e10], and a plain decimal text of at most 18 digits without exponent reads to
// within two units in the last place of the correctly rounded value.

#include "analysis/EntryReader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Blanks, an optional sign, digits with at most one point, at least one digit, at most 18.
bool IsPlainDecimal(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') {
        ++i;
    }
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            ++digits;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits >= 1 && digits <= 18;
}

[[noreturn]] void Fail(const char* what, std::string_view text, long double value) {
    std::fprintf(stderr, "%s: text \"%.*s\" value %.21Lg\n", what, static_cast<int>(text.size()),
                 text.data(), value);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const analysis::EntryResult result = analysis::ReadEntry(text);
    if (result.outcome != analysis::EntryOutcome::Accepted) {
        if (result.message.empty()) {
            Fail("refusal without message", text, 0.0L);
        }
        return 0;
    }
    const long double value = result.value;
    if (!(value >= -analysis::kEntryLimit && value <= analysis::kEntryLimit)) {
        Fail("accepted value out of range", text, value);
    }

    const std::string& t = result.normalizedText;
    if (IsPlainDecimal(t)) {
        // The reference: the C library's correctly rounded conversion in the "C" locale
        // (this program never calls setlocale). strtold skips blanks itself.
        const long double reference = std::strtold(t.c_str(), nullptr);
        const long double magnitude = std::fabs(reference);
        const long double ulp = std::nextafter(magnitude, HUGE_VALL) - magnitude;
        if (std::fabs(value - reference) > 2.0L * ulp) {
            Fail("plain decimal misread", text, value);
        }
    }
    return 0;
}
