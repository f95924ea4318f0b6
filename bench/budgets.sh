#!/usr/bin/env bash
# The game's performance budgets, measured side by side in one run under one Xvfb at
# 1280 x 720 (Mesa's software renderer), and printed as one table: each budget, the median
# measured, its ratio to the budget and whether it holds. Exits 1 when one does not.
#
#   cold start to the first drawn title frame   at most 1.5 x a bare SDL2 + GL window, < 300 ms
#   a floor change beyond its fades             < 30 ms   (bench_dungeon_window BM_FloorChange)
#   a full save, a full load                    < 15 ms   (bench_player)
#   game logic of a dungeon / battle frame      < 1.7 ms  (bench_dungeon_frame, bench_battle_frame)
#   a whole dungeon / battle frame              < 16.7 ms (bench_dungeon_window; the floor view
#                                                          alone in bench_floor_view)
#
# The start is bench/startup.sh's median of STARTS runs (15 by default); every benchmark runs
# REPS repetitions (5 by default) and reports the median of them (each repetition's figure is
# the mean of its iterations). Uses the Release build in build/release, building what is
# out of date first.
#
#   bench/budgets.sh [REPS [STARTS]]
set -euo pipefail
cd "$(dirname "$0")/.."

reps=${1:-5}
starts=${2:-15}
build=build/release
benches=(bench_floor_view bench_player bench_dungeon_frame bench_battle_frame bench_dungeon_window)

if [ -z "${BUDGETS_INSIDE:-}" ]; then
  # Always brought up to date: measuring a stale binary would report on other code.
  echo "building Release in $build ..."
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$build" -j4 --target startclock bareclock "${benches[@]}" assets > /dev/null
  BUDGETS_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$reps" "$starts"
fi

out=$(mktemp -d /tmp/budgets-XXXXXX)
trap 'rm -rf "$out"' EXIT

echo "cold start: $starts runs of the game and of the bare window ..."
STARTUP_BENCH_INSIDE=1 bench/startup.sh "$starts" > "$out/startup.txt" || true
read -r bare game < <(sed -n 's/^medians of [0-9]* runs: bare \([0-9.]*\) ms, game \([0-9.]*\) ms.*/\1 \2/p' "$out/startup.txt") || true
if [ -z "${game:-}" ]; then
  cat "$out/startup.txt" >&2
  echo "the start was not measured" >&2
  exit 1
fi

# One benchmark binary's chosen benchmarks, REPS times; the JSON report goes to OUT/NAME.json.
run() {
  local name=$1 filter=$2
  echo "$name: $filter, $reps repetitions ..."
  "$build/bench/$name" --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true --benchmark_out="$out/$name.json" --benchmark_out_format=json \
    > "$out/$name.txt" 2>&1 || { cat "$out/$name.txt" >&2; echo "$name failed" >&2; exit 1; }
}
run bench_player '^BM_Player(ReadFullSave|StoreAndWrite)$'
run bench_dungeon_frame '^BM_DungeonWalkingFrame$'
run bench_battle_frame '^BM_BattleFrame$'
run bench_floor_view '^BM_(PrepareLargestFloor|DungeonFrame)(/|$)'
run bench_dungeon_window '^BM_(FloorChange|DungeonSceneFrame|BattleSceneFrame)(/|$)'

