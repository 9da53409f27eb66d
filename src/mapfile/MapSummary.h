// What a map holds at a glance: how many entities and brushes, and which textures it uses.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Outcome.h"
#include "mapfile/MapContents.h"

namespace yfe {

// A larger file is refused unread; the largest real maps are a few megabytes.
inline constexpr std::uintmax_t kMaxMapFileBytes = 64u << 20;

struct MapSummary {
  std::size_t entities = 0;
  std::size_t worldBrushes = 0;   // brushes of the "worldspawn" entity
  std::size_t entityBrushes = 0;  // brushes of every other entity (doors, triggers, ...)
  // Each texture once, in the order of first use, names compared regardless of letter case as
  // the games compare them; the first spelling is kept.
  std::vector<std::string> textures;
  bool operator==(const MapSummary&) const = default;
};

MapSummary SummariseMap(const MapContents& contents);

// Whether the entity is the world: its first "classname" is "worldspawn".
bool IsWorldEntity(const MapEntity& entity);

struct [[nodiscard]] MapFileRead {
  MapContents contents;  // empty on failure
  Outcome outcome;       // names the file on failure, with the line for a fault in the text
};

// Reads and parses a map file on the host; the file is only read. For the summary and the
// outline of one reading.
MapFileRead ReadMapFile(const std::filesystem::path& file);

struct [[nodiscard]] MapFileSummary {
  MapSummary summary;  // empty on failure
  Outcome outcome;     // names the file on failure, with the line for a fault in the text
};

// Reads and summarises a map file on the host; the file is only read.
MapFileSummary ReadMapFileSummary(const std::filesystem::path& file);

}  // namespace yfe
