#!/usr/bin/env bash
# Benchmarks of the texture lister, in one run: --list-textures on a PAK and a WAD2 against the
# floor (bench_floor), and on a .WAL tree against find; peak memory with /usr/bin/time -v; the
# drop-down fill against the core's sort; the window's start to its map event against a bare Qt
# window under Xvfb; the texture browser against reading the names alone and its memory over the
# names-only listing; decoding a texture against copying its pixels through the palette; a save of
# the settings with and without the .map association against its file writes alone; sparse and
# lying files (a PAK entry that claims 1 GiB, a 4 GiB palette.lmp, a WAD2 directory of 4 GiB, a
# PAK directory of 2 GiB, the header of a 2 GB map)
# against the same work on honest files; the summary of a map of 20,000 brushes against reading
# and splitting its lines, and its outline; the compile chain from F9 to the engine against a
# shell script, and the window while a step prints 100,000 lines; making a WAD of 1,000 textures
# from 100 maps in a PAK against cat of the PAK (bench/make_wad.sh).
# Usage: bench/run.sh [build folder] (default build-bench).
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

echo "-- making a WAD of 1,000 textures from 100 maps in a PAK"
bash bench/make_wad.sh "$build"

# The window's start to its map against a bare Qt window.
bash bench/window.sh "$build" 30

echo "-- the texture browser on 32,767 textures of 64 x 64"
"$build"/bench_browser "$data" 2>/dev/null
a=$("$build"/bench_browser "$data" names 2>/dev/null) b=$("$build"/bench_browser "$data" thumbs 2>/dev/null)
echo "browser peak memory after scrolling the whole grid: names only $((a / 1024)) MB," \
     "with thumbnails $((b / 1024)) MB, difference $(((b - a) / 1024)) MB"

echo "-- decoding a texture against copying its pixels through the palette (CPU time, medians)"
"$build"/bench_decode --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_format=json > "$data/decode.json" 2>/dev/null
python3 - "$data/decode.json" <<'PY'
import json, sys
median = {b["run_name"]: b["cpu_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
          if b.get("aggregate_name") == "median"}
for side in (64, 256):
    floor, decode = median[f"Floor/{side}"], median[f"Decode/{side}"]
    print(f"{side:3} x {side:<3} decode {decode / 1000:7.2f} us  floor {floor / 1000:7.2f} us  ratio {decode / floor:.2f}")
PY
"$build"/bench_save

echo "-- sparse and lying files against honest ones (one run each, /usr/bin/time -v)"
sparse=$data/sparse
"$build"/bench_sparse make "$sparse"
cmp <("$fe" --list-textures "$sparse/big.wad" --game Quake) <("$fe" --list-textures "$sparse/plain.wad" --game Quake)
timed() {  # seconds and peak memory in kB of one run of the command
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Elapsed/ {n = split($8, p, ":"); for (i = 1; i <= n; i++) s = s * 60 + p[i]}
                                              /Maximum resident/ {m = $6} END {print s, m}'
}
against() {  # name, command under test, baseline (words split at spaces)
  read -r t m < <(timed $2)
  read -r bt bm < <(timed $3)
  awk -v n="$1" -v t="$t" -v m="$m" -v bt="$bt" -v bm="$bm" 'BEGIN {
    printf "%-9s %7.2f s %6d MB  honest file %5.2f s %4d MB  ratio time %.1f, memory %.1f\n",
           n, t, m / 1024, bt, bm / 1024, t / (bt > 0.005 ? bt : 0.005), m / bm }'
}
against thumb "$build/bench_sparse thumb $sparse/claims.pak" "$build/bench_sparse thumb $sparse/plain.pak"
against palette "$build/bench_sparse palette $sparse/big" "$build/bench_sparse palette $sparse/small"
against lister "$fe --list-textures $sparse/big.wad --game Quake" "$fe --list-textures $sparse/plain.wad --game Quake"
# A PAK directory that claims 2 GiB, and a map of 2 GB whose header is read to compile it (no
# compiler is found here, so only the header is read).
against pak-dir "$fe --list-textures $sparse/wholedir.pak" "$fe --list-textures $sparse/plain.pak"
against map-head "$fe --compile $sparse/huge.map" "$fe --compile $sparse/small.map"

echo "-- a map of 20,000 brushes: its summary against reading and splitting its lines, and its outline (medians)"
"$build"/bench_map "$data" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_format=json > "$data/map.json" 2>/dev/null
python3 - "$data/map.json" "$data/bench.map" <<'PY'
import json, os, sys
median = {b["run_name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]
          if b.get("aggregate_name") == "median"}
print(f"map of {os.path.getsize(sys.argv[2]) / 1e6:.1f} MB; CPU time (real time in brackets)")
def ms(name): return median[name]["cpu_time"], median[name]["real_time"]
for name in ("Floor", "Getline", "Summary", "Outline"):
    cpu, real = ms(name)
    print(f"  {name:8} {cpu:8.2f} ms  ({real:8.2f} ms)")
floor, getline, summary, outline = (ms(n)[0] for n in ("Floor", "Getline", "Summary", "Outline"))
print(f"summary / bytes split in place {summary / floor:.1f}, / getline {summary / getline:.1f} (target 2);"
      f" outline {outline:.1f} ms (target 100 ms), / summary {outline / summary:.2f}")
PY
QT_QPA_PLATFORM=offscreen "$build"/bench_outline_draw "$data/bench.map"

# The compile chain: F9 to the engine's start against a shell script, and the window's answer
# while a step prints 100,000 lines.
QT_QPA_PLATFORM=offscreen "$build"/bench_compile

# Listing a PAK of 100 compiled maps against a WAD2 of as many textures.
bash bench/bsp.sh "$build"
