// The exported WAD2 writer. Every texture is checked, and every offset computed, before the
// first byte is written; the bytes then stream into a new file beside the target.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ListFile.h"
#include "yelto_fe.h"

namespace yfe::companion {

namespace {

// Sizes in bytes of the WAD2 header (magic, lump count, directory offset), one directory entry, a
// miptex header (16-byte name, width, height, four level offsets) and the name field.
constexpr std::uint64_t kHeaderSize = 12, kEntrySize = 32, kMiptexHeader = 40, kNameField = 16;
constexpr unsigned char kTypeMiptex = 0x44;
// Offsets are signed 32-bit fields.
constexpr std::uint64_t kLargestFile = 0x7FFFFFFF;

// Level i shrinks each side by 2^i. Sides are multiples of 16, so shifts up to 3 are exact: a
// 64x32 texture's level 1 is 32 * 16 = 512 bytes.
std::uint64_t LevelBytes(const YfeWadTexture& texture, int level) {
  return std::uint64_t(texture.width >> level) * (texture.height >> level);
}

// A 64x64 texture gives 40 + 4096 + 1024 + 256 + 64 = 5480 bytes.
std::uint64_t LumpBytes(const YfeWadTexture& texture) {
  std::uint64_t bytes = kMiptexHeader;
  for (int level = 0; level < 4; ++level) bytes += LevelBytes(texture, level);
  return bytes;
}

// 16 and 16384 fit; 0, 8 and 24 (24 % 16 = 8) do not.
bool SideFits(std::uint32_t side) { return side > 0 && side % 16 == 0 && side <= YFE_LARGEST_TEXTURE_SIDE; }

// Returns 0 or the first code found, checking in this order: null pointers, then the name, then
// the sides.
int32_t CheckTexture(const YfeWadTexture& texture) {
  if (!texture.name) return YFE_ERR_ARGUMENT;
  for (const unsigned char* level : texture.levels)
    if (!level) return YFE_ERR_ARGUMENT;
  const std::size_t length = std::strlen(texture.name);
  // Fifteen bytes at most, so the name and at least one NUL fit the 16-byte field.
  if (length == 0 || length >= kNameField || std::strpbrk(texture.name, "\r\n")) return YFE_ERR_TEXTURE_NAME;
  // The given field must begin with exactly the name and a NUL. Whatever follows that NUL is
  // copied unchanged by WriteLump.
  if (texture.nameField && (std::memcmp(texture.nameField, texture.name, length) != 0 || texture.nameField[length] != 0))
    return YFE_ERR_TEXTURE_NAME;
  if (!SideFits(texture.width) || !SideFits(texture.height)) return YFE_ERR_TEXTURE_SIZE;
  return 0;
}

// Low byte first, and only the low 32 bits are kept: 0x12345678 becomes 78 56 34 12.
void PutU32(unsigned char* at, std::uint64_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Write has already limited the name to 15 bytes through CheckTexture, so the copy stays inside
// the zeroed field.
void PutName(unsigned char* field, const char* name) {
  std::memset(field, 0, kNameField);
  std::memcpy(field, name, std::strlen(name));
}

bool Put(std::FILE* file, const void* bytes, std::uint64_t length) {
  return std::fwrite(bytes, 1, static_cast<std::size_t>(length), file) == length;
}

// Level offsets count from the lump's start. For 64x64 they are 40, 4136, 5160 and 5416.
bool WriteLump(std::FILE* file, const YfeWadTexture& texture) {
  unsigned char header[kMiptexHeader];
  if (texture.nameField) std::memcpy(header, texture.nameField, kNameField);
  else PutName(header, texture.name);
  PutU32(header + 16, texture.width);
  PutU32(header + 20, texture.height);
  std::uint64_t at = kMiptexHeader;
  for (int level = 0; level < 4; ++level) {
    PutU32(header + 24 + 4 * level, at);
    at += LevelBytes(texture, level);
  }
  if (!Put(file, header, kMiptexHeader)) return false;
  for (int level = 0; level < 4; ++level)
    if (!Put(file, texture.levels[level], LevelBytes(texture, level))) return false;
  return true;
}

// Lumps follow each other from offset 12, in directory order. The running `at` below therefore
// repeats the sum Write made for directoryAt.
bool WriteWad(std::FILE* file, const YfeWadTexture* textures, std::size_t count, std::uint64_t directoryAt) {
  unsigned char header[kHeaderSize] = {'W', 'A', 'D', '2'};
  PutU32(header + 4, count);
  PutU32(header + 8, directoryAt);
  if (!Put(file, header, kHeaderSize)) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!WriteLump(file, textures[i])) return false;
  std::uint64_t at = kHeaderSize;
  for (std::size_t i = 0; i < count; ++i) {
    unsigned char entry[kEntrySize] = {};
    const std::uint64_t size = LumpBytes(textures[i]);
    PutU32(entry, at);
    PutU32(entry + 4, size);
    PutU32(entry + 8, size);
    // Bytes 13 to 15 (compression and padding) stay zero from the initialiser.
    entry[12] = kTypeMiptex;
    PutName(entry + 16, textures[i].name);
    if (!Put(file, entry, kEntrySize)) return false;
    at += size;
  }
  return true;
}

// Every check and offset sum runs before ReplaceFileWith, so a refused texture returns before any
// file is created.
int32_t Write(const YfeWadTexture* textures, std::size_t count, const char* wad) {
  if (!wad || !*wad || (count > 0 && !textures)) return YFE_ERR_ARGUMENT;
  if (count > YFE_MOST_WAD_TEXTURES) return YFE_ERR_WAD_TOO_LARGE;
  std::uint64_t directoryAt = kHeaderSize;
  for (std::size_t i = 0; i < count; ++i) {
    if (int32_t checked = CheckTexture(textures[i]); checked < 0) return checked;
    directoryAt += LumpBytes(textures[i]);
    // Testing after each lump keeps the running sum near 2^31, far from wrapping 64 bits.
    if (directoryAt > kLargestFile) return YFE_ERR_WAD_TOO_LARGE;
  }
  // The directory adds 32 bytes per texture after the last lump.
  if (directoryAt + count * kEntrySize > kLargestFile) return YFE_ERR_WAD_TOO_LARGE;
  const bool written = ReplaceFileWith(wad, Links::WriteThrough, [&](std::FILE* file) { return WriteWad(file, textures, count, directoryAt); });
  // A false from the writer callback becomes YFE_ERR_WRITE; success returns the texture count.
  return written ? static_cast<int32_t>(count) : YFE_ERR_WRITE;
}

}  // namespace

}  // namespace yfe::companion

extern "C" YFE_API int32_t WriteWadTextures(const YfeWadTexture* textures, size_t count, const char* wad) {
  return yfe::companion::Write(textures, count, wad);
}
