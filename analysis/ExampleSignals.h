// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ready-made signal pairs for teaching: each shows one situation of power with
// non-sinusoidal signals. They are data; loading one replaces all 14 coefficients.

#include <span>
#include <string_view>

#include "SignalCoefficients.h"

namespace analysis {

struct ExampleSignal {
    std::string_view Name;        // menu text, German
    std::string_view Explanation; // one line, German
    SignalSpectrum Voltage;
    SignalSpectrum Current;
};

// In menu order; the first is the start-up example. Ctrl+1 loads the first, and so on.
std::span<const ExampleSignal> ExampleSignals();

} // namespace analysis
