#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it: on Xvfb with a window manager and the AT-SPI bus,
# the accessibility tree is read before and after "Rechnen", and the context menus are heard
# as a screen reader hears them, each opened twice in a row, their submenus of examples and
# recent files included.
#   dbus-run-session -- accessibility.sh <program> <work directory>
set -euo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"

# shellcheck source=harness.sh
. "$here/harness.sh"
start_display "$work"
"${AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=("$!")

# A recent file and a teacher's example, for their menus to be heard too: the program opens
# the start-up example's file (the same coefficients, so the panels read as at start).
private_home "$work"
mkdir -p "$XDG_DATA_HOME/tervalonda/Beispiele"
cat >"$XDG_DATA_HOME/tervalonda/Beispiele/eigenes.tervalonda" <<'SIGNAL'
{"format": "tervalonda-signal", "version": 1, "title": "Eigenes Beispiel",
 "comment": "Eine Zeile Erklärung", "coefficients": {"A1u": "10"}}
SIGNAL
cp "$here/../../data/examples/Startbeispiel.tervalonda" "$work/Startbeispiel.tervalonda"

env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" "$work/Startbeispiel.tervalonda" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

main=
find_main() { main=$(xdotool search --onlyvisible --name 'PROGRAMM +TERVALONDA' 2>/dev/null | head -n 1); [ -n "$main" ]; }
poll 100 find_main || fail "the main window did not appear"

/usr/bin/python3 "$here/accessibility_tree.py" start

# "Rechnen" at client (290, 697), then the notice closed with Enter.
xdotool mousemove --window "$main" 290 697 click 1
notice=
find_notice() { notice=$(xdotool search --onlyvisible --name '^Informationen$' 2>/dev/null | head -n 1); [ -n "$notice" ]; }
poll 100 find_notice || fail "the notice did not appear after Rechnen"
/usr/bin/python3 "$here/accessibility_tree.py" drawn
xdotool windowactivate --sync "$notice" key Return
notice_gone() { ! xdotool search --onlyvisible --name '^Informationen$' >/dev/null 2>&1; }
poll 50 notice_gone || fail "the notice did not close"
echo "ok: accessibility tree before and after Rechnen"
/usr/bin/python3 "$here/accessibility_tree.py" menus "$main" "$program_pid"
