// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time base of a record whose file lists a time on every row. The listed times stand
// where they rise on every row. Where they do not, the file is read as its maker meant it:
// - times printed with too few digits repeat (a scope prints 3 digits: "-2.50E-02" on many
//   rows in a row); where every printed time is what an even grid gives when rounded to the
//   digits printed, the record gets that grid, from a least-squares line over all rows. How
//   many digits the rows print is read from their text, and only where a time stands still;
// - a simulator writes an instant again at a breakpoint (the same time on several rows with
//   slightly different values); the last row of an instant stands;
// - where the file states its sampling interval and the listed times lie on it, that grid.
// Anything else that stands still is refused; times that go back never reach this point.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SampledFile.h"
#include "SampledRecord.h"
#include "TableLayout.h"

namespace measurement::detail {

// How a time column is printed, gathered from the text of every row: the finest digit that
// any row prints, as significant digits and as places after the units' digit, and whether
// the rows print as many significant digits (with an exponent, or without one and without
// the zeros at their end: "1.00297", "0.999001") or as many places after the point
// ("0.0250", "1.0030").
struct PrintedDigits {
    bool exponent = false;            // some row writes an exponent ("2.50E-02", "1e-05")
    int significant = 0;              // the most significant digits of a row ("2.50E-02": 3)
    int decimals = kNoDecimals;       // the most places after the units' digit ("2.50E-02": 4)
    int fewestFraction = kNoFraction; // the fewest digits after the point of a row
    int mostFraction = 0;             // and the most
    static constexpr int kNoDecimals = -1000000;
    static constexpr int kNoFraction = 1000000;

    bool SignificantDigitsAlike() const { return exponent || fewestFraction != mostFraction; }

    // One printed number: [p, end) as a number parser accepted it. Read from both ends, as
    // this runs on every row: the exponent from the end, the point from the start; the
    // fraction's digits are counted by their positions.
    [[gnu::always_inline]] void Add(const char* p, const char* end, char decimalPoint) {
        const char* q = end;
        while (q > p && IsDigit(q[-1])) {
            --q;
        }
        const char* mantissaEnd = end;
        if (q - p >= 2 && (q[-1] == '-' || q[-1] == '+') && (q[-2] == 'e' || q[-2] == 'E')) {
            mantissaEnd = q - 2;
        } else if (q > p && (q[-1] == 'e' || q[-1] == 'E')) {
            mantissaEnd = q - 1;
        }
        int power = 0;
        if (mantissaEnd != end) {
            exponent = true;
            for (const char* d = q; d < end && power < kPowerLimit; ++d) {
                power = power * 10 + (*d - '0');
            }
            power = q[-1] == '-' ? -power : power;
        }
        const char* m = p < mantissaEnd && (*p == '-' || *p == '+') ? p + 1 : p;
        const char* first = m;
        while (m < mantissaEnd && IsDigit(*m)) {
            ++m;
        }
        const int fraction =
            m < mantissaEnd && *m == decimalPoint ? static_cast<int>(mantissaEnd - m - 1) : 0;
        int digits = static_cast<int>(m - first) + fraction;
        for (const char* z = first; z < mantissaEnd && (*z == '0' || *z == decimalPoint); ++z) {
            digits -= *z == '0' ? 1 : 0; // zeros before the first digit that is not
        }
        significant = std::max(significant, std::min(digits, kPowerLimit));
        decimals = std::max(decimals, std::min(fraction, kPowerLimit) - power);
        fewestFraction = std::min(fewestFraction, fraction);
        mostFraction = std::max(mostFraction, fraction);
    }

    void Merge(const PrintedDigits& other) {
        exponent = exponent || other.exponent;
        significant = std::max(significant, other.significant);
        decimals = std::max(decimals, other.decimals);
        fewestFraction = std::min(fewestFraction, other.fewestFraction);
        mostFraction = std::max(mostFraction, other.mostFraction);
    }

private:
    static constexpr int kPowerLimit = 100000; // beyond any double; keeps the sums in range
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
};

// Whether the file's maker writes an instant on several rows (a simulator at a breakpoint).
enum class RepeatedInstants { Refused, LastRowStands };

// What the time axis needs to know of a listed time column beside its values.
struct TimeColumnFacts {
    // How the column prints its times; needed only where a time stands still (without it
    // such a time is refused).
    std::optional<PrintedDigits> printed;
    FieldPlan unit;         // from a printed time to seconds
    std::size_t column = 1; // the time's column in the file, counting from 1
    // False where every time is known to rise on every row (then they are not searched).
    bool mayStandStill = true;
    std::optional<double> statedStep;
    RepeatedInstants repeats = RepeatedInstants::Refused;
};

// The line of the file that holds row `row` of the record (rows counted from 0).
using RowLines = std::function<std::size_t(std::size_t row)>;

// The time base of a record from the times listed on its rows (in seconds, at least two,
// never going back). On success `time` is set, `notes` says what was made of the times, and
// rows that were dropped are gone from every column; `times` is moved from.
std::optional<Fault> MakeTimeAxis(std::vector<double>& times, std::vector<SignalColumn>& columns,
                                  const TimeColumnFacts& facts, const RowLines& lineOfRow,
                                  TimeBase& time, std::vector<std::string>& notes);

} // namespace measurement::detail
