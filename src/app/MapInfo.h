// What the Launch panel shows of a map before it is opened: its entities and brushes, and the
// textures it uses that no texture source of the profile holds. Maps and sources are read away
// from the window, and each reading is kept by its file's size and time of change.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/DosDriveView.h"
#include "mapfile/MapOutline.h"
#include "mapfile/PathPixels.h"
#include "mapfile/MapSummary.h"

namespace yfe {

class App;
struct MapInfoCache;

// What a map is checked against.
struct MapCheckInputs {
  DosDriveView drives;
  std::string game;                  // "Quake" or "Quake 2"
  std::vector<std::string> sources;  // the profile's texture sources as its list holds them
  bool leak = true;                  // the leak path is read too (the picture needs it)
};

struct MapCheck {
  std::string failure;  // why the map could not be read; empty when it was
  MapSummary summary;
  MapOutline outline;
  // The leak path of the compiler's point file beside the map (.pts, or .lin in Quake 2), when
  // it is not older than the map, reduced to the cells of the outline's picture it crosses.
  PathPixels leak;
  bool sourcesRead = false;                    // at least one source could be listed
  std::vector<std::string> missing;            // used textures that no source holds, in order of use
  std::vector<std::string> unreadableSources;  // "source: why"
};

std::shared_ptr<MapInfoCache> NewMapInfoCache();

// Reads `map` (a DOS or host path) and lists every source; `cache` may be null.
MapCheck CheckMap(const MapCheckInputs& inputs, const std::string& map, MapInfoCache* cache);

// The one line beside "Map:" ("12 entities, 340 brushes. Textures: 41 used, 2 in no source:
// sky4, +0slime") and its tooltip, which names the sources searched.
std::string MapInfoLine(const MapCheck& check);
std::string MapInfoDetails(const MapCheck& check, const std::vector<std::string>& sources);

MapCheckInputs MapCheckInputsOf(const App& app);

// Starts reading the map the Launch panel's list shows (the selected one, else the first) when
// it, its file or what it is checked against changed since the last reading.
void UpdateMapInfo(App& app);
// The panel's timer: shows a reading that has finished, and notices a map saved meanwhile.
void TickMapInfo(App& app);

// Before a launch: names the textures of `maps` that no source holds and asks whether to start
// Yelto all the same, leaving out the maps the user chose not to be asked about again. True when
// nothing is missing or the user goes on.
bool GoOnDespiteMissingTextures(App& app, const std::vector<std::string>& maps);

}  // namespace yfe
