// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageText.h"

#include <vector>

namespace analysis {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
    // byte() checks no bounds: the caller passes a non-empty view, and bytes past the first are
    // read only after the size test.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The size test comes first so byte(1) is never read past the end; E0 9F 80, for one, is
    // refused because 9F is below A0.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return 0;
        }
    }
    return length;
}

bool IsControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return first < 0x20 || first == 0x7F;
    }
    // C1 controls U+0080..U+009F and the line and paragraph separators U+2028, U+2029.
    return (first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0) ||
           character == "\xE2\x80\xA8" || character == "\xE2\x80\xA9";
}

} // namespace

std::string Quoted(std::string_view text, std::size_t maxCharacters) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text.substr(i));
        // An unreadable byte becomes one U+FFFD and the scan moves on by one byte, so the bytes FF
        // 41 quote as U+FFFD followed by A.
        if (length == 0) {
            characters.push_back(kReplacement);
            ++i;
            continue;
        }
        const std::string_view character = text.substr(i, length);
        characters.push_back(IsControl(character) ? kReplacement : character);
        i += length;
    }
    std::string quoted = "„";
    // Fewer than three allowed characters leave no room for head, ellipsis and tail, so the text
    // is then kept whole.
    if (characters.size() <= maxCharacters || maxCharacters < 3) {
        for (const std::string_view c : characters) {
            quoted += c;
        }
    } else {
        // With the default 40, tail = 19 and head = 20, so a 100-character text shows its first 20
        // and last 19 characters around the ellipsis, 40 in all.
        const std::size_t tail = (maxCharacters - 1) / 2;
        const std::size_t head = maxCharacters - 1 - tail;
        for (std::size_t i = 0; i < head; ++i) {
            quoted += characters[i];
        }
        quoted += "…";
        for (std::size_t i = characters.size() - tail; i < characters.size(); ++i) {
            quoted += characters[i];
        }
    }
    quoted += "“";
    return quoted;
}

} // namespace analysis
