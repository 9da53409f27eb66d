#include "mapfile/MapOutline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "common/Numbers.h"
#include "mapfile/MapSummary.h"

namespace yfe {

namespace {

// How far a point may lie outside a plane and still count as on it, in map units: the compilers'
// own tolerance.
constexpr double kOnPlane = 0.01;
// Half the side of the square each face starts as before the other planes cut it down; a corner
// beyond half of it was never cut, so the brush does not close.
constexpr double kFaceStart = 8.0 * kMaxOutlineCoordinate;
constexpr double kOpen = kFaceStart / 2;
// Corners seen from above are put on a grid this fine, so that a corner met by several faces
// becomes one point.
constexpr double kGrid = 1.0 / (1 << 20);

struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vec a) { return std::sqrt(Dot(a, a)); }
Vec ToVec(const MapPoint& p) { return {p.x, p.y, p.z}; }

// A plane as normal · p = dist, the normal of unit length pointing out of the brush.
struct Plane {
  Vec normal;
  double dist = 0;
  double Distance(Vec p) const { return Dot(normal, p) - dist; }
};

bool WithinRange(const MapPoint& p) {
  for (double c : {p.x, p.y, p.z})
    if (!(std::fabs(c) <= kMaxOutlineCoordinate)) return false;
  return true;
}

// The points run clockwise seen from outside the brush, so (p0 - p1) x (p2 - p1) points out.
// Nothing for three points on one line.
std::optional<Plane> PlaneOf(const MapPlane& plane) {
  const Vec p0 = ToVec(plane.points[0]), p1 = ToVec(plane.points[1]), p2 = ToVec(plane.points[2]);
  const Vec a = p0 - p1, b = p2 - p1;
  const Vec normal = Cross(a, b);
  const double length = Length(normal);
  if (!(length > 1e-9 * Length(a) * Length(b)) || length == 0) return std::nullopt;
  const Vec unit = normal * (1 / length);
  return Plane{unit, Dot(unit, p1)};
}

// A square of side 2 * kFaceStart on the plane, around the point of the plane nearest the origin.
std::vector<Vec> StartFace(const Plane& plane) {
  const Vec n = plane.normal;
  // Any direction not along the normal gives the square's first side.
  const Vec other = std::fabs(n.z) < 0.9 ? Vec{0, 0, 1} : Vec{1, 0, 0};
  Vec u = Cross(n, other);
  u = u * (kFaceStart / Length(u));
  const Vec v = Cross(n, u);
  const Vec centre = n * plane.dist;
  return {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
}

// Keeps the part of the face behind the plane or on it, in `kept`.
void Cut(const std::vector<Vec>& face, const Plane& plane, std::vector<Vec>& kept) {
  kept.clear();
  for (std::size_t i = 0; i < face.size(); ++i) {
    const Vec a = face[i], b = face[(i + 1) % face.size()];
    const double da = plane.Distance(a), db = plane.Distance(b);
    if (da <= kOnPlane) kept.push_back(a);
    const bool crosses = (da > kOnPlane && db < -kOnPlane) || (da < -kOnPlane && db > kOnPlane);
    if (crosses) kept.push_back(a + (b - a) * (da / (da - db)));
  }
}

// Whether the corners span a volume: not all on one plane (nor one line, nor one point).
bool SpansVolume(const std::vector<Vec>& corners) {
  auto farthest = [&corners](auto distance) {
    double best = 0;
    Vec found;
    for (const Vec& c : corners)
      if (double d = distance(c); d > best) best = d, found = c;
    return std::pair{best, found};
  };
  const Vec a = corners.front();
  const auto [ab, b] = farthest([a](Vec c) { return Length(c - a); });
  if (ab <= kOnPlane) return false;
  const Vec line = (b - a) * (1 / ab);
  const auto [ac, c] = farthest([a, line](Vec p) { return Length(Cross(p - a, line)); });
  if (ac <= kOnPlane) return false;
  Vec normal = Cross(line, c - a);
  normal = normal * (1 / Length(normal));
  return farthest([a, normal](Vec p) { return std::fabs(Dot(p - a, normal)); }).first > kOnPlane;
}

// The corners of the brush: those of each face, each face cut by every other plane.
std::vector<Vec> Corners(const std::vector<Plane>& planes) {
  std::vector<Vec> corners, face, kept;
  std::size_t faces = 0;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    face = StartFace(planes[i]);
    for (std::size_t j = 0; j < planes.size() && face.size() >= 3; ++j) {
      if (j == i) continue;
      Cut(face, planes[j], kept);
      face.swap(kept);
    }
    if (face.size() < 3) continue;
    ++faces;
    corners.insert(corners.end(), face.begin(), face.end());
  }
  const bool open = std::any_of(corners.begin(), corners.end(), [](Vec c) {
    return std::fabs(c.x) > kOpen || std::fabs(c.y) > kOpen || std::fabs(c.z) > kOpen;
  });
  if (faces < 4 || open || !SpansVolume(corners)) return {};
  return corners;
}

double OnGrid(double value) { return std::round(value / kGrid) * kGrid; }

// Twice the signed area of o, a, b: positive when they turn counter-clockwise.
double Turn(OutlinePoint o, OutlinePoint a, OutlinePoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether o, a, b turn counter-clockwise with a farther from the line o b than a grid step.
bool TurnsLeft(OutlinePoint o, OutlinePoint a, OutlinePoint b) {
  return Turn(o, a, b) > 1e-6 * std::hypot(b.x - o.x, b.y - o.y);
}

// The convex hull, counter-clockwise from the point of least x and y (Andrew's monotone chain).
std::vector<OutlinePoint> Hull(std::vector<OutlinePoint> points) {
  auto less = [](OutlinePoint a, OutlinePoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
  std::sort(points.begin(), points.end(), less);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return {};
  std::vector<OutlinePoint> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {  // the lower chain
    while (k >= 2 && !TurnsLeft(hull[k - 2], hull[k - 1], points[i])) --k;
    hull[k++] = points[i];
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {  // the upper chain
    while (k >= lower && !TurnsLeft(hull[k - 2], hull[k - 1], points[i])) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);  // the last point is the first again
  return hull.size() >= 3 ? hull : std::vector<OutlinePoint>{};
}

// "x y z" in any form a map writer prints its numbers, with "." whatever the locale.
std::optional<OutlinePoint> OriginOf(const MapEntity& entity) {
  for (const auto& [key, value] : entity.pairs) {
    if (key != "origin") continue;
    double numbers[3];
    std::string_view rest = value;
    for (double& number : numbers) {
      const std::size_t start = rest.find_first_not_of(" \t");
      if (start == std::string_view::npos) return std::nullopt;
      rest.remove_prefix(start);
      const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
      const std::optional<double> read = PrintedNumberIn(rest.substr(0, end));
      if (!read || !(std::fabs(*read) <= kMaxOutlineCoordinate)) return std::nullopt;
      number = *read;
      rest.remove_prefix(end);
    }
    return OutlinePoint{numbers[0], numbers[1]};
  }
  return std::nullopt;
}

void Widen(MapOutline& outline, OutlinePoint p, bool first) {
  outline.minX = first ? p.x : std::min(outline.minX, p.x);
  outline.minY = first ? p.y : std::min(outline.minY, p.y);
  outline.maxX = first ? p.x : std::max(outline.maxX, p.x);
  outline.maxY = first ? p.y : std::max(outline.maxY, p.y);
}

}  // namespace

std::vector<OutlinePoint> BrushPolygon(const MapBrush& brush) {
  std::vector<Plane> planes;
  planes.reserve(brush.planes.size());
  for (const MapPlane& plane : brush.planes) {
    if (!std::all_of(plane.points.begin(), plane.points.end(), WithinRange)) return {};
    if (std::optional<Plane> usable = PlaneOf(plane)) planes.push_back(*usable);
  }
  if (planes.size() < 4) return {};
  std::vector<OutlinePoint> seen;
  for (const Vec& corner : Corners(planes)) seen.push_back({OnGrid(corner.x), OnGrid(corner.y)});
  return Hull(std::move(seen));
}

MapOutline OutlineMap(const MapContents& contents) {
  MapOutline outline;
  bool first = true;
  for (const MapEntity& entity : contents.entities) {
    const bool world = IsWorldEntity(entity);
    for (const MapBrush& brush : entity.brushes) {
      BrushOutline drawn{BrushPolygon(brush), world};
      if (drawn.polygon.empty()) continue;
      for (OutlinePoint p : drawn.polygon) Widen(outline, p, std::exchange(first, false));
      outline.brushes.push_back(std::move(drawn));
    }
    if (std::optional<OutlinePoint> origin = OriginOf(entity)) {
      Widen(outline, *origin, std::exchange(first, false));
      outline.entityOrigins.push_back(*origin);
    }
  }
  return outline;
}

}  // namespace yfe
