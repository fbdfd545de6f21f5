#!/usr/bin/env bash
# Starts the real game on a virtual X server, takes screenshots and checks
# pixels at known places: the rounded corner, the title bar's chrome, the lime
# counter text, a ball falling in the playfield, and that dragging the title
# bar moves the window. Exits non-zero on any failure.
#
# Usage: scripts/xvfb-check.sh [bin-folder] [screenshot-folder]
#   bin-folder         the folder of pelm-balls (default: build/bin)
#   screenshot-folder  keep the screenshots there (default: thrown away)
# The program runs from a temporary copy of the bin folder, so no scores.ini
# or options.ini is left in the build. QT_SCALE_FACTOR is passed on.
set -euo pipefail

. "$(dirname "$0")/lib/x-server.sh"
lib=$(cd "$(dirname "$0")/lib" && pwd)  # the screenshot reader (ppm.py)

bin=${1:-build/bin}
keep=${2:-}
[ -x "$bin/pelm-balls" ] || { echo "xvfb-check: no $bin/pelm-balls" >&2; exit 2; }
work=$(mktemp -d)
cleanup_path "$work"
cp -r "$bin" "$work/bin"
rm -f "$work/bin/scores.ini" "$work/bin/options.ini" "$work/bin/game.ini"
unset QT_QPA_PLATFORM
# The analysis of the screenshots: "check.py drop <work>" tells whether
# shot.ppm shows a ball in the well and later.ppm shows it lower;
# "check.py check <work>" checks.
cat >"$work/check.py" <<'EOF'
import sys

import ppm

work = sys.argv[2]

def read_ppm(path):
    w, h, pixels = ppm.read(path)
    return w, h, lambda x, y: tuple(pixels[(y * w + x) * 3:(y * w + x) * 3 + 3])

w, h, px = read_ppm(work + '/shot.ppm')
_, _, later = read_ppm(work + '/later.ppm')
X, Y, W, H = map(int, open(work + '/before.geom').read().split())
s = W / 537.0  # the window scales with QT_SCALE_FACTOR
def at(x, y):  # a point of the window in its own (unscaled) pixels
    return px(X + int(x * s), Y + int(y * s))

def lit_rows(x0, y0, x1, y1, test, image):
    rows = []
    for y in range(int(y0 * s), int(y1 * s)):
        for x in range(int(x0 * s), int(x1 * s)):
            if test(image(X + x, Y + y)):
                rows.append(y)
    return rows

def count(x0, y0, x1, y1, test, image=px):
    return len(lit_rows(x0, y0, x1, y1, test, image))

def drop():
    """How far the lit part of the playfield moved down from shot to later, in window pixels."""
    lit = lambda p: sum(p) > 120
    first = lit_rows(20, 23, 20 + 363, 23 + 495, lit, px)
    second = lit_rows(20, 23, 20 + 363, 23 + 495, lit, later)
    if not first or not second:
        return None
    return (sum(second) / len(second) - sum(first) / len(first)) / s

def playfield_lit():
    return count(20, 23, 20 + 363, 23 + 495, lambda p: sum(p) > 120)

if sys.argv[1] == 'drop':  # exit 0 when the first shot shows a ball and the second shows it lower
    d = drop()
    sys.exit(0 if playfield_lit() >= 300 * s * s and d is not None and d > 10 else 1)

failures = []
def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what)
    if not ok:
        failures.append(what)

check(abs(W - 537 * s) < 1 and abs(H - 558 * s) < 1, f'window size {W}x{H}')
corner = at(0, 0)
check(sum(corner) < 30, f'rounded corner shows the screen behind it {corner}')
title = at(100, 10)
check(all(90 <= c <= 240 for c in title) and max(title) - min(title) < 60,
      f'title bar chrome is silver-grey at (100,10): {title}')

lime = lambda p: p[1] > 200 and p[0] < 110 and p[2] < 110
for name, (bx, by) in {'level': (88, 52), 'bombs': (88, 92)}.items():
    n = count(383 + bx, 23 + by, 383 + bx + 49, 23 + by + 21, lime)
    check(n >= 5, f'lime text of the {name} counter ({n} pixels)')
ball = playfield_lit()
check(ball >= 300 * s * s, f'a ball in the playfield ({ball} lit pixels)')
fell = drop()
ticks = open(work + '/ticks').read().strip()
check(fell is not None and fell > 10,
      f'the column fell {fell if fell is None else round(fell)} pixels between two shots {ticks} ticks apart')
panel = count(383 + 60, 23 + 320, 383 + 93, 23 + 420, lambda p: sum(p) > 120)
check(panel >= 300 * s * s, f'the next column in the preview ({panel} lit pixels)')

X2, Y2, _, _ = map(int, open(work + '/after.geom').read().split())
check((X2 - X, Y2 - Y) == (40, 30), f'dragging the title bar moved the window by {(X2 - X, Y2 - Y)}')

sys.exit(1 if failures else 0)
EOF

# ticks_now: the game's last printed count of ticks (0 before the first).
ticks_now() {
  { grep '^ticks ' "$work/program.log" || echo "ticks 0"; } | tail -1 | cut -d' ' -f2
}
# wait_ticks <n>: up to 20 s until the game has ticked n times.
wait_ticks() {
  for _ in $(seq 200); do
    [ "$(ticks_now)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

x_server_start 1400x1300x24
helper_start env -C "$work/bin" SDL_AUDIODRIVER=dummy PELM_PRINT_TICKS=1 ./pelm-balls >"$work/program.log" 2>&1
win=$(timeout 60 xdotool search --sync --name "Шарики" | head -1) || true
[ -n "$win" ] || { echo "xvfb-check: no window; the program said:" >&2; cat "$work/program.log" >&2; exit 1; }
wait_ticks 2 || true
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
echo "$X $Y $WIDTH $HEIGHT" >"$work/before.geom"
# Two shots four ticks apart show the column lower. The first column may not
# be in the well yet, and on a busy machine a column may land between the two
# shots and the next one start at the top: then another pair.
for _ in $(seq 8); do
  import -window root -depth 8 ppm:"$work/shot.ppm"
  first=$(ticks_now)
  ticked=1
  wait_ticks $((first + 4)) || ticked=0
  import -window root -depth 8 ppm:"$work/later.ppm"
  echo $(($(ticks_now) - first)) >"$work/ticks"
  [ "$ticked" = 1 ] || break
  PYTHONPATH="$lib" python3 "$work/check.py" drop "$work" && break
done
convert "$work/shot.ppm" "$work/shot.png"
# Drag by the left title filler with the middle button: 40 right, 30 down.
x0=$X
y0=$Y
xdotool mousemove $((X + 100)) $((Y + 10)) mousedown 2
sleep 0.3
xdotool mousemove $((X + 120)) $((Y + 25))
sleep 0.3
xdotool mousemove $((X + 140)) $((Y + 40))
sleep 0.3
xdotool mouseup 2
# The move reaches the window when the program has handled the motion: up to 10 s.
for _ in $(seq 100); do
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$X,$Y" = "$((x0 + 40)),$((y0 + 30))" ] && break
  sleep 0.1
done
echo "$X $Y $WIDTH $HEIGHT" >"$work/after.geom"
import -window root "$work/moved.png"
[ -n "$keep" ] && mkdir -p "$keep" && cp "$work"/*.png "$keep"/

PYTHONPATH="$lib" python3 "$work/check.py" check "$work"
