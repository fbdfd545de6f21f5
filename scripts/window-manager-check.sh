#!/usr/bin/env bash
# Runs the real game under reparenting window managers (openbox, then fluxbox)
# on a virtual X server and checks, on several fresh starts under each:
#   - a click on the game button opens the game menu right under the button
#     (two pixels in from its left edge), where the X server has the button,
#     not where the window last placed itself;
#   - pressing on the title bar and moving the mouse 20 pixels right moves the
#     window 20 pixels right;
#   - F11 makes the window fill the screen, and Escape gives back the window
#     of one size where it stood (once under each manager).
# A reparenting manager places the window inside a frame of its own after the
# window has asked for its place, so the window's idea of where it is can go
# stale on a fresh start; every position here is the X server's (xwininfo).
# Exits non-zero on any failure.
#
# Usage: scripts/window-manager-check.sh [bin-folder] [starts]
#   bin-folder  the folder of pelm-balls (default: build/bin)
#   starts      fresh starts under each window manager (default: 5)
# The program runs from temporary copies of the bin folder; every process the
# check starts is ended when it exits, also when it is interrupted or runs
# past its time limit (WM_CHECK_LIMIT seconds, default 240).
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"

bin=${1:-build/bin}
starts=${2:-5}
limit=${WM_CHECK_LIMIT:-240}
[ -x "$bin/pelm-balls" ] || { echo "window-manager-check: no $bin/pelm-balls" >&2; exit 2; }
for tool in Xvfb xdpyinfo xdotool xwininfo wmctrl openbox fluxbox; do
  command -v "$tool" >/dev/null || { echo "window-manager-check: $tool is missing (scripts/setup.sh)" >&2; exit 2; }
done

# Where the game button lies inside the window (the game menu button in the bottom bar,
# which is the window's last 40 pixels): 32 from the left edge, 35 x 36.
button_x=32
button_from_bottom=40
button_w=35
button_h=36
# A point of the title bar that drags the window (the caption plate).
title_y=10

work=$(mktemp -d)
cleanup_path "$work"
# The time limit: a watchdog that ends this script, whose traps then end the rest.
trap 'echo "window-manager-check: stopped (time limit or TERM)" >&2; exit 124' TERM
helper_start bash -c "sleep $limit && kill -TERM $$" >/dev/null 2>&1

unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
export HOME=$work/home  # the window managers write their settings here
mkdir -p "$HOME"
x_server_start 1400x1300x24

fails=0
check() {  # check <ok 0|1> <what>
  if [ "$1" = 1 ]; then echo "ok   $2"; else echo "FAIL $2"; fails=$((fails + 1)); fi
}

# origin <window>: sets ox oy to its top-left corner on the screen, as the X server has it.
origin() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || { ox=""; oy=""; return 0; }
  ox=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  oy=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
}

# framed <window>: the window manager has put it into a frame of its own.
framed() {
  local parent root
  parent=$(xwininfo -id "$1" -children 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  root=$(xwininfo -id "$1" -children 2>/dev/null | sed -n 's/.*Root window id: \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$parent" ] && [ "$parent" != "$root" ]
}

# start <copy-folder>: a fresh game; sets pid and win (empty when no window came).
start() {
  rm -rf "$1"
  cp -r "$bin" "$1"
  rm -f "$1/scores.ini" "$1/options.ini" "$1/game.ini"
  helper_start env -C "$1" SDL_AUDIODRIVER=dummy ./pelm-balls >"$1.log" 2>&1
  pid=$helper_pid
  win=""
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --pid "$pid" --name "Шарики" 2>/dev/null | head -1 || true)
    [ -n "$win" ] && framed "$win" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
}

stop() { helper_stop "$pid"; }

# menu_of <pid> <main-window>: sets menu to the first other window of the game on the screen.
menu_of() {
  menu=""
  for _ in $(seq 100); do
    menu=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | head -1 || true)
    [ -n "$menu" ] && return 0
    sleep 0.1
  done
}

# fresh <wm> <n> <what>: a fresh start for one check; sets width and height
# too. False when no window came.
fresh() {
  start "$work/$1-$2-$3"
  if [ -z "$win" ]; then
    check 0 "$1 start $2: the window is up inside a frame"
    stop
    return 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=')"
  width=$WIDTH
  height=$HEIGHT
}

