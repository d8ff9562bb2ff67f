// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordAnalysis.h"

#include <algorithm>
#include <charconv>

namespace measurement {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::string ColumnList(const SampledRecord& record) {
    std::string list;
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        list += (k == 0 ? "" : ", ") + std::to_string(k + 1) + " „" + record.columns[k].name + "“";
    }
    return list;
}

// The column asked for, or the file's own choice unless it is the other signal's column,
// or the first column that the other signal does not take.
std::optional<std::size_t> Choose(const SampledRecord& record,
                                  const std::optional<std::string>& wanted,
                                  std::optional<std::size_t> fromFile,
                                  std::optional<std::size_t> taken, std::string& error) {
    if (wanted) {
        const std::optional<std::size_t> found = FindColumn(record, *wanted);
        if (!found) {
            error = "Die Spalte „" + *wanted + "“ gibt es nicht; die Signalspalten sind " +
                    ColumnList(record) + ".";
        }
        return found;
    }
    if (fromFile && *fromFile < record.columns.size() && fromFile != taken) {
        return fromFile;
    }
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        if (k != taken) {
            return k;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> FindColumn(const SampledRecord& record, std::string_view wanted) {
    std::size_t number = 0;
    const auto [end, problem] =
        std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
    if (problem == std::errc() && end == wanted.data() + wanted.size()) {
        if (number >= 1 && number <= record.columns.size()) {
            return number - 1;
        }
        return std::nullopt;
    }
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        if (record.columns[k].name == wanted) {
            return k;
        }
    }
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
        if (SameLetters(record.columns[k].name, wanted)) {
            return k;
        }
    }
    return std::nullopt;
}

RecordAnalysisResult AnalyzeRecord(const SampledRecord& record,
                                   const RecordAnalysisOptions& options) {
    RecordAnalysisResult result;
    const auto fail = [&](std::string message) {
        result.error = AnalysisError{std::move(message)};
        return result;
    };
    if (record.columns.empty()) {
        return fail("Die Datei enthält keine Signalspalte.");
    }
    std::string error;
    // A column given by the user is settled first, so the other signal keeps clear of it.
    std::optional<std::size_t> voltage;
    std::optional<std::size_t> current;
    if (options.voltageColumn || !options.currentColumn) {
        voltage = Choose(record, options.voltageColumn, record.voltageColumn, std::nullopt, error);
        if (voltage) {
            current = Choose(record, options.currentColumn, record.currentColumn, voltage, error);
        }
    } else {
        current = Choose(record, options.currentColumn, record.currentColumn, std::nullopt, error);
        if (current) {
            voltage = Choose(record, options.voltageColumn, record.voltageColumn, current, error);
        }
    }
    if (!error.empty()) {
        return fail(error);
    }
    if (!voltage || !current) {
        return fail("Die Datei enthält nur eine Signalspalte („" + record.columns.front().name +
                    "“); für Spannung und Strom braucht es zwei.");
    }
    const SignalColumn& u = record.columns[*voltage];
    const SignalColumn& i = record.columns[*current];
    HarmonicAnalysisResult harmonics =
        AnalyzeHarmonics(record.time, u.samples, i.samples, options.harmonics);
    if (harmonics.error) {
        result.error = std::move(harmonics.error);
        return result;
    }
    RecordAnalysis analysis;
    analysis.voltageColumn = *voltage;
    analysis.currentColumn = *current;
    analysis.harmonics = std::move(*harmonics.analysis);
    analysis.power = ComputeHarmonicPowerDecomposition(analysis.harmonics.voltage.spectrum,
                                                       analysis.harmonics.current.spectrum);
    analysis.definitions = ComputeHarmonicPowerDefinitions(analysis.harmonics.voltage.spectrum,
                                                           analysis.harmonics.current.spectrum);
    result.analysis = std::move(analysis);
    return result;
}

} // namespace measurement
