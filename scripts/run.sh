#!/usr/bin/env bash
# Builds Kulomir and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel --target kulomir

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "Under a headless session try: xvfb-run bash scripts/run.sh" >&2
  exit 1
fi
exec build/src/app/kulomir
