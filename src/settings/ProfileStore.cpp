#include "settings/ProfileStore.h"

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

void DeleteProfileEntry(SettingsStore& store, int index, int last) {
  for (int i = index; i < last; ++i) {
    // CFGFile first, then DisplayName, as each section is copied down.
    const ProfileEntry next = ReadProfileEntry(store, i + 1);
    WriteSetting(store, keys::ProfileSection(i), keys::ProfileCfgFile, next.cfgFile);
    WriteSetting(store, keys::ProfileSection(i), keys::ProfileDisplayName, next.displayName);
  }
  // The last section goes; a section that could not go is past Count, where nothing reads it.
  (void)RemoveProfileSection(store, keys::ProfileCount.section, std::to_string(last));
  WriteSetting(store, keys::ProfileCount, last - 1);
}

int DefaultAfterDeleting(int defaultIndex, int deleted) { return deleted < defaultIndex ? defaultIndex - 1 : defaultIndex; }

}  // namespace yfe
