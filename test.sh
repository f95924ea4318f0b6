#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test (those that
# need a display under Xvfb). With CI=true the tests also run under the address and
# undefined-behaviour sanitizers, and each fuzz target of the readers runs for 30 seconds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" > /dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j "$jobs" ${CTEST_EXTRA:-})
}

run_suite build/debug -DCMAKE_BUILD_TYPE=Debug

if [ "${CI:-}" = "true" ]; then
  # The display tests run here too; leaks inside the foreign libraries listed in
  # tests/lsan.supp are not reported, every other leak is.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTORMINAZ_SANITIZE=ON -DTORMINAZ_BUILD_BENCH=OFF

  # The readers' fuzz targets, built with clang (their own build in build/fuzz).
  env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LSAN_OPTIONS fuzz/run.sh 30
fi
