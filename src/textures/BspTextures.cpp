/*
 * Reads the texture directory of a Quake map's miptex lump. LocateMiptexLump checks the map header
 * and finds lump 2, and ReadMapDirectory reads the lump's count and its offset table. For each
 * entry, ReadEntry checks the 40-byte header and parses it to learn how far the texture's levels
 * reach. Every offset is found inside a slice of the map and then moved by the map's base, so a
 * texture of a PAK member points into the whole PAK. ReadPakMapTextures keeps only the map members
 * of a PAK, and a map that fails to read is noted without stopping the walk.
 */
#include "textures/BspTextures.h"

#include <algorithm>

#include "common/TextProcs.h"

namespace yfe {

namespace {

// The header is the version word and 15 (offset, length) pairs, so 4 + 15 * 8 = 124 bytes; lump
// 2's pair starts at 4 + 2 * 8 = 20.
constexpr std::uint64_t kLumps = 15, kHeaderSize = 4 + kLumps * 8, kMiptexLump = 2;
// A 16-byte name and six 32-bit fields (width, height, four level offsets): 16 + 6 * 4 = 40.
constexpr std::uint64_t kMipHeader = 40;
constexpr std::uint32_t kVersion29 = 29;

Outcome Refuse(const ByteSource& file, const std::string& reason) { return Outcome::Failure(file.name(), reason); }

// Why the first four bytes are no Quake BSP's; empty when they are.
std::string NotQuakeBsp(std::string_view magic) {
  // Version 29 is the four bytes read as a little-endian number; the two BSP2 forms are matched as
  // text.
  if (magic == "BSP2" || magic == "2PSB" || U32At(magic, 0) == kVersion29) return {};
  if (magic == "IBSP") return "a Quake 2 map, which names its textures but carries none";
  if (U32At(magic, 0) == 30) return "a Half-Life map (BSP version 30), not a Quake map";
  return "not a Quake map (BSP)";
}

// A texture's bytes with its header already read: the decoder's header read costs no second
// read of the file.
class HeaderRead : public ByteSource {
 public:
  // Reads that lie wholly inside the held header are answered from it; any other read, even one
  // that crosses its end, goes to `bytes_`, which is held by reference and must outlive this
  // object.
  HeaderRead(const ByteSource& bytes, std::string header) : bytes_(bytes), header_(std::move(header)) {}
  std::uint64_t size() const override { return bytes_.size(); }
  Outcome Read(std::uint64_t offset, std::uint64_t length, std::string& out) const override {
    if (InsideBytes(offset, length, header_.size())) {
      out.assign(header_, static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
      return Outcome::Success();
    }
    return bytes_.Read(offset, length, out);
  }
  const std::string& name() const override { return bytes_.name(); }

 private:
  const ByteSource& bytes_;
  std::string header_;
};

// The end of a parsed texture's last level: the bytes a copy of it takes.
std::uint64_t TextureExtent(const ParsedTexture& parsed) {
  // Starting at the header's size keeps the extent at 40 bytes or more. The loop takes the
  // furthest end of any level, whatever order the offsets come in: if level 0 ends at 296 and
  // level 3 ends at 380, the extent is 380.
  std::uint64_t end = kMipHeader;
  for (int level = 0; level < ParsedTexture::kLevels; ++level)
    end = std::max<std::uint64_t>(end, parsed.offsets[static_cast<std::size_t>(level)] + parsed.LevelPixels(level));
  return end;
}

// The entry whose offset in the lump is `at`, the lump lying at `lumpAt` of the map's bytes.
BspTexture ReadEntry(const ByteSource& map, std::uint64_t lumpAt, std::uint64_t lumpLength, std::int32_t at) {
  BspTexture texture;
  // A texture with offset -1 keeps an empty name, and no header is read for it.
  if (at == -1) {
    texture.reason = "the map uses it but does not carry it";
    return texture;
  }
  // The whole 40-byte header must fit in the lump from `at`; any negative offset other than -1 is
  // refused here.
  if (at < 0 || !InsideBytes(std::uint64_t(at), kMipHeader, lumpLength)) {
    texture.reason = "its header lies outside the map's texture lump";
    return texture;
  }
  const std::uint64_t start = lumpAt + std::uint64_t(at);
  // The slice ends where the lump ends, so the parse cannot read past the lump into the rest of
  // the map.
  SliceBytes bytes(map, start, lumpLength - std::uint64_t(at));
  std::string header;
  if (Outcome read = bytes.Read(0, kMipHeader, header); !read) {
    texture.reason = read.reason();
    return texture;
  }
  texture.name = FieldText(std::string_view(header).substr(0, 16));
  // Bytes 24 to 39 are the four level offsets; when all of them are zero, the map names the
  // texture but carries no pixels for it.
  if (std::all_of(header.begin() + 24, header.end(), [](char c) { return c == 0; })) {
    texture.reason = "the map names it but does not carry its pixels";
    return texture;
  }
  ParsedTexture parsed;
  // Moving the header into HeaderRead lets ParseTexture's own header read be served without
  // reading the file a second time.
  if (Outcome parse = ParseTexture(HeaderRead(bytes, std::move(header)), TextureFormat::QuakeMip, parsed); !parse) {
    texture.reason = parse.reason();
    return texture;
  }
  // This offset is still within the map's source; ReadMapDirectory adds the map's base.
  texture.offset = start;
  texture.length = TextureExtent(parsed);
  texture.carried = true;
  return texture;
}

// The miptex lump's place in the map, checked against the map's bytes.
Outcome LocateMiptexLump(const ByteSource& map, std::uint64_t& offset, std::uint64_t& length) {
  if (map.size() < kHeaderSize) return Refuse(map, "too short for a map (BSP) header");
  std::string header;
  if (Outcome read = map.Read(0, kHeaderSize, header); !read) return read;
  if (std::string why = NotQuakeBsp(std::string_view(header).substr(0, 4)); !why.empty()) return Refuse(map, why);
  // Lump 2's offset is read from bytes 20 to 23 of the header and its length from bytes 24 to 27.
  offset = U32At(header, 4 + kMiptexLump * 8);
  length = U32At(header, 8 + kMiptexLump * 8);
  // InsideBytes compares without adding offset and length, so large values cannot wrap around.
  if (!InsideBytes(offset, length, map.size()))
    return Refuse(map, "its texture lump (" + std::to_string(length) + " bytes at " + std::to_string(offset) +
                           ") lies outside the file");
  return Outcome::Success();
}

Outcome ReadMapDirectory(const ByteSource& map, std::uint64_t base, BspDirectory& directory) {
  // Clearing the directory first means that a failure leaves it empty.
  directory = {};
  std::uint64_t lumpAt = 0, lumpLength = 0;
  if (Outcome located = LocateMiptexLump(map, lumpAt, lumpLength); !located) return located;
  // A lump of zero length is a valid map that has no textures.
  if (lumpLength == 0) return Outcome::Success();  // a map without textures
  std::string field;
  if (lumpLength < 4) return Refuse(map, "its texture lump is too short for its count");
  if (Outcome read = map.Read(lumpAt, 4, field); !read) return read;
  // The count is taken as signed, so 0xFFFFFFFF becomes -1 and is refused below.
  const auto count = static_cast<std::int32_t>(U32At(field, 0));
  if (count < 0) return Refuse(map, "its texture count is negative");
  // Each offset takes 4 bytes after the count. For example, a 100-byte lump holds at most (100 -
  // 4) / 4 = 24 entries.
  if (std::uint64_t(count) > (lumpLength - 4) / 4)
    return Refuse(map, "its texture count (" + std::to_string(count) + ") does not fit its texture lump");
  // Entries past kMostBspTextures are counted in `unread` and never read.
  const std::uint64_t read = std::min<std::uint64_t>(std::uint64_t(count), kMostBspTextures);
  directory.unread = std::uint64_t(count) - read;
  std::string table;
  if (Outcome got = map.Read(lumpAt + 4, read * 4, table); !got) return got;
  directory.textures.reserve(static_cast<std::size_t>(read));
  for (std::size_t i = 0; i < read; ++i) {
    // An entry that fails is still kept, with its reason, so the textures stay in the lump's
    // order.
    BspTexture texture = ReadEntry(map, lumpAt, lumpLength, static_cast<std::int32_t>(U32At(table, i * 4)));
    // Only carried textures are moved into the whole file's offsets; the others keep offset 0.
    if (texture.carried) texture.offset += base;
    directory.textures.push_back(std::move(texture));
  }
  return Outcome::Success();
}

}  // namespace

// The slice covers only the map, and `base` is passed on so that texture offsets are given in
// `file`'s terms.
Outcome ReadBspDirectory(const ByteSource& file, std::uint64_t base, std::uint64_t length, BspDirectory& directory) {
  directory = {};
  if (!InsideBytes(base, length, file.size()))
    return Refuse(file, "the map at " + std::to_string(base) + " of " + std::to_string(length) +
                            " bytes lies outside the file");
  return ReadMapDirectory(SliceBytes(file, base, length), base, directory);
}

Outcome ReadBspDirectory(const ByteSource& file, BspDirectory& directory) {
  return ReadMapDirectory(file, 0, directory);
}

bool IsPakMap(std::string_view path) {
  // "maps/" plus ".bsp" is 9 characters, so a path must be longer than that to have a name;
  // "maps/.bsp" is refused.
  if (path.size() <= 9) return false;
  return ToLower(path.substr(0, 5)) == "maps/" && ToLower(path.substr(path.size() - 4)) == ".bsp";
}

Outcome ReadPakMaps(const ByteSource& pak, const std::function<bool(PakMember&&)>& take, std::uint64_t* unread) {
  // Members that are not maps answer true, so the walk goes past them; only `take` can stop it.
  return ReadPakDirectory(
      pak, [&](PakMember&& member) { return !IsPakMap(member.path) || take(std::move(member)); }, unread);
}

Outcome ReadPakMapTextures(const ByteSource& pak, const std::function<bool(const PakMember&, BspDirectory&&)>& take,
                           PakMapsRead& read) {
  // The result is cleared first so that counts from an earlier call do not carry over.
  read = {};
  auto member = [&](PakMember&& map) {
    BspDirectory directory;
    // A map that fails is recorded as "path: reason", and returning true keeps the PAK walk going.
    if (Outcome got = ReadBspDirectory(pak, map.offset, map.length, directory); !got) {
      read.failed.push_back(map.path + ": " + got.reason());
      return true;
    }
    return take(map, std::move(directory));
  };
  return ReadPakMaps(pak, member, &read.unread);
}

Outcome ParseBspTexture(const ByteSource& file, const BspTexture& texture, ParsedTexture& parsed) {
  // An entry that is not carried fails under its texture's name, with the reason ReadEntry stored.
  if (!texture.carried) return Outcome::Failure(texture.name, texture.reason);
  if (!InsideBytes(texture.offset, texture.length, file.size()))
    return Outcome::Failure(texture.name, "its bytes lie outside the file");
  // The range is checked again because `file` is only passed in here and may not be the file the
  // directory was read from.
  return ParseTexture(SliceBytes(file, texture.offset, texture.length), TextureFormat::QuakeMip, parsed);
}

}  // namespace yfe
