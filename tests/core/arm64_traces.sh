#!/usr/bin/env bash
# The core on a second processor for real: built for ARM64 (where long
# double is a 128-bit software float, so the portable arithmetic is used),
# run under qemu-user, and its traces compared with the x87 ones.
# Usage: arm64_traces.sh X87_CORE_TRACE SOURCE_DIR WORK_DIR
set -euo pipefail
native=$1 source=$2 work=$3
steps=1500
for tool in aarch64-linux-gnu-g++ qemu-aarch64; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
mkdir -p "$work"
program=$work/core_trace
sources=("$source"/src/core/{sim_state,number_text,shortest,frame_calls,float80,texts,catalogue,language,measurements,totals}.cpp "$source"/tests/core/core_trace.cpp)
# Rebuilt only when a source is newer than the program.
if [ ! -x "$program" ] || [ -n "$(find "${sources[@]}" "$source"/src/core/*.h -newer "$program")" ]; then
  aarch64-linux-gnu-g++ -std=c++20 -O2 -static -ffp-contract=off -fno-fast-math -Wall -Wextra -Werror \
    -I"$source/src" "${sources[@]}" -o "$program"
fi
[ "$(qemu-aarch64 "$program" which)" = portable ] || { echo "ARM64 build does not use the portable type" >&2; exit 1; }
[ "$("$native" which)" = x87 ] || { echo "$native does not use the x87" >&2; exit 1; }
if cmp <("$native" table "$steps") <(qemu-aarch64 "$program" table "$steps"); then
  echo "ARM64 traces equal the x87 ones: $(grep -c '^set' <("$native" table 1)) sets over $steps frames"
else
  diff <("$native" table "$steps") <(qemu-aarch64 "$program" table "$steps") | head -n 6 | cut -c1-300
  exit 1
fi
