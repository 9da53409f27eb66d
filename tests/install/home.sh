# Sourced by the tests of this folder: a temporary home with its own store, a C: drive that holds a
# stand-in editor and its CFG file, and no display. Sets $work, $home and $drive.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home drive=$work/home/dos
mkdir -p "$home/config/Yelto_fe" "$home/data" "$home/tmp" "$drive/YELTO/MAPS"
printf MZ >"$drive/YELTO/YELTO.EXE"
# A stand-in DOSBox: marks its run as started, as the real one does once it reaches the batch file.
cat >"$work/dosbox" <<'SH'
#!/bin/sh
for last; do :; done
touch "$(dirname "$last")/drive/STARTED"
SH
chmod +x "$work/dosbox"
printf '%s\r\n' "quake2 0" "vid_mode 3" >"$drive/YELTO/Yelto.cfg"
cat >"$home/config/Yelto_fe/Yelto_fe.ini" <<INI
[DOSBox]
Program=$work/dosbox

[Drives]
C=$drive

[Init]
CommandLine=C:\\\\YELTO\\\\YELTO.EXE

[Profiles]
Count=0
Default=0
0\\DisplayName=Default
0\\CFGFile=Yelto
INI
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data TMPDIR=$home/tmp XDG_RUNTIME_DIR=
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

fail() { echo "FAILED: $*" >&2; exit 1; }
# expect STATUS COMMAND...: runs the command, keeping its output in $work/out and $work/err.
expect() {
  local want=$1 status=0
  shift
  timeout 60 "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = "$want" ] || fail "$* exited with $status, not $want: $(cat "$work/err")"
}
