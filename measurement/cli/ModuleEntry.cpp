// SPDX-License-Identifier: GPL-3.0-or-later
// The module's C entry points: no exception crosses them.

#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "AnalyzeCommand.h"
#include "MeasurementModule.h"

extern "C" __attribute__((visibility("default"))) int
tervalonda_analyze(int argc, const char* const* argv, analysis::TextTranslator translate,
                   analysis::DecimalSeparatorSource decimalSeparator) {
    // Compilation fails if this definition ever differs from AnalyzeEntry, the pointer type
    // through which the loaded symbol is called.
    static_assert(std::is_same_v<decltype(&tervalonda_analyze), measurement::module::AnalyzeEntry>);
    // The module's own copy of the hooks: its symbols are not the program's.
    analysis::SetTextTranslator(translate);
    analysis::SetDecimalSeparatorSource(decimalSeparator);
    // Both hooks are already set when anything here can throw, so the messages in the catch blocks
    // below use the caller's language.
    try {
        std::vector<std::string> arguments;
        // The loop starts at 1 to skip the program name, because RunAnalyzeCommand expects only
        // the arguments after it.
        for (int k = 1; k < argc; ++k) {
            arguments.emplace_back(argv[k]);
        }
        return measurement::RunAnalyzeCommand(arguments, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "tervalonda: "
                  << analysis::ShownText("Messung", "Der Arbeitsspeicher reicht nicht.") << '\n';
    } catch (const std::exception& e) {
        std::cerr << "tervalonda: "
                  << analysis::FillIn(analysis::ShownText("Messung", "Interner Fehler (%1)."),
                                      {e.what()})
                  << '\n';
    }
    // This line is reached only after an exception, and it returns 3, the same code as a file that
    // could not be analysed.
    return 3;
}
