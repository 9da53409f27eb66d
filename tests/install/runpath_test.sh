#!/usr/bin/env bash
# The library search paths of every program and library that the build makes and that its
# installed tree (the package's content) holds, read from their dynamic sections with readelf: no
# entry of an RPATH or RUNPATH is empty or relative, which the loader would take for the current
# folder (a library planted beside a map would run). In the build folder an entry is relative
# to the file itself ($ORIGIN) or absolute; installed, it is relative to the file only.
#   runpath_test.sh BUILD_DIR         the build folder and a DESTDIR install of it
#   runpath_test.sh --installed ROOT  an installed tree (an unpacked package, for example)
set -euo pipefail
fail() { echo "FAILED: $*" >&2; exit 1; }

# check FOLDER MODE: every ELF file of FOLDER that is a program or a shared library; MODE
# "installed" takes $ORIGIN entries only.
check() {
  local folder=$1 mode=$2 files=0 file paths entry
  while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    files=$((files + 1))
    # "Library runpath: [a:b]" and "Library rpath: [a:b]", one line each when present.
    paths=$({ readelf -d "$file" 2>/dev/null || true; } | sed -n 's/.*Library r\(un\)\{0,1\}path: \[\(.*\)\]$/\2/p')
    while IFS= read -r line; do
      [ -n "$line" ] || continue
      # Every entry of the list, empty ones too (":a", "a::b", "a:").
      while IFS= read -r -d ':' entry; do
        case $entry in
          '$ORIGIN' | '$ORIGIN'/* | '${ORIGIN}' | '${ORIGIN}'/*) ;;
          /*) [ "$mode" != installed ] || fail "$file: the installed RUNPATH [$line] names an absolute folder: $entry" ;;
          '') fail "$file: RUNPATH [$line] has an empty entry, which is the current folder" ;;
          *) fail "$file: RUNPATH [$line] has a relative entry: $entry" ;;
        esac
      done <<<"$line:"
    done <<<"$paths"
  done < <(find "$folder" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)
  [ "$files" -gt 0 ] || fail "no ELF file in $folder"
  echo "$folder: $files ELF files, every search path relative to the file$([ "$mode" = installed ] || echo ' or absolute')"
}

if [ "${1:-}" = --installed ]; then
  check "$2" installed
  exit 0
fi
build=$1
check "$build" build
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
check "$work/root" installed
