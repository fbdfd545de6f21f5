#!/usr/bin/env bash
# Rebuilds the asset generator and rewrites every generated asset in
# assets/generated/ (pictures, waves, music, cur.ani). The generator is built
# on its own, so this works even when assets are missing. Its output is the
# same byte for byte on every run: commit what it writes.
#   bash scripts/regenerate-assets.sh [output folder]   (default assets/generated)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${PELM_GEN_BUILD:-build-assets-gen}
out=${1:-assets/generated}

cmake -S assets/generator -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/pelm-assets-gen" "$out"
echo "regenerated assets in $out"
