// A path the way a picture shows it: the cells of a fine grid over the picture that the path
// crosses, each once. However many points the path has, what is drawn is bounded by the grid's
// cells, and it covers the same cells as the path.
#pragma once
#include <vector>

#include "mapfile/MapOutline.h"

namespace yfe {

// Cells along the longer side of the picture: finer than any view of the outline is wide.
inline constexpr int kPathPixelsAcross = 1024;

struct PathPixels {
  std::vector<OutlinePoint> centres;  // each crossed cell's centre once, in the order first crossed
  double side = 0;                    // a cell's side, in map units
  bool empty() const { return centres.empty(); }
  bool operator==(const PathPixels&) const = default;
};

// The cells of a grid of square cells over the box (`across` of them along its longer side) that
// the path's segments cross; a path of one point gives that point's cell.
PathPixels ReducePath(const std::vector<OutlinePoint>& path, double minX, double minY, double maxX, double maxY,
                      int across = kPathPixelsAcross);

// The path reduced over the box around it and the outline, which is what the outline's view fits
// into its picture.
PathPixels ReducePathOverOutline(const std::vector<OutlinePoint>& path, const MapOutline& outline,
                                 int across = kPathPixelsAcross);

}  // namespace yfe
