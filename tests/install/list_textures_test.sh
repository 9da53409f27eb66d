#!/usr/bin/env bash
# yelto_fe --list-textures on folders as a user types them, relative or not, from other current
# folders: the folder given is walked and names its textures from itself. And a PAK whose
# directory claims the whole of a sparse 2 GiB file: the first 65,536 entries are listed, and
# the lister says that the rest was not read.
#   list_textures_test.sh PROGRAM TESTDATA PROJECT_DIR
set -euo pipefail
program=$(realpath "$1") data=$(realpath "$2") project=$(realpath "$3")
. "$(dirname "$0")/home.sh"

# expect_names STATUS NAMES COMMAND...: the exit status and the names printed, exactly.
expect_names() {
  local want=$1 names=$2
  shift 2
  expect "$want" "$@"
  [ "$(cat "$work/out")" = "$names" ] || fail "$* (in $PWD) printed:"$'\n'"$(cat "$work/out")"$'\n'"not:"$'\n'"$names"
}
all='e1u1\alphamask
e1u1\test
long_folder_name_test\long_texture_name_test'
e1u1='alphamask
test'

# The test data as reached from the project's folder, and the folders from within the test data.
(cd "$project" && expect_names 0 "$all" "$program" --list-textures "$(realpath --relative-to=. "$data")/wal/textures" --game "Quake 2")
(cd "$data/wal" && expect_names 0 "$all" "$program" --list-textures textures --game "Quake 2")
(cd "$data/wal" && expect_names 0 "$all" "$program" --list-textures ./textures/ --game "Quake 2")
(cd "$data/wal/textures" && expect_names 0 "$all" "$program" --list-textures . --game "Quake 2")
(cd "$data/wal/textures" && expect_names 0 "$e1u1" "$program" --list-textures e1u1 --game "Quake 2")
expect_names 0 "$all" "$program" --list-textures "$data/wal/textures" --game "Quake 2"
# A folder beside others: only its own textures.
mkdir -p "$work/here/plain/sub" "$work/here/other"
: >"$work/here/plain/sub/a.wal"
: >"$work/here/other/b.wal"
(cd "$work/here" && expect_names 0 'sub\a' "$program" --list-textures ./plain --game "Quake 2")
(cd "$work/here" && expect 1 "$program" --list-textures missing --game "Quake 2")
grep -q 'missing' "$work/err" || fail "a missing folder is not named: $(cat "$work/err")"

# A PAK of 2 GiB on 4 KB of disk whose directory claims the whole file (33 million entries).
pak=$work/huge.pak
{
  printf 'PACK\x0c\x00\x00\x00\xc0\xff\xff\x7f'
  printf 'textures/e1u1/big.wal'
  head -c $((56 - 21)) /dev/zero
  printf '\x0c\x00\x00\x00\x00\x00\x00\x00'
} >"$pak"
truncate -s $((12 + 0x7FFFFFC0)) "$pak"
expect_names 1 'e1u1/big' "$program" --list-textures "$pak" --game "Quake 2"
[ "$(cat "$work/err")" = "yelto_fe: Only the first 65536 entries of $pak were read, more than any game loads; the 33488895 entries that its directory claims past them were not read." ] ||
  fail "the unread entries are not told: $(cat "$work/err")"
echo "list-textures: all checks passed"
