#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh game
# A first build for playing leaves the tests, the benchmarks and the test
# hooks out (the test command turns them on again).
first=()
[ -f build/CMakeCache.txt ] || first=(-DPELM_BUILD_TESTS=OFF -DPELM_BUILD_BENCH=OFF -DPELM_TEST_HOOKS=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${first[@]}" >/dev/null
cmake --build build -j "$(nproc)" --target pelm-balls
exec build/bin/pelm-balls "$@"
