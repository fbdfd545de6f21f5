#!/usr/bin/env bash
# Installs the game into a scratch DESTDIR, moves the tree elsewhere (the game
# must find its data from its own place), validates the .desktop and AppStream
# files, builds the .deb and runs lintian over it (no error, no warning),
# checks the layout, the saved game's and the replay's file types (xdg-mime finds them and the
# game as its program) and the command line, starts the game with Qt's
# -platform offscreen and no display (an old options.ini must move to the
# config folder), then plays the installed game under Xvfb as an unprivileged
# user with a scratch HOME until a game is over, types a name and closes it:
# the name must be in $XDG_DATA_HOME/pelm-balls/scores.ini, the saved game of
# Ctrl+S of the game's type, and the install tree unchanged.
# The installed program and the one in the .deb must carry no test hooks: a
# build folder made with them (PELM_TEST_HOOKS, as the tests' build is) is
# installed and packaged from a build of its own in <build folder>/package,
# made with the same settings but without the hooks, tests and benchmarks.
#   scripts/install-check.sh <build folder>
set -euo pipefail
. "$(dirname "$0")/lib/x-server.sh"

build=${1:?usage: install-check.sh <build folder>}
scratch=$(mktemp -d)
cleanup_path "$scratch"
chmod 755 "$scratch"
fail() { echo "install-check: $*" >&2; exit 1; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)

[ -f "$build/CMakeCache.txt" ] || fail "$build is no configured build folder"
cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }
if [ "$(cache_value "$build" PELM_TEST_HOOKS)" = ON ]; then
  package_build=(-DPELM_TEST_HOOKS=OFF -DPELM_BUILD_TESTS=OFF -DPELM_BUILD_BENCH=OFF)
  for name in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_COMPILER_LAUNCHER PELM_SANITIZE PELM_BUILD_UI \
              PELM_INSTALL_BINDIR PELM_MAINTAINER PELM_HOME_PAGE; do
    grep -q "^$name:" "$build/CMakeCache.txt" && package_build+=("-D$name=$(cache_value "$build" "$name")")
  done
  echo "install-check: $build carries the test hooks; building the package from $build/package without them"
  { cmake -S "$(cache_value "$build" PelmBalls_SOURCE_DIR)" -B "$build/package" \
      -G "$(cache_value "$build" CMAKE_GENERATOR)" "${package_build[@]}" &&
    cmake --build "$build/package" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; } >"$scratch/package-build.log" 2>&1 ||
    fail "the build without test hooks failed: $(tail -n 30 "$scratch/package-build.log")"
  build="$build/package"
fi
[ "$(cache_value "$build" PELM_TEST_HOOKS)" = OFF ] || fail "$build is not configured with PELM_TEST_HOOKS=OFF"

DESTDIR="$scratch/dest" cmake --install "$build" --prefix /usr >/dev/null
# A relocated prefix: nothing may point back at /usr.
mv "$scratch/dest/usr" "$scratch/moved"
root="$scratch/moved"
id=org.pelmballs.PelmBalls

exe="$root/games/pelm-balls"
for f in games/pelm-balls share/pelm-balls/cur.ani share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/man/man6/pelm-balls.6.gz share/doc/pelm-balls/copyright share/doc/pelm-balls/changelog.gz \
         share/mime/packages/$id.xml; do
  [ -f "$root/$f" ] || fail "missing $f"
