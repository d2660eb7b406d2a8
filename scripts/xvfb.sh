# Sourced by the scripts that run the real program in a real X window.
#
# start_xvfb: starts Xvfb on a display it picks itself (it tells the number
# through a pipe), sets xvfb_pid for the caller's cleanup and exports DISPLAY.
# Needs $work, a folder for Xvfb's log. XVFB_SCREEN gives another screen
# size (default 1024x768x24).
start_xvfb() {
  exec 3< <(Xvfb -displayfd 1 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 2>"$work/xvfb.log" & echo "pid $!")
  read -r _ xvfb_pid <&3
  local display
  read -r -t 20 display <&3 || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
  export DISPLAY=":$display"
}
