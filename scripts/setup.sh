#!/usr/bin/env bash
# Installs what Veltro needs on Debian 12 (only the packages still missing).
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-svg-dev libgl-dev libpng-dev libgtest-dev googletest libbenchmark-dev clang-format
  desktop-file-utils xdg-utils shared-mime-info libfile-mimeinfo-perl
  poppler-utils cups-daemon cups-client # pdftoppm reads printed pages back; a private CUPS prints end to end
  qt6-translations-l10n # Qt's own dialogs in Turkish
  dpkg-dev) # dpkg-shlibdeps finds what the Debian package depends on
if [ "${VELTRO_WITH_DISPLAY_TOOLS:-0}" = 1 ]; then
  packages+=(xvfb xauth imagemagick xdotool) # xdotool: bench/idle_cpu.sh --run presses F5
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