done
ls "$root"/share/pelm-balls/Music/*.wav >/dev/null || fail "no shipped music"
for size in 16 24 32 48 64 128 256; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%w %h %A' "$png")" = "$size $size True" ] || fail "$png is not a ${size}px PNG with alpha"
done
[ -x "$exe" ] || fail "games/pelm-balls is not executable"
# No seam of the tests and no measuring hook in what is shipped: neither the
# names of the hooks' variables nor the write fault's function.
no_test_hooks() {
  local found
  found=$( (strings -a "$1"; nm -C "$1" 2>/dev/null; nm -CD "$1" 2>/dev/null) |
           grep -oE 'PELM_(MEASURE|PRINT|EXIT_AFTER|RESTORE_AFTER)_[A-Z_]*|InjectWriteFault|WriteFault' | sort -u | tr '\n' ' ') || true
  [ -z "$found" ] || fail "$2 carries test hooks: $found"
}
no_test_hooks "$exe" "the installed program"

out=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate warns: $out"
# AppStream, pedantic: the one remark left is the capitals of the id, which
# the reverse-DNS form of the .desktop file's name forces. Checked as built,
# and as built with an https home page (its <url>s and screenshots).
cmake -DTEMPLATE="$source_dir/data/$id.metainfo.xml.in" -DOUTPUT="$scratch/with-home-page.metainfo.xml" \
  -DCHANGELOG="$source_dir/data/changelog" -DAPP_ID=$id -DVERSION="$(sed -n 's/^pelm-balls //p' <(env -u DISPLAY "$exe" --version))" \
  -DHOME_PAGE=https://pelmballs.example.org/ -P "$source_dir/data/metainfo.cmake" || fail "metainfo.cmake failed"
grep -q '<screenshot type="default">' "$scratch/with-home-page.metainfo.xml" || fail "no screenshots with an https home page"
for metainfo in "$root/share/metainfo/$id.metainfo.xml" "$scratch/with-home-page.metainfo.xml"; do
  out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $out"
  echo "$out" | grep -E '^[EWIP]:' | grep -qv ' cid-contains-uppercase-letter ' && fail "appstreamcli remarks on $metainfo: $out"
done
grep -q "<release version=\"$(sed -n 's/^pelm-balls //p' <(env -u DISPLAY "$exe" --version))\"" \
  "$root/share/metainfo/$id.metainfo.xml" || fail "the metainfo's release is not the program's version"
man -l "$root/share/man/man6/pelm-balls.6.gz" >/dev/null 2>&1 || fail "the man page does not format"

# The .deb as Debian's checker sees it: no error and no warning. What stays is
# informational (the .comment section that cpack's strip leaves).
(cd "$build" && cpack -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1) || fail "cpack -G DEB: $(cat "$scratch/cpack.log")"
deb=$(ls "$scratch"/deb/pelm-balls_*.deb) || fail "cpack made no .deb"
out=$(lintian --pedantic --fail-on error,warning "$deb" 2>/dev/null) || fail "lintian: $out"
dpkg-deb -x "$deb" "$scratch/deb/unpacked"
no_test_hooks "$scratch/deb/unpacked/usr/games/pelm-balls" "the packaged program"

# The command line works with no display at all.
export -n DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM 2>/dev/null || true
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$("$exe" --help) || fail "--help exits $?"
grep -q -- '--version' <<<"$out" || fail "--help prints no usage"
out=$("$exe" --version) || fail "--version exits $?"
# The program's name first, then the version: what help2man reads.
[[ $out =~ ^pelm-balls\ [0-9]+\.[0-9]+$ ]] || fail "--version prints '$out'"
[ "$("$exe" -platform offscreen -style Fusion --version)" = "$out" ] || fail "Qt's options with --version"
for args in "--no-such-option" "one.ini two.ini"; do
  set +e; err=$("$exe" $args 2>&1 >/dev/null); status=$?; set -e
  [ "$status" = 2 ] || fail "'$args' exits $status, not 2"
  grep -q "pelm-balls: " <<<"$err" || fail "'$args' gives no message"
done
echo "install-check: layout, validators and command line fine"

# The saved game's type, as a desktop sees it with the installed share/ first
# in XDG_DATA_DIRS (in a copy: the MIME and desktop caches are the system's
# to make on a real install).
xdg_share="$scratch/xdg-share"
cp -r "$root/share" "$xdg_share"
update-mime-database "$xdg_share/mime" 2>/dev/null
update-desktop-database "$xdg_share/applications"
xdg_env=(env -i PATH=/usr/bin:/bin HOME="$scratch/xdg-home" XDG_DATA_HOME="$scratch/xdg-home/.local/share"
         XDG_CONFIG_HOME="$scratch/xdg-home/.config" XDG_DATA_DIRS="$xdg_share:/usr/share")
mime_type=application/x-pelm-balls-saved-game
file_type() { "${xdg_env[@]}" xdg-mime query filetype "$1"; }
printf '[pole]\r\n0|0=-1\r\n' >"$scratch/any name.ini"
printf '[options]\r\nmusic=1\r\n' >"$scratch/other.ini"
[ "$(file_type "$scratch/any name.ini")" = $mime_type ] || fail "a saved game is $(file_type "$scratch/any name.ini")"
[ "$(file_type "$scratch/other.ini")" != $mime_type ] || fail "any INI file is taken for a saved game"
[ "$("${xdg_env[@]}" xdg-mime query default $mime_type)" = $id.desktop ] || fail "no program opens $mime_type"
# A replay: by its ending, and by its first line under any name; the game opens it too.
replay_type=application/x-pelm-balls-replay
printf '[pelm-balls replay]\r\nversion=1\r\n' >"$scratch/a friend's game.pelmreplay"
printf '[pelm-balls replay]\r\nversion=1\r\n' >"$scratch/sent by mail"
for replay in "$scratch/a friend's game.pelmreplay" "$scratch/sent by mail"; do
  [ "$(file_type "$replay")" = $replay_type ] || fail "a replay is $(file_type "$replay")"
done
[ "$(file_type "$scratch/other.ini")" != $replay_type ] || fail "any INI file is taken for a replay"
[ "$("${xdg_env[@]}" xdg-mime query default $replay_type)" = $id.desktop ] || fail "no program opens $replay_type"

# Qt's -platform stands in for a display; an options.ini where earlier
# versions kept it moves to the config folder. SIGTERM closes the game (exit 0).
moving="$scratch/moving-home"
mkdir -p "$moving/.local/share/pelm-balls"
printf '[options]\r\nmusic=0\r\nsound=0\r\nlanguage=en\r\n' >"$moving/.local/share/pelm-balls/options.ini"
# --help reads the language from where the settings still are, and neither it
# nor --version moves a file.
help=$(env -i PATH=/usr/bin:/bin HOME="$moving" "$exe" --help) || fail "--help exits $?"
grep -q '^Usage:' <<<"$help" || fail "--help did not follow the language of the settings not yet moved"
env -i PATH=/usr/bin:/bin HOME="$moving" "$exe" --version >/dev/null || fail "--version exits $?"
[ ! -e "$moving/.config/pelm-balls/options.ini" ] || fail "--help or --version moved options.ini"
set +e
env -i PATH=/usr/bin:/bin HOME="$moving" SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 5 "$exe" -platform offscreen \
  >"$scratch/offscreen.log" 2>&1
status=$?
set -e
[ "$status" = 0 ] || fail "-platform offscreen with no display exits $status: $(cat "$scratch/offscreen.log")"
[ -f "$moving/.config/pelm-balls/options.ini" ] && [ ! -e "$moving/.local/share/pelm-balls/options.ini" ] ||
  fail "options.ini did not move to the config folder: $(find "$moving")"
grep -q '^music=0' "$moving/.config/pelm-balls/options.ini" || fail "the moved options.ini lost its settings"
echo "install-check: the saved game's and the replay's types and program, -platform, options.ini moved to the config folder"

if [ "$(id -u)" != 0 ]; then
  echo "install-check: SKIPPED playing as an unprivileged user: needs root to switch to nobody"
  exit 0
fi
run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
home="$scratch/home"
mkdir -p "$home"
chown nobody:nogroup "$home"
before=$(cd "$root" && find . -printf '%p %s %m %T@\n' | sort)

x_server_start 1024x768x24
# A clean environment, but for the sanitizers' settings of a sanitizer build.
sanitizer_env=()
for var in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!var:-}" ] && sanitizer_env+=("$var=${!var}")
done
helper_start env -C "$home" "${run_as[@]}" env -i PATH=/usr/bin:/bin HOME="$home" \
  XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy \
  "${sanitizer_env[@]}" "$exe" >"$scratch/game.log" 2>&1
game_pid=$helper_pid
win=$(timeout 60 xdotool search --sync --onlyvisible --classname pelm-balls | head -1) || fail "no window: $(cat "$scratch/game.log")"
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
# The saved game, for its file type below.
xdotool key ctrl+s
# Down drops the columns into one heap in the middle until one cannot enter
# the well. Then the name field has the focus: the letters go there (while a
# game runs the game ignores them, so a round that came too early is harmless).
for round in 1 2 3 4; do
  xdotool key --delay 15 $(printf 'Down %.0s' $(seq 250))
  xdotool key ctrl+a
  xdotool type --delay 30 Tester
done
sleep 0.5
kill -TERM "$game_pid"
wait "$game_pid" || fail "the game exited with $?: $(cat "$scratch/game.log")"

scores="$home/.local/share/pelm-balls/scores.ini"
[ -f "$scores" ] || fail "no $scores: $(cat "$scratch/game.log"; find "$home")"
grep -q '=Tester' "$scores" || fail "the name is not in $scores: $(cat "$scores")"
[ "$(stat -c %U "$scores")" = nobody ] || fail "$scores is not the player's"
saved="$home/.local/share/pelm-balls/game.ini"
[ -f "$saved" ] || fail "Ctrl+S saved no $saved"
[ "$(file_type "$saved")" = $mime_type ] || fail "the saved game is $(file_type "$saved")"
last_replay="$home/.local/share/pelm-balls/replays/last-game.pelmreplay"
[ -f "$last_replay" ] || fail "no $last_replay"
[ "$(file_type "$last_replay")" = $replay_type ] || fail "the last game's replay is $(file_type "$last_replay")"
[ -d "$home/.config/pelm-balls" ] || fail "no config folder $home/.config/pelm-balls"
[ ! -e "$home/.local/share/pelm-balls/options.ini" ] || fail "options.ini in the data folder"
after=$(cd "$root" && find . -printf '%p %s %m %T@\n' | sort)
[ "$before" = "$after" ] || fail "the install tree changed: $(diff <(echo "$before") <(echo "$after"))"
echo "install-check: the installed game kept the record and the saved game in \$XDG_DATA_HOME/pelm-balls, made \$XDG_CONFIG_HOME/pelm-balls and left the install tree alone"
