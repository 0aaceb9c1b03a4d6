#!/usr/bin/env bash
# install_test.sh BUILD_DIR: installs into a scratch prefix and checks what a
# desktop makes of it: the menu entry validates, *.trv files have Veltro's
# file type and icon, and Veltro is the program that opens them; the lessons
# and the help pages with their pictures lie where the program looks.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
fail() { echo "FAIL: $*" >&2; exit 1; }

for f in bin/veltro bin/veltro-check share/applications/veltro.desktop \
  share/mime/packages/veltro.xml share/icons/hicolor/scalable/apps/veltro.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-veltro-circuit.svg \
  share/veltro/examples/seal-in.trv share/veltro/examples/star-delta.trv \
  share/veltro/Help/veltro_en.html share/veltro/Help/veltro_tr.html \
  share/veltro/Help/tut_en.html share/veltro/Help/tut_tr.html; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$share/applications/veltro.desktop" || fail "the menu entry does not validate"
# Every picture a help page shows is installed with it.
for page in "$share"/veltro/Help/*.html; do
  for img in $(grep -o 'src="[^"]*"' "$page" | cut -d'"' -f2); do
    [ -e "$share/veltro/Help/$img" ] || fail "$(basename "$page") shows $img, which is not installed"
  done
done

export XDG_DATA_DIRS=$share XDG_DATA_HOME=$prefix/home XDG_CONFIG_HOME=$prefix/config
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
export XDG_CURRENT_DESKTOP=X-Generic
cp "$share/veltro/examples/seal-in.trv" "$prefix/lesson.trv"
type=$(xdg-mime query filetype "$prefix/lesson.trv")
[ "$type" = application/x-veltro-circuit ] || fail "a circuit file has the type '$type'"
handler=$(xdg-mime query default application/x-veltro-circuit)
[ "$handler" = veltro.desktop ] || fail "circuit files open with '$handler'"
icon=$(grep -o 'generic-icon name="[^"]*"' "$share/mime/packages/veltro.xml" | cut -d'"' -f2)
[ -e "$share/icons/hicolor/scalable/mimetypes/$icon.svg" ] || fail "no icon '$icon' for the file type"
"$prefix/bin/veltro-check" "$prefix/lesson.trv" | grep -q '"ok":true' || fail "the installed checker cannot compile a lesson"
echo "installed copy checks out"
