// Feeds arbitrary bytes to the texture decoder: the first byte picks the format (a Quake mip
// texture, a Half-Life one or a .WAL file), the rest is the texture. A texture that parses is
// decoded at every level; the buffers are sized from what the parse checked. The same bytes are
// also read as a WAD file in memory, each of its lumps as a texture.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "textures/Archives.h"
#include "textures/TextureDecoder.h"

namespace {

void DecodeAll(std::string_view bytes, yfe::TextureFormat format) {
  yfe::ParsedTexture texture;
  if (!yfe::ParseTexture(bytes, format, texture)) return;
  const yfe::Palette palette = yfe::Palette::GreyRamp();
  for (int level = 0; level < yfe::ParsedTexture::kLevels; ++level) {
    std::vector<std::uint32_t> pixels(texture.LevelPixels(level));
    yfe::DecodeLevel(bytes, texture, level, palette, pixels.data());
    if (texture.offsets[static_cast<std::size_t>(level)] + pixels.size() > bytes.size()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const yfe::TextureFormat formats[] = {yfe::TextureFormat::QuakeMip, yfe::TextureFormat::HalfLifeMip,
                                        yfe::TextureFormat::Wal};
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  DecodeAll(bytes, formats[data[0] % 3]);

  yfe::MemoryBytes file(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.wad");
  yfe::WadDirectory directory;
  if (!yfe::ReadWadDirectory(file, directory)) return 0;
  std::string lump;
  if (directory.lumps.size() > 64) directory.lumps.resize(64);  // each lump may span the input
  for (const yfe::WadLump& entry : directory.lumps) {
    if (!yfe::ReadEntry(file, entry.offset, entry.size, lump)) continue;
    DecodeAll(lump, entry.type == yfe::kLumpHalfLifeMip ? yfe::TextureFormat::HalfLifeMip : yfe::TextureFormat::QuakeMip);
  }
  return 0;
}
