#!/usr/bin/env bash
# Builds the web page build-web/kulomir.html (one file, everything inline)
# with emscripten and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's emscripten keeps its JavaScript helpers (acorn) where this Node
# does not look by default.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# The page's scripts are read by acorn and minified by terser, pinned in
# package-lock.json with the browser tests' driver.
[ -d node_modules/terser ] && [ -d node_modules/pako ] && [ -d node_modules/acorn ] || npm ci --no-audit --no-fund >&2

flags=()
[ -n "${KULOMIR_HOMEPAGE_URL:-}" ] && flags+=("-DKULOMIR_HOMEPAGE_URL=$KULOMIR_HOMEPAGE_URL")
emcmake cmake -S web -B build-web -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${flags[@]}" >/dev/null
cmake --build build-web --parallel 2 >&2
echo "$PWD/build-web/kulomir.html"
