#!/usr/bin/env bash
# SIGTERM to the real window while F9 compiles: the window ends by the signal, and the running
# step (a stand-in qbsp in a process group of its own) and the children it started end with it.
# Runs on an X server with a window manager (tools/under-openbox.sh).
#   window_sigterm_test.sh YELTO_FE
set -u
fe=$1
home=$(mktemp -d)
trap 'for p in $(cat "$home/pids" 2>/dev/null); do kill -9 "$p" 2>/dev/null; done; rm -rf "$home"' EXIT
mkdir -p "$home/bin" "$home/quake/id1/src" "$home/config/Yelto_fe" "$home/dos/YELTO"
printf PACK >"$home/quake/id1/pak0.pak"
printf '{\n"classname" "worldspawn"\n}\n' >"$home/quake/id1/src/m.map"
printf MZ >"$home/dos/YELTO/YELTO.EXE"
printf '%s\r\n' "quake2 0" "vid_mode 3" >"$home/dos/YELTO/Yelto.cfg"
cat >"$home/bin/qbsp" <<'TOOL'
#!/bin/sh
sleep 300 & echo $! >>"$HOME/pids"; echo $$ >>"$HOME/pids"
sleep 300 & p=$!; echo $p >>"$HOME/pids"; wait $p
TOOL
printf '#!/bin/sh\nexit 0\n' >"$home/bin/quakespasm"
cp "$home/bin/qbsp" "$home/bin/vis"; cp "$home/bin/qbsp" "$home/bin/light"
chmod +x "$home/bin/"*
printf '%s\n' "[Drives]" "C=$home/dos" "[Init]" 'CommandLine=C:\\YELTO\\YELTO.EXE' "[Profiles]" "Count=0" "Default=0" \
  '0\DisplayName=Default' '0\CFGFile=Yelto' "[Launch]" "RecentCount=1" "Recent0=$home/quake/id1/src/m.map" \
  >"$home/config/Yelto_fe/Yelto_fe.ini"

HOME=$home XDG_CONFIG_HOME=$home/config PATH=$home/bin:/usr/bin:/bin "$fe" >"$home/out.txt" 2>&1 &
window=$!
for _ in $(seq 150); do xdotool search --name Yelto >/dev/null 2>&1 && break; sleep 0.2; done
sleep 1
id=$(xdotool search --name Yelto | tail -1)
xdotool windowactivate --sync "$id" 2>/dev/null
for _ in $(seq 10); do
  xdotool key --window "$id" F9
  for _ in $(seq 25); do [ "$(cat "$home/pids" 2>/dev/null | wc -l)" -ge 3 ] && break 2; sleep 0.2; done
done
if [ "$(cat "$home/pids" 2>/dev/null | wc -l)" -lt 3 ]; then
  echo "F9 started no compile"; cat "$home/out.txt"; kill -9 "$window"; exit 1
fi
kill -TERM "$window"
wait "$window"
status=$?
[ "$status" -eq 143 ] || { echo "the window ended with $status, not by SIGTERM"; exit 1; }
left=""
for _ in $(seq 50); do
  left=""
  for p in $(cat "$home/pids"); do
    [ -e "/proc/$p" ] && ! grep -q ') Z' "/proc/$p/stat" 2>/dev/null && left="$left $p"
  done
  [ -z "$left" ] && break
  sleep 0.2
done
[ -z "$left" ] || { echo "left running:$left"; exit 1; }
echo "the step and its children ended with the window"
