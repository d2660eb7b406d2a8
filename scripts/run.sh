#!/usr/bin/env bash
# Builds Kulomir and renders the default animation with the headless
# renderer: frame 0 and 300 ticks after Start, as PNG files in out/frames.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel

build/src/cli/kulomir-render --png out/frames --force
echo "The default animation's frames are in $(pwd)/out/frames (frame-0000.png to frame-0300.png)."
