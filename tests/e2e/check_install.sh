#!/usr/bin/env bash
# What `cmake --install` lays out, checked on a temporary prefix: the freedesktop places, icons
# drawn at every theme size, the validators' verdicts, the manual page, and the installed
# executable's command line (which needs no display); then the Debian package and lintian.
set -euo pipefail
build="$1"
work=$(mktemp -d)
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT

prefix="$work/prefix"
install_into "$build" "$prefix"
id=org.tessarin.Tessarin

expected=(
  bin/tessarin
  share/tessarin/Pics/valley.bmp share/tessarin/Pics/reef.jpg
  share/tessarin/Pics/mosaic.gif share/tessarin/Pics/spectrum.tif
  share/tessarin/Sounds/MOVE.wav share/tessarin/Sounds/CLICK.wav share/tessarin/Sounds/FINISH.wav
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man6/tessarin.6.gz
  share/doc/tessarin/copyright
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/tessarin" ] || fail "bin/tessarin is not executable"
# No library search path: an empty entry would load libraries from the current folder.
for exe in "$prefix/bin/tessarin" "$build/tessarin"; do
  if readelf -d "$exe" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fail "$exe carries a library search path: $(readelf -d "$exe" | grep -E 'R(UN)?PATH')"
  fi
  # SDL2 is opened by the first sound, so a start never waits for it.
  if readelf -d "$exe" | grep -E '\(NEEDED\)' | grep -q libSDL2; then
    fail "$exe needs libSDL2 to start"
  fi
done

for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
# Drawn for its size: the big icon is not the small one enlarged.
convert "$prefix/share/icons/hicolor/128x128/apps/$id.png" -filter point -resize 256x256 \
  "$work/upscaled.png"
n=$(pixels_differing "$work/upscaled.png" "$prefix/share/icons/hicolor/256x256/apps/$id.png")
[ "$n" -ge 1000 ] || fail "the 256 icon is the 128 one enlarged"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry is invalid"
grep -qx 'Exec=tessarin %f' "$prefix/share/applications/$id.desktop" ||
  fail "the desktop entry does not pass a file"
# The class of the window (its executable's name) ties it to the entry on X11.
grep -qx 'StartupWMClass=tessarin' "$prefix/share/applications/$id.desktop" ||
  fail "the desktop entry does not name the window's class"
grep -qx 'MimeType=image/bmp;image/jpeg;image/gif;image/tiff;image/png;image/webp;' \
  "$prefix/share/applications/$id.desktop" || fail "the desktop entry's picture types"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "AppStream metainfo is invalid: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
gzip -dc "$prefix/share/man/man6/tessarin.6.gz" | grep -q '^\.TH TESSARIN 6' ||
  fail "the manual page is not in section 6"

# The command line answers without a display.
game="$prefix/bin/tessarin"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help) || fail "--help did not exit 0"
grep -q '^Usage: tessarin \[PICTURE\]' <<<"$help" || fail "--help printed: $help"
# Every format the game reads is named wherever a player reads about it, whatever the line breaks.
formats='BMP, JPEG, GIF, TIFF, PNG or WebP'
names_formats() { tr -s '[:space:]' ' ' | grep -qF "$formats"; }
names_formats <<<"$help" || fail "--help does not name $formats"
gzip -dc "$prefix/share/man/man6/tessarin.6.gz" | names_formats ||
  fail "the manual page does not name $formats"
names_formats <"$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream does not name $formats"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version) || fail "--version did not exit 0"
[ "$version" = "tessarin 1.2.6" ] || fail "--version printed '$version'"
# The toolkit reads "=" only after -style and -stylesheet; a style it lacks is a mistake too.
for bad in --bogus "a.jpg b.jpg" -platform=offscreen --geometry=300x200 "-style bogus"; do
  set +e
  # shellcheck disable=SC2086  # two words on purpose for the two-word cases
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" $bad 2>&1 >/dev/null)
  code=$?
  set -e
  [ "$code" -eq 2 ] || fail "'tessarin $bad' exited $code, not 2"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "'tessarin $bad' printed more than one line: $err"
done

# The Debian package, built from this build: the program where Debian keeps games, the licence
# and the changelog with the documentation, and lintian's verdict: no errors, no warnings.
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack could not build the package: $(tail -1 "$work/cpack.log")"
debs=("$work"/package/tessarin_*.deb)
[ -f "${debs[0]}" ] || fail "cpack built no package"
contents=$(dpkg-deb -c "${debs[0]}" | awk '{print $6}')
for f in ./usr/games/tessarin ./usr/share/doc/tessarin/copyright \
  ./usr/share/doc/tessarin/changelog.Debian.gz; do
  grep -qx "$f" <<<"$contents" || fail "the package lacks $f"
done
if grep -q '^\./usr/bin/' <<<"$contents"; then fail "the package puts a program in /usr/bin"; fi
lintian --fail-on error,warning "${debs[0]}" >"$work/lintian.log" 2>&1 ||
  fail "lintian finds fault with the package: $(grep -E '^[EW]: ' "$work/lintian.log" | tr '\n' ' ')"
echo "install layout checked in $prefix"
