#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program on a virtual X display with a window manager, drives it with the
# mouse and keyboard as a user would and checks its windows and a few pixels of screenshots.
#   run_program.sh <program> <directory for the screenshots>
# Nothing waits a fixed time: every step polls for what it expects, with a time limit.
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots/display"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=harness.sh
. "$here/harness.sh"
start_display "$shots"
private_home "$shots"

# The C locale writes numbers with a decimal point.
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$shots/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

viewable() { # <id>
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

not_viewable() { # <id>
    ! viewable "$1"
}

window_closed() { # <id>: until that window is no longer on the screen (up to 5 s)
    poll 50 not_viewable "$1"
}

any_window_named() { # <name regex>
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

main_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]
}

wait_main_active() { # the window manager has given the main window the activation back
    poll 50 main_active || fail "the main window did not become active again"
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

framed() { # <id>
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='
}

client_rectangle() { # <id>: "x y width height" of the client area on the screen
    local info
    info=$(xwininfo -id "$1")
    echo "$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")" \
        "$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")" \
        "$(awk '/^ *Width:/ {print $2}' <<<"$info")" \
        "$(awk '/^ *Height:/ {print $2}' <<<"$info")"
}

shot() { # <name>: a screenshot of the whole screen
    import -window root "$shots/$1.png"
}

