#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its tools need.
# Idempotent: when everything is already there it touches nothing.
set -euo pipefail

packages=(
  cmake g++ pkg-config make
  qt6-base-dev libsdl2-dev libsdl2-mixer-dev libjpeg-dev
  qt6-tools-dev qt6-l10n-tools   # lupdate and lrelease: the English translation
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0   # the screen-reader check over AT-SPI
  qt6-wayland                    # the window as a native Wayland client
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev      # libFuzzer for the file-reader fuzzing
  xvfb xauth xdotool imagemagick sox hyperfine
  python3                        # scripts/measure_window.py
  wmctrl openbox x11-utils       # the window-manager checks; xdpyinfo: is an Xvfb up
  weston                         # the Wayland checks (headless and nested in Xvfb)
  fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file   # the install check and cpack -G DEB
  stress-ng                      # a busy machine beside repeated checks (by hand, not run by the tests)
)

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
