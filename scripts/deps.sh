#!/usr/bin/env bash
# Installs the Debian 12 packages Kulomir needs to build, run and test, and
# only those that are missing; quick when everything is there. Every tool a
# README command or a CI step calls is here, also those a desktop has anyway:
# file (cpack's Debian package reads the programs' libraries with it), col
# from bsdextrautils (the manual page check), xauth (xvfb-run), clang-format
# (the layout check of the C++ files). The translations: lupdate and lrelease
# (qt6-l10n-tools), CMake's qt_add_translations (qt6-tools-dev), and Qt's own
# texts in the program's languages (qt6-translations-l10n). The desktop's
# knocks of "Dźwięk" play through Qt Multimedia (qt6-multimedia-dev).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgif-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool x11-utils imagemagick
  dpkg-dev desktop-file-utils appstream man-db
  file bsdextrautils xauth
  clang-format
  g++-aarch64-linux-gnu qemu-user
  emscripten chromium firefox-esr
)
# The web page's tests install puppeteer-core with npm. Debian's own nodejs
# comes without it; a Node from elsewhere usually bundles its own npm.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
