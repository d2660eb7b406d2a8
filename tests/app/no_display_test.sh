#!/usr/bin/env bash
# kulomir started where no window can be opened: no display at all, or a
# display that does not answer. Each time one line on standard error, in the
# language the window would speak (the one remembered from the menu, else the
# system's, else Polish), nothing on standard output, exit status 1 (not Qt's
# five lines and an abort).
#
# Usage: no_display_test.sh path/to/kulomir
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The settings in a folder of the test's own: one without any, one that
# remembers English.
mkdir -p "$work/none" "$work/english/Kulomir"
printf '[General]\nlanguage=en\n' >"$work/english/Kulomir/Kulomir.conf"
no_display="-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
# env(1) takes its -u options before the variables it sets.
polish_unset="-u LANGUAGE -u LC_ALL -u LC_MESSAGES"
polish="LANG=pl_PL.UTF-8 XDG_CONFIG_HOME=$work/none"

# Each case: a description, the environment changes for env(1), and a piece
# of the line expected.
cases=(
  "no display at all|$no_display $polish_unset $polish|potrzebuje pulpitu graficznego"
  "a display that does not answer|-u WAYLAND_DISPLAY $polish_unset DISPLAY=:9999 QT_QPA_PLATFORM=xcb $polish|potrzebuje pulpitu graficznego"
  "a Ukrainian system|$no_display -u LC_ALL -u LC_MESSAGES LANGUAGE=uk LANG=uk_UA.UTF-8 XDG_CONFIG_HOME=$work/none|потрібен графічний робочий стіл"
  "an English system|$no_display -u LC_ALL -u LC_MESSAGES LANGUAGE=en_GB LANG=en_GB.UTF-8 XDG_CONFIG_HOME=$work/none|needs a graphical desktop"
  "the C locale|$no_display -u LANGUAGE -u LC_MESSAGES LC_ALL=C XDG_CONFIG_HOME=$work/none|potrzebuje pulpitu graficznego"
  "English remembered on a Polish system|$no_display -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=pl_PL.UTF-8 XDG_CONFIG_HOME=$work/english|needs a graphical desktop"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r what environment expected <<<"$entry"
  read -ra changes <<<"$environment"
  status=0
  env "${changes[@]}" "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1; stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what: wrote to standard output: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: not one line on standard error: $(cat "$work/err")"
  grep -q "^kulomir: .*$expected" "$work/err" || fail "$what: not the line with \"$expected\": $(cat "$work/err")"
  echo "$what: $(cat "$work/err")"
done
echo "PASS"
