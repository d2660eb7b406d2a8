#!/usr/bin/env bash
# Builds Kulomir and runs the whole test suite.
#
#   bash scripts/test.sh              Release build in build/, as the package is made
#   bash scripts/test.sh --sanitize   Debug build in build-asan/ under the address and
#                                     undefined-behaviour sanitizers
#   bash scripts/test.sh --portable   Release build in build-portable/ with the core's
#                                     portable 80-bit arithmetic instead of the x87,
#                                     configured with the multi-config generator
#                                     "Ninja Multi-Config"
#
# Its own settings are forced on every run, whatever the folder held before
# (the README's "From source" build turns the tests off, for one): tests and
# benchmarks on, its build type, warnings as errors. A run in which ctest
# finds no test fails, and so does a plain run in which the committed page
# dist/kulomir.html is not what the commit builds (bash scripts/dist.sh
# refreshes it). KULOMIR_BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "Usage: bash scripts/test.sh [--sanitize | --portable]"; }

sanitize=OFF
portable=OFF
build_type=Release
build=build
new_generator=Ninja
while [ $# -gt 0 ]; do
  case $1 in
    --sanitize) sanitize=ON; build_type=Debug; build=build-asan ;;
    --portable) portable=ON; build=build-portable; new_generator="Ninja Multi-Config" ;;
    -h | --help) usage; exit 0 ;;
    *) printf 'scripts/test.sh: unknown argument %q\n' "$1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done
build=${KULOMIR_BUILD_DIR:-$build}

bash scripts/deps.sh
# The browser tests' driver, the type checker, the packer's module parser, the
# minifier and the deflate of the page, as pinned in package-lock.json.
[ -d node_modules/puppeteer-core ] && [ -d node_modules/typescript ] && [ -d node_modules/acorn ] && [ -d node_modules/terser ] &&
  [ -d node_modules/pako ] ||
  npm ci --no-audit --no-fund

# A folder configured before keeps its generator (CMake refuses to change
# it); a new one gets Ninja, or Ninja Multi-Config for --portable, so that
# one of the runs proves the build works with a multi-config generator too.
generator=(-G "$new_generator")
[ -f "$build/CMakeCache.txt" ] && generator=()
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S . -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE="$build_type" -DKULOMIR_SANITIZE="$sanitize" -DKULOMIR_PORTABLE_EXTENDED="$portable" \
  -DKULOMIR_BUILD_TESTS=ON -DKULOMIR_BUILD_BENCH=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$log" 2>&1; then
  cat "$log" >&2
  echo "scripts/test.sh: configuring $build failed (the output is above)" >&2
  exit 1
fi
# --config and -C pick the build type in a multi-config folder; a
# single-config one ignores them.
cmake --build "$build" --config "$build_type" --parallel
# The web page the browser tests open (build-web/kulomir.html); they run in
# the plain build only.
page=""
if [ "$sanitize" = OFF ] && [ "$portable" = OFF ]; then
  page=$(bash scripts/web.sh)
fi
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$build" -C "$build_type" --output-on-failure --no-tests=error --parallel "$(nproc)" || status=$?
# The page kept in the repository for teachers to download must be the one
# this commit builds, byte for byte. Checked after the suite, so that its
# results are there either way, and said last, in one line.
if [ -n "$page" ] && ! cmp -s "$page" dist/kulomir.html; then
  echo "scripts/test.sh: dist/kulomir.html is not the page this commit builds; refresh it with: bash scripts/dist.sh" >&2
  exit 1
fi
exit "$status"
