#!/usr/bin/env bash
# idle_cpu.sh [--run] [PROGRAM] [CIRCUIT] [SECONDS]: starts the program on a
# circuit, lets it settle, then prints the share of one core it used while
# idle with the pointer still (from /proc/PID/stat). With --run it first
# presses F5 in the window (xdotool, from scripts/setup.sh with
# VELTRO_WITH_DISPLAY_TOOLS=1), so that it measures a run with nothing
# pressed. Not a timed test: run it by hand.
# Under X (DISPLAY set, or xvfb-run present) it runs in a real window,
# otherwise on the offscreen platform (where --run cannot press anything).
set -euo pipefail
run=0
if [ "${1:-}" = --run ]; then
  run=1
  shift
fi
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/veltro}
circuit=${2:-$root/examples/seal-in.trv}
seconds=${3:-10}
settings=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME=$settings
if [ -z "${DISPLAY:-}" ] && [ -z "${VELTRO_IDLE_INNER:-}" ] && command -v xvfb-run >/dev/null; then
  options=()
  [ "$run" = 1 ] && options=(--run)
  VELTRO_IDLE_INNER=1 exec xvfb-run -a -s "-screen 0 1400x900x24" "$0" "${options[@]}" \
    "$program" "$circuit" "$seconds"
fi
[ -z "${DISPLAY:-}" ] && export QT_QPA_PLATFORM=offscreen
"$program" "$circuit" &
pid=$!
sleep 3
if [ "$run" = 1 ]; then
  if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
    echo "idle_cpu.sh: --run needs X and xdotool" >&2
    exit 1
  fi
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  xdotool windowfocus --sync "$window" key F5
  sleep 2
fi
# Nanoseconds on a core, every thread summed (schedstat); where the kernel
# keeps none, the clock ticks of /proc/PID/stat (10 ms each, too coarse for
# short runs).
cpu_ns() {
  if [ -r "/proc/$pid/schedstat" ]; then
    cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d", n }'
  else
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) * 1e9 / hz }' "/proc/$pid/stat"
  fi
}
start=$(cpu_ns)
sleep "$seconds"
end=$(cpu_ns)
what=idle
[ "$run" = 1 ] && what="run mode, idle"
awk -v t=$((end - start)) -v s="$seconds" -v what="$what" \
  'BEGIN { printf "%s CPU: %.3f %% of a core over %d s\n", what, 100 * t / 1e9 / s, s }'
