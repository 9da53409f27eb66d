#!/bin/sh
# A stand-in map compiler that replays what a real one did: the exact bytes it printed (colour
# sequences and carriage returns included, its standard output and error as one stream), the
# files it wrote beside its input, and its exit status or the signal that ended it.
#
#   replay-tool.sh [--name NAME] [--output FILE] [--status N | --signal N] [--record FILE]
#                  [--wait FILE] [--write .EXT=FILE]... [--remove .EXT]... -- TOOL-ARGUMENTS...
#
#   --name NAME        the tool's name for --record (default: replay-tool)
#   --output FILE      the recording whose bytes go to standard output as they are, e.g.
#                      ../shared/testdata/compile/output/qbsp-alpha8-leak.txt
#   --status N         the exit status (default 0); a leak exits 0, a syntax error 1
#   --signal N         ends by signal N (11: a segmentation fault) instead of exiting
#   --record FILE      appends the name, the working folder and each argument as [ARG] to FILE
#   --wait FILE        after the output, waits until FILE exists (a step that runs until told)
#   --write .EXT=FILE  copies FILE beside the input as INPUT-NAME.EXT: the .bsp a qbsp writes
#                      (testdata/compile/box.bsp, q2box.bsp), the .pts of a leak, a .lit
#   --remove .EXT      removes INPUT-NAME.EXT (light removes an older .lit when it writes none)
#
# The input is the first tool argument that ends in .map, else in .bsp (any letter case), taken
# as the real tools take it: relative to the working folder. Files are written after the output,
# as the real tools finish. Tests place a wrapper named after the tool (qbsp, vis, light) on the
# PATH that runs this script with its settings and "$@" (see test::PlaceReplayingTool).
set -u
name=replay-tool output= status=0 signal= record= wait= writes= removes=
while [ $# -gt 0 ]; do
  case "$1" in
    --name) name=$2; shift 2;;
    --output) output=$2; shift 2;;
    --status) status=$2; shift 2;;
    --signal) signal=$2; shift 2;;
    --record) record=$2; shift 2;;
    --wait) wait=$2; shift 2;;
    --write) writes="$writes$2
"; shift 2;;
    --remove) removes="$removes$2
"; shift 2;;
    --) shift; break;;
    *) echo "replay-tool: unknown option $1" >&2; exit 2;;
  esac
done

if [ -n "$record" ]; then
  { echo "$name"; pwd; for a in "$@"; do printf '[%s]\n' "$a"; done; } >> "$record"
fi

input=
for extension in map bsp; do
  for a in "$@"; do
    case "$a" in *.[mM][aA][pP]|*.[bB][sS][pP])
      lower=$(printf '%s' "${a##*.}" | tr 'A-Z' 'a-z')
      if [ "$lower" = $extension ]; then input=$a; break 2; fi;;
    esac
  done
done
stem=${input%.*}

[ -n "$output" ] && cat "$output"
if [ -n "$wait" ]; then
  while [ ! -e "$wait" ]; do sleep 0.05; done
fi

if [ -n "$stem" ]; then
  printf '%s' "$writes" | while IFS= read -r write; do
    # cat, not cp: the copy is writable whatever the source's mode, as a written file is
    [ -n "$write" ] && cat "${write#*=}" > "$stem${write%%=*}"
  done
  printf '%s' "$removes" | while IFS= read -r extension; do
    [ -n "$extension" ] && rm -f "$stem$extension"
  done
fi

if [ -n "$signal" ]; then
  ulimit -c 0
  kill -"$signal" $$
  sleep 1
fi
exit "$status"
