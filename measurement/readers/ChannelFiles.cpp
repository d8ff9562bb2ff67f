// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelFiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>

#include "SampledFile.h"

namespace measurement {
namespace {

ReadResult Mismatch(std::string detail) {
    // The fault is marked as concerning both files, because it describes a mismatch between them
    // rather than a fault of either one.
    Fault fault = Fault::Of(FaultKind::Mismatch, std::move(detail));
    fault.file = FaultFile::Both;
    return ReadResult::Failed(std::move(fault));
}

double TimeAt(const TimeBase& time, std::size_t k) {
    // On an even grid the instant is computed as start + k·step; for example, start 0, step 0.001
    // and k = 5 give 0.005. Otherwise it is the stored point.
    return time.IsEven() ? time.start + static_cast<double>(k) * time.step : time.points[k];
}

// The mean step over the record: the step itself on an even grid.
double MeanStep(const TimeBase& time, std::size_t count) {
    if (time.IsEven()) {
        return time.step;
    }
    // On an uneven grid the mean step is (last − first) / (count − 1). This needs count ≥ 2, which
    // CombineChannelFiles checks before calling it.
    return (time.points[count - 1] - time.points[0]) / static_cast<double>(count - 1);
}

std::size_t SignalIndex(const std::optional<std::size_t>& stated, const SampledRecord& record) {
    // The stated column is used when it lies within the record's columns; an unset or out-of-range
    // index falls back to column 0.
    return stated.value_or(0) < record.columns.size() ? stated.value_or(0) : 0;
}

// The instants that both records hold, within a tenth of a step: index pairs.
struct Joined {
    // The two vectors always have the same length, and entry k of one pairs with entry k of the
    // other.
    std::vector<std::size_t> voltage;
    std::vector<std::size_t> current;
};

// Walks both time axes together, which assumes both are ascending. When two instants lie within
// the tolerance they are paired and both indices advance; otherwise only the earlier one advances.
// For example, u = 0,1,2,3 and i = 0,2,3 with a tolerance of 0.1 give the pairs (0,0), (2,1) and
// (3,2).
Joined JoinInstants(const TimeBase& u, std::size_t countU, const TimeBase& i, std::size_t countI,
                    double tolerance) {
    Joined joined;
    // Each pair uses up one instant from each axis, so there can never be more pairs than the
    // smaller count.
    const std::size_t most = std::min(countU, countI);
    joined.voltage.reserve(most);
    joined.current.reserve(most);
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < countU && b < countI) {
        const double ta = TimeAt(u, a);
        const double tb = TimeAt(i, b);
        if (std::fabs(ta - tb) <= tolerance) {
            joined.voltage.push_back(a++);
            joined.current.push_back(b++);
        } else if (ta < tb) {
            ++a;
        } else {
            ++b;
        }
    }
    return joined;
}

std::vector<double> Picked(const std::vector<double>& samples,
                           const std::vector<std::size_t>& indices) {
    std::vector<double> picked;
    picked.reserve(indices.size());
    for (const std::size_t k : indices) {
        picked.push_back(samples[k]);
    }
    return picked;
}

} // namespace

// Only the first "CH"/"ch" followed by a digit from 1 to 8 is used. The next number is tried
// before the previous one, and numbers outside 1 to 8 are skipped. For "F0000CH1.CSV" only
// "F0000CH2.CSV" is checked. An error while checking the file counts as the file not existing.
std::filesystem::path OtherChannelFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // The condition k + 2 < size keeps the digit position inside the name.
    for (std::size_t k = 0; k + 2 < name.size(); ++k) {
        const bool ch =
            (name[k] == 'C' || name[k] == 'c') && (name[k + 1] == 'H' || name[k + 1] == 'h');
        if (!ch || name[k + 2] < '1' || name[k + 2] > '8') {
            continue;
        }
        const int number = name[k + 2] - '0';
        for (const int other : {number + 1, number - 1}) {
            if (other < 1 || other > 8) {
                continue;
            }
            std::string otherName = name;
            otherName[k + 2] = static_cast<char>('0' + other);
            const std::filesystem::path candidate = path.parent_path() / otherName;
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) {
                return candidate;
            }
        }
        // After the first channel marker, the function returns even when no sibling was found, so
        // later markers in the name are never tried.
        return {};
    }
    return {};
}

