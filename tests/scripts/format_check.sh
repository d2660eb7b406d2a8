#!/usr/bin/env bash
# Every C++ file of the program, its tests, its benchmarks and the web page's
# bridge as .clang-format lays it out: clang-format changes nothing. Lists
# the files that differ, with clang-format's own words, and fails.
# Skipped (status 77) outside a git checkout, where there is no list of the
# project's files.
#
# Usage: format_check.sh SOURCE_DIR CLANG_FORMAT
set -euo pipefail

source=$1
clang_format=$2
cd "$source"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "SKIPPED: not a git checkout"; exit 77; }
mapfile -d '' files < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  ':(glob)web/bridge/*.cpp')
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: git lists no C++ file" >&2; exit 1; }
"$clang_format" --version
if ! "$clang_format" --dry-run -Werror "${files[@]}"; then
  echo "FAIL: the files above differ from .clang-format; run: clang-format -i <file>" >&2
  exit 1
fi
echo "${#files[@]} C++ files as .clang-format lays them out; PASS"
