#!/usr/bin/env bash
# check-install.sh BUILD_DIR BUILT_CLIENT SOURCE_RESOURCES
# Installs BUILD_DIR with DESTDIR into a temporary prefix, validates the desktop
# entry and the AppStream metainfo, checks the icons, then starts the installed
# client with --screenshot and no VURO_RESOURCES: it must say it reads the
# installed resources and draw the sign-in screen as the built client does
# with the source tree's resources.
set -euo pipefail
build=$1 built=$2 source_resources=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=/opt/vuro-test
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
installed=$root$prefix
[ -x "$installed/bin/vuro-online" ] || fail "no bin/vuro-online under $installed"
[ -f "$installed/share/vuro-online/config/VuroOnlineConfig.json" ] || fail "no resources in share/vuro-online"
# Nothing outside DESTDIR.
[ ! -e "$prefix" ] || fail "$prefix was written outside DESTDIR"

id=online.vuro.VuroOnline
desktop-file-validate "$installed/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$installed/share/metainfo/$id.metainfo.xml" || fail "metainfo"
for size in 16 24 32 48 64 128 256 512; do
  icon=$installed/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x$size icon"
  [ "$(file -b "$icon" | grep -o '[0-9]* x [0-9]*')" = "$size x $size" ] || fail "$icon is not $size x $size"
done
icon_name=$(sed -n 's/^Icon=//p' "$installed/share/applications/$id.desktop")
[ "$icon_name" = "$id" ] || fail "the desktop entry names icon $icon_name"

# The same first frame from the built client with the source tree's resources
# and from the installed one on its own, each with fresh settings.
shoot() { # CLIENT PICTURE [ENV...]
  local client=$1 picture=$2
  shift 2
  mkdir -p "$work/config-$(basename "$picture")"
  env -u VURO_RESOURCES "$@" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$client" --config-dir "$work/config-$(basename "$picture")" --phone --screenshot "$picture" >"$picture.log" 2>&1 \
    || { cat "$picture.log"; fail "$client --screenshot"; }
}
shoot "$built" "$work/reference.bmp" VURO_RESOURCES="$source_resources"
shoot "$installed/bin/vuro-online" "$work/installed.bmp"
grep -q "^Resources: $installed/share/vuro-online (installed with the program" "$work/installed.bmp.log" \
  || { cat "$work/installed.bmp.log"; fail "the installed client did not read its installed resources"; }
# The same picture but for the sign-in button, whose two pictures take turns
# (a few per cent of the screen): uncompressed pictures of one size, compared byte by byte.
size=$(stat -c %s "$work/reference.bmp")
[ "$size" = "$(stat -c %s "$work/installed.bmp")" ] || fail "the installed client drew a picture of another size"
differing=$(cmp -l "$work/reference.bmp" "$work/installed.bmp" | wc -l || true)
[ $((differing * 100)) -le $((size * 5)) ] \
  || fail "the installed client drew another picture than the sign-in screen ($differing of $size bytes differ)"
echo "installed to $prefix under DESTDIR, entry and metainfo valid, the installed client shows the sign-in screen"
