#!/usr/bin/env bash
# The long soak: 1,000,000 frames in the sanitizer build, as four supervisors of 250,000 frames
# each, side by side, with their own seeds and data folders (three begin from the soak's
# starting save, one from a new game). Prints each one's figures and the sums; fails when any
# supervisor fails. Build first:
#   cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORMINAZ_SANITIZE=ON -DTORMINAZ_BUILD_BENCH=OFF
#   cmake --build build/sanitize --target soak
# Usage: tools/soak/long.sh [BUILD_DIR] [FRAMES_EACH]
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/sanitize}
frames=${2:-250000}
soak="$build/tools/soak/soak"
[ -x "$soak" ] || { echo "long.sh: no $soak; build the target soak first" >&2; exit 2; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

out=$(mktemp -d "${TMPDIR:-/tmp}/torminaz-long-soak.XXXXXX")
start=$(date +%s)
pids=()
for seed in 1 2 3 4; do
  extra=()
  [ "$seed" = 4 ] && extra=(--new-game)
  "$soak" --frames "$frames" --seed "$seed" --kill-every 1500:4500 --data-dir "$out/data-$seed" "${extra[@]}" \
    > "$out/soak-$seed.txt" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
done
for seed in 1 2 3 4; do
  echo "---- seed $seed"
  cat "$out/soak-$seed.txt"
done
echo "---- all four ($(( $(date +%s) - start )) s)"
for figure in "frames played" "lives (starts)" "kills" "saves checked" "starts checked" "unreadable saves" \
              "mismatches" "invariant breaks" "crashes" "quits"; do
  sum=$(grep -h "^  $figure " "$out"/soak-*.txt | awk -v n=${#figure} '{ print substr($0, 3 + n) }' |
        awk '{ s += $1 } END { print s + 0 }')
  printf '  %-17s %s\n' "$figure" "$sum"
done
if [ "$status" = 0 ]; then
  rm -rf "$out"
  echo "long soak: passed"
else
  echo "long soak: FAILED (outputs and data folders kept in $out)"
fi
exit "$status"
