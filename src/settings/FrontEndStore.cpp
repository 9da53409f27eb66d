/*
 * Reads every key of the Init section into one FrontEndSettings and writes back the user-set ones
 * in one batch. The window position is only read here, and FrontEndDir is never written.
 */
#include "settings/FrontEndStore.h"

namespace yfe {

FrontEndSettings LoadFrontEndSettings(const SettingsStore& store) {
  FrontEndSettings settings;
  settings.CommandLine = ReadSetting(store, keys::CommandLine);
  // FrontEndDir and BackupsDir are read as stored values, which can be absent.
  settings.FrontEndDir = ReadStored(store, keys::FrontEndDir);
  settings.EditorDir = ReadSetting(store, keys::EditorDir);
  settings.CreateBackups = ReadNumber(store, keys::CreateBackups);
  settings.BackupIncrement = ReadNumber(store, keys::BackupIncrement);
  settings.BackupsDir = ReadStored(store, keys::BackupsDir);
  settings.LoadDriver = ReadNumber(store, keys::LoadDriver);
  settings.Driver = ReadSetting(store, keys::Driver);
  settings.UseProfiles = ReadNumber(store, keys::UseProfiles);
  settings.MapFiles = ReadNumber(store, keys::MapFiles);
  // The window position is loaded but not saved by SaveFrontEndSettings.
  settings.WindowLeft = ReadNumber(store, keys::WindowLeft);
  settings.WindowTop = ReadNumber(store, keys::WindowTop);
  settings.KeepWindowOpen = ReadNumber(store, keys::KeepWindowOpen);
  return settings;
}

void SaveFrontEndSettings(SettingsStore& store, const FrontEndSettings& settings) {
  StoreBatch batch(store);
  WriteSetting(store, keys::CreateBackups, settings.CreateBackups);
  // A BackupsDir with no value is written as an empty text.
  WriteSetting(store, keys::BackupsDir, settings.BackupsDir.value_or(""));
  WriteSetting(store, keys::BackupIncrement, settings.BackupIncrement);
  WriteSetting(store, keys::CommandLine, settings.CommandLine);
  WriteSetting(store, keys::EditorDir, settings.EditorDir);
  WriteSetting(store, keys::LoadDriver, settings.LoadDriver);
  WriteSetting(store, keys::Driver, settings.Driver);
  WriteSetting(store, keys::UseProfiles, settings.UseProfiles);
  WriteSetting(store, keys::MapFiles, settings.MapFiles);
  WriteSetting(store, keys::KeepWindowOpen, settings.KeepWindowOpen);
}

// A missing MapFiles reads as "0", so only a stored 1 counts.
bool AssociationStored(const SettingsStore& store) { return ReadNumber(store, keys::MapFiles, "0") == 1; }

}  // namespace yfe
