// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quoting text from a file or a file name inside a German message: whatever the bytes, the
// quote is valid UTF-8 on one line and short enough for a dialog.

#include <cstddef>
#include <string>
#include <string_view>

namespace analysis {

// `text` between „ and “. Invalid UTF-8 and control characters become U+FFFD; a text of more
// than `maxCharacters` characters keeps its start and end around "…".
std::string Quoted(std::string_view text, std::size_t maxCharacters = 40);

} // namespace analysis
