#!/usr/bin/env bash
# The cold-start budget: starts the game to its first drawn title frame (tools/startclock)
# and a bare SDL2 program that opens a 1280 x 720 OpenGL 3.3 window, clears and swaps once
# (tools/bareclock), each N times (15 by default), interleaved under one Xvfb, and prints
# the medians, their ratio and whether the game holds the budget: at most 1.5 times the
# bare program and under 300 ms. Exits 1 when it does not. Uses the Release build in
# build/release, building it first only when the two clocks are missing.
#
#   bench/startup.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-15}
build=build/release
game=$build/tools/startclock/startclock
bare=$build/tools/bareclock/bareclock
max_ratio=1.5
max_ms=300

if [ -z "${STARTUP_BENCH_INSIDE:-}" ]; then
  if [ ! -x "$game" ] || [ ! -x "$bare" ]; then
    echo "building Release in $build ..."
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build "$build" -j4 --target startclock bareclock assets > /dev/null
  fi
  STARTUP_BENCH_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$runs"
fi

# One run of a clock: its total in milliseconds ("run 1: 123.4 ms ...").
one() { "$@" 2> /dev/null | sed -n 's/^run 1: \([0-9.]*\) ms.*/\1/p'; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

bare_times=()
game_times=()
for ((i = 1; i <= runs; i++)); do
  b=$(one "$bare" 1)
  g=$(one "$game" TitleScene 1)
  if [ -z "$b" ] || [ -z "$g" ]; then
    echo "run $i: a clock did not finish (bare '${b}', game '${g}')" >&2
    exit 1
  fi
  bare_times+=("$b")
  game_times+=("$g")
  printf 'run %2d: bare %6.1f ms   game %6.1f ms\n' "$i" "$b" "$g"
done

bare_median=$(printf '%s\n' "${bare_times[@]}" | median)
game_median=$(printf '%s\n' "${game_times[@]}" | median)
awk -v b="$bare_median" -v g="$game_median" -v n="$runs" -v r="$max_ratio" -v m="$max_ms" 'BEGIN {
  ratio = g / b
  printf "medians of %d runs: bare %.1f ms, game %.1f ms, ratio %.2f\n", n, b, g, ratio
  ok = ratio <= r && g < m
  printf "budget (at most %.1f times the bare program and under %d ms): %s\n", r, m, ok ? "holds" : "exceeded"
  exit ok ? 0 : 1
}'
