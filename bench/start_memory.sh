#!/usr/bin/env bash
# start_memory.sh [PROGRAM] [SECONDS]: starts the program with an empty
# drawing, lets it settle, then prints its resident and private memory (from
# /proc/PID). Not a timed test: run it by hand. Under X (DISPLAY set, or
# xvfb-run present) it runs in a real window, otherwise offscreen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/veltro}
seconds=${2:-3}
settings=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME=$settings
if [ -z "${DISPLAY:-}" ] && [ -z "${VELTRO_MEMORY_INNER:-}" ] && command -v xvfb-run >/dev/null; then
  VELTRO_MEMORY_INNER=1 exec xvfb-run -a "$0" "$program" "$seconds"
fi
[ -z "${DISPLAY:-}" ] && export QT_QPA_PLATFORM=offscreen
"$program" &
pid=$!
sleep "$seconds"
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
private=$(awk '/^Private/ {s += $2} END {print s}' "/proc/$pid/smaps_rollup")
echo "after start: resident $((rss / 1024)).$(((rss % 1024) * 10 / 1024)) MB, private $((private / 1024)).$(((private % 1024) * 10 / 1024)) MB"
