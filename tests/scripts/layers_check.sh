#!/usr/bin/env bash
# Each layer includes only the layers below it: the core nothing but
# itself, the windows' model the core, the faces what they bind to. A file
# that reaches up (the core including the model, the model a face) fails
# here, before the link would.
#
# Usage: layers_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# A folder and the include roots it may name.
declare -A allowed=(
  [src/core]="core"
  [src/model]="core model"
  [src/paint]="core paint"
  [src/export]="core paint export"
  [src/lang]="core lang"
  [src/info]="core model lang paint info"
  [src/app]="core model lang paint info export app"
  [src/cli]="core lang paint export cli"
  [web/bridge]="core model"
)
failed=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || { echo "FAIL: no folder $folder" >&2; failed=1; continue; }
  while IFS=: read -r file line root; do
    case " ${allowed[$folder]} " in
      *" $root "*) ;;
      *) echo "FAIL: $file:$line includes \"$root/...\", above $folder" >&2; failed=1 ;;
    esac
  done < <(grep -rnoE '^#include "[a-z]+/' "$folder" | sed -E 's/#include "([a-z]+)\//\1/')
done
[ "$failed" -eq 0 ] || exit 1
echo "every include names a layer below its own; PASS"