pixel() { # <shot> <screen x> <screen y>: "r,g,b"
    convert "$shots/$1.png" -format \
        "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

count_colour() { # <shot> <screen x> <y> <width> <height> <r,g,b>: pixels of exactly that colour
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage \
        -fill black +opaque "rgb($6)" -fill white -opaque "rgb($6)" \
        -format '%[fx:round(mean*w*h)]' info:
}

# Screenshots until the main window's client pixel (x, y) shows the colour (up to 10 s).
shot_until_pixel() { # <shot> <client x> <client y> <r,g,b> <what>
    local got=
    for _ in $(seq 30); do
        shot "$1"
        got=$(pixel "$1" $((origin_x + $2)) $((origin_y + $3)))
        if [ "$got" = "$4" ]; then
            echo "ok: $1: $5 at ($2, $3) is ($4)"
            return 0
        fi
        sleep 0.1
    done
    fail "$1: $5 at ($2, $3) is ($got), expected ($4)"
}

expect_pixel() { # <shot> <client x> <client y> <r,g,b> <what>: in the shot already taken
    local got
    got=$(pixel "$1" $((origin_x + $2)) $((origin_y + $3)))
    [ "$got" = "$4" ] || fail "$1: $5 at ($2, $3) is ($got), expected ($4)"
    echo "ok: $1: $5 at ($2, $3) is ($4)"
}

# Screenshots until at least <minimum> pixels of the colour show in the rectangle, given in
# screen pixels (up to 10 s).
shot_until_colour() { # <shot> <x> <y> <width> <height> <r,g,b> <minimum> <what>
    local count=0
    for _ in $(seq 30); do
        shot "$1"
        count=$(count_colour "$1" "$2" "$3" "$4" "$5" "$6")
        if [ "$count" -ge "$7" ]; then
            echo "ok: $1: $8 ($count pixels)"
            return 0
        fi
        sleep 0.1
    done
    fail "$1: $8: $count pixels of ($6), expected at least $7"
}

# Pixels of red text on white in a rectangle, in screen pixels: texts are antialiased, so
# their pixels are red laid over the white, and those at least half covered count.
count_red_text() { # <shot> <x> <y> <width> <height>
    convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage \
        -fx 'r > 0.99 && abs(g - b) < 0.01 && g < 0.5 ? 1 : 0' \
        -format '%[fx:round(mean*w*h)]' info:
}

shot_until_red_text() { # <shot> <x> <y> <width> <height> <minimum> <what>
    local count=0
    for _ in $(seq 30); do
        shot "$1"
        count=$(count_red_text "$1" "$2" "$3" "$4" "$5")
        if [ "$count" -ge "$6" ]; then
            echo "ok: $1: $7 ($count pixels)"
            return 0
        fi
        sleep 0.1
    done
    fail "$1: $7: $count pixels of red text, expected at least $6"
}

# A dialog's screenshot, taken once its symbol shows: red for the error symbol, blue for
# the information symbol.
shot_dialog() { # <shot> <dialog id> <r,g,b> <what>
    local x y w h
    read -r x y w h <<<"$(client_rectangle "$2")"
    shot_until_colour "$1" "$x" "$y" "$w" "$h" "$3" 30 "$4"
}

click() { # <client x> <client y> [button, 1 unless given]
    xdotool mousemove --window "$main" "$1" "$2" click "${3:-1}"
}

expect_at_dialog_place() { # <dialog id> <what>: its frame at the window's left + 240 and top
    local left top
    read -r left top _ _ <<<"$(settled_outer_geometry "$1" "688 156")"
    [ "$left,$top" = "688,156" ] || fail "$2 at ($left, $top), expected (688, 156)"
    echo "ok: $2 at (688, 156)"
}

answer() { # <dialog id>: press OK with the keyboard
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers Return
}

no_information_dialog() { # <why>: after the main window has the activation back
    wait_main_active
    if any_window_named '^Informationen$'; then
        fail "$1"
    fi
}

main=$(find_window '^ +PROGRAMM +TERVALONDA ') || fail "the main window did not appear"

# The window is framed, then fits its client area so that the frame makes 1024 x 740.
read -r left top width height <<<"$(settled_outer_geometry "$main" "448 156 1024 740")"
[ "$width x $height" = "1024 x 740" ] || fail "outer size $width x $height, expected 1024 x 740"
[ "$left,$top" = "448,156" ] || fail "frame at ($left, $top), expected (448, 156)"
framed "$main" || fail "the main window has no frame"
echo "ok: outer geometry 1024 x 740 at (448, 156)"
read -r origin_x origin_y _ _ <<<"$(client_rectangle "$main")"

shot_until_pixel 1-start 10 350 "192,220,192" "voltage panel"
expect_pixel 1-start 10 700 "166,202,240" "current panel"
expect_pixel 1-start 360 116 "255,255,255" "empty drawing surface"

# A refused entry: a click into A0u selects its text, "abc" replaces it; pressing "Rechnen"
# shows the error and draws nothing.
click 120 88
xdotool type --delay 50 abc
click 290 697
error=$(find_window '^Fehler$') || fail "no error dialog after a refused entry"
poll 100 framed "$error" || fail "the error dialog was not framed"
read -r eleft etop ewidth eheight <<<"$(outer_geometry "$error")"
# Placed before the window manager framed it, with the main window's frame standing in for
# its own (a fixed-size dialog lacks the resize handle), so allow a few pixels.
centre_x=$((eleft + ewidth / 2))
centre_y=$((etop + eheight / 2))
if [ "$centre_x" -lt 957 ] || [ "$centre_x" -gt 963 ] || [ "$centre_y" -lt 537 ] ||
    [ "$centre_y" -gt 543 ]; then
    fail "error dialog at ($eleft, $etop) size $ewidth x $eheight is not centred"
fi
echo "ok: error dialog centred on the screen"
shot_dialog 2-refused "$error" "255,0,0" "error symbol"
answer "$error"
window_closed "$error" || fail "the error dialog did not close"
no_information_dialog "the refused entry let Rechnen run"
shot 3-after-refusal
expect_pixel 3-after-refusal 360 116 "255,255,255" "nothing drawn"

# A click into the edit with the refused text passes the focus on and back, so the entry is
# refused once more; afterwards the focus is in A0u with the refused text selected.
click 120 88
error=$(find_window '^Fehler$') || fail "no error dialog after the click into the refused edit"
answer "$error"
window_closed "$error" || fail "the error dialog did not close"
wait_main_active
# A0u's box, x 72..176, y 76..99: its selected text on the selection colour.
shot_until_colour 3-focus-kept $((origin_x + 72)) $((origin_y + 76)) 105 24 "48,140,198" 40 \
    "refused text selected in A0u"

# A right click into A1u leaves A0u too: its refusal comes again and stops the click, so
# no context menu opens on A1u (where "Paste" would change A1u behind the focus's back).
click 120 140 3
error=$(find_window '^Fehler$') || fail "no error dialog after a right click into A1u"
answer "$error"
window_closed "$error" || fail "the error dialog did not close"
wait_main_active
program_popup() { # a window of the program besides the main window
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -qvx "$main"
}
if poll 10 program_popup; then
    fail "a context menu opened on A1u although the entry in A0u was refused"
fi
shot_until_colour 3-focus-kept-right $((origin_x + 72)) $((origin_y + 76)) 105 24 "48,140,198" 40 \
    "refused text still selected in A0u"

# Typing replaces the selected text. (Another click would leave the edit on its way and
# refuse the text again.) Then "Rechnen": the notice at (left + 240, top), then the diagrams.
xdotool type --delay 50 0
click 290 697
notice=$(find_window '^Informationen$') || fail "no validity notice after Rechnen"
expect_at_dialog_place "$notice" notice
shot_dialog 4-notice "$notice" "0,0,255" "information symbol"
answer "$notice"
window_closed "$notice" || fail "the notice did not close"
shot_until_pixel 5-rechnen 360 116 "0,128,0" "u(t) curve"
expect_pixel 5-rechnen 236 90 "0,0,0" "u(t) time axis"
expect_pixel 5-rechnen 10 350 "192,220,192" "voltage panel"

# "Wirkleistung": notice, then the remarks at the same place; the P column in red.
click 401 697
notice=$(find_window '^Informationen$') || fail "no notice after Wirkleistung"
answer "$notice"
window_closed "$notice" || fail "the notice did not close"
remarks=$(find_window '^Informationen$') || fail "no remarks after the notice"
[ "$remarks" != "$notice" ] || fail "the notice is still there"
expect_at_dialog_place "$remarks" remarks
shot_dialog 6-remarks "$remarks" "0,0,255" "information symbol"
answer "$remarks"
window_closed "$remarks" || fail "the remarks did not close"
# The P column of the table, x 357..516, y 391..590.
shot_until_red_text 7-wirkleistung $((origin_x + 357)) $((origin_y + 391)) 160 200 150 \
    "P column drawn in red"

# "Invertieren": the black scheme, and no remarks after the notice.
click 887 697
notice=$(find_window '^Informationen$') || fail "no notice after Invertieren"
answer "$notice"
window_closed "$notice" || fail "the notice did not close"
shot_until_pixel 8-invertieren 226 680 "0,0,0" "black background"
expect_pixel 8-invertieren 236 90 "255,255,255" "u(t) time axis"
expect_pixel 8-invertieren 360 116 "0,255,0" "u(t) curve"
no_information_dialog "Invertieren showed remarks"

# The picture and its table by Ctrl+C (the focus on the button just clicked): pasted as text,
# the power table's 18 rows ending in the totals; pasted as an image, the drawn surface.
command -v xclip >/dev/null ||
    fail "xclip is missing (Debian package xclip; scripts/install-deps.sh installs it)"
clipboard() { # <target>
    timeout 5 xclip -o -selection clipboard -t "$1" 2>/dev/null
}
totals=$'Summe\t\t1.85970E+001\t9.23764E+001\t7.01187E+003\t1.16230E+004\r'
clipboard_has_totals() {
    [ "$(clipboard text/plain | tail -n 1)" = "$totals" ]
}
xdotool key --clearmodifiers ctrl+c
poll 50 clipboard_has_totals ||
    fail "Ctrl+C: no totals row on the clipboard, which ends in: $(clipboard text/plain | tail -n 1)"
rows=$(clipboard text/plain | wc -l)
[ "$rows" -eq 18 ] || fail "Ctrl+C: $rows rows on the clipboard, expected 18"
clipboard image/png >"$shots/9-clipboard.png" || fail "Ctrl+C: no image on the clipboard"
size=$(convert "$shots/9-clipboard.png" -format '%wx%h' info:)
[ "$size" = "798x740" ] || fail "Ctrl+C: the clipboard's picture is $size, expected 798x740"
# Surface pixels: the window's (360, 116) and (226, 680), 222 pixels further left.
[ "$(pixel 9-clipboard 138 116)" = "0,255,0" ] || fail "Ctrl+C: no u(t) curve in the picture"
[ "$(pixel 9-clipboard 4 680)" = "0,0,0" ] || fail "Ctrl+C: the picture is not the black surface"
echo "ok: Ctrl+C: the table (18 rows, the totals last) and the 798 x 740 picture on the clipboard"

# An example from the surface's menu with the keyboard: Down past copy, save and print to
# "Beispiele", Right into it, down to the sixth, "Nur Gleichanteile" (50 V and 2 A DC only).
# A0u's edit turns white (no longer 0) and A1u's takes the panel's colour (now 0).
popups() { # the program's windows besides the main window
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -cvx "$main" || true
}
popups_at_least() { # <count>
    [ "$(popups)" -ge "$1" ]
}
no_popups() {
    [ "$(popups)" -eq 0 ]
}
expect_pixel 8-invertieren 170 88 "192,220,192" "A0u holding 0"
expect_pixel 8-invertieren 170 140 "255,255,255" "A1u holding 50"
click 600 300 3
poll 50 popups_at_least 1 || fail "no context menu after a right click on the surface"
xdotool key --clearmodifiers Down Down Down Down Right
poll 50 popups_at_least 2 || fail "Right on \"Beispiele\" did not open the examples"
shot 10-menu
xdotool key --clearmodifiers Down Down Down Down Down Return
poll 50 no_popups || fail "the menus stayed open after Return"
shot_until_pixel 10-example 170 88 "255,255,255" "A0u holding 50 V"
expect_pixel 10-example 170 140 "192,220,192" "A1u holding 0"
expect_pixel 10-example 360 116 "0,0,0" "surface cleared (no u(t) curve)"
no_information_dialog "loading an example showed a dialog"

# Ctrl+Z takes the example back: the start-up coefficients again.
xdotool key --clearmodifiers ctrl+z
shot_until_pixel 11-undo 170 88 "192,220,192" "A0u holding 0 again"
expect_pixel 11-undo 170 140 "255,255,255" "A1u holding 50 again"

# Shift+F10 opens the surface's menu from the keyboard, as the menu key does; Escape closes it.
xdotool key --clearmodifiers shift+F10
poll 50 popups_at_least 1 || fail "Shift+F10 opened no context menu"
xdotool key --clearmodifiers Escape
poll 50 no_popups || fail "Escape did not close the context menu"
echo "ok: Shift+F10 opened the context menu"

# "Beenden" ends the program at once.
click 972 697
program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}
poll 50 program_ended || fail "the program still runs after Beenden"
status=0
wait "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$shots/program.log" >&2
    fail "the program ended with status $status"
fi
echo "ok: Beenden ended the program cleanly"
echo "screenshots in $shots"
