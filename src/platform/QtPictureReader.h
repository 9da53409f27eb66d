// The picture port on Qt's image readers, for the formats the core does not decode (PNG). The
// size is read from the file's header and checked before any pixel is decoded, and Qt's own
// allocation limit bounds what a lying header could still ask for. Needs no display.
#pragma once
#include "textures/PictureFiles.h"

namespace yfe {

class QtPictureReader : public PictureReader {
 public:
  Outcome Read(const std::filesystem::path& file, std::uint32_t largestSide, Picture& picture) const override;
};

}  // namespace yfe
