#!/usr/bin/env bash
# Starts the real front end under Xvfb and the openbox window manager (as on a desktop: windows
# framed, stacked and focused by a real window manager) on a prepared temporary home, and saves
# a PNG of every panel of the main window and of every dialog, at scale 1 into a folder (default:
# build/screenshots) and at scale 2 (QT_SCALE_FACTOR=2, a high-DPI screen) into its "x2" folder;
# then every panel and the texture browser maximised on a 1280x960 screen into its "max" folder
# (the home's store says that both windows were left maximised).
#   tools/screenshots.sh [output-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
program=$(realpath -m "${BUILD_DIR:-build}/yelto_fe")
[ -x "$program" ] || BUILD_DIR=${BUILD_DIR:-build} tools/build.sh
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A home with its own store, a C: drive holding a stand-in editor and its CFG file.
prepare_home() {  # $1: folder, $2: "with-editor" or "without-editor", [$3: "maximised"]
  local home=$1
  mkdir -p "$home/config/Yelto_fe" "$home/data" "$home/dos/YELTO/MAPS" "$home/dos/QUAKE/ID1" "$home/dos/QUAKE/SRC"
  mkdir -p "$home/maps"
  castle_map > "$home/dos/YELTO/MAPS/CASTLE.MAP"
  printf '{\r\n}\r\n' > "$home/maps/a keep by the sea.map"
  if [ "$2" = with-editor ]; then printf MZ > "$home/dos/YELTO/YELTO.EXE"; fi
  # Stand-ins of the map compilers and the engine on the PATH, so the Compile panel shows the
  # commands F9 will run.
  mkdir -p "$home/bin"
  for tool in qbsp vis light quakespasm; do printf '#!/bin/sh\nexit 0\n' > "$home/bin/$tool"; chmod +x "$home/bin/$tool"; done
  printf '%s\r\n' "# Profile CFG for Yelto" "quake2 0" "use_vbe2 1" "class_dir c:/quake/src/*.*" "vid_mode 3" \
    "snap_size 8" "angle_snap_size 15" "pan_speed 8" "gamma .4" "texturename sky1" "mouse_sens_x 1" \
    "mouse_sens_y 1" "turn_frames 20" "depth_clip 4000" "flip_mouse 0" "menu_limit 10" "map2 0" \
    "draw_models 0" "snap_to_int 1" "pop_menu 1" "sort_tex_size_x 0" "show_fps 1" "console_lines 25" \
    "wadfilename c:/quake/id1/textures.wad" > "$home/dos/YELTO/Yelto.cfg"
  texture_wad "$home/dos/QUAKE/ID1"
  cat > "$home/config/Yelto_fe/Yelto_fe.ini" <<INI
[Drives]
C=$home/dos

[Init]
CommandLine=C:\\\\YELTO\\\\YELTO.EXE
Int_X=1500
Int_Y=1500

[DOSBox]
Core=dynamic
Cycles=max

[Launch]
MapCount=2
Map0=C:\\\\YELTO\\\\MAPS\\\\CASTLE.MAP
Map1=$home/maps/a keep by the sea.map
RecentCount=3
Recent0=C:\\\\YELTO\\\\MAPS\\\\CASTLE.MAP
Recent1=C:\\\\YELTO\\\\MAPS\\\\GONE.MAP
Recent2=$home/maps/a keep by the sea.map

[Profiles]
Count=0
Default=0
0\\DisplayName=Default
0\\CFGFile=Yelto

[Compile]
Yelto\\Game=Quake
Yelto\\GameDir=$home/dos/QUAKE
Yelto\\Mod=id1
Yelto\\Engine=quakespasm
Yelto\\EngineArguments=-basedir \${GAME_DIR} -game \${MOD} +map \${MAP_NAME}
Yelto\\StepCount=3
Yelto\\Step0Name=qbsp
Yelto\\Step0On=1
Yelto\\Step0Program=qbsp
Yelto\\Step0Arguments=\${MAP}
Yelto\\Step1Name=vis
Yelto\\Step1On=1
Yelto\\Step1Program=vis
Yelto\\Step1Arguments=\${BSP}
Yelto\\Step2Name=light
Yelto\\Step2On=1
Yelto\\Step2Program=light
Yelto\\Step2Arguments=-extra4 \${BSP}
INI
  if [ "${3:-}" = maximised ]; then
    sed -i '/^\[Init\]/a Int_Maximized=1\nBrowser_Maximized=1' "$home/config/Yelto_fe/Yelto_fe.ini"
  fi
}

