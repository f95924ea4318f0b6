#!/usr/bin/env bash
# The long runs that prove the game, one after another where they would disturb each other:
#   1. bench/budgets.sh: every performance budget, side by side, on a quiet machine;
#   2. then together: the play bot on seeds 1..10 with its balance report
#      (tools/playbot/balance.sh), the soak of 1,000,000 frames under the sanitizers with
#      real kills (tools/soak/long.sh), and each fuzz target of the readers for 10 minutes
#      (fuzz/run.sh 600).
# Builds what they need (Release in build/release, the sanitizer build in build/sanitize,
# the fuzz build in build/fuzz), writes each run's output to one folder and prints a summary;
# exits 1 when any run failed.
#
#   scripts/long-runs.sh [OUTPUT_FOLDER]
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
out=${1:-$(mktemp -d "${TMPDIR:-/tmp}/torminaz-long-runs.XXXXXX")}
mkdir -p "$out"
jobs=$(nproc)

echo "building Release and the sanitizer build ..."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null &&
  cmake --build build/release -j "$jobs" > "$out/build-release.log" 2>&1 ||
  { tail -n 30 "$out/build-release.log"; exit 1; }
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORMINAZ_SANITIZE=ON -DTORMINAZ_BUILD_BENCH=OFF > /dev/null &&
  cmake --build build/sanitize -j "$jobs" --target soak > "$out/build-sanitize.log" 2>&1 ||
  { tail -n 30 "$out/build-sanitize.log"; exit 1; }

declare -A status
echo "budgets ..."
bench/budgets.sh > "$out/budgets.txt" 2>&1
status[budgets]=$?

echo "play bot, soak and fuzz targets, side by side ..."
OUT="$out/balance" tools/playbot/balance.sh build/release > "$out/balance.txt" 2>&1 &
bot=$!
tools/soak/long.sh build/sanitize > "$out/soak.txt" 2>&1 &
soak=$!
fuzz/run.sh 600 > "$out/fuzz.txt" 2>&1 &
fuzz=$!
wait $bot; status[balance]=$?
wait $soak; status[soak]=$?
wait $fuzz; status[fuzz]=$?

failed=0
for run in budgets balance soak fuzz; do
  echo
  echo "== $run (exit ${status[$run]}): $out/$run.txt"
  cat "$out/$run.txt"
  [ "${status[$run]}" -eq 0 ] || failed=1
done
exit $failed
