// Feeds arbitrary bytes to the .map reader: it fails with a line number or gives contents whose
// summary agrees with them and whose outline lies within its box.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mapfile/MapOutline.h"
#include "mapfile/MapParser.h"
#include "mapfile/MapSummary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace yfe;
  // The input is read as text as it stands, with no copy and no check of its encoding.
  MapParse parse = ParseMapText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parse.ok()) {
    // A failure must name its line and must leave no entities behind, so partly read contents
    // never reach a caller.
    if (parse.failure.rfind("line ", 0) != 0 || !parse.contents.entities.empty()) std::abort();
    return 0;
  }
  MapSummary summary = SummariseMap(parse.contents);
  // Brushes are counted over every entity here, to compare with the summary's split into world and
  // entity brushes.
  std::size_t brushes = 0;
  for (const MapEntity& entity : parse.contents.entities) {
    brushes += entity.brushes.size();
    if (entity.pairs.size() > kMaxMapPairsPerEntity) std::abort();
    for (const MapBrush& brush : entity.brushes) {
      if (brush.planes.size() > kMaxMapPlanesPerBrush) std::abort();
      for (const MapPlane& plane : brush.planes) {
        if (plane.texture.empty() || plane.texture.size() > kMaxMapTextureBytes) std::abort();
      }
    }
  }
  if (summary.entities != parse.contents.entities.size()) std::abort();
  if (summary.worldBrushes + summary.entityBrushes != brushes) std::abort();

  const MapOutline outline = OutlineMap(parse.contents);
  // The outline may leave brushes out but never adds any, and each polygon it keeps has at least
  // three corners.
  if (outline.brushes.size() > brushes) std::abort();
  // The box's bounds count as inside, so a point on an edge passes.
  auto inBox = [&outline](const OutlinePoint& p) {
    return p.x >= outline.minX && p.x <= outline.maxX && p.y >= outline.minY && p.y <= outline.maxY;
  };
  for (const BrushOutline& brush : outline.brushes) {
    if (brush.polygon.size() < 3) std::abort();
    for (const OutlinePoint& p : brush.polygon)
      if (!inBox(p)) std::abort();
  }
  // Entity origins must lie within the same box as the brush polygons.
  for (const OutlinePoint& p : outline.entityOrigins)
    if (!inBox(p)) std::abort();
  return 0;
}