# menu_check <wm> <n>: on a fresh start, the game menu opens under its button.
menu_check() {
  local wm=$1 n=$2
  fresh "$wm" "$n" menu || return 0

  # The game menu, opened with a click in the middle of its button.
  origin "$win"
  local wx=$ox wy=$oy
  local bx=$((wx + button_x)) by=$((wy + height - button_from_bottom))
  xdotool mousemove $((bx + button_w / 2)) $((by + button_h / 2)) click 1
  menu_of "$pid" "$win"
  if [ -z "$menu" ]; then
    check 0 "$wm start $n: a click on the game button (at $bx,$by) opens the game menu"
  else
    origin "$menu"
    local ex=$((bx + 2)) ey=$((by + button_h))
    local near=0
    [ $((ox - ex)) -ge -1 ] && [ $((ox - ex)) -le 1 ] && [ $((oy - ey)) -ge -1 ] && [ $((oy - ey)) -le 1 ] && near=1
    check "$near" "$wm start $n: window at $wx,$wy, game button at $bx,$by: the menu opens at $ox,$oy (expected $ex,$ey)"
  fi
  stop
}

# drag_check <wm> <n>: on a fresh start, a 20-pixel drag of the title bar, in
# two steps of 10, as a hand moves, moves the window as far.
drag_check() {
  local wm=$1 n=$2
  fresh "$wm" "$n" drag || return 0
  origin "$win"
  local wx=$ox wy=$oy
  xdotool mousemove $((wx + width / 2)) $((wy + title_y))
  xdotool mousedown 1
  sleep 0.2  # the press reaches the game before the motion does
  xdotool mousemove $((wx + width / 2 + 10)) $((wy + title_y))
  sleep 0.1
  xdotool mousemove $((wx + width / 2 + 20)) $((wy + title_y))
  sleep 0.2
  xdotool mouseup 1
  # The window settles where the last motion put it.
  local last="" now
  for _ in $(seq 50); do
    origin "$win"
    now="$ox,$oy"
    [ "$now" = "$last" ] && [ "$now" != "$wx,$wy" ] && break
    last=$now
    sleep 0.1
  done
  local moved=0
  [ "$ox" = $((wx + 20)) ] && [ "$oy" = "$wy" ] && moved=1
  check "$moved" "$wm start $n: a 20-pixel drag of the title bar moves the window from $wx,$wy to $ox,$oy (expected $((wx + 20)),$wy)"
  stop
}

# geometry <window>: sets gx gy gw gh as the X server has them.
geometry() {
  origin "$1"
  gx=$ox
  gy=$oy
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
  gw=$WIDTH
  gh=$HEIGHT
}

# reaches <window> <"x,y wxh">: waits up to 5 s for the window to stand there;
# prints 1 when it does, else 0.
reaches() {
  for _ in $(seq 50); do
    geometry "$1"
    [ "$gx,$gy ${gw}x$gh" = "$2" ] && { echo 1; return; }
    sleep 0.1
  done
  echo 0
}

# full_screen_check <wm>: on a fresh start, F11 fills the screen; Escape brings
# the window back at its size and place.
full_screen_check() {
  local wm=$1
  fresh "$wm" 1 full || return 0
  local sw sh
  read -r sw sh < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
  geometry "$win"
  local before="$gx,$gy ${gw}x$gh"
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key F11
  local full
  full=$(reaches "$win" "0,0 ${sw}x$sh")
  geometry "$win"
  check "$full" "$wm: F11 makes the window $gx,$gy ${gw}x$gh (the screen: 0,0 ${sw}x$sh)"
  xdotool key Escape
  local back
  back=$(reaches "$win" "$before")
  geometry "$win"
  check "$back" "$wm: Escape gives back the window at $gx,$gy ${gw}x$gh (before: $before)"
  stop
}

for wm in openbox fluxbox; do
  case $wm in
    openbox) helper_start openbox --sm-disable >"$work/$wm.log" 2>&1 ;;
    fluxbox) helper_start fluxbox >"$work/$wm.log" 2>&1 ;;
  esac
  wm_pid=$helper_pid
  for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! wmctrl -m >/dev/null 2>&1; then
    check 0 "$wm is running"
    continue
  fi
  for n in $(seq "$starts"); do
    menu_check "$wm" "$n"
    drag_check "$wm" "$n"
  done
  full_screen_check "$wm"
  helper_stop "$wm_pid"
  # wmctrl sees no manager before the next one starts.
  for _ in $(seq 50); do
    wmctrl -m >/dev/null 2>&1 || break
    sleep 0.1
  done
done

[ "$fails" = 0 ]
