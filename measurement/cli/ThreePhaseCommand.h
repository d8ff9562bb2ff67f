// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tervalonda --analyze FILE… --three-phase`: every file read and analysed as a three-phase
// record, one JSON object a line on `out` (or one CSV row per phase and harmonic), German
// messages on `err`.
//
// Exit codes: 0 when every file was analysed; 2 for a wrong option (then no file is read)
// or for columns that do not fit a file (a wrong count, headers that name the signals
// ambiguously); 3 when a file could not be read or analysed, or lacks a named column.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "analysis/ShownText.h"

namespace measurement {

// Shown through analysis::ShownText("Messung", kThreePhaseUsage).
inline constexpr const char* kThreePhaseUsage = TERVALONDA_TRANSLATE_NOOP(
    "Messung", "  --analyze DATEI… --three-phase  Drehstrom: drei Spannungen und Ströme (und N)\n"
               "    --voltages U1,U2,U3   Sternspannungen gegen N (Vierleiter), mit --currents\n"
               "    --currents I1,I2,I3   Leiterströme; im Dreileitersystem genügen zwei\n"
               "    --neutral-current IN  Gemessener Neutralleiterstrom (sonst −(i1 + i2 + i3))\n"
               "    --line-voltages U12,U23[,U31]  Leiterspannungen (Dreileiter)\n"
               "    --aron U13,U23,I1,I2  Zwei-Wattmeter-Schaltung (Dreileiter)\n"
               "    --three-wire          Mit --voltages: gegen ihren Mittelwert (Dreileiter)\n"
               "  Spalten als Nummer ab 1 (ohne die Zeitspalte) oder Name aus der Kopfzeile;\n"
               "  ohne diese Optionen werden Namen wie u_L1 … i_L3 (auch a/b/c, R/S/T, U/V/W,\n"
               "  1/2/3) gesucht. --fundamental, --harmonics, --step, --scale-voltage,\n"
               "  --scale-current und --csv wie für eine Phase.\n");

// `arguments` are the program's arguments after its name; "--analyze" and "--three-phase"
// among them are passed over.
namespace cli {
struct CommandOptions;
} // namespace cli

// `tervalonda --analyze … --three-phase` with its options read.
int RunThreePhaseCommand(const cli::CommandOptions& options, std::ostream& out, std::ostream& err);

} // namespace measurement
