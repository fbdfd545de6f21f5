#!/usr/bin/env bash
# Runs the real game as a native Wayland client (no X11 display in its
# environment, so Qt can only pick its Wayland plugin) and checks:
#   - under a headless weston: it starts, and weston's own screenshot shows
#     the window with rounded corners (the desktop shows through them);
#   - under a weston nested in Xvfb, driven with xdotool: the same corners, a
#     click on the game button opens its menu just under the button and
#     inside the screen, and minimising hides the window and stops the tick
#     until the window is restored (made active again: weston has no task bar,
#     so the game's PELM_RESTORE_AFTER_MS hook does what a task bar does),
#     after which it runs; the tick counts are the ones the game prints when
#     it hears of the minimise and just before the restore, so a minimise
#     that reaches the game late on a busy machine is still checked as it is;
#   - with neither Wayland nor X11 the game says so in one line and exits 1.
# Exits non-zero on any failure.
#
# Usage: scripts/wayland-check.sh [bin-folder] [screenshot-folder]
# Works without any display server running and as root without
# XDG_RUNTIME_DIR: weston gets a private runtime folder of its own.
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"
lib=$(cd "$(dirname "$0")/lib" && pwd)  # the screenshot reader (ppm.py)

# wait_socket <runtime-dir> <name>: up to 10 s for weston's socket.
wait_socket() {
  for _ in $(seq 100); do
    [ -S "$1/$2" ] && return 0
    sleep 0.1
  done
  echo "wayland-check: weston did not start" >&2
  return 1
}

# wait_line <log> <extended regex> [seconds]: up to that long (default 60)
# for a line of the log that matches; prints the first one.
wait_line() {
  local i
  for ((i = 0; i < ${3:-60} * 10; i++)); do
    grep -m1 -E "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# run_game <copy-folder> <socket> <log> [VAR=value...]: the game as a Wayland
# client of that socket, in the background; sets game.
run_game() {
  local dir=$1 socket=$2 log=$3
  shift 3
  helper_start env -C "$dir" -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" SDL_AUDIODRIVER=dummy \
    "$@" ./pelm-balls >"$log" 2>&1
  game=$helper_pid
}

# point_at <x> <y>: weston's pointer onto that pixel of the X screen. The
# nested weston follows the X pointer's moves, not where it is, and may take
# a move of the X pointer it never saw as its own start, so that its pointer
# stands apart from the X one; a sweep into two opposite corners pins it to
# the screen's edges, which brings the two together, then it goes to the pixel.
point_at() {
  xdotool mousemove 1279 1023
  sleep 0.2
  xdotool mousemove 0 0
  sleep 0.2
  xdotool mousemove "$1" "$2"
  sleep 0.2
}

# shoot <name>: a screenshot of the X server's screen as <name>.ppm, and the
# window's box on it in box (L T W H, or "none none none none").
shoot() {
  import -window root -depth 8 ppm:"$work/$1.ppm"
  box=$(PYTHONPATH="$lib" python3 "$work/analyse.py" locate "$work/$1.ppm")
}

bin=${1:-build/bin}
keep=${2:-}
[ -x "$bin/pelm-balls" ] || { echo "wayland-check: no $bin/pelm-balls" >&2; exit 2; }
for tool in weston weston-screenshooter Xvfb xdpyinfo xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "wayland-check: $tool is missing (scripts/setup.sh)" >&2; exit 2; }
done
work=$(mktemp -d)
cleanup_path "$work"
mkdir -m 700 "$work/xdg"
for copy in headless nested; do
  cp -r "$bin" "$work/$copy"
  rm -f "$work/$copy/scores.ini" "$work/$copy/options.ini" "$work/$copy/game.ini"
done
# A plain desktop: one solid colour, no panel, no animations, no screen lock.
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xff0000c0
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF

# The analysis of the screenshots (binary PPM, 8 bits a channel).
cat >"$work/analyse.py" <<'EOF'
import array
import os
import sys

import ppm

BACKGROUND = (0, 0, 0xc0)

def read_ppm(path):
    w, h, pixels = ppm.read(path)
    return w, h, lambda x, y: tuple(pixels[(y * w + x) * 3:(y * w + x) * 3 + 3])

def off_background(path):
    """Per row, one byte a pixel: 1 where the pixel is not the background (whole rows at once: fast)."""
    w, h, pixels = ppm.read(path)
    def is_(value):
        return bytes(int(i == value) for i in range(256))
    channels = [is_(value) for value in BACKGROUND]
    flip = is_(0)
    off = []
    for y in range(h):
        row = pixels[y * w * 3:(y + 1) * w * 3]
        same = (int.from_bytes(row[0::3].translate(channels[0]), 'big')
                & int.from_bytes(row[1::3].translate(channels[1]), 'big')
                & int.from_bytes(row[2::3].translate(channels[2]), 'big'))
        off.append(same.to_bytes(w, 'big').translate(flip))
    return w, h, off

