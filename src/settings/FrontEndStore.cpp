#include "settings/FrontEndStore.h"

#include <algorithm>
#include <cmath>

#include "common/TextProcs.h"

namespace yfe {

namespace {

std::optional<std::string> ReadStored(const SettingsStore& store, const StoreKey& key) {
  return store.Get(key.section, key.key);
}

// A check box's state: the text's leading number, rounded into 16 bits; none reads as 0.
int ReadFlag(const SettingsStore& store, const StoreKey& key, const std::string& defaultValue) {
  return ToInt16(LeadingNumber(ReadSetting(store, key, defaultValue)));
}
int ReadFlag(const SettingsStore& store, const StoreKey& key) { return ReadFlag(store, key, key.defaultValue); }

// The whole text as a 16-bit integer; a text that is none reads as the default.
int ReadWholeNumber(const SettingsStore& store, const StoreKey& key) {
  return WholeInt16(ReadSetting(store, key), WholeInt16(key.defaultValue));
}

// Twips: the leading number rounded to a whole number, without the 16-bit limit, since screens
// are wider than that.
int ReadTwips(const SettingsStore& store, const StoreKey& key) {
  return static_cast<int>(std::clamp(std::round(LeadingNumber(ReadSetting(store, key))), -1.0e9, 1.0e9));
}

}  // namespace

FrontEndSettings LoadFrontEndSettings(const SettingsStore& store) {
  FrontEndSettings settings;
  settings.CommandLine = ReadSetting(store, keys::CommandLine);
  settings.FrontEndDir = ReadStored(store, keys::FrontEndDir);
  settings.EditorDir = ReadSetting(store, keys::EditorDir);
  settings.CreateBackups = ReadFlag(store, keys::CreateBackups);
  settings.BackupIncrement = ReadFlag(store, keys::BackupIncrement);
  settings.BackupsDir = ReadStored(store, keys::BackupsDir);
  settings.LoadDriver = ReadFlag(store, keys::LoadDriver);
  settings.Driver = ReadSetting(store, keys::Driver);
  settings.UseProfiles = ReadWholeNumber(store, keys::UseProfiles);
  settings.MapFiles = ReadFlag(store, keys::MapFiles);
  settings.WindowLeft = ReadTwips(store, keys::WindowLeft);
  settings.WindowTop = ReadTwips(store, keys::WindowTop);
  return settings;
}

void SaveFrontEndSettings(SettingsStore& store, const FrontEndSettings& settings) {
  StoreBatch batch(store);
  WriteSetting(store, keys::CreateBackups, settings.CreateBackups);
  WriteSetting(store, keys::BackupsDir, settings.BackupsDir.value_or(""));
  WriteSetting(store, keys::BackupIncrement, settings.BackupIncrement);
  WriteSetting(store, keys::CommandLine, settings.CommandLine);
  WriteSetting(store, keys::EditorDir, settings.EditorDir);
  WriteSetting(store, keys::LoadDriver, settings.LoadDriver);
  WriteSetting(store, keys::Driver, settings.Driver);
  WriteSetting(store, keys::UseProfiles, settings.UseProfiles);
  WriteSetting(store, keys::MapFiles, settings.MapFiles);
}

bool AssociationStored(const SettingsStore& store) { return ReadFlag(store, keys::MapFiles, "0") == 1; }

}  // namespace yfe
