#!/usr/bin/env bash
# Input latency under Xvfb: the time from a key event reaching the X server to
# the changed frame in the window (scripts/input_latency.py: XTest sends the
# key, XDamage tells when the window's pixels changed), for the game moving
# its column left and right with its ticks held, and for the empty Qt window
# (bench/floor) repainting one cell on a key. Prints the median and the 99th
# percentile of each. The program must be built with its measuring hooks
# (PELM_TEST_HOOKS, on with the tests).
#
# Usage: scripts/input-latency.sh [bin-folder] [presses]   (default: build/bin, 200)
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"

bin=${1:-build/bin}
presses=${2:-200}
grep -qa PELM_HOLD_TICKS "$bin/pelm-balls" ||
  { echo "input-latency: $bin/pelm-balls has no measuring hooks: build it with -DPELM_TEST_HOOKS=ON" >&2; exit 1; }
work=$(mktemp -d)
cleanup_path "$work"
cp -r "$bin" "$work/bin"
rm -f "$work/bin/scores.ini" "$work/bin/options.ini" "$work/bin/game.ini"
printf '[options]\nmusic=0\nsound=0\n' >"$work/bin/options.ini"
floor="$(cd "$bin/.." && pwd)/bench/floor/pelm_empty_window"
scripts=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
x_server_start 1024x768x24

# measure NAME EXE: starts EXE with its ticks held, waits for "held", finds
# its window and measures.
measure() {
  local name=$1 exe=$2 out="$work/$1.out" window=""
  helper_start env PELM_HOLD_TICKS=1 "$exe" >"$out" 2>/dev/null
  local pid=$helper_pid
  for _ in $(seq 100); do grep -q '^held' "$out" && break; sleep 0.1; done
  grep -q '^held' "$out" || { echo "input-latency: $name never got ready" >&2; exit 1; }
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  [ -n "$window" ] || { echo "input-latency: no window of $name" >&2; exit 1; }
  printf '%-6s ' "$name"
  python3 "$scripts/input_latency.py" "$window" "$presses"
  helper_stop "$pid"
}

cd "$work/bin"
measure game ./pelm-balls
measure floor "$floor"
