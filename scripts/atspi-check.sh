#!/usr/bin/env bash
# Reads the real game's accessible tree over AT-SPI, as a screen reader does,
# under Xvfb with a private session bus, and checks that the picture buttons,
# the counters and the records panel's fields carry their names.
#   scripts/atspi-check.sh bin-folder
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  work=$2
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus=$!
  (cd "$work/bin" && exec ./pelm-balls >"$work/game.log" 2>&1) &
  game=$!
  status=0
  /usr/bin/python3 - "$work/tree.txt" <<'PY' || status=$?
import sys, time
import pyatspi

def walk(acc, depth, out):
    out.append((depth, acc.getRoleName(), acc.name or "", acc.description or ""))
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), depth + 1, out)

desktop = pyatspi.Registry.getDesktop(0)
app = None
for _ in range(120):  # the game may take a while to start on a loaded machine
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    app = next((a for a in apps if a is not None and (a.name or "").startswith("pelm-balls")), None)
    if app is not None and app.childCount > 0:
        break
    time.sleep(0.25)
if app is None:
    sys.exit("atspi-check: the game never appeared on the accessibility bus")
out = []
walk(app, 0, out)
with open(sys.argv[1], "w") as f:
    for depth, role, name, description in out:
        f.write("  " * depth + f"{role}: {name!r} {description!r}\n")
names = {name for _, _, name, _ in out}
wanted = ["Шарики", "Игра", "Пауза", "Опции", "Помощь", "Свернуть", "Закрыть", "Стакан",
          "Следующая фигура", "Рекорд: 0", "Уровень: 1", "Бомбы: 3", "Очки: 0", "Имя"]
missing = [w for w in wanted if w not in names]
described = [name for _, _, name, description in out if name in ("Игра", "Пауза", "Имя") and description]
if missing:
    sys.exit(f"atspi-check: no accessible element named {missing}")
if len(described) < 3:
    sys.exit("atspi-check: the buttons and the name field have no descriptions")
print(f"atspi-check: {len(out)} accessible elements, every expected name present")
PY
  kill "$game" "$bus" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  exit "$status"
fi

bin=${1:?usage: atspi-check.sh bin-folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin" "$work/bin"
rm -f "$work/bin/scores.ini" "$work/bin/options.ini" "$work/bin/game.ini"
unset QT_QPA_PLATFORM
# A locale that names no language: the game speaks Russian, the names checked.
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
timeout 120 xvfb-run -a dbus-run-session -- bash "$0" --inside "$work" || {
  status=$?
  echo "atspi-check: failed ($status); the tree read:" >&2
  cat "$work/tree.txt" >&2 2>/dev/null || true
  exit "$status"
}
