// The store's section "Launch": the maps that Run opens and the maps opened last.
#pragma once
#include <string>
#include <vector>

namespace yfe {

class SettingsStore;

// How many maps the recent list keeps.
inline constexpr std::size_t kRecentMapCount = 10;

struct LaunchLists {
  std::vector<std::string> maps;    // the maps Run opens, in order
  std::vector<std::string> recent;  // newest first
};

LaunchLists LoadLaunchLists(const SettingsStore& store);
// Replaces the section with both lists.
void StoreLaunchLists(SettingsStore& store, const LaunchLists& lists);

// Puts `opened` in front of the recent maps as the store holds them now: other copies of the
// program add theirs meanwhile, and none is lost.
void AddRecentMaps(SettingsStore& store, const std::vector<std::string>& opened);
// Replaces the maps Run opens; the recent maps stay as the store holds them now.
void ReplaceMapList(SettingsStore& store, const std::vector<std::string>& maps);

// Whether two path texts name one map: DOS paths without regard to letter case, host paths as
// they stand.
bool SameMap(const std::string& a, const std::string& b);

// `recent` with `opened` put in front, in their order, each map once, at most kRecentMapCount.
std::vector<std::string> WithRecentMaps(const std::vector<std::string>& recent,
                                        const std::vector<std::string>& opened);

}  // namespace yfe
