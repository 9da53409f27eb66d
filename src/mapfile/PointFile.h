// The point file a map compiler leaves when the map leaks (.pts in Quake, .lin in Quake 2): the
// path from an entity out into the void, one point a line as "x y z".
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "common/Outcome.h"
#include "mapfile/MapContents.h"

namespace yfe {

// Bounds on what a point file may make the reader hold; a compiler's leak path is a few
// thousand points at most.
inline constexpr std::uintmax_t kMaxPointFileBytes = 16u << 20;
inline constexpr std::size_t kMaxPointFilePoints = 200000;

struct [[nodiscard]] PointFileRead {
  std::vector<MapPoint> points;  // in file order; empty on failure
  Outcome outcome;               // names the file on failure, with the line for a fault in the text
};

// Reads the points; blank lines are passed over. Numbers are whole or decimal with "." whatever
// the locale.
PointFileRead ReadPointFile(const std::filesystem::path& file);

}  // namespace yfe
