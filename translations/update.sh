#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/tervalonda_en.ts up to date with the texts in the sources: new texts
# come in unfinished, texts that are gone stay as vanished. Then translate the unfinished
# entries (Qt Linguist, or by hand) and commit the file.
#
#   translations/update.sh [TS-FILE]    (default: translations/tervalonda_en.ts)
#
# The code without Qt marks its texts with analysis::ShownText and TERVALONDA_TRANSLATE_NOOP
# (analysis/ShownText.h); lupdate knows them as aliases of translate and QT_TRANSLATE_NOOP.
# The sources: the program and its windows (app, with the measurement window), the code
# without Qt that draws and computes (analysis, diagrams), the measurement figures (figures)
# and the measurement engine (measurement: the file readers, the harmonic and three-phase
# analysis and the command line's --analyze), whose faults and notes stand in the context
# "Messung".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ts="${1:-$root/translations/tervalonda_en.ts}"
lupdate="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
cd "$root"
sources=$(find app analysis diagrams figures measurement \( -name '*.cpp' -o -name '*.h' \) \
  -print | LC_ALL=C sort)
# shellcheck disable=SC2086
"$lupdate" -silent -no-obsolete -locations relative -source-language de -target-language en \
  -tr-function-alias translate+=ShownText,QT_TRANSLATE_NOOP+=TERVALONDA_TRANSLATE_NOOP \
  $sources -ts "$ts"
