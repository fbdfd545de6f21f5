#!/usr/bin/env bash
# Configures and builds the game with its options turned off, each in a
# scratch folder of its own, warnings as errors:
#   ui-off         PELM_BUILD_UI=OFF: the rules and the files with their tests
#                  and benchmarks (no Qt, no SDL); the tests are run
#   ui-off-bare    PELM_BUILD_UI=OFF, no tests, no benchmarks
#   no-tests       the window without tests, with the benchmarks (the test
#                  hooks follow the tests: off); the program must carry no hook
#   no-hooks       the tests without the test hooks and without benchmarks; the
#                  storage tests are run, and the program must carry no hook
#   play           the window alone (no tests, no benchmarks), configured only
#   bindir         PELM_INSTALL_BINDIR=bin and a home page, configured only
# The normal build (tests, benchmarks, hooks) and the sanitizer build are the
# test command's own (scripts/test.sh). Not part of the tests: about 20 minutes
# on 3 cores with an empty compiler cache.
#   bash scripts/build-options-check.sh [scratch folder, default /tmp/pelm-build-options]
#   JOBS=n   parallel compile jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
top="$PWD"
scratch=${1:-/tmp/pelm-build-options}
jobs=${JOBS:-$(nproc)}
mkdir -p "$scratch"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

fail() { echo "build-options-check: $*" >&2; exit 1; }
configure() {  # name, cmake arguments...
  local name=$1
  shift
  echo "== $name: $*"
  cmake -S "$top" -B "$scratch/$name" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >"$scratch/$name.log" 2>&1 ||
    fail "$name does not configure: $(tail -n 30 "$scratch/$name.log")"
}
build() {  # name
  cmake --build "$scratch/$1" -j "$jobs" >>"$scratch/$1.log" 2>&1 ||
    fail "$1 does not build: $(grep -m 20 -E 'error|Error' "$scratch/$1.log")"
}
# The names of the measuring hooks and of the write fault must be nowhere in the program.
no_test_hooks() {  # program
  local found
  found=$( (strings -a "$1"; nm -C "$1" 2>/dev/null) |
           grep -oE 'PELM_(MEASURE|PRINT|EXIT_AFTER|RESTORE_AFTER)_[A-Z_]*|InjectWriteFault' | sort -u | tr '\n' ' ') || true
  [ -z "$found" ] || fail "$1 carries test hooks: $found"
}
has_target() {  # name, target
  local targets
  targets=$(cmake --build "$scratch/$1" --target help 2>/dev/null)
  grep -qw -- "$2" <<<"$targets"
}

configure ui-off -DPELM_BUILD_UI=OFF -DPELM_BUILD_TESTS=ON -DPELM_BUILD_BENCH=ON
build ui-off
for target in pelm_game_tests pelm_storage_tests pelm_game_bench pelm_storage_bench; do
  has_target ui-off "$target" || fail "ui-off has no $target"
done
for target in pelm_ui pelm_media pelm_assets pelm-balls pelm_render_tests pelm_window_bench; do
  has_target ui-off "$target" && fail "ui-off builds $target, a part of the window"
done
ctest --test-dir "$scratch/ui-off" -j "$jobs" >>"$scratch/ui-off.log" 2>&1 ||
  fail "ui-off: tests fail: $(grep -E 'Failed|\*\*\*' "$scratch/ui-off.log" | head -20)"

configure ui-off-bare -DPELM_BUILD_UI=OFF -DPELM_BUILD_TESTS=OFF -DPELM_BUILD_BENCH=OFF
build ui-off-bare
has_target ui-off-bare pelm_storage || fail "ui-off-bare has no pelm_storage"
has_target ui-off-bare pelm_game_tests && fail "ui-off-bare builds tests"

configure no-tests -DPELM_BUILD_TESTS=OFF -DPELM_BUILD_BENCH=ON
grep -q '^PELM_TEST_HOOKS:BOOL=OFF' "$scratch/no-tests/CMakeCache.txt" || fail "no-tests: the test hooks are not off"
build no-tests
no_test_hooks "$scratch/no-tests/bin/pelm-balls"
[ -x "$scratch/no-tests/bench/floor/pelm_empty_window" ] || fail "no-tests: no bench/floor"

configure no-hooks -DPELM_BUILD_TESTS=ON -DPELM_BUILD_BENCH=OFF -DPELM_TEST_HOOKS=OFF
build no-hooks
no_test_hooks "$scratch/no-hooks/bin/pelm-balls"
listed=$(ctest --test-dir "$scratch/no-hooks" -N 2>/dev/null)
grep -qE 'pelm_xvfb_check|pelm_wayland_check' <<<"$listed" &&
  fail "no-hooks: the checks that read the measuring hooks are listed"
"$scratch/no-hooks/tests/storage/pelm_storage_tests" >>"$scratch/no-hooks.log" 2>&1 ||
  fail "no-hooks: storage tests fail: $(grep -E 'FAILED' "$scratch/no-hooks.log" | head -20)"

configure play -DPELM_BUILD_TESTS=OFF -DPELM_BUILD_BENCH=OFF
configure bindir -DPELM_BUILD_TESTS=OFF -DPELM_BUILD_BENCH=OFF -DPELM_INSTALL_BINDIR=bin \
  -DPELM_HOME_PAGE=https://example.org/pelm-balls

echo "build-options-check: every option builds (folders in $scratch)"
