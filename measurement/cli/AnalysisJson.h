// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces that the analysis commands write alike: numbers as JSON (null where double
// cannot hold them), a signal's and a power table's objects, CSV fields, and the numbers a
// user types into an option.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "measurement/HarmonicAnalysis.h"
#include "measurement/HarmonicPower.h"

namespace measurement::json_output {

using Json = nlohmann::ordered_json;

// Values beyond double's range (only from samples near ±1e150) are written as null.
Json Number(long double value);
Json Number(const std::optional<long double>& value);
// A fraction as per cent; null where it is empty.
Json Percent(const std::optional<long double>& ratio);
Json List(const std::vector<long double>& values);

// column, rms, rms_harmonics, outside_harmonics_percent, dc, thd_percent,
// distortion_factor_percent, amplitude, phase_deg.
Json Signal(const AnalysedSignal& signal, const std::string& column);

// P, Qf, Qd2, S2, S, PF, valid, P_n, Qf_n.
Json Power(const HarmonicPowerDecomposition& power);

// Text of a JSON value; file names that are not UTF-8 keep their other characters.
std::string Text(const Json& json);

// A CSV field: quoted where it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text);
// A number as its JSON text; empty where JSON has null.
std::string CsvNumber(long double value);

// A number as the user may type it: decimal point or comma, an exponent; the whole text.
std::optional<long double> ParseNumber(std::string text);
std::optional<std::size_t> ParseCount(const std::string& text);

} // namespace measurement::json_output
