#!/usr/bin/env bash
# Drives the real game on a virtual X server and checks how it meets the
# desktop around it:
#   - SIGTERM (kill), SIGINT (Ctrl+C) and SIGHUP each end it as closing the
#     window does: it exits 0 and has written scores.ini on the way out;
#   - so does a signal during the start-up, before the window shows (many
#     runs, every one exits 0);
#   - under a window manager (openbox) the window declares its one size
#     (minimum = maximum size hints, in device pixels), and a maximise request
#     leaves it at that size; at QT_SCALE_FACTOR 1 and 2.
# Exits non-zero on any failure.
#
# Usage: scripts/xvfb-window-check.sh [bin-folder]
#   bin-folder  the folder of pelm-balls (default: build/bin)
# The program runs from temporary copies of the bin folder.
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"

fails=0
check() {  # check <ok 0|1> <what>
  if [ "$1" = 1 ]; then echo "ok   $2"; else echo "FAIL $2"; fails=$((fails + 1)); fi
}

# start <copy-folder>: the game from a fresh copy, with the three signals at
# their defaults whatever this shell inherited (a background job of a script
# starts with SIGINT ignored). Sets pid and win.
start() {
  rm -rf "$1"
  cp -r "$bin" "$1"
  rm -f "$1/scores.ini" "$1/options.ini" "$1/game.ini"
  helper_start env -C "$1" --default-signal=TERM,INT,HUP SDL_AUDIODRIVER=dummy ./pelm-balls >"$1.log" 2>&1
  pid=$helper_pid
  win=""
  for _ in $(seq 600); do
    win=$(xdotool search --onlyvisible --pid "$pid" --name "Шарики" 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
}

# stop_by <signal>: sends it and waits (up to 30 s) for the exit. Sets rc
# (999: still running after 30 s, then killed).
stop_by() {
  kill -"$1" "$pid" 2>/dev/null || true
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    helper_stop "$pid"
    rc=999
  else
    rc=0
    wait "$pid" || rc=$?
    helper_stop "$pid"
  fi
}

bin=${1:-build/bin}
[ -x "$bin/pelm-balls" ] || { echo "xvfb-window-check: no $bin/pelm-balls" >&2; exit 2; }
work=$(mktemp -d)
cleanup_path "$work"
cp -r "$bin" "$work/bin"
bin=$work/bin
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
x_server_start 1400x1300x24

# Ending the program by a signal.
for sig in TERM INT HUP; do
  start "$work/run-$sig"
  check "$([ -n "$win" ] && echo 1 || echo 0)" "SIG$sig: the window is up"
  sleep 2  # the sound output opens right after the window shows
  stop_by "$sig"
  check "$([ "$rc" = 0 ] && echo 1 || echo 0)" "SIG$sig ends the program with 0 (got $rc)"
  saved=0
  grep -q '^9=0' "$work/run-$sig/scores.ini" 2>/dev/null && saved=1
  check "$saved" "SIG$sig: the records were written on the way out"
done

# A signal during the start-up: sent 0 to 225 ms after the game has loaded
# its X11 plugin (so main() runs, not the loader), mostly while the window
# is still being made.
early_runs=30
early_ok=0
early_signals=(TERM INT HUP)
rm -rf "$work/early"
cp -r "$bin" "$work/early"
for i in $(seq 0 $((early_runs - 1))); do
  helper_start env -C "$work/early" --default-signal=TERM,INT,HUP SDL_AUDIODRIVER=dummy ./pelm-balls \
    >>"$work/early.log" 2>&1
  pid=$helper_pid
  for _ in $(seq 1000); do
    grep -q libqxcb "/proc/$pid/maps" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.005
  done
  sleep "$(printf '0.%03d' $((i % 10 * 25)))"
  stop_by "${early_signals[$((i % 3))]}"
  [ "$rc" = 0 ] && early_ok=$((early_ok + 1)) || echo "     run $i: SIG${early_signals[$((i % 3))]} gave $rc"
done
check "$([ "$early_ok" = "$early_runs" ] && echo 1 || echo 0)" \
  "a signal during the start-up ends the program with 0 ($early_ok of $early_runs runs)"

# The window under a window manager.
helper_start openbox --sm-disable >"$work/openbox.log" 2>&1
wm=$helper_pid
for _ in $(seq 100); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done
for scale in 1 2; do
  export QT_SCALE_FACTOR=$scale
  start "$work/wm-$scale"
  w=$((537 * scale))
  h=$((558 * scale))
  if [ -z "$win" ]; then
    check 0 "scale $scale: the window is up"
    continue
  fi
  sleep 2
  hints=$(xprop -id "$win" WM_NORMAL_HINTS)
  min=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
  max=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
  check "$([ "$min" = "${w}x$h" ] && [ "$max" = "${w}x$h" ] && echo 1 || echo 0)" \
    "scale $scale: size hints minimum $min maximum $max, the window's ${w}x$h"
  wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$win")"
  check "$([ "$WIDTH" = "$w" ] && [ "$HEIGHT" = "$h" ] && echo 1 || echo 0)" \
    "scale $scale: after a maximise request the window is ${WIDTH}x$HEIGHT"
  stop_by TERM
done
helper_stop "$wm"
[ "$fails" = 0 ]
