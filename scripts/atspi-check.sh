#!/usr/bin/env bash
# Reads the real game's accessible tree over AT-SPI, as a screen reader does,
# under Xvfb with a private session bus, and checks that the picture buttons
# and the counters carry their names; then opens "Рекорды..." from the options
# menu (found and chosen through the tree) and checks the records panel's
# name field the same way.
#   scripts/atspi-check.sh bin-folder
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"

bin=${1:?usage: atspi-check.sh bin-folder}
work=$(mktemp -d)
cleanup_path "$work"
cp -r "$bin" "$work/bin"
rm -f "$work/bin/scores.ini" "$work/bin/options.ini" "$work/bin/game.ini"
unset QT_QPA_PLATFORM
# A locale that names no language: the game speaks Russian, the names checked.
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
x_server_start 1280x1024x24

# A session bus of this check's own, then the accessibility bus on it.
helper_start dbus-daemon --session --nofork --print-address >"$work/bus.address" 2>"$work/bus.log"
for _ in $(seq 300); do
  [ -s "$work/bus.address" ] && break
  sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus.address")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "atspi-check: the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
helper_start /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1
helper_start env -C "$work/bin" ./pelm-balls >"$work/game.log" 2>&1

status=0
timeout 120 /usr/bin/python3 - "$work/tree.txt" <<'PY' || status=$?
import subprocess, sys, time
import pyatspi

def walk(acc, depth, out):
    out.append((depth, acc.getRoleName(), acc.name or "", acc.description or ""))
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), depth + 1, out)

desktop = pyatspi.Registry.getDesktop(0)
app = None
deadline = time.monotonic() + 90  # the game may take a while to start on a loaded machine
while time.monotonic() < deadline:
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
          "Следующая фигура", "Рекорд: 0", "Уровень: 1", "Бомбы: 3", "Очки: 0"]
missing = [w for w in wanted if w not in names]
described = [name for _, _, name, description in out if name in ("Игра", "Пауза") and description]
if missing:
    sys.exit(f"atspi-check: no accessible element named {missing}")
if len(described) < 2:
    sys.exit("atspi-check: the buttons have no descriptions")

def find(acc, name, role=None):
    if acc is None:
        return None
    if (acc.name or "") == name and (role is None or acc.getRoleName() == role):
        return acc
    for i in range(acc.childCount):
        found = find(acc.getChildAtIndex(i), name, role)
        if found is not None:
            return found
    return None

def wait_for(name, role=None):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        found = find(app, name, role)
        if found is not None:
            return found
        time.sleep(0.25)
    seen = []
    walk(app, 0, seen)
    sys.exit(f"atspi-check: {name!r} never appeared in the tree: " + repr([(r, n) for _, r, n, _ in seen if n]))

# The options button where the tree says it is, clicked as a player would.
button = find(app, "Опции")
box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"],
               check=True)
# "Рекорды..." is the menu's last item: Up from the top comes round to it.
time.sleep(0.5)
subprocess.run(["xdotool", "key", "--delay", "100", "Up", "Return"], check=True)
field = wait_for("Имя")
if not (field.description or ""):
    sys.exit("atspi-check: the name field has no description")
out = []
walk(app, 0, out)
with open(sys.argv[1], "a") as f:
    f.write("-- with the records shown --\n")
    for depth, role, name, description in out:
        f.write("  " * depth + f"{role}: {name!r} {description!r}\n")
print(f"atspi-check: {len(out)} accessible elements, every expected name present")
PY
if [ "$status" != 0 ]; then
  echo "atspi-check: failed ($status); the tree read:" >&2
  cat "$work/tree.txt" >&2 2>/dev/null || true
  echo "atspi-check: the game said:" >&2
  cat "$work/game.log" >&2
  exit "$status"
fi
