#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (RelWithDebInfo unless an option
# says otherwise, warnings as errors), then builds incrementally.
# VELTRO_JOBS caps the parallel jobs (all cores by default).
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRO_WERROR=ON "$@" >/dev/null
cmake --build "$root/$dir" -j"${VELTRO_JOBS:-$(nproc)}"
