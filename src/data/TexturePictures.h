// The pictures behind the texture browser's entries: a port that the texture subsystem fills
// and the view reads, from worker threads, to draw thumbnails.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Outcome.h"

namespace yfe {

// An ARGB picture (0xAARRGGBB per pixel, row by row) and the full size of the texture it shows.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
  int fullWidth = 0, fullHeight = 0;
};

class TexturePictures {
 public:
  virtual ~TexturePictures() = default;
  // The picture of entry `entry` at its smallest mip level whose longer side reaches `side`
  // pixels. Safe to call from several threads at once. A failure says why the texture cannot
  // be shown.
  virtual Outcome Thumbnail(std::size_t entry, int side, Picture& picture) const = 0;
};

}  // namespace yfe
