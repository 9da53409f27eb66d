#include "settings/ProfileStore.h"

#include <algorithm>
#include <set>

#include "common/Numbers.h"

namespace yfe {

ProfileEntry ReadProfileEntry(const SettingsStore& store, int index) {
  const std::string section = keys::ProfileSection(index);
  return {ReadSetting(store, section, keys::ProfileDisplayName), ReadSetting(store, section, keys::ProfileCfgFile)};
}

void WriteProfileEntry(SettingsStore& store, int index, const ProfileEntry& entry) {
  const std::string section = keys::ProfileSection(index);
  WriteSetting(store, section, keys::ProfileDisplayName, entry.displayName);
  WriteSetting(store, section, keys::ProfileCfgFile, entry.cfgFile);
}

void AddProfileEntry(SettingsStore& store, int index, const ProfileEntry& entry) {
  WriteProfileEntry(store, index, entry);
  // "Count" is the highest index that holds a profile, also for the first one on an empty store.
  WriteSetting(store, keys::ProfileCount, index);
}

int StoredProfiles::Highest() const {
  return std::max(count.value_or(-1), sections.empty() ? -1 : sections.back());
}

bool StoredProfiles::CountDisagrees() const {
  return !count || (!sections.empty() && sections.back() > *count);
}

StoredProfiles ReadStoredProfiles(const SettingsStore& store) {
  StoredProfiles stored;
  if (auto count = WholeIn(ReadSetting(store, keys::ProfileCount), -32768, 32767)) stored.count = static_cast<int>(*count);
  for (const std::string& name : store.Sections(keys::ProfileCount.section))
    if (auto index = WholeIn(name, 0, kHighestProfileIndex)) stored.sections.push_back(static_cast<int>(*index));
  std::sort(stored.sections.begin(), stored.sections.end());
  return stored;
}

bool AddFirstProfileEntry(SettingsStore& store, const ProfileEntry& entry) {
  bool added = false;
  store.Update([&](SettingsStore& now) {
    // Another copy of the program may have made the list meanwhile.
    const std::string section = keys::ProfileCount.section;
    if (!now.Keys(section).empty() || !now.Sections(section).empty()) return;
    AddProfileEntry(now, 0, entry);
    WriteSetting(now, keys::DefaultProfile, 0);
    added = true;
  });
  return added;
}

int AddNewProfileEntry(SettingsStore& store, const ProfileEntry& entry, int atLeast) {
  int index = atLeast;
  store.Update([&](SettingsStore& now) {
    const StoredProfiles held = ReadStoredProfiles(now);
    // The sections are what the store holds; Count may be damaged and is written anew below.
    const int highest = std::max(held.sections.empty() ? -1 : held.sections.back(), atLeast - 1);
    index = highest + 1;
    if (index > kHighestProfileIndex) {
      // Past the last index a start reads: the first index without a section of its own.
      std::set<int> taken(held.sections.begin(), held.sections.end());
      index = 0;
      while (taken.count(index) != 0) ++index;
    }
    WriteProfileEntry(now, index, entry);
    WriteSetting(now, keys::ProfileCount, std::max(index, highest));
  });
  return index;
}

Outcome DeleteProfileEntry(SettingsStore& store, int index, int last) {
  for (int i = index; i < last; ++i) {
    // CFGFile first, then DisplayName, as each section is copied down.
    const ProfileEntry next = ReadProfileEntry(store, i + 1);
    WriteSetting(store, keys::ProfileSection(i), keys::ProfileCfgFile, next.cfgFile);
    WriteSetting(store, keys::ProfileSection(i), keys::ProfileDisplayName, next.displayName);
  }
  WriteSetting(store, keys::ProfileCount, last - 1);
  // The last section goes, at a second try when the first fails. A removal that fails for a
  // section that is not there (RemoveProfileSection tells no difference) leaves nothing behind.
  const std::string name = std::to_string(last);
  const auto gone = [&] {
    if (RemoveProfileSection(store, keys::ProfileCount.section, name) == 0) return true;
    const std::vector<std::string> held = store.Sections(keys::ProfileCount.section);
    return std::find(held.begin(), held.end(), name) == held.end();
  };
  if (gone() || gone()) return Outcome::Success();
  WriteProfileEntry(store, last, {});
  return Outcome::Failure(keys::ProfileSection(last), "the section could not be removed from the settings; it was emptied");
}

int DefaultAfterDeleting(int defaultIndex, int deleted) { return deleted < defaultIndex ? defaultIndex - 1 : defaultIndex; }

}  // namespace yfe
