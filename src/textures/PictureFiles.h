// Pictures that become textures: TGA (uncompressed and run-length encoded; 8-bit colour-mapped,
// grey, 24- and 32-bit) and 8-bit PCX (run-length encoded, with its 256-colour palette at the
// end) decoded here from their bytes; other formats (PNG) through the PictureReader port. Every
// decoder reads the size from the header and refuses a side beyond the bound before it
// allocates anything for the pixels.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "common/Outcome.h"
#include "data/TexturePictures.h"

namespace yfe {

// The largest side of a picture taken: far more than any Quake texture needs, and small enough
// that its pixels (64 MiB) and their mip levels stay bounded.
inline constexpr std::uint32_t kLargestPictureSide = 4096;
// The most bytes of a picture file read: the largest picture in its least compact form.
inline constexpr std::uint64_t kMostPictureFileBytes =
    std::uint64_t(kLargestPictureSide) * kLargestPictureSide * 5 + (1u << 20);

// `picture` gets the pixels as 0xAARRGGBB, row by row from the top. A failure says why.
Outcome DecodeTga(std::string_view bytes, Picture& picture);
Outcome DecodePcx(std::string_view bytes, Picture& picture);

// Decodes picture files of the formats the core does not (PNG).
class PictureReader {
 public:
  virtual ~PictureReader() = default;
  // Decodes `file` into `picture`; a picture whose header gives a side beyond `largestSide` is
  // refused before its pixels are decoded. A failure says why, without the file's name.
  virtual Outcome Read(const std::filesystem::path& file, std::uint32_t largestSide, Picture& picture) const = 0;
};

}  // namespace yfe
