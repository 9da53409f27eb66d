// The directories of the files that hold textures: WAD2 and WAD3 (a 12-byte header with the
// magic, the lump count and the directory's offset, then 32-byte entries: offset, size on disk,
// size, type, compression, two pad bytes, a 16-byte name) and PAK (a 12-byte header with the
// magic, the directory's offset and its length, then 64-byte entries: a 56-byte path, offset,
// length). The directory must lie inside the file before anything is allocated for it; an
// entry whose data lies outside the file is kept, and fails when it is read. Only what a list
// can hold (WAD) or a bound no real file reaches (PAK) is read of a directory, however many
// entries its header claims.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/Outcome.h"
#include "textures/ByteSource.h"
#include "textures/Textures.h"
#include "yelto_fe.h"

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

// Every lump of a WAD names a texture of the list: no more lumps are read than the list holds.
inline constexpr std::size_t kMostWadLumps = kMostTextureNames;

// The first kMostWadLumps lumps at most.
Outcome ReadWadDirectory(const ByteSource& file, WadDirectory& directory);
// The most entries read of a PAK's directory, as the companion library reads it: no real PAK
// comes near it, and a directory that claims a whole huge file costs one bounded read.
inline constexpr std::uint64_t kMostPakEntries = YFE_MOST_PAK_ENTRIES;

// The number of entries that a PAK's header gives its directory, checked against the file.
Outcome CountPakEntries(const ByteSource& file, std::uint64_t& entries);
// Hands the members to `take` in directory order, reading the directory a slice at a time, until
// `take` returns false (a PAK's members are not all textures, so the caller knows when it has
// enough) or kMostPakEntries have been read. `unread`, when given, gets the number of entries
// that the bound left unread: 0 unless the directory claims more.
Outcome ReadPakDirectory(const ByteSource& file, const std::function<bool(PakMember&&)>& take,
                         std::uint64_t* unread = nullptr);

// The notice that the bound left `unread` entries of the PAK `source` unread.
TextureNotice PakEntriesNotRead(const std::string& source, std::uint64_t unread);

// Fails unless the `length` bytes at `offset` lie inside the file; the failure says where they
// should have been.
Outcome CheckEntry(const ByteSource& file, std::uint64_t offset, std::uint64_t length);
// The bytes of one lump or member, read whole (small entries whose size is known).
Outcome ReadEntry(const ByteSource& file, std::uint64_t offset, std::uint64_t length, std::string& bytes);

}  // namespace yfe
