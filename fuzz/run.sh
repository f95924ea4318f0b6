#!/usr/bin/env bash
# fuzz/run.sh SECONDS [TARGET...]
#
# Builds the libFuzzer targets of the readers with clang into build/fuzz, lays a fresh copy of
# each target's seed corpus there and runs the targets (all of them, or those named) side by
# side for SECONDS each. Prints one line per target (runs, coverage, corpus); exits non-zero
# when the build or the layer check fails or any target crashed, leaked, ran out of time or
# memory, naming the target, its crash file and its log. JOBS sets the build's parallelism.
set -euo pipefail

usage() {
  echo "usage: fuzz/run.sh SECONDS [TARGET...]   (targets: ${all_targets[*]})" >&2
  exit 2
}

all_targets=(fuzz_save_loader fuzz_data_tables fuzz_event_script fuzz_howto_page)
[[ $# -ge 1 && $1 =~ ^[0-9]+$ && $1 -gt 0 ]] || usage
seconds=$1
shift
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  [[ " ${all_targets[*]} " == *" $t "* ]] || usage
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/fuzz"
jobs=${JOBS:-$(nproc)}
mkdir -p "$build"

# ---- build: clang, with coverage and sanitizers, only what the targets need
log="$build/build.log"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Fuzz \
         -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" -DTORMINAZ_FUZZ=ON \
         -DTORMINAZ_BUILD_TESTS=OFF -DTORMINAZ_BUILD_BENCH=OFF &&
       cmake --build "$build" -j "$jobs" --target fuzz_targets layercheck; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "fuzz: the build failed; the whole log is $log" >&2
  exit 1
fi
# The fuzz targets' includes against their links, as the layer check of the tests does.
if ! "$build/tools/layercheck/layercheck" "$root" --libraries "$build/layercheck/libraries.txt" >"$build/layercheck.log"; then
  cat "$build/layercheck.log" >&2
  exit 1
fi

# ---- seed corpora, copied afresh into build/fuzz/corpus/TARGET
data="$root/assets/data"
seed() {
  local target=$1 dir="$build/corpus/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  case $target in
    fuzz_save_loader)
      TMPDIR="$build/tmp" "$build/fuzz/make_save_seeds" "$dir" ;;
    fuzz_data_tables)
      # The first byte picks the table, in the order of fuzz_data_tables.cpp.
      local tables=(memorydata itemdata equipdata enemydata floordata
        charabasedata_lume charabasedata_vekkel charabasedata_zelbra charabasedata_tarvessa charabasedata_qorwen
        charabasedata_bexoli charabasedata_dravix charabasedata_morqetta charabasedata_perumo charabasedata_pinkzelbra)
      local i
      for i in "${!tables[@]}"; do
        { printf "\\$(printf %03o "$i")"; cat "$data/${tables[$i]}.txt"; } >"$dir/${tables[$i]}"
      done ;;
    fuzz_event_script) cp "$data"/event/*.txt "$dir"/ ;;
    fuzz_howto_page) cp "$data"/howto/*.txt "$dir"/ ;;
  esac
}

max_len() {
  case $1 in
    fuzz_save_loader) echo 262144 ;;  # a save of the deepest floor with its items
    fuzz_data_tables) echo 65536 ;;
    *) echo 16384 ;;
  esac
}

mkdir -p "$build/tmp" "$build/logs"
pids=()
for t in "${targets[@]}"; do
  seed "$t"
  rm -rf "$build/crashes/$t"
  mkdir -p "$build/crashes/$t"
  (cd "$build/tmp" && TMPDIR="$build/tmp" exec "$build/fuzz/$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" \
     -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$build/crashes/$t/" \
     "$build/corpus/$t" >"$build/logs/$t.log" 2>&1) &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  log="$build/logs/$t.log"
  files=$(find "$build/corpus/$t" -type f | wc -l)
  bytes=$(du -sk "$build/corpus/$t" | cut -f1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  if [[ $status -eq 0 ]]; then
    echo "$t: ${runs:-?} runs, coverage ${cov:-?} edges ${ft:-?} features, corpus $files files ${bytes} KiB"
  else
    failed=1
    crash=$(find "$build/crashes/$t" -type f ! -name 'slow-unit-*' | head -n 1)
    # The target's own complaint, else the sanitizer's or libFuzzer's first word on it.
    why=$(grep -m 1 -E "^$t: " "$log" || grep -m 1 -E 'runtime error|ERROR:' "$log" || true)
    echo "$t: FAILED (exit $status) after ${runs:-?} runs: ${why:-see the log}" >&2
    echo "  crash file: ${crash:-none written}; log: $log" >&2
  fi
done
exit $failed
