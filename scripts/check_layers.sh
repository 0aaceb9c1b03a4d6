#!/usr/bin/env bash
# The core must stay free of Qt: no core source, nor a header beside one, may
# include a Qt header. Core files are those listed under VELTRO_CORE_SOURCES.
set -euo pipefail
cd "$(dirname "$0")/../src"
core=$(awk '/VELTRO_CORE_SOURCES/{on=1} on{for(i=1;i<=NF;i++) if($i ~ /\.cpp/) print $i} /\)/{on=0}' */sources.cmake)
files=()
for f in $core; do
  files+=("$f")
  [ -f "${f%.cpp}.h" ] && files+=("${f%.cpp}.h")
done
[ ${#files[@]} -eq 0 ] && exit 0
if grep -n -E '#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt)' "${files[@]}"; then
  echo "Qt headers in core files (above)." >&2
  exit 1
fi
