#!/usr/bin/env bash
# package.sh [OUT_DIR]: builds Veltro in build-package (Release, without tests
# and benchmarks) and makes its Debian package in OUT_DIR (dist by default).
# Install it offline with `sudo apt install ./dist/veltro_<version>_<arch>.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build-package -DCMAKE_BUILD_TYPE=Release -DVELTRO_SANITIZE=OFF \
  -DVELTRO_BUILD_TESTS=OFF -DVELTRO_BUILD_BENCH=OFF
cpack --config "$root/build-package/CPackConfig.cmake" -B "$out" >/dev/null
rm -rf "$out/_CPack_Packages"
ls "$out"/veltro_*.deb
