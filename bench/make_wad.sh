#!/usr/bin/env bash
# Making a WAD: yelto_fe --make-wad of 1,000 textures carried by 100 maps in a PAK (made here, 27 MB)
# against reading the same bytes (cat of the PAK to /dev/null), in one hyperfine run; and the
# making's peak memory against the size of the WAD it writes (/usr/bin/time -v).
# The program's start (--version) is measured beside them.
# Usage: bench/make_wad.sh [build folder] (a Release build with -DYFE_BENCH=ON; default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
fe=$build/yelto_fe
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export HOME=$data XDG_CONFIG_HOME=$data/.config
"$build"/bench_maps_pak "$data/maps.pak"
"$fe" --make-wad "$data/made.wad" "$data/maps.pak" | head -2
# "make" writes a new WAD each run; "replace" writes over the one of its last run, which costs
# more on ext4: a rename over a file makes it write the new file's blocks out at once.
cp "$data/made.wad" "$data/replaced.wad"
hyperfine -N --warmup 3 --min-runs 30 --export-json "$data/make.json" --prepare "rm -f $data/made.wad" \
  -n make "$fe --make-wad $data/made.wad $data/maps.pak" -n replace "$fe --make-wad $data/replaced.wad $data/maps.pak" \
  -n cat "cat $data/maps.pak" -n start "$fe --version" >/dev/null 2>&1
python3 - "$data/make.json" "$data/maps.pak" "$data/replaced.wad" <<'PY'
import json, os, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
ms = {k: (v["mean"] * 1000, v["stddev"] * 1000) for k, v in r.items()}
c = ms["cat"][0]
print(f"PAK {os.path.getsize(sys.argv[2]) / 1e6:.1f} MB, WAD {os.path.getsize(sys.argv[3]) / 1e6:.1f} MB;"
      f" cat of the PAK {c:.2f} ms (+- {ms['cat'][1]:.2f}), program start (--version) {ms['start'][0]:.2f} ms")
for name in ("make", "replace"):
    m, s = ms[name]
    print(f"make-wad ({name:7}) {m:7.2f} ms (+- {s:.2f})  ratio to cat {m / c:.2f}")
PY
peak=$(/usr/bin/time -v "$fe" --make-wad "$data/made.wad" "$data/maps.pak" 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}')
catpeak=$(/usr/bin/time -v cat "$data/maps.pak" 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}')
wad=$(stat -c %s "$data/replaced.wad")
awk -v p="$peak" -v c="$catpeak" -v w="$wad" 'BEGIN {
  printf "peak memory: make-wad %.1f MB (cat %.1f MB), WAD %.1f MB: peak / WAD %.2f, (peak - cat) / WAD %.2f\n",
         p / 1024, c / 1024, w / 1e6, p * 1024 / w, (p - c) * 1024 / w }'