def locate(path):
    """The window's box: rows and columns with many pixels off the background."""
    w, h, off = off_background(path)
    rows = [y for y in range(h) if off[y].count(1) > 300]
    if not rows:
        return None
    # Column counts: each row's bytes as 16-bit lanes of one big number, summed.
    total = 0
    lanes = bytearray(2 * w)
    for y in rows:
        lanes[1::2] = off[y]
        total += int.from_bytes(lanes, 'big')
    counts = array.array('H', total.to_bytes(2 * w, 'big'))
    if sys.byteorder == 'little':
        counts.byteswap()
    cols = [x for x in range(w) if counts[x] > 300]
    return cols[0], rows[0], cols[-1] - cols[0] + 1, rows[-1] - rows[0] + 1

def menu_pixels(path, box):
    """The menus' icon column is green (0, 128, 0); its pixels below the window's bottom bar."""
    sw, sh, px = read_ppm(path)
    L, T, W, H = box
    return [(x, y) for y in range(T + H - 10, sh) for x in range(L, min(L + 200, sw)) if px(x, y) == (0, 128, 0)]

if sys.argv[1] == 'locate':
    box = locate(sys.argv[2])
    print(*box) if box else print('none none none none')
    sys.exit(0)
if sys.argv[1] == 'menu':  # exit 0 when a menu shows under the window
    sys.exit(0 if menu_pixels(sys.argv[2], tuple(map(int, sys.argv[3:7]))) else 1)

work = sys.argv[2]
failures = []
def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what)
    if not ok:
        failures.append(what)

def check_window(name, path):
    box = locate(path)
    check(box is not None, f'{name}: the window is on the screen')
    if box is None:
        return None
    L, T, W, H = box
    check((W, H) == (537, 558), f'{name}: the window is {W}x{H}')
    _, _, px = read_ppm(path)
    corners = [(L, T, 1, 1), (L + W - 1, T, -1, 1), (L, T + H - 1, 1, -1), (L + W - 1, T + H - 1, -1, -1)]
    cut = all(px(x + dx * d, y + dy * d) == BACKGROUND for x, y, dx, dy in corners for d in (0, 1, 2))
    check(cut, f'{name}: the desktop shows through the four rounded corners')
    inside = all(px(x + dx * 11, y + dy * 11) != BACKGROUND for x, y, dx, dy in corners)
    check(inside, f'{name}: the window is drawn just inside its corners')
    return box

check_window('headless weston', work + '/headless.ppm')
box = check_window('nested weston', work + '/nested.ppm')
if box:
    L, T, W, H = box
    sw, sh, _ = read_ppm(work + '/menu.ppm')
    green = menu_pixels(work + '/menu.ppm', box)
    if green:
        left, top = min(x for x, _ in green), min(y for _, y in green)
        bottom = max(y for _, y in green)
        want = (L + 34, T + 554)
        check(abs(left - want[0]) <= 3 and abs(top - want[1]) <= 3,
              f'the game menu opens under its button: icon column at {(left, top)}, button corner + 2 at {want}')
        check(bottom - top > 60 and bottom < sh - 1, f'the whole menu is inside the screen (rows {top} to {bottom})')
    else:
        check(False, 'the game menu opens under its button (no menu seen)')
    hidden = os.path.exists(work + '/minimised.ppm') and locate(work + '/minimised.ppm') is None
    check(hidden, 'minimising hides the window')

    # What the game printed: "ticks <n>" as the count changes, "minimised at
    # tick <n>" when it hears of the minimise, "restoring at tick <n>" just
    # before the restore, in the order it happened.
    minimised = restoring = after = -1
    for line in open(work + '/nested.log').read().splitlines():
        words = line.split()
        if line.startswith('minimised at tick ') and minimised < 0:
            minimised = int(words[3])
        elif line.startswith('restoring at tick ') and minimised >= 0 and restoring < 0:
            restoring = int(words[3])
        elif line.startswith('ticks ') and restoring >= 0:
            after = int(words[1])
    check(minimised >= 0, f'the game hears of the minimise (count at the minimise: {minimised})')
    check(minimised > 0, f'the tick runs before the minimise ({minimised} ticks)')
    check(restoring >= 0 and restoring == minimised,
          f'no tick while minimised ({minimised} at the minimise, {restoring} at the restore)')
    check(restoring >= 0 and after > restoring + 3, f'after the restore the tick runs again ({restoring} then {after})')

