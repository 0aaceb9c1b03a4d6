#!/usr/bin/env bash
# package_test.sh BUILD_DIR: makes the Debian package of a built tree and
# checks it without installing it: the control fields (name, version,
# architecture, the Qt libraries and plugins it depends on), that every file
# lies under /usr where the desktop and the program look, and that the
# unpacked checker finds and compiles a lesson.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  fail "cpack did not make the package"
}
debs=("$out"/veltro_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one veltro_*.deb, found: ${debs[*]}"
deb=${debs[0]}
version=$(sed -n 's/^project(Veltro VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "veltro_${version}_${arch}.deb" ] || fail "package file named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = veltro ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# The names in the comma-separated list, without versions or alternatives.
names=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ |].*//')
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins; do
  echo "$names" | grep -qxF "$dep" || fail "Depends lacks $dep: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in usr/bin/veltro usr/bin/veltro-check usr/share/applications/veltro.desktop \
  usr/share/mime/packages/veltro.xml usr/share/icons/hicolor/scalable/apps/veltro.svg \
  usr/share/icons/hicolor/scalable/mimetypes/application-x-veltro-circuit.svg \
  usr/share/veltro/examples/seal-in.trv usr/share/veltro/examples/seal-in.vex \
  usr/share/veltro/examples/fault-seal-in.trv usr/share/veltro/examples/fault-star-delta.trv \
  usr/share/veltro/Help/veltro_en.html usr/share/veltro/Help/veltro_tr.html \
  usr/share/veltro/Help/tut_en.html usr/share/veltro/Help/tut_tr.html usr/share/doc/veltro/README.md; do
  echo "$files" | grep -qx "\./$f" || fail "the package lacks /$f"
done
stray=$(echo "$files" | grep -v '^\./$' | grep -v '^\./usr/' || true)
[ -z "$stray" ] || fail "files outside /usr: $stray"
echo "$files" | grep -q '^\./usr/local' && fail "files under /usr/local"
# The files the program and the desktop read must be readable by everyone.
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ && $1 !~ /^-r..r..r/ {print $6}' | grep . && fail "files not readable by all"

dpkg-deb -x "$deb" "$out/root"
"$out/root/usr/bin/veltro-check" "$out/root/usr/share/veltro/examples/seal-in.trv" | grep -q '"ok":true' ||
  fail "the unpacked checker cannot compile a lesson"
# A fault-finding lesson keeps its hidden fault: K1 drops out with S1.
"$out/root/usr/bin/veltro-check" --steps "press S1 left; release S1 left; wait 1" \
  "$out/root/usr/share/veltro/examples/fault-seal-in.trv" | tail -1 | grep -q '"K1#3": 0,' ||
  fail "the unpacked fault-finding lesson does not show its fault"
echo "package $(basename "$deb") checks out"
