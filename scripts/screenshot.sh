#!/usr/bin/env bash
# Takes the README's screenshot: the game from a scratch copy of the bin
# folder under Xvfb, a few columns dropped, the window cut out and saved as a
# small PNG. The AppStream file shows both languages' pictures
# (docs/screenshot.png in Russian, docs/screenshot-en.png in English).
#   scripts/screenshot.sh [bin-folder] [out.png] [ru|en|uk]
#   (default build/bin, docs/screenshot.png, ru; en: docs/screenshot-en.png;
#   uk: docs/screenshot-uk.png)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/x-server.sh
bin=${1:-build/bin}
language=${3:-ru}
case "$language" in
  ru) out=${2:-docs/screenshot.png} ;;
  en) out=${2:-docs/screenshot-en.png} ;;
  uk) out=${2:-docs/screenshot-uk.png} ;;
  *) echo "screenshot: the language is ru, en or uk, not '$language'" >&2; exit 2 ;;
esac
[ -x "$bin/pelm-balls" ] || { echo "screenshot: no $bin/pelm-balls" >&2; exit 2; }
work=$(mktemp -d)
cleanup_path "$work"
cp -r "$bin" "$work/bin"
rm -f "$work/bin/scores.ini" "$work/bin/options.ini" "$work/bin/game.ini"
printf '[options]\r\nlanguage=%s\r\n' "$language" >"$work/bin/options.ini"
mkdir -p "$(dirname "$out")"
unset QT_QPA_PLATFORM
x_server_start 1024x768x24

helper_start env -C "$work/bin" SDL_AUDIODRIVER=dummy ./pelm-balls >/dev/null 2>&1
win=$(timeout 60 xdotool search --sync --onlyvisible --classname pelm-balls | head -1)
xdotool windowfocus "$win" 2>/dev/null || true
sleep 1
# A few columns side by side, so the well shows some balls.
for moves in "Left Left Left" "Left" "Right Right" "Right Right Right Right"; do
  xdotool key --delay 40 $moves Up $(printf 'Down %.0s' $(seq 80))
  sleep 0.6
done
sleep 1
import -window "$win" -depth 8 -colors 128 "$out"
echo "screenshot: $out ($(stat -c %s "$out") bytes)"
