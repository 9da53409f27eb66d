// The maps for which the user chose not to be asked again, before a launch, about textures that
// no texture source holds; kept as the Launch panel's list writes their paths.
#pragma once
#include <string>
#include <vector>

#include "data/SettingsStore.h"

namespace yfe {

std::vector<std::string> LoadMapsNotAskedAboutTextures(const SettingsStore& store);

// Adds `maps` to those kept, in one change of the store that keeps what other copies added.
void AddMapsNotAskedAboutTextures(SettingsStore& store, const std::vector<std::string>& maps);

}  // namespace yfe
