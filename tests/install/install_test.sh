#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and runs the installed program there: --version,
# --help, --list-textures on a test WAD (loading no Qt library, and the program's own libraries
# from its private folder), the window under Xvfb; and checks the desktop files it installs.
#   install_test.sh BUILD_DIR TESTDATA
set -euo pipefail
build=$1 testdata=$2
. "$(dirname "$0")/home.sh"
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
program=$root/usr/bin/yelto_fe
[ -x "$program" ] || fail "no program in bin"
private=$(dirname "$(find "$root/usr/lib" -name libyelto_fe_window.so)")
case $private in "$root"/usr/lib*/yelto_fe) ;; *) fail "the window library is not in a private folder: $private" ;; esac
[ -f "$private/libyelto_fe.so" ] || fail "the companion library is not in $private"
# The window library holds the floors: none of them is installed on its own.
[ -z "$(find "$root/usr/lib" -name 'libyfe_*')" ] || fail "a floor's library is installed: $(find "$root/usr/lib" -name 'libyfe_*')"
[ -z "$(find "$root/usr/lib" -maxdepth 2 -name '*.so' ! -path "$private/*")" ] || fail "a library outside the private folder"

expect 0 "$program" --version
grep -qx 'yelto_fe [0-9][0-9.]*' "$work/out" || fail "--version"
expect 0 "$program" --help
grep -q '^usage: yelto_fe' "$work/out" || fail "--help"

expect 0 env LD_DEBUG=libs "$program" --list-textures "$testdata/wad/hintskip.wad"
[ "$(cat "$work/out")" = "$(printf '*waterskip\nhint\nhintskip\nskip')" ] || fail "names: $(cat "$work/out")"
! grep -q 'libQt6' "$work/err" || fail "the lister loaded Qt: $(grep -o 'libQt6[A-Za-z]*' "$work/err" | sort -u | tr '\n' ' ')"
loaded=$(grep -o 'calling init: .*libyelto_fe.so' "$work/err" | head -1 | cut -d' ' -f3)
[ "$(realpath "$loaded")" = "$private/libyelto_fe.so" ] || fail "the companion library came from elsewhere: $loaded"

# The window under Xvfb, from the installed program and its installed window library.
cat >"$work/window.sh" <<'SESSION'
"$1" & pid=$!
id=$(timeout 30 xdotool search --sync --onlyvisible --name '^Yelto' 2>/dev/null | head -1) || true
maps=$(grep -o '/[^ ]*libyelto_fe_window.so' "/proc/$pid/maps" | head -1) || true
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
[ -n "$id" ] || { echo "no window"; exit 1; }
echo "$maps"
SESSION
expect 0 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/window.sh" "$program"
[ "$(tail -1 "$work/out")" = "$private/libyelto_fe_window.so" ] || fail "window library: $(cat "$work/out" "$work/err")"

# The files a desktop needs.
share=$root/usr/share
for file in applications/yelto_fe.desktop mime/packages/yelto_fe-quake-map.xml metainfo/yelto_fe.metainfo.xml \
            icons/hicolor/scalable/apps/yelto_fe.svg man/man1/yelto_fe.1.gz doc/yelto-fe/README.md doc/yelto-fe/copyright; do
  [ -f "$share/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  file "$share/icons/hicolor/${size}x$size/apps/yelto_fe.png" | grep -q "$size x $size" || fail "no $size px icon"
done
desktop-file-validate "$share/applications/yelto_fe.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$share/metainfo/yelto_fe.metainfo.xml" >"$work/out" 2>&1 || fail "appstreamcli: $(cat "$work/out")"
MANWIDTH=80 man -l "$share/man/man1/yelto_fe.1.gz" 2>"$work/err" | grep -q -- '--list-textures' || fail "man page: $(cat "$work/err")"
echo "installed tree: all checks passed"
