/*
 * Keeps the Launch section's two lists, Run's maps and the recent maps, each as a count key plus
 * numbered entries. Additions run inside store.Update on the store as it is now. They load both
 * lists, change one and rewrite the whole section, so what other copies wrote meanwhile is kept.
 */
#include "settings/LaunchSettings.h"

#include <algorithm>

#include "common/DosDriveView.h"
#include "common/Numbers.h"
#include "common/TextProcs.h"
#include "data/SettingsStore.h"

namespace yfe {

namespace {

std::vector<std::string> ReadList(const SettingsStore& store, const StoreKey& count, std::string (*key)(int)) {
  std::vector<std::string> entries;
  // A count WholeIn does not accept reads as 0, and a negative count gives an empty list.
  const int stored = static_cast<int>(WholeIn(ReadSetting(store, count), -32768, 32767).value_or(0));
  for (int i = 0; i < stored; ++i) {
    std::string entry = ReadSetting(store, keys::LaunchSection, key(i));
    // Empty entries are dropped, so a gap in the numbering shortens the list.
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

void WriteList(SettingsStore& store, const StoreKey& count, std::string (*key)(int),
               const std::vector<std::string>& entries) {
  // The count is written as the list's size, with entries keyed 0 to size-1.
  WriteSetting(store, count, static_cast<long>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i)
    WriteSetting(store, keys::LaunchSection, key(static_cast<int>(i)), entries[i]);
}

}  // namespace

LaunchLists LoadLaunchLists(const SettingsStore& store) {
  LaunchLists lists;
  lists.maps = ReadList(store, keys::LaunchMapCount, keys::LaunchMapKey);
  // Passing the stored list as `opened` removes duplicates and caps it, e.g. 12 stored maps load
  // as 10.
  lists.recent = WithRecentMaps({}, ReadList(store, keys::LaunchRecentCount, keys::LaunchRecentKey));
  return lists;
}

void StoreLaunchLists(SettingsStore& store, const LaunchLists& lists) {
  // Clearing first drops the entry keys past the new, shorter lists.
  store.RemoveSection(keys::LaunchSection);
  WriteList(store, keys::LaunchMapCount, keys::LaunchMapKey, lists.maps);
  WriteList(store, keys::LaunchRecentCount, keys::LaunchRecentKey, lists.recent);
}

void AddRecentMaps(SettingsStore& store, const std::vector<std::string>& opened) {
  store.Update([&opened](SettingsStore& now) {
    LaunchLists lists = LoadLaunchLists(now);
    lists.recent = WithRecentMaps(lists.recent, opened);
    StoreLaunchLists(now, lists);
  });
}

void ReplaceMapList(SettingsStore& store, const std::vector<std::string>& maps) {
  store.Update([&maps](SettingsStore& now) {
    LaunchLists lists = LoadLaunchLists(now);
    lists.maps = maps;
    StoreLaunchLists(now, lists);
  });
}

bool SameMap(const std::string& a, const std::string& b) {
  // Letter case is ignored only when both are DOS paths; a DOS path and a host path are compared
  // exactly.
  if (DosDriveView::IsDosPath(a) && DosDriveView::IsDosPath(b)) return EqualsNoCase(a, b);
  return a == b;
}

std::vector<std::string> WithRecentMaps(const std::vector<std::string>& recent,
                                        const std::vector<std::string>& opened) {
  std::vector<std::string> result;
  auto add = [&result](const std::string& map) {
    // Empty maps, maps after the list is full and maps already present are skipped.
    if (map.empty() || result.size() >= kRecentMapCount) return;
    for (const auto& kept : result)
      if (SameMap(kept, map)) return;
    result.push_back(map);
  };
  // `opened` goes first so it ends up newest. E.g. recent [A,B] with opened [B,C] gives [B,C,A].
  for (const auto& map : opened) add(map);
  for (const auto& map : recent) add(map);
  return result;
}

}  // namespace yfe
