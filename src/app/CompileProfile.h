// What a compile runs with: the profile whose settings it uses and those settings, loaded or, on
// the profile's first use, detected on the PATH and among the game folders.
#pragma once
#include <optional>
#include <string>

#include "data/CompileSettings.h"

namespace yfe {

class DosDriveView;
class SettingsStore;

// The CFG base name of the profile a compile of `mapPath` uses: the one the map's header names,
// else the default profile's; empty without profiles.
std::string CompileProfileName(const SettingsStore& store, const DosDriveView& drives, const std::string& mapPath);

// The profile's stored settings for `game` (what it last held for that game; any game when none
// is given), what is empty in them filled from what is found; else what is found for that game,
// or for the game whose folder is found first. `home`: the user's home, below which games are
// looked for.
CompileSettings CompileSettingsFor(const SettingsStore& store, const std::string& cfgName,
                                   std::optional<CompileGame> game, const std::string& mapHostPath,
                                   const std::string& searchPath, const std::string& home);

// The process's PATH.
std::string ProcessSearchPath();

}  // namespace yfe
