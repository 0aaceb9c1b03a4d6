#!/usr/bin/env bash
# Every C++ source follows the repository's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
[ -z "$files" ] && exit 0
if ! clang-format --dry-run --Werror $files 2>/tmp/veltro-format.log; then
  grep -E '^[^ ].*(error|warning):' /tmp/veltro-format.log | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
  echo "Run: clang-format -i <file>" >&2
  exit 1
fi
