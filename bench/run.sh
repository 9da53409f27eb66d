#!/usr/bin/env bash
# Benchmarks of the texture lister, in one run: --list-textures on a PAK and a WAD2 against the
# floor (bench_floor), and on a .WAL tree against find; peak memory with /usr/bin/time -v; the
# drop-down fill against the core's sort; a save of the settings with and without the .map
# association against its file writes alone. Usage: bench/run.sh [build folder] (default build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
BUILD_DIR=$build BUILD_TYPE=Release tools/build.sh -DYFE_BENCH=ON >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build"/bench_generate "$data" >/dev/null
export HOME=$data/home XDG_CONFIG_HOME=$data/home/.config  # no stored drive table
mkdir -p "$HOME"
fe=$build/yelto_fe floor=$build/bench_floor

# The lister and the floor must print the same names.
cmp <("$fe" --list-textures "$data/pak0.pak" --game "Quake 2") <("$floor" pak "$data/pak0.pak")
cmp <("$fe" --list-textures "$data/textures.wad" --game "Quake") <("$floor" wad "$data/textures.wad")
echo "names: pak $("$floor" pak "$data/pak0.pak" | wc -l), wad $("$floor" wad "$data/textures.wad" | wc -l)," \
     "tree $("$fe" --list-textures "$data/wal/" --game "Quake 2" | wc -l)"

bench() {  # name, command under test, baseline; "startup" is the program's own start (Qt libraries)
  hyperfine -N -i --warmup 5 --min-runs 30 --export-json "$data/$1.json" -n lister "$2" -n baseline "$3" \
    -n startup "$fe --list-textures" >/dev/null
  python3 - "$data/$1.json" "$1" <<'PY'
import json, sys
r = {x["command"]: x["mean"] * 1000 for x in json.load(open(sys.argv[1]))["results"]}
l, b, s = r["lister"], r["baseline"], r["startup"]
print(f"{sys.argv[2]:5} lister {l:7.2f} ms  baseline {b:7.2f} ms  ratio {l / b:.2f}"
      f"  (program start {s:.2f} ms; ratio without it {(l - s) / b:.2f})")
PY
}
bench pak "$fe --list-textures $data/pak0.pak --game 'Quake 2'" "$floor pak $data/pak0.pak"
bench wad "$fe --list-textures $data/textures.wad --game Quake" "$floor wad $data/textures.wad"
bench tree "$fe --list-textures $data/wal/ --game 'Quake 2'" "find $data/wal -iname '*.wal'"

rss() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}'; }
for kind in pak wad; do
  file=$data/pak0.pak game="Quake 2"
  [ $kind = wad ] && file=$data/textures.wad game=Quake
  a=$(rss "$fe" --list-textures "$file" --game "$game") b=$(rss "$floor" $kind "$file")
  echo "$kind   peak memory: lister $((a / 1024)) MB, floor $((b / 1024)) MB, difference $(((a - b) / 1024)) MB"
done
a=$(rss "$fe" --list-textures "$data/wal/" --game "Quake 2") b=$(rss find "$data/wal" -iname '*.wal')
echo "tree  peak memory: lister $((a / 1024)) MB, find $((b / 1024)) MB, difference $(((a - b) / 1024)) MB"

"$build"/bench_combo
"$build"/bench_save
