#include "mapfile/MapSummary.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <unordered_set>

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
        if (seen.insert(Lowered(plane.texture)).second) summary.textures.push_back(plane.texture);
      }
    }
  }
  return summary;
}

MapFileRead ReadMapFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return {{}, Outcome::Failure(name, error.message())};
  if (size > kMaxMapFileBytes)
    return {{}, Outcome::Failure(name, "The file is larger than " + std::to_string(kMaxMapFileBytes >> 20) +
                                           " MB, too large for a map.")};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {{}, Outcome::Failure(name, std::strerror(errno))};
  std::string text;
  text.resize(static_cast<std::size_t>(size));
  in.read(text.data(), static_cast<std::streamsize>(size));
  // A file that shrank meanwhile is read as far as it goes.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return {{}, Outcome::Failure(name, "The file could not be read.")};
  MapParse parse = ParseMapText(text);
  if (!parse.ok()) return {{}, Outcome::Failure(name, parse.failure)};
  return {std::move(parse.contents), Outcome::Success()};
}

MapFileSummary ReadMapFileSummary(const std::filesystem::path& file) {
  MapFileRead read = ReadMapFile(file);
  if (!read.outcome.ok()) return {{}, std::move(read.outcome)};
  return {SummariseMap(read.contents), Outcome::Success()};
}

}  // namespace yfe
