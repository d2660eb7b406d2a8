#!/usr/bin/env bash
# The real program in a real X window: starts Xvfb on a free display, starts
# kulomir, finds its window by title, checks its size, opens "Pomiary" from
# the menu bar and finds it beside the main window, clicks Start, sees the
# picture move and a bar of "Pomiary" change, closes "Pomiary" with Escape,
# opens both help windows from Pomoc and closes each with Enter, clicks
# Koniec and expects exit status 0.
#
# Usage: xvfb_test.sh path/to/kulomir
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
# A screen with room for "Pomiary" beside the main window.
XVFB_SCREEN=1920x1080x24 start_xvfb
export QT_QPA_PLATFORM=xcb
# The program speaks the system's language; this test finds its windows by
# their Polish titles.
export LANGUAGE=pl
# In the sanitizer build: leaks of the system's libraries are not ours.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

# The window, by its exact title.
wid=$(wait_for_window 'Kulomir 1D') || {
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
  fail "no window titled 'Kulomir 1D'"
}
[ "$(xdotool getwindowname "$wid")" = "Kulomir 1D" ] || fail "title is '$(xdotool getwindowname "$wid")'"

# 578 wide; 426 of client area plus the menu bar above it.
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" -eq 578 ] || fail "width $WIDTH, not 578"
menu_h=$((HEIGHT - 426))
{ [ "$menu_h" -ge 12 ] && [ "$menu_h" -le 40 ]; } || fail "height $HEIGHT leaves no room for a menu bar above 426"
echo "window $wid: ${WIDTH}x${HEIGHT}, menu bar $menu_h px"

window_image() { import -window "$wid" miff:-; }
shot_picture() { window_image | convert - -crop "570x250+4+$((menu_h + 148))" +repage -depth 8 "rgb:$1"; }

# The menu bar's items, found by their text once it is drawn.
found=$(wait_for_menu_bar "$wid" "$WIDTH" "$menu_h" 6) || fail "expected 6 menu bar items, found: $(echo $found)"
mapfile -t centres <<<"$found"
echo "menu items at x = ${centres[*]}"
click() { xdotool mousemove --window "$wid" "$1" $((menu_h / 2)) click 1; }

# Pomiary: opens from the menu bar, beside the main window.
click "${centres[4]}"
pomiary=$(wait_for_window Pomiary) || fail "no window titled 'Pomiary' after choosing it from the menu bar"
# The main window moves aside where the pair does not fit right of it: both
# read again until Pomiary stands clear of it, for up to 10 s.
for _ in $(seq 100); do
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  main_x=$X
  eval "$(xdotool getwindowgeometry --shell "$pomiary")"
  [ "$X" -ge $((main_x + 578)) ] && break
  sleep 0.1
done
[ "$X" -ge $((main_x + 578)) ] || fail "Pomiary at x = $X overlaps the main window (x = $main_x, 578 wide)"
echo "Pomiary $pomiary at $X,$Y: ${WIDTH}x${HEIGHT}"
# The bars are at the top of the window.
shot_bars() { import -window "$pomiary" miff:- | convert - -crop "${WIDTH}x150+0+0" +repage -depth 8 "rgb:$1"; }
# The bars as drawn before Start, once the window is drawn at all (more than
# one colour in it).
colours() { convert -size "${WIDTH}x150" -depth 8 "rgb:$1" -format %k info:; }
bars_drawn() { shot_bars "$work/bars0.rgb" && [ "$(colours "$work/bars0.rgb")" -gt 1 ]; }
wait_until bars_drawn || fail "Pomiary is not drawn"

# wait_for_change SHOT OLD NEW: takes the shot into NEW until it differs
# from OLD; status 1 if it has not by the limit.
shot_differs() { "$1" "$3" && ! cmp -s "$2" "$3"; }
wait_for_change() { wait_until shot_differs "$1" "$2" "$3"; }

shot_picture "$work/before.rgb"
click "${centres[0]}" # Start
wait_for_change shot_picture "$work/before.rgb" "$work/running1.rgb" || fail "the picture did not change after Start"
wait_for_change shot_picture "$work/running1.rgb" "$work/running2.rgb" || fail "the picture stands still while running"

# The first collision comes 65 ticks (about 2 s) after Start and changes
# both balls' momentum bars.
wait_for_change shot_bars "$work/bars0.rgb" "$work/bars1.rgb" || fail "no bar of Pomiary changed while the animation ran"
echo "a bar of Pomiary changed while running"
wait_for_focus "$pomiary" || fail "Pomiary does not take the keyboard's focus"
xdotool key Escape
wait_until_closed Pomiary || fail "Pomiary is still open after Escape"

# Pomoc: each help window opens from the drop-down and closes with Enter.
open_help() { # $1: how many items down, $2: the window's title
  local windows
  windows=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
  click "${centres[5]}"
  wait_for_windows_of "$app_pid" "$windows" || fail "Pomoc's drop-down did not open"
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  local dialog
  dialog=$(wait_for_window "$2") || fail "no window titled '$2' after choosing it from Pomoc"
  wait_for_focus "$dialog" || fail "'$2' does not take the keyboard's focus"
  xdotool key Return
  wait_until_closed "$2" || fail "'$2' is still open after Enter"
}
open_help 1 "Opis programu"
open_help 2 "O programie"
echo "both help windows opened and closed with Enter"

click "${centres[3]}" # Koniec
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until program_ended || fail "the program is still running after Koniec"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after Koniec: $(cat "$work/app.log")"
echo "PASS"
