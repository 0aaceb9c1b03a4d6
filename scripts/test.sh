#!/usr/bin/env bash
# Sets up the machine, then builds and runs the whole test suite twice: an
# optimised Release build, and a Debug build (assertions on) under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/check_layers.sh"
"$root/scripts/check_format.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for variant in build-test build-asan; do
  opts=(-DCMAKE_BUILD_TYPE=Release -DVELTRO_SANITIZE=OFF)
  # -O1 keeps the sanitizer run quick; assertions stay on.
  [ "$variant" = build-asan ] && opts=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DVELTRO_SANITIZE=ON)
  echo "== $variant"
  "$root/scripts/build.sh" "$variant" "${opts[@]}"
  ctest --test-dir "$root/$variant" --output-on-failure -j"${VELTRO_JOBS:-$(nproc)}"
done
