#!/usr/bin/env bash
# Listing the textures of a PAK of 100 compiled maps (bench_maps_pak: 1,000 textures of their own,
# 10 a map) against listing a WAD2 of the same 1,000 textures (made from that PAK by --make-wad),
# both with --list-textures under Quake, in one hyperfine run; the ratio is the PAK's time over
# the WAD's. The program's own start (--list-textures alone) is measured beside them.
# Usage: bench/bsp.sh [build folder] (a Release build with -DYFE_BENCH=ON; default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
fe=$build/yelto_fe
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export HOME=$data XDG_CONFIG_HOME=$data/.config  # no stored drive table
"$build"/bench_maps_pak "$data/maps.pak"
"$fe" --make-wad "$data/same.wad" "$data/maps.pak" >/dev/null
# Both list the same names.
cmp <("$fe" --list-textures "$data/maps.pak" --game Quake) <("$fe" --list-textures "$data/same.wad" --game Quake)
echo "names: $("$fe" --list-textures "$data/maps.pak" --game Quake | wc -l)," \
     "PAK $(($(stat -c %s "$data/maps.pak") / 1000000)) MB, WAD $(($(stat -c %s "$data/same.wad") / 1000000)) MB"
hyperfine -N --warmup 5 --min-runs 40 --export-json "$data/bsp.json" -i \
  -n maps "$fe --list-textures $data/maps.pak --game Quake" \
  -n wad "$fe --list-textures $data/same.wad --game Quake" \
  -n start "$fe --list-textures" >/dev/null 2>&1
python3 - "$data/bsp.json" <<'PY'
import json, sys
r = {x["command"]: (x["mean"] * 1000, x["stddev"] * 1000) for x in json.load(open(sys.argv[1]))["results"]}
(m, dm), (w, dw), (s, _) = r["maps"], r["wad"], r["start"]
print(f"list maps.pak {m:6.2f} ms (+- {dm:.2f})  same.wad {w:6.2f} ms (+- {dw:.2f})  ratio {m / w:.2f}"
      f"  (program start {s:.2f} ms)")
PY
