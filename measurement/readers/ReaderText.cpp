// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderText.h"

#include "measurement/Fault.h"

#include <cstdint>

namespace measurement::detail {

// Blanks, tabs and '\r' are stripped from both ends, but '\n' is not. For example, " 1.5\r"
// becomes "1.5". A field of only blanks becomes an empty view into the same text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// The field is trimmed, then one pair of surrounding double quotes is removed, then the inside is
// trimmed again. With decimalPoint ',', the field ` " 2,5 " ` gives 2.5. The number must use the
// whole field: "12V" stops at 'V', and a nullptr from ParseNumberAt also differs from end, so both
// give nullopt.
std::optional<double> ParseWholeNumber(std::string_view field, char decimalPoint) {
    field = Trim(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = Trim(field.substr(1, field.size() - 2));
    }
    if (field.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* end = field.data() + field.size();
    const char* stop = ParseNumberAt(field.data(), end, decimalPoint, value);
    if (stop != end) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    // In blank mode, "  1  2\t3\r" gives {"1","2","3"}, and an empty line gives no fields.
    if (separator == ' ') {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (IsBlank(line[i]) || line[i] == '\r')) {
                ++i;
            }
            if (i == line.size()) {
                break;
            }
            const std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '\r') {
                ++i;
            }
            fields.push_back(line.substr(start, i - start));
        }
        return fields;
    }
    // Every separator cuts, so "a,,b," gives {"a","","b",""}. An empty line still gives one empty
    // field.
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = line.find(separator, start);
        if (next == std::string_view::npos) {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, next - start));
        start = next + 1;
    }
    return fields;
}

namespace {

// The length of the valid UTF-8 sequence at text[i], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // The caller must pass i < text.size(). The lead byte decides the length and the minimum code
    // point, and the minimum rejects overlong forms. For example, C3 A9 decodes to 0xE9 (at least
    // 0x80), so its length is 2. C0 80 decodes to 0, which is below 0x80, so it gives 0.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (c & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8SequenceLength(text, i);
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

void AppendLatin1(std::string& out, unsigned char c) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

std::string Displayed(std::string_view text, bool keepTabs) {
    std::string out;
    out.reserve(text.size());
    // The whole text is checked once, so one bad byte anywhere makes every byte of 0x80 and above
    // read as Latin-1.
    const bool utf8 = IsValidUtf8(text);
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            out.push_back(c == '\t' ? (keepTabs ? '\t' : ' ') : '?');
            ++i;
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if (utf8) {
            // The text passed the check in IsValidUtf8, so n is never 0 here and the loop always
            // moves forward.
            const std::size_t n = Utf8SequenceLength(text, i);
            out.append(text.substr(i, n));
            i += n;
        } else {
            if (c < 0xA0) {
                out.push_back('?'); // the C1 range has no printable Latin-1 character
            } else {
                // A byte from 0xA0 to 0xFF becomes two UTF-8 bytes. For example, 0xE9 becomes C3
                // A9.
                AppendLatin1(out, c);
            }
            ++i;
        }
    }
    return out;
}

} // namespace

std::string ToDisplayText(std::string_view text) {
    return Displayed(text, false);
}

std::string ToDisplayLine(std::string_view text) {
    return Displayed(text, true);
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    // At most 160 bytes are kept before display, because 40 characters take at most 4 bytes each.
    std::string_view part = text.substr(0, 4 * kShown);
    if (part.size() < text.size()) {
        // Leave out a character that the cut split, so valid UTF-8 stays valid.
        std::size_t back = 0;
        while (back < 3 && back < part.size() &&
               (static_cast<unsigned char>(part[part.size() - 1 - back]) & 0xC0) == 0x80) {
            ++back;
        }
        // If no lead byte lies within the last 4 bytes, as in Latin-1 text, nothing is removed. A
        // lone final lead byte (back = 0) is dropped on its own.
        if (back < part.size() &&
            static_cast<unsigned char>(part[part.size() - 1 - back]) >= 0xC0) {
            part.remove_suffix(back + 1);
        }
    }
    std::string shown = ToDisplayText(part);
    std::size_t cut = 0;
    std::size_t characters = 0;
    // The output of Displayed is valid UTF-8, so the lead byte gives each character's length. For
    // example, 50 ASCII characters stop at cut = 40, are cut to 40, and get "…" added.
    while (cut < shown.size() && characters < kShown) {
        const auto c = static_cast<unsigned char>(shown[cut]);
        cut += c < 0x80 ? 1 : (c >= 0xF0 ? 4 : (c >= 0xE0 ? 3 : 2));
        ++characters;
    }
    // The ellipsis is added when the display text has more than 40 characters, or when bytes were
    // dropped before display.
    if (cut < shown.size() || part.size() < text.size()) {
        shown.resize(std::min(cut, shown.size()));
        shown += "…";
    }
    return Sentence(ShownText("Messung", "„%1“"), {shown});
}

// One '\n' is removed and then one '\r'. So "a\r\n" and "a\r" both give "a", while "a\n\n" gives
// "a\n".
std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') {
        line.remove_suffix(1);
    }
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace measurement::detail
