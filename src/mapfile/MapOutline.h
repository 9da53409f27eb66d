// A map seen from above: each brush's outline on the XY plane and the entities' origins, with the
// box around them all, for drawing the map without opening it.
#pragma once
#include <vector>

#include "mapfile/MapContents.h"

namespace yfe {

// Brushes whose plane points lie farther from the origin than this give no outline: no game
// reaches a thousandth of it, and the arithmetic stays exact enough well within it.
inline constexpr double kMaxOutlineCoordinate = 1 << 20;

struct OutlinePoint {
  double x = 0, y = 0;
  bool operator==(const OutlinePoint&) const = default;
};

struct BrushOutline {
  // The brush's corners seen from above: a convex polygon counter-clockwise (x right, y up),
  // starting at its corner of least x (of least y among equals), without collinear corners.
  std::vector<OutlinePoint> polygon;
  bool world = false;  // a brush of the "worldspawn" entity, not of a door, trigger, ...
  bool operator==(const BrushOutline&) const = default;
};

struct MapOutline {
  // The brushes that enclose a volume, in file order; the others are left out.
  std::vector<BrushOutline> brushes;
  // The "origin" of each entity that has a readable one, in file order.
  std::vector<OutlinePoint> entityOrigins;
  // The box around every polygon and origin; all 0 when there is none.
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty() const { return brushes.empty() && entityOrigins.empty(); }
};

MapOutline OutlineMap(const MapContents& contents);

// The outline of one brush, empty when its usable planes (those whose three points are not on
// one line) are fewer than four, enclose no volume or do not close around one.
std::vector<OutlinePoint> BrushPolygon(const MapBrush& brush);

}  // namespace yfe
