#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run
# (`setup.sh game`, for scripts/play.sh), or those and everything its tests
# and tools need (`setup.sh`, for scripts/test.sh). `setup.sh sound` adds a
# sound server for scripts/measure-sound.sh alone (the tests never need one).
# Idempotent: when everything is already there it touches nothing.
set -euo pipefail

game_packages=(
  cmake g++ pkg-config make
  qt6-base-dev libsdl2-dev libsdl2-mixer-dev libjpeg-dev
  qt6-tools-dev qt6-l10n-tools   # lupdate and lrelease: the English translation
  qt6-wayland                    # the window as a native Wayland client
  fonts-dejavu-core
  qt6-translations-l10n          # Qt's own dialogs and buttons in Russian
)
test_packages=(
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0   # the screen-reader check over AT-SPI
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev      # libFuzzer for the file-reader fuzzing
  xvfb xauth xdotool imagemagick sox hyperfine
  python3                        # scripts/measure_window.py
  libx11-6 libxtst6 libxdamage1  # scripts/input_latency.py: XTest and XDamage through ctypes
  wmctrl openbox fluxbox x11-utils   # the window-manager and signal checks; xdpyinfo: is an Xvfb up
  weston                         # the Wayland checks (headless and nested in Xvfb)
  desktop-file-utils appstream dpkg-dev file lintian   # the install check, cpack -G DEB and its lint
  shared-mime-info xdg-utils libfile-mimeinfo-perl   # the install check: xdg-mime finds the saved game's type and the game
  stress-ng                      # a busy machine beside repeated checks (by hand, not run by the tests)
)
sound_packages=(
  pulseaudio                     # scripts/measure-sound.sh: a private server with a silent sink
)

case "${1:-all}" in
  game) packages=("${game_packages[@]}") ;;
  all) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  sound) packages=("${sound_packages[@]}") ;;
  *) echo "usage: setup.sh [game|all|sound]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
