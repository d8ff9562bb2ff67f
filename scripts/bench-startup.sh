#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up benchmark: the program against a one-label Qt window of the same outer size,
# started in turn (A B A B ...) on one virtual X display with a window manager. For each run
# it takes, counted from the exec: the time until the top-level window is mapped and until
# the program's first drawing covers it, and the peak resident memory at those two points
# (the program is stopped there and killed, so nothing later counts), and the processor time
# it used until then (steadier than the wall-clock times on a busy machine). It prints the
# medians, their spread and the ratios program / one-label window: the median of the ratios
# of the runs side by side, and the ratio of the medians.
#   scripts/bench-startup.sh [-n RUNS] [--warmup RUNS] [--program PATH] [--bare PATH]
#                            [--watch PATH] [--also LABEL=PATH]... [--raw FILE] [--first-use]
# Without --program, --bare and --watch it builds tervalonda, startup_bare_window and
# startup_watch in build/. --also adds more programs to each round (a changed build to hold
# against the program), each reported against the one-label window as well.
# --first-use times instead what is loaded or built when first used, in a fresh program each
# run, counted from the key press or click: the notice after "Rechnen", the print dialog
# (Ctrl+P), the save dialog (Ctrl+S), the SVG file written (Return in that dialog), the
# surface's context menu, the help (F1) and the comparison window (F2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

runs=20
warmup=2
program=
bare=
watch=
raw=
first_use=
extra_labels=()
extra_paths=()
while (($#)); do
    case "$1" in
    -n) runs=$2; shift ;;
    --warmup) warmup=$2; shift ;;
    --program) program=$2; shift ;;
    --bare) bare=$2; shift ;;
    --watch) watch=$2; shift ;;
    --raw) raw=$2; shift ;;
    --first-use) first_use=1 ;;
    --also)
        extra_labels+=("${2%%=*}")
        extra_paths+=("${2#*=}")
        shift
        ;;
    -h | --help)
        sed -n '3,19p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
    shift
done

if [ -z "$program" ] || [ -z "$bare" ] || [ -z "$watch" ]; then
    "$root/scripts/install-deps.sh"
    if [ -z "$watch" ] && ! pkg-config --exists xcb-damage xcb-xtest; then
        echo "startup_watch needs the Debian packages libxcb-damage0-dev and libxcb-xtest0-dev" >&2
        exit 1
    fi
    build=$("$root/scripts/build.sh" --target tervalonda --target startup_bare_window \
        --target startup_watch)
    program=${program:-$build/app/tervalonda}
    bare=${bare:-$build/bench/startup/startup_bare_window}
    watch=${watch:-$build/bench/startup/startup_watch}
