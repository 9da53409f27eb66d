// Feeds arbitrary bytes to the picture decoders: the first byte picks TGA or PCX, the rest is the
// file. A picture that decodes must hold exactly its width times its height pixels, within the
// bound; it is then made a mip texture through a grey palette.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "textures/MipMaking.h"
#include "textures/PictureFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  yfe::Picture picture;
  const yfe::Outcome decoded = data[0] & 1 ? yfe::DecodePcx(bytes, picture) : yfe::DecodeTga(bytes, picture);
  if (!decoded) return 0;
  if (picture.width <= 0 || picture.height <= 0 || std::uint32_t(picture.width) > yfe::kLargestPictureSide ||
      std::uint32_t(picture.height) > yfe::kLargestPictureSide ||
      picture.argb.size() != std::size_t(picture.width) * std::size_t(picture.height))
    std::abort();
  // Small pictures only: the mip making's cost grows with the size, not with the input's faults.
  if (picture.argb.size() > 256 * 256) return 0;
  yfe::PaletteMatcher matcher(yfe::Palette::GreyRamp());
  const yfe::Picture sized = yfe::ScalePicture(picture, yfe::SixteenSide(std::uint32_t(picture.width)),
                                               yfe::SixteenSide(std::uint32_t(picture.height)));
  const std::string levels = yfe::MakeMipLevels(sized, data[0] & 2, matcher);
  if (levels.size() != sized.argb.size() * 85 / 64) std::abort();
  return 0;
}
