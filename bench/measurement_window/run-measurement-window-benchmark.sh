#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The measurement window on the command line's benchmark file (`time,u,i`, 10 million rows,
# about 370 MB, made in /tmp and removed afterwards): the engine alone, opening to a painted
# window with the longest stall of the event loop, and repaints at sizes up to 4K.
#   bench/measurement_window/run-measurement-window-benchmark.sh [build directory] [rows]
# Targets: window shown within the engine's time + 0.5 s; no stall over 100 ms; every
# repaint within 16 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
rows=${2:-10000000}

cmake --build "$build" --target make_benchmark_csv measurement_window_bench >&2

need_kb=$((rows * 40 / 1024 + 102400))
free_kb=$(df --output=avail -k /tmp | tail -n 1)
if [ "$free_kb" -lt "$need_kb" ]; then
    echo "/tmp has $((free_kb / 1024)) MB free, the file needs $((need_kb / 1024)) MB" >&2
    exit 1
fi
dir=$(mktemp -d /tmp/tervalonda-window-benchmark.XXXXXX)
trap 'rm -rf "$dir"' EXIT
file=$dir/bench.csv
"$build/bench/measurement/make_benchmark_csv" "$file" "$rows"
cat "$file" >/dev/null # into the page cache

QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LC_ALL=C.UTF-8 \
    "$build/bench/measurement_window/measurement_window_bench" "$file" \
    --benchmark_counters_tabular=true
