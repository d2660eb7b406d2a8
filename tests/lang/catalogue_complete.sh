#!/usr/bin/env bash
# The catalogue is complete and up to date: lupdate reads the core afresh
# into a copy of each language's .ts file, and lrelease must find every text
# translated (none unfinished, none missing) and the copy must be the file as
# committed. A new Polish text fails here until it is translated.
#
# Usage: catalogue_complete.sh LUPDATE LRELEASE TS_FILE... -- CORE_SOURCE...
set -euo pipefail

lupdate=$1
lrelease=$2
shift 2
ts_files=()
while [ "$1" != "--" ]; do
  ts_files+=("$1")
  shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "${ts_files[@]}"; do
  name=$(basename "$ts")
  copy="$work/$name"
  cp "$ts" "$copy"
  # The options of the update_translations target (src/lang/CMakeLists.txt).
  "$lupdate" -silent -locations none -no-obsolete "$@" -ts "$copy"
  report=$("$lrelease" "$copy" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -qE '\([0-9]+ finished and 0 unfinished\)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
    echo "FAIL: $name has texts without a translation:" >&2
    grep -B1 'type="unfinished"' "$copy" | grep '<source>' | sed 's/^ *<source>/  /; s/<\/source>$//' >&2 || true
    echo "$report" >&2
    status=1
  elif ! cmp -s "$ts" "$copy"; then
    echo "FAIL: $name is behind the core's texts; run: cmake --build <build> --target update_translations" >&2
    diff "$ts" "$copy" >&2 || true
    status=1
  else
    echo "$name: $(grep -oE '[0-9]+ finished' <<<"$report") translations; PASS"
  fi
done
exit $status
