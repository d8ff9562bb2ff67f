// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableParser.h"

#include <string_view>
#include <utility>

#include "ReaderText.h"
#include "TableBlocks.h"
#include "TableJoin.h"
#include "TableParts.h"
#include "TableRowScanner.h"
#include "TimeAxis.h"

namespace measurement::detail {
namespace {

// Bytes kept of a step's description.
constexpr std::size_t kStepTextBytes = 200; // of a step's description, kept for the user

// Names, units, column roles and the layout's notes, with no samples yet.
SampledRecord EmptyRecord(const TableLayout& layout) {
    SampledRecord record;
    record.format = layout.format;
    record.columns = layout.columns;
    record.voltageColumn = layout.voltageColumn;
    record.currentColumn = layout.currentColumn;
    record.notes = layout.notes;
    return record;
}

// Simulators write an instant again at a breakpoint; instruments sample on a clock.
RepeatedInstants RepeatedInstantsOf(const TableLayout& layout) {
    return layout.simulatorInstants ? RepeatedInstants::LastRowStands : RepeatedInstants::Refused;
}

const FieldPlan& TimePlan(const TableLayout& layout) {
    // With no time field, a plain seconds plan with scale 1 is used.
    static const FieldPlan seconds{FieldRole::Time};
    for (const FieldPlan& plan : layout.fields) {
        if (plan.role == FieldRole::Time) {
            return plan;
        }
    }
    return seconds;
}

} // namespace

// The order matters. The lines are counted to plan the slots, then columns are allocated, the
// parts scan their rows, and the parts are joined. After that the columns are cut to size and the
// time axis is built.
ReadResult ParseTable(const ByteSource& source, const TableLayout& layout, std::uint64_t begin,
                      std::uint64_t end, std::size_t firstLine, const ReadOptions& options) {
    ParallelParse parse(source, begin, end, firstLine, options);
    if (auto error = parse.CountLines()) {
        return ReadResult::Failed(std::move(*error));
    }
    const std::size_t slots = parse.PlanSlots(layout);
    if (slots == 0) {
        return ReadResult::Failed(Fault::Of(
            FaultKind::NotAnalysable, ShownText("Messung", "Die Datei enthält keine Messwerte.")));
    }

    SampledRecord record = EmptyRecord(layout);
    std::vector<double> times;
    std::vector<std::vector<double>*> columns;
    if (layout.timeListed) {
        // The time column comes first, so starts[0] is the time and signals are the columns after
        // it.
        columns.push_back(&times);
    }
    for (SignalColumn& column : record.columns) {
        columns.push_back(&column.samples);
    }
    if (!AllocateColumns(columns, slots, parse.TwoThreads())) {
        return ReadResult::Failed(Fault::Of(
            FaultKind::OutOfMemory,
            Sentence(ShownText("Messung",
                               "Für %1 Zeilen mit Messwerten reicht der Arbeitsspeicher nicht."),
                     {slots})));
    }
    std::vector<double*> starts;
    for (std::vector<double>* column : columns) {
        // These pointers are taken once the columns are allocated, and are used until JoinParts
        // has moved the rows.
        starts.push_back(column->data());
    }
    const std::vector<double*> signals(starts.begin() + (layout.timeListed ? 1 : 0), starts.end());
    if (auto error = parse.ScanRows(layout, layout.timeListed ? times.data() : nullptr, signals)) {
        return ReadResult::Failed(std::move(*error));
    }

    const JoinedRows joined = JoinParts(parse.Parts(), layout, starts, record.notes);
    if (joined.fault) {
        return ReadResult::Failed(*joined.fault);
    }
    for (std::vector<double>* column : columns) {
        // Cuts off the slots that were planned but not filled.
        column->resize(joined.rows);
    }

    if (!layout.timeListed) {
        record.time.start = layout.gridStart;
        record.time.step = layout.gridStep;
    } else {
        TimeColumnFacts facts;
        // Where a time stands still, how the column prints its times tells rounding from a
        // time that truly stands still; reading that costs a second pass over the text.
        facts.mayStandStill = joined.timeStoodStill;
        if (facts.mayStandStill) {
            // The second pass reads the text again to learn how the times are printed.
            facts.printed = ReadTimeDigits(source, layout, begin, end, firstLine);
            if (!facts.printed) {
                return ReadResult::Failed(ReadFailed());
            }
        }
        facts.unit = TimePlan(layout);
        facts.column = layout.TimeColumn();
        facts.statedStep = layout.statedStep;
        facts.repeats = RepeatedInstantsOf(layout);
        // Maps a row of the joined record to its text line, adding the leading rows that were
        // skipped; it is used only when MakeTimeAxis asks.
        const RowLines lineOfRow = [&](std::size_t row) {
            return LineOfRow(source, begin, end, firstLine, joined.skipped + row);
        };
        if (auto error =
                MakeTimeAxis(times, record.columns, facts, lineOfRow, record.time, record.notes)) {
            return ReadResult::Failed(std::move(*error));
        }
    }
    return ReadResult::Of(std::move(record));
}

// Scans from begin to the end of the source, not of a range. Offsets are absolute, built from each
// block's start plus the position within it.
StepScan FindSteps(const ByteSource& source, std::uint64_t begin, std::size_t firstLine) {
    StepScan scan;
    static constexpr std::string_view kMarker = "Step Information:";
    BlockReader reader(source, begin, source.Size());
    std::string_view block;
    std::uint64_t offset = begin;
    std::size_t line = firstLine;
    while (reader.Next(block)) {
        std::size_t at = 0;
        while (at < block.size()) {
            const std::size_t newline = block.find('\n', at);
            const std::size_t stop = newline == std::string_view::npos ? block.size() : newline;
            const std::string_view text = block.substr(at, stop - at);
            // The marker counts only at the start of a line.
            if (text.substr(0, kMarker.size()) == kMarker) {
                if (scan.steps.size() == kMaxSteps) {
                    scan.fault = Fault::At(
                        FaultKind::Malformed, line, 0,
                        Sentence(ShownText("Messung", "Mehr als %1 Schritte (Step Information) "
                                                      "liest das Programm nicht."),
                                 {kMaxSteps}));
                    return scan;
                }
                StepLine step;
                step.description =
                    ToDisplayText(Trim(text.substr(kMarker.size())).substr(0, kStepTextBytes));
                step.offset = offset + at;
                // next is the offset of the following line, or the end for a last line without
                // '\n'.
                step.next = offset + (newline == std::string_view::npos ? stop : stop + 1);
                step.line = line;
                scan.steps.push_back(std::move(step));
            }
            at = newline == std::string_view::npos ? block.size() : newline + 1;
            // Every line is counted, a last unterminated one too, so line is the number of the
            // next line to read.
            ++line;
        }
        offset += block.size();
    }
    // The reader stops without saying why; its flags tell the cause. For a line that is too long,
    // line is the number of that line.
    if (reader.LineTooLong()) {
        scan.fault = LineTooLong(line);
    } else if (reader.ReadError()) {
        scan.fault = ReadFailed();
    }
    return scan;
}

} // namespace measurement::detail
