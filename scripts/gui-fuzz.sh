#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random user actions against the real window (offscreen), for as long as asked: clicks,
# right clicks and context menus, typed and pasted entries, keys, files opened, dropped and
# saved (in a home of the run's own, never the user's), and every dialog dismissed
# at random, with the window's invariants checked after each action.
#   scripts/gui-fuzz.sh [--sanitize] [actions] [seed]   (100000 actions, a seed from the clock)
# A failure names the seed and the action; the same seed run up to that action with --trace
# replays it step by step:  <build>/tests/app/random_gui_test --seed S --steps N --trace
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_args=(--werror)
if [ "${1:-}" = "--sanitize" ]; then
  build_args+=(--sanitize)
  shift
fi
steps=${1:-100000}
seed=${2:-$(date +%s)}
"$root/scripts/install-deps.sh"
dir=$("$root/scripts/build.sh" "${build_args[@]}" --target random_gui_test | tail -n 1)
echo "random GUI test: seed $seed, $steps actions"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/app/offscreen-full-hd.json" LC_ALL=C.UTF-8 \
  "$dir/tests/app/random_gui_test" --seed "$seed" --steps "$steps"
