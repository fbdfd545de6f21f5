#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh game
# A first build for playing leaves the tests and benchmarks out (their
# libraries come with the test command, which turns them on again).
first=()
[ -f build/CMakeCache.txt ] || first=(-DPELM_BUILD_TESTS=OFF -DPELM_BUILD_BENCH=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${first[@]}" >/dev/null
cmake --build build -j "$(nproc)" --target pelm-balls
exec build/bin/pelm-balls "$@"
