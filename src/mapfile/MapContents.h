// What a .map file holds: entities with their key/value pairs and brushes, each brush a list of
// planes given by three points, a texture name and how the texture lies on the plane.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yfe {

struct MapPoint {
  double x = 0, y = 0, z = 0;
  bool operator==(const MapPoint&) const = default;
};

// The Valve 220 form's texture axes: "[ ux uy uz uoffset ] [ vx vy vz voffset ]".
struct MapTextureAxes {
  std::array<double, 4> u{}, v{};
  bool operator==(const MapTextureAxes&) const = default;
};

// Quake 2's surface numbers after the scales: "contents flags value".
struct MapSurface {
  double contents = 0, flags = 0, value = 0;
  bool operator==(const MapSurface&) const = default;
};

struct MapPlane {
  std::array<MapPoint, 3> points{};
  std::string texture;
  // Set in the Valve 220 form, which carries the offsets inside the axes; xOffset and yOffset
  // are then 0.
  std::optional<MapTextureAxes> axes;
  double xOffset = 0, yOffset = 0;
  double rotation = 0, xScale = 1, yScale = 1;
  std::optional<MapSurface> surface;
  bool operator==(const MapPlane&) const = default;
};

struct MapBrush {
  std::vector<MapPlane> planes;
  bool operator==(const MapBrush&) const = default;
};

struct MapEntity {
  std::vector<std::pair<std::string, std::string>> pairs;  // in file order
  std::vector<MapBrush> brushes;
  bool operator==(const MapEntity&) const = default;
};

struct MapContents {
  std::vector<MapEntity> entities;
  bool operator==(const MapContents&) const = default;
};

}  // namespace yfe
