#!/usr/bin/env bash
# gesture_seeds.sh [FIRST-LAST] [BUILD_DIR]: plays the randomised gesture
# test over many seeds (1-4000 unless told), VELTRO_JOBS processes at once
# (all cores by default), and lists every seed that fails with the gesture it
# failed at; the full reports stay in the folder it names. Run it before an
# editor issue is resolved: CI plays only the first 40 seeds and the ones
# that once found a fault. Replay one seed with
#   VELTRO_GESTURE_SEED=n BUILD_DIR/tests/editor_tests --gtest_filter='RandomGestures.*'
# Exit status: 0 when every seed passes, 1 when one fails, 2 on bad use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
range=${1:-1-4000}
build=${2:-build-test}
[[ $build = /* ]] || build="$root/$build"
bin="$build/tests/editor_tests"
if [[ ! $range =~ ^[0-9]+-[0-9]+$ ]]; then
  echo "gesture_seeds.sh: the range is FIRST-LAST, e.g. 1-4000" >&2
  exit 2
fi
if [ ! -x "$bin" ]; then
  echo "gesture_seeds.sh: no $bin; build it first: scripts/build.sh $build" >&2
  exit 2
fi
first=${range%-*}
last=${range#*-}
jobs=${VELTRO_JOBS:-$(nproc)}
reports=$(mktemp -d /tmp/gesture-seeds.XXXXXX)
# Small pieces, so that a slow one does not hold up the end.
size=$(( (last - first + 1) / (jobs * 8) + 1 ))
for ((a = first; a <= last; a += size)); do
  b=$((a + size - 1))
  ((b > last)) && b=$last
  echo "$a-$b"
done | xargs -P "$jobs" -I{} sh -c \
  'VELTRO_GESTURE_SEEDS={} "$0" --gtest_filter="RandomGestures.*" >"$1/{}.log" 2>&1 || true' \
  "$bin" "$reports"
failed=$(grep -h -o '^seed [0-9]*, gesture [0-9]*' "$reports"/*.log | sort -t' ' -k2,2n || true)
crashed=$(grep -L -e '^\[  PASSED  \]' -e '^\[  FAILED  \]' "$reports"/*.log || true)
if [ -n "$crashed" ]; then
  echo "pieces that ended without a result (a crash?):"
  sed 's|.*/||; s|\.log$||' <<<"$crashed"
fi
if [ -z "$failed" ] && [ -z "$crashed" ]; then
  echo "seeds $range: all passed"
  rm -r "$reports"
  exit 0
fi
[ -n "$failed" ] && echo "$failed"
echo "seeds $range: $(grep -c . <<<"$failed" || true) failed; reports in $reports"
exit 1
