// The store's sections "Compile\<CFG base name>": one profile's compile settings each, for the
// game it was last used with; and "CompileForGame\<CFG base name>\<game>": what the profile last
// held for each game.
#pragma once
#include <optional>
#include <string>

#include "data/CompileSettings.h"

namespace yfe {

class SettingsStore;

// The profile's compile settings; nothing when the store holds none for it (its first use).
std::optional<CompileSettings> LoadCompileSettings(const SettingsStore& store, const std::string& cfgName);

// The profile's settings for `game`: those of the profile's section when they are for it, else
// what the profile last held for that game; nothing when it never held any.
std::optional<CompileSettings> LoadCompileSettingsForGame(const SettingsStore& store, const std::string& cfgName,
                                                          CompileGame game);

// Replaces the profile's section with `settings`, and what it keeps for their game. Settings of
// another game that the section held are kept for that game.
void StoreCompileSettings(SettingsStore& store, const std::string& cfgName, const CompileSettings& settings);

}  // namespace yfe
