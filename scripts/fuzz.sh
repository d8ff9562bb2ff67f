#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every libFuzzer target with clang and runs each in turn.
#   scripts/fuzz.sh [seconds] [target...]     (default 60 s per target, every target)
# A target is a folder of seed inputs, tests/fuzz/seeds/<target>/, named like the fuzz
# executable; tests/fuzz/<target>.options may hold further libFuzzer options (one line).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in "$root"/tests/fuzz/seeds/*/; do
    targets+=("$(basename "$dir")")
  done
fi
"$root/scripts/install-deps.sh"
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTERVALONDA_FUZZ=ON -DTERVALONDA_BUILD_APP=OFF -DTERVALONDA_BUILD_BENCH=OFF \
  -DTERVALONDA_WERROR=ON >/dev/null
build_args=()
for target in "${targets[@]}"; do
  build_args+=(--target "$target")
done
cmake --build "$root/build-fuzz" "${build_args[@]}"

failed=0
for target in "${targets[@]}"; do
  seeds="$root/tests/fuzz/seeds/$target"
  if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
    echo "fuzz.sh: no seed inputs in $seeds; the fuzzer needs them to start from" >&2
    exit 1
  fi
  extra=()
  if [ -f "$root/tests/fuzz/$target.options" ]; then
    read -r -a extra <"$root/tests/fuzz/$target.options"
  fi
  corpus="$root/build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  cp "$seeds"/* "$corpus"/
  log="$root/build-fuzz/$target.log"
  echo "== $target for $seconds s"
  binary=$(find "$root/build-fuzz/tests/fuzz" -type f -name "$target" -perm -u+x | head -n 1)
  set +e
  "$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    "${extra[@]}" "$corpus" >"$log" 2>&1
  status=$?
  set -e
  grep -E 'stat::number_of_executed_units|^Done|ERROR|SUMMARY|DEDUP|misread|out of range|without message' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "$target found a failing input (exit $status); the full log is $log:" >&2
    tail -n 40 "$log" >&2
    failed=1
  fi
done
exit "$failed"
