#!/usr/bin/env bash
# Times the teachers' outputs of kulomir-render from a build folder (default:
# build): the default 300-frame run to a GIF, and a 100,000-frame run with
# the event log and the plot (SVG and PNG). Prints the median of 5 runs, the
# peak memory and the file sizes. Usage: bash bench/teacher_outputs.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
render="$build/src/cli/kulomir-render"
cmake --build "$build" --target kulomir-render >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

measure() { # name, then the arguments
  local name=$1
  shift
  local times=() peak=0
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$out/mem" "$render" "$@" --force 2>/dev/null
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
    peak=$(( $(cat "$out/mem") > peak ? $(cat "$out/mem") : peak ))
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "$name: median ${sorted[2]} ms (min ${sorted[0]}, max ${sorted[4]}), peak memory ${peak} KB"
}

measure "default run, 300 frames, --gif" --gif "$out/run.gif"
echo "  GIF size: $(stat -c %s "$out/run.gif") bytes"
measure "100,000 frames, --log --plot .svg" --frames 100000 --log "$out/log.csv" --plot "$out/plot.svg"
echo "  log: $(stat -c %s "$out/log.csv") bytes, plot: $(stat -c %s "$out/plot.svg") bytes"
measure "100,000 frames, --log --plot .png" --frames 100000 --log "$out/log.csv" --plot "$out/plot.png"
measure "3,000 frames, --gif" --frames 3000 --gif "$out/long.gif"
echo "  GIF size: $(stat -c %s "$out/long.gif") bytes"