# A small map of a walled yard with a keep, a door and lights, so that the Launch panel shows
# an outline; "sky4" is in no texture source, so its line names it.
castle_map() {
  python3 - <<'PY'
def box(x1, y1, z1, x2, y2, z2, tex):
    planes = [((x1, y1, z1), (x1, y1 + 1, z1), (x1, y1, z1 + 1)), ((x2, y1, z1), (x2, y1, z1 + 1), (x2, y1 + 1, z1)),
              ((x1, y1, z1), (x1, y1, z1 + 1), (x1 + 1, y1, z1)), ((x1, y2, z1), (x1 + 1, y2, z1), (x1, y2, z1 + 1)),
              ((x1, y1, z1), (x1 + 1, y1, z1), (x1, y1 + 1, z1)), ((x1, y1, z2), (x1, y1 + 1, z2), (x1 + 1, y1, z2))]
    lines = ["{"] + [" ".join("( %d %d %d )" % p for p in plane) + f" {tex} 0 0 0 1 1" for plane in planes] + ["}"]
    return "\r\n".join(lines)
world = [box(0, 0, 0, 1024, 768, 16, "hint"), box(0, 0, 16, 1024, 32, 256, "skip"),
         box(0, 736, 16, 1024, 768, 256, "skip"), box(0, 32, 16, 32, 736, 256, "skip"),
         box(992, 32, 16, 1024, 320, 256, "skip"), box(992, 448, 16, 1024, 736, 256, "skip"),
         box(576, 416, 16, 864, 704, 384, "origin"), box(0, 0, 256, 1024, 768, 272, "sky4")]
door = box(1000, 320, 16, 1016, 448, 144, "skip")
lights = [(256, 256, 128), (512, 128, 128), (720, 560, 400)]
text = ['{', '"classname" "worldspawn"'] + world + ['}', '{', '"classname" "func_door"', '"angle" "90"', door, '}']
text += ['{\r\n"classname" "light"\r\n"origin" "%d %d %d"\r\n}' % light for light in lights]
text += ['{\r\n"classname" "info_player_start"\r\n"origin" "128 384 40"\r\n}']
print("\r\n".join(text), end="\r\n")
PY
}

