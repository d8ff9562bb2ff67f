#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: the processes they start (ended in reverse order when
# the script ends), polling with a time limit, a virtual X display with a window manager,
# and a home of the run's own for the program's settings and examples folder.
# Nothing waits a fixed time: every step polls for what it expects.

pids=()
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

poll() { # <tenths of a second> <command...>: true as soon as the command is
    local tries=$1
    shift
    for ((try = 0; try < tries; try++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Xvfb on a display it picks itself, then openbox on it; exports DISPLAY. Without a window
# manager nothing frames the windows or gives the focus back to the main window after a
# dialog: the tests mean nothing then.
start_display() { # <work directory for the logs>
    local work=$1 xvfb_pid openbox_pid
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids+=("$xvfb_pid")
    xvfb_ready() {
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start: $(cat "$work/xvfb.log")"
        grep -qx '[0-9][0-9]*' "$work/display"
    }
    poll 100 xvfb_ready || fail "Xvfb did not report a display within 10 s"
    export DISPLAY=":$(cat "$work/display")"
    openbox >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    pids+=("$openbox_pid")
    openbox_ready() {
        kill -0 "$openbox_pid" 2>/dev/null || fail "openbox ended at start: $(cat "$work/openbox.log")"
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
    }
    poll 100 openbox_ready ||
        fail "openbox did not come up within 10 s (no _NET_SUPPORTING_WM_CHECK on the root window)"
    echo "ok: Xvfb on $DISPLAY with openbox"
}

# The program's settings (its recent files) and the user's examples folder under the work
# directory, empty at the start: a run neither reads nor changes the user's own.
private_home() { # <work directory>
    rm -rf "$1/home"
    mkdir -p "$1/home/config" "$1/home/data"
    export XDG_CONFIG_HOME="$1/home/config" XDG_DATA_HOME="$1/home/data"
}

find_window() { # <name regex>: the id of a visible window with that name, waiting up to 10 s
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
