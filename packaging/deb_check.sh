#!/usr/bin/env bash
# Builds the Debian package from a finished build, checks that it carries
# the programs, the desktop's files and the web page, installs it on this
# machine with apt, and runs the installed programs from /usr/bin: the
# renderer's version and a short render, and the window started the way the
# desktop's menu starts it (the Exec line of the installed desktop entry),
# under Xvfb. Removes the package again at the end unless
# KULOMIR_KEEP_PACKAGE=1. Installing needs root: without it the package is
# built and inspected, and the rest is skipped with a message.
#
# Usage: packaging/deb_check.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
installed=""
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "$installed" ] && [ "${KULOMIR_KEEP_PACKAGE:-0}" != 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kulomir >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(find "$work/package" -maxdepth 1 -name 'kulomir_*.deb' | head -n1)
[ -n "$deb" ] || fail "cpack made no kulomir_*.deb"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Architecture Depends
depends=$(dpkg-deb --field "$deb" Depends)
# The GIFs are written by the program's own encoder (no giflib); the
# worksheet's PDF needs Qt's printing, the knocks of "Dźwięk" Qt Multimedia.
for needed in fonts-liberation2 fonts-dejavu-core libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 \
  libqt6multimedia6; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
for path in ./usr/bin/kulomir ./usr/bin/kulomir-render ./usr/share/applications/kulomir.desktop \
  ./usr/share/icons/hicolor/scalable/apps/kulomir.svg ./usr/share/man/man1/kulomir-render.1 \
  ./usr/share/metainfo/org.example.kulomir.metainfo.xml ./usr/share/kulomir/kulomir.html; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing the package needs root (apt-get install ./$(basename "$deb")); not root here"
  exit 0
fi

echo "== apt-get install ./$(basename "$deb")"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
installed=1
dpkg-query -W -f='${Package} ${Version} ${Status}\n' kulomir

echo "== the installed programs"
[ "$(command -v kulomir-render)" = /usr/bin/kulomir-render ] || fail "kulomir-render is not /usr/bin/kulomir-render"
/usr/bin/kulomir-render --version
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  /usr/bin/kulomir-render --frames 30 --png frames --gif run.gif --trace run.csv --log events.csv)
[ -f "$work/frames/frame-0030.png" ] && [ -s "$work/run.gif" ] || fail "the short render wrote no frames"
[ "$(wc -l <"$work/run.csv")" -eq 32 ] || fail "the trace has $(wc -l <"$work/run.csv") lines, not 32"
echo "short render: 31 frames, GIF $(stat -c %s "$work/run.gif") bytes, trace of 31 rows"

# The window, started as the menu starts it: the Exec line of the installed
# desktop entry, found on PATH.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/kulomir.desktop)
[ "$(command -v "$exec_line")" = /usr/bin/kulomir ] || fail "Exec=$exec_line does not start /usr/bin/kulomir"
source "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb
QT_QPA_PLATFORM=xcb "$exec_line" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for_window 'Kulomir 1D' >/dev/null || {
  kill -0 "$app_pid" 2>/dev/null || fail "kulomir ended early: $(cat "$work/app.log")"
  fail "the installed kulomir opened no window titled 'Kulomir 1D'"
}
echo "the desktop entry's Exec=$exec_line opened the window 'Kulomir 1D'"
echo "PASS"
