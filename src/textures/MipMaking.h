// Pictures made Quake mip textures: their sizes brought to multiples of 16 (scaled, at least 16
// on each side), their colours to the nearest of the game's palette, and their four mip levels
// made by averaging each 2 x 2 block of the level above. The pixels never take Quake's
// fullbright colours (224 to 254), which glow in the dark; colour 255 is kept for the
// transparent pixels (alpha below half) of a "{" texture.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "data/TexturePictures.h"
#include "textures/Palette.h"

namespace yfe {

inline constexpr int kFirstFullbright = 224;
inline constexpr unsigned char kTransparentIndex = 255;

// The nearest palette colour of an opaque colour, among 0..223, remembered once found.
class PaletteMatcher {
 public:
  explicit PaletteMatcher(const Palette& palette) : palette_(palette) {}
  unsigned char Nearest(std::uint32_t argb);

 private:
  Palette palette_;
  std::unordered_map<std::uint32_t, unsigned char> found_;
};

// The side a picture's side becomes: the nearest multiple of 16, at least 16.
std::uint32_t SixteenSide(std::uint32_t side);

// The picture at the size given, each pixel the average of the source pixels it covers (or the
// nearest one when it grows).
Picture ScalePicture(const Picture& picture, std::uint32_t width, std::uint32_t height);

// The four levels' palette indices, one after the other, of a picture whose sides are
// multiples of 16. `transparent`: pixels of alpha below 128 become colour 255.
std::string MakeMipLevels(const Picture& picture, bool transparent, PaletteMatcher& matcher);

}  // namespace yfe
