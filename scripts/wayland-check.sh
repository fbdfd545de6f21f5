#!/usr/bin/env bash
# Runs the real game as a native Wayland client (no X11 display in its
# environment, so Qt can only pick its Wayland plugin) and checks:
#   - under a headless weston: it starts, and weston's own screenshot shows
#     the window with rounded corners (the desktop shows through them);
#   - under a weston nested in Xvfb, driven with xdotool: the same corners, a
#     click on the game button opens its menu just under the button and
#     inside the screen, and minimising stops the tick until the window is
#     restored (made active again: weston has no task bar, so the game's
#     PELM_RESTORE_AFTER_MS hook does what a task bar does), after which it runs;
#   - with neither Wayland nor X11 the game says so in one line and exits 1.
# Exits non-zero on any failure.
#
# Usage: scripts/wayland-check.sh [bin-folder] [screenshot-folder]
# Works without any display server running and as root without
# XDG_RUNTIME_DIR: weston gets a private runtime folder of its own.
set -euo pipefail

# wait_socket <runtime-dir> <name>: up to 10 s for weston's socket.
wait_socket() {
  for _ in $(seq 100); do
    [ -S "$1/$2" ] && return 0
    sleep 0.1
  done
  echo "wayland-check: weston did not start" >&2
  return 1
}

# run_game <copy-folder> <socket> <log> [VAR=value...]: the game as a Wayland
# client of that socket, in the background; sets game.
run_game() {
  local dir=$1 socket=$2 log=$3
  shift 3
  (cd "$dir" && exec env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" SDL_AUDIODRIVER=dummy \
    "$@" ./pelm-balls >"$log" 2>&1) &
  game=$!
}

if [ "${1:-}" = "--nested" ]; then
  work=$2
  export XDG_RUNTIME_DIR=$work/xdg
  weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=1280 --height=1024 \
    --socket=pelm-nested >"$work/weston-nested.log" 2>&1 &
  wp=$!
  trap 'kill $wp 2>/dev/null || true' EXIT
  wait_socket "$XDG_RUNTIME_DIR" pelm-nested
  sleep 1
  run_game "$work/nested" pelm-nested "$work/nested.log" PELM_PRINT_TICKS=1 PELM_RESTORE_AFTER_MS=2000
  trap 'kill $game $wp 2>/dev/null || true' EXIT
  sleep 3
  import -window root -depth 8 ppm:"$work/nested.ppm"
  import -window root "$work/nested.png"
  read -r L T W H < <(python3 "$work/analyse.py" locate "$work/nested.ppm")
  echo "$L $T $W $H" >"$work/nested.geom"
  [ "$L" = none ] && exit 0
  # The game button (Image18: 32, 0, 35 x 36 in the bottom bar 40 above the bottom edge).
  xdotool mousemove $((L + 32 + 17)) $((T + H - 40 + 18)) click 1
  sleep 1
  import -window root -depth 8 ppm:"$work/menu.ppm"
  import -window root "$work/menu.png"
  xdotool key Escape
  sleep 1
  # The minimise button (Image3: 34 from the right edge, 17 wide).
  { grep '^ticks' "$work/nested.log" || true; } | tail -1 >"$work/ticks.before"
  xdotool mousemove $((L + W - 34 + 8)) $((T + 11)) click 1
  sleep 0.6
  { grep '^ticks' "$work/nested.log" || true; } | tail -1 >"$work/ticks.minimised"
  import -window root -depth 8 ppm:"$work/minimised.ppm"
  sleep 1  # still minimised: the restore comes 2 s after the minimise
  { grep '^ticks' "$work/nested.log" || true; } | tail -1 >"$work/ticks.still"
  sleep 2.5
  { grep '^ticks' "$work/nested.log" || true; } | tail -1 >"$work/ticks.restored"
  kill -TERM "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  exit 0
fi

bin=${1:-build/bin}
keep=${2:-}
[ -x "$bin/pelm-balls" ] || { echo "wayland-check: no $bin/pelm-balls" >&2; exit 2; }
for tool in weston weston-screenshooter xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "wayland-check: $tool is missing (scripts/setup.sh)" >&2; exit 2; }
done
work=$(mktemp -d)
pids=""
trap 'kill $pids 2>/dev/null || true; rm -rf "$work"' EXIT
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
import sys

