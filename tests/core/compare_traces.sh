#!/usr/bin/env bash
# Runs two builds of core_trace with the same arguments and fails on the
# first difference. Usage: compare_traces.sh MODE STEPS PROGRAM_A PROGRAM_B
set -euo pipefail
mode=$1 steps=$2 a=$3 b=$4
echo "$a: $("$a" which); $b: $("$b" which)"
if cmp <("$a" "$mode" "$steps") <("$b" "$mode" "$steps"); then
  echo "same bits: $mode over $steps steps"
else
  diff <("$a" "$mode" "$steps") <("$b" "$mode" "$steps") | head -n 10
  exit 1
fi
