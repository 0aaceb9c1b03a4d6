#!/usr/bin/env bash
# startup_order.sh [PROGRAM...]: lists the functions of each PROGRAM (by
# default build/veltro) that run while its window opens, as the linker's
# section names, into cmake/startup_functions.txt (all programs' together).
# The link packs them next to each other, so the start-up maps a few hundred
# kilobytes of the program's code instead of nearly all of it. Run it by hand
# (it needs valgrind; a minute a program) after a change to what the start-up
# does, on the Release and RelWithDebInfo builds. VELTRO_OPEN_SECONDS is how
# long a program gets to open its window under valgrind (40).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 0 ] && set -- "$root/build/veltro"
if [ -z "${DISPLAY:-}" ] && [ -z "${VELTRO_ORDER_INNER:-}" ] && command -v xvfb-run >/dev/null; then
  VELTRO_ORDER_INNER=1 exec xvfb-run -a "$0" "$@"
fi
[ -z "${DISPLAY:-}" ] && export QT_QPA_PLATFORM=offscreen
out=$root/cmake/startup_functions.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The functions that cost anything inside the program itself, under every
# name their code may have: a constructor's or destructor's two names, and
# functions the compiler found identical; code that only the start-up of
# static data calls sits in a section of its own.
sections() {
  local program=$1 profile=$2
  nm --defined-only "$program" >"$work/names"
  cat "$profile".* | awk -v program="$program" '
    FNR == NR { at[$3] = $1; names[$1] = names[$1] " " $3; next }
    /^c?ob=/ {
      id = $1; sub(/^c?ob=/, "", id)
      if (NF > 1) obj[id] = $2
      if ($1 ~ /^ob=/) in_program = (obj[id] == program)
      next
    }
    /^c?fn=/ {
      id = $1; sub(/^c?fn=/, "", id)
      if (NF > 1) name[id] = $2
      # Symbols only: not the addresses and "(below main)" of code without one.
      if ($1 ~ /^fn=/ && in_program && name[id] ~ /^[A-Za-z_][A-Za-z0-9_.]*$/) ran[name[id]] = 1
    }
    function section(f) { print ".text." f; print ".text.startup." f }
    END {
      for (f in ran) {
        section(f)
        g = f
        if (match(g, /[CD]1[EI]/)) section(substr(g, 1, RSTART) "2" substr(g, RSTART + 2))
        if (!(f in at)) continue
        n = split(names[at[f]], all, " ")
        for (i = 1; i <= n; ++i) section(all[i])
      }
    }' "$work/names" -
}

n=0
for given in "$@"; do
  program=$(realpath "$given")
  n=$((n + 1))
  profile=$work/profile$n
  # An empty drawing and no settings, as at a first start.
  XDG_CONFIG_HOME=$work/settings$n valgrind --tool=callgrind --demangle=no \
    --callgrind-out-file="$profile" "$program" >"$work/log$n" 2>&1 &
  pid=$!
  sleep "${VELTRO_OPEN_SECONDS:-40}"
  callgrind_control -d "$pid" >/dev/null 2>&1
  sleep 5
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  sections "$program" "$profile" >>"$work/all"
done
LC_ALL=C sort -u "$work/all" >"$out"
echo "$(wc -l <"$out") section names in $out"
