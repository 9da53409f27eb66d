#!/usr/bin/env bash
# The window's start to the map of its main window against a bare Qt Widgets window of the same
# title and size with one label (it loads a font, as any window with text must), and without it,
# under Xvfb, runs alternated; on a home with a stand-in editor, so that start-up
# reads the store and a CFG file as a user's does. Medians.
# Usage: bench/window.sh BUILD_FOLDER [RUNS] (the folder holds yelto_fe, bench_mapwait and
# bench_bare_window, e.g. a Release build with -DYFE_BENCH=ON).
set -euo pipefail
build=$1 runs=${2:-30}
fe=$build/yelto_fe
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
win=$data/window
mkdir -p "$win/config/Yelto_fe" "$win/dos/YELTO"
printf MZ >"$win/dos/YELTO/YELTO.EXE"
printf '%s\r\n' "quake2 0" "vid_mode 3" "gamma .4" "texturename sky1" >"$win/dos/YELTO/Yelto.cfg"
printf '%s\n' "[Drives]" "C=$win/dos" "[Init]" 'CommandLine=C:\\YELTO\\YELTO.EXE' "Int_X=1500" "Int_Y=1500" \
  "[Profiles]" "Count=0" "Default=0" '0\DisplayName=Default' '0\CFGFile=Yelto' >"$win/config/Yelto_fe/Yelto_fe.ini"
cat >"$data/session.sh" <<'SESSION'
set -eu
build=$1 fe=$2 runs=$3
wait=$build/bench_mapwait bare=$build/bench_bare_window
read -r _ width height < <("$wait" Yelto "$fe")
label="Starting Yelto FE..."
for i in $(seq 3); do
  "$wait" Yelto "$fe" >/dev/null
  "$wait" Yelto "$bare" Yelto "$width" "$height" "$label" >/dev/null
  "$wait" Yelto "$bare" Yelto "$width" "$height" >/dev/null
done
for i in $(seq "$runs"); do
  echo "window $("$wait" Yelto "$fe")"
  echo "label $("$wait" Yelto "$bare" Yelto "$width" "$height" "$label")"
  echo "bare $("$wait" Yelto "$bare" Yelto "$width" "$height")"
done
SESSION
mkdir -m 0700 "$win/runtime"
HOME=$win XDG_CONFIG_HOME=$win/config XDG_DATA_HOME=$win/data XDG_RUNTIME_DIR=$win/runtime xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$data/session.sh" "$build" "$(realpath "$fe")" "$runs" >"$data/window.txt"
python3 - "$data/window.txt" <<'PY'
import statistics, sys
runs = {"window": [], "label": [], "bare": []}
size = ""
for line in open(sys.argv[1]):
    kind, ms, w, h = line.split()
    runs[kind].append(float(ms))
    size = f"{w}x{h}"
a, b, c = (statistics.median(runs[kind]) for kind in ("window", "label", "bare"))
print(f"window start to map ({size}, {len(runs['window'])} runs alternated): front end {a:.1f} ms,"
      f" bare Qt window with one label {b:.1f} ms, ratio {a / b:.2f} (target 1.2);"
      f" without the label {c:.1f} ms, ratio {a / c:.2f}")
PY
