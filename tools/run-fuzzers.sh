#!/usr/bin/env bash
# Runs every fuzz target in a build folder for the given seconds each (default 20); a crash fails
# the run. Each target starts from the real files of ../shared/testdata that suit it and the
# crafted fixtures of the tests, and prints its rate of inputs per second.
# Usage: tools/run-fuzzers.sh <build folder> [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1 seconds=${2:-20}
data=../shared/testdata
seeds() {  # the seed files of a target
  case $1 in
    fuzz_wad) ls "$data"/wad/*.wad tests/companion/fixtures/*.wad ;;
    fuzz_pak) ls "$data"/pak/*.pak tests/companion/fixtures/*.pak ;;
    fuzz_bsp) ls "$data"/compile/*.bsp ;;
    fuzz_map_header | fuzz_map) ls "$data"/maps/*.map ;;
    *) true ;;
  esac 2>/dev/null
}
for target in "$dir"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds "$name" | while read -r seed; do cp "$seed" "$corpus/"; done
  echo "-- $name"
  log=$(mktemp)
  "$target" "$corpus" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 >"$log" 2>&1 \
    || { tail -n 30 "$log"; exit 1; }
  awk '/stat::number_of_executed_units/ {n=$2} END {printf "   %d inputs in %ss: %d inputs a second\n", n, '"$seconds"', n / '"$seconds"'}' "$log"
  rm -rf "$corpus" "$log"
done
