// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableJoin.h"

#include <cstring>

#include "TableRowScanner.h"

namespace measurement::detail {
namespace {

// Where two parts meet: the time goes on, and rows with empty values stay at the edges.
std::optional<Fault> CheckSeam(const Part& first, const Part& second, const TableLayout& layout) {
    // A part without rows has no times or edges to compare, so this seam is not checked.
    if (first.scanned.rows == 0 || second.scanned.rows == 0) {
        return std::nullopt;
    }
    // Equal times across the seam are not an error here; JoinParts records them as time standing
    // still.
    if (layout.timeListed && second.scanned.firstTime < first.scanned.lastTime) {
        return TimeRunsBack(first.scanned.lastTime, second.scanned.firstTime,
                            second.scanned.firstRowLine, layout.TimeColumn());
    }
    // The first part ends in incomplete rows after a complete one, and the second part has a
    // complete row. The incomplete rows therefore lie inside the record, not at its edge.
    if (layout.emptyEdges && first.scanned.sawComplete && first.scanned.trailingIncomplete > 0 &&
        second.scanned.sawComplete) {
        return ValuesMissingInside(first.scanned.trailingRunLine);
    }
    return std::nullopt;
}

// The rows without all values before the first complete row and after the last one.
struct IncompleteEdges {
    std::size_t leading = 0;
    std::size_t trailing = 0;
    bool anyComplete = false;
};

// Leading rows sum whole parts up to the first part with a complete row, then add that part's
// leading count. Example: parts of 5 rows with none complete, then 10 rows with 2 leading, give
// leading = 7. Trailing rows are summed the same way from the back.
IncompleteEdges FindIncompleteEdges(const std::vector<Part>& parts) {
    IncompleteEdges edges;
    for (const Part& part : parts) {
        if (!edges.anyComplete) {
            edges.leading +=
                part.scanned.sawComplete ? part.scanned.leadingIncomplete : part.scanned.rows;
        }
        edges.anyComplete = edges.anyComplete || part.scanned.sawComplete;
    }
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        edges.trailing +=
            part->scanned.sawComplete ? part->scanned.trailingIncomplete : part->scanned.rows;
        if (part->scanned.sawComplete) {
            break;
        }
    }
    return edges;
}

} // namespace

JoinedRows JoinParts(const std::vector<Part>& parts, const TableLayout& layout,
                     const std::vector<double*>& columns, std::vector<std::string>& notes) {
    JoinedRows joined;
    for (std::size_t p = 1; p < parts.size(); ++p) {
        if (auto error = CheckSeam(parts[p - 1], parts[p], layout)) {
            joined.fault = std::move(error);
            return joined;
        }
        // A time that repeats exactly across a seam is found only here, since each part sees just
        // its own rows.
        joined.timeStoodStill =
            joined.timeStoodStill ||
            (layout.timeListed && parts[p - 1].scanned.rows > 0 && parts[p].scanned.rows > 0 &&
             parts[p].scanned.firstTime == parts[p - 1].scanned.lastTime);
    }
    std::size_t rows = 0;
    // Each part wrote its rows from its own firstSlot, and these moves pack them together. memmove
    // is used because source and target can overlap. Example: part 0 has firstSlot 0 and 90 rows,
    // part 1 has firstSlot 100 and 80 rows; part 1 moves to slot 90, and rows ends at 170.
    for (const Part& part : parts) {
        if (part.scanned.firstSlot != rows) {
            for (double* column : columns) {
                std::memmove(column + rows, column + part.scanned.firstSlot,
                             part.scanned.rows * sizeof(double));
            }
        }
        rows += part.scanned.rows;
        joined.timeStoodStill = joined.timeStoodStill || part.scanned.timeStoodStill;
    }
    if (layout.emptyEdges) {
        const IncompleteEdges edges = FindIncompleteEdges(parts);
        if (!edges.anyComplete) {
            joined.fault = Fault::Of(
                FaultKind::NotAnalysable,
                ShownText("Messung", "Die Datei enthält keine Zeile, in der alle Werte stehen."));
            return joined;
        }
        // Leading incomplete rows are shifted out of the front of every column.
        if (edges.leading > 0) {
            for (double* column : columns) {
                std::memmove(column, column + edges.leading,
                             (rows - edges.leading) * sizeof(double));
            }
        }
        // Trailing incomplete rows are dropped just by shortening the count.
        rows -= edges.leading + edges.trailing;
        // ParseTable adds skipped to a row's index to find its text line.
        joined.skipped = edges.leading;
        if (edges.leading + edges.trailing > 0) {
            const std::size_t left = edges.leading + edges.trailing;
            notes.push_back(Sentence(
                left == 1 ? ShownText("Messung",
                                      "Eine Zeile ohne alle Werte am Anfang oder Ende ausgelassen.")
                          : ShownText("Messung",
                                      "%1 Zeilen ohne alle Werte am Anfang oder Ende ausgelassen."),
                {left}));
        }
    }
    if (rows == 0) {
        joined.fault = Fault::Of(FaultKind::NotAnalysable,
                                 ShownText("Messung", "Die Datei enthält keine Messwerte."));
        return joined;
    }
    if (rows < 2) {
        // The line reported is the first data row of the first part, or of the last part when the
        // first is empty.
        const std::size_t line = parts[0].scanned.rows > 0 ? parts[0].scanned.firstRowLine
                                                           : parts.back().scanned.firstRowLine;
        joined.fault = Fault::At(FaultKind::NotAnalysable, line, 0,
                                 ShownText("Messung", "Die Datei enthält nur diese eine Zeile "
                                                      "mit Messwerten; gebraucht werden "
                                                      "mindestens zwei."));
        return joined;
    }
    joined.rows = rows;
    return joined;
}

} // namespace measurement::detail
