#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started with a signal file on its command line, on a virtual X display with a
# window manager: the 14 edits show the file's coefficients (each read back as a user copies
# it: a click selects the edit's text, Ctrl+C copies it), Ctrl+Z takes the file back, and a
# damaged file named on the command line is refused with its error while the window opens
# with the start-up example.
#   open_file.sh <program> <work directory>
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

# Written by hand: a decimal comma, a negative amplitude (kept as its magnitude), entries
# left out (0), a name with a blank.
signal="$work/Eigener Fall.tervalonda"
cat >"$signal" <<'SIGNAL'
{"format": "tervalonda-signal", "version": 1, "title": "Gleichrichter",
 "coefficients": {"A0u": "-5", "A1u": "230,5", "Phi1u": "12", "A3u": "-20",
                  "A0i": "0.25", "A1i": "2", "Phi1i": "-30", "A2i": "1e-3", "Phi3i": "1E+10"}}
SIGNAL

start_program() { # <file>: the program with that file on its command line, in the C locale
    env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" "$1" \
        >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    main=$(find_window '^ +PROGRAMM +TERVALONDA ') || fail "the main window did not appear"
}

clipboard() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null
}

# Client centre of each edit: x 124, y its top + 12 (the current's panel 355 lower).
edit_names=(EA0u EA1u EP1u EA2u EP2u EA3u EP3u EA0i EA1i EP1i EA2i EP2i EA3i EP3i)
edit_y=(88 140 185 217 262 294 339 443 496 540 572 617 649 694)

edit_shows() { # <index> <text>: the edit's whole text, as a click selects and Ctrl+C copies it
    local got=
    for _ in $(seq 20); do
        xdotool mousemove --window "$main" 124 "${edit_y[$1]}" click 1
        xdotool key --clearmodifiers ctrl+c
        got=$(clipboard || true)
        [ "$got" = "$2" ] && return 0
        sleep 0.1
    done
    fail "${edit_names[$1]} shows '$got', expected '$2'"
}

expect_edits() { # <what> <14 texts>
    local what=$1
    shift
    local expected=("$@")
    for i in "${!edit_names[@]}"; do
        edit_shows "$i" "${expected[$i]}"
    done
    echo "ok: the 14 edits hold $what"
}

start_program "$signal"
expect_edits "the file's coefficients" \
    " -5.00000E+000" " 2.30500E+002" " 1.20000E+001" " 0.00000" " 0.00000" " 2.00000E+001" \
    " 0.00000" " 2.50000E-001" " 2.00000E+000" " -3.00000E+001" " 1.00000E-003" " 0.00000" \
    " 0.00000" " 1.00000E+010"
import -window root "$work/1-opened.png"

# One step of the history: Ctrl+Z brings the start-up example back.
xdotool key --clearmodifiers Escape ctrl+z
edit_shows 1 " 5.00000E+001"
edit_shows 9 " -7.15650E+001"
echo "ok: Ctrl+Z took the file back"

# "Beenden" ends the program.
xdotool mousemove --window "$main" 972 697 click 1
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
poll 50 program_ended || fail "the program still runs after Beenden"

# A damaged file: its error, then the window with the start-up example.
printf '{"format": "tervalonda-signal", "version": 1, "coefficients": {"A1u": "1e11"}}\n' \
    >"$work/kaputt.tervalonda"
start_program "$work/kaputt.tervalonda"
error=$(find_window '^Fehler$') || fail "no error dialog for the damaged file"
import -window root "$work/2-refused.png"
xdotool windowactivate --sync "$error" 2>/dev/null || true
xdotool key --clearmodifiers Return
error_closed() { ! xdotool search --onlyvisible --name '^Fehler$' >/dev/null 2>&1; }
poll 50 error_closed || fail "the error dialog did not close"
edit_shows 1 " 5.00000E+001"
edit_shows 5 " 1.00000E+002"
echo "ok: the damaged file was refused and nothing changed"
echo "screenshots in $work"