lines = open(work + '/no-display.log').read().splitlines()
rc = int(open(work + '/no-display.rc').read())
check(rc == 1 and len(lines) == 1 and 'Wayland' in lines[0] and 'X11' in lines[0],
      f'with no display: exit {rc}, {lines}')
sys.exit(1 if failures else 0)
EOF

# The headless weston: start-up and weston's own screenshot.
export XDG_RUNTIME_DIR=$work/xdg
helper_start weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --width=1280 \
  --height=1024 --socket=pelm-headless --debug >"$work/weston-headless.log" 2>&1
wp=$helper_pid
wait_socket "$XDG_RUNTIME_DIR" pelm-headless
run_game "$work/headless" pelm-headless "$work/headless.log" PELM_PRINT_TICKS=1
wait_line "$work/headless.log" '^ticks ' >/dev/null || true
# Until a screenshot shows the whole window (it may come a frame late).
for _ in $(seq 20); do
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && WAYLAND_DISPLAY=pelm-headless weston-screenshooter >/dev/null 2>&1) || true
  shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -1 || true)
  if [ -n "$shot" ]; then
    mv "$shot" "$work/headless.png"
    convert "$work/headless.png" -depth 8 ppm:"$work/headless.ppm"
    [ "$(PYTHONPATH="$lib" python3 "$work/analyse.py" locate "$work/headless.ppm")" = "none none none none" ] || break
  fi
  sleep 0.5
done
[ -f "$work/headless.ppm" ] || convert -size 1280x1024 xc:black -depth 8 ppm:"$work/headless.ppm"
helper_stop "$game"
helper_stop "$wp"

# The nested weston, driven through an X server of this check's own.
unset WAYLAND_DISPLAY
x_server_start 1280x1024x24
helper_start weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=1280 --height=1024 \
  --socket=pelm-nested >"$work/weston-nested.log" 2>&1
wp=$helper_pid
wait_socket "$XDG_RUNTIME_DIR" pelm-nested
# The restore comes 4 s after the game hears of the minimise: time enough for
# a screenshot of the empty desktop on a busy machine.
run_game "$work/nested" pelm-nested "$work/nested.log" PELM_PRINT_TICKS=1 PELM_RESTORE_AFTER_MS=4000
wait_line "$work/nested.log" '^ticks ' >/dev/null || true
for _ in $(seq 20); do
  shoot nested
  [ "$box" = "none none none none" ] || break
  sleep 0.5
done
import -window root "$work/nested.png"
read -r L T W H <<<"$box"
if [ "$L" != none ]; then
  # The game button (the game menu button: 32, 0, 35 x 36 in the bottom bar 40 above the bottom edge).
  point_at $((L + 32 + 17)) $((T + H - 40 + 18))
  xdotool click 1
  for _ in $(seq 20); do
    import -window root -depth 8 ppm:"$work/menu.ppm"
    PYTHONPATH="$lib" python3 "$work/analyse.py" menu "$work/menu.ppm" $box && break
    sleep 0.5
  done
  import -window root "$work/menu.png"
  xdotool key Escape
  for _ in $(seq 20); do
    import -window root -depth 8 ppm:"$work/closed.ppm"
    PYTHONPATH="$lib" python3 "$work/analyse.py" menu "$work/closed.ppm" $box || break
    sleep 0.5
  done
  # The minimise button (the minimise button: 34 from the right edge, 17 wide).
  point_at $((L + W - 34 + 8)) $((T + 11))
  xdotool click 1
  if wait_line "$work/nested.log" '^minimised at tick ' 30 >/dev/null; then
    # Until a screenshot shows the desktop alone, or the restore has begun.
    for _ in $(seq 20); do
      shoot minimised
      [ "$box" = "none none none none" ] && break
      grep -q '^restoring at tick ' "$work/nested.log" && break
      sleep 0.2
    done
    # After the restore: up to 30 s for four more ticks than at the restore.
    for _ in $(seq 300); do
      awk '/^restoring at tick / { r = $4; seen = 1; next }
           seen && /^ticks / && $2 > r + 3 { ok = 1 }
           END { exit !ok }' "$work/nested.log" && break
      sleep 0.1
    done
  fi
  helper_stop "$game"
fi
helper_stop "$wp"

# Neither Wayland nor X11.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/headless/pelm-balls" >"$work/no-display.log" 2>&1 || rc=$?
echo "$rc" >"$work/no-display.rc"

[ -n "$keep" ] && mkdir -p "$keep" && cp "$work"/*.png "$keep"/
PYTHONPATH="$lib" python3 "$work/analyse.py" check "$work"