# A WAD2 file of the test data's textures and, beside it, a palette made up here (no game's
# palette is shipped or used): sixteen ramps of sixteen shades.
texture_wad() {  # $1: the game folder
  mkdir -p "$1/gfx"
  python3 - "$1" ../shared/testdata/wad/*.wad <<'PY'
import colorsys, struct, sys
folder, wads = sys.argv[1], sys.argv[2:]
rgb = bytearray()
for ramp in range(16):
    for shade in range(16):
        r, g, b = colorsys.hsv_to_rgb(ramp / 16, 0 if ramp == 0 else 0.55, (shade + 1) / 16)
        rgb += bytes((int(r * 255), int(g * 255), int(b * 255)))
open(f"{folder}/gfx/palette.lmp", "wb").write(rgb)
lumps, seen = [], set()
for path in wads:
    data = open(path, "rb").read()
    if data[:4] != b"WAD2":
        continue
    count, offset = struct.unpack("<ii", data[4:12])
    for i in range(count):
        entry = data[offset + 32 * i: offset + 32 * (i + 1)]
        at, size = struct.unpack("<ii", entry[:8])
        if entry[16:32] not in seen:
            seen.add(entry[16:32])
            lumps.append((entry, data[at:at + size]))
body, directory = b"", b""
for entry, lump in lumps:
    directory += struct.pack("<ii", 12 + len(body), len(lump)) + entry[8:]
    body += lump
wad = b"WAD2" + struct.pack("<ii", len(lumps), 12 + len(body)) + body + directory
open(f"{folder}/textures.wad", "wb").write(wad)
PY
}

cat > "$work/session.sh" <<'SESSION'
set -u
out=$1 program=$2 work=$3 mode=${4:-default}
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data LC_ALL=C.UTF-8
export PATH=$HOME/bin:$PATH
mkdir -p "$out"

shot() {  # $1: name; the screen with the black around the windows cut away (a maximised
          # window fills the screen: its plain margins stay)
  sleep 0.6
  if [ "$mode" = maximised ]; then
    import -window root "$out/$1.png"
  else
    import -window root "$out/$1.png.tmp.png" && convert "$out/$1.png.tmp.png" -trim +repage "$out/$1.png"
    rm -f "$out/$1.png.tmp.png"
  fi
  echo "saved $1.png"
}
window() {  # $1: title; waits up to ten seconds for a window with that title
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  echo "no window \"$1\"" >&2
  return 1
}
# Clicks a point of the main window given in twips of its client area, at the scale of its
# default size (whose width the default run notes in $work/default-width-SCALE).
click() {  # $1 x, $2 y, [$3 button]
  local x y w
  w=$(cat "$work/default-width-${QT_SCALE_FACTOR:-1}")
  x=$(( $1 * w / 6420 )); y=$(( $2 * w / 6420 ))
  xdotool mousemove --window "$main" "$x" "$y" click "${3:-1}"
}
panel() {  # $1: index in the category list, chosen with the keyboard from its first entry
  click 300 640
  for _ in $(seq "$1"); do xdotool key Down; done
}

# Maximised: the seven panels, then the texture browser, opened from the keyboard (its "..."
# button has moved with the window's edge).
if [ "$mode" = maximised ]; then
  "$program" & pid=$!
  main=$(window Yelto) || exit 1
  sleep 1.5
  names=(profile video file-options interface other-settings dosbox launch compile)
  for i in 0 1 2 3 4 5 6 7; do
    panel "$i"
    shot "1$i-panel-${names[$i]}"
  done
  panel 0
  xdotool key alt+x Tab space          # the default texture, then its "..." button
  if window Textures >/dev/null; then
    sleep 1
    shot 29-texture-browser
    xdotool key Escape
    sleep 0.5
  fi
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  exit 0
fi

# First run without the editor: the first warning (the splash steps aside), then the folder picker.
HOME=$work/bare XDG_CONFIG_HOME=$work/bare/config XDG_DATA_HOME=$work/bare/data "$program" & pid=$!
window "Initialization Error" >/dev/null && shot 01-missing-editor
xdotool key Return
window "Select Directory" >/dev/null && shot 02-folder-picker
xdotool key Escape
sleep 1
kill $pid 2>/dev/null
wait $pid 2>/dev/null

# First run of a new user: no store, the editor in ~/dos/YELTO without its Yelto.cfg. One
# message says where that file goes; the window then shows the defaults on the "Default" profile.
HOME=$work/fresh XDG_CONFIG_HOME=$work/fresh/config XDG_DATA_HOME=$work/fresh/data "$program" & pid=$!
window Yelto_fe >/dev/null && shot 03-first-run-message
xdotool key Return
window Yelto >/dev/null && shot 04-first-run-window
kill $pid 2>/dev/null
wait $pid 2>/dev/null

# The interactive window on its eight panels.
"$program" & pid=$!
main=$(window Yelto) || exit 1
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
echo "$WIDTH" > "$work/default-width-${QT_SCALE_FACTOR:-1}"
names=(profile video file-options interface other-settings dosbox launch compile)
for i in 0 1 2 3 4 5 6 7; do
  panel "$i"
  shot "1$i-panel-${names[$i]}"
done
panel 0
click 4830 2490                      # "..." beside the default texture: the texture browser
if window Textures >/dev/null; then
  sleep 1
  shot 29-texture-browser
  xdotool type --delay 80 "skip"
  shot 30-texture-browser-filtered
  xdotool key Escape
  sleep 0.5
fi
panel 0
click 5407 1492                      # "Make a texture WAD..." above the texture sources' Add
if window "Make a Texture WAD" >/dev/null; then
  shot 32-make-texture-wad
  xdotool key Escape
  sleep 0.5
fi
panel 0                              # the keyboard's path starts from the category list again
xdotool key shift+Tab shift+Tab      # from the category list back to the profile button
xdotool key Return                   # its menu from the keyboard, at its first item
shot 31-profile-menu-keyboard
xdotool key Escape
sleep 0.5
click 3847 217                       # the profile button and its menu
shot 20-profile-menu
xdotool key Down Return              # "New": the New Profile dialog
window "New Profile" >/dev/null && shot 27-new-profile
xdotool key Escape
sleep 0.5
panel 4                              # the Other Settings list's menu
click 2400 1200 3
shot 21-other-settings-menu
xdotool key Down Return              # "New": the edit-setting dialog
window "Edit Setting" >/dev/null && shot 28-edit-setting
xdotool key Escape
sleep 0.5
click 2400 1000                      # the first row, then the list's menu from the keyboard
xdotool key Menu
shot 32-other-settings-menu-keyboard
xdotool key Escape
sleep 0.5
panel 2                              # the editor's file dialog
click 6097 817
window "Yelto Commandline" >/dev/null && shot 22-file-dialog
xdotool key Escape
sleep 0.5
click 637 4117                       # About, and the picture window behind its close button
about=$(window "About Yelto Front End") || exit 1
shot 23-about
eval "$(xdotool getwindowgeometry --shell "$about")"
xdotool mousemove --window "$about" $(( WIDTH - WIDTH / 10 )) $(( HEIGHT - HEIGHT / 10 ))
shot 24-about-close-button-hover
xdotool keydown ctrl click 1 keyup ctrl
if baby=$(window "Oh Baby!!"); then
  shot 25-baby
  xdotool mousemove --window "$baby" 60 60 click 1
fi
sleep 0.5
xdotool mousemove --window "$about" $(( WIDTH - WIDTH / 10 )) $(( HEIGHT - HEIGHT / 10 )) click 1
sleep 0.5
panel 1                              # an unsaved change, then Quit: the save query
click 1700 1957
click 2500 4050                      # the window's own surface, so that it has the keyboard
xdotool key Escape
window Exit >/dev/null && shot 26-save-query
xdotool key Escape                   # Cancel keeps the window
sleep 0.5
kill $pid 2>/dev/null
wait $pid 2>/dev/null
exit 0
SESSION

rm -rf "$out"/*.png "$out"/x2 "$out"/max
for scale in 1 2; do
  rm -rf "$work/home" "$work/bare" "$work/fresh"
  prepare_home "$work/home" with-editor
  prepare_home "$work/bare" without-editor
  mkdir -p "$work/fresh/dos/YELTO" && printf MZ > "$work/fresh/dos/YELTO/YELTO.EXE"
  folder=$out
  [ "$scale" = 1 ] || folder=$out/x$scale
  QT_SCALE_FACTOR=$scale timeout 180 tools/under-openbox.sh --screen 2560x2048x24 \
    bash "$work/session.sh" "$folder" "$program" "$work" 2>&1 | grep -v -e XDG_RUNTIME_DIR -e '^$' || true
done
# Maximised on a 1280x960 screen, at scale 1; clicks in twips use the default run's width.
rm -rf "$work/home"
prepare_home "$work/home" with-editor maximised
timeout 180 tools/under-openbox.sh --screen 1280x960x24 \
  bash "$work/session.sh" "$out/max" "$program" "$work" maximised 2>&1 | grep -v -e XDG_RUNTIME_DIR -e '^$' || true
ls "$out" "$out/x2" "$out/max"
