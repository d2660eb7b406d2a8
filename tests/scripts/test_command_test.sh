#!/usr/bin/env bash
# `bash scripts/test.sh`, the README's test command, run as a user would run
# it after the README's own "From source" build (tests and benchmarks off,
# Release): it must configure the folder with its own settings and make
# ctest fail on finding no test. It also refuses arguments it does not know,
# shows CMake's output when configuring fails, and fails with one line
# naming bash scripts/dist.sh when the committed page dist/kulomir.html is
# not the page the commit builds.
#
# The real configure runs; the builds and the test run are stood in for
# (cmake --build and emcmake are recorded, ctest only lists the tests), so
# that this test does not build the project a second time nor start itself
# again. It runs the command in a tree of links to the sources, whose
# build-web/ (where the page is built) and dist/ (the committed copy) are
# its own.
#
# Usage: test_command_test.sh SOURCE_DIR CMAKE CTEST
set -euo pipefail

source=$1
real_cmake=$2
real_ctest=$3
[ -z "${KULOMIR_TEST_COMMAND_TEST:-}" ] || { echo "FAIL: started from inside itself" >&2; exit 1; }
export KULOMIR_TEST_COMMAND_TEST=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== an argument it does not know"
status=0
bash "$source/scripts/test.sh" --sanitise >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "exit status $status for --sanitise, not 2"
grep -q -- "unknown argument --sanitise" "$work/err" || fail "no word of the unknown argument: $(cat "$work/err")"
grep -q "Usage: bash scripts/test.sh \[--sanitize | --portable\]" "$work/err" || fail "no usage line: $(cat "$work/err")"
echo "refused: $(head -n1 "$work/err")"

# Stand-ins for the build and the test run, recording how they are called.
mkdir "$work/bin"
cat >"$work/bin/cmake" <<STUB
#!/usr/bin/env bash
if [ "\${1:-}" = --build ]; then echo "cmake \$*" >>"$work/calls"; exit 0; fi
exec "$real_cmake" "\$@"
STUB
cat >"$work/bin/ctest" <<STUB
#!/usr/bin/env bash
echo "ctest \$*" >>"$work/calls"
exec "$real_ctest" -N "\$@"
STUB
cat >"$work/bin/emcmake" <<STUB
#!/usr/bin/env bash
echo "emcmake \$*" >>"$work/calls"
STUB
chmod +x "$work/bin/cmake" "$work/bin/ctest" "$work/bin/emcmake"

# The sources as links, but for the build folders and dist/. The page the
# stood-in web build leaves is the committed one, so that the two agree.
tree=$work/tree
mkdir -p "$tree/build-web" "$tree/dist"
shopt -s dotglob
for entry in "$source"/*; do
  case ${entry##*/} in build* | dist | .git) ;; *) ln -s "$entry" "$tree/${entry##*/}" ;; esac
done
shopt -u dotglob
[ -f "$source/dist/kulomir.html" ] || fail "no committed page dist/kulomir.html"
cp "$source/dist/kulomir.html" "$tree/build-web/kulomir.html"
cp "$source/dist/kulomir.html" "$tree/dist/kulomir.html"
test_command() { # $1: the build folder
  KULOMIR_BUILD_DIR=$1 PATH="$work/bin:$PATH" bash "$tree/scripts/test.sh"
}
cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }

echo "== after the README's \"From source\" configure"
configure=$(sed -n 's/^ *\(cmake -S \. -B build .*\)$/\1/p' "$source/README.md" | head -n1)
[ -n "$configure" ] || fail "the README has no 'cmake -S . -B build ...' line"
echo "README: $configure"
(cd "$tree" && eval "${configure/-B build/-B $work/build}") >"$work/readme.log" 2>&1 ||
  { cat "$work/readme.log" >&2; fail "the README's configure failed"; }
[ "$(cache_value "$work/build" KULOMIR_BUILD_TESTS)" = OFF ] || fail "the README's build no longer turns the tests off"
status=0
test_command "$work/build" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || { cat "$work/out" "$work/err" >&2; fail "exit status $status"; }
for setting in KULOMIR_BUILD_TESTS=ON KULOMIR_BUILD_BENCH=ON KULOMIR_SANITIZE=OFF CMAKE_BUILD_TYPE=Release \
  CMAKE_COMPILE_WARNING_AS_ERROR=ON; do
  [ "$(cache_value "$work/build" "${setting%%=*}")" = "${setting#*=}" ] ||
    fail "the folder has ${setting%%=*}=$(cache_value "$work/build" "${setting%%=*}"), not ${setting#*=}"
done
grep -q "^cmake --build $work/build" "$work/calls" || fail "no build: $(cat "$work/calls")"
grep -q "^cmake --build build-web" "$work/calls" || fail "no build of the page: $(cat "$work/calls")"
grep -q "scripts/dist.sh" "$work/err" && fail "the page is called stale though it is the one built: $(cat "$work/err")"
grep -q "^ctest .*--no-tests=error" "$work/calls" || fail "ctest is not told to fail without tests: $(cat "$work/calls")"
tests=$(sed -n 's/^Total Tests: //p' "$work/out")
[ "${tests:-0}" -gt 10 ] || fail "ctest found ${tests:-no} tests: $(tail -n 5 "$work/out")"
echo "configured with the test settings; ctest finds $tests tests"

echo "== configuring fails"
mkdir "$work/other"
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$work/elsewhere" >"$work/other/CMakeCache.txt"
: >"$work/calls"
status=0
test_command "$work/other" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "exit status 0 though configuring failed"
grep -q "CMake Error" "$work/err" || fail "CMake's output is not shown: $(cat "$work/err")"
grep -q -- "--build" "$work/calls" && fail "built after a failed configure"
echo "failed with CMake's own words: $(grep -m1 'CMake Error' "$work/err")"

echo "== the committed page is not the page built"
# One byte changed in the middle of the committed copy, then the copy gone:
# the suite still runs, and the command fails with one line naming the
# command that refreshes the page.
stale_message="scripts/test.sh: dist/kulomir.html is not the page this commit builds; refresh it with: bash scripts/dist.sh"
middle=$(($(stat -c %s "$tree/dist/kulomir.html") / 2))
byte=$(dd if="$tree/dist/kulomir.html" bs=1 skip="$middle" count=1 2>/dev/null)
[ "$byte" = x ] && other=y || other=x
printf '%s' "$other" | dd of="$tree/dist/kulomir.html" bs=1 seek="$middle" conv=notrunc 2>/dev/null
cmp -s "$tree/build-web/kulomir.html" "$tree/dist/kulomir.html" && fail "the copy was not changed"
for copy in "one byte changed" "missing"; do
  [ "$copy" = missing ] && rm "$tree/dist/kulomir.html"
  : >"$work/calls"
  status=0
  test_command "$work/build" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || { cat "$work/out" "$work/err" >&2; fail "exit status $status with the committed page $copy, not 1"; }
  grep -q "^ctest " "$work/calls" || fail "the suite did not run with the committed page $copy"
  [ "$(tail -n1 "$work/err")" = "$stale_message" ] || fail "the last line is not the one-line message: $(tail -n 3 "$work/err")"
  [ "$(grep -c "dist/kulomir.html" "$work/err")" -eq 1 ] || fail "the page is named more than once: $(cat "$work/err")"
  echo "committed page $copy: $(tail -n1 "$work/err")"
done
echo "PASS"