fi
for file in "$program" "$bare" "$watch" "${extra_paths[@]}"; do
    [ -x "$file" ] || { echo "not an executable: $file" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

poll() { # <tenths of a second> <command...>
    local tries=$1 try
    shift
    for ((try = 0; try < tries; try++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The X server picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
poll 100 grep -qsx '[0-9][0-9]*' "$work/display" || {
    echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
}
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
openbox_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 100 openbox_ready || {
    echo "openbox did not start: $(cat "$work/openbox.log")" >&2
    exit 1
}

mkdir -m 700 "$work/runtime"
mkdir "$work/config" "$work/out"
labels=(program "${extra_labels[@]}" bare)
paths=("$program" "${extra_paths[@]}" "$bare")
# The C locale writes numbers with a decimal point. Qt's remembered settings (the file
# dialog's last folder) go to a folder of this run's own.
program_env=(env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config")

run_once() { # <path>: one line from startup_watch; a failed run is told and tried again
    local try line
    for try in 1 2 3; do
        if line=$("${program_env[@]}" "$watch" -- "$1" 2>"$work/run.log") && [ -n "$line" ]; then
            echo "$line"
            return 0
        fi
        echo "a run of $1 failed (try $try of 3): $(grep startup_watch "$work/run.log")" >&2
    done
    return 1
}

echo "display $DISPLAY with openbox; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$watch" --latency 200
results="$work/runs"

# What is loaded or built on first use, in one fresh program: each step presses a key or
# clicks, times the window that appears (or the file written) and closes it again.
first_use_once() { # <label> <path> <round>
    local label=$1 path=$2 round=$3 pid main=
    # Started in the folder the file is saved to: the save dialog opens there, and the bare
    # name typed into it has nothing to complete.
    (cd "$work/out" && exec "${program_env[@]}" "$path" >>"$work/programs.log" 2>&1) &
    pid=$!
    main_window() {
        main=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        [ -n "$main" ]
    }
    main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]; }
    no_popup() { ! xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qvx "$main"; }
    settle() { # the main window active again, nothing else of the program shown
        poll 100 no_popup || { echo "a window of the program stayed open" >&2; exit 1; }
        xdotool windowactivate --sync "$main" 2>/dev/null || true
        poll 100 main_active || { echo "the main window did not become active" >&2; exit 1; }
        # Qt takes a shortcut only once it has seen the activation itself.
        sleep 0.2
    }
    timed() { # <what> <startup_watch options...>: the figures, pressing again if nothing came
        local what=$1 try figures
        shift
        for try in 1 2 3; do
            if figures=$("$watch" --timeout 5 "$@" 2>/dev/null); then
                echo "$label $round $what $figures" >>"$results"
                return 0
            fi
            echo "$label, round $round: nothing came of the press for \"$what\" (try $try of 3)" >&2
        done
        exit 1
    }
    time_window() { # <what> <keys>: times the next window of the program
        timed "$1" --window-of "$pid" --press "$2"
    }
    poll 100 main_window || { echo "the program's window did not appear" >&2; exit 1; }
    settle
    # An edit of the panels holds the focus: the window's shortcuts work from there.
    xdotool mousemove --window "$main" 290 697
    time_window "notice after Rechnen" button1
    xdotool key --clearmodifiers Return
    settle
    time_window "print dialog" ctrl+p
    xdotool key --clearmodifiers Escape
    settle
    time_window "save dialog" ctrl+s
    rm -f "$work/out/first-use.svg"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 2 first-use.svg
    timed "SVG written" --file "$work/out/first-use.svg" --press Return
    settle
    xdotool mousemove --window "$main" 600 300
    time_window "context menu" button3
    xdotool key --clearmodifiers Escape
    settle
    time_window "help (F1)" F1
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    poll 100 main_active || { echo "the main window did not become active" >&2; exit 1; }
    time_window "comparison (F2)" F2
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

if [ -n "$first_use" ]; then
    unset 'labels[-1]' 'paths[-1]' # the one-label window has none of this
    for ((round = 1 - warmup; round <= runs; round++)); do
        for i in "${!paths[@]}"; do
            first_use_once "${labels[i]}" "${paths[i]}" "$round"
        done
    done
    echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
    [ -z "$raw" ] || cp "$results" "$raw"
    python3 - "$results" <<'EOF'
import statistics
import sys

# label round what... first [second]: rounds below 1 are the warm-up; a written file has
# one figure, a window two
figures = {}
for line in open(sys.argv[1]):
    words = line.split()
    if words[2] == "SVG":
        words.append("-")
    label, round_, first, second = words[0], int(words[1]), words[-2], words[-1]
    if round_ >= 1:
        figures.setdefault((label, " ".join(words[2:-2])), []).append((float(first), second))
count = max(len(values) for values in figures.values())
print(f"first use, {count} runs each, ms from the press or click: median [min - max]")
print(f"{'':10}{'':22}{'mapped (file written)':>26}{'painted':>26}")
for (label, what), values in figures.items():
    firsts = [first for first, _ in values]
    seconds = [float(second) for _, second in values if second != "-"]
    cells = [f"{statistics.median(firsts):8.1f} [{min(firsts):6.1f} - {max(firsts):6.1f}]",
             f"{statistics.median(seconds):8.1f} [{min(seconds):6.1f} - {max(seconds):6.1f}]"
             if seconds else ""]
    print(f"{label:10}{what:22}{cells[0]:>26}{cells[1]:>26}")
EOF
    exit 0
fi

for ((round = 0; round < warmup; round++)); do
    for path in "${paths[@]}"; do
        run_once "$path" >/dev/null
    done
done
for ((round = 1; round <= runs; round++)); do
    for i in "${!paths[@]}"; do
        echo "${labels[i]} $round $(run_once "${paths[i]}")" >>"$results"
    done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
[ -z "$raw" ] || cp "$results" "$raw"

python3 - "$results" <<'EOF'
import statistics
import sys

# label round created mapped painted peak-at-mapped peak-at-painted cpu
runs = {}
for line in open(sys.argv[1]):
    label, round_, created, mapped, painted, peak_map, peak_paint, cpu = line.split()
    runs.setdefault(label, {})[int(round_)] = {
        "created ms": float(created), "mapped ms": float(mapped),
        "painted ms": float(painted), "cpu ms to painted": float(cpu),
        "peak MiB at mapped": int(peak_map) / 1024, "peak MiB at painted": int(peak_paint) / 1024}
figures = ["created ms", "mapped ms", "painted ms", "cpu ms to painted", "peak MiB at mapped",
           "peak MiB at painted"]
count = len(runs["bare"])
print(f"{count} interleaved runs each: median [min - max]")
print(f"{'':14}" + "".join(f"{figure:>26}" for figure in figures))
for label, by_round in runs.items():
    cells = []
    for figure in figures:
        values = [run[figure] for run in by_round.values()]
        cells.append(f"{statistics.median(values):8.1f} [{min(values):6.1f} - {max(values):6.1f}]")
    print(f"{label:14}" + "".join(f"{cell:>26}" for cell in cells))
bare = runs["bare"]
for label, by_round in runs.items():
    if label == "bare":
        continue
    print(f"{label} / bare: median of the per-round ratios (ratio of the medians)")
    for figure in figures:
        pairs = [(by_round[r][figure], bare[r][figure]) for r in by_round if r in bare]
        per_round = statistics.median(a / b for a, b in pairs)
        of_medians = statistics.median(a for a, _ in pairs) / statistics.median(b for _, b in pairs)
        print(f"  {figure:22} {per_round:6.3f} ({of_medians:.3f})")
EOF
