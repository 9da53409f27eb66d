// The 256 colours of an 8-bit texture, as 32-bit ARGB (0xAARRGGBB). Palettes come from the
// user's own game files: Quake's gfx/palette.lmp (768 bytes of RGB) and Quake 2's
// pics/colormap.pcx (a PCX picture whose 256-colour palette ends the file). Without one,
// pictures use a neutral grey ramp.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/Outcome.h"
#include "textures/ByteSource.h"

namespace yfe {

struct Palette {
  std::array<std::uint32_t, 256> argb{};

  // Index i is the grey of level i.
  static Palette GreyRamp();
  // 256 RGB triplets, opaque.
  static Palette FromRgb(const unsigned char* rgb);
};

// A palette.lmp: at least 768 bytes, the first 768 taken; only they are read.
Outcome ReadLmpPalette(const ByteSource& bytes, Palette& palette);
Outcome PaletteFromLmp(std::string_view bytes, Palette& palette);
// A 256-colour PCX file: a PCX header, and the byte 12 followed by 768 bytes at the end; only
// the header and those 769 bytes are read.
Outcome ReadPcxPalette(const ByteSource& bytes, Palette& palette);
Outcome PaletteFromPcx(std::string_view bytes, Palette& palette);

}  // namespace yfe
