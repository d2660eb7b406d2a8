#!/usr/bin/env bash
# Makes the pictures of the README and of the teachers' guide
# (docs/przewodnik.md) from the real programs, so that a change to a window
# is one command away from new pictures:
#
#   docs/window.png        the desktop window at start-up, under Xvfb
#   docs/pomiary.png       the desktop window and "Pomiary" beside it, the
#                          run stopped at the first collision, under Xvfb
#   docs/page.png          the web page opened from a prepared link, with
#                          "Pomiary", stopped at the collision, in headless
#                          Chromium (scripts/page_pictures.mjs)
#   docs/frame.png         kulomir-render: the first collision of the
#                          default run (frame 65)
#   docs/example.gif, docs/example-plot.svg
#                          kulomir-render: the README's example, the default run
#   docs/lesson.gif, docs/lesson-plot.svg, docs/lesson-events.csv
#                          kulomir-render: the guide's example, the prepared
#                          collision #v1=4&v2=-3&m1=1&m2=1&e=0.5 up to its
#                          second collision (750 frames)
#
# Builds what it needs first (the programs in build/, the page with
# scripts/web.sh). The same programs give the same pictures: the renderer's
# files byte for byte, the screenshots pixel for pixel on the same fonts.
#
# Usage: bash scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel --target kulomir kulomir-render
page=$(bash scripts/web.sh)

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "scripts/screenshots.sh: $*" >&2; exit 1; }
# PNGs without the date chunks ImageMagick would add, so that the same
# picture gives the same file.
save_png() { convert - -strip -define png:exclude-chunks=date,time "$1"; }

# The programs write their numbers as the user's language says (Qt reads it
# from the environment); the pictures are for Polish classes, with the
# decimal comma.
polish=(env LC_ALL=pl_PL.UTF-8)
render=("${polish[@]}" build/src/cli/kulomir-render)

echo "== kulomir-render"
"${render[@]}" --frames 65 --png "$work/frames"
cp "$work/frames/frame-0065.png" docs/frame.png
"${render[@]}" --v1 4 --v2 -3 --m1 1 --m2 1 --e 1 --frames 150 --force \
  --gif docs/example.gif --plot docs/example-plot.svg
"${render[@]}" --v1 4 --v2 -3 --m1 1 --m2 1 --e 0.5 --frames 750 --force \
  --gif docs/lesson.gif --log docs/lesson-events.csv --plot docs/lesson-plot.svg

echo "== the desktop window under Xvfb"
source scripts/xvfb.sh
# A screen with room for "Pomiary" beside the main window.
XVFB_SCREEN=1920x1080x24 start_xvfb
QT_QPA_PLATFORM=xcb "${polish[@]}" build/src/app/kulomir >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(wait_for_window 'Kulomir 1D') || fail "no window titled 'Kulomir 1D': $(cat "$work/app.log")"
eval "$(xdotool getwindowgeometry --shell "$wid")"
main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT
menu_h=$((HEIGHT - 426))
xdotool mousemove 0 0
sleep 0.5 # the first frame on the screen
import -window "$wid" miff:- | save_png docs/window.png

# "Pomiary" from the menu bar, its two check boxes by their keys (Alt+Z
# "Zatrzymaj przy zderzeniu", Alt+M "Środek masy"), then Start: the run
# stops by itself at the first collision.
mapfile -t centres < <(menu_bar_centres "$wid" "$main_w" "$menu_h")
[ "${#centres[@]}" -eq 6 ] || fail "expected 6 menu bar items, found ${#centres[@]}"
click() { xdotool mousemove --window "$wid" "$1" $((menu_h / 2)) click 1; }
click "${centres[4]}"
pomiary=$(wait_for_window Pomiary) || fail "no window titled 'Pomiary'"
sleep 0.3
xdotool windowfocus "$pomiary"
sleep 0.2
xdotool key alt+z alt+m
main_shot() { import -window root -crop "${main_w}x${main_h}+${main_x}+${main_y}" rgb:- | md5sum; }
before=$(main_shot)
click "${centres[0]}"
xdotool mousemove 0 0
# Stopped when two shots a second apart are the same, and moved from the
# picture before Start.
previous=""
for _ in $(seq 30); do
  sleep 1
  shot=$(main_shot)
  [ "$shot" = "$previous" ] && break
  previous=$shot
done
[ "$shot" = "$previous" ] || fail "the run did not stop at the collision"
[ "$shot" != "$before" ] || fail "the run did not start"
# Both windows where they stand to each other, each with a thin frame, on
# a white ground (the bare X screen around them is black).
eval "$(xdotool getwindowgeometry --shell "$pomiary")"
import -window "$wid" "$work/main.png"
import -window "$pomiary" "$work/pomiary.png"
margin=8
width=$((X + WIDTH - main_x + 2 * margin + 2))
height=$(((Y + HEIGHT > main_y + main_h ? Y + HEIGHT : main_y + main_h) - main_y + 2 * margin + 2))
convert -size "${width}x${height}" xc:white \
  \( "$work/main.png" -bordercolor gray60 -border 1 \) -geometry "+${margin}+${margin}" -composite \
  \( "$work/pomiary.png" -bordercolor gray60 -border 1 \) -geometry "+$((X - main_x + margin))+$((Y - main_y + margin))" -composite \
  png:- | save_png docs/pomiary.png

echo "== the page in headless Chromium"
KULOMIR_HTML=$page node scripts/page_pictures.mjs docs

for picture in docs/window.png docs/pomiary.png docs/page.png docs/frame.png; do
  echo "$picture: $(identify -format '%wx%h' "$picture")"
done
