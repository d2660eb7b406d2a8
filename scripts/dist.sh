#!/usr/bin/env bash
# Refreshes dist/kulomir.html, the built web page kept in the repository so
# that a teacher can download it without building anything: builds the page
# with scripts/web.sh and copies it there. The build is reproducible (the
# same commit gives the same bytes in any folder), and scripts/test.sh fails
# while the committed copy is not what this commit builds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
page=$(bash scripts/web.sh)
mkdir -p dist
cp "$page" dist/kulomir.html
echo "dist/kulomir.html: $(stat -c %s dist/kulomir.html) bytes"
