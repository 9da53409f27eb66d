#!/usr/bin/env bash
# yelto_fe --make-wad as a user runs it, without a display: a WAD of the real box.bsp and a real
# WAD2 that the lister reads back; the WAD of box.bsp against the WAD the real qbsp read; PNG pictures (through the window library's reader) in the
# colours of a palette given with --palette; a PNG that claims 20,000 x 20,000 skipped from its
# header; a making that writes nothing (exit 1, the reason on standard error, the old WAD kept)
# and wrong command lines (exit 2).
#   make_wad_test.sh PROGRAM TESTDATA
set -euo pipefail
program=$(realpath "$1") data=$(realpath "$2")
. "$(dirname "$0")/home.sh"
out=$work/out.wad

expect 0 "$program" --make-wad "$out" "$data/compile/box.bsp" "$data/wad/fence.wad"
grep -qx "Wrote 3 textures to $out." "$work/out" || fail "the report: $(cat "$work/out")"
grep -qx "  2 textures from $data/compile/box.bsp" "$work/out" || fail "the counts: $(cat "$work/out")"
expect 0 "$program" --list-textures "$out" --game Quake
[ "$(cat "$work/out")" = $'brick1\nfloor1\n{trigger' ] || fail "the WAD lists: $(cat "$work/out")"

# The WAD of box.bsp holds, byte for byte and in the same layout (header, lumps, directory),
# the lumps of rt.wad: the WAD the real qbsp compiled box.map with.
expect 0 "$program" --make-wad "$work/box.wad" "$data/compile/box.bsp"
python3 - "$work/box.wad" "$data/compile/rt.wad" <<'PY' || fail "the WAD of box.bsp differs from the WAD qbsp read"
import struct, sys
def lumps(path):
    wad = open(path, 'rb').read()
    count, directory = struct.unpack_from('<ii', wad, 4)
    entries = {}
    for i in range(count):
        at = directory + 32 * i
        offset, disk, size, kind, compression = struct.unpack_from('<iiibb', wad, at)
        entries[wad[at + 16:at + 32]] = (kind, compression, disk, size, wad[offset:offset + disk])
    return len(wad), directory, entries
made, real = lumps(sys.argv[1]), lumps(sys.argv[2])
assert made == real, (made[:2], real[:2])
PY

# PNG pictures drawn here: colour 12 of the palette, and a header that lies about its size.
python3 - "$work" <<'PY'
import struct, sys, zlib
work = sys.argv[1]
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
def png(path, width, height, rgb):
    rows = b''.join(b'\0' + bytes(rgb) * 16 for _ in range(16))
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows)) +
                           chunk(b'IEND', b''))
png(work + '/wall.png', 16, 16, [12, 243, 6])
png(work + '/huge.png', 20000, 20000, [0, 0, 0])
open(work + '/palette.lmp', 'wb').write(b''.join(bytes([i, 255 - i, i // 2]) for i in range(256)))
PY
expect 0 "$program" --make-wad "$out" --palette "$work/palette.lmp" "$work/wall.png" "$work/huge.png"
grep -q "huge.png: its size 20000 x 20000 is beyond 4096 x 4096" "$work/out" || fail "the huge PNG: $(cat "$work/out")"
python3 - "$out" <<'PY' || fail "the PNG's pixels are not colour 12"
import struct, sys
wad = open(sys.argv[1], 'rb').read()
count, directory = struct.unpack_from('<ii', wad, 4)
offset = struct.unpack_from('<i', wad, directory)[0]
assert count == 1 and wad[offset:offset + 4] == b'wall'
assert wad[offset + 40:offset + 40 + 340] == bytes([12]) * 340
PY

# Nothing to write: exit 1, the reason on standard error, the WAD as it was.
before=$(md5sum <"$out")
expect 1 "$program" --make-wad "$out" "$work/wall.png"
grep -q "no Quake palette" "$work/out" || fail "the report: $(cat "$work/out")"
grep -q "nothing was written" "$work/err" || fail "standard error: $(cat "$work/err")"
[ "$(md5sum <"$out")" = "$before" ] || fail "the old WAD was changed"
expect 1 "$program" --make-wad "$work/no-folder/x.wad" "$data/compile/box.bsp"
grep -q "No such file or directory" "$work/err" || fail "standard error: $(cat "$work/err")"
expect 2 "$program" --make-wad "$out"
expect 2 "$program" --make-wad "$out" "$data/compile/box.bsp" --palette
expect 2 "$program" --make-wad --colours "$out" "$data/compile/box.bsp"
expect 2 "$program" "$data/compile/box.bsp" --make-wad "$out"
# The temporary file beside a WAD is named after it: none is left.
[ -z "$(ls -A "$work" | grep -F '.wad.~')" ] && [ ! -e "$work/no-folder" ] || fail "left behind: $(ls -A "$work")"
echo "make-wad: ok"
