// Feeds arbitrary bytes to the .map reader: it fails with a line number or gives contents whose
// summary agrees with them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mapfile/MapParser.h"
#include "mapfile/MapSummary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace yfe;
  MapParse parse = ParseMapText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parse.ok()) {
    if (parse.failure.rfind("line ", 0) != 0 || !parse.contents.entities.empty()) std::abort();
    return 0;
  }
  MapSummary summary = SummariseMap(parse.contents);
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
  return 0;
}
