#!/usr/bin/env bash
# Measures the real program on a virtual X server: start-up to the first
# playfield frame, peak memory, and the mean tick period at several intervals
# with the real repaint; then (scripts/measure_window.py) the idle, paint,
# close, memory and start-up figures beside an empty Qt window's, as ratios.
# Runs from a temporary copy of the bin folder. The program must be built with
# its measuring hooks (PELM_TEST_HOOKS, on with the tests). Best on a Release build:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DPELM_TEST_HOOKS=ON && cmake --build build-rel -j 3
#   scripts/measure-window.sh build-rel/bin
#
# Usage: scripts/measure-window.sh [bin-folder]   (default: build/bin; the
# benchmarks are taken from the build folder that holds it)
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"
. "$(dirname "$0")/lib/scratch-bin.sh"
. "$(dirname "$0")/lib/sound-server.sh"

bin=${1:-build/bin}
scratch_bin measure-window "$bin"
work=$scratch_dir
unset QT_QPA_PLATFORM
build=$(cd "$bin/.." && pwd)
scripts=$(cd "$(dirname "$0")" && pwd)
x_server_start 1024x768x24
# The rows beside the floors run on SDL's silent driver, which gives the game
# one sound output; the music's and the effects' own outputs show on a sound
# server, measured after them when PulseAudio is installed (scripts/setup.sh
# sound).
sound=no
if command -v pulseaudio >/dev/null && sound_server_start; then sound=yes; fi

measure() {
  cd "$work/bin"
  export SDL_AUDIODRIVER=dummy
  echo "== start-up to first frame (5 runs after one warm-up) =="
  PELM_EXIT_AFTER_FIRST_FRAME=1 ./pelm-balls >/dev/null
  for _ in 1 2 3 4 5; do PELM_EXIT_AFTER_FIRST_FRAME=1 ./pelm-balls; done
  echo "== peak memory =="
  /usr/bin/time -v env PELM_EXIT_AFTER_FIRST_FRAME=1 ./pelm-balls 2>&1 | grep -E "Maximum resident"
  if command -v hyperfine >/dev/null; then
    echo "== whole run, start to exit after the first frame =="
    hyperfine -N --warmup 2 --runs 15 'env PELM_EXIT_AFTER_FIRST_FRAME=1 ./pelm-balls' 2>&1 | grep -E "Time|Range"
  fi
  echo "== tick period =="
  for run in 200,20 20,200 5,500 2,1000 2,1000; do PELM_MEASURE_TICKS=$run ./pelm-balls; done
  echo "== beside the floors =="
  python3 "$scripts/measure_window.py" "$work/bin" "$build/bench/floor/pelm_empty_window" \
    "$build/bench/render/pelm_render_bench"
  echo "== the sound outputs on a sound server =="
  if [ "$sound" = yes ]; then
    SDL_AUDIODRIVER=pulseaudio python3 "$scripts/measure_sound.py" "$work/bin"
  else
    echo "(no pulseaudio here: bash scripts/setup.sh sound installs it)"
  fi
}
measure 2>&1 | grep -v XDG_RUNTIME_DIR