ReadResult CombineChannelFiles(SampledRecord voltage, SampledRecord current) {
    // Checked before indexing the columns, which SignalIndex and the unit test below both do.
    if (voltage.columns.empty() || current.columns.empty()) {
        return Mismatch(
            ShownText("Messung", "Eine der beiden Dateien enthält keine Signalspalte."));
    }
    std::vector<std::string> notes;
    std::size_t u = SignalIndex(voltage.voltageColumn, voltage);
    std::size_t i = SignalIndex(current.currentColumn, current);
    // The second file named for the current holds volts and the first amperes: the files
    // are taken by what they hold.
    if (voltage.columns[u].unit == "A" && current.columns[i].unit == "V") {
        std::swap(voltage, current);
        std::swap(u, i);
        notes.push_back(ShownText("Messung", "Die Datei des Stroms enthält Volt und die der "
                                             "Spannung Ampere; die beiden sind nach ihren "
                                             "Einheiten getauscht."));
    }
    const std::size_t countU = voltage.SampleCount();
    const std::size_t countI = current.SampleCount();
    // At least two samples are required in each file before MeanStep is called and before the last
    // instant is read.
    if (countU < 2 || countI < 2) {
        return Mismatch(
            ShownText("Messung", "Eine der beiden Dateien enthält weniger als zwei Abtastwerte."));
    }
    const double stepU = MeanStep(voltage.time, countU);
    const double stepI = MeanStep(current.time, countI);
    // The two files of one acquisition share their time axis; a tenth of the step allows
    // for the rounding of the printed times. Where one file lost samples (a card error),
    // the two are joined on the instants they share; the first and the last instant must
    // agree, or they are other acquisitions.
    const double tolerance = 0.1 * std::min(stepU, stepI);
    const bool startsAgree =
        std::fabs(TimeAt(voltage.time, 0) - TimeAt(current.time, 0)) <= tolerance;
    const bool endsAgree =
        std::fabs(TimeAt(voltage.time, countU - 1) - TimeAt(current.time, countI - 1)) <= tolerance;
    // Different counts are accepted only when both the first and the last instants agree, which
    // points to lost samples rather than another acquisition.
    if (countU != countI && !(startsAgree && endsAgree)) {
        return Mismatch(Sentence(
            ShownText("Messung",
                      "Die beiden Dateien haben verschieden viele Abtastwerte (%1 und %2)."),
            {countU, countI}));
    }
    const auto otherAxes = [] {
        return Mismatch(ShownText("Messung", "Die beiden Dateien haben verschiedene Zeitachsen; "
                                             "sie stammen nicht aus derselben Aufzeichnung."));
    };
    // Equal counts with start or end instants that disagree are rejected as well.
    if (!startsAgree || !endsAgree) {
        return otherAxes();
    }

    SampledRecord record;
    record.format =
        voltage.format == current.format ? voltage.format : voltage.format + " + " + current.format;
    if (countU == countI && voltage.time.IsEven() && current.time.IsEven()) {
        // Two even grids with equal counts may still differ slightly in step. The difference times
        // the count is the drift reached at the end of the record; for example, 1000 samples with
        // steps differing by 1e-7 drift by 1e-4 and must stay within the tolerance.
        if (std::fabs(stepU - stepI) * static_cast<double>(countU) > tolerance) {
            return otherAxes();
        }
        // Both axes agree, so the voltage's axis is reused for the joined record.
        record.time = std::move(voltage.time);
        record.columns.push_back(std::move(voltage.columns[u]));
        record.columns.push_back(std::move(current.columns[i]));
    } else {
        const Joined joined = JoinInstants(voltage.time, countU, current.time, countI, tolerance);
        const std::size_t shared = joined.voltage.size();
        // Other steps leave few instants in common; lost samples leave most of them.
        if (shared < 2 || 2 * shared < std::max(countU, countI)) {
            return otherAxes();
        }
        // These are the current's instants that are missing from the voltage, and the reverse.
        // Since the number shared never exceeds either count, the subtraction cannot wrap.
        const std::size_t missingU = countI - shared;
        const std::size_t missingI = countU - shared;
        // When nothing is missing the counts are equal and every instant paired, so the voltage's
        // uneven axis is kept unchanged.
        if (missingU == 0 && missingI == 0) {
            record.time = std::move(voltage.time);
            record.columns.push_back(std::move(voltage.columns[u]));
            record.columns.push_back(std::move(current.columns[i]));
        } else {
            for (const std::size_t k : joined.voltage) {
                // The joined record gets a new uneven axis built from the voltage's paired
                // instants.
                record.time.points.push_back(TimeAt(voltage.time, k));
            }
            // The column is copied and then only its samples are replaced, so its name and unit
            // are kept.
            SignalColumn uColumn = voltage.columns[u];
            uColumn.samples = Picked(voltage.columns[u].samples, joined.voltage);
            SignalColumn iColumn = current.columns[i];
            iColumn.samples = Picked(current.columns[i].samples, joined.current);
            record.columns.push_back(std::move(uColumn));
            record.columns.push_back(std::move(iColumn));
            if (missingU != 0) {
                notes.push_back(Sentence(
                    missingU == 1 ? ShownText("Messung", "1 Abtastwert fehlt in der Datei der "
                                                         "Spannung.")
                                  : ShownText("Messung", "%1 Abtastwerte fehlen in der Datei der "
                                                         "Spannung."),
                    {missingU}));
            }
            if (missingI != 0) {
                notes.push_back(Sentence(
                    missingI == 1 ? ShownText("Messung", "1 Abtastwert fehlt in der Datei des "
                                                         "Stroms.")
                                  : ShownText("Messung", "%1 Abtastwerte fehlen in der Datei des "
                                                         "Stroms."),
                    {missingI}));
            }
            notes.push_back(Sentence(ShownText("Messung", "u und i sind an den %1 Zeitpunkten "
                                                          "zusammengeführt, die beide enthalten."),
                                     {shared}));
        }
    }
    // When both columns share a name, suffixes tell the voltage column from the current column.
    if (record.columns[0].name == record.columns[1].name) {
        record.columns[0].name += " (u)";
        record.columns[1].name += " (i)";
    }
    record.voltageColumn = 0;
    record.currentColumn = 1;
    // The notes come in this order: the joining note, then the swap and missing-sample notes, then
    // each file's own notes prefixed "u:" or "i:". After a swap the prefixes follow the content,
    // not the file names.
    record.notes.push_back(ShownText("Messung", "u und i aus zwei Dateien zusammengeführt."));
    for (std::string& note : notes) {
        record.notes.push_back(std::move(note));
    }
    for (std::string& note : voltage.notes) {
        record.notes.push_back(Sentence(ShownText("Messung", "u: %1"), {note}));
    }
    for (std::string& note : current.notes) {
        record.notes.push_back(Sentence(ShownText("Messung", "i: %1"), {note}));
    }
    return ReadResult::Of(std::move(record));
}

} // namespace measurement
