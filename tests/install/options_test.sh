#!/usr/bin/env bash
# The command line of the built program: --help and --version without a display and before
# anything is read or written, an unknown option, "--" before a map whose name starts with "-".
#   options_test.sh PROGRAM
set -euo pipefail
program=$1
. "$(dirname "$0")/home.sh"
store=$home/config/Yelto_fe/Yelto_fe.ini
before=$(cat "$store")

expect 0 "$program" --help
grep -q '^usage: yelto_fe \[--\] \[MAP...\]' "$work/out" || fail "--help prints no usage"
grep -q -- '--list-textures' "$work/out" || fail "--help leaves out the lister"
[ ! -s "$work/err" ] || fail "--help wrote to standard error"
expect 0 "$program" some.map --help
expect 0 "$program" --version
grep -qx 'yelto_fe [0-9][0-9.]*' "$work/out" || fail "--version printed $(cat "$work/out")"

for wrong in --bogus -x.map -platform; do
  expect 2 "$program" "$wrong"
  [ ! -s "$work/out" ] || fail "$wrong printed to standard output"
  grep -q '^usage: yelto_fe' "$work/err" || fail "$wrong: no usage on standard error"
done
# None of that read a map, wrote a batch file or touched the store.
[ ! -e "$drive/YELTO/Yelto_fe.bat" ] || fail "an option was taken as a map"
[ "$(cat "$store")" = "$before" ] || fail "the store was rewritten"
[ -z "$(ls -A "$home/tmp")" ] || fail "temporary files were left: $(ls -A "$home/tmp")"

# Without a display the window says so in one line and how to list textures without one.
expect 1 "$program"
[ "$(wc -l <"$work/err")" = 1 ] && grep -q 'no display.*--list-textures' "$work/err" || fail "no-display message: $(cat "$work/err")"
expect 1 env DISPLAY=:97 "$program"  # a display that nobody serves: no abort, no core dump
[ "$(wc -l <"$work/err")" = 1 ] && grep -q 'no display' "$work/err" || fail "unreachable display: $(cat "$work/err")"

# After "--" a map whose name starts with "-" is opened: the launch's batch file names it.
printf '{\n}\n' >"$drive/YELTO/MAPS/-x.map"
(cd "$drive/YELTO/MAPS" && expect 0 env QT_QPA_PLATFORM=offscreen "$program" -- "$drive/YELTO/MAPS/-x.map")
grep -qi -- '-x.map' "$drive/YELTO/Yelto_fe.bat" || fail "the batch file does not name -x.map: $(cat "$drive/YELTO/Yelto_fe.bat")"
echo "command line: all checks passed"
