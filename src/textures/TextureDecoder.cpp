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
constexpr HeaderLayout kWalHeader{32, 100};

std::string SizeText(std::uint64_t width, std::uint64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

Outcome Fail(const std::string& reason) { return Outcome::Failure("", reason); }

Outcome CheckLevels(std::string_view bytes, const HeaderLayout& layout, ParsedTexture& texture) {
  std::size_t at = layout.nameWidth + 8;
  for (int level = 0; level < ParsedTexture::kLevels; ++level, at += 4) {
    std::uint64_t offset = U32At(bytes, at), length = texture.LevelPixels(level);
    std::string which = "mip level " + std::to_string(level);
    if (offset > bytes.size() || (offset == bytes.size() && length > 0))
      return Fail(which + " starts at " + std::to_string(offset) + ", past the end of the texture (" +
                  std::to_string(bytes.size()) + " bytes)");
    if (length > bytes.size() - offset)
      return Fail(which + " is cut short: it needs " + std::to_string(length) + " bytes at " + std::to_string(offset) +
                  ", the texture has " + std::to_string(bytes.size()));
    texture.offsets[static_cast<std::size_t>(level)] = static_cast<std::size_t>(offset);
  }
  return Outcome::Success();
}

// The palette of a Half-Life texture: a 16-bit colour count and the colours, after level 3.
Outcome CheckOwnPalette(std::string_view bytes, ParsedTexture& texture) {
  std::uint64_t at = std::uint64_t(texture.offsets[3]) + texture.LevelPixels(3);
  if (!InsideBytes(at, 2, bytes.size())) return Fail("its palette lies past the end of the texture");
  unsigned colours = U16At(bytes, static_cast<std::size_t>(at));
  if (colours > 256) return Fail("its palette holds " + std::to_string(colours) + " colours, more than 256");
  if (!InsideBytes(at + 2, std::uint64_t(colours) * 3, bytes.size()))
    return Fail("its palette of " + std::to_string(colours) + " colours is cut short");
  texture.paletteAt = static_cast<std::size_t>(at + 2);
  texture.paletteColours = static_cast<int>(colours);
  return Outcome::Success();
}

}  // namespace

int ParsedTexture::LevelFor(int side) const {
  for (int level = kLevels - 1; level > 0; --level)
    if (LevelWidth(level) > 0 && LevelHeight(level) > 0 && std::max(LevelWidth(level), LevelHeight(level)) >= side)
      return level;
  return 0;
}

Outcome ParseTexture(std::string_view bytes, TextureFormat format, ParsedTexture& texture) {
  const HeaderLayout& layout = format == TextureFormat::Wal ? kWalHeader : kMipHeader;
  if (bytes.size() < layout.size)
    return Fail("too short for a texture header: " + std::to_string(bytes.size()) + " bytes");
  texture = ParsedTexture{};
  texture.format = format;
  texture.name = FieldText(bytes.substr(0, layout.nameWidth));
  std::uint32_t width = U32At(bytes, layout.nameWidth), height = U32At(bytes, layout.nameWidth + 4);
  if (width == 0 || height == 0) return Fail("its size is zero: " + SizeText(width, height));
  if (width > ParsedTexture::kLargestSide || height > ParsedTexture::kLargestSide)
    return Fail("its size " + SizeText(width, height) + " is too large");
  texture.width = static_cast<int>(width);
  texture.height = static_cast<int>(height);
  if (Outcome levels = CheckLevels(bytes, layout, texture); !levels) return levels;
  if (format == TextureFormat::HalfLifeMip) return CheckOwnPalette(bytes, texture);
  return Outcome::Success();
}

void DecodeLevel(std::string_view bytes, const ParsedTexture& texture, int level, const Palette& palette,
                 std::uint32_t* out) {
  const auto* base = reinterpret_cast<const unsigned char*>(bytes.data());
  // The palette as given, unless the texture brings its own or draws colour 255 transparent.
  const std::uint32_t* table = palette.argb.data();
  Palette own;
  if (texture.format == TextureFormat::HalfLifeMip) {
    own.argb.fill(0xFF000000u);
    const unsigned char* rgb = base + texture.paletteAt;
    for (int i = 0; i < texture.paletteColours; ++i, rgb += 3)
      own.argb[static_cast<std::size_t>(i)] = 0xFF000000u | std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
    table = own.argb.data();
  }
  if (texture.transparent255()) {
    if (table != own.argb.data()) own = palette;
    own.argb[255] = 0;
    table = own.argb.data();
  }
  const unsigned char* in = base + texture.offsets[static_cast<std::size_t>(level)];
  const std::size_t pixels = texture.LevelPixels(level);
  for (std::size_t i = 0; i < pixels; ++i) out[i] = table[in[i]];
}

}  // namespace yfe
