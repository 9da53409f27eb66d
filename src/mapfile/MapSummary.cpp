/*
 * Counts a parsed map's entities and brushes, lists its textures, and reads a map file into
 * contents or a summary. ReadMapFile reads the file within kMaxMapFileBytes and parses it;
 * ReadMapFileSummary then applies SummariseMap and passes any failure's Outcome through unchanged.
 */
#include "mapfile/MapSummary.h"

#include <iterator>
#include <system_error>
#include <utility>
#include <unordered_set>

#include "mapfile/BoundedFile.h"
#include "mapfile/MapParser.h"

namespace yfe {

namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

}  // namespace

bool IsWorldEntity(const MapEntity& entity) {
  for (const auto& [key, value] : entity.pairs) {
    // Only the first "classname" decides; later ones are never checked, and an entity without any
    // is not the world.
    if (key == "classname") return value == "worldspawn";
  }
  return false;
}

MapSummary SummariseMap(const MapContents& contents) {
  MapSummary summary;
  summary.entities = contents.entities.size();
  std::unordered_set<std::string> seen;
  for (const MapEntity& entity : contents.entities) {
    (IsWorldEntity(entity) ? summary.worldBrushes : summary.entityBrushes) += entity.brushes.size();
    for (const MapBrush& brush : entity.brushes) {
      for (const MapPlane& plane : brush.planes) {
        // The set holds lowered names while the list keeps the spelling seen first: "Wall" then
        // "WALL" gives the single entry "Wall".
        if (seen.insert(Lowered(plane.texture)).second) summary.textures.push_back(plane.texture);
      }
    }
  }
  return summary;
}

MapFileRead ReadMapFile(const std::filesystem::path& file) {
  std::string text;
  if (Outcome read = ReadBoundedFile(file, kMaxMapFileBytes, "a map", text); !read) return {{}, std::move(read)};
  const std::string name = file.string();
  MapParse parse = ParseMapText(text);
  // The parse failure already begins with "line N:"; the Outcome adds the file's name.
  if (!parse.ok()) return {{}, Outcome::Failure(name, parse.failure)};
  return {std::move(parse.contents), Outcome::Success()};
}

MapFileSummary ReadMapFileSummary(const std::filesystem::path& file) {
  MapFileRead read = ReadMapFile(file);
  if (!read.outcome.ok()) return {{}, std::move(read.outcome)};
  return {SummariseMap(read.contents), Outcome::Success()};
}

}  // namespace yfe
