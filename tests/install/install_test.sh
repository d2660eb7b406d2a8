#!/usr/bin/env bash
# The install tree: `cmake --install` into a temporary prefix puts both
# programs, the desktop entry, the icons, the metainfo and the manual page
# where a desktop looks for them, and the web page in share/kulomir; the
# desktop entry and the metainfo pass their validators, the manual page
# formats without warnings and describes every option of --help, the
# installed renderer runs, and the page is whole and of the same version.
#
# Usage: install_test.sh CMAKE BUILD_DIR CONFIG (the build type, which a
# multi-config build folder needs to be told)
set -euo pipefail

cmake=$1
build=$2
config=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --config "$config" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"
echo "installed into a temporary prefix:"
(cd "$prefix" && find . -type f | sort | sed 's|^\./|  |')

# Both programs, and nothing of the build tree left in them.
for program in kulomir kulomir-render; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program missing or not executable"
  if readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
    fail "bin/$program still looks for libraries in the build folder"
  fi
  missing=$(ldd "$prefix/bin/$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "bin/$program: libraries not found: $missing"
done

# The desktop entry, under the name the program gives itself.
desktop=$prefix/share/applications/kulomir.desktop
[ -f "$desktop" ] || fail "share/applications/kulomir.desktop missing"
for line in 'Type=Application' 'Name=Kulomir' 'Exec=kulomir' 'Icon=kulomir' 'Categories=Education;Science;Physics;'; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks '$line'"
done
grep -qE '^Comment=.+' "$desktop" || fail "desktop entry has no English Comment"
grep -qE '^Comment\[pl\]=.+' "$desktop" || fail "desktop entry has no Polish Comment[pl]"
# That the program calls itself kulomir.desktop is checked where it is set,
# in the window tests, which run the program's own SetUpApplication().

# The icon at every size of the hicolor theme, each PNG as large as its
# folder says, and the scalable one.
png_size() { # width x height from the PNG header
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')
  set -- $bytes
  echo "$((($1 << 24) | ($2 << 16) | ($3 << 8) | $4))x$((($5 << 24) | ($6 << 16) | ($7 << 8) | $8))"
}
for size in 16 22 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kulomir.png
  [ -f "$icon" ] || fail "icon ${size}x${size} missing"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "icon ${size}x${size} is not a PNG"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "icon ${size}x${size} is $(png_size "$icon")"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/kulomir.svg" || fail "scalable icon missing"

# The metainfo names the desktop entry that is installed beside it.
metainfo=$prefix/share/metainfo/org.example.kulomir.metainfo.xml
[ -f "$metainfo" ] || fail "share/metainfo/org.example.kulomir.metainfo.xml missing"
grep -q '<launchable type="desktop-id">kulomir.desktop</launchable>' "$metainfo" || fail "metainfo does not launch kulomir.desktop"

# The validators: errors, warnings and notes fail the test. The one hint
# desktop-file-validate gives is shown, not failed: Education and Science are
# both main categories, and the program belongs to both.
echo "desktop-file-validate:"
desktop_report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $desktop_report"
echo "${desktop_report:-  (nothing)}"
if grep -v ': hint: ' <<<"$desktop_report" | grep -q .; then
  fail "desktop-file-validate reports more than hints"
fi
echo "appstreamcli validate --no-net --pedantic:"
appstream_report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
  fail "appstreamcli validate: $appstream_report"
echo "$appstream_report"
# Any remark, even a pedantic one, is a line "X: id:line: tag" and turns the
# summary into "Validation was successful: pedantic: 1".
if grep -qE '^[EWIP]: ' <<<"$appstream_report" || ! grep -qE 'Validation was successful\.$' <<<"$appstream_report"; then
  fail "appstreamcli has remarks"
fi

# The manual page: it formats without a warning and has an entry for every
# option the installed program lists in --help.
manual=$prefix/share/man/man1/kulomir-render.1
[ -f "$manual" ] || fail "share/man/man1/kulomir-render.1 missing"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$manual" 2>/dev/null | col -b)
mapfile -t options < <("$prefix/bin/kulomir-render" --help | grep -oE '^  --[a-z0-9-]+')
[ "${#options[@]}" -ge 15 ] || fail "--help lists only ${#options[@]} options"
for option in "${options[@]}"; do
  option=${option#  }
  grep -qE "^ +${option}( |$)" <<<"$page" || fail "the man page has no entry for $option"
done
echo "man page: formats cleanly, ${#options[@]} options of --help described"

# The installed renderer runs from its installed place.
version=$("$prefix/bin/kulomir-render" --version)
[[ "$version" =~ ^kulomir-render\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version says '$version'"
(cd "$prefix" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/kulomir-render" --frames 5 --scale 2 --png frames)
[ "$(png_size "$prefix/frames/frame-0005.png")" = 1140x500 ] || fail "installed renderer's frame is not 1140x500"
echo "installed $version renders"

# The web page for the pupils' computers: one whole HTML file with the core's
# wasm inside (gzip in base64, which inflates to a wasm: its magic "\0asm"),
# naming in its metadata and on its Koniec screen the version of the programs
# installed with it.
page=$prefix/share/kulomir/kulomir.html
[ -f "$page" ] || fail "share/kulomir/kulomir.html missing"
[ "$(head -c 15 "$page")" = "<!DOCTYPE html>" ] || fail "the page does not start as an HTML document"
[ "$(tail -c 8 "$page")" = "</html>" ] || fail "the page does not end with </html>"
sed -n 's/^<script type="application\/octet-stream" id="KulomirWasm">\([A-Za-z0-9+\/=]*\)<\/script>$/\1/p' "$page" |
  base64 -d | gzip -dc >"$prefix/core.wasm" || fail "the page's wasm does not inflate"
[ "$(od -An -tx1 -N4 "$prefix/core.wasm" | tr -d ' \n')" = 0061736d ] || fail "the page holds no wasm"
grep -q '@KULOMIR_' "$page" && fail "the page has a mark of its template left: $(grep -o '@KULOMIR_[A-Z_]*@' "$page" | head -n1)"
number=${version#kulomir-render }
grep -qF "<meta name=\"generator\" content=\"Kulomir $number\">" "$page" ||
  fail "the page's metadata does not name version $number: $(grep -o '<meta name="generator"[^>]*>' "$page")"
grep -qF ">Kulomir 1D $number</p>" "$page" || fail "the page's Koniec screen does not name version $number"
echo "share/kulomir/kulomir.html: $(stat -c %s "$page") bytes, version $number; PASS"
