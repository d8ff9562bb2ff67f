#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the benchmark of the drawing pass (medians of 10 repetitions).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target diagram_bench >/dev/null
QT_QPA_PLATFORM=offscreen "$root/build/bench/diagram_bench" --benchmark_repetitions=10 \
  --benchmark_report_aggregates_only=true "$@"
