// The store's sections "Compile\<CFG base name>": one profile's compile settings each.
#pragma once
#include <optional>
#include <string>

#include "data/CompileSettings.h"

namespace yfe {

class SettingsStore;

// The profile's compile settings; nothing when the store holds none for it (its first use).
std::optional<CompileSettings> LoadCompileSettings(const SettingsStore& store, const std::string& cfgName);

// Replaces the profile's section with `settings`.
void StoreCompileSettings(SettingsStore& store, const std::string& cfgName, const CompileSettings& settings);

}  // namespace yfe
