// Decoding of 8-bit mip textures into 32-bit ARGB pictures: Quake's WAD2 mip textures (lump
// type 0x44), Half-Life's WAD3 textures (lump type 0x43, each with its own palette after its
// last mip level) and Quake 2's .WAL files. ParseTexture checks a texture's header against its
// size once, reading no pixels; the level to draw is then read alone, and DecodePixels trusts
// what the parse checked.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Outcome.h"
#include "textures/ByteSource.h"
#include "textures/Palette.h"

namespace yfe {

enum class TextureFormat { QuakeMip, HalfLifeMip, Wal };

struct ParsedTexture {
  static constexpr int kLevels = 4;
  static constexpr std::uint32_t kLargestSide = 16384;

  TextureFormat format = TextureFormat::QuakeMip;
  std::string name;  // as the texture's own header names it
  int width = 0, height = 0;
  std::array<std::size_t, kLevels> offsets{};  // where each level's pixels start in the bytes
  std::size_t paletteAt = 0;                   // Half-Life: the first RGB triplet
  int paletteColours = 0;
  Palette own;                                 // Half-Life: those colours, opaque black after them

  int LevelWidth(int level) const { return width >> level; }
  int LevelHeight(int level) const { return height >> level; }
  std::size_t LevelPixels(int level) const { return std::size_t(LevelWidth(level)) * std::size_t(LevelHeight(level)); }
  // The smallest level whose longer side still reaches `side` pixels (level 0 when none does):
  // the one to scale down from for a picture of that size.
  int LevelFor(int side) const;
  // Names that begin with "{" draw colour 255 as transparent.
  bool transparent255() const { return !name.empty() && name.front() == '{'; }
};

// Checks that the header fits, that the size is neither zero nor beyond kLargestSide, and that
// every mip level (and a Half-Life palette) lies whole inside `bytes`. A failure says why. Reads
// the header and a Half-Life palette, nothing else.
Outcome ParseTexture(const ByteSource& bytes, TextureFormat format, ParsedTexture& texture);
Outcome ParseTexture(std::string_view bytes, TextureFormat format, ParsedTexture& texture);

// The pixels of one level of a parsed texture, read from its bytes.
Outcome ReadLevel(const ByteSource& bytes, const ParsedTexture& texture, int level, std::string& pixels);

// Writes the pixels of one level of a parsed texture through the palette (a Half-Life texture
// uses its own) into `out`, which holds as many values.
void DecodePixels(std::string_view pixels, const ParsedTexture& texture, const Palette& palette, std::uint32_t* out);
// The same for a level within the texture's whole bytes.
void DecodeLevel(std::string_view bytes, const ParsedTexture& texture, int level, const Palette& palette,
                 std::uint32_t* out);

}  // namespace yfe
