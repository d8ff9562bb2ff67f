// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tervalonda --analyze FILE…`: every file read and analysed, one JSON object a line on
// `out` (or the harmonic table as CSV), German messages on `err`.
//
// Exit codes: 0 when every file was analysed, 3 when one or more could not be (the others
// still are), 2 for a wrong option (then no file is read).

#include <iosfwd>
#include <span>
#include <string>

namespace measurement {

// `arguments` are the program's arguments after its name; "--analyze" among them is passed
// over.
int RunAnalyzeCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

} // namespace measurement
