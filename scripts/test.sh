#!/usr/bin/env bash
# Builds Kulomir and runs the whole test suite. With --sanitize the build and
# the run use the address and undefined-behaviour sanitizers; with --portable
# the core uses its portable 80-bit arithmetic instead of the x87.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
# The browser tests' driver and the type checker of the page, as pinned in
# package-lock.json.
[ -d node_modules/puppeteer-core ] && [ -d node_modules/typescript ] || npm ci --no-audit --no-fund

build=build
flags=()
case "${1:-}" in
  --sanitize)
    build=build-asan
    flags=(-DKULOMIR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    ;;
  --portable)
    build=build-portable
    flags=(-DKULOMIR_PORTABLE_EXTENDED=ON)
    ;;
esac

cmake -S . -B "$build" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${flags[@]}" >/dev/null
cmake --build "$build" --parallel
# The web page the browser tests open (build-web/kulomir.html).
bash scripts/web.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
