#!/usr/bin/env bash
# Proves the .deb installs and runs on a clean Debian 12: builds Release,
# makes the package with cpack, and installs it with apt into a fresh copy of a
# minimal bookworm root (debootstrap --variant=minbase, made once and kept in
# build-deb/clean-root), so only the package's Depends bring in libraries,
# plugins and fonts. Then: --version and --help, the files dpkg lists, the font
# the window names, and the installed game started by an ordinary user with a
# scratch HOME under Xvfb, closed with SIGTERM: exit 0, scores.ini written, and
# a screenshot in build-deb/clean-root-shot.png.
# Needs root (or sudo) for debootstrap, mount and chroot; downloads ~170 MB
# from this machine's Debian mirror the first time (the root, then the game's
# and the check's packages, kept in build-deb/clean-apt-cache). Not part of the tests.
#   bash scripts/deb-clean-check.sh
#   DEB_CHECK_PREINSTALL="fonts-liberation" bash scripts/deb-clean-check.sh
#     (installs those packages before the .deb, as a system that has them)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."

build="build-deb"
pristine=$build/clean-root      # the debootstrapped root, never installed into
marker=$pristine/.pelm-root-complete
run=$build/clean-run             # this run's copy of it
shot=$build/clean-root-shot.png
id=org.pelmballs.PelmBalls

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# ---- inside the chroot (run by the outer part below) ----------------------
if [ "${1:-}" = "--in-chroot" ]; then
  export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games
  fail() { echo "FAIL: $*"; exit 1; }
  deb=$(ls /root/pelm-balls_*.deb)
  apt-get update -qq || fail "apt-get update"
  display=$2
  read -ra before_deb <<<"$3"
  if [ ${#before_deb[@]} -gt 0 ]; then
    echo "installed first (DEB_CHECK_PREINSTALL): ${before_deb[*]}"
    apt-get install -y -q --no-install-recommends "${before_deb[@]}" >/root/apt-pre.log 2>&1 \
      || { cat /root/apt-pre.log; fail "apt-get install ${before_deb[*]}"; }
  fi
  apt-get install -y -q "$deb" >/root/apt-game.log 2>&1 || { cat /root/apt-game.log; fail "apt-get install of the .deb"; }
  dpkg-query -W -f='installed: ${Package} ${Version} (${Installed-Size} KiB)\n' pelm-balls
  echo "packages in the root after the .deb: $(dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii')"

  out=$(pelm-balls --version) || fail "--version exits $?"
  echo "--version: $out"
  [[ $out =~ ^pelm-balls\ [0-9]+\.[0-9]+$ ]] || fail "--version prints '$out'"
  out=$(pelm-balls --help) || fail "--help exits $?"
  grep -q -- '--version' <<<"$out" || fail "--help prints no usage"
  echo "--help: exit 0"

  listed=$(dpkg -L pelm-balls)
  for f in /usr/games/pelm-balls /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
           /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man6/pelm-balls.6.gz \
           /usr/share/doc/pelm-balls/copyright /usr/share/doc/pelm-balls/changelog.gz /usr/share/pelm-balls/cur.ani; do
    grep -qx "$f" <<<"$listed" || fail "dpkg -L pelm-balls lacks $f"
  done
  for size in 16 24 32 48 64 128 256; do
    grep -qx "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" <<<"$listed" || fail "no ${size}px icon"
  done
  music=$(grep -c '^/usr/share/pelm-balls/Music/.*\.wav$' <<<"$listed" || true)
  [ "$music" -gt 0 ] || fail "dpkg -L pelm-balls lists no music"
  echo "dpkg -L: binary, desktop file, metainfo, 8 icons, man page, cursor and $music music files"
  # The window names DejaVu Sans; without it Qt falls back to whatever is there, or to nothing.
  [ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || fail "DejaVu Sans is not installed by the package's Depends"
  echo "font: DejaVu Sans present after the .deb alone"

  # Only now the tools of the check itself (they pull in X and font packages of their own).
  apt-get install -y -q --no-install-recommends xvfb xauth x11-utils x11-apps >/root/apt-tools.log 2>&1 \
    || { cat /root/apt-tools.log; fail "apt-get install of xvfb"; }
  id player >/dev/null 2>&1 || useradd --create-home --home-dir /home/player player
  home=/home/player/scratch
  rm -rf "$home" && mkdir -p "$home" && chown player:player "$home"
  cat >/tmp/play.sh <<'EOF'
#!/bin/bash
# As the player: start the game, wait, screenshot its window, SIGTERM it.
pelm-balls >"$HOME/game.log" 2>&1 &
pid=$!
sleep 3
win=$(xwininfo -root -tree | awk '/\("pelm-balls" "pelm-balls"\)/ {print $1; exit}')
if [ -n "$win" ]; then
  xwd -silent -id "$win" -out "$HOME/shot.xwd" || echo "xwd failed"
else
  echo "no window of class pelm-balls"; xwininfo -root -tree
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
echo "$status" >"$HOME/exit-status"
EOF
  chmod 755 /tmp/play.sh
  start=$(date +%s.%N)
  setpriv --reuid=player --regid=player --init-groups \
    env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games HOME="$home" LANG=C.UTF-8 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -n "$display" -s "-screen 0 1024x768x24 -nolisten tcp -noreset" /tmp/play.sh
  echo "game run: $(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN{printf "%.1f", e-s}') s under Xvfb"
  status=$(cat "$home/exit-status" 2>/dev/null || echo none)
  [ -s "$home/game.log" ] && { echo "game output:"; sed 's/^/  /' "$home/game.log"; }
  [ "$status" = 0 ] || fail "the game exited with $status after SIGTERM"
  echo "SIGTERM: exit 0"
  [ -f "$home/.local/share/pelm-balls/scores.ini" ] || { find "$home"; fail "no \$HOME/.local/share/pelm-balls/scores.ini"; }
  [ "$(stat -c %U "$home/.local/share/pelm-balls/scores.ini")" = player ] || fail "scores.ini is not the player's"
  echo "scores.ini: written by the player ($(stat -c %s "$home/.local/share/pelm-balls/scores.ini") bytes)"
  [ -f "$home/shot.xwd" ] || fail "no screenshot"
  cp "$home/shot.xwd" /root/shot.xwd
  exit 0
fi

# ---- outside ---------------------------------------------------------------
t0=$(date +%s)
fail() { echo "deb-clean-check: FAIL: $*" >&2; exit 1; }

# Debian tools this check needs beyond setup.sh's list.
need=()
for p in debootstrap imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "deb-clean-check: installing ${need[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

echo "== build (Release) and cpack -G DEB"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELM_BUILD_BENCH=OFF -DPELM_BUILD_TESTS=OFF \
  -DPELM_TEST_HOOKS=OFF >/dev/null
cmake --build "$build" -j 3 >/dev/null
rm -f "$build"/pelm-balls_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/pelm-balls_*.deb)
echo "package: $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb -f "$deb" Version Depends | sed 's/^/  /'

# The mirror this machine's apt uses for bookworm (one-line or deb822 sources).
find_uri() {  # $1 = suite
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v s="$1" '$1=="deb" { i=2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++;
                    if ($(i+1)==s) { print $i; exit } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v s="$1" 'BEGIN{RS=""; FS="\n"} {
        uri=""; ok=0
        for (j=1; j<=NF; j++) {
          if ($j ~ /^URIs:/) { split($j, a, " "); uri=a[2] }
          if ($j ~ /^Suites:/) { n=split($j, b, " "); for (k=2; k<=n; k++) if (b[k]==s) ok=1 }
        }
        if (ok && uri != "") { print uri; exit } }' "$f"
  done
}
mirror=$(find_uri bookworm | head -1)
security=$(find_uri bookworm-security | head -1)
[ -n "$mirror" ] || fail "no bookworm mirror in /etc/apt/sources.list*"
echo "mirror: $mirror${security:+ (security: $security)}"

mounted=()
cleanup() {
  local i
  for ((i=${#mounted[@]}-1; i>=0; i--)); do
    $sudo umount -l "${mounted[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
bind() {  # mount, remembered for the trap
  $sudo mount "$@"
  mounted+=("${@: -1}")
}
no_mounts_under() {
  ! grep -q " $(realpath -m "$1")/" /proc/self/mounts
}

if [ ! -f "$marker" ]; then
  echo "== debootstrap --variant=minbase bookworm (first run, or an unfinished root)"
  no_mounts_under "$pristine" || fail "something is still mounted under $pristine"
  $sudo rm -rf "$pristine"
  $sudo debootstrap --variant=minbase bookworm "$pristine" "$mirror" >"$build/debootstrap.log" 2>&1 \
    || { tail -20 "$build/debootstrap.log"; fail "debootstrap (log: $build/debootstrap.log)"; }
  {
    echo "deb $mirror bookworm main"
    echo "deb $mirror bookworm-updates main"
    [ -n "$security" ] && echo "deb $security bookworm-security main"
  } | $sudo tee "$pristine/etc/apt/sources.list" >/dev/null
  $sudo cp /etc/resolv.conf "$pristine/etc/resolv.conf"
  printf '#!/bin/sh\nexit 101\n' | $sudo tee "$pristine/usr/sbin/policy-rc.d" >/dev/null
  $sudo chmod 755 "$pristine/usr/sbin/policy-rc.d"
  $sudo chroot "$pristine" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo touch "$marker"
else
  echo "== reusing $pristine (made $(date -r "$marker" '+%F %T'))"
fi
echo "clean root: $($sudo chroot "$pristine" dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii') packages," \
     "$($sudo du -sh "$pristine" | cut -f1)"

# Each run installs into a fresh copy, so nothing a previous run installed hides a missing Depends.
no_mounts_under "$run" || fail "something is still mounted under $run"
$sudo rm -rf "$run"
$sudo cp -a "$pristine" "$run"
$sudo cp /etc/resolv.conf "$run/etc/resolv.conf"
$sudo cp "$deb" "$self" "$run/root/"
bind -t proc proc "$run/proc"
bind -t sysfs sysfs "$run/sys"
bind --bind /dev "$run/dev"
bind --bind /dev/pts "$run/dev/pts"
bind -t tmpfs shm "$run/dev/shm"
# Downloaded .debs are kept between runs (they change nothing about what is installed).
$sudo mkdir -p "$build/clean-apt-cache"
bind --bind "$build/clean-apt-cache" "$run/var/cache/apt/archives"

# A display number free on the host too: the chroot's /tmp hides the host's
# X lock files, but X's abstract sockets are shared.
display=150
while [ -e "/tmp/.X$display-lock" ] || grep -q "@/tmp/.X11-unix/X$display\$" /proc/net/unix; do
  display=$((display + 1))
done

# Packages a "clean" system may already have (e.g. another font set), to see
# that the package still brings what it needs; names only, checked by apt.
preinstall=${DEB_CHECK_PREINSTALL:-}
[[ $preinstall =~ ^[a-z0-9.+\ -]*$ ]] || fail "DEB_CHECK_PREINSTALL holds something other than package names"

echo "== in the chroot"
rm -f "$shot"
set +e
$sudo chroot "$run" /bin/bash /root/deb-clean-check.sh --in-chroot "$display" "$preinstall" </dev/null 2>&1 | sed 's/^/  /'
status=${PIPESTATUS[0]}
set -e
if [ "$status" = 0 ]; then
  $sudo cat "$run/root/shot.xwd" | convert xwd:- "$shot"
  read -r w h mean colours < <(convert "$shot" -format '%w %h %[fx:mean] %k\n' info:)
  echo "screenshot: $shot (${w}x$h, mean $mean, $colours colours)"
  awk -v m="$mean" -v c="$colours" 'BEGIN { exit !(m > 0.1 && c > 100) }' || { status=1; echo "the screenshot looks blank"; }
fi
cleanup
mounted=()
echo
if [ "$status" = 0 ]; then
  echo "deb-clean-check: PASS ($(($(date +%s) - t0)) s): $(basename "$deb") installs with apt on a clean bookworm and runs"
else
  echo "deb-clean-check: FAIL ($(($(date +%s) - t0)) s): see the lines above"
  exit 1
fi
