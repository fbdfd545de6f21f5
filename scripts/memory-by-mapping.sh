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
. "$(dirname "$0")/lib/scratch-bin.sh"

bin=${1:-build/bin}
scratch_bin memory-by-mapping "$bin"
work=$scratch_dir
build=$(cd "$bin/.." && pwd)
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} QT_XCB_NO_MITSHM=1
x_server_start 1024x768x24
python3 "$(dirname "$0")/memory_by_mapping.py" "$work/bin/pelm-balls" "$build/bench/floor/pelm_empty_window" 2>&1 |
  grep -v XDG_RUNTIME_DIR
