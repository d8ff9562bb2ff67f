#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the entry reader's fuzz target with clang and runs it.
#   scripts/fuzz.sh [seconds]     (default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
seeds="$root/tests/fuzz/seeds"
if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
  echo "fuzz.sh: no seed inputs in $seeds; the fuzzer needs them to start from" >&2
  exit 1
fi
"$root/scripts/install-deps.sh"
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTERVALONDA_FUZZ=ON -DTERVALONDA_BUILD_APP=OFF -DTERVALONDA_BUILD_BENCH=OFF \
  -DTERVALONDA_WERROR=ON >/dev/null
cmake --build "$root/build-fuzz" --target entry_reader_fuzzer
corpus="$root/build-fuzz/entry-corpus"
mkdir -p "$corpus"
cp "$seeds"/* "$corpus"/
log="$root/build-fuzz/fuzz.log"
set +e
"$root/build-fuzz/tests/fuzz/entry_reader_fuzzer" -max_total_time="$seconds" -max_len=256 \
  -print_final_stats=1 "$corpus" >"$log" 2>&1
status=$?
set -e
grep -E 'stat::number_of_executed_units|^Done|ERROR|SUMMARY|DEDUP|misread|out of range|without message' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "The fuzzer found a failing input (exit $status); the full log is $log:" >&2
  tail -n 40 "$log" >&2
fi
exit "$status"
