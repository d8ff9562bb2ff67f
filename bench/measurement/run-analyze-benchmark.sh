#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's speed and memory on a CSV `time,u,i` of 10 million rows (about 370 MB):
# `tervalonda --analyze` to H = 50 against `wc -l` on the same file in the page cache and
# against pandas' read_csv plus numpy's FFT, all in one run; its peak memory against the
# samples as doubles plus 64 MB; and the reading and the analysis timed apart.
#   bench/measurement/run-analyze-benchmark.sh [build directory] [rows]
# The build directory (default build/) must have the program (TERVALONDA_BUILD_APP=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
rows=${2:-10000000}
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import numpy, pandas' ||
    { echo "pandas and numpy are needed (python3-pandas, python3-numpy)" >&2; exit 1; }

cmake --build "$build" --target tervalonda make_benchmark_csv analyze_file_timing >&2

# The file needs about 37 bytes a row, the programs' output nothing worth counting.
need_kb=$((rows * 40 / 1024 + 102400))
free_kb=$(df --output=avail -k /tmp | tail -n 1)
if [ "$free_kb" -lt "$need_kb" ]; then
    echo "/tmp has $((free_kb / 1024)) MB free, the file needs $((need_kb / 1024)) MB" >&2
    exit 1
fi
dir=$(mktemp -d /tmp/tervalonda-benchmark.XXXXXX)
trap 'rm -rf "$dir"' EXIT
file=$dir/bench.csv
"$build/bench/measurement/make_benchmark_csv" "$file" "$rows"
cat "$file" >/dev/null # into the page cache

# Median wall-clock seconds of RUNS runs of a command (its output discarded).
median_seconds() { # <runs> <command>...
    local runs=$1 k start end
    shift
    local times=()
    for ((k = 0; k < runs; k++)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=("$((end - start))")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.3f", t[int((NR + 1) / 2)] / 1e9 }'
}

program=$build/app/tervalonda
wc_s=$(median_seconds 7 wc -l "$file")
analyze_s=$(median_seconds 5 env -u DISPLAY "$program" --analyze "$file" --harmonics 50)
pandas_s=$(median_seconds 3 "$python" -c '
import sys
import numpy as np
import pandas as pd
frame = pd.read_csv(sys.argv[1])
np.fft.rfft(frame["u"].to_numpy())
np.fft.rfft(frame["i"].to_numpy())
' "$file")
peak_kb=$( { /usr/bin/time -f '%M' env -u DISPLAY "$program" --analyze "$file" >/dev/null; } 2>&1 | tail -n 1)
split=$("$build/bench/measurement/analyze_file_timing" "$file")

bytes=$(stat -c %s "$file")
samples_mb=$((rows * 3 * 8 / 1000000))
awk -v rows="$rows" -v bytes="$bytes" -v wc="$wc_s" -v an="$analyze_s" -v pd="$pandas_s" \
    -v peak="$peak_kb" -v samples="$samples_mb" -v apart="$split" 'BEGIN {
    printf "file: %d rows, %.0f MB\n", rows, bytes / 1e6
    printf "wc -l:                    %7.3f s (%.2f GB/s)\n", wc, bytes / wc / 1e9
    printf "tervalonda --analyze H=50: %6.3f s = %.1f x wc -l (target <= 8)\n", an, an / wc
    printf "pandas read_csv + numpy FFT: %4.3f s = %.1f x tervalonda (target >= 5)\n", pd, pd / an
    printf "peak memory: %.0f MB; samples as doubles %d MB + 64 MB = %d MB\n", peak / 1024, samples, samples + 64
    printf "apart (one run): %s\n", apart
}'
