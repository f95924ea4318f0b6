#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORMINAZ_BUILD_TESTS=OFF -DTORMINAZ_BUILD_BENCH=OFF > /dev/null
cmake --build build/release --target torminaz
exec build/release/app/torminaz "$@"
