# Sourced by the scripts that run the real program in a real X window:
# starting Xvfb, waiting for a window by its title, and finding the items
# of a menu bar.
#
# Every wait below ends as soon as what it waits for is there; its limit,
# XVFB_WAIT seconds (default 30), is only how long a busy machine may take
# before the caller calls it a fault.
#
# start_xvfb: starts Xvfb on a display it picks itself (it tells the number
# through a pipe), sets xvfb_pid for the caller's cleanup, exports DISPLAY
# and returns once the server answers a client.
# Needs $work, a folder for Xvfb's log. XVFB_SCREEN gives another screen
# size (default 1024x768x24).
start_xvfb() {
  # -noreset: an X server starts afresh when its last client leaves, and
  # refuses clients meanwhile; the check below is such a client, the program
  # the next.
  exec 3< <(Xvfb -displayfd 1 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 2>"$work/xvfb.log" & echo "pid $!")
  read -r _ xvfb_pid <&3
  local display
  read -r -t 20 display <&3 || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
  export DISPLAY=":$display"
  # The caller's program starts once the server answers a client.
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "FAIL: Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")" >&2
  exit 1
}

# wait_for_window TITLE: waits for a visible window of exactly that title
# and prints its id. Status 1 and nothing printed when there is none by the
# limit, or as soon as the program $app_pid (when set) has ended.
wait_for_window() {
  local id end=$((SECONDS + ${XVFB_WAIT:-30}))
  while [ "$SECONDS" -lt "$end" ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ -z "${app_pid:-}" ] || kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# wait_until COMMAND [ARG...]: runs the command every 0.05 s until it
# succeeds; status 1 if it has not by the limit, XVFB_WAIT seconds (30
# unless set): a busy machine makes the tests slower, not failing.
wait_until() {
  local end=$((SECONDS + ${XVFB_WAIT:-30}))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# wait_until_closed TITLE: waits for the last visible window of exactly that
# title to go; status 1 if one is still there by the limit.
no_window_titled() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
wait_until_closed() { wait_until no_window_titled "$1"; }

# wait_for_focus WINDOW: gives the window the keyboard's focus and waits
# until the server says it has it; status 1 if it has not by the limit.
has_focus() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
  xdotool windowfocus "$1" 2>/dev/null || true
  return 1
}
wait_for_focus() { wait_until has_focus "$1"; }

# wait_for_windows_of PID COUNT: waits until the program PID shows more than
# COUNT windows (a menu it opened); status 1 if not by the limit.
shows_more_windows() { [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -gt "$2" ]; }
wait_for_windows_of() { wait_until shows_more_windows "$1" "$2"; }

# wait_for_menu_bar WINDOW WIDTH MENU_HEIGHT COUNT: waits until the window's
# menu bar shows COUNT items (it is drawn after the window appears) and
# prints their centres as menu_bar_centres does; status 1, with what it
# found last, if not by the limit.
wait_for_menu_bar() {
  local found="" end=$((SECONDS + ${XVFB_WAIT:-30}))
  while [ "$SECONDS" -lt "$end" ]; do
    found=$(menu_bar_centres "$1" "$2" "$3")
    [ "$(printf '%s' "$found" | grep -c .)" -eq "$4" ] && break
    sleep 0.1
  done
  printf '%s\n' "$found"
  [ "$(printf '%s' "$found" | grep -c .)" -eq "$4" ]
}

# menu_bar_centres WINDOW WIDTH MENU_HEIGHT: the x of the centre of every
# item of the window's menu bar, one a line. The items are found as runs of
# dark text columns with wide gaps between them, so the callers follow the
# fonts rather than fixed positions.
menu_bar_centres() {
  import -window "$1" miff:- | convert - -crop "${2}x${3}+0+0" +repage -colorspace gray \
    -threshold 50% -negate -scale "${2}x1!" -depth 8 -compress none pgm:- |
    tr -s ' \n' '\n\n' | tail -n +5 |
    awk 'BEGIN { start = -1; last = -100 }
         { x = NR - 1
           if ($1 > 0) { if (x - last > 6) { if (start >= 0) print int((start + last) / 2); start = x } last = x } }
         END { if (start >= 0) print int((start + last) / 2) }'
}
