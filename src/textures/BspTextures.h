// The textures a Quake map carries: the directory of a compiled map's miptex lump. A BSP starts
// with its version (29 as a 32-bit number, or the magic "BSP2" or "2PSB") and 15 lumps of
// (offset, length); lump 2 holds a count, that many offsets from the lump's start, and at each
// offset a mip texture (a 16-byte name, width, height, four level offsets, then the pixels). An
// offset of -1 is a texture the map uses but does not carry. Everything is checked against the
// lump and the file before it is read or allocated for; an entry that does not fit is kept in
// the directory and marked not carried, with the reason.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Outcome.h"
#include "textures/Archives.h"
#include "textures/ByteSource.h"
#include "textures/TextureDecoder.h"

namespace yfe {

struct BspTexture {
  std::string name;                      // empty when the map gives the texture no header (offset -1)
  std::uint64_t offset = 0, length = 0;  // the miptex's bytes: header and four levels, in the whole file
  bool carried = false;                  // its pixels lie inside the map, whole
  std::string reason;                    // why it is not carried, when it is not
};

struct BspDirectory {
  std::vector<BspTexture> textures;  // in the lump's order
  std::uint64_t unread = 0;          // entries past kMostBspTextures that were not read
};

// The most entries read of a miptex lump: as many as a texture list holds, far more than any map.
inline constexpr std::size_t kMostBspTextures = 32767;

// The miptex directory of the BSP that lies at [base, base + length) of `file` (a whole file, or
// a PAK's member); the offsets of the textures are offsets in `file`. Fails when the range lies
// outside the file, when it is not a Quake BSP, or when its miptex lump or count does not fit.
Outcome ReadBspDirectory(const ByteSource& file, std::uint64_t base, std::uint64_t length, BspDirectory& directory);
// The same for a whole file.
Outcome ReadBspDirectory(const ByteSource& file, BspDirectory& directory);

// True for a PAK member path of the form "maps/NAME.bsp" (any case), the compiled maps that a
// game loads and that carry its textures.
bool IsPakMap(std::string_view path);
// Hands the compiled maps of a PAK to `take` in directory order, until it returns false; the
// other members are passed over. `unread` as ReadPakDirectory gives it.
Outcome ReadPakMaps(const ByteSource& pak, const std::function<bool(PakMember&&)>& take,
                    std::uint64_t* unread = nullptr);

// What reading the maps of a PAK met: the directory entries left unread, and the maps that did
// not read, each as "maps/NAME.bsp: why".
struct PakMapsRead {
  std::uint64_t unread = 0;
  std::vector<std::string> failed;
};
// Reads the texture directory of each compiled map of a PAK in directory order and hands it to
// `take` with its member, until `take` returns false. Fails only when the PAK's own directory
// does not read.
Outcome ReadPakMapTextures(const ByteSource& pak, const std::function<bool(const PakMember&, BspDirectory&&)>& take,
                           PakMapsRead& read);

// The parsed header of a carried texture, from its bytes in `file`.
Outcome ParseBspTexture(const ByteSource& file, const BspTexture& texture, ParsedTexture& parsed);

}  // namespace yfe
