#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it: on Xvfb with a window manager and the AT-SPI bus,
# the accessibility tree is read before and after "Rechnen", and the context menus are heard
# as a screen reader hears them, each opened twice in a row.
#   dbus-run-session -- accessibility.sh <program> <work directory>
set -euo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"

pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
poll() { # <tenths of a second> <command...>
    local tries=$1
    shift
    for ((try = 0; try < tries; try++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

rm -f "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=("$!")
poll 100 grep -qx '[0-9][0-9]*' "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=("$!")
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 100 wm_ready || fail "openbox did not start"
"${AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=("$!")

env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" >"$work/program.log" 2>&1 &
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
