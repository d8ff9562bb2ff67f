// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement module: the engine, its readers and the command line in a shared
// library that the program loads only when it is asked to analyse files, so the window's
// start pays for none of it. Its entry points are C functions.

#include "analysis/ShownText.h"

namespace measurement::module {

inline constexpr const char* kFileName = "libtervalonda-measurement.so";

// int tervalonda_analyze(int argc, const char* const* argv, translate, decimalSeparator):
// the whole of `tervalonda --analyze …` with the program's own argc and argv, its texts in
// the language that `translate` gives (null: German as written) and its numbers in sentences
// with `decimalSeparator`'s (null: "."); returns the exit code.
inline constexpr const char* kAnalyzeEntry = "tervalonda_analyze";
using AnalyzeEntry = int (*)(int argc, const char* const* argv, analysis::TextTranslator translate,
                             analysis::DecimalSeparatorSource decimalSeparator);

} // namespace measurement::module
