#include "app/CompileProfile.h"

#include <cstdlib>
#include <filesystem>

#include "compile/CompileDefaults.h"
#include "launch/MapHeader.h"
#include "launch/ProgramLookup.h"
#include "settings/CompileStore.h"
#include "settings/ProfileStore.h"

namespace yfe {

std::string CompileProfileName(const SettingsStore& store, const DosDriveView& drives, const std::string& mapPath) {
  if (auto named = MapFileProfile(drives, mapPath)) return *named;
  if (ReadNumber(store, keys::UseProfiles) == 0) return {};
  const std::string defaultIndex = ReadSetting(store, keys::DefaultProfile);
  if (defaultIndex.empty()) return {};
  return ReadProfileEntry(store, std::atoi(defaultIndex.c_str())).cfgFile;
}

CompileSettings CompileSettingsFor(const SettingsStore& store, const std::string& cfgName,
                                   std::optional<CompileGame> game, const std::string& mapHostPath,
                                   const std::string& searchPath) {
  if (auto stored = LoadCompileSettings(store, cfgName); stored && (!game || stored->game == *game)) return *stored;
  std::vector<std::string> candidates = GameFolderCandidates(mapHostPath, "");
  if (!game) {
    const auto found = FindGameFolder(candidates);
    game = found ? found->game : CompileGame::Quake;
  }
  CompileSettings settings = DetectCompileSettings(*game, searchPath, candidates);
  if (settings.gameDir.empty()) {  // the game's data may sit beside the engine
    const std::string engine = FindProgram(settings.engine, searchPath);
    if (!engine.empty() && HoldsGame(std::filesystem::path(engine).parent_path().string(), *game))
      settings.gameDir = std::filesystem::path(engine).parent_path().string();
  }
  return settings;
}

std::string ProcessSearchPath() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

}  // namespace yfe
