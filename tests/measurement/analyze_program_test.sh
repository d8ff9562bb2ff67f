#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real `tervalonda --analyze` with no display: it loads the measurement module, prints
# one JSON line per file and the exit codes 0, 2 and 3; and the program itself links none
# of the engine's libraries, so the window's start does not load them.
#   analyze_program_test.sh <tervalonda> <work directory>
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

LC_ALL=C awk 'BEGIN { print "time,u,i"; pi = atan2(0, -1)
    for (k = 0; k < 1000; k++) { t = k / 10000
        printf "%.7f,%.6f,%.6f\n", t, 325 * sin(2 * pi * 50 * t), 2 + 10 * sin(2 * pi * 50 * t - pi / 6) } }' \
    >"$work/netz.csv"

run() { # <expected status> <arguments>...
    local expected=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$work/out" 2>"$work/err" ||
        status=$?
    [ "$status" -eq "$expected" ] || fail "$* ended with $status, not $expected: $(cat "$work/err")"
}

run 0 --analyze "$work/netz.csv"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "not one line: $(cat "$work/out")"
grep -q '^{"file":"'"$work"'/netz.csv","format":"CSV","samples":1000,"fundamental_hz":50\.0' "$work/out" ||
    fail "unexpected JSON: $(cat "$work/out")"
grep -Eq '"current":\{"column":"i",[^}]*"dc":(2\.0|1\.99999999999)' "$work/out" ||
    fail "the current's DC part is not 2: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "messages on success: $(cat "$work/err")"

run 3 --analyze "$work/netz.csv" "$work/fehlt.csv"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "the good file was not analysed beside the missing one"
grep -qx "tervalonda: $work/fehlt.csv: Die Datei gibt es nicht." "$work/err" ||
    fail "unexpected message: $(cat "$work/err")"

run 2 --analyze "$work/netz.csv" --oberwellen 5
grep -qx "tervalonda: Unbekannte Option: --oberwellen" "$work/err" ||
    fail "unexpected message: $(cat "$work/err")"

needed=$(readelf -d "$program" | grep NEEDED || true)
for library in libsndfile libfftw3; do
    if grep -q "$library" <<<"$needed"; then
        fail "the program links $library, so its start loads it: $needed"
    fi
done
echo "tervalonda --analyze: JSON line, exit codes 0, 3 and 2, no engine library in the program"
