// Feeds arbitrary bytes to both readers of Quake maps (BSP), in memory: the companion library's
// names, and the texture floor's directory, whose carried textures must lie inside the bytes and
// decode at every level. The same bytes are also read as the first member of a PAK that starts
// with a 12-byte header, so that the offsets of a map behind a base are checked too.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz_reader.h"
#include "textures/BspTextures.h"

namespace {

void CheckDirectory(const yfe::ByteSource& bytes, std::uint64_t base, std::uint64_t length) {
  yfe::BspDirectory directory;
  if (!yfe::ReadBspDirectory(bytes, base, length, directory)) return;
  const yfe::Palette palette = yfe::Palette::GreyRamp();
  for (const yfe::BspTexture& texture : directory.textures) {
    if (!texture.carried) continue;
    if (texture.offset < base || !yfe::InsideBytes(texture.offset, texture.length, base + length)) std::abort();
    yfe::ParsedTexture parsed;
    if (!yfe::ParseBspTexture(bytes, texture, parsed)) std::abort();  // the directory checked it
    yfe::SliceBytes slice(bytes, texture.offset, texture.length);
    for (int level = 0; level < yfe::ParsedTexture::kLevels; ++level) {
      std::string pixels;
      if (!yfe::ReadLevel(slice, parsed, level, pixels)) std::abort();
      std::vector<std::uint32_t> argb(pixels.size());
      yfe::DecodePixels(pixels, parsed, palette, argb.data());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  yfe::fuzz::RunReader(ReadBspTexturesInMemory, data, size);
  const std::string_view view(reinterpret_cast<const char*>(data), size);
  yfe::MemoryBytes bytes(view, "fuzz.bsp");
  CheckDirectory(bytes, 0, size);
  if (size > 12) CheckDirectory(bytes, 12, size - 12);
  return 0;
}
