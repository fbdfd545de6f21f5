#!/usr/bin/env bash
# Starts the real game on a virtual X server the way a player or a desktop
# file does and checks what the player sees:
#   - `pelm-balls FILE` shows the saved game of FILE in the well (its three
#     full bottom rows), and `language=en` under [options] in options.ini
#     gives the English window title, in a C locale (which alone gives Russian);
#   - the same start without them shows an empty well and the Russian title.
# Exits non-zero on any failure.
#
# Usage: scripts/xvfb-start-check.sh [bin-folder] [screenshot-folder]
#   bin-folder         the folder of pelm-balls (default: build/bin)
#   screenshot-folder  keep the screenshots there (default: thrown away)
# The program runs from temporary copies of the bin folder.
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"

bin=${1:-build/bin}
keep=${2:-}
[ -x "$bin/pelm-balls" ] || { echo "xvfb-start-check: no $bin/pelm-balls" >&2; exit 2; }
work=$(mktemp -d)
cleanup_path "$work"
x_server_start 1400x1300x24
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# A saved game whose three bottom rows are full, in four colours with no
# three of one colour in a line, and a column of three others above them;
# the fall is slow (speed 1000 ms).
saved="$work/saved games/my game.ini"
mkdir -p "$(dirname "$saved")"
{
  printf '[pole]\r\n'
  for x in $(seq 0 10); do
    for y in $(seq 0 14); do
      if [ "$y" -ge 12 ]; then printf '%s|%s=%s\r\n' "$x" "$y" $(((x + 2 * y) % 4)); else printf '%s|%s=-1\r\n' "$x" "$y"; fi
    done
  done
  printf '[putting]\r\n1=5\r\n2=6\r\n3=7\r\n[coming]\r\n1=7\r\n2=6\r\n3=5\r\n'
  printf '[game]\r\nspeed=1000\r\nlevel=4\r\nbombs=2\r\nscores=640\r\n'
} >"$saved"

# run <name> <options.ini text or ""> [FILE]: the game from a fresh copy in a
# C locale; leaves <name>.title and <name>.ppm (the screen) and <name>.geom.
run() {
  local name=$1 options=$2
  shift 2
  local copy="$work/$name"
  cp -r "$bin" "$copy"
  rm -f "$copy/scores.ini" "$copy/options.ini" "$copy/game.ini"
  [ -n "$options" ] && printf '%s' "$options" >"$copy/options.ini"
  helper_start env -C "$copy" LANG=C LC_ALL=C LANGUAGE= SDL_AUDIODRIVER=dummy ./pelm-balls "$@" >"$copy.log" 2>&1
  game=$helper_pid
  local win=""
  for _ in $(seq 200); do
    win=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$win" ]; then
    echo "FAIL $name: no window"
    cat "$copy.log"
    return 1
  fi
  sleep 2  # the first frames
  xdotool getwindowname "$win" >"$work/$name.title"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "$X $Y $WIDTH $HEIGHT" >"$work/$name.geom"
  import -window root -depth 8 ppm:"$work/$name.ppm"
  [ -n "$keep" ] && mkdir -p "$keep" && import -window root "$keep/$name.png"
  helper_stop "$game"
}

run given $'[options]\r\nlanguage=en\r\n' "$saved"
run plain ""

PYTHONPATH="$(dirname "$0")/lib" python3 - "$work" <<'EOF'
import sys

import ppm

work = sys.argv[1]

def read_ppm(path):
    w, _, pixels = ppm.read(path)
    return lambda x, y: pixels[(y * w + x) * 3:(y * w + x) * 3 + 3]

failures = []
def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what)
    if not ok:
        failures.append(what)

def bottom_rows_lit(name):
    """The lit share of the well's three bottom rows (cells of 33 px from (20, 23))."""
    px = read_ppm(f'{work}/{name}.ppm')
    X, Y, W, H = map(int, open(f'{work}/{name}.geom').read().split())
    lit = total = 0
    for y in range(23 + 12 * 33, 23 + 15 * 33):
        for x in range(20, 20 + 11 * 33):
            total += 1
            lit += sum(px(X + x, Y + y)) > 120
    return lit / total

for name, title, well, what in [('given', 'Pelm Balls', True, 'FILE and language=en'),
                                ('plain', 'Шарики — Pelm Balls', False, 'no FILE, no language stored')]:
    shown = open(f'{work}/{name}.title', encoding='utf-8').read().strip()
    check(shown == title, f'{what}: the window title is {shown!r}')
    share = bottom_rows_lit(name)
    if well:
        check(share > 0.3, f'{what}: the saved well fills the bottom rows ({share:.0%} lit)')
    else:
        check(share < 0.05, f'{what}: the bottom rows are empty ({share:.0%} lit)')

sys.exit(1 if failures else 0)
EOF
