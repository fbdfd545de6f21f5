#!/usr/bin/env bash
# Compares the start-up of two builds of the game under a virtual X server,
# beside the empty Qt window of bench/floor: launch to the first playfield
# frame and the part of it before main(), the three programs launched in turn
# (the order flips each round), so that a busy machine's swings fall on all
# of them alike; then the whole run to the exit after the first frame
# (hyperfine, blocks of each build in the order A B B A). Both programs need
# the measuring hooks (PELM_TEST_HOOKS).
#
# Usage: scripts/start-up-pairs.sh bin-A bin-B [rounds]   (default 40 rounds;
# the empty window is taken from bin-B's build folder)
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"

[ $# -ge 2 ] || { echo "usage: $0 bin-A bin-B [rounds]" >&2; exit 2; }
rounds=${3:-40}
floor=$(cd "$2/.." && pwd)/bench/floor/pelm_empty_window
work=$(mktemp -d)
cleanup_path "$work"
for side in A B; do
  bin=$([ "$side" = A ] && echo "$1" || echo "$2")
  grep -qa PELM_MEASURE_TICKS "$bin/pelm-balls" ||
    { echo "start-up-pairs: $bin/pelm-balls has no measuring hooks" >&2; exit 1; }
  cp -r "$bin" "$work/$side"
  rm -f "$work/$side/scores.ini" "$work/$side/options.ini" "$work/$side/game.ini"
done
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
scripts=$(cd "$(dirname "$0")" && pwd)
x_server_start 1024x768x24

measure() {
  python3 "$scripts/start_up_pairs.py" "$rounds" "$work/A/pelm-balls" "$work/B/pelm-balls" "$floor"
  if command -v hyperfine >/dev/null; then
    echo "== whole run, start to exit after the first frame (30 runs a block) =="
    for side in A B B A; do
      (cd "$work/$side" && hyperfine -N --warmup 3 --runs 30 --export-json "$work/$side.json" \
        'env PELM_EXIT_AFTER_FIRST_FRAME=1 ./pelm-balls' >/dev/null 2>&1 &&
        python3 -c 'import json, statistics, sys
t = [x * 1000 for x in json.load(open(sys.argv[1]))["results"][0]["times"]]
print(f"{sys.argv[2]}: median {statistics.median(t):.1f} ms, range {min(t):.1f}-{max(t):.1f}")' "$work/$side.json" "$side")
    done
  fi
}
measure 2>&1 | grep -v XDG_RUNTIME_DIR
