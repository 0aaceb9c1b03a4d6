#!/usr/bin/env bash
# idle_cpu.sh [PROGRAM] [CIRCUIT] [SECONDS]: starts the program on a circuit,
# lets it settle, then prints the share of one core it used while idle with
# the pointer still (from /proc/PID/stat). Not a timed test: run it by hand.
# Under X (DISPLAY set, or xvfb-run present) it runs in a real window,
# otherwise on the offscreen platform.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/veltro}
circuit=${2:-$root/examples/seal-in.trv}
seconds=${3:-10}
settings=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME=$settings
if [ -z "${DISPLAY:-}" ] && [ -z "${VELTRO_IDLE_INNER:-}" ] && command -v xvfb-run >/dev/null; then
  VELTRO_IDLE_INNER=1 exec xvfb-run -a "$0" "$program" "$circuit" "$seconds"
fi
[ -z "${DISPLAY:-}" ] && export QT_QPA_PLATFORM=offscreen
"$program" "$circuit" &
pid=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks)
sleep "$seconds"
end=$(ticks)
awk -v t=$((end - start)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle CPU: %.3f %% of a core over %d s\n", 100 * t / hz / s, s }'
