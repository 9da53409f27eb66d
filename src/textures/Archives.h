// The directories of the files that hold textures: WAD2 and WAD3 (a 12-byte header with the
// magic, the lump count and the directory's offset, then 32-byte entries: offset, size on disk,
// size, type, compression, two pad bytes, a 16-byte name) and PAK (a 12-byte header with the
// magic, the directory's offset and its length, then 64-byte entries: a 56-byte path, offset,
// length). The directory must lie inside the file before anything is allocated for it; an
// entry whose data lies outside the file is kept, and fails when it is read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/Outcome.h"
#include "textures/ByteSource.h"

namespace yfe {

struct WadLump {
  std::string name;
  std::uint64_t offset = 0, size = 0;  // where its bytes lie in the file
  unsigned type = 0, compression = 0;
};

struct WadDirectory {
  bool wad3 = false;  // "WAD3": Half-Life
  std::vector<WadLump> lumps;
};

struct PakMember {
  std::string path;
  std::uint64_t offset = 0, length = 0;
};

inline constexpr unsigned kLumpPalette = 0x40, kLumpHalfLifeMip = 0x43, kLumpQuakeMip = 0x44;

Outcome ReadWadDirectory(const ByteSource& file, WadDirectory& directory);
Outcome ReadPakDirectory(const ByteSource& file, std::vector<PakMember>& members);

// The bytes of one lump or member; a failure says where they should have been.
Outcome ReadEntry(const ByteSource& file, std::uint64_t offset, std::uint64_t length, std::string& bytes);

}  // namespace yfe
