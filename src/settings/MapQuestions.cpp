/*
 * Keeps the maps not to be asked about missing textures as a count plus "Map<n>" entries. An
 * addition runs inside store.Update: it reloads the current list, adds the new maps and rewrites
 * the whole section.
 */
#include "settings/MapQuestions.h"

#include <algorithm>

#include "common/Numbers.h"
#include "settings/LaunchSettings.h"

namespace yfe {

namespace {

std::string MapKey(std::size_t index) { return "Map" + std::to_string(index); }

}  // namespace

std::vector<std::string> LoadMapsNotAskedAboutTextures(const SettingsStore& store) {
  std::vector<std::string> maps;
  // A count WholeIn does not accept within 0..32767 reads as 0, giving an empty list.
  const auto count = WholeIn(ReadSetting(store, keys::MissingTexturesNotAskedCount), 0, 32767).value_or(0);
  for (long i = 0; i < count; ++i) {
    std::string map = ReadSetting(store, keys::MissingTexturesNotAskedSection, MapKey(static_cast<std::size_t>(i)));
    if (!map.empty()) maps.push_back(std::move(map));
  }
  return maps;
}

void AddMapsNotAskedAboutTextures(SettingsStore& store, const std::vector<std::string>& maps) {
  store.Update([&maps](SettingsStore& now) {
    std::vector<std::string> kept = LoadMapsNotAskedAboutTextures(now);
    for (const auto& map : maps)
      if (std::none_of(kept.begin(), kept.end(), [&map](const std::string& k) { return SameMap(k, map); }))
        kept.push_back(map);
    // The section is cleared before rewriting so no stale "Map<n>" keys remain past the new count.
    now.RemoveSection(keys::MissingTexturesNotAskedSection);
    WriteSetting(now, keys::MissingTexturesNotAskedCount, static_cast<long>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i)
      WriteSetting(now, keys::MissingTexturesNotAskedSection, MapKey(i), kept[i]);
  });
}

}  // namespace yfe
