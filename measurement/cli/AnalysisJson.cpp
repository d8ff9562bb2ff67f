// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace measurement::json_output {

// NaN, infinities and long double values past double's largest magnitude become null, because JSON
// has no token for them and the cast to double would overflow. For example, 1e400L gives null and
// 230.0L gives 230.
Json Number(long double value) {
    constexpr auto kLargest = static_cast<long double>(std::numeric_limits<double>::max());
    if (!std::isfinite(value) || std::fabs(value) > kLargest) {
        return nullptr;
    }
    return static_cast<double>(value);
}

Json Number(const std::optional<long double>& value) {
    // An empty optional is written as null, the same as a value that cannot be represented.
    return value ? Number(*value) : Json(nullptr);
}

Json Percent(const std::optional<long double>& ratio) {
    // The ratio is scaled before the range check, so 0.031 becomes 3.1. A ratio that is finite but
    // overflows once multiplied by 100 still comes out null.
    return ratio ? Number(100.0L * *ratio) : Json(nullptr);
}

Json List(const std::vector<long double>& values) {
    Json list = Json::array();
    // Each element is checked on its own, so one out-of-range value becomes a null entry while the
    // array keeps its length and index order.
    for (const long double value : values) {
        list.push_back(Number(value));
    }
    return list;
}

Json Signal(const AnalysedSignal& signal, const std::string& column) {
    const HarmonicEffectiveValues eff = ComputeHarmonicEffectiveValues(signal.spectrum);
    const std::vector<long double>& x = eff.Xeff;
    // restSquare sums the square of the DC term Xeff[0] and of every harmonic from index 2 up. For
    // example, Xeff = {0, 10, 1, 0.5} gives 1.25, so thd_percent = 100·√1.25/10 ≈ 11.18.
    long double restSquare = x[0] * x[0];
    for (std::size_t n = 2; n < x.size(); ++n) {
        restSquare = restSquare + x[n] * x[n];
    }
    // This value is divided by only when hasFundamental is set; otherwise thd_percent is null.
    const long double fundamental = x.size() > 1 ? x[1] : 0.0L;
    Json json;
    json["column"] = column;
    json["rms"] = Number(signal.rms);
    json["rms_harmonics"] = Number(signal.harmonicRms);
    // The share of the mean square that the harmonics up to H leave out.
    json["outside_harmonics_percent"] = Number(100.0L * UnexplainedShare(signal));
    json["dc"] = Number(signal.spectrum.A[0]);
    // Everything but the fundamental, DC included, over the fundamental.
    json["thd_percent"] = signal.hasFundamental
                              ? Number(100.0L * std::sqrt(restSquare) / fundamental)
                              : Json(nullptr);
    // The window's distortion factor: the harmonics above the fundamental over all of them.
    json["distortion_factor_percent"] = Percent(eff.DistortionFactor);
    json["amplitude"] = List(signal.spectrum.A);
    json["phase_deg"] = List(signal.spectrum.Phi);
    return json;
}

Json Power(const HarmonicPowerDecomposition& p) {
    // S is the root of the summed squared apparent power. For example, P = 300 and S2 = 250000
    // give S = 500 and PF = 0.6, while S = 0 gives a null PF instead of a division.
    const long double s = std::sqrt(p.S2Total);
    return {{"P", Number(p.PTotal)},
            {"Qf", Number(p.QfTotal)},
            {"Qd2", Number(p.Qd2Total)},
            {"S2", Number(p.S2Total)},
            {"S", Number(s)},
            {"PF", s == 0.0L ? Json(nullptr) : Number(p.PTotal / s)},
            {"valid", p.BalanceValid},
            {"P_n", List(p.P)},
            {"Qf_n", List(p.Qf)}};
}

std::string Text(const Json& json) {
    // The output is compact, with no indentation and no newlines, so each object fits on one line.
    // Non-ASCII text stays UTF-8, and bytes that are not valid UTF-8 become U+FFFD instead of
    // throwing.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CsvField(const std::string& text) {
    // A text without comma, quote, CR or LF passes unchanged. Otherwise every quote is doubled and
    // the whole is wrapped in quotes, so a"b,c becomes "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string CsvNumber(long double value) {
    const Json number = Number(value);
    // Going through Number gives CSV the same digits as the JSON output, and a value JSON writes
    // as null becomes an empty field.
    return number.is_null() ? std::string() : Text(number);
}

std::optional<long double> ParseNumber(std::string text) {
    // Commas become points, so "1,5" reads as 1.5. A leading '+' is dropped because
    // std::from_chars does not accept one, so "+2e3" parses to 2000.
    std::replace(text.begin(), text.end(), ',', '.');
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
    }
    double value = 0.0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "50Hz" stops at 'H' and is rejected. Empty text and
    // out-of-range values are refused too, as are "inf" and "nan", which from_chars parses but the
    // isfinite test catches.
    if (text.empty() || problem != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::size_t> ParseCount(const std::string& text) {
    std::size_t value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars for an unsigned type accepts no sign, so "-3" and "+3" are refused. Trailing text
    // and values too large for size_t are refused as well.
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace measurement::json_output