BACKGROUND = (0, 0, 0xc0)

def read_ppm(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    assert fields[0] == b'P6' and fields[3] == b'255', fields
    w, h = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    return w, h, lambda x, y: tuple(pixels[(y * w + x) * 3:(y * w + x) * 3 + 3])

def locate(path):
    """The window's box: rows and columns with many pixels off the background."""
    w, h, px = read_ppm(path)
    rows = [y for y in range(h) if sum(px(x, y) != BACKGROUND for x in range(0, w)) > 300]
    if not rows:
        return None
    cols = [x for x in range(w) if sum(px(x, y) != BACKGROUND for y in rows) > 300]
    return cols[0], rows[0], cols[-1] - cols[0] + 1, rows[-1] - rows[0] + 1

if sys.argv[1] == 'locate':
    box = locate(sys.argv[2])
    print(*box) if box else print('none none none none')
    sys.exit(0)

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
    sw, sh, px = read_ppm(work + '/menu.ppm')
    # The menus' icon column is green (0, 128, 0); look below the button.
    green = [(x, y) for y in range(T + H - 10, sh) for x in range(L, min(L + 200, sw))
             if px(x, y) == (0, 128, 0)]
    if green:
        left, top = min(x for x, _ in green), min(y for _, y in green)
        bottom = max(y for _, y in green)
        want = (L + 34, T + 554)
        check(abs(left - want[0]) <= 3 and abs(top - want[1]) <= 3,
              f'the game menu opens under its button: icon column at {(left, top)}, button corner + 2 at {want}')
        check(bottom - top > 60 and bottom < sh - 1, f'the whole menu is inside the screen (rows {top} to {bottom})')
    else:
        check(False, 'the game menu opens under its button (no menu seen)')
    check(locate(work + '/minimised.ppm') is None, 'minimising hides the window')

    def ticks(name):
        text = open(work + '/ticks.' + name).read().split()
        return int(text[1]) if len(text) == 2 else -1
    before, minimised, still, restored = (ticks(n) for n in ('before', 'minimised', 'still', 'restored'))
    check(before > 0, f'the tick runs before the minimise ({before} ticks)')
    check(minimised == still, f'no tick while minimised ({minimised} then {still})')
    check(restored > still + 3, f'after the restore the tick runs again ({still} then {restored})')

lines = open(work + '/no-display.log').read().splitlines()
rc = int(open(work + '/no-display.rc').read())
check(rc == 1 and len(lines) == 1 and 'Wayland' in lines[0] and 'X11' in lines[0],
      f'with no display: exit {rc}, {lines}')
sys.exit(1 if failures else 0)
EOF

# The headless weston: start-up and weston's own screenshot.
export XDG_RUNTIME_DIR=$work/xdg
weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket=pelm-headless --debug >"$work/weston-headless.log" 2>&1 &
wp=$!
pids="$wp"
wait_socket "$XDG_RUNTIME_DIR" pelm-headless
run_game "$work/headless" pelm-headless "$work/headless.log"
pids="$wp $game"
sleep 3
(cd "$work" && WAYLAND_DISPLAY=pelm-headless weston-screenshooter >/dev/null 2>&1) || true
shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -1 || true)
if [ -n "$shot" ]; then
  mv "$shot" "$work/headless.png"
  convert "$work/headless.png" -depth 8 ppm:"$work/headless.ppm"
else
  convert -size 1280x1024 xc:black -depth 8 ppm:"$work/headless.ppm"
fi
kill -TERM "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
kill "$wp" 2>/dev/null || true
wait "$wp" 2>/dev/null || true
pids=""

# The nested weston, driven through the X server it runs in.
env -u DISPLAY -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --nested "$work"

# Neither Wayland nor X11.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/headless/pelm-balls" >"$work/no-display.log" 2>&1 || rc=$?
echo "$rc" >"$work/no-display.rc"

[ -n "$keep" ] && mkdir -p "$keep" && cp "$work"/*.png "$keep"/
python3 "$work/analyse.py" check "$work"
