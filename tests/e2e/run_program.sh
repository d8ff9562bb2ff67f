#!/usr/bin/env bash
# Runs the real program on a virtual X display with a window manager, drives it with the
# mouse and keyboard as a user would and checks its windows and a few pixels of screenshots.
#   run_program.sh <program> <directory for the screenshots>
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png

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

# A display nobody uses.
display=
for n in $(seq 91 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=$n
        break
    fi
done
[ -n "$display" ] || fail "no free X display"
export DISPLAY=":$display"

Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >"$shots/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

openbox >"$shots/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The C locale writes numbers with a decimal point.
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$shots/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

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

window_gone() { # <name regex>: true once no visible window has that name (up to 5 s)
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Outer geometry, frame included: "left top width height".
outer_geometry() {
    local id=$1 info extents l r t b x y w h
    info=$(xwininfo -id "$id")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    [ -n "$extents" ] || extents="0 0 0 0" # not framed (yet)
    read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

settled_outer_geometry() { # <id> <expected start of "left top width height">: up to 10 s
    local geometry
    for _ in $(seq 100); do
        geometry=$(outer_geometry "$1")
        [[ "$geometry " == "$2 "* ]] && break
        sleep 0.1
    done
    echo "$geometry"
}

wait_framed() { # <id>: until the window manager has put its frame round the window
    for _ in $(seq 100); do
        xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '=' && return 0
        sleep 0.1
    done
}

client_origin() { # "x y" of the client area on the screen
    local info
    info=$(xwininfo -id "$1")
    echo "$(awk '/Absolute upper-left X/ {print $4}' <<<"$info") $(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")"
}

shot() { # <name>: a screenshot of the whole screen
    sleep 0.4
    import -window root "$shots/$1.png"
}

expect_pixel() { # <shot> <client x> <client y> <r,g,b> <what>
    local sx=$((origin_x + $2)) sy=$((origin_y + $3)) got
    got=$(convert "$shots/$1.png" -format \
        "%[fx:round(255*p{$sx,$sy}.r)],%[fx:round(255*p{$sx,$sy}.g)],%[fx:round(255*p{$sx,$sy}.b)]" info:)
    [ "$got" = "$4" ] || fail "$1: $5 at ($2, $3) is ($got), expected ($4)"
    echo "ok: $1: $5 at ($2, $3) is ($4)"
}

click() { # <client x> <client y>
    xdotool mousemove --window "$main" "$1" "$2" click 1
}

answer() { # <dialog id>: press OK with the keyboard
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers Return
}

main=$(find_window '^ +PROGRAMM +TERVALONDA ') || fail "the main window did not appear"

# The window is framed, then fits its client area so that the frame makes 1024 x 740.
read -r left top width height <<<"$(settled_outer_geometry "$main" "448 156 1024 740")"
[ "$width x $height" = "1024 x 740" ] || fail "outer size $width x $height, expected 1024 x 740"
[ "$left,$top" = "448,156" ] || fail "frame at ($left, $top), expected (448, 156)"
echo "ok: outer geometry 1024 x 740 at (448, 156)"
read -r origin_x origin_y <<<"$(client_origin "$main")"

shot 1-start
expect_pixel 1-start 10 350 "192,220,192" "voltage panel"
expect_pixel 1-start 10 700 "166,202,240" "current panel"
expect_pixel 1-start 360 116 "255,255,255" "empty drawing surface"

# A refused entry: a click into A0u selects its text, "abc" replaces it; pressing "Rechnen"
# shows the error and draws nothing.
click 120 88
xdotool type --delay 50 abc
click 290 697
error=$(find_window '^Fehler$') || fail "no error dialog after a refused entry"
wait_framed "$error"
read -r eleft etop ewidth eheight <<<"$(outer_geometry "$error")"
# Placed before the window manager framed it, with the main window's frame standing in for
# its own (a fixed-size dialog lacks the resize handle), so allow a few pixels.
[ $((eleft + ewidth / 2)) -ge 957 ] && [ $((eleft + ewidth / 2)) -le 963 ] &&
    [ $((etop + eheight / 2)) -ge 537 ] && [ $((etop + eheight / 2)) -le 543 ] ||
    fail "error dialog at ($eleft, $etop) size $ewidth x $eheight is not centred"
echo "ok: error dialog centred on the screen"
shot 2-refused
answer "$error"
window_gone '^Fehler$' || fail "the error dialog did not close"
sleep 1
if xdotool search --onlyvisible --name '^Informationen$' >/dev/null 2>&1; then
    fail "the refused entry let Rechnen run"
fi
shot 3-after-refusal
expect_pixel 3-after-refusal 360 116 "255,255,255" "nothing drawn"

# The focus came back to A0u with the refused text selected: typing replaces it. (A click
# would leave the edit on its way and refuse the text again.) Then "Rechnen": the notice at
# (left + 240, top), then the diagrams.
xdotool type --delay 50 0
click 290 697
notice=$(find_window '^Informationen$') || fail "no validity notice after Rechnen"
read -r nleft ntop _ _ <<<"$(settled_outer_geometry "$notice" "688 156")"
[ "$nleft,$ntop" = "688,156" ] || fail "notice at ($nleft, $ntop), expected (688, 156)"
echo "ok: notice at (688, 156)"
shot 4-notice
answer "$notice"
window_gone '^Informationen$' || fail "the notice did not close"
shot 5-rechnen
expect_pixel 5-rechnen 236 90 "0,0,0" "u(t) time axis"
expect_pixel 5-rechnen 360 116 "0,128,0" "u(t) curve"
expect_pixel 5-rechnen 10 350 "192,220,192" "voltage panel"

# "Wirkleistung": notice, then the remarks at the same place; the P column in red.
click 401 697
notice=$(find_window '^Informationen$') || fail "no notice after Wirkleistung"
answer "$notice"
sleep 0.5
remarks=$(find_window '^Informationen$') || fail "no remarks after the notice"
read -r rleft rtop _ _ <<<"$(settled_outer_geometry "$remarks" "688 156")"
[ "$rleft,$rtop" = "688,156" ] || fail "remarks at ($rleft, $rtop), expected (688, 156)"
echo "ok: remarks at (688, 156)"
shot 6-remarks
answer "$remarks"
window_gone '^Informationen$' || fail "the remarks did not close"
shot 7-wirkleistung
red=$(convert "$shots/7-wirkleistung.png" -crop "160x200+$((origin_x + 357))+$((origin_y + 391))" \
    +repage -fill black +opaque 'rgb(255,0,0)' -format '%[fx:round(mean*w*h)]' info:)
[ "$red" -gt 50 ] || fail "the P column has $red red pixels"
echo "ok: P column drawn in red ($red pixels)"

# "Invertieren": the black scheme.
click 887 697
notice=$(find_window '^Informationen$') || fail "no notice after Invertieren"
answer "$notice"
window_gone '^Informationen$' || fail "the notice did not close"
shot 8-invertieren
expect_pixel 8-invertieren 226 680 "0,0,0" "black background"
expect_pixel 8-invertieren 236 90 "255,255,255" "u(t) time axis"
expect_pixel 8-invertieren 360 116 "0,255,0" "u(t) curve"
if xdotool search --onlyvisible --name '^Informationen$' >/dev/null 2>&1; then
    fail "Invertieren showed remarks"
fi

# "Beenden" ends the program at once.
click 972 697
for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    fail "the program still runs after Beenden"
fi
status=0
wait "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$shots/program.log" >&2
    fail "the program ended with status $status"
fi
echo "ok: Beenden ended the program cleanly"
echo "screenshots in $shots"