# The medians as "benchmark figure value" lines: the time per iteration in ms ("time") and
# every counter. Google Benchmark writes one key per line, each run an object of its own.
awk '
  /^ *\{ *$/ { name = ""; median = 0; delete f; next }
  /"name":/ { name = $0; sub(/.*"name": *"/, "", name); sub(/".*/, "", name) }
  /"aggregate_name": *"median"/ { median = 1 }
  /^ *"[A-Za-z_]+": *-?[0-9.eE+-]+,?$/ {
    key = $1; gsub(/[":]/, "", key); val = $2; sub(/,$/, "", val); f[key] = val
  }
  /"time_unit":/ { unit = $2; gsub(/[",]/, "", unit) }
  /^ *\},?$/ {
    if (median && name != "") {
      sub(/_median$/, "", name); sub(/\/real_time$/, "", name)
      scale = unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1
      printf "%s time %.6f\n", name, f["real_time"] * scale
      for (k in f) if (k ~ /_ms$|^fps$|^side$/) printf "%s %s %s\n", name, k, f[k]
    }
    name = ""; median = 0
  }
' "$out"/*.json > "$out/figures.txt"

# Every figure the table and the parts below it need, checked before anything is printed.
for want in "BM_FloorChange time" "BM_FloorChange leave_ms" "BM_FloorChange replace_ms" "BM_FloorChange start_ms" \
  "BM_FloorChange first_draw_ms" "BM_PlayerStoreAndWrite time" "BM_PlayerReadFullSave time" \
  "BM_DungeonWalkingFrame time" "BM_BattleFrame time" "BM_DungeonSceneFrame time" "BM_DungeonSceneFrame logic_ms" \
  "BM_DungeonFrame time" "BM_DungeonFrame logic_ms" "BM_BattleSceneFrame time" "BM_BattleSceneFrame logic_ms" \
  "BM_PrepareLargestFloor time" "BM_PrepareLargestFloor generation_ms" "BM_PrepareLargestFloor view_ms" \
  "BM_PrepareLargestFloor store_ms"; do
  if ! grep -q "^$want " "$out/figures.txt"; then
    for b in "${benches[@]}"; do [ -f "$out/$b.txt" ] && cat "$out/$b.txt" >&2; done
    echo "no median of $want in the benchmarks' reports" >&2
    exit 1
  fi
done
figure() { awk -v b="$1" -v k="$2" '$1 == b && $2 == k { print $3; exit }' "$out/figures.txt"; }

rows="$out/rows.txt"
: > "$rows"
# row LABEL MEASURED_MS BUDGET_MS: the ratio and the verdict follow.
row() { echo "$1|$2|$3" >> "$rows"; }
row "floor change beyond its fades" "$(figure BM_FloorChange time)" 30
row "full save (store all, write)" "$(figure BM_PlayerStoreAndWrite time)" 15
row "full load (read, parse)" "$(figure BM_PlayerReadFullSave time)" 15
row "dungeon frame, game logic" "$(figure BM_DungeonWalkingFrame time)" 1.7
row "battle frame, game logic" "$(figure BM_BattleFrame time)" 1.7
row "dungeon frame, whole scene" "$(figure BM_DungeonSceneFrame time)" 16.7
row "dungeon frame, floor view only" "$(figure BM_DungeonFrame time)" 16.7
row "battle frame, whole scene" "$(figure BM_BattleSceneFrame time)" 16.7

echo
awk -F'|' -v bare="$bare" -v game="$game" -v reps="$reps" -v starts="$starts" '
  BEGIN {
    printf "%-32s %-24s %10s %7s  %s\n", "budget", "", "measured", "ratio", "holds"
    ratio = game / bare; ok = ratio <= 1.5 && game < 300; fails += !ok
    printf "%-32s %-24s %7.1f ms %7.2f  %s\n", "cold start to the title frame", "<= 1.5 x bare, < 300 ms", game, ratio,
           ok ? "yes" : "NO"
    printf "%-32s %-24s %7.1f ms\n", "  the bare SDL2 + GL window", "", bare
  }
  {
    ratio = $2 / $3; ok = $2 < $3; fails += !ok
    printf "%-32s %-24s %7.2f ms %7.2f  %s\n", $1, "< " $3 " ms", $2, ratio, ok ? "yes" : "NO"
  }
  END {
    printf "\nmedians of %d starts and of %d repetitions of each benchmark; ratio = measured / budget\n", starts, reps
    printf "(for the start, game / bare). %s\n", fails ? fails " budget(s) exceeded." : "Every budget holds."
    exit fails ? 1 : 0
  }
' "$rows" && status=0 || status=$?

echo
echo "the parts (medians, ms):"
printf '  floor change: leaving the old floor (end, full save) %.2f, replacing the scene %.2f,\n' \
  "$(figure BM_FloorChange leave_ms)" "$(figure BM_FloorChange replace_ms)"
printf '    the new scene'\''s start (generation, view, full save) %.2f, its first drawn frame %.2f\n' \
  "$(figure BM_FloorChange start_ms)" "$(figure BM_FloorChange first_draw_ms)"
printf '  the largest floor'\''s preparation alone %.2f: generation %.2f, view %.2f, storing the grid %.3f\n' \
  "$(figure BM_PrepareLargestFloor time)" "$(figure BM_PrepareLargestFloor generation_ms)" \
  "$(figure BM_PrepareLargestFloor view_ms)" "$(figure BM_PrepareLargestFloor store_ms)"
printf '  the step inside the whole frames: dungeon %.2f, floor view only %.2f, battle %.2f\n' \
  "$(figure BM_DungeonSceneFrame logic_ms)" "$(figure BM_DungeonFrame logic_ms)" "$(figure BM_BattleSceneFrame logic_ms)"
exit "$status"
