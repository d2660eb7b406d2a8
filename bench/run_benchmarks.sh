#!/usr/bin/env bash
# Runs the benchmarks from a build folder (default: build) and times the
# renderer's 100,000-frame trace run. Usage: bash bench/run_benchmarks.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen

cmake --build "$build" --target kulomir_bench frame_faults table_bench graph_bench kulomir-render >/dev/null

"$build/bench/kulomir_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
echo
"$build/bench/frame_faults"
echo
# "Pomiary" open: 1,000 ticks adding rows to an empty table and after
# 100,000 rows, alternated (the page's: node bench/web/table_bench.mjs after
# scripts/web.sh).
"$build/bench/table_bench" 2>/dev/null
echo
# A seek on a 100,000-frame time line with each arithmetic (x86-64 only,
# where both are built).
if cmake --build "$build" --target time_line_bench_x87 time_line_bench_portable >/dev/null 2>&1; then
  for variant in x87 portable; do
    "$build/bench/time_line_bench_$variant" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
  done
  echo
fi
# The graphs of "Pomiary" a tick, after 100 to 1,000,000 frames.
"$build/bench/graph_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo

render=("$build/src/cli/kulomir-render" --frames 100000 --trace /dev/null)
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 2 --runs 10 "${render[*]}"
else
  times=()
  "${render[@]}" # warm-up
  for _ in $(seq 10); do
    start=$(date +%s%N)
    "${render[@]}"
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
  done
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "kulomir-render --frames 100000 --trace /dev/null: median ${sorted[5]} ms," \
       "min ${sorted[0]} ms, max ${sorted[9]} ms over 10 runs"
fi
