#!/usr/bin/env bash
# "Pomiary" on the screens of a class, with the real program in a real X
# window: at 1366 x 768, 1280 x 1024 and 1920 x 1080 it opens beside the main
# window or the two side by side, and covers no part of the picture; with
# QT_SCALE_FACTOR=2 on 1920 x 1080 (a screen of 960 x 540 logical pixels) it
# stays on the screen, smaller, and covers as little of the picture as the
# screen allows.
#
# Usage: xvfb_screens_test.sh path/to/kulomir
set -euo pipefail

program=$1
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../../scripts/xvfb.sh"
export QT_QPA_PLATFORM=xcb
export LANGUAGE=pl
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Stops the server, gone for good before the next one takes a display.
stop_server() {
  kill "$xvfb_pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
  xvfb_pid=""
}

# screen WIDTHxHEIGHT SCALE: opens Pomiary and checks where it went.
screen() {
  local size=$1 scale=$2
  local screen_w=${size%x*} screen_h=${size#*x}
  local wid="" attempt
  # A program that still finds no window (a busy machine): a fresh server,
  # up to three times.
  for attempt in 1 2 3; do
    XVFB_SCREEN=${size}x24 start_xvfb
    QT_SCALE_FACTOR=$scale "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=$(wait_for_window 'Kulomir 1D') && break
    kill "$app_pid" 2>/dev/null || true; app_pid=""
    stop_server
  done
  [ -n "$wid" ] || fail "$size: no main window: $(cat "$work/app.log")"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local menu_h=$(((HEIGHT - 426 * scale) / scale)) found
  # The menu bar's items, once it is drawn.
  found=$(wait_for_menu_bar "$wid" "$WIDTH" $((menu_h * scale)) 6) ||
    fail "$size at $scale: expected 6 menu bar items, found: $(echo $found)"
  mapfile -t centres <<<"$found"
  xdotool mousemove --window "$wid" "${centres[4]}" $((menu_h * scale / 2)) click 1
  local pomiary
  # Placed before it is shown: where it appears is where it stays.
  pomiary=$(wait_for_window Pomiary) || fail "$size: no Pomiary"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  # The picture in screen pixels: 570 x 250 at (4, menu + 148) of the client.
  local px=$((X + 4 * scale)) py=$((Y + (menu_h + 148) * scale)) pw=$((570 * scale)) ph=$((250 * scale))
  eval "$(xdotool getwindowgeometry --shell "$pomiary")"
  echo "$size at $scale: main at $px-$((px + pw)) x $py-$((py + ph)) (picture), Pomiary at $X,$Y ${WIDTH}x${HEIGHT}"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_w" ] && [ $((Y + HEIGHT)) -le "$screen_h" ] ||
    fail "$size at $scale: Pomiary leaves the screen"
  local cover_w=$(( (X + WIDTH < px + pw ? X + WIDTH : px + pw) - (X > px ? X : px) ))
  local cover_h=$(( (Y + HEIGHT < py + ph ? Y + HEIGHT : py + ph) - (Y > py ? Y : py) ))
  local covered=0
  [ "$cover_w" -gt 0 ] && [ "$cover_h" -gt 0 ] && covered=$((cover_w * cover_h))
  if [ "$scale" -eq 1 ]; then
    [ "$covered" -eq 0 ] || fail "$size: Pomiary covers $covered px of the picture"
  else
    # No room for both: at most the strip the least width of Pomiary needs.
    [ "$covered" -le $((pw * ph / 4)) ] || fail "$size at $scale: Pomiary covers $covered px of the picture"
  fi
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""
  stop_server
}

screen 1366x768 1
screen 1280x1024 1
screen 1920x1080 1
screen 1920x1080 2
echo "Pomiary placed on every screen"
