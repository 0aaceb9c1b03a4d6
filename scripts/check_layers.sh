#!/usr/bin/env bash
# Two rules of the source tree, checked in CI:
# 1. The core stays free of Qt: no core source, nor a header beside one, may
#    include a Qt header. Core files are those listed under VELTRO_CORE_SOURCES.
# 2. Folders depend one way. A file may include headers of its own folder and
#    of the folders listed for it below; anything else is a back edge.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0

core=$(awk '/VELTRO_CORE_SOURCES/{on=1} on{for(i=1;i<=NF;i++) if($i ~ /\.cpp/) print $i} /\)/{on=0}' */sources.cmake)
files=()
for f in $core; do
  files+=("$f")
  [ -f "${f%.cpp}.h" ] && files+=("${f%.cpp}.h")
done
if [ ${#files[@]} -gt 0 ] &&
  grep -n -E '#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt)' "${files[@]}"; then
  echo "Qt headers in core files (above)." >&2
  status=1
fi

#   model ◀── compiler ◀── sim ──▶ motor ──▶ model;  sim ──▶ schematic
#   schematic ──▶ model;  editor ──▶ model, schematic
#   print ──▶ model, schematic, editor, motor, sim;  app ──▶ everything
declare -A allowed=(
  [model]=""
  [compiler]="model"
  [motor]="model"
  [sim]="model compiler motor schematic"
  [schematic]="model"
  [editor]="model schematic"
  [print]="model schematic editor motor sim"
  [app]="model schematic compiler motor sim editor print"
)
for dir in */; do
  dir=${dir%/}
  if [ -z "${allowed[$dir]+set}" ]; then
    echo "src/$dir: a folder without a place in the layer list of scripts/check_layers.sh" >&2
    status=1
    continue
  fi
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([a-z_]+)\/.*/\1/' <<<"$rest")
    [ "$target" = "$dir" ] && continue
    case " ${allowed[$dir]} " in
      *" $target "*) ;;
      *)
        echo "src/$file:$line: $dir may not include $target/ (allowed: ${allowed[$dir]:-none})" >&2
        status=1
        ;;
    esac
  done < <(grep -n -H -E '#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$dir"/*.h "$dir"/*.cpp 2>/dev/null || true)
done
exit $status
