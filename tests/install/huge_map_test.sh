#!/usr/bin/env bash
# A map of 2 GB (sparse: its header, then a hole) whose header names a profile, opened as the file
# manager opens it and compiled with --compile: only the map's first bytes are read for the
# header, so the program stays small, and the profile the header names is the one used.
#   huge_map_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
. "$(dirname "$0")/home.sh"
map=$drive/YELTO/MAPS/huge.map
printf '// profile speedmap\r\n{\r\n"classname" "worldspawn"\r\n}\r\n' >"$map"
truncate -s 2G "$map"
printf '%s\r\n' "quake2 0" "vid_mode 5" >"$drive/YELTO/speedmap.cfg"
# The profile's compiler: a stand-in that says what it was given.
printf '#!/bin/sh\necho "stand-in qbsp $*"\n' >"$work/qbsp"
chmod +x "$work/qbsp"
cat >>"$home/config/Yelto_fe/Yelto_fe.ini" <<INI

[Compile]
speedmap\\Game=Quake
speedmap\\StepCount=1
speedmap\\Step0Name=qbsp
speedmap\\Step0Program=$work/qbsp
speedmap\\Step0Arguments=\${MAP}
INI

# small COMMAND...: runs it as expect does; its peak memory must stay far below the map's size (the
# whole map read in took 2.1 GB).
small() {
  expect 0 /usr/bin/time -f %M -o "$work/peak" "$@"
  [ "$(tail -1 "$work/peak")" -lt $((512 * 1024)) ] || fail "$* took $(tail -1 "$work/peak") KB"
}
small env QT_QPA_PLATFORM=offscreen "$program" -- "$map"
grep -q 'huge.map' "$drive/YELTO/Yelto_fe.bat" || fail "the batch file does not open the map"
grep -qx 'profile speedmap' <(tr -d '\r' <"$drive/YELTO/speedmap.cfg") || fail "the launch did not take the header's profile"
small "$program" --compile "$map"
grep -qx "stand-in qbsp $map" "$work/out" || fail "--compile did not use the header's profile: $(cat "$work/out")"
echo "huge map: all checks passed"
