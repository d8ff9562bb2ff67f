// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fault.h"

#include <array>
#include <charconv>
#include <cmath>

namespace measurement {
namespace {

// Only the first '.' is replaced, and an exponent is left as written: with "," as separator,
// "1.5e-07" becomes "1,5e-07".
std::string WithSeparator(std::string digits) {
    const std::string separator = analysis::ShownDecimalSeparator();
    const std::size_t point = digits.find('.');
    if (point != std::string::npos && separator != ".") {
        digits.replace(point, 1, separator);
    }
    return digits;
}

} // namespace

TextArgument Number(double value) {
    std::array<char, 64> buffer{};
    // With no format given, to_chars writes the shortest digits that read back to the same double.
    // The text ends at written.ptr, not at a terminator.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return TextArgument(TextArgument::Written{},
                        WithSeparator(std::string(buffer.data(), written.ptr)));
}

TextArgument Number(double value, int significantDigits) {
    std::array<char, 64> buffer{};
    // General format with a digit count: for example, 49.99987 with 6 digits gives "49.9999".
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, significantDigits);
    return TextArgument(TextArgument::Written{},
                        WithSeparator(std::string(buffer.data(), written.ptr)));
}

std::string Sentence(const std::string& translated, std::initializer_list<TextArgument> arguments) {
    // Only the first nine arguments are kept, one for each of %1 … %9; any further ones are
    // dropped.
    std::array<std::string_view, 9> texts{};
    std::size_t count = 0;
    for (const TextArgument& argument : arguments) {
        if (count < texts.size()) {
            texts[count++] = argument.Text();
        }
    }
    return analysis::FillIn(translated, texts.data(), count);
}

std::string FaultMessage(const Fault& fault) {
    // The place comes first only when both line and column are set; a column without a line gives
    // the bare detail.
    if (fault.line != 0 && fault.column != 0) {
        return Sentence(ShownText("Messung", "Zeile %1, Spalte %2: %3"),
                        {fault.line, fault.column, fault.detail});
    }
    if (fault.line != 0) {
        return Sentence(ShownText("Messung", "Zeile %1: %2"), {fault.line, fault.detail});
    }
    return fault.detail;
}

} // namespace measurement
