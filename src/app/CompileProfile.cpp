/*
 * Chooses the CFG profile a compile uses and builds the compile settings for that profile.
 * CompileProfileName prefers the profile named in the map's header, and otherwise takes the
 * default profile's file when profiles are on. CompileSettingsFor loads what the profile stored
 * and detects settings from the PATH and the candidate game folders. It then fills the stored
 * settings' blanks from the detection. With nothing stored, the detection is returned as it is.
 */
#include "app/CompileProfile.h"

#include <cstdlib>

#include "compile/CompileDefaults.h"
#include "launch/MapHeader.h"
#include "launch/ProgramLookup.h"
#include "settings/CompileStore.h"
#include "settings/ProfileStore.h"

namespace yfe {

std::string CompileProfileName(const SettingsStore& store, const DosDriveView& drives, const std::string& mapPath) {
  if (auto named = MapFileProfile(drives, mapPath)) return *named;
  // A stored UseProfiles of 0 turns profiles off, so only a profile named in the map's header
  // applies.
  if (ReadNumber(store, keys::UseProfiles) == 0) return {};
  const std::string defaultIndex = ReadSetting(store, keys::DefaultProfile);
  if (defaultIndex.empty()) return {};
  return ReadProfileEntry(store, std::atoi(defaultIndex.c_str())).cfgFile;
}

CompileSettings CompileSettingsFor(const SettingsStore& store, const std::string& cfgName,
                                   std::optional<CompileGame> game, const std::string& mapHostPath,
                                   const std::string& searchPath, const std::string& home) {
  // What the profile last held for this game, so that a switch of game and back restores it.
  std::optional<CompileSettings> stored =
      game ? LoadCompileSettingsForGame(store, cfgName, *game) : LoadCompileSettings(store, cfgName);
  std::vector<std::string> engines = FoundEngines(searchPath);
  // The stored engine, when FindProgram finds it on the search path, goes in front of the engines
  // found there, and the list is then used to build the game folder candidates.
  if (stored && !stored->engine.empty())
    if (std::string engine = FindProgram(stored->engine, searchPath); !engine.empty()) engines.insert(engines.begin(), engine);
  const std::vector<std::string> candidates = GameFolderCandidates(mapHostPath, engines, home);
  // A stored game replaces the one asked for. With neither, the game of the first folder
  // FindGameFolder finds is used, else Quake.
  if (stored) game = stored->game;
  if (!game) {
    const auto found = FindGameFolder(candidates);
    game = found ? found->game : CompileGame::Quake;
  }
  const CompileSettings detected = DetectCompileSettings(*game, searchPath, candidates, mapHostPath);
  if (!stored) return detected;
  FillEmptySettings(*stored, detected);
  return *stored;
}

std::string ProcessSearchPath() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

}  // namespace yfe
