#!/usr/bin/env bash
# Measures the game's sound outputs on a real sound server: a private
# PulseAudio with a silent sink (scripts/lib/sound-server.sh; installed by
# scripts/setup.sh sound when absent), under Xvfb. Prints the CPU and the
# wake-ups paused and in play with the music on and off, and the threads that
# wake (scripts/measure_sound.py); then, given the effect latency bench, the
# time from an effect's Play to its sound leaving the output. SDL's silent
# driver, which the tests and scripts/measure-window.sh use, gives one device
# only, so the effects' own output shows only here. The program must be built
# with its measuring hooks (PELM_TEST_HOOKS, on with the tests).
#
# Usage: scripts/measure-sound.sh [bin-folder] [latency-bench]
#   (default: build/bin and build/bench/media/pelm_effect_latency_bench)
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"
. "$(dirname "$0")/lib/scratch-bin.sh"
. "$(dirname "$0")/lib/sound-server.sh"

bin=${1:-build/bin}
bench=${2:-$(cd "$bin/.." && pwd)/bench/media/pelm_effect_latency_bench}
scratch_bin measure-sound "$bin"
work=$scratch_dir
unset QT_QPA_PLATFORM
scripts=$(cd "$(dirname "$0")" && pwd)
x_server_start 1024x768x24
sound_server_start

measure() {
  echo "== sound outputs on PulseAudio (null sink) =="
  python3 "$scripts/measure_sound.py" "$work/bin"
  if [ -x "$bench" ]; then
    echo "== an effect's Play to its sound leaving the output =="
    "$bench" --benchmark_counters_tabular=true 2>&1 | grep -E "^BM_|^Benchmark"
  fi
}
measure 2>&1 | grep -v XDG_RUNTIME_DIR
