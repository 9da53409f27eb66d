#!/usr/bin/env bash
# Runs every fuzz target in a build folder for a few seconds each; a crash fails the run.
set -euo pipefail
dir=$1 seconds=${2:-20}
for target in "$dir"/fuzz_*; do
  [ -x "$target" ] || continue
  echo "-- $(basename "$target")"
  "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 2>&1 | tail -n 3
done
