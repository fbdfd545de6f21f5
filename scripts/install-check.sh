#!/usr/bin/env bash
# Installs the game into a scratch DESTDIR, moves the tree elsewhere (the game
# must find its data from its own place), validates the .desktop and AppStream
# files, builds the .deb and runs lintian over it (no error, no warning),
# checks the layout and the command line, then plays the installed game
# under Xvfb as an unprivileged user with a scratch HOME until a game is over,
# types a name and closes it: the name must be in
# $XDG_DATA_HOME/pelm-balls/scores.ini and the install tree unchanged.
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
         share/man/man6/pelm-balls.6.gz share/doc/pelm-balls/copyright share/doc/pelm-balls/changelog.gz; do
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
out=$(appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $out"
echo "$out" | grep -qE '^[EWI]:' && fail "appstreamcli warns: $out"
grep -q "<release version=\"$(sed -n 's/^Pelm Balls //p' <(env -u DISPLAY "$exe" --version))\"" \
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
[[ $out =~ ^Pelm\ Balls\ [0-9]+\.[0-9]+ ]] || fail "--version prints '$out'"
for args in "--no-such-option" "one.ini two.ini"; do
  set +e; err=$("$exe" $args 2>&1 >/dev/null); status=$?; set -e
  [ "$status" = 2 ] || fail "'$args' exits $status, not 2"
  grep -q "pelm-balls: " <<<"$err" || fail "'$args' gives no message"
done
echo "install-check: layout, validators and command line fine"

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
  XDG_DATA_HOME="$home/.local/share" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy "${sanitizer_env[@]}" \
  "$exe" >"$scratch/game.log" 2>&1
game_pid=$helper_pid
win=$(timeout 60 xdotool search --sync --onlyvisible --classname pelm-balls | head -1) || fail "no window: $(cat "$scratch/game.log")"
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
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
after=$(cd "$root" && find . -printf '%p %s %m %T@\n' | sort)
[ "$before" = "$after" ] || fail "the install tree changed: $(diff <(echo "$before") <(echo "$after"))"
echo "install-check: the installed game kept the record in \$XDG_DATA_HOME/pelm-balls and left the install tree alone"
