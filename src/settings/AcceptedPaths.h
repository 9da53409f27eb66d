// The paths of a profile's settings that DOS cannot open and that the user chose to launch with
// without being asked again, kept per profile by its CFG file's name.
#pragma once
#include <string>
#include <vector>

#include "data/SettingsStore.h"

namespace yfe {

std::vector<std::string> LoadAcceptedPaths(const SettingsStore& store, const std::string& cfgName);

// Adds `paths` to those of the profile; a profile without a CFG name keeps none.
void AddAcceptedPaths(SettingsStore& store, const std::string& cfgName, const std::vector<std::string>& paths);

}  // namespace yfe
