#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one build tree.
#   scripts/build.sh [--sanitize] [--werror] [--target <target>]...
# The tree is build/ (or build-asan/ with --sanitize) under the project root. Without
# --target everything is built (the program, the tests and the benchmarks); with it only
# the named targets and what they need (scripts/run.sh builds only `tervalonda`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
targets=()
while (($#)); do
  case "$1" in
    --sanitize) dir=build-asan; args+=(-DTERVALONDA_SANITIZE=ON -DTERVALONDA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
    --werror) args+=(-DTERVALONDA_WERROR=ON) ;;
    --target)
      if (($# < 2)); then
        echo "--target needs a target name" >&2
        exit 2
      fi
      targets+=(--target "$2")
      shift
      ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done

# Everything but the tree's path goes to stderr, so callers can capture the path while
# compiler messages still reach the log.
cmake -S "$root" -B "$root/$dir" -G Ninja "${args[@]}" >&2
cmake --build "$root/$dir" --parallel "$(nproc)" "${targets[@]}" >&2
echo "$root/$dir"
