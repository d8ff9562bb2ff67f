// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options of `tervalonda --analyze`, as `tervalonda --help` and
// `tervalonda --analyze --help` list them.

#include "analysis/ShownText.h"

namespace measurement {

// Shown through analysis::ShownText("Messung", kAnalyzeUsage) (QCoreApplication::translate in Qt).
inline constexpr const char* kAnalyzeUsage = TERVALONDA_TRANSLATE_NOOP(
    "Messung", "  --analyze DATEI…        Analysiert Messdateien ohne Fenster: Grundschwingung,\n"
               "                          Harmonische und Leistungen, eine JSON-Zeile je Datei.\n"
               "    --voltage SPALTE      Spalte der Spannung: Nummer ab 1 (ohne die Zeitspalte)\n"
               "                          oder Name aus der Kopfzeile\n"
               "    --current SPALTE      Spalte des Stroms\n"
               "    --fundamental HZ      Grundfrequenz vorgeben, statt sie zu bestimmen\n"
               "    --harmonics N         Harmonische bis zur N-ten (Vorgabe 50)\n"
               "    --step K              Schritt K eines LTspice-Laufs mit .step\n"
               "    --scale-voltage K     Die Werte der Spannung mal K (WAV: die Spannung bei\n"
               "                          Vollausschlag in V)\n"
               "    --scale-current K     Die Werte des Stroms mal K (WAV: der Strom bei\n"
               "                          Vollausschlag in A; eine Stromzange mit 100 mV/A: 10)\n"
               "    --current-file DATEI  Der Strom steht in dieser zweiten Datei.\n"
               "  Eine Datei mit einem Signal wird als dieses Signal analysiert.\n"
               "    --csv                 Die Tabelle der Harmonischen als CSV statt JSON\n"
               "  Rückgabewert: 0 alles analysiert, 3 eine Datei ließ sich nicht analysieren,\n"
               "  2 falsche Option.\n");

} // namespace measurement
