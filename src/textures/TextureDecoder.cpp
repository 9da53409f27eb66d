/*
 * Parses 8-bit mip textures and decodes them to ARGB. ParseTexture reads only the fixed header for
 * the format, rejects zero or oversized sides, and uses CheckLevels to confirm that each of the
 * four levels lies inside the bytes, storing their offsets. For Half-Life it also reads the
 * palette after level 3 into texture.own. ReadLevel and DecodeLevel rely on those stored offsets,
 * and DecodePixels maps each byte through a 256-entry table: the given palette, the texture's own,
 * or a copy with colour 255 cleared.
 */
#include "textures/TextureDecoder.h"

#include <algorithm>

#include "textures/ByteSource.h"

namespace yfe {

namespace {

struct HeaderLayout {
  std::size_t nameWidth;  // the name field at offset 0
  std::size_t size;       // the whole header
};
// Mip textures: name[16], width, height, four offsets. .WAL: name[32], width, height, four
// offsets, then the animation name, flags, contents and value up to 100 bytes.
constexpr HeaderLayout kMipHeader{16, 40};
// The level offsets follow the name, width and height fields: bytes 24 to 36 in a mip header and
// 40 to 52 in a .WAL header.
constexpr HeaderLayout kWalHeader{32, 100};

std::string SizeText(std::uint64_t width, std::uint64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

Outcome Fail(const std::string& reason) { return Outcome::Failure("", reason); }

// The levels that the header places, checked against the texture's `size` in bytes.
Outcome CheckLevels(std::string_view header, std::uint64_t size, const HeaderLayout& layout, ParsedTexture& texture) {
  std::size_t at = layout.nameWidth + 8;
  for (int level = 0; level < ParsedTexture::kLevels; ++level, at += 4) {
    std::uint64_t offset = U32At(header, at), length = texture.LevelPixels(level);
    std::string which = "mip level " + std::to_string(level);
    // An offset equal to the size passes only for an empty level. With a width of 4, level 3 is 0
    // pixels wide, so it may sit exactly at the end.
    if (offset > size || (offset == size && length > 0))
      return Fail(which + " starts at " + std::to_string(offset) + ", past the end of the texture (" +
                  std::to_string(size) + " bytes)");
    // Comparing against size - offset avoids computing offset + length, which could overflow; the
    // subtraction cannot wrap because offset <= size is already known.
    if (length > size - offset)
      return Fail(which + " is cut short: it needs " + std::to_string(length) + " bytes at " + std::to_string(offset) +
                  ", the texture has " + std::to_string(size));
    texture.offsets[static_cast<std::size_t>(level)] = static_cast<std::size_t>(offset);
  }
  return Outcome::Success();
}

// The palette of a Half-Life texture: a 16-bit colour count and the colours, after level 3.
Outcome ReadOwnPalette(const ByteSource& bytes, ParsedTexture& texture) {
  // The palette follows level 3 directly. If level 3 of a 64 x 64 texture starts at 5416, it holds
  // 8 x 8 = 64 pixels, so the count is read at 5480.
  std::uint64_t at = std::uint64_t(texture.offsets[3]) + texture.LevelPixels(3);
  std::string field;
  if (!InsideBytes(at, 2, bytes.size())) return Fail("its palette lies past the end of the texture");
  if (Outcome read = bytes.Read(at, 2, field); !read) return read;
  unsigned colours = U16At(field, 0);
  // Capping the count at 256 keeps every colour inside the own table.
  if (colours > 256) return Fail("its palette holds " + std::to_string(colours) + " colours, more than 256");
  if (!InsideBytes(at + 2, std::uint64_t(colours) * 3, bytes.size()))
    return Fail("its palette of " + std::to_string(colours) + " colours is cut short");
  if (Outcome read = bytes.Read(at + 2, std::uint64_t(colours) * 3, field); !read) return read;
  texture.paletteAt = static_cast<std::size_t>(at + 2);
  texture.paletteColours = static_cast<int>(colours);
  texture.own.argb.fill(0xFF000000u);
  const auto* rgb = reinterpret_cast<const unsigned char*>(field.data());
  for (unsigned i = 0; i < colours; ++i, rgb += 3)
    texture.own.argb[i] = 0xFF000000u | std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
  return Outcome::Success();
}

}  // namespace

// The scan runs from the smallest level upward and skips levels with a zero side. For a 16 x 8
// texture and a side of 4, level 3 (2 x 1) fails and level 2 (4 x 2) is returned.
int ParsedTexture::LevelFor(int side) const {
  for (int level = kLevels - 1; level > 0; --level)
    if (LevelWidth(level) > 0 && LevelHeight(level) > 0 && std::max(LevelWidth(level), LevelHeight(level)) >= side)
      return level;
  return 0;
}

Outcome ParseTexture(const ByteSource& bytes, TextureFormat format, ParsedTexture& texture) {
  const HeaderLayout& layout = format == TextureFormat::Wal ? kWalHeader : kMipHeader;
  // The size is checked before any read, so a short texture fails without touching the source.
  if (bytes.size() < layout.size)
    return Fail("too short for a texture header: " + std::to_string(bytes.size()) + " bytes");
  std::string header;
  if (Outcome read = bytes.Read(0, layout.size, header); !read) return read;
  // Resetting the texture stops a previous parse's offsets or palette from surviving into this
  // one.
  texture = ParsedTexture{};
  texture.format = format;
  texture.name = FieldText(std::string_view(header).substr(0, layout.nameWidth));
  std::uint32_t width = U32At(header, layout.nameWidth), height = U32At(header, layout.nameWidth + 4);
  if (width == 0 || height == 0) return Fail("its size is zero: " + SizeText(width, height));
  // Sides up to 16384 fit the int fields, and their products fit LevelPixels.
  if (width > ParsedTexture::kLargestSide || height > ParsedTexture::kLargestSide)
    return Fail("its size " + SizeText(width, height) + " is too large");
  texture.width = static_cast<int>(width);
  texture.height = static_cast<int>(height);
  if (Outcome levels = CheckLevels(header, bytes.size(), layout, texture); !levels) return levels;
  // For Half-Life textures, the parse succeeds only if the palette is also read.
  if (format == TextureFormat::HalfLifeMip) return ReadOwnPalette(bytes, texture);
  return Outcome::Success();
}

Outcome ParseTexture(std::string_view bytes, TextureFormat format, ParsedTexture& texture) {
  return ParseTexture(MemoryBytes(bytes, ""), format, texture);
}

Outcome ReadLevel(const ByteSource& bytes, const ParsedTexture& texture, int level, std::string& pixels) {
  // No bounds check is made here; the level must be 0 to 3 and the texture must come from a
  // successful parse of these same bytes.
  return bytes.Read(texture.offsets[static_cast<std::size_t>(level)], texture.LevelPixels(level), pixels);
}

void DecodePixels(std::string_view pixels, const ParsedTexture& texture, const Palette& palette, std::uint32_t* out) {
  // The palette as given, unless the texture brings its own or draws colour 255 transparent.
  const Palette& given = texture.format == TextureFormat::HalfLifeMip ? texture.own : palette;
  const std::uint32_t* table = given.argb.data();
  Palette transparent;
  // The palette is copied only when colour 255 must be cleared, so the caller's palette is never
  // changed.
  if (texture.transparent255()) {
    transparent = given;
    transparent.argb[255] = 0;
    table = transparent.argb.data();
  }
  const auto* in = reinterpret_cast<const unsigned char*>(pixels.data());
  // Each byte, 0 to 255, indexes the table directly.
  for (std::size_t i = 0; i < pixels.size(); ++i) out[i] = table[in[i]];
}

void DecodeLevel(std::string_view bytes, const ParsedTexture& texture, int level, const Palette& palette,
                 std::uint32_t* out) {
  // std::string_view::substr throws if the stored offset lies past the end of bytes.
  DecodePixels(bytes.substr(texture.offsets[static_cast<std::size_t>(level)], texture.LevelPixels(level)), texture,
               palette, out);
}

}  // namespace yfe
