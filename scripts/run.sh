#!/usr/bin/env bash
# Sets up the machine, builds Veltro and starts it. Arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build -DVELTRO_BUILD_TESTS=OFF -DVELTRO_BUILD_BENCH=OFF
exec "$root/build/veltro" "$@"
