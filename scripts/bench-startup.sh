#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up benchmark: the program against a one-label Qt window of the same outer size,
# started in turn (A B A B ...) on one virtual X display with a window manager. For each run
# it takes, counted from the exec: the time until the top-level window is mapped and until
# the program's first drawing covers it, and the peak resident memory at those two points
# (the program is stopped there and killed, so nothing later counts). It prints the medians,
# their spread and the ratios program / one-label window: the median of the ratios of the
# runs side by side, and the ratio of the medians.
#   scripts/bench-startup.sh [-n RUNS] [--warmup RUNS] [--program PATH] [--bare PATH]
#                            [--watch PATH] [--also LABEL=PATH]... [--raw FILE]
# Without --program, --bare and --watch it builds tervalonda, startup_bare_window and
# startup_watch in build/. --also adds more programs to each round (a changed build to hold
# against the program), each reported against the one-label window as well.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

runs=20
warmup=2
program=
bare=
watch=
raw=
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
    --also)
        extra_labels+=("${2%%=*}")
        extra_paths+=("${2#*=}")
        shift
        ;;
    -h | --help)
        sed -n '3,15p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
    shift
done

if [ -z "$program" ] || [ -z "$bare" ] || [ -z "$watch" ]; then
    "$root/scripts/install-deps.sh"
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
poll 100 grep -qx '[0-9][0-9]*' "$work/display" || {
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
labels=(program "${extra_labels[@]}" bare)
paths=("$program" "${extra_paths[@]}" "$bare")

run_once() { # <path>: one line from startup_watch
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$work/runtime" "$watch" -- "$1" 2>>"$work/programs.log"
}

echo "display $DISPLAY with openbox; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$watch" --latency 200
for ((round = 0; round < warmup; round++)); do
    for path in "${paths[@]}"; do
        run_once "$path" >/dev/null
    done
done
results="$work/runs"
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

# label round created mapped painted peak-at-mapped peak-at-painted
runs = {}
for line in open(sys.argv[1]):
    label, round_, created, mapped, painted, peak_map, peak_paint = line.split()
    runs.setdefault(label, {})[int(round_)] = {
        "created ms": float(created), "mapped ms": float(mapped),
        "painted ms": float(painted), "peak MiB at mapped": int(peak_map) / 1024,
        "peak MiB at painted": int(peak_paint) / 1024}
figures = ["created ms", "mapped ms", "painted ms", "peak MiB at mapped", "peak MiB at painted"]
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
