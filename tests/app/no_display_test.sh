#!/usr/bin/env bash
# kulomir started where no window can be opened: no display at all, or a
# display that does not answer. Each time one Polish line on standard error,
# nothing on standard output, exit status 1 (not Qt's five lines and an
# abort).
#
# Usage: no_display_test.sh path/to/kulomir
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Each case: a description, then the environment changes for env(1).
cases=(
  "no display at all|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
  "a display that does not answer|-u WAYLAND_DISPLAY DISPLAY=:9999 QT_QPA_PLATFORM=xcb"
)
for entry in "${cases[@]}"; do
  what=${entry%%|*}
  read -ra changes <<<"${entry#*|}"
  status=0
  env "${changes[@]}" "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1; stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what: wrote to standard output: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: not one line on standard error: $(cat "$work/err")"
  grep -q 'potrzebuje pulpitu graficznego' "$work/err" || fail "$what: not the Polish line: $(cat "$work/err")"
  echo "$what: $(cat "$work/err")"
done
echo "PASS"
