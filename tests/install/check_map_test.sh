#!/usr/bin/env bash
# yelto_fe --check-map on maps made here and the real ones, against real WAD2, PAK and .wal
# sources named by the profiles' CFG files: the summary lines, the missing names, the exit codes
# and the messages, without a display.
#   check_map_test.sh PROGRAM TESTDATA
set -euo pipefail
program=$(realpath "$1") data=$(realpath "$2")
. "$(dirname "$0")/home.sh"
maps=$drive/YELTO/MAPS

# expect_out STATUS TEXT COMMAND...: the exit status and standard output exactly.
expect_out() {
  local want=$1 text=$2
  shift 2
  expect "$want" "$@"
  [ "$(cat "$work/out")" = "$text" ] || fail "$* printed:"$'\n'"$(cat "$work/out")"$'\n'"not:"$'\n'"$text"
}
brush() {  # a box brush whose faces use the textures given, one per face
  printf '{\n'
  local textures=("$@")
  local faces=("( 0 0 0 ) ( 0 1 0 ) ( 0 0 1 )" "( 64 0 0 ) ( 64 0 1 ) ( 64 1 0 )" "( 0 0 0 ) ( 0 0 1 ) ( 1 0 0 )"
               "( 0 32 0 ) ( 1 32 0 ) ( 0 32 1 )" "( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 )" "( 0 0 16 ) ( 0 1 16 ) ( 1 0 16 )")
  for i in 0 1 2 3 4 5; do printf '%s %s 0 0 0 1 1\n' "${faces[$i]}" "${textures[$i]}"; done
  printf '}\n'
}

# The default profile: Quake, with two WAD2 files and a source that is not there.
printf '%s\r\n' "quake2 0" "wadfilename $data/wad/hintskip.wad;$data/wad/origin.wad;C:\\GONE.WAD" >"$drive/YELTO/Yelto.cfg"
{
  printf '{\n"classname" "worldspawn"\n'
  brush HINT skip "*waterskip" origin "+0slime" sky4
  brush Hint Hint Hint Hint Hint Hint
  printf '}\n{\n"classname" "func_door"\n'
  brush Skip Skip Skip Skip Skip "SKY4"
  printf '}\n{\n"classname" "light"\n"origin" "0 0 0"\n}\n'
} >"$maps/quake.map"
expect_out 1 "$maps/quake.map: 3 entities, 3 brushes, Textures: 6 used, 2 in no source
+0slime
sky4" "$program" --check-map "$maps/quake.map"
grep -q 'C:\\GONE.WAD: no such file or folder' "$work/err" || fail "the missing source is not told: $(cat "$work/err")"

# A map whose header names a Quake 2 profile: a folder of .wal files and a PAK.
printf '%s\r\n' "quake2 1" "wadfilename $data/wal/;$data/pak/quakespasm.pak" >"$drive/YELTO/q2.cfg"
{
  printf '// profile q2\n{\n"classname" "worldspawn"\n'
  brush e1u1/test E1U1/AlphaMask long_folder_name_test/long_texture_name_test e1u1/wndw1_2 test e1u1/test
  printf '}\n'
} >"$maps/q2.map"
expect_out 1 "$maps/q2.map: 1 entity, 1 brush, Textures: 5 used, 2 in no source
e1u1/wndw1_2
test" "$program" --check-map "$maps/q2.map"
[ ! -s "$work/err" ] || fail "a readable profile wrote to standard error: $(cat "$work/err")"

# Every texture held, a map of entities only, a DOS path, and a relative one: exit 0.
{ printf '{\n"classname" "worldspawn"\n'; brush hint hint skip skip origin origin; printf '}\n'; } >"$maps/held.map"
printf '{\n"classname" "worldspawn"\n}\n' >"$maps/empty.map"
(cd "$maps" && expect_out 0 "C:\\YELTO\\MAPS\\HELD.MAP: 1 entity, 1 brush, Textures: 3 used, 0 in no source
empty.map: 1 entity, 0 brushes, Textures: 0 used, 0 in no source" "$program" --check-map 'C:\YELTO\MAPS\HELD.MAP' empty.map)

# Numbers as modern editors write them (Valve 220 axes with exponents, a "+", a point at an end),
# read alike under a locale whose decimal point is ",".
{
  printf '// Game: Quake\n// Format: Valve\n{\n"classname" "worldspawn"\n"mapversion" "220"\n{\n'
  printf '( -1.5e+2 0 +64 ) ( 1E2 0 64 ) ( 0 .5 64. ) hint [ 6.123233995736766e-17 1 0 -16 ] [ 1e-05 0 -1 +0.25 ] '
  printf -- '-9.999999999999999e-13 1 2\n}\n}\n{\n"classname" "light"\n"origin" "+1e1 5e-1 0"\n}\n'
} >"$maps/valve.map"
for locale in C de_DE.UTF-8; do
  expect_out 0 "$maps/valve.map: 2 entities, 1 brush, Textures: 1 used, 0 in no source" \
    env LC_ALL=$locale "$program" --check-map "$maps/valve.map"
done

# A map that cannot be read stops nothing: the others are checked and the exit is 2.
printf '{\n"classname" "worldspawn"\n{\n( 0 0 0 ) ( 1 0 0 )\n' >"$maps/broken.map"
expect_out 2 "$maps/held.map: 1 entity, 1 brush, Textures: 3 used, 0 in no source
$maps/q2.map: 1 entity, 1 brush, Textures: 5 used, 2 in no source
e1u1/wndw1_2
test" "$program" --check-map "$maps/broken.map" "$maps/held.map" "$maps/missing.map" "$maps/q2.map"
grep -q "cannot read the map $maps/broken.map: line 5: " "$work/err" || fail "broken map: $(cat "$work/err")"
grep -q "cannot read the map $maps/missing.map: " "$work/err" || fail "missing map: $(cat "$work/err")"

# The real maps, under the default profile.
expect_out 1 "$data/maps/q1_cube.map: 2 entities, 1 brush, Textures: 1 used, 1 in no source
orangestuff8" "$program" --check-map "$data/maps/q1_cube.map"
expect 1 "$program" --check-map "$data/maps/E1M1-edited-ents.map"
head -1 "$work/out" | grep -qx ".*E1M1-edited-ents.map: 370 entities, 1257 brushes, Textures: 70 used, 70 in no source" ||
  fail "E1M1: $(head -1 "$work/out")"

# A wrong command line, and "--" before a map whose name starts with "-".
for wrong in "--check-map" "--check-map --bogus $maps/held.map"; do
  expect 2 "$program" $wrong
  grep -q '^usage: yelto_fe --check-map' "$work/err" || fail "$wrong: no usage"
done
cp "$maps/held.map" "$maps/-x.map"
(cd "$maps" && expect_out 0 "-x.map: 1 entity, 1 brush, Textures: 3 used, 0 in no source" "$program" --check-map -- -x.map)
echo "check-map: all checks passed"
