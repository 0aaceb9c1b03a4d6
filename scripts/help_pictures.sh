#!/usr/bin/env bash
# Regenerates the help's pictures (help/images/*.png) and the README's
# screenshot (docs/screenshot.png) from the program itself, headless, with
# scratch settings so no real ones are read or written. Look at every picture
# before committing it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${VELTRO_PICTURES_BUILD:-build-pictures}
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=Release -DVELTRO_WERROR=ON \
  -DVELTRO_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/$dir" --target help_pictures -j"${VELTRO_JOBS:-$(nproc)}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
  XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 \
  "$root/$dir/help_pictures" "$root/help/images" "$root/docs/screenshot.png"
