#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh [--sanitize] [--werror]
# The tree is build/ (or build-asan/ with --sanitize) under the project root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
for a in "$@"; do
  case "$a" in
    --sanitize) dir=build-asan; args+=(-DTERVALONDA_SANITIZE=ON -DTERVALONDA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
    --werror) args+=(-DTERVALONDA_WERROR=ON) ;;
    *) echo "unknown option: $a" >&2; exit 2 ;;
  esac
done

# Everything but the tree's path goes to stderr, so callers can capture the path while
# compiler messages still reach the log.
cmake -S "$root" -B "$root/$dir" -G Ninja "${args[@]}" >&2
cmake --build "$root/$dir" --parallel "$(nproc)" >&2
echo "$root/$dir"
