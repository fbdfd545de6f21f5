#!/usr/bin/env bash
# The paused game's private dirty memory beside the empty Qt window's, by
# mapping group (heap, malloc's thread arenas, thread stacks, anonymous maps,
# each shared object), medians of a few runs (PELM_MEASURE_RUNS, default 5),
# under Xvfb, from a temporary copy of the bin folder, MIT-SHM off for both as
# the game sets it. See scripts/memory_by_mapping.py.
#
# Usage: scripts/memory-by-mapping.sh [bin-folder]   (default: build/bin; the
# empty window is taken from the build folder that holds it)
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"

bin=${1:-build/bin}
grep -qa PELM_MEASURE_IDLE "$bin/pelm-balls" ||
  { echo "memory-by-mapping: $bin/pelm-balls has no measuring hooks: build it with -DPELM_TEST_HOOKS=ON" >&2; exit 1; }
work=$(mktemp -d)
cleanup_path "$work"
cp -r "$bin" "$work/bin"
# The fresh copy's pages are dirty in the page cache until written back, and
# /proc/PID/smaps counts a mapped dirty file page as private dirty: write them first.
sync "$work/bin/pelm-balls"
rm -f "$work/bin/scores.ini" "$work/bin/options.ini" "$work/bin/game.ini"
build=$(cd "$bin/.." && pwd)
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} QT_XCB_NO_MITSHM=1
x_server_start 1024x768x24
python3 "$(dirname "$0")/memory_by_mapping.py" "$work/bin/pelm-balls" "$build/bench/floor/pelm_empty_window" 2>&1 |
  grep -v XDG_RUNTIME_DIR
