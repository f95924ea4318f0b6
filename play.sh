#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed to the game.
# The build is quiet: its output goes to build/release/build.log and is shown only when the
# build fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
mkdir -p build/release
log=build/release/build.log
if [ ! -x build/release/app/torminaz ]; then
  echo "Building the game (the first time takes a few minutes)..."
fi
if ! { cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORMINAZ_BUILD_TESTS=OFF -DTORMINAZ_BUILD_BENCH=OFF &&
       cmake --build build/release --target torminaz; } > "$log" 2>&1; then
  cat "$log" >&2
  echo "play.sh: the build failed; its output is above and in $log" >&2
  exit 1
fi
exec build/release/app/torminaz "$@"
