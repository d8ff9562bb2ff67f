#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started with a measurement (a spreadsheet capture) on its command line, on a
# virtual X display with a window manager: the window "Messung – <file>" opens, a click on
# "In die Eingabe übernehmen" takes the DC part and the harmonics 1 to 3 of u and i into the
# 14 edits of the main window (each read back as a user copies it: a click selects the
# edit's text, Ctrl+C copies it), and Ctrl+Z takes them back as one step.
#   open_measurement.sh <program> <work directory>
set -euo pipefail
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
rm -f "$work"/*.png

# shellcheck source=harness.sh
. "$here/harness.sh"
start_display "$work"
private_home "$work"

# 20 periods of 50 Hz sampled at 10 kHz (200 samples a period, 4000 in all), times with 6
# decimals and values with 9 significant digits, as a scope exports them. The voltage's
# fundamental has phase 0 at t = 0, so the phases of the analysis are the ones written here.
#   u = 10 + 325 sin(wt) + 30 sin(3wt + 20°)
#   i = -1 + 5 sin(wt - 30°) + 1.5 sin(2wt + 45°) + 0.5 sin(3wt - 60°)
capture="$work/Netz 50Hz.csv"
LC_ALL=C awk 'BEGIN {
    pi = atan2(0, -1); d = pi / 180; w = 2 * pi * 50
    print "time,u,i"
    for (k = 0; k < 4000; k++) {
        t = k / 10000
        u = 10 + 325 * sin(w * t) + 30 * sin(3 * w * t + 20 * d)
        i = -1 + 5 * sin(w * t - 30 * d) + 1.5 * sin(2 * w * t + 45 * d) + 0.5 * sin(3 * w * t - 60 * d)
        printf "%.6f,%.9g,%.9g\n", t, u, i
    }
}' >"$capture"

# In the C locale: the edits show a decimal point.
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" "$capture" \
    >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
main=$(find_window '^ +PROGRAMM +TERVALONDA ') || fail "the main window did not appear"
measurement=$(find_window '^Messung – Netz 50Hz\.csv$') ||
    fail "the window 'Messung – Netz 50Hz.csv' did not appear: $(cat "$work/program.log")"
echo "ok: the measurement window opened"

# The window is laid out by Qt's layouts: the button sits in the bottom row at the left,
# its centre about 70 px right of and 24 px above the window's bottom-left corner.
eval "$(xdotool getwindowgeometry --shell "$measurement")"
measurement_height=$HEIGHT
import -window root "$work/1-measurement.png"
xdotool windowactivate --sync "$measurement" 2>/dev/null || true
xdotool mousemove --window "$measurement" 70 $((measurement_height - 24)) click 1

clipboard() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null
}

# Client centre of each edit: x 124, y its top + 12 (the current's panel 355 lower).
edit_names=(EA0u EA1u EP1u EA2u EP2u EA3u EP3u EA0i EA1i EP1i EA2i EP2i EA3i EP3i)
edit_y=(88 140 185 217 262 294 339 443 496 540 572 617 649 694)

edit_text() { # <index>: the edit's whole text, as a click selects and Ctrl+C copies it
    xdotool mousemove --window "$main" 124 "${edit_y[$1]}" click 1
    xdotool key --clearmodifiers ctrl+c
    clipboard || true
}

# The edits write 6 significant digits ("3.25000E+002"): a figure holds when it lies within
# 1e-4 of the expected value relative to that value, or within the absolute bound given.
near() { # <text> <expected> <absolute bound>
    LC_ALL=C awk -v text="$1" -v want="$2" -v bound="$3" 'BEGIN {
        if (text !~ /^ ?-?[0-9]+(\.[0-9]+)?(E[-+][0-9]+)?$/) exit 1
        got = text + 0; diff = got - want; if (diff < 0) diff = -diff
        scale = want < 0 ? -want : want
        exit !(diff <= 1e-4 * scale || diff <= bound)
    }'
}

edit_near() { # <index> <expected> <absolute bound>
    local got=
    for _ in $(seq 20); do
        got=$(edit_text "$1")
        near "$got" "$2" "$3" && return 0
        sleep 0.1
    done
    fail "${edit_names[$1]} shows '$got', expected $2 (±1e-4 relative or ±$3)"
}

# The measurement window covers the main window's edits: it moves aside, so that a click on
# an edit reaches it whichever window the window manager keeps on top.
xdotool windowmove --sync "$measurement" 700 0 2>/dev/null || xdotool windowmove "$measurement" 700 0
xdotool windowactivate --sync "$main" 2>/dev/null || true

# A phase is compared absolutely (a 0 has no relative scale): 1e-3 degrees.
expected=(10 325 0 0 "" 30 20 -1 5 -30 1.5 45 0.5 -60)
bounds=(0 0 1e-3 1e-4 "" 0 1e-3 0 0 1e-3 0 1e-3 0 1e-3)
for i in "${!edit_names[@]}"; do
    if [ "${edit_names[$i]}" = EP2u ]; then
        # The voltage has no 2nd harmonic: the phase of what the 9 digits leave of it is
        # noise, but still an angle.
        got=
        for _ in $(seq 20); do
            got=$(edit_text "$i")
            if LC_ALL=C awk -v text="$got" 'BEGIN {
                if (text !~ /^ ?-?[0-9]+(\.[0-9]+)?(E[-+][0-9]+)?$/) exit 1
                exit !(text + 0 >= -180 && text + 0 <= 360) }'; then
                break
            fi
            got=
            sleep 0.1
        done
        [ -n "$got" ] || fail "EP2u does not show an angle"
        continue
    fi
    edit_near "$i" "${expected[$i]}" "${bounds[$i]}"
done
echo "ok: the 14 edits hold the measurement's DC part and harmonics 1 to 3"
import -window root "$work/2-taken-over.png"

# One step of the history: Ctrl+Z brings the start-up example back.
xdotool key --clearmodifiers Escape ctrl+z
edit_near 1 50 0
edit_near 9 -71.565 0
echo "ok: Ctrl+Z took the measurement back"
echo "screenshots in $work"
